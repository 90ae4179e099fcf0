/*
 * Parses a property list into a texture pack, or gives nothing at all if a part it checks is
 * wrong. parseTexturePack checks the format number, picks the key names that go with it, and
 * passes each frame's dictionary to parseFrame, which returns a text saying what is wrong. The
 * value parsers use BraceText to read coordinates strictly. pugixml gives a null node with an
 * empty name for what is absent, so the checks on element names cover missing values as well.
 */
#include "engine/resources/texture_pack.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>

#include "engine/base/log.h"
#include "engine/resources/load_failure.h"

namespace engine {

namespace {

// The value element that follows <key>name</key> in a plist <dict>.
pugi::xml_node dictValue(const pugi::xml_node& dict, const char* key) {
    // Looks at direct children alone, so a key of the same name in a nested dictionary is not
    // taken; the first match wins.
    for (pugi::xml_node child = dict.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && std::string(child.name()) == "key" &&
            std::string(child.text().get()) == key) {
            pugi::xml_node value = child.next_sibling();
            while (value && value.type() != pugi::node_element) value = value.next_sibling();
            return value;
        }
    }
    return pugi::xml_node();
}

// Reads the numbers of "{a,b}" or "{{a,b},{c,d}}" text, the braces and commas
// exactly where they belong; spaces are allowed anywhere.
class BraceText {
public:
    explicit BraceText(const char* text) : p_(text) {}

    // Stops at the first mismatch, when a may already be written: "{3,x}" sets a to 3 and returns
    // false.
    bool pair(float& a, float& b) { return expect('{') && number(a) && expect(',') && number(b) && expect('}'); }
    bool finished() {
        skipSpaces();
        return *p_ == '\0';
    }
    bool expect(char c) {
        skipSpaces();
        if (*p_ != c) return false;
        ++p_;
        return true;
    }

private:
    void skipSpaces() {
        while (*p_ == ' ' || *p_ == '\t') ++p_;
    }
    bool number(float& out) {
        skipSpaces();
        char* end = nullptr;
        out = std::strtof(p_, &end);
        // strtof leaves end at p_ when it reads no number, and it accepts "inf" and "nan", which
        // isfinite turns away.
        if (end == p_ || !std::isfinite(out)) return false;
        p_ = end;
        return true;
    }

    const char* p_;
};

// Negative values pass here, as an offset may be negative; parseSize adds the check that a size
// needs.
bool parseVec(const pugi::xml_node& value, Vec2& out) {
    if (std::string(value.name()) != "string") return false;
    BraceText text(value.text().get());
    return text.pair(out.x, out.y) && text.finished();
}

bool parseSize(const pugi::xml_node& value, Size& out) {
    Vec2 v;
    if (!parseVec(value, v) || v.x < 0 || v.y < 0) return false;
    out = Size(v.x, v.y);
    return true;
}

bool parseRect(const pugi::xml_node& value, Rect& out) {
    if (std::string(value.name()) != "string") return false;
    BraceText text(value.text().get());
    Vec2 origin, size;
    // For "{{10,20},{30,40}}" the outer brace is taken first, then the pair 10,20, the comma, the
    // pair 30,40 and the outer closing brace.
    if (!(text.expect('{') && text.pair(origin.x, origin.y) && text.expect(',') && text.pair(size.x, size.y) &&
          text.expect('}') && text.finished())) {
        return false;
    }
    if (origin.x < 0 || origin.y < 0 || size.x < 0 || size.y < 0) return false;
    out = Rect(origin.x, origin.y, size.x, size.y);
    return true;
}

// <true/> or <false/>; absent reads as false.
bool parseFlag(const pugi::xml_node& value, bool& out) {
    if (!value) {
        out = false;
        return true;
    }
    const std::string name = value.name();
    if (name != "true" && name != "false") return false;
    out = name == "true";
    return true;
}

// Lets one parseFrame read formats that differ in their key names; formats 1 and 2 share a set.
struct FrameKeys {
    const char* rect;
    const char* offset;
    const char* rotated;
    const char* originalSize;
};

const FrameKeys kFormat2Keys{"frame", "offset", "rotated", "sourceSize"};
const FrameKeys kFormat3Keys{"textureRect", "spriteOffset", "textureRotated", "spriteSourceSize"};

// Empty on success, else what is wrong with the frame.
std::string parseFrame(const pugi::xml_node& dict, const FrameKeys& keys, TexturePackFrame& frame) {
    if (std::string(dict.name()) != "dict") return "is not a <dict>";
    if (!parseRect(dictValue(dict, keys.rect), frame.rect)) return std::string("has no valid \"") + keys.rect + "\"";
    if (!parseSize(dictValue(dict, keys.originalSize), frame.originalSize)) {
        return std::string("has no valid \"") + keys.originalSize + "\"";
    }
    const pugi::xml_node offset = dictValue(dict, keys.offset);
    // The offset may be absent and is then left untouched, but a present one must be valid. The
    // rectangle and the original size are required.
    if (offset && !parseVec(offset, frame.offset)) return std::string("has a bad \"") + keys.offset + "\"";
    if (!parseFlag(dictValue(dict, keys.rotated), frame.rotated)) {
        return std::string("has a bad \"") + keys.rotated + "\"";
    }
    return std::string();
}

// Reports the reason and gives the empty result, so each check can leave in one return.
std::optional<TexturePack> fail(const std::string& sourceName, const std::string& why) {
    reportLoadFailure("pack", sourceName, "texture pack \"" + sourceName + "\" not loaded: " + why);
    return std::nullopt;
}

}  // namespace

std::optional<TexturePack> parseTexturePack(const std::string& text, const std::string& sourceName) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) return fail(sourceName, std::string("not a property list (") + parsed.description() + ")");
    const pugi::xml_node root = doc.child("plist").child("dict");
    if (!root) return fail(sourceName, "no <plist><dict> at the top");

    TexturePack pack;
    const pugi::xml_node metadata = dictValue(root, "metadata");
    const pugi::xml_node format = dictValue(metadata, "format");
    if (!metadata || std::string(format.name()) != "integer") return fail(sourceName, "no metadata format number");
    // Absent text reads as -1 and text without digits as 0, both outside 1 to 3.
    pack.format = format.text().as_int(-1);
    if (pack.format < 1 || pack.format > 3) {
        return fail(sourceName, "format " + std::string(format.text().get()) + " is not supported (1 to 3 are)");
    }
    // The first non-empty name wins, in this order. With neither, the name stays empty and the
    // sprite frame cache can fall back on the list's own name.
    for (const char* key : {"textureFileName", "realTextureFileName"}) {
        const pugi::xml_node name = dictValue(metadata, key);
        if (pack.textureFileName.empty() && std::string(name.name()) == "string") {
            pack.textureFileName = name.text().get();
        }
    }

    const pugi::xml_node frames = dictValue(root, "frames");
    if (std::string(frames.name()) != "dict") return fail(sourceName, "no \"frames\" dictionary");
    const FrameKeys& keys = pack.format == 3 ? kFormat3Keys : kFormat2Keys;
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        TexturePackFrame frame;
        frame.name = key.text().get();
        pugi::xml_node value = key.next_sibling();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        if (frame.name.empty()) return fail(sourceName, "a frame without a name");
        // For a key without a value this is a null node or the next key, and parseFrame refuses
        // both as not a dictionary.
        const std::string fault = parseFrame(value, keys, frame);
        if (!fault.empty()) return fail(sourceName, "frame \"" + frame.name + "\" " + fault);
        if (pack.format == 3) {
            // Each alias becomes a frame of its own with the same rectangle. A frame "a" with
            // alias "b" is listed as b, then a; the copies are made before the frame is moved
            // away.
            for (pugi::xml_node alias = dictValue(value, "aliases").child("string"); alias;
                 alias = alias.next_sibling("string")) {
                TexturePackFrame copy = frame;
                copy.name = alias.text().get();
                if (!copy.name.empty()) pack.frames.push_back(copy);
            }
        }
        pack.frames.push_back(std::move(frame));
    }
    // An empty frames dictionary still gives a pack, with no frames.
    return pack;
}

}  // namespace engine
