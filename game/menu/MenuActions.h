#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace gw {
class GameObject;
class ValidationContext;
}  // namespace gw
struct EventText;

// Small steps the menu's operations share.
namespace menu {

// Shows or hides a panel; an unset panel is left alone.
void setShown(const gw::Ref<gw::GameObject>& panel, bool shown);
// Replays a panel's opening animation: every tween animation on it, from its beginning.
void replayOpening(const gw::Ref<gw::GameObject>& panel);
// Through the analytics service; a negative number means the name carries none.
void logEvent(const EventText& text, int number);
// An object's name read as a decimal integer ("12"), or none.
std::optional<int32_t> numberInName(const gw::GameObject& object);
// Entry i of a list of buttons is a button named i + 1.
void requireNumberedButtons(gw::ValidationContext& v, std::string_view field,
                            const std::vector<gw::Ref<gw::GameObject>>& buttons);

}  // namespace menu
