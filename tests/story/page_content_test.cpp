/*
 * Runs checkPageContent over the content of the story's pages, where an empty list of problems
 * means the page is sound. To show that the check notices faults, page 1's content is then damaged
 * in one way at a time and the problems are searched for the matching message. The last test
 * covers the short text notation for a picture's starting settings, with valid and refused values.
 */
#include "story/page_content.h"

#include <gtest/gtest.h>

#include <functional>

#include "story/content/pages.h"

namespace {

using story::PageContent;

// Puts the problems into one text, so a single search finds a message wherever it stands in the
// list.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(PageContent, EveryPageIsSound) {
    for (const PageContent* page : story::allPageContents()) {
        EXPECT_TRUE(story::checkPageContent(*page).empty()) << joined(story::checkPageContent(*page));
    }
}

TEST(PageContent, CheckFindsEachKindOfFault) {
    struct Case {
        const char* fault;
        std::function<void(PageContent&)> breakIt;
        const char* expected;  // part of the message
    };
    // The edits address page 1's scripts, targets and pictures by index, so reordering that page's
    // content can change what a row breaks. The "two finishes" row adds a finish to one track of a
    // script that has its finish in another: finishes are counted over the whole script, not per
    // track.
    const Case cases[] = {
        {"unknown picture", [](PageContent& c) { c.scripts[0].tracks[0].picture = "Nobody"; }, "no picture named"},
        {"unknown sound", [](PageContent& c) { c.scripts[0].tracks[0].script = "sound Nobody; finish"; },
         "no sound step sNobody"},
        {"unknown step script", [](PageContent& c) { c.scripts[1].tracks[1].script = "call Animasi9"; },
         "no step script Animasi9"},
        {"bad notation", [](PageContent& c) { c.scripts[2].tracks[1].script = "spin 5 0.5"; }, "unknown step"},
        {"no finish", [](PageContent& c) { c.scripts[4].tracks[0].script = "move (0, 30) 0.5"; },
         "0 finish steps"},
        {"two finishes", [](PageContent& c) { c.scripts[3].tracks[1].script = "rotate 1 1; finish"; },
         "2 finish steps"},
        {"unknown successor", [](PageContent& c) { c.targets[5].successor = "Nobody"; }, "successor"},
        {"unknown chain head", [](PageContent& c) { c.chainHead = "Nobody"; }, "chain head"},
        {"target without script", [](PageContent& c) { c.scripts.pop_back(); }, "no animation script"},
        {"listed pictures differ", [](PageContent& c) { c.targets[2].pictures.pop_back(); }, "pictures listed"},
        {"draw order twice", [](PageContent& c) { c.pictures[1].drawOrder = 1; }, "draw orders"},
        {"bad picture setting", [](PageContent& c) { c.pictures[0].settings = "opacity none"; }, "not a setting"},
        {"clip on a fifth label", [](PageContent& c) { c.settings.voiceClips[0].line = 5; }, "is no label"},
        {"shift beyond the text", [](PageContent& c) { c.settings.voiceClips[3].firstLineShown = 2; },
         "story lines"},
        {"ambient finish", [](PageContent& c) { c.ambient.push_back({"Ayam1", "forever (rotate 1 1; finish)"}); },
         "ambient animation finishes"},
        {"ambient step without loops", [](PageContent& c) { c.ambientStep = "Animasi1"; }, "ambient step without"},
    };
    for (const Case& c : cases) {
        // Each row starts from a fresh copy, so one fault can't hide or cause the message expected
        // for the next.
        PageContent content = story::page01Content();
        c.breakIt(content);
        const std::string problems = joined(story::checkPageContent(content));
        // Searches for the message among all problems, because one edit may raise more than one.
        EXPECT_NE(problems.find(c.expected), std::string::npos) << c.fault << " gave:\n" << problems;
    }
}

TEST(PageContent, PictureSettings) {
    story::PictureSettings settings;
    std::string error;
    ASSERT_TRUE(story::parsePictureSettings("opacity 0, rotation -16, scale 0.5, hidden, flipped, z 2", settings, error))
        << error;
    EXPECT_FLOAT_EQ(settings.opacity, 0);
    EXPECT_FLOAT_EQ(settings.rotation, -16);
    EXPECT_FLOAT_EQ(settings.scale, 0.5f);
    EXPECT_FALSE(settings.visible);
    EXPECT_TRUE(settings.flipped);
    EXPECT_EQ(settings.localZOrder, 2);

    // Covers a missing value, a value where none belongs, trailing letters, a fraction or an
    // oversized number for z, and values that aren't finite. 1e39 fits a double but not a float,
    // whose limit is about 3.4e38.
    for (const char* bad : {"opacity", "opacity 300", "z 1.5", "glow 3", "hidden 1", "rotation 5x", "z 1e10", "z -1e10",
                            "z nan", "z inf", "rotation nan", "scale inf", "opacity nan", "scale 1e39"}) {
        story::PictureSettings ignored;
        EXPECT_FALSE(story::parsePictureSettings(bad, ignored, error)) << bad;
    }
}

}  // namespace
