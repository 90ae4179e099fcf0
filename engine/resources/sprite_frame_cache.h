// Sprite frames by name, added and removed a texture pack at a time.
//
// Adding a pack reads its frame list and its picture and adds every frame;
// a pack that cannot be read whole adds none. Removing a pack drops the
// frames it added (a frame that a later pack replaced under the same name
// stays). The cache holds one reference to each frame, so a frame that a
// sprite still shows stays valid after its pack is removed.
//
// A look-up of a name that is not there returns null and logs one line
// naming it: a misspelt picture name shows in the trace. Loading and
// removing a pack are recorded as "texture_pack" {op "load" with frames, or
// "unload"; name}, so a trace shows when each pack came. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/resources/sprite_frame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Frames of the list (e.g. "tpack/SceneSplash.plist") cut from the picture
    // (e.g. "tpack/SceneSplash.png"). Adding a pack again changes nothing.
    // False, logged, when the list or the picture is missing or malformed.
    bool addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName);
    // The picture is the one the list's metadata names, beside the list, or
    // else the list's name with ".png" for ".plist".
    bool addSpriteFramesWithFile(const std::string& plistName);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    void removeSpriteFramesFromFile(const std::string& plistName);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

    // Null, with a log line naming the frame, when there is none.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The same look-up without the log line.
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }
    // The name the frame is cached under (a snapshot names what a sprite
    // shows); empty when it is not cached. A look through every frame.
    std::string getSpriteFrameName(const SpriteFrame* frame) const;
    bool isPackLoaded(const std::string& plistName) const;
    std::size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string pack;  // empty for frames added one by one
    };

    SpriteFrameCache() = default;
    bool addPack(const std::string& plistName, const std::string* givenTextureName);
    void putFrame(SpriteFrame* frame, const std::string& name, const std::string& pack);

    std::map<std::string, Entry> frames_;
    std::map<std::string, std::vector<std::string>> framesByPack_;
};

}  // namespace engine
