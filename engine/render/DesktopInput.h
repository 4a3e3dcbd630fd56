#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Math.h"

union SDL_Event;
struct _SDL_GameController;

namespace gw {

class AdOverlay;
class Engine;
class UiInput;
class Window;

// Feeds the window's SDL events to the engine's UiInput, as a phone would feed its touches:
//   - the mouse is pointer 0 (its first button down takes it; left is button 0) and each finger
//     of a touch screen a pointer of its own from 1 up, in the UI's screen pixels (origin
//     bottom-left, y up; SDL counts from the top-left in window units);
//   - keys by the names Input knows: SDL's key names in lower case ("up", "w", "space",
//     "escape", "return", "left shift"), the keypad's Enter as "enter";
//   - a game controller through SDL's game-controller layer, each input by its own name
//     (engine/ui/InputNames.h): the buttons ("pad a", "pad start", "pad dpup"), the triggers
//     past half way ("pad rt"), and each stick past half way in a direction ("pad lstick left");
//     the left stick also gives the "Horizontal" and "Vertical" axes.
// The ad overlay sees every press first and keeps the pointers it takes; while it covers the
// screen, keys do not reach the game and Escape (or B) closes what it shows, as a phone's back
// button does. When the window loses the focus every held key and pointer is released.
class DesktopInput {
public:
    DesktopInput(Engine& engine, Window& window, AdOverlay* overlay);
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    void handle(const SDL_Event& e);

    // The name a key has for the game, or "" when it has none.
    static std::string keyName(int sdlKeycode);
    static constexpr float kStickDeadZone = 0.2f;
    static constexpr float kStickAsKey = 0.5f;

private:
    UiInput& ui();
    Vec2 fromWindow(float x, float y) const;  // SDL window units to UI pixels
    void mouseButton(const SDL_Event& e, bool down);
    void mouseMotion(const SDL_Event& e);
    void finger(const SDL_Event& e);
    void key(const SDL_Event& e, bool down);
    void controllerAdded(int deviceIndex);
    void controllerRemoved(int32_t instance);
    void controllerButton(const SDL_Event& e, bool down);
    void controllerAxis(const SDL_Event& e);
    void stickInputs(float value, const char* negative, const char* positive);
    void press(int id, Vec2 position, int button);
    void move(int id, Vec2 position);
    void release(int id, Vec2 position);
    void hold(const std::string& name, bool down);
    void releaseAll();

    Engine& engine_;
    Window& window_;
    AdOverlay* overlay_;
    int mouseButton_ = -1;            // the button holding pointer 0, or -1
    std::map<int64_t, int> fingers_;  // SDL finger id -> pointer id
    std::map<int, Vec2> down_;        // pointers down and where they are
    std::set<std::string> held_;      // keys and gamepad inputs held
    std::map<int32_t, _SDL_GameController*> controllers_;
    bool controllersStarted_ = false;
};

}  // namespace gw
