#pragma once

#include <string_view>

namespace gw {

// Whether a scenario's `key NAME` names a key a keyboard has, as the desktop window reports it
// (case does not matter): letters, digits, "space", "return", "escape", the arrows "left",
// "right", "up" and "down", "f1" to "f12", and the other keys named the same way ("tab",
// "backspace", "left shift", ...).
bool isKeyName(std::string_view name);

}  // namespace gw
