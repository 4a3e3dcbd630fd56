#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/UiRenderer.h"

namespace gw::test {

// What is wrong with the layout of the open panels (the drawn items under `roots`, object path
// prefixes) on a screen of `screen` pixels, one line each:
// - two texts whose letters overlap;
// - a text or control of the panels over a text or control drawn before them that no opaque
//   image of theirs hides (a legend over the buttons behind a dimmed backdrop);
// - a text partly covered by an image drawn after it (wholly hidden by an opaque one is fine);
// - a button's label that spills out of the button;
// - an item that leaves the screen (a picture sized to cover it may).
std::vector<std::string> layoutFaults(const std::vector<UiDrawn>& drawn,
                                      const std::vector<std::string>& roots, Vec2 screen);

}  // namespace gw::test
