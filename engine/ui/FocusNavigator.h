#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace gw {

class Engine;
class FocusScope;
class GameObject;
class UiInput;

// Which control of the top panel has the keyboard and gamepad focus, and where the arrows move
// it (engine/ui/FocusScope.h). The top panel is found anew whenever it is asked for, so
// panels that open, close or cover each other need not tell it; each panel remembers its last
// focused control for when it comes back on top.
class FocusNavigator {
public:
    enum class Direction { Up, Down, Left, Right };

    FocusNavigator(Engine& engine, const UiInput& ui) : engine_(engine), ui_(ui) {}

    // The top panel and its focused control (both null when no panel can be worked).
    FocusScope* scope();
    GameObject* focused();
    // Moves the focus, or the focused slider's value for left and right.
    void move(Direction d);
    // The focus goes to this control when it belongs to the top panel (a press on it).
    void focus(GameObject& control);
    // The top panel's cancel control when a press can reach it, else null.
    GameObject* cancelControl();

    // Steps of a slider's range an arrow press moves it.
    static constexpr float kSliderSteps = 10.f;

private:
    struct Top {
        FocusScope* scope = nullptr;
        std::vector<GameObject*> controls;
    };
    Top top();
    std::vector<GameObject*> controlsOf(const FocusScope& scope) const;
    bool takesFocus(const GameObject& o) const;
    GameObject* nearest(const std::vector<GameObject*>& controls, const GameObject& from,
                        Vec2 direction) const;
    static GameObject* firstOf(const FocusScope& scope, const std::vector<GameObject*>& controls);
    void nudgeSlider(GameObject& slider, float steps);

    Engine& engine_;
    const UiInput& ui_;
};

}  // namespace gw
