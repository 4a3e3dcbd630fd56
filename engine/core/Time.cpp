/*
 * Reads and changes the clocks of the current engine, kept there as doubles and mostly handed out
 * as floats. An engine must be current before any of these calls.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace gw {

namespace {
TimeState& clocks() { return Engine::current().time(); }
}  // namespace

float Time::deltaTime() {
    const TimeState& t = clocks();
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(clocks().unscaledDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(clocks().fixedDeltaTime); }
// A step of zero or less becomes 0.0001 s, so the step stays positive.
void Time::setFixedDeltaTime(float seconds) { clocks().fixedDeltaTime = std::max(seconds, 1e-4f); }
float Time::time() { return static_cast<float>(clocks().time); }
// Keeps the precision a float loses in long runs: near 100000 s neighbouring floats are about
// 0.008 s apart.
double Time::timeAsDouble() { return clocks().time; }
float Time::unscaledTime() { return static_cast<float>(clocks().unscaledTime); }
float Time::timeScale() { return static_cast<float>(clocks().timeScale); }
void Time::setTimeScale(float scale) { clocks().timeScale = std::max(scale, 0.f); }
uint64_t Time::frameCount() { return clocks().frameCount; }

}  // namespace gw
