#pragma once

#include <cstdint>
#include <string>

namespace gw {

// The race's arithmetic, as flat functions over the values they read: the clock's text, the
// time bonus of a win, the level that "next" goes to, and how the map turns for each level.
namespace race {

// Level indices 0..7.
inline constexpr int kLevelCount = 8;
// The race is lost when the clock reaches this.
inline constexpr float kTimeLimit = 240.f;  // s

// "0" + whole minutes + ":" (":0" under ten seconds) + seconds within the minute + ":" +
// milliseconds within the second without leading zeros, of a time rounded to the millisecond:
// 65.432 s reads 01:05:432, 9.05 s 00:09:50. A time below zero reads as zero.
std::string clockText(float seconds);

// The coins a win adds to the level's reward for the time it took: 200 below 100 s, 100
// between 100 and 150 s, 50 between 150 and 240 s. On the edges themselves (exactly 100 or
// 150 s, or 240 s and more) the bonus of an earlier win of the run stays as it was.
int32_t timeBonus(float seconds, int32_t previous);

// The level that the finish panel's next button stores: the one after, or from the last level
// one of the others drawn at random (never the last one again).
int nextLevel(int level);

// How the race map is turned for a level (the track lies at its own angle in the world): the
// map container's turn about its z axis and the player icon's angle offset, degrees.
struct MapTurn {
    float rotation = 0.f;
    float iconOffset = 0.f;
};
MapTurn mapTurn(int level);

}  // namespace race
}  // namespace gw
