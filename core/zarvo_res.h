// ZarvoRes: turns picture names into sprites, three-state buttons and
// particle textures. In mode 1 (the app's) a name is a frame of a loaded
// texture pack; the `plain` flag of the button makers reads packaged files
// instead. A button's pressed picture is grey, scaled to 0.9 and shifted
// toward one of nine placements. Main thread only.
#pragma once

#include <functional>

#include "engine/base/types.h"

namespace engine {
class MenuItemSprite;
class ParticleSystem;
class Ref;
class Sprite;
}  // namespace engine

class ZarvoRes {
public:
    ZarvoRes() = delete;

    using ButtonCallback = std::function<void(engine::Ref* sender)>;

    // 0: files under "gfx/"; 1: texture-pack frames; 2: one picture in the writable folder.
    static int mode;

    static void loadTexturePack(const char* name);
    static void unloadTexturePack(const char* name);

    // Null when the picture does not exist.
    static engine::Sprite* createSprite(const char* name);
    static void initSprite(engine::Sprite* sprite, const char* name);

    static engine::MenuItemSprite* createButton(const char* name, int placement, int plain);
    static engine::MenuItemSprite* createButton(const char* normalName, const char* pressedName,
                                                const ButtonCallback& callback, int placement, int plain,
                                                bool pressNormal);
    static engine::MenuItemSprite* createButton(const char* name, const ButtonCallback& callback, int placement,
                                                int plain);
    static void initButton(engine::MenuItemSprite* button, const char* name, const ButtonCallback& callback,
                           int placement, int plain);
    static void initButton(engine::MenuItemSprite* button, const char* name, const char* disabledName,
                           const ButtonCallback& callback, int placement, int plain);

    static void setParticleTexture(engine::ParticleSystem* particles, const char* name);

    // Where the 0.9 pressed picture's lower-left corner goes for a placement.
    static engine::Vec2 getButtonPosition(engine::Sprite* sprite, int placement);
};
