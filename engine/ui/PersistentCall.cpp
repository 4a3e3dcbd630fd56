/*
 * Connects a control's event to a method named in the scene. awake() subscribes to the control on
 * the same object, and each event runs fire(), which looks up the target, component and method by
 * name, prepares the argument and invokes the method. check() goes through the same lookup and
 * parsing without invoking, so validate() can report a wrong name or argument before the event
 * happens. onDestroy() takes the subscription back.
 */
#include "engine/ui/PersistentCall.h"

#include <cmath>

#include "engine/assets/ValidationContext.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"

namespace gw {

GW_COMPONENT(PersistentCall);

namespace {
const EnumNames kEvents{{"Click", "Down", "Up", "ValueChanged"}};

// A non-empty error marks a failed lookup and must be tested first: component may be set even
// though no method was found.
struct Resolved {
    Component* component = nullptr;
    MethodInfo method;
    std::string error;
};

// The object itself answers as "GameObject": SetActive(bool), the panel switch every menu wires.
Resolved resolveObject(GameObject* target, const std::string& name) {
    Resolved r;
    if (name != "SetActive") {
        r.error = "GameObject has no method '" + name + "' that scenes may call (only SetActive)";
        return r;
    }
    // invoke() works on a Component, and a GameObject is not one, so its transform stands in and
    // the call gets back to the object through it.
    r.component = &target->transform();
    r.method = {"SetActive", ArgKind::Bool,
                [](Component& t, const CallArgument& a) { t.gameObject().setActive(a.b); }};
    return r;
}

Resolved resolve(GameObject* target, const std::string& type, const std::string& name) {
    Resolved r;
    if (!target) {
        r.error = "no target object";
        return r;
    }
    // Handled before the component lookup, because "GameObject" names the target itself and not
    // something attached to it.
    if (type == "GameObject") return resolveObject(target, name);
    r.component = target->getComponent(type);
    if (!r.component) {
        r.error = target->path() + " has no " + type;
        return r;
    }
    for (MethodInfo& m : methodsOf(*r.component))
        if (m.name == name) {
            r.method = std::move(m);
            return r;
        }
    r.error = type + " has no method '" + name + "' that scenes may call";
    return r;
}

// A slider's value is passed on when the call names no argument of its own.
bool passesValue(CallEvent when, const std::string& argument, ArgKind kind) {
    // A ValueChanged call to a Float method with an empty argument gets the slider's value; with
    // the argument "3" it gets 3 at each change. A Bool method does not receive the value and
    // needs an argument that parses.
    return when == CallEvent::ValueChanged && argument.empty() &&
           (kind == ArgKind::Float || kind == ArgKind::Int);
}
}  // namespace

void PersistentCall::fields(Fields& f) {
    f.enumeration("when", when, kEvents);
    f("target", target)("component", component)("method", method)("argument", argument);
}

std::string PersistentCall::check() const {
    const Resolved r = resolve(target.get(), component, method);
    if (!r.error.empty()) return r.error;
    // The empty argument is right here, as the number arrives with the event; parsing it would
    // judge a text that fire() does not use.
    if (passesValue(when, argument, r.method.arg)) return "";
    CallArgument parsed;
    std::string error;
    if (!parseArgument(r.method.arg, argument, parsed, error))
        return component + "." + method + " takes " + argKindName(r.method.arg) + ": " + error;
    return "";
}

void PersistentCall::validate(ValidationContext& context) const {
    // The method's own check of its argument comes only after the general one has passed, so the
    // lookup has succeeded and the text has the right kind. Not every method has such a check, and
    // a passed-on slider value has no text to examine.
    if (std::string e = check(); !e.empty()) {
        context.fault("method", e);
    } else if (const Resolved r = resolve(target.get(), component, method);
               r.method.checkArgument && !passesValue(when, argument, r.method.arg)) {
        if (std::string why = r.method.checkArgument(argument); !why.empty())
            context.fault("argument", component + "." + method + ": " + why);
    }
    const GameObject& self = gameObject();
    // Down and Up share the last branch, since both come from an EventTrigger.
    const bool hasSource = when == CallEvent::Click ? self.getComponent<Button>() != nullptr
                           : when == CallEvent::ValueChanged
                               ? self.getComponent<Slider>() != nullptr
                               : self.getComponent<EventTrigger>() != nullptr;
    if (!hasSource) context.fault("when", "the object has no control that fires this event");
}

void PersistentCall::awake() {
    auto call = [this] { fire(); };
    // Each subscription keeps a way to take itself back, guarded by the control's liveness.
    auto keep = [this](Component* source, auto& event, auto id) {
        // The event is a member of the control and is captured by reference, so it may be touched
        // only while the control exists. When the control is destroyed first, the Ref turns null
        // and the removal is skipped.
        Ref<Component> alive = source;
        unsubscribe_ = [alive, &event, id] {
            if (alive) event.remove(id);
        };
    };
    if (when == CallEvent::Click) {
        if (auto* b = gameObject().getComponent<Button>())
            keep(b, b->onClick, b->onClick.add(call));
    } else if (when == CallEvent::ValueChanged) {
        if (auto* s = gameObject().getComponent<Slider>())
            keep(s, s->onValueChanged, s->onValueChanged.add([this](float v) { fire(v); }));
    } else if (auto* t = gameObject().getComponent<EventTrigger>()) {
        Event<>& e = when == CallEvent::Down ? t->onDown : t->onUp;
        keep(t, e, e.add(call));
    }
    // Still empty when no branch above found its control, in which case the call cannot be
    // triggered by an event.
    if (!unsubscribe_)
        Log::error("PersistentCall on " + gameObject().path() + ": no control fires its event");
}

// The subscribed callbacks hold this component's address, so they must be removed before it goes.
// Clearing the function makes a second call harmless.
void PersistentCall::onDestroy() {
    if (unsubscribe_) unsubscribe_();
    unsubscribe_ = nullptr;
}

bool PersistentCall::fire(float value) {
    // Looked up at each firing and not kept from awake(), so a target or component that has gone
    // since is reported instead of called through an old pointer.
    const Resolved r = resolve(target.get(), component, method);
    std::string error = r.error;
    CallArgument arg;
    if (error.empty()) {
        if (passesValue(when, argument, r.method.arg)) {
            // Both forms are filled, so the method can read the one it takes. lround rounds halves
            // away from zero: 2.5 becomes 3 and -2.5 becomes -3.
            arg.f = value;
            arg.i = static_cast<int32_t>(std::lround(value));
        } else if (!parseArgument(r.method.arg, argument, arg, error)) {
            error = component + "." + method + ": " + error;
        }
    }
    if (!error.empty()) {
        Log::error("PersistentCall on " + gameObject().path() + ": " + error);
        return false;
    }
    // Reached only without an error, so the component is not null and the argument is ready.
    r.method.invoke(*r.component, arg);
    return true;
}

}  // namespace gw
