/*
 * Ties an on-screen control to keys and gamepad inputs. binds() and lowers() tell whether an input
 * belongs to the control, and slide() moves a slider for as long as one is held; the slide
 * position lives here between steps. Separately, update() keeps the hint label in step with the
 * last used device and the current bindings, making the label's object when there is first
 * something to show. validate() checks the authored fields against the configured actions and the
 * controls on the object.
 */
#include "engine/ui/KeyBinding.h"

#include <algorithm>

#include "engine/assets/ValidationContext.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputActions.h"
#include "engine/ui/InputNames.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"

namespace gw {

GW_COMPONENT(KeyBinding);

namespace {

// Something on the object or above it takes presses, whether or not it is active yet.
bool pressable(const GameObject& object) {
    // Starts at the object itself and climbs to the root, whose parent is null.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (c->type().handlesPointer) return true;
    return false;
}

// Asks the config's own list, so validation does not depend on the player's choices or need a
// running engine's InputActions.
bool configured(std::string_view name) {
    const std::vector<InputAction>& all = InputActions::configured();
    return std::any_of(all.begin(), all.end(),
                       [name](const InputAction& a) { return a.name == name; });
}

// The first input of the action for the device (a key or a gamepad input), or "".
std::string firstFor(const InputAction* a, bool pad) {
    if (!a) return "";
    // Whatever is not a gamepad name counts as a key.
    for (const std::string& in : a->inputs())
        if (input::isPadName(in) == pad) return in;
    return "";
}

constexpr float kHintFontSize = 24.f;
constexpr Color kDarkHint{0.13f, 0.1f, 0.07f, 1.f};
constexpr Color kLightHint{1.f, 0.86f, 0.3f, 1.f};

// Whether the control's face is light (a yellow button), so its hint is written dark.
bool lightFace(const GameObject& control) {
    const Image* face = control.getComponent<Image>();
    if (!face) return false;
    const Color& c = face->color;
    // Weighted brightness, with green counting most: a face of (1, 0.8, 0.2) gives 0.3 + 0.472 +
    // 0.022 = 0.794, so its hint is dark. Only the tint is weighed, not the sprite or the alpha.
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.5f;
}
// From the control's top-left corner, 10 units right and 8 down.
constexpr Vec2 kHintInset{10.f, -8.f};
constexpr Vec2 kHintSize{150.f, 32.f};

}  // namespace

void KeyBinding::fields(Fields& f) {
    Component::fields(f);
    f("keys", keys)("action", action)("lowerAction", lowerAction)("speed", speed);
}

void KeyBinding::validate(ValidationContext& context) const {
    if (keys.empty() && action.empty())
        context.fault("keys", "no keys and no action: name an action or list key names");
    for (const std::string& k : keys)
        if (!input::isInputName(k))
            context.fault("keys", "'" + k + "' is neither a key nor a gamepad input");
    // Loops over the members' addresses, so the pointer also tells which field to name in the
    // fault.
    for (const std::string* name : {&action, &lowerAction})
        if (!name->empty() && !configured(*name))
            context.fault(name == &action ? "action" : "lowerAction",
                          "no action '" + *name + "' in config/controls.json");
    const bool slider = gameObject().getComponent<Slider>() != nullptr;
    if (!lowerAction.empty() && !slider)
        context.fault("lowerAction", "only a slider is lowered by an action");
    // A slider needs both directions, and a fixed key has none, so keys are refused there.
    if (slider && (action.empty() || lowerAction.empty() || !keys.empty()))
        context.fault("action", "a slider is moved by an action and a lowerAction, not by keys");
    // Written as a negation so that NaN is caught as well as zero and negative speeds.
    if (!(speed > 0.f)) context.fault("speed", "a slider's speed is above 0");
    if (!pressable(gameObject()))
        context.fault("", "neither the object nor a parent of it takes presses");
}

// The fixed keys are lowered as they are compared, since a scene may spell them in capitals. The
// action is asked only if one is named.
bool KeyBinding::binds(std::string_view in, InputActions& actions) const {
    const std::string name = input::lowered(in);
    if (std::any_of(keys.begin(), keys.end(),
                    [&name](const std::string& k) { return input::lowered(k) == name; }))
        return true;
    return !action.empty() && actions.binds(action, name);
}

bool KeyBinding::lowers(std::string_view in, InputActions& actions) const {
    return !lowerAction.empty() && actions.binds(lowerAction, in);
}

// A named action decides the hint; the first fixed key for the device is used only without one.
// For a slider the lowering input comes first: "q" lowering and "e" raising read "Q E".
std::string KeyBinding::hintText(InputActions& actions, bool pad) const {
    std::string fixed;
    for (const std::string& k : keys)
        if (input::isPadName(k) == pad) {
            fixed = k;
            break;
        }
    const std::string raise = !action.empty() ? firstFor(actions.find(action), pad) : fixed;
    const std::string lower = lowerAction.empty() ? "" : firstFor(actions.find(lowerAction), pad);
    if (lower.empty()) return raise.empty() ? "" : input::label(raise);
    return input::label(lower) + (raise.empty() ? "" : " " + input::label(raise));
}

void KeyBinding::slide(float way, float dt) {
    Slider* s = gameObject().getComponent<Slider>();
    if (!s) return;
    // The kept position holds the fraction that the slider itself may round away. With a range of
    // 0 to 10, speed 0.8 and dt 0.05, each step is 0.4: from 3 it goes to 3.4, then 3.8, and a
    // slider of whole numbers then shows 4. Restarting from value() each time would leave it at 3.
    if (!sliding_ || s->value() != lastSet_)
        slidPosition_ = s->value();  // started now, or the slider was set meanwhile
    sliding_ = true;
    const float range = s->maxValue() - s->minValue();
    slidPosition_ =
        std::clamp(slidPosition_ + way * speed * range * dt, s->minValue(), s->maxValue());
    s->setValue(slidPosition_);
    // Read back rather than copied from slidPosition_, so that the slider's own rounding is not
    // taken for a change from outside at the next step.
    lastSet_ = s->value();
}

void KeyBinding::update() {
    UiInput& ui = engine().system<UiInput>();
    if (!ui.hints()) {
        // Without a label there is nothing to hide, and none is made just for that.
        if (hint_) showHint(false, "");
        return;
    }
    InputActions& actions = engine().system<InputActions>();
    const bool pad = ui.lastDevice() == InputDevice::Pad;
    // The text is made again only when what it is made of changed: the device, the bindings
    // (their revision) or this control's own inputs.
    HintSource& made = hintSource_;
    if (!hintMade_ || made.pad != pad || made.revision != actions.revision() || made.keys != keys ||
        made.action != action || made.lowerAction != lowerAction) {
        hintText_ = hintText(actions, pad);
        made = {pad, actions.revision(), keys, action, lowerAction};
        hintMade_ = true;
    }
    showHint(true, hintText_);
}

void KeyBinding::onDisable() {
    // The label is a child object with its own active flag, so disabling this component alone
    // would leave it showing.
    if (hint_) showHint(false, "");
}

void KeyBinding::showHint(bool shown, const std::string& text) {
    // With no input for the current device the label is hidden instead of left blank.
    shown = shown && !text.empty();
    if (!hint_) {
        if (!shown) return;
        // Made when first shown, so scenes hold no hint objects of their own.
        hint_ = createUiObject(engine(), kHintName, &gameObject());
        auto* rt = hint_->getComponent<RectTransform>();
        // Both anchors sit on the top-left corner, so sizeDelta is the label's full size whatever
        // the control's size.
        rt->anchorMin = rt->anchorMax = {0.f, 1.f};
        rt->pivot = {0.f, 1.f};
        rt->anchoredPosition = kHintInset;
        rt->sizeDelta = kHintSize;
        auto* t = hint_->addComponent<Text>();
        t->fontSize = static_cast<int32_t>(kHintFontSize);
        t->alignment = Text::Alignment::UpperLeft;
        // The label lies over the control and would otherwise catch pointers there.
        t->raycastTarget = false;
        // The face is looked at only when the label is made; a later change of its colour does not
        // restyle the hint.
        if (lightFace(gameObject())) {
            t->color = kDarkHint;
        } else {
            t->color = kLightHint;
            hint_->addComponent<Outline>()->effectColor = {0.f, 0.f, 0.f, 0.85f};
        }
    }
    if (hint_->activeSelf() != shown) hint_->setActive(shown);
    // Looks the Text up again when the cached one is gone or belongs to an earlier label.
    if (!hintLabel_ || &hintLabel_->gameObject() != hint_.get())
        hintLabel_ = hint_->getComponent<Text>();
    if (Text* t = hintLabel_.get(); t && t->text != text) t->text = text;
}

}  // namespace gw
