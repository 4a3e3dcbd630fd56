#pragma once

#include <SDL.h>

#include "engine/core/Math.h"

namespace gw::test {

// Events as SDL delivers them, at a UI point (origin bottom-left) of a window `height` high.
inline SDL_Event mouseButton(bool down, Vec2 ui, int height) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(ui.x);
    e.button.y = static_cast<Sint32>(static_cast<float>(height) - ui.y);
    return e;
}

inline SDL_Event keyEvent(bool down, SDL_Keycode key) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

inline SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, Vec2 ui, Vec2 screen) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = ui.x / screen.x;
    e.tfinger.y = 1.f - ui.y / screen.y;
    return e;
}

}  // namespace gw::test
