#pragma once

#include <cmath>

#include "engine/core/Engine.h"

namespace gw::test {

inline constexpr double kFrame = 1.0 / 60.0;

// Runs whole 1/60 s frames covering `seconds` of real time.
inline void run(Engine& e, double seconds) {
    for (long i = std::lround(seconds / kFrame); i > 0; --i) e.tick(kFrame);
}

}  // namespace gw::test
