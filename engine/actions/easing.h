// Easing curves: progress p as a function of the time fraction f (0..1).
//
// Each curve starts at p(0) = 0 and ends at p(1) = 1; the back curves
// overshoot in between. Pure functions, so screens and tests can use them
// directly; the ease actions (ease_actions.h) apply them to a timed change.
#pragma once

#include <cmath>

namespace engine::easing {

constexpr double kPi = 3.14159265358979323846;
// The standard overshoot of the back curves.
constexpr double kBackOvershoot = 1.70158;

// p = f^rate
inline double easeIn(double f, double rate) { return std::pow(f, rate); }

// p = f^(1 / rate): a rate below 1 starts slowly, like easeIn with 1 / rate.
inline double easeOut(double f, double rate) { return std::pow(f, 1.0 / rate); }

// p = (2f)^rate / 2 below f = 0.5, else 1 - (2 - 2f)^rate / 2
inline double easeInOut(double f, double rate) {
    if (f < 0.5) return std::pow(2.0 * f, rate) / 2.0;
    return 1.0 - std::pow(2.0 - 2.0 * f, rate) / 2.0;
}

// p = 1 - cos(f * 90 degrees)
inline double sineIn(double f) { return 1.0 - std::cos(f * kPi / 2.0); }

// p = sin(f * 90 degrees)
inline double sineOut(double f) { return std::sin(f * kPi / 2.0); }

// p = (1 - cos(f * 180 degrees)) / 2
inline double sineInOut(double f) { return (1.0 - std::cos(f * kPi)) / 2.0; }

// p = f^2 ((s + 1) f - s): dips below 0 before it goes.
inline double backIn(double f) { return f * f * ((kBackOvershoot + 1.0) * f - kBackOvershoot); }

// p = 1 + (f - 1)^2 ((s + 1)(f - 1) + s): overshoots 1 before it settles.
inline double backOut(double f) {
    const double g = f - 1.0;
    return 1.0 + g * g * ((kBackOvershoot + 1.0) * g + kBackOvershoot);
}

// Penner's bounce-out: a fall that bounces three times, each lower.
inline double bounceOut(double f) {
    constexpr double k = 7.5625;
    constexpr double span = 2.75;
    if (f < 1.0 / span) return k * f * f;
    if (f < 2.0 / span) {
        f -= 1.5 / span;
        return k * f * f + 0.75;
    }
    if (f < 2.5 / span) {
        f -= 2.25 / span;
        return k * f * f + 0.9375;
    }
    f -= 2.625 / span;
    return k * f * f + 0.984375;
}

}  // namespace engine::easing
