#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvent.h"

namespace gw {

class Engine;
class FocusNavigator;
class GameObject;
class InputActions;
class KeyBinding;

// What the player used last: the hints on the controls follow it.
enum class InputDevice { Keyboard, Pad, Pointer };

// Pointers, keys and the screen size of one engine, and the UI events they cause.
//
// The window and the automation driver feed it between frames; what they feed is queued and
// applied in order in the next frame's input step, so game code sees it in that frame: a press
// and a release fed before one tick make a click in that tick. Screen positions are pixels with
// the origin at the bottom-left corner and y up (a window that counts from the top flips them).
//
// Several pointers are tracked at once, each by its id (a mouse is pointer 0; each finger has
// its own). A pointer going down is hit-tested (UiRaycaster) and its press goes to the receiver
// found there; its release goes to that same receiver wherever it happens, and clicks it if the
// pointer comes up over it again. Moving a pressed pointer drags the control it pressed.
//
// The primary pointer stands for "mouse button 0" in game code: the pointer that went down
// while no other was primary (the first finger of a touch); it stays primary until it comes up.
//
// Keys and gamepad inputs go by name (engine/ui/InputNames.h). One that goes down also presses
// the controls whose KeyBinding it works, each as a pointer of its own on the control's centre
// (ids below 0, not counted among the pointers down), and releases them when the last of their
// inputs comes up; a slider it works moves while it is held.
//
// While a panel with a FocusScope is on top, the arrows, the D-pad and the left stick move the
// focus between its controls, Enter and A press the focused one (held like a finger), Escape
// and B press the panel's cancel control (engine/ui/FocusNavigator.h); those inputs then press
// no key bindings.
class UiInput final : public EngineSystem {
public:
    explicit UiInput(Engine& engine);
    ~UiInput() override;

    // ---- feeding (applied in the next input step)
    void pointerDown(int id, float x, float y, int button = 0);
    void pointerMove(int id, float x, float y);
    // Releases the pointer where it last was (send a move first to release elsewhere).
    void pointerUp(int id);
    // Key and gamepad input names are case-insensitive ("space", "left", "a", "pad rt", ...).
    void key(std::string_view name, bool down);
    // A value for an axis from a stick or a test; adds to what its keys give.
    void setAxis(std::string_view name, float value);
    // Takes effect at once (layout reads it whenever asked). Defaults to 1280 x 720.
    void setScreenSize(int width, int height);

    Vec2 screenSize() const { return screenSize_; }

    // ---- state after this frame's input step
    Vec2 primaryPosition() const { return primaryPosition_; }
    bool primaryHeld() const { return primaryId_ >= 0; }
    int primaryButton() const { return primaryButton_; }
    bool primaryWentDown() const { return primaryWentDown_; }
    bool primaryWentUp() const { return primaryWentUp_; }
    bool isPointerDown(int id) const;
    std::optional<Vec2> pointerPosition(int id) const;
    int pointersDown() const;

    bool keyHeld(std::string_view name) const;
    bool keyWentDown(std::string_view name) const;
    bool keyWentUp(std::string_view name) const;
    // "Horizontal": right or d minus left or a; "Vertical": up or w minus down or s; plus any
    // value set for it; clamped to -1..1.
    float axis(std::string_view name) const;
    // An input of the action (engine/ui/InputActions.h) is held.
    bool actionHeld(std::string_view action) const;
    InputDevice lastDevice() const { return lastDevice_; }

    // ---- focus navigation
    // The control of the top panel that has the focus, or null.
    GameObject* focused() const;
    // The focus is to be drawn: a control has it and the player used keys or a gamepad last.
    bool focusShown() const;
    // The next input that goes down goes to `then` alone (the controls page waiting for the
    // player's new key); nothing else sees it, nor its release.
    void captureNextInput(std::function<void(const std::string&)> then);
    void cancelCapture() { capture_ = nullptr; }
    bool capturing() const { return capture_ != nullptr; }

    // ---- hints: each control with a key binding shows its input, while the player's
    // setting (engine/prefs/PlayerSettings.h) has them on and code has not turned them off
    void setHints(bool on) { hints_ = on; }
    bool hints() const;

    // ---- hit testing, for the automation driver and tools
    // The topmost raycast target at the point and the object that would receive a press there.
    GameObject* raycast(Vec2 screenPoint) const;
    GameObject* receiverAt(Vec2 screenPoint) const;
    // Screen position of the centre of a UI object's rectangle.
    static Vec2 screenCenterOf(const GameObject& object);
    // A press at the object's centre lands on it: the object is active, and the topmost raycast
    // target there is the object, a part of it (in its subtree) or what it sits on (a parent,
    // as for a label), or else the press goes to the control the object belongs to (a label
    // whose button's icon lies over the label's centre).
    bool reaches(const GameObject& object) const;

    void input(Engine& engine) override;

private:
    struct Pointer {
        bool down = false;
        int button = 0;
        Vec2 position{0.f};
        Vec2 pressPosition{0.f};
        Ref<GameObject> pressed;  // the receiver of its press
    };
    struct Fed {
        enum class Kind { Down, Move, Up, Key } kind;
        int id = 0;
        Vec2 position{0.f};
        int button = 0;
        std::string key;
        bool keyDown = false;
    };

    void apply(const Fed& f);
    void applyDown(int id, Vec2 position, int button);
    void applyMove(int id, Vec2 position);
    void applyUp(int id);
    void applyKey(const std::string& name, bool down);
    PointerEvent eventOf(int id, const Pointer& p) const;
    void deliverDown(GameObject& receiver, const PointerEvent& e);
    void deliverUp(GameObject& receiver, const PointerEvent& e);
    void deliverDrag(GameObject& receiver, const PointerEvent& e);
    void deliverClick(GameObject& receiver, const PointerEvent& e);
    void pressBindings(const std::string& key);
    void releaseBindings();
    bool holdsAnyKeyOf(const KeyBinding& binding) const;
    bool navigate(const std::string& key);
    void pressAt(GameObject& control, const std::string& key);
    void releaseKeyPresses(const std::string& key);
    // Releases (and clicks, as a lifted finger would) the presses `done` picks.
    template <class Done>
    void releaseWhere(Done done);
    void moveKeyedSliders();
    InputActions& actions() const;

    Engine& engine_;
    Vec2 screenSize_{1280.f, 720.f};
    std::vector<Fed> queue_;
    std::map<int, Pointer> pointers_;
    int primaryId_ = -1;
    int primaryButton_ = 0;
    Vec2 primaryPosition_{0.f};
    bool primaryWentDown_ = false;
    bool primaryWentUp_ = false;
    std::set<std::string, std::less<>> keysHeld_;
    std::set<std::string, std::less<>> keysDown_;
    std::set<std::string, std::less<>> keysUp_;
    std::map<std::string, float, std::less<>> axes_;
    // Controls pressed through their key bindings, each by a pointer of its own, and the
    // focused or cancel control pressed by the input that holds it (`key`).
    struct BindingPress {
        RefBase binding;  // the KeyBinding, or none for a press of the focus navigation
        Ref<GameObject> receiver;
        PointerEvent event;
        std::string key;
    };
    std::vector<BindingPress> bindingPresses_;
    int nextBindingPointer_ = -1;
    InputDevice lastDevice_ = InputDevice::Keyboard;
    std::unique_ptr<FocusNavigator> navigator_;
    std::set<std::string, std::less<>> navigationKeys_;  // held, and taken by the navigation
    std::set<std::string, std::less<>> capturedKeys_;    // held, and given to a capture
    std::function<void(const std::string&)> capture_;
    bool hints_ = true;
    bool sliding_ = false;  // a key binding moved its slider in the last input step
};

}  // namespace gw
