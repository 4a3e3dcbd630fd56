/*
 * Stateless helpers, apart from one random draw, that turn a time or a level index into clock
 * text, bonus coins, the next level or map angles.
 */
#include "game/racing/RaceRules.h"

#include <cmath>

#include "engine/core/Random.h"

namespace gw::race {

namespace {
constexpr float kTopTier = 100.f;  // s
constexpr float kMidTier = 150.f;  // s
}  // namespace

std::string clockText(float seconds) {
    // Rounding once, before the split, keeps the parts consistent: 59.9996 s becomes 60000 ms and
    // reads 01:00:0.
    const long long ms = seconds > 0.f ? std::llround(static_cast<double>(seconds) * 1000.0) : 0;
    const long long minutes = ms / 60000;
    const long long secs = (ms / 1000) % 60;
    return "0" + std::to_string(minutes) + (secs >= 10 ? ":" : ":0") + std::to_string(secs) + ":" +
           std::to_string(ms % 1000);
}

int32_t timeBonus(float seconds, int32_t previous) {
    if (seconds < kTopTier) return 200;
    if (seconds > kTopTier && seconds < kMidTier) return 100;
    if (seconds > kMidTier && seconds < kTimeLimit) return 50;
    return previous;
}

int nextLevel(int level) {
    // Index 7 has no successor; level + 1 would give 8, outside the level lists.
    if (level == kLevelCount - 1) return Random::range(0, kLevelCount - 1);
    return level + 1;
}

MapTurn mapTurn(int level) {
    switch (level) {
        case 2:
        case 5:
            return {180.f, 180.f};
        case 4:
            return {210.f, 150.f};
        case 6:
            return {-108.f, 108.f};
        case 7:
            return {75.f, -75.f};
        // A zero turn makes the manager leave the map container unrotated.
        default:
            return {};
    }
}

}  // namespace gw::race
