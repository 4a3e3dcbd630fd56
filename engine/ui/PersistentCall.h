#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace gw {

// When a wired call fires: a click of the object's Button, a press or release of its
// EventTrigger, or a change of its Slider's value.
enum class CallEvent : int32_t { Click, Down, Up, ValueChanged };

// A call wired in the scene file from a control to a method of a component, as a scene editor
// wires "on click: TruckController.moveInputFunc(1)". Put one on the control's object for each
// call; they run in the order they appear. The target method is one its component declares in
// methods(), or "GameObject" with SetActive(true|false) for the target object itself. For
// ValueChanged, an empty argument passes the slider's new value.
class PersistentCall final : public Component {
    GW_COMPONENT_DECL(PersistentCall)

public:
    CallEvent when = CallEvent::Click;
    Ref<GameObject> target;
    std::string component;
    std::string method;
    std::string argument;

    void fields(Fields& f) override;
    void validate(ValidationContext& context) const override;
    void awake() override;
    void onDestroy() override;

    // Runs the call now; `value` is the slider value for ValueChanged. False (and an error
    // line) when the target, component or method cannot be found or the argument does not fit.
    bool fire(float value = 0.f);

private:
    // "" when the call can run; else what is wrong.
    std::string check() const;

    std::function<void()> unsubscribe_;
};

}  // namespace gw
