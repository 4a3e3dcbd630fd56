#pragma once

#include <cstdint>

namespace gw {

// The one random generator of the game (seeded by --seed, so a headless run repeats exactly).
// Distributions are computed here, not by the standard library, so a seed gives the same
// numbers on every build.
class Random {
public:
    static void seed(uint64_t s);
    static uint64_t currentSeed();
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int32_t range(int32_t minInclusive, int32_t maxExclusive);
    // Float in [min, max].
    static float range(float min, float max);
    // Float in [0, 1].
    static float value();
    static uint64_t next();
};

}  // namespace gw
