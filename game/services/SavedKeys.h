#pragma once

#include <string>
#include <string_view>

// The one list of keys the game keeps in the settings store. Per-level keys are a prefix and
// the 0-based level index in plain decimal ("played12", "raceplayed0"). Integers read as 0,
// floats as 0.0 and texts as "" when absent, unless noted.
namespace SavedKeys {

inline constexpr std::string_view levelNumber =
    "levelNumber";                                          // integer: construction level to play
inline constexpr std::string_view raceLevel = "raceLevel";  // integer: race level to play
inline constexpr std::string_view puzzleLevel = "puzzleLevel";  // integer: puzzle level to play
inline constexpr std::string_view coins = "coins";              // integer: the coin balance
inline constexpr std::string_view musicvalue = "musicvalue";    // float: music volume 0..1
inline constexpr std::string_view startmusicvalue = "startmusicvalue";  // integer: 1 once set up
inline constexpr std::string_view played = "played";              // + index, integer: 1 = finished
inline constexpr std::string_view raceplayed = "raceplayed";      // + index, integer: 1 = won
inline constexpr std::string_view puzzleplayed = "puzzleplayed";  // + index, integer: 1 = finished
// The consent answer, written as the text "0"/"1" and then as the integer 0/1 under the same
// key; the store keeps the two as separate slots, so each read finds what was written with it.
inline constexpr std::string_view npa = "npa";
inline constexpr int npaAbsentInt = -1;
inline constexpr std::string_view npaAbsentText = "-1";
inline constexpr std::string_view isConsentBox = "isConsentBox";  // integer: own popup answered
// Text written by the consent platform; "0" when absent.
inline constexpr std::string_view IABTCF_PurposeConsents = "IABTCF_PurposeConsents";
inline constexpr std::string_view purposeConsentsAbsent = "0";
inline constexpr std::string_view gamecompleted = "gamecompleted";  // float: 0.0 at every boot
inline constexpr std::string_view appopenpref = "appopenpref";      // integer: 0 on quitting

inline std::string playedKey(int index) {
    return std::string(played) + std::to_string(index);
}
inline std::string racePlayedKey(int index) {
    return std::string(raceplayed) + std::to_string(index);
}
inline std::string puzzlePlayedKey(int index) {
    return std::string(puzzleplayed) + std::to_string(index);
}

}  // namespace SavedKeys
