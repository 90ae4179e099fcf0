#include "engine/platform/random.h"

#include <utility>

#include "engine/base/log.h"

namespace engine {

std::mt19937& randomGenerator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void seedRandom(std::uint32_t seed) { randomGenerator().seed(seed); }

int randomInt(int lower, int upper) {
    if (lower > upper) {
        log("randomInt: bounds %d and %d are reversed; drawing between them", lower, upper);
        std::swap(lower, upper);
    }
    return std::uniform_int_distribution<int>(lower, upper)(randomGenerator());
}

}  // namespace engine
