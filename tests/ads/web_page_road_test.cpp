// The web-view pages through the player, as a phone runs them, from the
// scripts in host/scripts: the menu's store button to the web-store page and
// back, the store page with a server that cannot be reached, the more-apps
// page with its close link, and both pages' links tapped where they are
// drawn, with a drag that scrolls a tall page.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/simple_audio_player.h"
#include "engine/base/recorder.h"
#include "engine/resources/sprite_frame_cache.h"
#include "host/player/player.h"
#include "host/player/snapshot.h"
#include "host/test_server/loopback_server.h"
#include "support/engine_fixture.h"

namespace {

// Each test plays a script through the player and then reads what happened from the recorder's
// trace: scenes entered, web view steps, addresses opened, message boxes and snapshots.
class WebPageRoadTest : public testing_support::EngineTest {
protected:
    // The audio player and the sprite frames are shared by the whole process, so they are dropped
    // here to keep one played script from reaching the next test. This comes before the base class
    // takes down its own part.
    void TearDown() override {
        engine::SimpleAudioPlayer::destroyInstance();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
    }

    // The player's summary is thrown away; what counts is its return value of 0 and the trace. A
    // failed ASSERT leaves this helper alone, so the test still goes on to its own checks.
    void play(const std::string& scriptFile, player::Options options) {
        std::ifstream in(std::string(MEVI_SOURCE_DIR) + "/host/scripts/" + scriptFile);
        std::stringstream text;
        text << in.rdbuf();
        player::Script script;
        std::string error;
        ASSERT_TRUE(player::parseScript(text.str(), script, error)) << error;
        std::ostringstream summary;
        ASSERT_EQ(player::run(options, script, summary), 0);
    }
    // Sets `serve`, a folder for the player to serve. The test of an unreachable server fills in
    // `server`, an address, instead and so builds its options by hand.
    static player::Options served(const char* start, double until) {
        player::Options options;
        options.serve = std::string(MEVI_SOURCE_DIR) + "/tests/fixtures/web";
        options.start = start;
        options.until = until;
        return options;
    }
    static std::vector<engine::TraceEvent> events(const std::string& kind) {
        return engine::Recorder::instance().events(kind);
    }
    static std::vector<std::string> scenes() {
        std::vector<std::string> steps;
        for (const auto& e : events("scene")) steps.push_back(e.str("scene") + " " + e.str("transition"));
        return steps;
    }
    // "start PATH", "end PATH OUTCOME" and "refused ADDRESS" of the web views, the server's base cut off.
    static std::vector<std::string> webViewSteps() {
        std::vector<std::string> steps;
        for (const auto& e : events("webview")) {
            std::string address = e.str("url");
            if (address.rfind("http://127.0.0.1:", 0) == 0) address = address.substr(address.find('/', 17));
            std::string line = e.str("op") + " " + address;
            // Start and refused steps carry no outcome, so their lines end with the address.
            if (e.has("outcome")) line += " " + e.str("outcome");
            steps.push_back(line);
        }
        return steps;
    }
    static std::vector<std::string> opened() {
        std::vector<std::string> urls;
        for (const auto& e : events("url")) urls.push_back(e.str("url"));
        return urls;
    }
};

const std::string kStore = "/com.zarvoworks.mevikarsolan/android";

// The one web view a snapshot shows.
player::SnapshotWebView webViewIn(const engine::TraceEvent& snapshot) {
    // A wrong count is reported but does not stop the test, since ASSERT cannot be used in a
    // function that returns a value. With no view an empty one comes back, so callers check its
    // texts before they index them.
    const std::vector<player::SnapshotWebView> views = player::readWebViews(snapshot);
    EXPECT_EQ(views.size(), 1u);
    return views.empty() ? player::SnapshotWebView() : views[0];
}

// The address of the link drawn at a point, the server's base cut off.
std::string linkAt(const player::SnapshotWebView& view, float x, float y) {
    // The first link that holds the point wins. An empty result means that no link is drawn there,
    // which fails a comparison with any real address.
    for (const player::SnapshotWebLink& link : view.links) {
        if (link.rect.containsPoint(engine::Vec2(x, y))) {
            const std::string& a = link.address;
            return a.rfind("http://127.0.0.1:", 0) == 0 ? a.substr(a.find('/', 17)) : a;
        }
    }
    return "";
}

TEST_F(WebPageRoadTest, TheStoreButtonOpensTheStoreWhichKeepsItsOwnLinksAndGoesBack) {
    play("ads_web_store.txt", served("SceneMenu", 6));
    EXPECT_EQ(scenes(), (std::vector<std::string>{"SceneSplash none", "SceneMenu none", "SceneTokoZarvo fade",
                                                  "SceneMenu fade"}));
    // The order tells the story: a link inside the store loads in the view, the developer link is
    // refused there and goes to the browser, and Back loads the store page anew.
    EXPECT_EQ(webViewSteps(), (std::vector<std::string>{
                                  "start " + kStore, "end " + kStore + " success",       // built
                                  "start /apps/kancil/", "end /apps/kancil/ success",    // inside
                                  "refused https://play.google.com/store/apps/developer?id=Zarvoworks",
                                  "start " + kStore, "end " + kStore + " success",       // Back
                              }));
    // The same address that the view refused, opened once. Links inside the store must not appear
    // here.
    EXPECT_EQ(opened(), std::vector<std::string>{"https://play.google.com/store/apps/developer?id=Zarvoworks"});
    EXPECT_TRUE(events("messagebox").empty());
    const auto shots = events("snapshot");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].str("screen"), "SceneTokoZarvo");
}

TEST_F(WebPageRoadTest, AStoreServerThatCannotBeReachedSaysSoAndReloadTriesAgain) {
    // Not started in this test; it just supplies an address that refuses connections.
    host::LoopbackServer server(std::string(MEVI_SOURCE_DIR) + "/tests/fixtures/web");
    player::Options options;
    options.server = server.refusingUrl();
    options.start = "SceneTokoZarvo";
    options.until = 4;
    play("ads_web_store_failing.txt", options);
    const auto boxes = events("messagebox");
    ASSERT_EQ(boxes.size(), 2u);  // the first page and the reloaded one
    for (const auto& box : boxes) {
        EXPECT_EQ(box.str("title"), "Could not connect to server.\nCheck your internet connection");
        EXPECT_EQ(box.str("text"), "Connection Failed");
    }
    // Reload enters the same scene a second time without a transition, which is why the scene
    // stands twice and there are two message boxes. The fade to the menu comes last.
    EXPECT_EQ(scenes(), (std::vector<std::string>{"SceneSplash none", "SceneTokoZarvo none", "SceneTokoZarvo none",
                                                  "SceneMenu fade"}));
}

TEST_F(WebPageRoadTest, TheMoreAppsPageSendsLinksToTheBrowserAndClosesOnItsCloseLink) {
    play("ads_more_apps.txt", served("SceneMore", 4));
    EXPECT_EQ(scenes(), (std::vector<std::string>{"SceneSplash none", "SceneMore none", "SceneMore none",
                                                  "SceneMenu fade"}));
    // One address although the page is left through a link too: the close link leads to the menu
    // and must not reach the browser.
    EXPECT_EQ(opened(),
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.zarvoworks.mevisolvaran"});
    // The brand page is loaded once for each of the two times its scene is entered. No refused
    // step is recorded, unlike on the store page.
    EXPECT_EQ(webViewSteps(), (std::vector<std::string>{"start /brand/mevi", "end /brand/mevi success",
                                                        "start /brand/mevi", "end /brand/mevi success"}));
}

TEST_F(WebPageRoadTest, TheStorePagesLinksAreTappedWhereTheyAreDrawnAndATallPageScrollsByADrag) {
    play("ads_web_store_taps.txt", served("SceneTokoZarvo", 4));
    const auto shots = events("snapshot");
    // The store page, the inside page before the drag and the same page after it, in that order.
    // The count is asserted because all three are indexed below.
    ASSERT_EQ(shots.size(), 3u);
    // The taps of the script land on the links the page draws there.
    const player::SnapshotWebView store = webViewIn(shots[0]);
    ASSERT_FALSE(store.texts.empty());
    EXPECT_EQ(store.texts[0].text, "Toko Zarvo");
    EXPECT_LT(store.texts[0].rect.getMaxY(), 643.0f);  // below the header
    // The two links are just 19 apart in height, so the rectangles must be exact for each point to
    // find its own.
    EXPECT_EQ(linkAt(store, 108, 535), "https://play.google.com/store/apps/developer?id=Zarvoworks");
    EXPECT_EQ(linkAt(store, 117, 554), "/apps/kancil/");
    // The store page is loaded once: the refused link leaves it standing, so the second tap still
    // finds the inside link in its place.
    EXPECT_EQ(webViewSteps(), (std::vector<std::string>{
                                  "start " + kStore, "end " + kStore + " success",
                                  "refused https://play.google.com/store/apps/developer?id=Zarvoworks",
                                  "start /apps/kancil/", "end /apps/kancil/ success",
                              }));
    EXPECT_EQ(opened(), std::vector<std::string>{"https://play.google.com/store/apps/developer?id=Zarvoworks"});
    const player::SnapshotWebView kancil = webViewIn(shots[1]);
    ASSERT_FALSE(kancil.texts.empty());
    EXPECT_EQ(kancil.texts[0].text, "Kancil dan Buaya");
    EXPECT_EQ(kancil.scrollOffset, 0.0f);
    // The page must have more than 200 to scroll, or the drag would be stopped short and the
    // offset below could not be exactly 200.
    EXPECT_GT(kancil.mostScrollOffset, 200.0f);
    // Dragged up by 200: the page moved up with the finger.
    const player::SnapshotWebView scrolled = webViewIn(shots[2]);
    EXPECT_EQ(scrolled.scrollOffset, 200.0f);
    bool compared = false;
    for (const player::SnapshotWebText& after : scrolled.texts) {
        for (const player::SnapshotWebText& before : kancil.texts) {
            // One text found in both snapshots is enough; after that the rest are passed over.
            // Heights grow upward, so scrolling on by 200 raises a text's origin by 200.
            if (before.text != after.text || compared) continue;
            EXPECT_EQ(after.rect.origin.y, before.rect.origin.y + 200.0f) << after.text;
            compared = true;
        }
    }
    // Without this, two snapshots with no text in common would pass with nothing compared.
    EXPECT_TRUE(compared);
    // The link at the top went out of the view with the page.
    EXPECT_EQ(kancil.links.size(), 1u);
    EXPECT_TRUE(scrolled.links.empty());
    EXPECT_TRUE(events("messagebox").empty());
    // Neither the taps nor the drag may change the scene, so the list ends with the store page.
    EXPECT_EQ(scenes(), (std::vector<std::string>{"SceneSplash none", "SceneTokoZarvo none"}));
}

TEST_F(WebPageRoadTest, TheMoreAppsPagesLinksAreTappedWhereTheyAreDrawn) {
    play("ads_more_apps_taps.txt", served("SceneMore", 3));
    const auto shots = events("snapshot");
    ASSERT_EQ(shots.size(), 1u);
    const player::SnapshotWebView brand = webViewIn(shots[0]);
    EXPECT_EQ(linkAt(brand, 188, 644),
              "https://play.google.com/store/apps/details?id=com.zarvoworks.mevisolvaran");
    // The close link has a scheme of its own, which sets it apart from the web addresses that go
    // to the browser.
    EXPECT_EQ(linkAt(brand, 30, 679), "mevi-close://close");
    // Both links are tapped, but just the store address is opened; the tap on the close link shows
    // up as the fade to the menu below.
    EXPECT_EQ(opened(),
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.zarvoworks.mevisolvaran"});
    EXPECT_EQ(scenes(), (std::vector<std::string>{"SceneSplash none", "SceneMore none", "SceneMore none",
                                                  "SceneMenu fade"}));
}

}  // namespace
