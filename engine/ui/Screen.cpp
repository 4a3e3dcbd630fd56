/*
 * Reads the screen size from the current engine's UiInput and cuts it to whole pixels.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiInput.h"

namespace gw {

int Screen::width() {
    return int(Engine::current().system<UiInput>().screenSize().x);
}

int Screen::height() {
    return int(Engine::current().system<UiInput>().screenSize().y);
}

}  // namespace gw
