#pragma once

#include <string>
#include <string_view>

namespace gw {

// The names of what the player can press, as UiInput receives them (lower case):
//   - keyboard keys as the window names them: letters, digits, "space", "return", "enter"
//     (the keypad's), "escape", "left", "up", "f1" to "f12", "left shift", ...;
//   - gamepad inputs, each with the prefix "pad ": the face buttons "pad a", "pad b", "pad x",
//     "pad y", the shoulders "pad lb", "pad rb", the triggers "pad lt", "pad rt", "pad back",
//     "pad start", the stick clicks "pad l3", "pad r3", the D-pad "pad dpup", "pad dpdown",
//     "pad dpleft", "pad dpright", and each stick pushed past half way in a direction,
//     "pad lstick up" ... "pad rstick right".
// A gamepad's buttons are names of their own (not keys), so each can be bound apart from the
// keyboard, and hints can follow the device the player last used.
namespace input {

std::string lowered(std::string_view name);
// A key of the keyboard (case aside).
bool isKeyName(std::string_view name);
// A gamepad input (case aside).
bool isPadName(std::string_view name);
inline bool isInputName(std::string_view name) {
    return isKeyName(name) || isPadName(name);
}
// How the player sees an input written on a control or a page: "W", "Space", "Enter", "Esc",
// "Up", "RT", "A", "D-pad Up", "L-stick Left".
std::string label(std::string_view name);

}  // namespace input
}  // namespace gw
