/*
 * Reads the manifest JSON into an AssetManifest, checking each entry as it goes, and answers
 * lookups by picture name. loadAssetManifest reads the file and hands its text to
 * parseAssetManifest, which uses readPicture for frames and plain pictures and readNameList for
 * sounds and fonts. Everything is gathered in a local manifest that replaces the caller's only
 * after the last check, so a rejected text never yields a partial result. isSafeRelativePath is
 * the common gate for names and is also used by the folder writer.
 */
#include "tools/asset_generator/asset_manifest.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <fstream>
#include <set>
#include <sstream>

namespace assets {

namespace {

// Larger pictures would not fit the texture-pack atlas, whose side is capped.
constexpr int kMaxPictureSide = 4096;

// The size test must come first: for a text shorter than the suffix, the unsigned subtraction
// would wrap around. The comparison is case-sensitive, so "a.PNG" does not count as a picture.
bool endsWith(const std::string& text, const char* suffix) {
    const std::string tail(suffix);
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

bool isPictureFileName(const std::string& name) {
    return endsWith(name, ".png") || endsWith(name, ".jpg");
}

// Reads {"name": ..., "size": [w, h]}; `where` names the entry in messages.
bool readPicture(const rapidjson::Value& value, const std::string& where, PictureEntry& picture,
                 std::string& error) {
    // The order of these tests matters: RapidJSON asserts when a member is looked up on a
    // non-object or when operator[] names a missing member.
    if (!value.IsObject() || !value.HasMember("name") || !value["name"].IsString()) {
        error = where + ": needs a \"name\" text";
        return false;
    }
    picture.name = value["name"].GetString();
    const std::string named = where + " \"" + picture.name + "\"";
    if (!isSafeRelativePath(picture.name) || !isPictureFileName(picture.name)) {
        error = named + ": a picture name must be a safe relative path ending in .png or .jpg";
        return false;
    }
    // IsInt refuses fractions, numbers written like 10.0 and values beyond the int range, so the
    // GetInt calls below are valid.
    const bool hasSize = value.HasMember("size") && value["size"].IsArray() && value["size"].Size() == 2 &&
                         value["size"][0].IsInt() && value["size"][1].IsInt();
    if (!hasSize) {
        error = named + ": needs \"size\": [width, height]";
        return false;
    }
    picture.width = value["size"][0].GetInt();
    picture.height = value["size"][1].GetInt();
    if (picture.width <= 0 || picture.height <= 0 || picture.width > kMaxPictureSide ||
        picture.height > kMaxPictureSide) {
        error = named + ": width and height must lie in 1 to " + std::to_string(kMaxPictureSide);
        return false;
    }
    return true;
}

// A missing key is no error and adds nothing to `names`. Duplicates are looked for within this one
// list, so the same text could stand in two different lists as far as this function is concerned.
bool readNameList(const rapidjson::Value& root, const char* key, const char* requiredPrefix,
                  std::vector<std::string>& names, std::string& error) {
    if (!root.HasMember(key)) {
        return true;
    }
    if (!root[key].IsArray()) {
        error = std::string("\"") + key + "\" must be an array of texts";
        return false;
    }
    std::set<std::string> seen;
    const auto& list = root[key];
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        if (!list[i].IsString()) {
            error = where + ": must be a text";
            return false;
        }
        const std::string name = list[i].GetString();
        // At least one character must follow the prefix: "sfx/touch" passes, while "sfx/" alone
        // fails the path check because it ends in a slash.
        if (!isSafeRelativePath(name) || !startsWith(name, requiredPrefix)) {
            error = where + " \"" + name + "\": must be a safe relative path under \"" + requiredPrefix + "\"";
            return false;
        }
        if (!seen.insert(name).second) {
            error = where + " \"" + name + "\": listed twice";
            return false;
        }
        names.push_back(name);
    }
    return true;
}

}  // namespace

// Frames are searched before plain pictures; in a parsed manifest the order cannot matter, because
// names are unique across both. The pointer refers into the manifest's own vectors, so changing
// them or destroying the manifest can leave it dangling.
const PictureEntry* AssetManifest::findPicture(const std::string& name) const {
    for (const auto& pack : packs) {
        for (const auto& frame : pack.frames) {
            if (frame.name == name) {
                return &frame;
            }
        }
    }
    for (const auto& picture : pictures) {
        if (picture.name == name) {
            return &picture;
        }
    }
    return nullptr;
}

const TexturePackEntry* AssetManifest::findPackOfFrame(const std::string& frameName) const {
    for (const auto& pack : packs) {
        for (const auto& frame : pack.frames) {
            if (frame.name == frameName) {
                return &pack;
            }
        }
    }
    return nullptr;
}

bool isSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') {
        return false;
    }
    for (const char c : path) {
        // Where char is signed, bytes of 0x80 and above would be negative and fall under the
        // control-character test. As unsigned values they pass, so UTF-8 names are accepted.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
            c == '<' || c == '>' || c == '|') {
            return false;
        }
    }
    // Checks one component per round. For "a/../b" the first round takes "a" and moves start to 2,
    // the second takes ".." and refuses. "a//b" fails on its empty middle component, while "a..b"
    // passes because only whole components count.
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        const std::string component = path.substr(start, end - start);
        if (component.empty() || component == "." || component == "..") {
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

bool parseAssetManifest(const std::string& json, AssetManifest& manifest, std::string& error) {
    manifest = AssetManifest{};
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError()) {
        error = std::string("not valid JSON at offset ") + std::to_string(document.GetErrorOffset()) + ": " +
                rapidjson::GetParseError_En(document.GetParseError());
        return false;
    }
    if (!document.IsObject() || !document.HasMember("packs") || !document["packs"].IsArray()) {
        error = "the manifest must be an object with a \"packs\" array";
        return false;
    }

    AssetManifest parsed;
    // One set serves the frames of every pack and the plain pictures, so a name used in one pack
    // cannot return in another or under "pictures". Pack names are kept apart and may equal a
    // picture name.
    std::set<std::string> pictureNames;
    std::set<std::string> packNames;
    const auto& packs = document["packs"];
    for (rapidjson::SizeType p = 0; p < packs.Size(); ++p) {
        const std::string where = "packs[" + std::to_string(p) + "]";
        const auto& value = packs[p];
        if (!value.IsObject() || !value.HasMember("name") || !value["name"].IsString() ||
            !value.HasMember("frames") || !value["frames"].IsArray()) {
            error = where + ": needs a \"name\" text and a \"frames\" array";
            return false;
        }
        TexturePackEntry pack;
        pack.name = value["name"].GetString();
        if (!isSafeRelativePath(pack.name) || pack.name.find('/') != std::string::npos) {
            error = where + " \"" + pack.name + "\": a pack name must be a plain file name";
            return false;
        }
        if (!packNames.insert(pack.name).second) {
            error = where + " \"" + pack.name + "\": pack listed twice";
            return false;
        }
        const auto& frames = value["frames"];
        if (frames.Empty()) {
            error = where + " \"" + pack.name + "\": a pack needs at least one frame";
            return false;
        }
        for (rapidjson::SizeType f = 0; f < frames.Size(); ++f) {
            PictureEntry frame;
            if (!readPicture(frames[f], where + ".frames[" + std::to_string(f) + "]", frame, error)) {
                return false;
            }
            if (!pictureNames.insert(frame.name).second) {
                error = where + " \"" + frame.name + "\": picture listed twice";
                return false;
            }
            pack.frames.push_back(frame);
        }
        parsed.packs.push_back(std::move(pack));
    }

    // Unlike "packs", this member may be left out; the manifest then has no plain pictures.
    if (document.HasMember("pictures")) {
        const auto& pictures = document["pictures"];
        if (!pictures.IsArray()) {
            error = "\"pictures\" must be an array";
            return false;
        }
        for (rapidjson::SizeType i = 0; i < pictures.Size(); ++i) {
            const std::string where = "pictures[" + std::to_string(i) + "]";
            PictureEntry picture;
            if (!readPicture(pictures[i], where, picture, error)) {
                return false;
            }
            // These two folders are among those the folder writer clears on each run; a picture
            // placed elsewhere would stay on disk after leaving the manifest.
            if (!startsWith(picture.name, "internal/") && !startsWith(picture.name, "native_data/")) {
                error = where + " \"" + picture.name + "\": plain pictures live under internal/ or native_data/";
                return false;
            }
            if (!pictureNames.insert(picture.name).second) {
                error = where + " \"" + picture.name + "\": picture listed twice";
                return false;
            }
            parsed.pictures.push_back(picture);
        }
    }

    if (!readNameList(document, "sounds", "sfx/", parsed.sounds, error) ||
        !readNameList(document, "fonts", "fonts/", parsed.fonts, error)) {
        return false;
    }
    manifest = std::move(parsed);
    return true;
}

// A file that cannot be opened leaves `manifest` as the caller passed it, whereas a parse failure
// leaves it empty. Parse errors get the path in front, as in "m.json: packs[0]: needs a ...".
bool loadAssetManifest(const std::string& path, AssetManifest& manifest, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    // An empty file gives an empty text, which the parser then reports as invalid JSON.
    text << file.rdbuf();
    if (!parseAssetManifest(text.str(), manifest, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace assets
