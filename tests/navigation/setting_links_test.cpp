// The settings screen's link buttons, their addresses, and leaving to the menu.
#include "core/zarvo_audio.h"
#include "navigation/scene_menu.h"
#include "setting_fixture.h"

using namespace engine;
using Stage = SceneSetting::Stage;

namespace {

// Opens the settings screen, taps its buttons at their resting places and checks what reaches the
// analytics, the sound, the Java wrapper and the address opener. A link acts in two steps: the
// action and the sound come with the tap, the device step half a second later, and the screen
// stays open. Leaving by the close button or by Back goes through a closing stage that ignores
// further input and then fades to the menu. The sticker address is also checked directly from the
// configuration, without opening the screen.
constexpr const char* kDeviceWrapper = "com/zarvoworks/wrapper/VezoraruRuvezaz";
constexpr const char* kBuiltInStickerPage = "https://store.line.me/stickershop/product/1286407/id";

class SettingLinksTest : public testing_support::SettingTest {
protected:
    void SetUp() override {
        SettingTest::SetUp();
        openSettings();
        pastOpening();
    }

    // "Button" actions sent to the analytics wrapper, in order.
    static std::vector<std::string> buttonActions() {
        std::vector<std::string> actions;
        for (const auto& call : javaCalls("logEvent")) {
            const auto args = arguments(call);
            // Only calls with exactly two arguments, the first being "Button", count here; other
            // logged events are passed over.
            if (args.size() == 2 && args[0] == "Button") actions.push_back(args[1]);
        }
        return actions;
    }
};

struct LinkCase {
    const char* what;
    SceneSetting::ButtonSlot slot;
    const char* action;
    // Also decides which record deviceSteps counts and which half of the final check runs.
    const char* javaMethod;  // or null: the step opens an address
};

class SettingLinkTest : public SettingLinksTest, public testing::WithParamInterface<LinkCase> {
protected:
    // The device step's effects so far: its Java calls, or the addresses it opened.
    std::size_t deviceSteps() const {
        const LinkCase c = GetParam();
        return c.javaMethod ? javaCalls(c.javaMethod).size() : openedAddresses().size();
    }
};

TEST_P(SettingLinkTest, SendsItsActionPlaysTheSoundBouncesThenRunsItsDeviceStepAndTheScreenStays) {
    const LinkCase c = GetParam();
    MenuItemSprite* button = settings->getButton(c.slot);
    // The expected times are relative to the tap, because the opening has already used up part of
    // the clock.
    const double tapped = now();
    tap(restingPlace(c.slot));
    EXPECT_EQ(buttonActions(), std::vector<std::string>{c.action});
    ASSERT_EQ(effectTimes("sfx/touch").size(), 1u);
    EXPECT_AT(effectTimes("sfx/touch")[0], tapped);
    // The top of the bounce; it is back at scale 1 when the device step runs.
    runUntil(tapped + 0.15);
    EXPECT_FLOAT_EQ(button->getScale(), 1.3f);
    // One frame before the half second nothing may have left the app yet, although the action was
    // logged at once.
    runUntil(tapped + 0.5 - frame);
    EXPECT_EQ(deviceSteps(), 0u);

    runUntil(tapped + 0.5);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    ASSERT_EQ(deviceSteps(), 1u);
    if (c.javaMethod) {
        const auto call = javaCalls(c.javaMethod).front();
        EXPECT_EQ(call.str("class"), kDeviceWrapper);
        EXPECT_EQ(call.str("sig"), "()V");
        EXPECT_TRUE(openedAddresses().empty());
    } else {
        const std::string expected =
            c.slot == SceneSetting::ButtonSlot::Facebook ? AppConfig::facebookPage() : kBuiltInStickerPage;
        EXPECT_EQ(openedAddresses(), std::vector<std::string>{expected});
    }
    // A link leaves the screen usable: the stage is still Open and no scene change was requested.
    EXPECT_EQ(settings->getStage(), Stage::Open);
    EXPECT_TRUE(handOvers().empty());
}

INSTANTIATE_TEST_SUITE_P(
    LinkButtons, SettingLinkTest,
    testing::Values(LinkCase{"Rate", SceneSetting::ButtonSlot::Rate, "Rate", "showRate"},
                    LinkCase{"More", SceneSetting::ButtonSlot::More, "More", "showMore"},
                    LinkCase{"Mail", SceneSetting::ButtonSlot::Mail, "Mail", "showMail"},
                    LinkCase{"Social", SceneSetting::ButtonSlot::Facebook, "Facebook", nullptr},
                    LinkCase{"Sticker", SceneSetting::ButtonSlot::GetSticker, "Sticker", nullptr}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.what); });

// Each tap keeps its own half-second delay: taps at 0 and 0.1 s give calls at 0.5 and 0.6 s. The
// second tap neither replaces the first one nor is swallowed by its bounce.
TEST_F(SettingLinksTest, TwoQuickTapsOnRateSendTwoEventsAndCallTheRatingActionTwice) {
    const double first = now();
    tap(restingPlace(Slot::Rate));
    runUntil(first + 0.1);
    tap(restingPlace(Slot::Rate));  // while the first bounce runs
    EXPECT_EQ(buttonActions(), (std::vector<std::string>{"Rate", "Rate"}));
    runUntil(first + 0.6);
    const auto calls = javaCalls("showRate");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_AT(calls[0].time, first + 0.5);
    EXPECT_AT(calls[1].time, first + 0.6);
    EXPECT_EQ(effectTimes("sfx/touch").size(), 2u);
}

TEST_F(SettingLinksTest, TheSocialAndStickerPagesFollowTheirSettings) {
    // The screen is already open here, so the pages must follow values that were set after it was
    // built.
    ASSERT_TRUE(AppConfig::set("facebookPage", "https://social.example.org/maker"));
    ASSERT_TRUE(AppConfig::set("stickerShopHost", "https://stickers.example.org"));
    ASSERT_TRUE(AppConfig::set("stickerProductId", "set_42-b"));
    tap(restingPlace(Slot::Facebook));
    tap(restingPlace(Slot::GetSticker));
    runFor(0.5);
    // The addresses open in the order of the taps, since both wait equally long.
    EXPECT_EQ(openedAddresses(), (std::vector<std::string>{"https://social.example.org/maker",
                                                           "https://stickers.example.org/stickershop/product/set_42-b/id"}));
}

// One pair of settings with the page it must give. The warnings field is the number of log lines
// expected, one for each value that was refused.
struct StickerSettings {
    const char* what;
    const char* host;
    const char* productId;
    const char* page;
    std::size_t warnings;
};

// Builds on the fixture that does not open the screen, as only the configuration is asked for the
// page.
class StickerPageTest : public testing_support::SettingTest, public testing::WithParamInterface<StickerSettings> {};

// A host or product id that would reach past its own part of the address falls back to its built-in value.
TEST_P(StickerPageTest, TheStickerPageKeepsEachSettingInItsOwnPartOfTheAddress) {
    const StickerSettings c = GetParam();
    ASSERT_TRUE(AppConfig::set("stickerShopHost", c.host));
    ASSERT_TRUE(AppConfig::set("stickerProductId", c.productId));
    EXPECT_EQ(AppConfig::stickerProductPage(), c.page);
    // The page is asked for once before this, so the count is that of a single call; two refused
    // values give two lines.
    EXPECT_EQ(logLines("AppConfig", "is not usable here"), c.warnings);
}

// Accepted values are used as they are, including a port after the host name. A plain http scheme,
// a path after the host, an empty name or id, and an id with a slash or a query are refused.
INSTANTIATE_TEST_SUITE_P(
    Settings, StickerPageTest,
    testing::Values(
        StickerSettings{"BuiltIn", "https://store.line.me", "1286407", kBuiltInStickerPage, 0},
        StickerSettings{"HostWithPort", "https://shop.example.org:8443", "77", "https://shop.example.org:8443/stickershop/product/77/id", 0},
        StickerSettings{"PlainHttpHost", "http://store.line.me", "1286407", kBuiltInStickerPage, 1},
        StickerSettings{"HostWithAPath", "https://evil.example.org/go?to=", "1286407", kBuiltInStickerPage, 1},
        StickerSettings{"HostWithoutAName", "https://", "1286407", kBuiltInStickerPage, 1},
        StickerSettings{"IdClimbingUp", "https://store.line.me", "../../../login", kBuiltInStickerPage, 1},
        StickerSettings{"IdWithAQuery", "https://store.line.me", "1?next=https://evil.example.org", kBuiltInStickerPage, 1},
        StickerSettings{"EmptyId", "https://store.line.me", "", kBuiltInStickerPage, 1},
        StickerSettings{"BothBroken", "javascript:alert(1)", "a/b", kBuiltInStickerPage, 2}),
    [](const testing::TestParamInfo<StickerSettings>& info) { return std::string(info.param.what); });

// Both ways out run through the same test, so their sound, bounce and timing must agree.
enum class Leave { CloseTap, BackKey };

class SettingCloseTest : public SettingLinksTest, public testing::WithParamInterface<Leave> {
protected:
    void leave() {
        if (GetParam() == Leave::CloseTap) {
            tap(restingPlace(Slot::Close));
        } else {
            back();
        }
    }
};

TEST_P(SettingCloseTest, PlaysTheSoundBouncesTheCloseButtonAndFadesToTheMenuAfterFourTenths) {
    // With the theme playing, the check below that no music_stop was recorded shows that the music
    // carries on into the menu.
    ZarvoAudio::playBackgroundMusic("sfx/theme", true);
    MenuItemSprite* close = settings->getButton(Slot::Close);
    const double left = now();
    leave();
    // The stage changes with the input itself, not with the fade, which is what shuts out the taps
    // made during the bounce.
    EXPECT_EQ(settings->getStage(), Stage::Closing);
    ASSERT_EQ(effectTimes("sfx/touch").size(), 1u);
    EXPECT_AT(effectTimes("sfx/touch")[0], left);
    runUntil(left + 0.15);
    EXPECT_FLOAT_EQ(close->getScale(), 1.3f);

    // A second close or Back, and every link, do nothing now.
    tap(restingPlace(Slot::Close));
    back();
    tap(restingPlace(Slot::Rate));
    // Nothing may be handed over one frame early, even though Close and Back were used a second
    // time.
    runUntil(left + 0.4 - frame);
    EXPECT_TRUE(handOvers().empty());

    runUntil(left + 0.4);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].str("scene"), "SceneMenu");
    EXPECT_EQ(changes[0].str("transition"), "fade");
    EXPECT_DOUBLE_EQ(changes[0].num("duration"), 0.5);
    EXPECT_AT(changes[0].time, left + 0.4);
    // The fade starts 0.4 s after the input, before the bounce has finished, so the button is
    // still moving in the outgoing picture.
    EXPECT_GT(close->getNumberOfRunningActions(), 0u);  // its bounce still runs into the fade
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    EXPECT_TRUE(buttonActions().empty());
    EXPECT_TRUE(javaCalls("showRate").empty());
    // Sound effects are stopped on leaving, while the music is left alone.
    EXPECT_FALSE(events("effect_stop").empty());
    EXPECT_TRUE(events("music_stop").empty());

    // The fade of 0.5 s ends 0.9 s after the input; the extra frame lets the menu become the
    // running screen.
    runUntil(left + 0.9 + frame);
    EXPECT_NE(runningScreen<SceneMenu>(), nullptr);
    EXPECT_EQ(handOvers().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(CloseAndBack, SettingCloseTest, testing::Values(Leave::CloseTap, Leave::BackKey),
                         [](const testing::TestParamInfo<Leave>& info) {
                             return info.param == Leave::CloseTap ? std::string("CloseTap") : std::string("BackKey");
                         });

TEST_F(SettingLinksTest, OtherKeysDoNothing) {
    // Sends both the press and the release, so a handler on either one would show up.
    director->getEventDispatcher()->dispatchKey(KeyCode::Menu, true);
    director->getEventDispatcher()->dispatchKey(KeyCode::Menu, false);
    EXPECT_EQ(settings->getStage(), Stage::Open);
    EXPECT_TRUE(effectTimes("sfx/touch").empty());
}

}  // namespace
