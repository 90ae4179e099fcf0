/*
 * Turns a frame list and its picture into named frames, and takes them out again by pack. Loading
 * parses the list, gets the texture from the texture cache and then fills two maps: one from frame
 * name to frame and owning pack, one from pack to the names it added. Unloading walks the second
 * map and drops from the first the names still tagged with that pack. A frame added singly carries
 * an empty pack tag.
 */
#include "engine/resources/sprite_frame_cache.h"

#include <filesystem>
#include <memory>

#include "engine/base/log.h"
#include "engine/base/recorder.h"
#include "engine/platform/file_utils.h"
#include "engine/resources/load_failure.h"
#include "engine/resources/texture_cache.h"
#include "engine/resources/texture_pack.h"

namespace engine {

namespace {

std::unique_ptr<SpriteFrameCache> g_instance;

// The normal form makes two spellings of one path the same key: "tpack/./A.plist" and
// "tpack/A.plist" both give "tpack/A.plist". It works on the text alone.
std::string packKey(const std::string& plistName) {
    return std::filesystem::path(plistName).lexically_normal().string();
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_instance) g_instance.reset(new SpriteFrameCache());
    return g_instance.get();
}

void SpriteFrameCache::destroyInstance() { g_instance.reset(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) { return addPack(plistName, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName) {
    return addPack(plistName, &textureName);
}

bool SpriteFrameCache::addPack(const std::string& plistName, const std::string* givenTextureName) {
    const std::string key = packKey(plistName);
    // A given picture name is not part of the key, so a loaded list stays with its first picture.
    if (framesByPack_.count(key)) return true;
    FileUtils* files = FileUtils::getInstance();
    const std::string plistPath = files->fullPathForFilename(plistName);
    if (plistPath.empty()) {
        reportLoadFailure("pack", plistName, "SpriteFrameCache: frame list \"" + plistName + "\" not found");
        return false;
    }
    const std::optional<TexturePack> pack = parseTexturePack(files->getStringFromFile(plistPath), plistName);
    if (!pack) return false;

    std::string textureName;
    if (givenTextureName) {
        textureName = *givenTextureName;
    } else if (!pack->textureFileName.empty()) {
        // The metadata name is relative to the list: "tpack/A.plist" naming "A.png" gives
        // "tpack/A.png".
        textureName = (std::filesystem::path(plistName).parent_path() / pack->textureFileName).string();
    } else {
        textureName = std::filesystem::path(plistName).replace_extension(".png").string();
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(textureName);
    if (!texture) {
        reportLoadFailure("pack", plistName,
                          "SpriteFrameCache: pack \"" + plistName + "\" not loaded: its picture \"" + textureName +
                              "\" cannot be read");
        return false;
    }
    // Nothing is registered before this point, so a failed load leaves both maps as they were and
    // a later call tries again. The entry is made even for a list of no frames, which then counts
    // as loaded.
    std::vector<std::string>& names = framesByPack_[key];
    for (const TexturePackFrame& f : pack->frames) {
        putFrame(SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.originalSize), f.name, key);
        names.push_back(f.name);
    }
    Recorder::instance().record(TraceKind::kTexturePack,
                                {{"op", "load"}, {"name", plistName}, {"frames", names.size()}});
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) {
        log("SpriteFrameCache: ignored a frame without %s", frame ? "a name" : "a picture");
        return;
    }
    putFrame(frame, name, std::string());
}

void SpriteFrameCache::putFrame(SpriteFrame* frame, const std::string& name, const std::string& pack) {
    const auto old = frames_.find(name);
    // Two equal names within one pack do not log; the later frame wins.
    if (old != frames_.end() && old->second.pack != pack) {
        log("SpriteFrameCache: frame \"%s\" of \"%s\" replaces the one of \"%s\"", name.c_str(), pack.c_str(),
            old->second.pack.c_str());
    }
    frames_[name] = Entry{RefPtr<SpriteFrame>(frame), pack};
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistName) {
    const auto pack = framesByPack_.find(packKey(plistName));
    if (pack == framesByPack_.end()) return;
    for (const std::string& name : pack->second) {
        const auto it = frames_.find(name);
        // A name taken over by another pack or by a single frame has a different tag now, and one
        // removed by name is gone; both are passed over.
        if (it != frames_.end() && it->second.pack == pack->first) frames_.erase(it);
    }
    framesByPack_.erase(pack);
    Recorder::instance().record(TraceKind::kTexturePack, {{"op", "unload"}, {"name", plistName}});
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFrames() {
    // Both maps go together: a pack left in the second would count as loaded and could not be
    // added again.
    frames_.clear();
    framesByPack_.clear();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto it = frames_.find(name);
    if (it == frames_.end()) {
        log("SpriteFrameCache: no sprite frame named \"%s\"", name.c_str());
        return nullptr;
    }
    return it->second.frame.get();
}

std::string SpriteFrameCache::getSpriteFrameName(const SpriteFrame* frame) const {
    for (const auto& entry : frames_) {
        if (entry.second.frame.get() == frame) return entry.first;
    }
    return std::string();
}

bool SpriteFrameCache::isPackLoaded(const std::string& plistName) const {
    return framesByPack_.count(packKey(plistName)) != 0;
}

}  // namespace engine
