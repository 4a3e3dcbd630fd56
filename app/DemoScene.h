#pragma once

#include "engine/core/Scene.h"

namespace gw {

// A small scene made in code: a machine that drives a lap around a marker and reports
// what it does. It shows the engine running before the game's own scenes exist.
SceneEntry demoScene();

}  // namespace gw
