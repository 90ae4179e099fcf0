// The main menu on a 1024 x 768 window, opened at time 0, with the places
// a finger needs. Panel children are given in their dimmer's coordinates,
// which are the window's once the dimmer has come down.
#pragma once

#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"
#include "engine/ui/menu_item_toggle.h"
#include "navigation/menu_layout.h"
#include "navigation/scene_menu.h"
#include "navigation_fixture.h"

namespace testing_support {

class MenuTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        loadAppPacks();
    }

    SceneMenu* openMenu() {
        menu = start<SceneMenu>();
        return menu;
    }

    // The menu's opening is over (frozen for its first 0.5 s).
    void pastOpening() { runUntil(std::max(now(), 0.5)); }

    void openPagePicker() {
        pastOpening();
        tap(menu_layout::storyButton.place);
        runFor(1.0);
    }
    void openGamePicker() {
        pastOpening();
        tap(menu_layout::gamesButton.place);
        runFor(1.0);
    }
    void openExitDialog() {
        pastOpening();
        back();
        runFor(1.5);
    }

    static engine::Vec2 previewPlace(int pageIndex) { return menu_layout::previews.at(pageIndex).place; }
    static engine::Vec2 gameButtonPlace(int gameIndex) { return menu_layout::gameButtons.at(gameIndex).place; }
    static constexpr engine::Vec2 parentButtonAtRest{975, 575};
    static constexpr engine::Vec2 musicToggleAtRest{975, 495};
    engine::Vec2 storeButtonPlace() const { return menu->getStoreButton()->getPosition(); }

    static constexpr engine::Vec2 parked{512, 1152};
    static constexpr engine::Vec2 down{512, 384};

    SceneMenu* menu = nullptr;
};

}  // namespace testing_support
