#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace gw {

// What game code asks of the pointer and the keyboard in the current frame, read from the
// current engine's UiInput. Mouse button 0 is the primary pointer (the mouse's left button,
// or the first finger of a touch); positions are screen pixels, origin bottom-left, y up.
class Input {
public:
    static Vec2 mousePosition();
    static bool getMouseButton(int button);
    // The primary pointer went down (up) in this frame's input step.
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    // Pointers down now (fingers on the screen).
    static int touchCount();

    static bool getKey(std::string_view name);
    static bool getKeyDown(std::string_view name);
    static bool getKeyUp(std::string_view name);
    // "Horizontal" and "Vertical" from the arrow and WASD keys and any value fed for them.
    static float getAxis(std::string_view name);
};

}  // namespace gw
