/*
 * Reads a texture pack's plist into plain structs so that tests can inspect it. readTexturePack
 * finds the frames and metadata dicts with valueOf, then parses their brace-style strings with
 * readRect and readPoint. It stops at the first incomplete part with an error that names the path.
 */
#include "tools/texture_pack_reading.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstring>

namespace assets::testing {

namespace {

// The value element that follows <key>name</key> in a plist dict.
pugi::xml_node valueOf(pugi::xml_node dict, const char* name) {
    // Plist dicts list keys and values as siblings, so the value is the node after the matching
    // key. An absent key gives a null node, whose name and text read as empty strings, so callers
    // can chain calls without checking.
    for (pugi::xml_node child = dict.first_child(); child; child = child.next_sibling()) {
        if (std::strcmp(child.name(), "key") == 0 && std::strcmp(child.text().get(), name) == 0) {
            return child.next_sibling();
        }
    }
    return pugi::xml_node();
}

bool readRect(pugi::xml_node node, int& x, int& y, int& width, int& height) {
    // All four numbers must be read: "{{1,2},{30,40}}" passes, while "{{1,2}}" stops at two and
    // fails.
    return std::strcmp(node.name(), "string") == 0 &&
           std::sscanf(node.text().get(), "{{%d,%d},{%d,%d}}", &x, &y, &width, &height) == 4;
}

bool readPoint(pugi::xml_node node, int& x, int& y) {
    return std::strcmp(node.name(), "string") == 0 && std::sscanf(node.text().get(), "{%d,%d}", &x, &y) == 2;
}

}  // namespace

bool readTexturePack(const std::string& path, ReadTexturePack& pack, std::string& error) {
    // Clears results of an earlier read. After a failure further down, the pack may hold the
    // frames read so far.
    pack = ReadTexturePack{};
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(path.c_str());
    if (!parsed) {
        error = path + ": " + parsed.description();
        return false;
    }
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(root, "frames");
    const pugi::xml_node metadata = valueOf(root, "metadata");
    if (std::strcmp(frames.name(), "dict") != 0 || std::strcmp(metadata.name(), "dict") != 0) {
        error = path + ": no frames or metadata dict";
        return false;
    }
    // Stepping from key to key skips the value dicts between them.
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node entry = key.next_sibling();
        ReadFrame frame;
        frame.offset = valueOf(entry, "offset").text().get();
        const pugi::xml_node rotated = valueOf(entry, "rotated");
        // Only an explicit false element means unrotated; a missing entry counts as rotated, so
        // leaving it out shows up.
        frame.rotated = std::strcmp(rotated.name(), "false") != 0;
        if (std::strcmp(entry.name(), "dict") != 0 ||
            !readRect(valueOf(entry, "frame"), frame.x, frame.y, frame.width, frame.height) ||
            !readRect(valueOf(entry, "sourceColorRect"), frame.colourX, frame.colourY, frame.colourWidth,
                      frame.colourHeight) ||
            !readPoint(valueOf(entry, "sourceSize"), frame.sourceWidth, frame.sourceHeight)) {
            error = path + ": frame \"" + key.text().get() + "\" is incomplete";
            return false;
        }
        // The list keeps the file's order, which the lookup by name need not. A repeated name
        // appears twice here, but its later frame replaces the earlier one in the lookup.
        pack.frameOrder.push_back(key.text().get());
        pack.frames[key.text().get()] = frame;
    }
    // A missing format becomes -1, which keeps it distinct from a format of 0.
    pack.format = valueOf(metadata, "format").text().as_int(-1);
    pack.textureFileName = valueOf(metadata, "textureFileName").text().get();
    pack.realTextureFileName = valueOf(metadata, "realTextureFileName").text().get();
    if (!readPoint(valueOf(metadata, "size"), pack.width, pack.height)) {
        error = path + ": metadata has no size";
        return false;
    }
    return true;
}

}  // namespace assets::testing
