// Window::displayProblem, apart from the rest of Window: the launcher asks it before any
// window library is loaded, and links none of them.
#include <cstdlib>

#include "engine/render/Window.h"

namespace gw {

namespace {
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && v[0] != '\0';
}
}  // namespace

std::string Window::displayProblem() {
#ifdef __EMSCRIPTEN__
    return "";  // the page's canvas
#endif
    if (envSet("SDL_VIDEODRIVER") || envSet("DISPLAY") || envSet("WAYLAND_DISPLAY")) return "";
    return "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
}

}  // namespace gw
