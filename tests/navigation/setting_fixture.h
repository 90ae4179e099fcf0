// The settings screen with the app's packs, built-in settings and a known
// version text, and the places a finger needs once its opening is over.
#pragma once

#include <string>
#include <vector>

#include "core/app_config.h"
#include "engine/platform/application.h"
#include "engine/ui/menu_item_sprite.h"
#include "navigation/scene_setting.h"
#include "navigation/setting_layout.h"
#include "navigation_fixture.h"

namespace testing_support {

class SettingTest : public NavigationTest {
protected:
    using Slot = SceneSetting::ButtonSlot;

    void SetUp() override {
        NavigationTest::SetUp();
        AppConfig::reset();
        engine::Application::setVersionText("1.4.2");
        loadAppPacks();
    }
    void TearDown() override {
        AppConfig::reset();
        engine::Application::setVersionText("");
        NavigationTest::TearDown();
    }

    SceneSetting* openSettings() {
        settings = start<SceneSetting>();
        return settings;
    }
    void pastOpening() { runUntil(std::max(now(), 1.0)); }

    // Where each button rests once the link buttons have dropped in.
    static engine::Vec2 restingPlace(Slot slot) {
        switch (slot) {
            case Slot::Close: return setting_layout::closeButton.place;
            case Slot::GetSticker: return setting_layout::stickerButton.place;
            default: break;
        }
        const std::size_t link = static_cast<std::size_t>(slot) - 1;
        return setting_layout::linkButtons.at(link).place + setting_layout::linkDrop;
    }

    // Java calls of one method, in order.
    static std::vector<engine::TraceEvent> javaCalls(const std::string& method) {
        std::vector<engine::TraceEvent> calls;
        for (const auto& e : events("java")) {
            if (e.str("method") == method) calls.push_back(e);
        }
        return calls;
    }
    // The texts of a Java call's arguments.
    static std::vector<std::string> arguments(const engine::TraceEvent& call) {
        std::vector<std::string> texts;
        const engine::TraceValue* args = call.find("args");
        if (args && args->isArray()) {
            for (const auto& a : args->asArray()) texts.push_back(a.toText());
        }
        return texts;
    }
    static std::vector<std::string> openedAddresses() {
        std::vector<std::string> urls;
        for (const auto& e : events("url")) urls.push_back(e.str("url"));
        return urls;
    }

    SceneSetting* settings = nullptr;
};

}  // namespace testing_support
