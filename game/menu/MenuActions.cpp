/*
 * Holds small helpers the menu builds on: showing panels, replaying their tweens, logging events
 * and tying buttons to numbers by object name. numberInName reads that number strictly, and
 * requireNumberedButtons uses it at the scene check so that list position and name agree.
 */
#include "game/menu/MenuActions.h"

#include <charconv>
#include <string>

#include "engine/assets/ValidationContext.h"
#include "engine/core/GameObject.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/EventCatalogue.h"
#include "game/services/FirebaseManager.h"

namespace menu {

void setShown(const gw::Ref<gw::GameObject>& panel, bool shown) {
    if (panel) panel->setActive(shown);
}

void replayOpening(const gw::Ref<gw::GameObject>& panel) {
    if (!panel) return;
    for (gw::TweenAnimation* opening : panel->getComponents<gw::TweenAnimation>())
        opening->restart();
}

void logEvent(const EventText& text, int number) {
    FirebaseManager::Instance()->LogFirebaseEvent(text, number);
}

std::optional<int32_t> numberInName(const gw::GameObject& object) {
    const std::string& name = object.name();
    if (name.empty()) return std::nullopt;
    int32_t n = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole name must be used up: "12" gives 12, while "12a", " 12" and "+12" give none, as
    // does a number too large for 32 bits. "-3" is accepted as -3.
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return n;
}

void requireNumberedButtons(gw::ValidationContext& v, std::string_view field,
                            const std::vector<gw::Ref<gw::GameObject>>& buttons) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const std::string entry = std::string(field) + "[" + std::to_string(i) + "]";
        const gw::GameObject* b = buttons[i].get();
        if (!b) {
            v.fault(entry, "is not set");
            continue;
        }
        if (!b->getComponent<gw::Button>() || !b->getComponent<gw::Image>())
            v.fault(entry, b->path() + " needs a Button and an Image");
        // An unreadable name compares as unequal too, so it is faulted here; entry 0 must be named
        // "1".
        if (numberInName(*b) != static_cast<int32_t>(i + 1))
            v.fault(entry, b->path() + " is named \"" + b->name() +
                               "\"; this entry's button is "
                               "named \"" +
                               std::to_string(i + 1) + "\"");
    }
}

}  // namespace menu
