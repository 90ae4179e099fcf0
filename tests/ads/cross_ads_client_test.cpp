// The cross-promotion client against the loopback server: the catalogue and
// the pictures arrive, a failed catalogue is retried on the 25 s grid of the
// virtual clock by the retry thread, the slots, the look-ups, and a table of
// broken and hostile catalogues that end without a crash and with nothing
// written outside the writable folder.
#include "ads/zarvo_cross_ads.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "core/app_config.h"
#include "engine/network/network_fixture.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/sprite.h"
#include "support/cross_ads_pictures.h"
#include "support/png_header.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Part of the catalogue address and of the view and click addresses checked below.
constexpr const char* kPackage = "com.example.book";

// The client is used through static calls, so its state outlives a test; the fixture resets it on
// both sides of each one. The helpers put files on the server, run frames until transfers end, and
// read results from the recorder and the writable folder.
class CrossAdsClientTest : public network_testing::NetworkTest {
protected:
    void SetUp() override {
        // The base comes first because it supplies the server whose address is configured below.
        NetworkTest::SetUp();
        ZarvoCrossAds::resetState();
        AppConfig::set("crossPromotionServer", server->baseUrl());
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, with the base last.
        ZarvoCrossAds::resetState();
        AppConfig::reset();
        NetworkTest::TearDown();
    }

    // Serves both as the path on the server and, after the base address, as the URL the client is
    // expected to ask for.
    static std::string cataloguePath() { return std::string("/cross/v2/ads_request/") + kPackage + "/android"; }
    // The catalogue with "BASE" standing for the server's address.
    void serveCatalogue(std::string text) {
        // Each search begins again at the start of the text, so the loop ends only because the
        // server's address does not itself contain "BASE".
        for (std::size_t at; (at = text.find("BASE")) != std::string::npos;) text.replace(at, 4, server->baseUrl());
        serve(cataloguePath(), text);
    }
    void servePicture(const std::string& path, const std::string& fixture = "icon.png") {
        // copy_file does not make missing folders, so the parent is created first; overwriting
        // lets one path be served again.
        fs::create_directories(fs::path(served + path).parent_path());
        fs::copy_file(testing_support::crossAdsFixture(fixture), served + path, fs::copy_options::overwrite_existing);
    }
    void start() { ZarvoCrossAds::initWithPackageName(kPackage); }
    // Frames until every transfer has ended (a few frames at most here).
    void settle() {
        // The first two frames run whatever the pending count says. After that the loop ends as
        // soon as nothing is pending, or after 600 frames, so a stuck transfer shows up in the
        // checks that follow and does not hang the test.
        for (int i = 0; i < 600 && (i < 2 || network().pendingTransfers() > 0); ++i) frames(1);
    }
    std::string pictureFile(const std::string& unit) const {
        return inWritable("internal/unit_" + unit + "_ads.png");
    }
    // Start times of the catalogue downloads, in recorded order. The id "ZRVAds.json" tells them
    // from picture downloads, and the number of times is the number of attempts.
    static std::vector<double> catalogueStarts() {
        std::vector<double> times;
        for (const auto& e : Recorder::instance().events("download")) {
            if (e.str("op") == "start" && e.str("id") == "ZRVAds.json") times.push_back(e.time);
        }
        return times;
    }
    static std::size_t pictureStarts() {
        std::size_t n = 0;
        for (const auto& e : Recorder::instance().events("download")) {
            // Adds the truth value, 1 for a download start with any id but the catalogue's.
            n += e.str("op") == "start" && e.str("id") != "ZRVAds.json";
        }
        return n;
    }
    // Every file in the writable folder, relative to it.
    std::vector<std::string> writtenFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(writable)) {
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), writable).string());
        }
        // Directory iteration has no fixed order; sorting gives the same list on each run.
        std::sort(files.begin(), files.end());
        return files;
    }
};

// The whole good path: the catalogue is served before the client starts, its arrival sets off five
// picture downloads, and the views then find ids and pictures by unit name.
TEST_F(CrossAdsClientTest, TheCatalogueAndEveryPictureArriveAndServeTheViews) {
    serveCatalogue(R"({"ads":[
        {"id_unit":11,"name_unit":"icon_ads1","url_image":"BASE/p/1.png"},
        {"id_unit":12,"name_unit":"icon_ads2","url_image":"BASE/p/2.png"},
        {"id_unit":13,"name_unit":"icon_ads3","url_image":"BASE/p/3.png"},
        {"id_unit":14,"name_unit":"icon_ads4","url_image":"BASE/p/4.png"},
        {"id_unit":20,"name_unit":"exit_ads_id","url_image":"BASE/p/exit.png"}]})");
    for (const char* n : {"1", "2", "3", "4"}) servePicture(std::string("/p/") + n + ".png");
    servePicture("/p/exit.png", "exit.png");
    start();
    EXPECT_EQ(ZarvoCrossAds::requestURL(), server->baseUrl() + cataloguePath());
    settle();

    EXPECT_EQ(catalogueStarts().size(), 1u);
    ASSERT_EQ(ZarvoCrossAds::entries().size(), 5u);
    for (const char* unit : {"icon_ads1", "icon_ads2", "icon_ads3", "icon_ads4", "exit_ads_id"}) {
        EXPECT_TRUE(ZarvoCrossAds::isLoaded(unit)) << unit;
    }
    EXPECT_EQ(ZarvoCrossAds::getAdIdByName("exit_ads_id"), 20);
    // A slot must be given back once its download has ended, or later downloads would find it
    // taken.
    for (int slot = 0; slot < ZarvoCrossAds::kDownloaderSlots; ++slot) EXPECT_FALSE(ZarvoCrossAds::isSlotBusy(slot));
    EXPECT_EQ(network_testing::readText(inWritable("internal/ZRVAds.json")).find("icon_ads1") != std::string::npos,
              true);

    // Asking for the sprite also sends the impression, which is the single "http" event below;
    // open adds the "url" event of the click. Both carry id 12, looked up from the name icon_ads2.
    Sprite* sprite = ZarvoCrossAds::getSprite("icon_ads2");
    EXPECT_EQ(sprite->getContentSize(), Size(100, 100));
    ZarvoCrossAds::open("icon_ads2");
    const auto http = Recorder::instance().events("http");
    ASSERT_EQ(http.size(), 1u);
    EXPECT_EQ(http[0].str("url"), server->baseUrl() + "/cross/v2/ads_view/12/" + kPackage + "/android");
    const auto urls = Recorder::instance().events("url");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0].str("url"), server->baseUrl() + "/cross/v2/ads_click/12/" + kPackage + "/android");

    // A successful catalogue is never fetched again in this run.
    runUntil(director->getTotalTime() + 60);
    // Sixty seconds take in at least two steps of the 25 s retry grid, so a needless retry would
    // show as a second start.
    EXPECT_EQ(catalogueStarts().size(), 1u);
}

// Up to 80 s the attempts fall at 0, 25, 50 and 75 s, which makes four.
TEST_F(CrossAdsClientTest, AFailedCatalogueIsRetriedOnThe25SecondGridUntilOneArrives) {
    start();  // nothing served yet: 404
    runUntil(80);
    const std::vector<double> failing = catalogueStarts();
    ASSERT_EQ(failing.size(), 4u);
    // The allowance is one frame, since a retry takes effect on a frame and not at the exact
    // second, plus a little for rounding.
    for (std::size_t i = 0; i < failing.size(); ++i) EXPECT_NEAR(failing[i], 25.0 * i, 1.0 / 60 + 1e-6) << i;
    EXPECT_TRUE(ZarvoCrossAds::isFailedDownload());
    EXPECT_TRUE(ZarvoCrossAds::entries().empty());

    // Served between two steps of the grid, so nothing happens until the attempt at 100 s.
    serveCatalogue(R"({"ads":[{"id_unit":5,"name_unit":"icon_ads1"}]})");
    runUntil(160);
    const std::vector<double> all = catalogueStarts();
    // Running on to 160 s passes the steps at 125 and 150 s too; a total of five proves that
    // success ends the retries.
    ASSERT_EQ(all.size(), 5u) << "one more, at 100 s, which succeeds";
    EXPECT_NEAR(all.back(), 100.0, 1.0 / 60 + 1e-6);
    EXPECT_FALSE(ZarvoCrossAds::isFailedDownload());
    EXPECT_EQ(ZarvoCrossAds::getAdIdByName("icon_ads1"), 5);
    // One thread made all the retries; a failure does not start another.
    EXPECT_EQ(ZarvoCrossAds::retryThreadsStarted(), 1);
}

// Calls the step of the retry directly instead of waiting for the clock. Its guard is the failed
// flag, which the first call clears as it starts a download, so the second call finds nothing to
// do.
TEST_F(CrossAdsClientTest, TheRetryStepRestartsOnlyAFailedDownloadOnce) {
    start();
    settle();
    ASSERT_TRUE(ZarvoCrossAds::isFailedDownload());
    const std::size_t before = catalogueStarts().size();
    ZarvoCrossAds::retryDownload();
    ZarvoCrossAds::retryDownload();
    EXPECT_EQ(catalogueStarts().size(), before + 1);
    EXPECT_FALSE(ZarvoCrossAds::isFailedDownload());
    // No frame has run since the restart, so the new catalogue download still holds slot 0.
    EXPECT_TRUE(ZarvoCrossAds::isSlotBusy(0));
}

// Neither a second start nor a direct call with another task and interval adds a thread.
TEST_F(CrossAdsClientTest, TheRetryThreadStartsOncePerProcess) {
    start();
    start();
    ZarvoCrossAds::downloadFailScheduler([] {}, 1000);
    EXPECT_EQ(ZarvoCrossAds::retryThreadsStarted(), 1);
}

// Pictures 1 to 25 fill slots 0 to 24. With none free, 26 to 30 each take slot 0 and push out the
// download that was there, so 1 and 26 to 29 are lost and 30, the last to take it, finishes. That
// leaves 25 files: 2 to 25, and 30.
TEST_F(CrossAdsClientTest, ThirtyPicturesAtOnceShareTheTwentyFiveSlotsAndTheLastFiveTakeSlotZero) {
    std::string catalogue = R"({"ads":[)";
    for (int i = 1; i <= 30; ++i) {
        const std::string n = std::to_string(i);
        servePicture("/p/" + n + ".png");
        // The comma goes before each entry but the first, as JSON allows none at the start or end
        // of an array.
        catalogue += (i > 1 ? "," : "") + std::string(R"({"id_unit":)") + n + R"(,"name_unit":"u)" + n +
                     R"(","url_image":"BASE/p/)" + n + R"(.png"})";
    }
    serveCatalogue(catalogue + "]}");
    start();
    settle();
    // Displaced downloads count as well, because each one had started before it was pushed out.
    EXPECT_EQ(pictureStarts(), 30u);
    for (int i = 1; i <= 30; ++i) {
        const bool abandoned = i == 1 || (i >= 26 && i <= 29);
        EXPECT_EQ(fs::exists(pictureFile("u" + std::to_string(i))), !abandoned) << i;
    }
    // Slot 0, the contested one, is checked by itself afterwards.
    for (int slot = 1; slot < ZarvoCrossAds::kDownloaderSlots; ++slot) EXPECT_FALSE(ZarvoCrossAds::isSlotBusy(slot));
    EXPECT_FALSE(ZarvoCrossAds::isSlotBusy(0));
}

// Id 0 stands for "not found". It comes back before the catalogue has arrived and for a name that
// differs only in case, as the comparison is exact.
TEST_F(CrossAdsClientTest, LookUpsWithoutACatalogueOrWithAnotherCaseGiveIdZero) {
    EXPECT_EQ(ZarvoCrossAds::getAdIdByName("icon_ads1"), 0);
    serveCatalogue(R"({"ads":[{"id_unit":7,"name_unit":"icon_ads1"},{"id_unit":9,"name_unit":"icon_ads1"}]})");
    start();
    // The click is not held back until the catalogue arrives: its address is made at once with id
    // 0, as the "/ads_click/0/" below shows.
    ZarvoCrossAds::open("icon_ads1");  // before the catalogue has come
    settle();
    EXPECT_EQ(ZarvoCrossAds::getAdIdByName("icon_ads1"), 9) << "the last of two entries with one name";
    EXPECT_EQ(ZarvoCrossAds::getAdIdByName("ICON_ADS1"), 0);
    ZarvoCrossAds::registerImpression("icon_ads1");
    const auto urls = Recorder::instance().events("url");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].str("url").find("/ads_click/0/"), std::string::npos);
    const auto http = Recorder::instance().events("http");
    ASSERT_FALSE(http.empty());
    // The impression is sent after the catalogue has come, so it carries 9, the id of the later
    // duplicate.
    EXPECT_NE(http[0].str("url").find("/ads_view/9/"), std::string::npos);
}

// Three ways of having no usable picture: a file of 0 bytes, a file that is not a picture, and no
// file at all. A caller gets a sprite object in each case, never null, and can place it without a
// check.
TEST_F(CrossAdsClientTest, AnEmptyOrUndecodablePictureIsNotOnDiskAndGivesAnEmptySpriteWithItsImpression) {
    start();
    // Made by hand because opening an output stream does not create folders. The stream in the
    // block below is closed at once, which leaves a file of 0 bytes.
    fs::create_directories(inWritable("internal"));
    { std::ofstream empty(pictureFile("icon_ads1")); }
    testing_support::putUnitPicture(writable + "/", "icon_ads2", "not_a_picture.png");
    for (const char* unit : {"icon_ads1", "icon_ads2", "icon_ads3"}) {
        SCOPED_TRACE(unit);
        EXPECT_FALSE(ZarvoCrossAds::isLoaded(unit));
        Sprite* sprite = ZarvoCrossAds::getSprite(unit);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    }
    // One impression for each getSprite call, although none of the three units had a picture to
    // show.
    EXPECT_EQ(Recorder::instance().count("http"), 3u);
    EXPECT_FALSE(ZarvoCrossAds::isLoaded("../internal/unit_icon_ads2"));
}

// A picture over the bound is judged on its header alone: not on disk for the
// views, an empty sprite, and no texture is ever made of it.
TEST_F(CrossAdsClientTest, APictureJustOverTheBoundIsNotOnDiskAndOneJustUnderIsShown) {
    // The files are written by hand below, so no picture download is involved.
    start();
    fs::create_directories(inWritable("internal"));
    struct Case {
        const char* unit;
        std::uint32_t width, height;
        bool shown;
    };
    // The bound is inclusive and holds for each side by itself. 4096 x 4096 is shown, while 4097 x
    // 300 and 300 x 4097 are refused with far fewer pixels in all, so neither a check of the area
    // nor of one side alone would pass.
    for (const Case c : {Case{"icon_ads1", 4096, 4096, true}, Case{"icon_ads2", 4097, 300, false},
                         Case{"exit_ads_id", 300, 4097, false}, Case{"exit_ads_en", 16000, 16000, false}}) {
        SCOPED_TRACE(c.unit);
        std::ofstream(pictureFile(c.unit), std::ios::binary) << testing_support::pngHeader(c.width, c.height);
        EXPECT_EQ(ZarvoCrossAds::isLoaded(c.unit), c.shown);
        // Cleared after isLoaded, so the counts below belong to this unit's getSprite call alone.
        Recorder::instance().clear();
        Sprite* sprite = ZarvoCrossAds::getSprite(c.unit);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), c.shown ? Size(static_cast<float>(c.width), static_cast<float>(c.height))
                                                    : Size(0, 0));
        // The cache is keyed by the full file path. A refused picture must leave no entry there,
        // which shows that it was turned down before a texture was made.
        EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(pictureFile(c.unit)) != nullptr, c.shown);
        EXPECT_EQ(Recorder::instance().count("http"), 1u) << "the impression all the same";
        std::size_t refusals = 0;
        for (const auto& e : Recorder::instance().events("log")) {
            refusals += e.str("text").find("pixels, over the 4096 a side it may have; it is not shown") !=
                        std::string::npos;
        }
        // One refusal is logged for one getSprite call, and none for the picture at the bound.
        EXPECT_EQ(refusals, c.shown ? 0u : 1u);
    }
}

// Broken and hostile catalogues, served whole or cut short: each ends without
// a crash, leaves only the client's own files in the writable folder, and
// fetches a picture only for a plain name at an http or https address.
TEST_F(CrossAdsClientTest, BrokenAndHostileCataloguesAreHandledSafely) {
    const std::string hugeName(5000, 'n');
    // The column failed is about the transfer, not the content: a 404, a timeout and a cut body
    // are retried, while a page of HTML arrived whole and is not. An entry may count in entries
    // and still have no picture, as with "a/b", whereas a name over the length bound loses the
    // entry itself. A name that is a number becomes the empty name, whose picture is usable. As an
    // empty catalogue means nothing served, the "empty body" case sends one space.
    const struct {
        const char* label;
        std::string catalogue;  // empty: nothing served (404)
        host::LoopbackServer::Fault fault;
        std::size_t entries;
        std::vector<std::string> pictures;  // units whose picture ends on disk and usable
        bool failed;                        // the catalogue download failed, to be retried
    } cases[] = {
        {"404", "", host::LoopbackServer::Fault::None, 0, {}, true},
        {"timeout", R"({"ads":[]})", host::LoopbackServer::Fault::Hang, 0, {}, true},
        {"truncated body", R"({"ads":[{"id_unit":1,"name_unit":"icon_ads1","url_image":"BASE/p/ok.png"}]})",
         host::LoopbackServer::Fault::CutShort, 0, {}, true},
        {"empty body", " ", host::LoopbackServer::Fault::None, 0, {}, false},
        {"not JSON", "<html>oops</html>", host::LoopbackServer::Fault::None, 0, {}, false},
        {"text after the object", R"({"ads":[]}x)", host::LoopbackServer::Fault::None, 0, {}, false},
        {"top level array", R"([])", host::LoopbackServer::Fault::None, 0, {}, false},
        {"ads not an array", R"({"ads":"icon_ads1"})", host::LoopbackServer::Fault::None, 0, {}, false},
        {"elements not objects", R"({"ads":[1,[2],"three"]})", host::LoopbackServer::Fault::None, 0, {}, false},
        {"id as text", R"({"ads":[{"id_unit":"1","name_unit":"icon_ads1","url_image":"BASE/p/ok.png"}]})",
         host::LoopbackServer::Fault::None, 1, {"icon_ads1"}, false},
        {"name a number", R"({"ads":[{"id_unit":1,"name_unit":1,"url_image":"BASE/p/ok.png"}]})",
         host::LoopbackServer::Fault::None, 1, {""}, false},
        {"address a number", R"({"ads":[{"id_unit":1,"name_unit":"icon_ads1","url_image":1}]})",
         host::LoopbackServer::Fault::None, 1, {}, false},
        {"name with a slash", R"({"ads":[{"id_unit":1,"name_unit":"a/b","url_image":"BASE/p/ok.png"}]})",
         host::LoopbackServer::Fault::None, 1, {}, false},
        {"name climbing out", R"({"ads":[{"id_unit":1,"name_unit":"/../../../escape","url_image":"BASE/p/ok.png"}]})",
         host::LoopbackServer::Fault::None, 1, {}, false},
        {"name of dots", R"({"ads":[{"id_unit":1,"name_unit":"..","url_image":"BASE/p/ok.png"}]})",
         host::LoopbackServer::Fault::None, 1, {}, false},
        {"huge name", R"({"ads":[{"id_unit":1,"name_unit":")" + hugeName + R"(","url_image":"BASE/p/ok.png"}]})",
         host::LoopbackServer::Fault::None, 0, {}, false},
        {"huge name beside a good unit", R"({"ads":[{"id_unit":1,"name_unit":")" + std::string(1000000, 'n') +
                                             R"(","url_image":"BASE/p/ok.png"},
                                       {"id_unit":2,"name_unit":"icon_ads1","url_image":"BASE/p/ok.png"}]})",
         host::LoopbackServer::Fault::None, 1, {"icon_ads1"}, false},
        {"empty name", R"({"ads":[{"id_unit":1,"name_unit":"","url_image":"BASE/p/ok.png"}]})",
         host::LoopbackServer::Fault::None, 1, {""}, false},
        {"file address", R"({"ads":[{"id_unit":1,"name_unit":"icon_ads1","url_image":"file:///etc/passwd"}]})",
         host::LoopbackServer::Fault::None, 1, {}, false},
        {"ftp address", R"({"ads":[{"id_unit":1,"name_unit":"icon_ads1","url_image":"ftp://BASE/p/ok.png"}]})",
         host::LoopbackServer::Fault::None, 1, {}, false},
        {"relative address", R"({"ads":[{"id_unit":1,"name_unit":"icon_ads1","url_image":"/p/ok.png"}]})",
         host::LoopbackServer::Fault::None, 1, {}, false},
        {"duplicate names", R"({"ads":[{"id_unit":7,"name_unit":"icon_ads1","url_image":"BASE/p/ok.png"},
                                       {"id_unit":9,"name_unit":"icon_ads1","url_image":"BASE/p/ok.png"}]})",
         host::LoopbackServer::Fault::None, 2, {"icon_ads1"}, false},
        {"0-byte picture", R"({"ads":[{"id_unit":1,"name_unit":"icon_ads1","url_image":"BASE/p/empty.png"}]})",
         host::LoopbackServer::Fault::None, 1, {}, false},
        {"non-picture file", R"({"ads":[{"id_unit":1,"name_unit":"icon_ads1","url_image":"BASE/p/page.png"}]})",
         host::LoopbackServer::Fault::None, 1, {}, false},
        {"picture 404", R"({"ads":[{"id_unit":1,"name_unit":"icon_ads1","url_image":"BASE/p/none.png"}]})",
         host::LoopbackServer::Fault::None, 1, {}, false},
    };
    servePicture("/p/ok.png");
    servePicture("/p/page.png", "not_a_picture.png");
    serve("/p/empty.png", "");
    // The picture part admits no slash, so a file in a deeper folder does not match. The star lets
    // the empty name through, whose file is unit__ads.png.
    const std::regex ownFile(R"(^internal/(ZRVAds\.json|unit_[A-Za-z0-9_.-]*_ads\.png)$)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // All cases share one test, so client state, written files, the served catalogue and
        // faults are cleared here; otherwise a picture left by one case would count as usable in
        // the next.
        ZarvoCrossAds::resetState();
        fs::remove_all(writable);
        fs::create_directories(writable);
        fs::remove(served + cataloguePath());
        server->clearFaults();
        // The hanging reply ends only by timeout, so that case gets a short one; the others get
        // ample time, so that a slow run is not taken for a failure.
        changeSettings([&](NetworkSettings& s) { s.totalTimeoutMs = c.fault == host::LoopbackServer::Fault::Hang ? 300 : 10000; });
        if (!c.catalogue.empty()) serveCatalogue(c.catalogue);
        // The fault is tied to the catalogue's path, so pictures are not affected by it.
        if (c.fault != host::LoopbackServer::Fault::None) server->setFault(cataloguePath(), c.fault);
        Recorder::instance().clear();

        start();
        settle();
        EXPECT_EQ(ZarvoCrossAds::entries().size(), c.entries);
        EXPECT_EQ(ZarvoCrossAds::isFailedDownload(), c.failed);
        std::vector<std::string> usable;
        for (const auto& e : ZarvoCrossAds::entries()) {
            // Two entries can share a name and so a picture file; a name is listed once, in
            // catalogue order, which is why "duplicate names" expects two entries but one picture.
            if (ZarvoCrossAds::isLoaded(e.name) && std::find(usable.begin(), usable.end(), e.name) == usable.end()) {
                usable.push_back(e.name);
            }
        }
        EXPECT_EQ(usable, c.pictures);
        for (const std::string& file : writtenFiles()) EXPECT_TRUE(std::regex_match(file, ownFile)) << file;
        // The listing above sees only the writable folder, so a file outside it needs its own
        // check. Unfiltered, "/../../../escape" would give internal/unit_/../../../escape_ads.png:
        // the three steps up leave unit_, internal and the writable folder, ending beside it.
        EXPECT_FALSE(fs::exists(fs::path(writable).parent_path() / "escape_ads.png"));
        // Holds for failed, timed out and refused cases as well: a slot left busy would be lost to
        // later downloads.
        for (int slot = 0; slot < ZarvoCrossAds::kDownloaderSlots; ++slot) {
            EXPECT_FALSE(ZarvoCrossAds::isSlotBusy(slot)) << "every download ended, slot " << slot;
        }
    }
}

}  // namespace
