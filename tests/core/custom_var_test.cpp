// The reading modes: whatever the flags held before, a mode choice leaves
// the same three flags.
#include "core/custom_var.h"

#include <gtest/gtest.h>

namespace {

TEST(CustomVarTest, AReadingModeSetsAllThreeFlagsWhateverTheyHeld) {
    struct Case {
        CustomVar::ReadingMode mode;
        bool playVoice, autoPlay, showNaration;
    };
    const Case cases[] = {
        {CustomVar::ReadingMode::Auto, true, true, false},
        {CustomVar::ReadingMode::ReadItMyself, true, false, true},
    };
    for (const Case& c : cases) {
        // Counting from 0 to 7 walks through all combinations of the three flags, one bit each: 5
        // is binary 101, so playVoice and showNaration start true and autoPlay starts false.
        for (int before = 0; before < 8; ++before) {
            SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << ", flags before " << before);
            CustomVar::playVoice = before & 1;
            CustomVar::autoPlay = before & 2;
            CustomVar::showNaration = before & 4;
            // Set to false so that a mode choice that turned it on would be noticed below.
            CustomVar::isReplacable = false;
            CustomVar::setReadingMode(c.mode);
            EXPECT_EQ(CustomVar::playVoice, c.playVoice);
            EXPECT_EQ(CustomVar::autoPlay, c.autoPlay);
            EXPECT_EQ(CustomVar::showNaration, c.showNaration);
            EXPECT_FALSE(CustomVar::isReplacable) << "the hand-over guard is the screens' matter";
        }
    }
    // The flags are static and outlive this test. These are the values SharedStateTest expects at
    // the start, so they are put back here.
    CustomVar::showNaration = true;
    CustomVar::playVoice = false;
    CustomVar::autoPlay = false;
    CustomVar::isReplacable = true;
}

}  // namespace
