// The one random generator the engine and the app share: a 32-bit Mersenne
// Twister, seeded from the system's entropy source at first use. Tests call
// seedRandom for a repeatable run. The C library's rand() is a different
// generator and is left alone (the app relies on it never being seeded).
// Main thread only.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

std::mt19937& randomGenerator();
void seedRandom(std::uint32_t seed);

// A whole number drawn uniformly from lower to upper, both included. Bounds
// given the wrong way round are swapped (and logged) rather than left to the
// distribution, which does not allow them.
int randomInt(int lower, int upper);

}  // namespace engine
