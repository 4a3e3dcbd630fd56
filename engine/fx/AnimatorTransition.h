#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gw {

// A bool parameter the transition needs, and the value it needs.
struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

// A move from one animation state to another, written in scene files as one line:
//   "Idle -> CraneAnimation when forward && !reverse"
//   "* -> Idle when !forward"            (from any state)
//   "Open -> Idle after 1.5"             (after 1.5 s in the state)
// A transition may have conditions, a time, or both; all must hold.
struct AnimatorTransition {
    static constexpr std::string_view kAnyState = "*";

    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float after = -1.f;  // seconds in `from` first; below 0 for none

    // "" on success, else what is wrong with the text.
    static std::string parse(std::string_view text, AnimatorTransition& out);
};

}  // namespace gw
