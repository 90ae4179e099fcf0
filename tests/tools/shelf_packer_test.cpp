/*
 * Packs lists of frame sizes into an atlas and checks the layout by its geometry. Tests that
 * expect success pass their result to expectValidLayout or compare the exact atlas size. Refusals
 * cover frames that are too large, too many, empty or absent.
 */
#include "tools/asset_generator/shelf_packer.h"

#include <gtest/gtest.h>

namespace assets {
namespace {

// Frames lie inside the atlas and keep at least `gap` pixels between them.
void expectValidLayout(const std::vector<FrameSize>& sizes, const AtlasLayout& layout, int gap) {
    // Placement i belongs to size i, so the counts must agree before the loops index both lists.
    ASSERT_EQ(layout.placements.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const FramePlacement& a = layout.placements[i];
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + sizes[i].width, layout.width) << "frame " << i;
        EXPECT_LE(a.y + sizes[i].height, layout.height) << "frame " << i;
        // Starting at i + 1 compares each pair once and no frame with itself.
        for (std::size_t j = i + 1; j < sizes.size(); ++j) {
            const FramePlacement& b = layout.placements[j];
            // Being clear on one axis is enough. A frame 90 wide at x 0 with a gap of 2 needs its
            // right-hand neighbour at x 92 or beyond, unless the two are apart vertically.
            const bool apart = a.x + sizes[i].width + gap <= b.x || b.x + sizes[j].width + gap <= a.x ||
                               a.y + sizes[i].height + gap <= b.y || b.y + sizes[j].height + gap <= a.y;
            EXPECT_TRUE(apart) << "frames " << i << " and " << j;
        }
    }
}

TEST(ShelfPacker, PacksMixedSizesWithoutOverlap) {
    const std::vector<FrameSize> sizes = {{1024, 768}, {90, 90}, {1024, 768}, {920, 130}, {30, 30},
                                          {90, 90},    {14, 105}, {105, 14}, {300, 8},   {1024, 480}};
    AtlasLayout layout;
    ASSERT_TRUE(packFrames(sizes, ShelfPackerSettings{4096, 2}, layout));
    expectValidLayout(sizes, layout, 2);
    EXPECT_LE(layout.width, 4096);
    EXPECT_LE(layout.height, 4096);
}

TEST(ShelfPacker, ManyEqualFramesFillShelves) {
    // A fifth frame would need 5 * 100 + 4 * 4 = 516 pixels, over the cap of 512. Thirty frames
    // thus make seven full shelves and one of two frames, and the height is 400 + 28 = 428.
    const std::vector<FrameSize> sizes(30, FrameSize{100, 50});
    AtlasLayout layout;
    ASSERT_TRUE(packFrames(sizes, ShelfPackerSettings{512, 4}, layout));
    expectValidLayout(sizes, layout, 4);
    // Four frames of 100 and their gaps fit 512 across, so eight shelves.
    EXPECT_EQ(layout.width, 4 * 100 + 3 * 4);
    EXPECT_EQ(layout.height, 8 * 50 + 7 * 4);
}

TEST(ShelfPacker, RefusesFramesThatDoNotFitUnderTheCap) {
    AtlasLayout layout;
    EXPECT_FALSE(packFrames({{600, 10}}, ShelfPackerSettings{512, 2}, layout));
    EXPECT_TRUE(layout.placements.empty());
    // Two frames of 256 and their gap need 514 pixels, so each shelf holds one, and twelve shelves
    // are far taller than 512.
    EXPECT_FALSE(packFrames(std::vector<FrameSize>(12, FrameSize{256, 256}), ShelfPackerSettings{512, 2}, layout));
    EXPECT_FALSE(packFrames({{10, 0}}, ShelfPackerSettings{512, 2}, layout));
    EXPECT_FALSE(packFrames({}, ShelfPackerSettings{512, 2}, layout));
}

TEST(ShelfPacker, AFrameAsLargeAsTheCapFits) {
    AtlasLayout layout;
    // Gaps belong between frames only. Counting one at the atlas edge would make this 514 and
    // refuse it.
    ASSERT_TRUE(packFrames({{512, 512}}, ShelfPackerSettings{512, 2}, layout));
    EXPECT_EQ(layout.width, 512);
    EXPECT_EQ(layout.height, 512);
}

}  // namespace
}  // namespace assets
