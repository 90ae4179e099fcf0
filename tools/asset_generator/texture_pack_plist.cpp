/*
 * Builds the property list that tells a renderer where each frame lies in an atlas picture. The
 * text is assembled in memory, with one entry per frame followed by the atlas's own data, and
 * returned for the caller to write. Names pass through escapeXml, while numbers go through point
 * and rect, which give the brace notation used for coordinates.
 */
#include "tools/asset_generator/texture_pack_plist.h"

#include <sstream>

namespace assets {

namespace {

std::string point(int x, int y) {
    return "{" + std::to_string(x) + "," + std::to_string(y) + "}";
}

// Position first, then size: rect(102, 0, 100, 40) gives "{{102,0},{100,40}}".
std::string rect(int x, int y, int width, int height) {
    return "{" + point(x, y) + "," + point(width, height) + "}";
}

}  // namespace

// Works in one pass over the input, so the ampersand of an entity just written is not escaped
// again: a&b becomes a&amp;b. Other bytes are copied as they are, which keeps UTF-8 names intact.
std::string escapeXml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c; break;
        }
    }
    return out;
}

std::string texturePackPlist(const std::vector<PlistFrame>& frames, const std::string& textureFileName,
                             int atlasWidth, int atlasHeight) {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n"
        << "<dict>\n"
        << "    <key>frames</key>\n"
        << "    <dict>\n";
    // Frames are stored whole and upright, hence the zero offset, the false rotation and a source
    // rectangle that starts at 0,0 with the frame's full size. The name is the key in the
    // dictionary, so names need to differ. An empty list still gives a well-formed document.
    for (const PlistFrame& frame : frames) {
        xml << "        <key>" << escapeXml(frame.name) << "</key>\n"
            << "        <dict>\n"
            << "            <key>frame</key>\n"
            << "            <string>" << rect(frame.x, frame.y, frame.width, frame.height) << "</string>\n"
            << "            <key>offset</key>\n"
            << "            <string>{0,0}</string>\n"
            << "            <key>rotated</key>\n"
            << "            <false/>\n"
            << "            <key>sourceColorRect</key>\n"
            << "            <string>" << rect(0, 0, frame.width, frame.height) << "</string>\n"
            << "            <key>sourceSize</key>\n"
            << "            <string>" << point(frame.width, frame.height) << "</string>\n"
            << "        </dict>\n";
    }
    // Escaped once and written under both file name keys, so the two always agree.
    const std::string texture = escapeXml(textureFileName);
    xml << "    </dict>\n"
        << "    <key>metadata</key>\n"
        << "    <dict>\n"
        << "        <key>format</key>\n"
        << "        <integer>2</integer>\n"
        << "        <key>realTextureFileName</key>\n"
        << "        <string>" << texture << "</string>\n"
        << "        <key>size</key>\n"
        << "        <string>" << point(atlasWidth, atlasHeight) << "</string>\n"
        << "        <key>textureFileName</key>\n"
        << "        <string>" << texture << "</string>\n"
        << "    </dict>\n"
        << "</dict>\n"
        << "</plist>\n";
    return xml.str();
}

}  // namespace assets
