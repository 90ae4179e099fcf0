/*
 * Packs lists of frame sizes and checks the layout by its properties instead of fixed positions,
 * so the packer may change its arrangement freely. A shared helper checks bounds, spacing and a
 * tight outer size; the tests add the cap on the sides, exact fits and refusals.
 */
#include "tools/asset_generator/atlas_packer.h"

#include <gtest/gtest.h>

namespace assets {
namespace {

// Frames lie inside the atlas, which they fill to its right and bottom edges,
// and keep at least `gap` pixels between them.
void expectValidLayout(const std::vector<FrameSize>& sizes, const AtlasLayout& layout, int gap) {
    // Stops before placements is indexed by the sizes. A fatal failure here leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(layout.placements.size(), sizes.size());
    int right = 0;
    int bottom = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const FramePlacement& a = layout.placements[i];
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + sizes[i].width, layout.width) << "frame " << i;
        EXPECT_LE(a.y + sizes[i].height, layout.height) << "frame " << i;
        right = std::max(right, a.x + sizes[i].width);
        bottom = std::max(bottom, a.y + sizes[i].height);
        for (std::size_t j = i + 1; j < sizes.size(); ++j) {
            const FramePlacement& b = layout.placements[j];
            // Being clear on one axis is enough. With a gap of 2, a frame at x = 0 and 90 wide
            // needs its right neighbour at x = 92 or more. The gap is not required towards the
            // atlas edge.
            const bool apart = a.x + sizes[i].width + gap <= b.x || b.x + sizes[j].width + gap <= a.x ||
                               a.y + sizes[i].height + gap <= b.y || b.y + sizes[j].height + gap <= a.y;
            EXPECT_TRUE(apart) << "frames " << i << " and " << j;
        }
    }
    // The atlas must end exactly at the outermost frames, with no spare margin.
    EXPECT_EQ(layout.width, right);
    EXPECT_EQ(layout.height, bottom);
}

TEST(AtlasPacker, PacksWithoutOverlapKeepingTheGap) {
    struct Case {
        const char* what;
        std::vector<FrameSize> sizes;
        AtlasPackerSettings settings;
    };
    const Case cases[] = {
        {"mixed sizes",
         {{1024, 768}, {90, 90}, {1024, 768}, {920, 130}, {30, 30}, {90, 90}, {14, 105}, {105, 14}, {300, 8}, {1024, 480}},
         {4096, 2}},
        {"many equal frames", std::vector<FrameSize>(30, FrameSize{100, 50}), {512, 4}},
        {"no gap", std::vector<FrameSize>(16, FrameSize{128, 128}), {512, 0}},
        {"one frame", {{7, 3}}, {64, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AtlasLayout layout;
        ASSERT_TRUE(packFrames(c.sizes, c.settings, layout));
        expectValidLayout(c.sizes, layout, c.settings.gap);
        EXPECT_LE(layout.width, c.settings.maxSide);
        EXPECT_LE(layout.height, c.settings.maxSide);
    }
}

TEST(AtlasPacker, FillsTheCapExactlyWhenTheFramesDo) {
    // Sixteen 128-pixel squares without gaps fill 512 x 512; a frame as large as the cap fits alone.
    AtlasLayout layout;
    // Four squares in a row give 4 * 128 = 512, so one lost pixel would make this fail.
    ASSERT_TRUE(packFrames(std::vector<FrameSize>(16, FrameSize{128, 128}), AtlasPackerSettings{512, 0}, layout));
    EXPECT_EQ(layout.width, 512);
    EXPECT_EQ(layout.height, 512);
    // A gap of 2 costs nothing here, as it applies between frames only.
    ASSERT_TRUE(packFrames({{512, 512}}, AtlasPackerSettings{512, 2}, layout));
    EXPECT_EQ(layout.width, 512);
    EXPECT_EQ(layout.height, 512);
}

TEST(AtlasPacker, RefusesWhatDoesNotFitUnderTheCap) {
    struct Case {
        const char* what;
        std::vector<FrameSize> sizes;
    };
    // The cap is 512 with a gap of 2. Only four 256-pixel squares could fit even without gaps, so
    // twelve cannot; two frames 256 wide side by side need 256 + 2 + 256 = 514.
    const Case cases[] = {
        {"too wide", {{600, 10}}},
        {"too tall", {{10, 600}}},
        {"too many", std::vector<FrameSize>(12, FrameSize{256, 256})},
        {"the gap does not fit", {{256, 512}, {256, 512}}},
        {"an empty frame", {{10, 0}}},
        {"no frames", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AtlasLayout layout;
        EXPECT_FALSE(packFrames(c.sizes, AtlasPackerSettings{512, 2}, layout));
        // A refusal must not hand out a partial layout.
        EXPECT_TRUE(layout.placements.empty());
        EXPECT_EQ(layout.width, 0);
    }
}

}  // namespace
}  // namespace assets
