/*
 * Keeps one shared generator state and derives integers and floats from its 64-bit output. Each
 * draw advances that state, so results depend on the seed and on the order of all draws.
 */
#include "engine/core/Random.h"

namespace gw {

namespace {
// splitmix64 seeds xoshiro256**: small, fast and fully specified.
struct State {
    uint64_t s[4] = {};
    uint64_t seed = 0;
};

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Filled as seed(0) would fill it, so draws made before any seeding repeat too and currentSeed()
// reads 0.
State& state() {
    static State st = [] {
        State s;
        uint64_t x = 0;
        for (auto& v : s.s) v = splitmix(x);
        return s;
    }();
    return st;
}
}  // namespace

void Random::seed(uint64_t seedValue) {
    State& st = state();
    st.seed = seedValue;
    uint64_t x = seedValue;
    for (auto& v : st.s) v = splitmix(x);
}

uint64_t Random::currentSeed() { return state().seed; }

uint64_t Random::next() {
    uint64_t* s = state().s;
    const uint64_t result = rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

int32_t Random::range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the span may not fit 32 bits. For range(-2, 3) the span is 5, the
    // remainder 0..4 and the result -2..2.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(next() % span));
}

// The top 24 bits fit a float exactly; dividing by their maximum, 16777215, makes 1 reachable.
float Random::value() { return static_cast<float>(next() >> 40) / 16777215.f; }

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace gw
