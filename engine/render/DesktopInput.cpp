/*
 * Turns SDL events into what UiInput takes: pointers, named keys and the Horizontal and Vertical
 * axes. handle sorts events by type; mouse and fingers end in press, move and release, while keys,
 * controller buttons, sticks and triggers end in hold. An optional ad overlay is offered pointer
 * presses first and blocks key presses while it covers the screen. down_ and held_ remember what
 * is pressed, so that stray releases are dropped and releaseAll can let go of everything when the
 * window loses focus.
 */
#include "engine/render/DesktopInput.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/AdOverlay.h"
#include "engine/render/Window.h"
#include "engine/ui/UiInput.h"

namespace gw {

namespace {

constexpr float kAxisRange = 32767.f;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The name of a controller's button; "" for those the game has no use for (the guide button,
// paddles, touch pads).
std::string padName(SDL_GameControllerButton b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return "pad a";
        case SDL_CONTROLLER_BUTTON_B:
            return "pad b";
        case SDL_CONTROLLER_BUTTON_X:
            return "pad x";
        case SDL_CONTROLLER_BUTTON_Y:
            return "pad y";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "pad back";
        case SDL_CONTROLLER_BUTTON_START:
            return "pad start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "pad l3";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "pad r3";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "pad lb";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "pad rb";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "pad dpup";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "pad dpdown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "pad dpleft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "pad dpright";
        default:
            return "";
    }
}

float stickValue(int16_t raw) {
    // Raw values run from -32768 to 32767, so the lowest divides to slightly under -1 and is
    // clamped. Values outside the dead zone are not rescaled: the result jumps from 0 to the
    // zone's edge.
    const float v = std::clamp(static_cast<float>(raw) / kAxisRange, -1.f, 1.f);
    return std::abs(v) < DesktopInput::kStickDeadZone ? 0.f : v;
}

}  // namespace

DesktopInput::DesktopInput(Engine& engine, Window& window, AdOverlay* overlay)
    : engine_(engine), window_(window), overlay_(overlay) {
    // A failure costs only the controllers; mouse, touch and keys go on working. The flag also
    // keeps the destructor from quitting a subsystem that never started.
    controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersStarted_)
        Log::warning(std::string("input: no game controllers: ") + SDL_GetError());
}

DesktopInput::~DesktopInput() {
    for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

UiInput& DesktopInput::ui() {
    return engine_.system<UiInput>();
}

std::string DesktopInput::keyName(int sdlKeycode) {
    // SDL names this key "Keypad Enter", while the main one comes out as "return". A key without a
    // name gives an empty string, which hold ignores.
    if (sdlKeycode == SDLK_KP_ENTER) return "enter";
    return lower(SDL_GetKeyName(static_cast<SDL_Keycode>(sdlKeycode)));
}

Vec2 DesktopInput::fromWindow(float x, float y) const {
    // SDL counts window coordinates with y down, and a high-density drawable has more pixels than
    // its window. With an 800x600 window and a 1600x1200 drawable, (100, 50) becomes (200, 1100).
    // A zero-sized window uses a scale of 1 instead of dividing by zero.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.sdlWindow(), &w, &h);
    const float sx =
        w > 0 ? static_cast<float>(window_.drawableWidth()) / static_cast<float>(w) : 1.f;
    const float sy =
        h > 0 ? static_cast<float>(window_.drawableHeight()) / static_cast<float>(h) : 1.f;
    return {x * sx, static_cast<float>(window_.drawableHeight()) - y * sy};
}

void DesktopInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouseButton(e, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            mouseMotion(e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(e);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(e, e.type == SDL_KEYDOWN);
            break;
        // The event's which is a device index when a controller is added, but an instance id when
        // it is removed.
        case SDL_CONTROLLERDEVICEADDED:
            controllerAdded(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            controllerRemoved(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            controllerButton(e, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            controllerAxis(e);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
            break;
        default:
            break;
    }
}

// ---- pointers

void DesktopInput::press(int id, Vec2 p, int button) {
    // Recorded before the overlay is asked, so that release and releaseAll also find the presses
    // the overlay took.
    down_[id] = p;
    if (overlay_ && overlay_->pointerDown(id, p)) return;
    ui().pointerDown(id, p.x, p.y, button);
}

void DesktopInput::move(int id, Vec2 p) {
    if (down_.contains(id)) down_[id] = p;
    if (overlay_ && overlay_->owns(id)) return;
    ui().pointerMove(id, p.x, p.y);
}

void DesktopInput::release(int id, Vec2 p) {
    // A pointer missing from down_ was never pressed or was already let go, for instance by
    // releaseAll, so its late release is dropped.
    if (!down_.erase(id)) return;
    if (overlay_ && overlay_->pointerUp(id, p)) return;
    // pointerUp carries no position, so the UI's pointer is first moved to where the release
    // happened.
    ui().pointerMove(id, p.x, p.y);
    ui().pointerUp(id);
}

void DesktopInput::mouseButton(const SDL_Event& e, bool down) {
    if (e.button.which == SDL_TOUCH_MOUSEID) return;  // the finger events carry touches
    const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                       : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                             : 2;
    const Vec2 p = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    // Pointer 0 belongs to the first button pressed until that button comes up: with left held, a
    // right click changes nothing.
    if (down && mouseButton_ < 0) {
        mouseButton_ = button;
        press(0, p, button);
    } else if (!down && button == mouseButton_) {
        mouseButton_ = -1;
        release(0, p);
    }
}

void DesktopInput::mouseMotion(const SDL_Event& e) {
    if (e.motion.which == SDL_TOUCH_MOUSEID) return;
    move(0, fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
}

void DesktopInput::finger(const SDL_Event& e) {
    // Finger positions are fractions of the window with y down, so they scale straight to the
    // drawable without fromWindow.
    const Vec2 p{e.tfinger.x * static_cast<float>(window_.drawableWidth()),
                 (1.f - e.tfinger.y) * static_cast<float>(window_.drawableHeight())};
    const int64_t fingerId = e.tfinger.fingerId;
    if (e.type == SDL_FINGERDOWN) {
        int id = 1;  // the lowest pointer id no finger holds
        auto taken = [this](int n) {
            return std::any_of(fingers_.begin(), fingers_.end(),
                               [n](const auto& kv) { return kv.second == n; });
        };
        while (taken(id)) ++id;
        fingers_[fingerId] = id;
        press(id, p, 0);
        return;
    }
    auto it = fingers_.find(fingerId);
    if (it == fingers_.end()) return;
    if (e.type == SDL_FINGERMOTION) {
        move(it->second, p);
    } else {
        release(it->second, p);
        fingers_.erase(it);
    }
}

// ---- keys

void DesktopInput::hold(const std::string& name, bool down) {
    if (name.empty()) return;
    const bool wasHeld = held_.contains(name);
    if (down) {
        if (overlay_ && overlay_->covering()) {
            // A key already down before the overlay came up does not count as back.
            if ((name == "escape" || name == "pad b") && !wasHeld) overlay_->back();
            return;
        }
        held_.insert(name);
    } else {
        held_.erase(name);
    }
    if (wasHeld != down) ui().key(name, down);
}

void DesktopInput::key(const SDL_Event& e, bool down) {
    // Blocked presses are not recorded in held_, so without this test a held escape would call the
    // overlay's back again on each repeat.
    if (e.key.repeat) return;
    hold(keyName(e.key.keysym.sym), down);
}

void DesktopInput::releaseAll() {
    // hold and release erase from held_ and down_, so both loops walk copies.
    const auto held = held_;
    for (const std::string& name : held) hold(name, false);
    const auto pointers = down_;
    for (const auto& [id, p] : pointers) release(id, p);
    // Later motion or lift events of fingers still touching then find no entry and are ignored.
    fingers_.clear();
    mouseButton_ = -1;
}

// ---- game controllers

void DesktopInput::controllerAdded(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::warning(std::string("input: controller cannot be opened: ") + SDL_GetError());
        return;
    }
    const int32_t instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (controllers_.contains(instance)) {
        // SDL counts the opens of one device, so this close gives back only the extra open and the
        // stored handle stays valid.
        SDL_GameControllerClose(c);  // already open from the devices present at start
        return;
    }
    controllers_[instance] = c;
    const char* name = SDL_GameControllerName(c);
    Log::info(std::string("input: controller ") + (name ? name : "(unnamed)"));
}

void DesktopInput::controllerRemoved(int32_t instance) {
    auto it = controllers_.find(instance);
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    // What it held lets go, so nothing stays pressed.
    const auto held = held_;
    for (const std::string& name : held)
        if (name.starts_with("pad ")) hold(name, false);
    // Axes are not part of held_, and an unplugged stick sends no event to centre them.
    ui().setAxis("Horizontal", 0.f);
    ui().setAxis("Vertical", 0.f);
}

void DesktopInput::controllerButton(const SDL_Event& e, bool down) {
    hold(padName(static_cast<SDL_GameControllerButton>(e.cbutton.button)), down);
}

void DesktopInput::stickInputs(float value, const char* negative, const char* positive) {
    // Both names are updated on each event, so a stick that falls back under the threshold lets go
    // of its name.
    hold(negative, value <= -kStickAsKey);
    hold(positive, value >= kStickAsKey);
}

void DesktopInput::controllerAxis(const SDL_Event& e) {
    const float v = stickValue(e.caxis.value);
    switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            ui().setAxis("Horizontal", v);
            stickInputs(v, "pad lstick left", "pad lstick right");
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            // A stick pushed fully up reads -32768, which makes v -1 and Vertical 1.
            ui().setAxis("Vertical", -v);  // SDL's stick counts down as positive
            stickInputs(-v, "pad lstick down", "pad lstick up");
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            stickInputs(v, "pad rstick left", "pad rstick right");
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            stickInputs(-v, "pad rstick down", "pad rstick up");
            break;
        // Triggers rest at 0 and only go positive, so one comparison is enough.
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            hold("pad rt", v >= kStickAsKey);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            hold("pad lt", v >= kStickAsKey);
            break;
        default:
            break;
    }
}

}  // namespace gw
