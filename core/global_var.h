// GlobalVar: process-wide state (the mini-games' results record, the window
// geometry recorded at launch, the picture language), small node and label
// helpers, and shortcuts into the app's Java device wrapper. Static members
// only; never instantiated. Main thread only, except the Java shortcuts,
// which any thread may call.
#pragma once

#include <string>

#include "engine/base/types.h"

namespace engine {
class Label;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace engine

class GlobalVar {
public:
    GlobalVar() = delete;

    // --- results record -----------------------------------------------------
    static int resultsGame;   // 1 find-the-objects, 2 memory cards, 3 maze, 4 counting
    static int resultsType;   // 0 stars with a result picture, 1 stars with a score
    static int resultsStar;   // 0..5
    static int resultsScore;  // the counting game's score

    // --- layout and language --------------------------------------------------
    // ((window width - 1024) / 2, (window height - 768) / 2), set once at launch.
    static engine::Vec2 relativeSize;
    static engine::Size winSize;
    // 0 Indonesian pictures ("ID_"), 1 English ("EN_"); nothing changes it.
    static int language;

    // --- label helpers ----------------------------------------------------------
    // Zero-padded to 1..4 digits; other digit counts leave the label unchanged.
    static void setLabelWithValue(engine::Label* label, int value, int digits);
    // "mm:ss" with the minutes unpadded above 9.
    static void setLabelTimer(engine::Label* label, int seconds);

    // --- node helpers -------------------------------------------------------------
    // Changes the anchor and moves the node so its picture stays in place.
    static void setAnchor(engine::Node* node, const engine::Vec2& anchor);
    static void addChildFromParent(engine::Node* child, engine::Node* parent, bool relative);
    static void addChildFromParent(engine::Node* child, engine::Node* parent, int zOrder);
    static void addChildFromParent(engine::Node* child, engine::Node* parent, float dx, float dy);
    static void addChildNodeToButton(engine::Node* nodeNormal, engine::Node* nodePressed, engine::Node* nodeDisabled,
                                     engine::MenuItemSprite* button, bool keepPlace, float dx, float dy);
    static void addChildNodeToButton(engine::Label* label, engine::MenuItemSprite* button, bool keepPlace, float dx,
                                     float dy);
    static void addChildNodeToButton(engine::Sprite* sprite, engine::MenuItemSprite* button, bool keepPlace, float dx,
                                     float dy);
    static engine::Rect cloneBoundingBoxWithScale(engine::Node* node, float scale);
    static engine::Rect cloneBoundingBoxWithScale(engine::Node* node, float sx, float sy, float dx, float dy);
    // Stops the layer's callbacks and actions, then those of its direct children.
    static void layerCleanup(engine::Node* layer);

    // --- random numbers -------------------------------------------------------------
    // Shuffles with the C library's rand(), which the app never seeds.
    static void shuffle(int* values, unsigned int count);
    // Uniform in [lower, upper] from the engine's shared generator.
    static int getRandom(int lower, int upper);
    // One letter "A".."Z" drawn from the clamped index range.
    static const char* getRandomHuruf(int lower, int upper);

    // --- device-wrapper shortcuts ------------------------------------------------------
    static void jniShowMail();
    static void jniShowRate();
    static void jniShowMore();
    static void jniExitApp();
    static bool jniIsTablet();
    static void jniCopyScreenshot(const char* fileName);
    static void jniShowUrl(const char* address);
    static void jniShowFB();
    static void jniShowInstagram();
    static void jniShowTwitter();
    static void jniShowGooglePlus();
    static void jniOpenOtherApps(const char* packageName);
    static void jniDisplayToast(const char* text, int duration);
    static bool jniHasInternet();
    static std::string jniGetUUID();
    static std::string jniGetCountry();
    static std::string jniGetStringFromURL(const char* address);
    static std::string jniGetName();
    static std::string jniGetPackageName();
    static std::string jniGetVersion();
};
