/*
 * Pins down what callers of the seeded random draws rely on: one seed repeats one sequence, both
 * bounds can come up, and bounds given in reverse still work. Every test seeds before it draws,
 * since the generator is shared state.
 */
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

using namespace engine;

namespace {

TEST(RandomTest, SameSeedSameSequence) {
    seedRandom(1234);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(randomInt(0, 1000));
    seedRandom(1234);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(randomInt(0, 1000), first[static_cast<std::size_t>(i)]);
}

TEST(RandomTest, IsTheStandardMersenneTwister) {
    seedRandom(5489);
    // The 10000th output of the default-seeded 32-bit Mersenne Twister.
    randomGenerator().discard(9999);
    EXPECT_EQ(randomGenerator()(), 4123659995u);
}

TEST(RandomTest, BoundsAreIncluded) {
    seedRandom(7);
    std::set<int> seen;
    // With three equally likely values, the chance that 300 draws miss one is negligible, and the
    // fixed seed makes each run draw the same values.
    for (int i = 0; i < 300; ++i) {
        const int v = randomInt(0, 2);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 3u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(randomInt(1, 1), 1);
}

TEST(RandomTest, ReversedBoundsDrawBetweenThem) {
    seedRandom(3);
    for (int i = 0; i < 50; ++i) {
        const int v = randomInt(5, 2);
        EXPECT_GE(v, 2);
        EXPECT_LE(v, 5);
    }
}

TEST(RandomTest, LeavesTheCLibraryGeneratorAlone) {
    std::srand(99);
    const int expected = std::rand();
    std::srand(99);
    seedRandom(1);
    for (int i = 0; i < 10; ++i) randomInt(0, 10);
    EXPECT_EQ(std::rand(), expected);
}

}  // namespace
