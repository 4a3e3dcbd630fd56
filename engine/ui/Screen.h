#pragma once

namespace gw {

// The current engine's screen size in pixels, as the front end set it (UiInput::setScreenSize).
class Screen {
public:
    static int width();
    static int height();
};

}  // namespace gw
