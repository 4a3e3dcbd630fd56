/*
 * Checks a panel's focus references and stamps the panel with its place in the showing order,
 * which FocusNavigator compares to find the top one.
 */
#include "engine/ui/FocusScope.h"

#include "engine/assets/ValidationContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Selectable.h"

namespace gw {

GW_COMPONENT(FocusScope);

namespace {
// Shared by all scopes, so their stamps can be compared with each other.
uint64_t nextShownOrder = 0;

bool inside(const GameObject& control, const GameObject& panel) {
    return control.transform().isChildOf(&panel.transform());
}
}  // namespace

void FocusScope::fields(Fields& f) {
    Component::fields(f);
    f("first", first)("cancel", cancel);
}

void FocusScope::validate(ValidationContext& context) const {
    for (const auto& [name, ref] : {std::pair{"first", &first}, std::pair{"cancel", &cancel}}) {
        const GameObject* control = ref->get();
        // Both references are optional, so an unset one is no fault.
        if (!control) continue;
        if (!inside(*control, gameObject()))
            context.fault(name, control->path() + " is not part of the panel");
        else if (!control->getComponent<Selectable>())
            context.fault(name, control->path() + " is no button or slider");
    }
}

void FocusScope::onEnable() {
    // Counting up before the assignment makes the first stamp 1 and leaves 0 for a scope not yet
    // shown. Enabling a panel again gives it a new, higher stamp, which puts it above those shown
    // earlier.
    shownOrder_ = ++nextShownOrder;
}

}  // namespace gw
