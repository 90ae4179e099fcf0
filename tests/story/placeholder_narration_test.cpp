// The placeholder narration's table (assets/placeholder_sounds.json, read by
// the asset generator, which does not link the app) says what the pages say:
// each voice clip's words are its story line (a line read by two clips split
// between them, in order), and its seconds are what the page gives the clip
// before the next one starts. A page changed without its table fails here.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "story/content/pages.h"
#include "tools/asset_generator/placeholder_sounds.h"

namespace story {
namespace {

class PlaceholderNarrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(assets::loadPlaceholderSoundTable(MEVI_SOURCE_DIR "/assets/placeholder_sounds.json", table, error))
            << error;
    }
    assets::PlaceholderSoundTable table;
};

TEST_F(PlaceholderNarrationTest, EveryClipSaysItsLineInTheTimeThePageGivesIt) {
    std::set<std::string> clips;
    for (const PageContent* page : allPageContents()) {
        const PageSettings& settings = page->settings;
        SCOPED_TRACE(settings.className);
        std::map<std::size_t, std::string> spoken;  // story line -> what its clips say, in order
        for (std::size_t i = 0; i < settings.voiceClips.size(); ++i) {
            const VoiceClip& clip = settings.voiceClips[i];
            clips.insert(clip.file);
            const assets::NarrationLine* line = table.findLine(clip.file);
            ASSERT_NE(line, nullptr) << clip.file << " is not in the table";
            const double seconds =
                i + 1 < settings.voiceClips.size() ? settings.voiceClips[i + 1].delay : settings.lastDelay;
            EXPECT_DOUBLE_EQ(line->seconds, seconds) << clip.file;
            const auto storyLine = static_cast<std::size_t>(clip.firstLineShown - 1 + clip.line - 1);
            std::string& words = spoken[storyLine];
            words += (words.empty() ? "" : " ") + line->text;
        }
        for (const auto& [storyLine, words] : spoken) {
            ASSERT_LT(storyLine, page->lines.size());
            EXPECT_EQ(words, page->lines[storyLine]);
        }
    }
    for (const assets::NarrationLine& line : table.lines) {
        EXPECT_EQ(clips.count(line.clip), 1u) << line.clip << " is no page's voice clip";
    }
}

TEST_F(PlaceholderNarrationTest, EveryPagesMusicIsATune) {
    for (const PageContent* page : allPageContents()) {
        EXPECT_TRUE(table.isMusic(page->settings.music)) << page->settings.className << ": " << page->settings.music;
    }
}

}  // namespace
}  // namespace story
