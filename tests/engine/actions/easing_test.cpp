/*
 * Checks the easing curves as plain functions from elapsed share f to progress p, without a
 * director or scene. One test walks a table of hand-computed points, another checks that the
 * curves run from 0 to 1, and the last ties the two back curves together. The action tests rely on
 * the same functions for their expected values.
 */
#include "engine/actions/easing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine::easing {
namespace {

struct KnownPoint {
    std::string curve;
    // Curves that take a rate are wrapped in a lambda that fixes it, so they fit the same
    // one-argument form as the rest.
    std::function<double(double)> p;
    double f;
    double expected;
};

// Values worked out by hand from the curves' definitions.
const std::vector<KnownPoint> kKnownPoints = {
    {"easeIn(2)", [](double f) { return easeIn(f, 2.0); }, 0.5, 0.25},
    {"easeIn(0.5)", [](double f) { return easeIn(f, 0.5); }, 0.25, 0.5},
    {"easeOut(0.4) is f^2.5", [](double f) { return easeOut(f, 0.4); }, 0.25, 0.03125},
    {"easeOut(2)", [](double f) { return easeOut(f, 2.0); }, 0.25, 0.5},
    {"easeInOut(2) first half", [](double f) { return easeInOut(f, 2.0); }, 0.25, 0.125},
    {"easeInOut(2) middle", [](double f) { return easeInOut(f, 2.0); }, 0.5, 0.5},
    {"easeInOut(2) second half", [](double f) { return easeInOut(f, 2.0); }, 0.75, 0.875},
    {"easeInOut(3) first half", [](double f) { return easeInOut(f, 3.0); }, 0.25, 0.0625},
    {"sineIn", sineIn, 0.5, 1.0 - 0.70710678118654752},
    {"sineIn", sineIn, 2.0 / 3.0, 0.5},
    {"sineOut", sineOut, 0.5, 0.70710678118654752},
    {"sineOut", sineOut, 1.0 / 3.0, 0.5},
    {"sineInOut", sineInOut, 0.25, (1.0 - 0.70710678118654752) / 2.0},
    {"sineInOut", sineInOut, 0.5, 0.5},
    {"backIn dips below 0", backIn, 0.5, -0.0876975},
    {"backOut overshoots 1", backOut, 0.5, 1.0876975},
    {"backOut", backOut, 0.8, 1.04645056},
    {"bounceOut first fall", bounceOut, 0.25, 0.47265625},
    {"bounceOut first bounce", bounceOut, 0.5, 0.765625},
    {"bounceOut second bounce", bounceOut, 0.75, 0.97265625},
    {"bounceOut third bounce", bounceOut, 0.95, 0.98453125},
    {"bounceOut lands", bounceOut, 1.0 / 2.75, 1.0},
};

TEST(Easing, KnownPoints) {
    for (const KnownPoint& point : kKnownPoints) {
        // The tolerance covers rounding in powers and trigonometry. The bounce landing at f = 1 /
        // 2.75 is one such case, where 7.5625 * f * f equals 1 mathematically but may miss it in
        // binary.
        EXPECT_NEAR(point.p(point.f), point.expected, 1e-12) << point.curve << " at f = " << point.f;
    }
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    const std::vector<std::pair<std::string, std::function<double(double)>>> curves = {
        {"easeIn(0.5)", [](double f) { return easeIn(f, 0.5); }},
        {"easeOut(0.3)", [](double f) { return easeOut(f, 0.3); }},
        {"easeInOut(2.5)", [](double f) { return easeInOut(f, 2.5); }},
        {"sineIn", sineIn},
        {"sineOut", sineOut},
        {"sineInOut", sineInOut},
        {"backIn", backIn},
        {"backOut", backOut},
        {"bounceOut", bounceOut},
    };
    for (const auto& [name, p] : curves) {
        EXPECT_NEAR(p(0.0), 0.0, 1e-12) << name;
        EXPECT_NEAR(p(1.0), 1.0, 1e-12) << name;
    }
}

TEST(Easing, BackInMirrorsBackOut) {
    // At f = 0.5, for example, the table's values fit this: 1 - 1.0876975 = -0.0876975.
    for (double f : {0.1, 0.3, 0.6, 0.9}) EXPECT_NEAR(backIn(f), 1.0 - backOut(1.0 - f), 1e-12) << f;
}

}  // namespace
}  // namespace engine::easing
