// The native-ad client: its ticks, its requests against a loopback server,
// the online and offline advertisement, bad replies, the icon files, the geo
// lookup, impressions and the tap.
#include "ads/native_ads.h"
#include "ads/native_ads_reply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads_fixture.h"
#include "core/java_classes.h"
#include "engine/java/standin_java.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/sprite.h"
#include "support/png_header.h"

namespace {

namespace fs = std::filesystem;
using ads_testing::kFrame;
using host::JavaPartStandin;
using host::LoopbackServer;

// Drives the native-ad client against a loopback server: a test serves files, starts the client,
// runs ticks by hand to reach a request and frames to deliver the answers, then reads
// NativeAds::status() and the recorded transfers, log lines and Java calls. A run ends either
// online, with the served texts and icon, or offline, with the two texts here. The first is what
// getAdvertiserName() gives offline, the second what getTitle() gives.
const std::string kOfflineTitle = "Darure Zodu Duveraderi : Solvaran";
const std::string kOfflineText = "Dongeng populer masyarakat Indonesia dalam serial buku anak interaktif.";

// Adds to AdsTest the check of the offline end state that most failure tests share, and splits the
// client's log into its ticks and everything else.
class NativeAdsClientTest : public ads_testing::AdsTest {
protected:
    // Settled means that the failed attempt is over: an advertisement is ready, the offline one,
    // and nothing is in progress, so a later tick may start the next attempt. The status is taken
    // before the getters run, so they cannot influence it.
    void expectOfflineAndSettled(const std::string& why) {
        const NativeAds::Status s = NativeAds::status();
        EXPECT_TRUE(s.offlineMode) << why;
        EXPECT_TRUE(s.adsReady) << why;
        EXPECT_FALSE(s.onProgress) << why;
        EXPECT_EQ(NativeAds::getAdvertiserName(), kOfflineTitle) << why;
        EXPECT_EQ(NativeAds::getTitle(), kOfflineText) << why;
        EXPECT_EQ(NativeAds::getUrl(), "https://play.google.com/store/apps/details?id=com.zarvoworks.mevisolvaran")
            << why;
    }
    std::vector<std::string> refreshLines() {
        std::vector<std::string> lines;
        for (const std::string& text : logTexts("NativeAds")) {
            // rfind with position 0 looks at the start of the text alone, so it is a test for the
            // prefix.
            if (text.rfind("refresh ", 0) == 0 || text == "is on progress") lines.push_back(text);
        }
        return lines;
    }
    // The client's log lines other than its ticks.
    std::vector<std::string> explanations() {
        // The complement of refreshLines(): what remains are the reasons the client gives, which
        // the tests of bad input look for.
        std::vector<std::string> found;
        for (const std::string& text : logTexts("NativeAds")) {
            if (text.rfind("refresh ", 0) != 0 && text != "is on progress") found.push_back(text);
        }
        return found;
    }
};

// --- ticks ----------------------------------------------------------------------------------

TEST_F(NativeAdsClientTest, TheFirstRequestStartsOnTheTickThatLogsSix) {
    serveGoodAdvertisement();
    startClient();
    // Counting starts at 0, so six ticks log 0 to 5 and the seventh is the one that logs 6 and
    // sends the request.
    ticks(6);
    EXPECT_TRUE(transfers("download", "start", "/ad?").empty());
    ticks(1);
    const auto started = transfers("download", "start", "/ad?");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].str("url"),
              url("/ad?adspot_id=mvk7d2q9x4a&ad_type=5&audience_id_type=3&os=android&number=1"));
    EXPECT_EQ(started[0].str("id"), "ad.json");
    // While it runs every tick says so, and the count goes on.
    ticks(2);
    // The tick that sends the request logs just its number. "is on progress" follows from the next
    // tick on, after that tick's number.
    EXPECT_EQ(refreshLines(), (std::vector<std::string>{"refresh 0", "refresh 1", "refresh 2", "refresh 3", "refresh 4",
                                                       "refresh 5", "refresh 6", "refresh 7", "is on progress",
                                                       "refresh 8", "is on progress"}));
    // Nine ticks have been counted, 0 to 8; a running request does not hold the count.
    EXPECT_EQ(NativeAds::status().timer, 9);
}

TEST_F(NativeAdsClientTest, ATickDoesNothingWhileTheTimerIsDisabled) {
    startClient();
    // Disabling sets the refresh time to 1 and the 60 passed here is not used. Enabling sets it to
    // the given seconds plus one, so 30 becomes 31.
    NativeAds::setTimerEnabled(false, 60);
    ticks(10);
    EXPECT_TRUE(refreshLines().empty());
    EXPECT_EQ(NativeAds::status().refreshTime, 1);
    NativeAds::setTimerEnabled(true, 30);
    EXPECT_EQ(NativeAds::status().refreshTime, 31);
}

TEST_F(NativeAdsClientTest, OnTheVirtualClockTheFirstRequestGoesOutAtSecondSix) {
    serveGoodAdvertisement();
    // The clock is chosen before the start, because the start itself runs the first tick.
    NativeAdsTimer::setClock(NativeAdsTimer::Clock::VirtualSeconds);
    startClient();  // the tick at once has run when this returns
    EXPECT_TRUE(NativeAdsTimer::isStarted());
    EXPECT_EQ(refreshLines(), std::vector<std::string>{"refresh 0"});
    runUntil(7.0);
    const auto started = transfers("download", "start", "/ad?");
    ASSERT_EQ(started.size(), 1u);
    // The tick at second 0 logs 0, so the one that logs 6 falls on second 6. A request goes out on
    // a frame, hence the tolerance of one.
    EXPECT_NEAR(started[0].time, 6.0, kFrame);
    EXPECT_FALSE(NativeAds::status().offlineMode);
    // A second start (a new launch in this process) keeps the one thread and ticks at once.
    const unsigned long long before = NativeAdsTimer::ticksRun();
    startClient();
    EXPECT_EQ(NativeAdsTimer::ticksRun(), before + 1);
}

// --- the online advertisement -----------------------------------------------------------------

TEST_F(NativeAdsClientTest, AGoodReplyAndItsIconMakeTheAdvertisementOnline) {
    serveGoodAdvertisement();
    runFirstRequest();
    const NativeAds::Status s = NativeAds::status();
    EXPECT_FALSE(s.offlineMode);
    EXPECT_TRUE(s.adsReady);
    EXPECT_FALSE(s.onProgress);
    EXPECT_TRUE(s.nativeLoaded);
    // Success sets the count back, so the wait for the next refresh begins at 0.
    EXPECT_EQ(s.timer, 0);
    EXPECT_EQ(s.location, "Indonesia");
    // Comparing the whole content shows that the icon was written complete and under its final
    // name.
    EXPECT_EQ(ads_testing::readText(writable + "adicon3.png"), ads_testing::tinyPng());
    EXPECT_EQ(transfers("download", "start", "/icon.png").at(0).str("id"), "adicon3.png");

    // Having the advertisement is not yet showing it: the impression is sent by the first getter
    // that reads it for the screen. The getters after that one add no second request.
    EXPECT_TRUE(transfers("http", "start", "/impression").empty());
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Toko Pelangi");
    EXPECT_EQ(NativeAds::getTitle(), "Belajar membaca");
    engine::Sprite* icon = NativeAds::getAdvertiserIcon();
    ASSERT_NE(icon, nullptr);
    // The served icon is shown at 0.33 of its size and the offline icon at 1.0. Other tests tell
    // the two apart by this.
    EXPECT_FLOAT_EQ(icon->getScale(), 0.33f);
    EXPECT_EQ(NativeAds::getUrl(), url("/offer"));
    EXPECT_EQ(transfers("http", "start", "/impression").size(), 1u);  // once, whatever reads it

    // The callback is called without a sender, so it must not depend on one.
    NativeAds::TextAdsClickCallback(nullptr);
    const auto opened = events("url");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].str("url"), url("/offer"));
    // Online, the tap opens the address itself; asking the Java part for an app is the offline
    // way.
    EXPECT_TRUE(javaCalls("openOtherApp").empty());
}

TEST_F(NativeAdsClientTest, OfflineATapAsksTheJavaPartToOpenThePromotedApp) {
    // Started but not ticked, so no reply has come and the client is still in its offline start
    // state.
    startClient();
    EXPECT_EQ(NativeAds::getTitle(), kOfflineText);
    NativeAds::TextAdsClickCallback(nullptr);
    const auto calls = javaCalls("openOtherApp");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].find("args")->asArray().at(0).asString(), "com.zarvoworks.mevisolvaran");
    EXPECT_TRUE(events("url").empty());
    // Asked for outright, the impression must still not go out: the offline advertisement has no
    // address to report to.
    NativeAds::registerImpression();
    EXPECT_TRUE(events("http").empty());  // none while offline
}

TEST_F(NativeAdsClientTest, WithoutAnyNetworkEachAttemptFailsAndTheNextComesSevenTicksLater) {
    // Each transfer fails by itself, without a server or a timeout being involved.
    changeNetwork([](engine::NetworkSettings& s) { s.offline = true; });
    startClient();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // A failure also sets the count back to 0, so the next request comes on the seventh tick
        // after it, as the first one did after the start.
        ticks(7);
        frames(2);
        // The trace is not cleared between the attempts, so the number of starts equals the
        // attempt.
        EXPECT_EQ(transfers("download", "start", "/ad?").size(), static_cast<std::size_t>(attempt));
        expectOfflineAndSettled("attempt " + std::to_string(attempt));
    }
    EXPECT_FALSE(NativeAds::status().nativeLoaded);
}

TEST_F(NativeAdsClientTest, AShortFileGivesWayToTheLongerReplyOfTheSynchronousFetch) {
    // Valid JSON, but just 11 bytes long and without entries, so the advertisement can only come
    // from the longer text that the Java part returns.
    serve("/ad/index.json", R"({"items":1})");
    serve("/icon.png", ads_testing::tinyPng());
    JavaPartStandin::setInternetAccess(true);
    JavaPartStandin::setStringFromURL(adReply());
    runFirstRequest();
    EXPECT_FALSE(NativeAds::status().offlineMode);
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Toko Pelangi");
    // The fetch made before the download, and the refill after the reading.
    EXPECT_EQ(javaCalls("getStringFromURL").size(), 2u);
}

TEST_F(NativeAdsClientTest, MissingKeysSendTheWarningAndStopTheGeoLookups) {
    // Three of the five keys are there and good; title and displayed_advertiser are absent. The
    // icon is served as well, so that nothing else can be the cause of the offline result.
    serve("/ad/index.json", R"({"items":[{"creative_url":")" + url("/icon.png") + R"(","imp_url":")" +
                                url("/impression") + R"(","click_url":")" + url("/offer") + R"("}]})");
    serve("/icon.png", ads_testing::tinyPng());
    runFirstRequest();
    const auto logged = javaCalls("logEvent");
    ASSERT_EQ(logged.size(), 1u);
    const auto& args = logged[0].find("args")->asArray();
    EXPECT_EQ(args.at(0).asString(), "PERINGATAN");
    // The missing keys come in the reader's fixed order, each followed by a full stop and a space,
    // which leaves a space at the end.
    EXPECT_EQ(args.at(1).asString(), "Native_Key invalid : title. displayed_advertiser. ");
    // The marker takes the place of a country, and it is what later geo lookups are stopped by.
    EXPECT_EQ(NativeAds::status().location, "IGNORE_LOCATION");
    // The icon download still starts, with the address the failure cleared.
    const auto icon = transfers("download", "start", "");
    ASSERT_FALSE(icon.empty());
    EXPECT_EQ(icon.back().str("id"), "adicon3.png");
    EXPECT_EQ(icon.back().str("url"), "");
    expectOfflineAndSettled("missing keys");
}

// --- bad replies ---------------------------------------------------------------------------------

struct BadReply {
    const char* name;
    // A function and not a text, because the addresses inside a reply hold the server's port,
    // which is known only when the test runs.
    std::function<std::string(const std::string& base)> reply;  // the served "/ad" text
    LoopbackServer::Fault adFault;
    // Served with every case, so that a case about the reply cannot fail merely for want of an
    // icon.
    std::string icon;  // the served icon
    LoopbackServer::Fault iconFault;
    // The warning lists missing keys. Null stands for failures that send no warning, among them
    // refused addresses, unreadable replies and bad icons.
    const char* missingKeys;  // the warning's keys, or null for none
};

// Makes one complete entry and then exchanges a single piece of it. Passing "Belajar" with its
// quotes and 42 turns the title into a number. The piece has to occur in the text, since
// std::string::replace throws when given the position of a failed search; an empty piece leaves
// the entry good.
std::string entry(const std::string& base, const std::string& replace, const std::string& with) {
    std::string text = R"({"creative_url":")" + base + R"(/icon.png","imp_url":")" + base +
                       R"(/impression","click_url":")" + base + R"(/offer","title":"Belajar","displayed_advertiser":"Toko"})";
    if (!replace.empty()) {
        const std::size_t at = text.find(replace);
        text.replace(at, replace.size(), with);
    }
    return text;
}
std::string items(const std::string& inside) { return R"({"items":[)" + inside + "]}"; }

// Builds the table of replies, each with one thing wrong. The test expects the same end from all
// of them and differs only in whether a warning is sent and which keys it names.
std::vector<BadReply> badReplies() {
    using F = LoopbackServer::Fault;
    const std::string png = ads_testing::tinyPng();
    // The text is captured by value, because the function is called after badReplies() has
    // returned.
    auto fixed = [](std::string text) { return [text](const std::string&) { return text; }; };
    auto changed = [](std::string replace, std::string with) {
        // The wrapping into items happens here, so these cases are sound replies apart from the
        // piece exchanged. With two empty strings the reply is good, and the fault lies in the
        // icon or the transfer.
        return [replace, with](const std::string& base) { return items(entry(base, replace, with)); };
    };
    return {
        {"root is an array", fixed(R"([{"items":[{"title":"x"}]}])"), F::None, png, F::None, nullptr},
        {"root is a string", fixed(R"("items items items")"), F::None, png, F::None, nullptr},
        {"not JSON at all", fixed("<html><body>Service unavailable</body></html>"), F::None, png, F::None, nullptr},
        {"truncated JSON", [](const std::string& base) { return items(entry(base, "", "")).substr(0, 60); }, F::None,
         png, F::None, nullptr},
        {"no items", fixed(R"({"ads":[{"title":"Belajar"}]})"), F::None, png, F::None, nullptr},
        {"items is an object", fixed(R"({"items":{"title":"Belajar"}})"), F::None, png, F::None, nullptr},
        {"items is a string", fixed(R"({"items":"creative_url title"})"), F::None, png, F::None, nullptr},
        {"items without entries", fixed(R"({"items":[],"padding":"xx"})"), F::None, png, F::None, nullptr},
        {"first entry is an array", fixed(R"({"items":[["creative_url","title"]]})"), F::None, png, F::None,
         "creative_url. imp_url. click_url. title. displayed_advertiser. "},
        {"title is a number", changed(R"("Belajar")", "42"), F::None, png, F::None, "title. "},
        {"advertiser is null", changed(R"("Toko")", "null"), F::None, png, F::None, "displayed_advertiser. "},
        {"icon address is an object", [](const std::string& base) {
             // The quotes are part of the piece exchanged, so the string gives way to an object
             // and not to a string that looks like one.
             return items(entry(base, R"(")" + base + R"(/icon.png")", R"({"url":"x"})"));
         }, F::None, png, F::None, "creative_url. "},
        // An address the reply holds but that cannot be fetched is refused, not missing: no warning.
        {"huge icon address", [](const std::string& base) {
             // The address stays a proper http one and is merely too long, so its length alone is
             // the reason for refusing it.
             return items(entry(base, "/icon.png", "/" + std::string(3000, 'i') + ".png"));
         }, F::None, png, F::None, nullptr},
        {"script click address", [](const std::string& base) {
             return items(entry(base, R"(")" + base + R"(/offer")", "\"javascript:alert(1)\""));
         }, F::None, png, F::None, nullptr},
        {"file impression address", [](const std::string& base) {
             return items(entry(base, R"(")" + base + R"(/impression")", R"("file:///etc/passwd")"));
         }, F::None, png, F::None, nullptr},
        {"ftp icon address", [](const std::string& base) {
             // Host and path are like those of a good address; the scheme is what makes it
             // unusable.
             return items(entry(base, R"(")" + base + R"(/icon.png")", R"("ftp://127.0.0.1/icon.png")"));
         }, F::None, png, F::None, nullptr},
        {"script click address and no title", [](const std::string& base) {
             std::string text = entry(base, R"(")" + base + R"(/offer")", "\"javascript:alert(1)\"");
             // Renames the key and keeps its value: the 7 characters exchanged are the word and
             // its two quotes. The click address is refused and the title is missing, and the
             // warning may name just the title.
             return items(text.replace(text.find(R"("title")"), 7, R"("heading")"));
         }, F::None, png, F::None, "title. "},
        {"icon that is not a picture", changed("", ""), F::None, "<html>not a picture</html>", F::None, nullptr},
        {"icon one pixel too wide", changed("", ""), F::None, testing_support::pngHeader(2049, 16), F::None, nullptr},
        {"icon of 16000 x 16000", changed("", ""), F::None, testing_support::pngHeader(16000, 16000), F::None,
         nullptr},
        {"icon answers 404", changed("", ""), F::None, png, F::NotFound, nullptr},
        {"icon cut short", changed("", ""), F::None, png, F::CutShort, nullptr},
        {"reply answers 404", changed("", ""), F::NotFound, png, F::None, nullptr},
        {"reply cut short", changed("", ""), F::CutShort, png, F::None, nullptr},
        {"reply never comes", changed("", ""), F::Hang, png, F::None, nullptr},
        {"reply of 14 bytes", fixed(R"({"items":[12]})"), F::None, png, F::None, nullptr},
        {"deeply nested reply", fixed(R"({"items":)" + std::string(100000, '[')), F::None, png, F::None, nullptr},
        {"a NUL and a second document after the reply",
         [](const std::string& base) { return items(entry(base, "", "")) + '\0' + R"({"items":[]})"; }, F::None, png,
         F::None, nullptr},
    };
}

TEST_F(NativeAdsClientTest, EveryBadReplyEndsInTheOfflineAdvertisementWritingOnlyInTheWritableFolder) {
    // The reply that never comes ends by timeout, so a short one keeps the whole table quick to
    // run.
    changeNetwork([](engine::NetworkSettings& s) {
        s.connectTimeoutMs = 300;
        s.totalTimeoutMs = 300;
    });
    const auto cases = badReplies();
    // A guard on the table itself: a loop over few or no cases would pass without proving much.
    ASSERT_GE(cases.size(), 20u);
    for (const BadReply& bad : cases) {
        // Each case begins from the start state with an empty trace, so the counts of log events
        // and requests below belong to this case. Faults and served files of the case before go as
        // well.
        NativeAds::restoreStartState();
        engine::Recorder::instance().clear();
        server->clearFaults();
        std::error_code ec;
        fs::remove_all(served, ec);
        fs::create_directories(served);
        serve("/ad/index.json", bad.reply(server->baseUrl()));
        serve("/icon.png", bad.icon);
        serve("/impression", "ok");
        server->setFault("/ad", bad.adFault);
        server->setFault("/icon.png", bad.iconFault);
        // Taken after the server's files are written, so that the comparison at the end shows just
        // what the client wrote.
        const std::set<std::string> before = ads_testing::filesBelow(sandbox);

        runFirstRequest();
        // The name of the case goes into each message, since the same expectations are met by the
        // whole table.
        expectOfflineAndSettled(bad.name);
        NativeAds::registerImpression();
        EXPECT_TRUE(events("http").empty()) << bad.name;
        const auto logged = javaCalls("logEvent");
        // A missing key shows in two places that must agree: the warning with its keys and the
        // marker that stops the geo lookups. Without missing keys neither may appear.
        if (bad.missingKeys) {
            ASSERT_EQ(logged.size(), 1u) << bad.name;
            EXPECT_EQ(logged[0].find("args")->asArray().at(1).asString(),
                      std::string("Native_Key invalid : ") + bad.missingKeys)
                << bad.name;
            EXPECT_EQ(NativeAds::status().location, "IGNORE_LOCATION") << bad.name;
        } else {
            EXPECT_TRUE(logged.empty()) << bad.name;
            EXPECT_NE(NativeAds::status().location, "IGNORE_LOCATION") << bad.name;
        }
        // Bad input is told in the log.
        EXPECT_FALSE(explanations().empty()) << bad.name;
        for (const std::string& file : ads_testing::filesBelow(sandbox)) {
            if (before.count(file)) continue;
            // The paths are relative to the sandbox, so a new file has to begin with the writable
            // folder's name; anything else was written outside it.
            EXPECT_EQ(file.rfind("writable/", 0), 0u) << bad.name << " wrote " << file;
        }
    }
}

// A text the reply holds is never missing: a long one is shown whole, one
// beyond the bound is cut there before a whole character, with a log line.
TEST_F(NativeAdsClientTest, LongTextsAreKeptAndTheAdvertisementGoesOnline) {
    // Long, yet within the bound, so it has to come back unchanged; the name built below goes
    // beyond the bound.
    const std::string longTitle(5000, 'a');
    std::string hugeName;
    while (hugeName.size() < native_ads::kLongestText + 10) hugeName += "\xE2\x82\xAC";  // the euro sign, 3 bytes
    serve("/ad/index.json", adReply(longTitle, hugeName));
    serve("/icon.png", ads_testing::tinyPng());
    runFirstRequest();
    EXPECT_TRUE(javaCalls("logEvent").empty());
    EXPECT_NE(NativeAds::status().location, "IGNORE_LOCATION");
    EXPECT_FALSE(NativeAds::status().offlineMode);
    EXPECT_EQ(NativeAds::getTitle(), longTitle);
    const std::string name = NativeAds::getAdvertiserName();
    // The integer division rounds down to whole characters of 3 bytes. With a bound of 100 it
    // would give 33 * 3 = 99 bytes: the 34th sign would end at 102 and is left out whole, not cut
    // in the middle.
    EXPECT_EQ(name.size(), native_ads::kLongestText / 3 * 3);
    EXPECT_EQ(name, hugeName.substr(0, name.size()));
    bool told = false;
    // The line has to name the key that was cut, so that the log tells which text is not whole.
    for (const std::string& line : explanations()) told = told || line.find("displayed_advertiser") != std::string::npos;
    EXPECT_TRUE(told);
}

// --- files, geo lookup, impressions ----------------------------------------------------------------

TEST_F(NativeAdsClientTest, IconFilesAreNumberedFromThreeAndTheThreeNewestStay) {
    serveGoodAdvertisement();
    runFirstRequest();
    for (int refresh = 0; refresh < 3; ++refresh) {
        // The count is 0 after a success, so 61 ticks run it from 0 to 60, and one more request
        // falls within them. The frames deliver its reply and its icon.
        ticks(61);
        frames(4);
        EXPECT_FALSE(NativeAds::status().offlineMode) << refresh;
    }
    // The counter holds the number of the newest file: 3 after the first request and three
    // refreshes more.
    EXPECT_EQ(NativeAds::status().refreshCounter, 6);
    // With 4, 5 and 6 written, the oldest file has been removed. The files are numbered and not
    // overwritten, so the newest never takes the name of one still in use.
    EXPECT_FALSE(fs::exists(writable + "adicon3.png"));
    for (const char* name : {"adicon4.png", "adicon5.png", "adicon6.png"}) EXPECT_TRUE(fs::exists(writable + name));
    // One impression per advertisement read, each when first put on screen.
    EXPECT_TRUE(transfers("http", "start", "/impression").empty());
    NativeAds::getAdvertiserName();
    NativeAds::getAdvertiserName();
    // Four advertisements came, but only the latest was read. It is reported once for two
    // readings, and the three never shown are not reported at all.
    EXPECT_EQ(transfers("http", "start", "/impression").size(), 1u);
}

TEST_F(NativeAdsClientTest, AFailedGeoLookupLeavesAGoodAdvertisementOnline) {
    serve("/ad/index.json", adReply());
    serve("/icon.png", ads_testing::tinyPng());  // no "/json/": every geo lookup answers 404
    runFirstRequest();
    frames(4);
    EXPECT_EQ(transfers("download", "end", "/json/").size(), 2u);  // at start, and after the icon
    // The geo lookup fails independently of the advertisement: its error must not run the path
    // that turns the client offline.
    EXPECT_FALSE(NativeAds::status().offlineMode);
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Toko Pelangi");
    EXPECT_EQ(NativeAds::status().location, "");
}

TEST_F(NativeAdsClientTest, TheGeoReplyGivesTheCountryOrItsWholeTextOrNothing) {
    struct Case {
        const char* reply;
        const char* location;
    };
    // Three outcomes: a country that is a string is taken; an object without one gives the reply's
    // whole text; a reply that is no JSON, or whose root is no object, leaves the location empty.
    const Case cases[] = {
        {R"({"country":"Indonesia","countryCode":"ID"})", "Indonesia"},
        {R"({"status":"fail"})", R"({"status":"fail"})"},
        {R"({"country":62})", R"({"country":62})"},
        {"<html>rate limited</html>", ""},
        {R"(["Indonesia"])", ""},
    };
    for (const Case& c : cases) {
        // The location of the case before must be gone, or a case that expects nothing would find
        // the earlier country.
        NativeAds::restoreStartState();
        serve("/json/index.json", c.reply);
        startClient();
        frames(2);
        EXPECT_EQ(NativeAds::status().location, c.location) << c.reply;
    }
}

TEST_F(NativeAdsClientTest, IsIndonesiaAsksTheDeviceFirstAndTheGeoLookupWhenItKnowsNothing) {
    struct Case {
        const char* deviceCountry;
        const char* location;
        bool expected;
    };
    // In the second case the two sources disagree and the device wins, so the geo answer counts
    // only where the device gives an empty text.
    const Case cases[] = {
        {"Indonesia", "", true},
        {"Malaysia", "Indonesia", false},
        {"", "Indonesia", true},
        {"", "Malaysia", false},
    };
    for (const Case& c : cases) {
        NativeAds::restoreStartState();
        serve("/json/index.json", std::string(R"({"country":")") + c.location + "\"}");
        startClient();
        frames(2);
        engine::StandinJava::instance().answer(java_classes::kDeviceWrapper, "getCountry", "()Ljava/lang/String;",
                                               engine::StandinValue::text(c.deviceCountry));
        EXPECT_EQ(NativeAds::isIndonesia(), c.expected) << c.deviceCountry << " / " << c.location;
        // The answer is also kept in the status, both when it is true and when it is false.
        EXPECT_EQ(NativeAds::status().isIndonesia, c.expected) << "remembered: " << c.deviceCountry;
    }
}

TEST_F(NativeAdsClientTest, AnIconFileGoneWhenReadTurnsTheClientOffline) {
    serveGoodAdvertisement();
    runFirstRequest();
    // Reading the name first shows that the client was online before the file went.
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Toko Pelangi");  // read online before the icon
    fs::remove(writable + "adicon3.png");
    // The getter itself notices that the file is gone. It still returns a sprite, the offline one,
    // so a caller never has to deal with a null icon here.
    engine::Sprite* icon = NativeAds::getAdvertiserIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);  // the offline icon at its own size
    expectOfflineAndSettled("icon file gone");
}

// An icon over the bound is refused on its header: the advertisement stays
// offline and nothing ever makes a texture of the file, so it is never decoded.
TEST_F(NativeAdsClientTest, AnIconJustOverTheBoundIsRefusedBeforeAnythingReadsItAndOneJustUnderIsShown) {
    struct Case {
        int width, height;
        bool shown;
    };
    // The bound is inclusive: 2048 a side is shown. One pixel more is tried in the width and in
    // the height separately, so a check of just one side would fail.
    for (const Case c : {Case{2048, 2048, true}, Case{2049, 2048, false}, Case{2048, 2049, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        NativeAds::restoreStartState();
        engine::Recorder::instance().clear();
        // Each case writes the same file name, because the restore sets the file number back. A
        // texture cached under that name by the case before would hide what this one does.
        engine::TextureCache::getInstance()->removeAllTextures();
        serveGoodAdvertisement();
        // Replaces the icon that serveGoodAdvertisement() put there. The size is taken from the
        // header, so no picture of these dimensions has to be stored.
        serve("/icon.png", testing_support::pngHeader(static_cast<std::uint32_t>(c.width),
                                                      static_cast<std::uint32_t>(c.height)));
        runFirstRequest();
        EXPECT_EQ(NativeAds::status().offlineMode, !c.shown);
        engine::Sprite* icon = NativeAds::getAdvertiserIcon();
        ASSERT_NE(icon, nullptr);
        const std::string file = writable + "adicon3.png";
        if (c.shown) {
            EXPECT_EQ(icon->getContentSize(), engine::Size(2048, 2048));
            EXPECT_FLOAT_EQ(icon->getScale(), 0.33f);
        } else {
            // The file did arrive and stays on disk; it was the measuring that refused it, not the
            // download.
            EXPECT_TRUE(fs::exists(file));
            // Textures are kept under their file's path, so a null here shows that none was made
            // from this one.
            EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(file), nullptr);
            EXPECT_NE(icon->getContentSize(), engine::Size(static_cast<float>(c.width), static_cast<float>(c.height)));
            expectOfflineAndSettled("icon too large");
            const auto lines = explanations();
            // The line is compared whole: it has to name the address and both sides, so that the
            // log alone explains why the offline advertisement is showing.
            EXPECT_NE(std::find(lines.begin(), lines.end(),
                                "the icon \"" + url("/icon.png") + "\" is " + std::to_string(c.width) + " x " +
                                    std::to_string(c.height) +
                                    " pixels, over the 2048 a side it may have; showing the offline advertisement"),
                      lines.end());
        }
    }
}

TEST_F(NativeAdsClientTest, AnIconFileReplacedByAnOversizedOneWhenReadTurnsTheClientOffline) {
    serveGoodAdvertisement();
    runFirstRequest();
    ASSERT_FALSE(NativeAds::status().offlineMode);
    // The icon was accepted when it came, and the file changes afterwards. Reading it therefore
    // has to measure it again; the result of the first check is not enough.
    ads_testing::writeText(writable + "adicon3.png", testing_support::pngHeader(16000, 16000));
    engine::Sprite* icon = NativeAds::getAdvertiserIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);  // the offline icon at its own size
    // The huge file must be turned down before the texture cache gets it, and not after a failed
    // attempt to load it.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(writable + "adicon3.png"), nullptr);
    expectOfflineAndSettled("icon file replaced by a huge one");
}

// The start values of the client's data, after a run that changed each of
// them: the restore gives them all back, and only its two counts go on.
TEST_F(NativeAdsClientTest, RestoringAfterARunGivesBackEveryStartValue) {
    serveGoodAdvertisement();
    runFirstRequest();
    // Makes the device answer Indonesia, so that the remembered flag is true and the restore has
    // something to set back.
    engine::StandinJava::instance().answer(java_classes::kDeviceWrapper, "getCountry", "()Ljava/lang/String;",
                                           engine::StandinValue::text("Indonesia"));
    ASSERT_TRUE(NativeAds::isIndonesia());
    // Reading the title online sends the impression, which changes the flags and the active
    // address that go with showing.
    NativeAds::getTitle();
    // Leaves the timer disabled and the refresh time at 1, both different from their start values.
    NativeAds::setTimerEnabled(false, 5);
    const NativeAds::Status run = NativeAds::status();
    EXPECT_EQ(run.locationURL, url("/json/"));
    // These assertions prove that the run really moved the values; without them the restore could
    // pass by doing nothing.
    ASSERT_FALSE(run.offlineMode);
    ASSERT_FALSE(run.activeURL.empty());
    ASSERT_GT(run.handlerSerial, 0u);

    NativeAds::restoreStartState();
    const NativeAds::Status s = NativeAds::status();
    struct Flag {
        const char* name;
        bool now, atStart;
    };
    // Each flag stands beside its start value, which is true for timerEnabled and offlineMode
    // alone. The name goes into the message, as the values by themselves would not tell which one
    // failed.
    const Flag flags[] = {
        {"timerEnabled", s.timerEnabled, true},
        {"onProgress", s.onProgress, false},
        {"adsReady", s.adsReady, false},
        {"offlineMode", s.offlineMode, true},
        {"nativeLoaded", s.nativeLoaded, false},
        {"hasRegistered", s.hasRegistered, false},
        {"isShowingOnlineAds", s.isShowingOnlineAds, false},
        {"isIndonesia", s.isIndonesia, false},
        {"textAdsAllowedScene", s.textAdsAllowedScene, false},
        {"iconAdsAllowedScene", s.iconAdsAllowedScene, false},
    };
    for (const Flag& flag : flags) EXPECT_EQ(flag.now, flag.atStart) << flag.name;
    EXPECT_EQ(s.refreshTime, 0);
    EXPECT_EQ(s.timer, 0);
    // Starts at 2 because the number is raised before it is used: the first icon file is
    // adicon3.png.
    EXPECT_EQ(s.refreshCounter, 2);
    const std::pair<const char*, std::string> texts[] = {
        {"nativeURL", s.nativeURL},         {"locationURL", s.locationURL},
        {"jsonData", s.jsonData},           {"parsedIconUrl", s.parsedIconUrl},
        {"parsedImpUrl", s.parsedImpUrl},   {"parsedUrl", s.parsedUrl},
        {"parsedTitle", s.parsedTitle},     {"parsedAdvertiserName", s.parsedAdvertiserName},
        {"activeURL", s.activeURL},         {"offlineTitle", s.offlineTitle},
        {"offlineText", s.offlineText},     {"offlinePackage", s.offlinePackage},
        {"offlineIconPath", s.offlineIconPath}, {"location", s.location},
    };
    for (const auto& text : texts) EXPECT_EQ(text.second, "") << text.first;
    EXPECT_EQ(s.textAdsSettings.layer, nullptr);
    EXPECT_EQ(s.iconAdsSettings.layer, nullptr);
    EXPECT_EQ(s.ribbon, nullptr);
    EXPECT_EQ(s.panel, nullptr);
    // This number goes up instead of back to its start, so a value handed out before the restore
    // cannot turn up again after it. The count of removals goes on in the same way.
    EXPECT_EQ(s.handlerSerial, run.handlerSerial + 1);
    EXPECT_EQ(s.removals, run.removals + 1);
}

TEST_F(NativeAdsClientTest, HandlersOfAnAbandonedRequestChangeNothing) {
    serveGoodAdvertisement();
    // Half a second of latency keeps the request under way while the state is restored; without it
    // the answer might already have been handled.
    changeNetwork([](engine::NetworkSettings& s) { s.latency = 0.5; });
    startClient();
    ticks(7);
    NativeAds::restoreStartState();  // the request's downloader goes
    // Well past the latency, so an answer that still had a handler would have arrived.
    runUntil(2.0);
    const NativeAds::Status s = NativeAds::status();
    EXPECT_TRUE(s.offlineMode);
    // Not even the failure path may have run: it would have settled the client with the offline
    // advertisement marked ready. The empty location shows the same for the geo lookup.
    EXPECT_FALSE(s.adsReady);
    EXPECT_FALSE(s.nativeLoaded);
    EXPECT_EQ(s.location, "");
}

}  // namespace

namespace {

TEST_F(NativeAdsClientTest, OnAPhonesClockTheSynchronousFetchesRunOnTheTimerThreadOnly) {
    serveGoodAdvertisement();
    // With the network on real time the transfers run on worker threads, so which thread does what
    // becomes visible.
    changeNetwork([](engine::NetworkSettings& s) { s.realTimeClock = true; });
    JavaPartStandin::setInternetAccess(true);
    const std::thread::id mainThread = std::this_thread::get_id();
    // The Java method below is called from another thread while the main thread reads the list, so
    // both sides take this lock.
    std::mutex mutex;
    std::vector<std::string> fetchedOn;
    engine::StandinJava::instance().defineMethod(
        java_classes::kDeviceWrapper, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;", [&](engine::StandinCall&) {
            const bool onMain = std::this_thread::get_id() == mainThread;
            // Sorts the calling thread into three kinds. "beside" is neither the main thread,
            // which would freeze the screen during a blocking fetch, nor a network worker, which
            // would hold up other transfers.
            const bool onWorker = engine::NetworkService::instance().isWorkerThread();
            std::lock_guard<std::mutex> lock(mutex);
            fetchedOn.push_back(onMain ? "main" : onWorker ? "network worker" : "beside");
            return engine::StandinValue::text(adReply());
        });
    // Returns a copy made under the lock, so the caller can look at it while another fetch adds to
    // the list.
    auto fetches = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return fetchedOn;
    };
    startClient();
    NativeAdsTimer::setClock(NativeAdsTimer::Clock::RealSeconds);  // ticks from a second on, none a request yet
    // The call comes from the main thread on purpose, since that is where a blocking fetch would
    // do the most harm.
    NativeAds::downloadAds();  // as a placement that finds nothing ready does, on the main thread
    // Frames run on, as a phone's do, until the icon has come and the held reply is refilled.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits for both: the client can be online before the second fetch has run, and leaving then
    // would find one entry instead of two.
    while ((NativeAds::status().offlineMode || fetches().size() < 2) && std::chrono::steady_clock::now() < giveUp) {
        // The answers reach the client through the frames; merely waiting would bring nothing
        // forward.
        frames(1);
        std::this_thread::yield();
    }
    EXPECT_FALSE(NativeAds::status().offlineMode);
    EXPECT_EQ(fetches(), (std::vector<std::string>{"beside", "beside"}));
}

}  // namespace
