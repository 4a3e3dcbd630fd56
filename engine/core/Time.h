#pragma once

#include <cstdint>

namespace gw {

// The clocks of one running engine, in seconds.
struct TimeState {
    double timeScale = 1.0;
    double fixedDeltaTime = 0.02;  // physics step, a setting
    double deltaTime = 0.0;        // scaled length of this frame
    double unscaledDeltaTime = 0.0;
    double time = 0.0;           // game time: advances only while the time scale is above 0
    double unscaledTime = 0.0;   // real time since start
    double fixedTime = 0.0;      // game time of the last physics step
    double fixedAccumulator = 0.0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    int maxFixedStepsPerFrame = 8;  // a slow frame catches up at most this far
};

// Reads and sets the clocks of the current engine, the way game code asks for them.
class Time {
public:
    // Inside a fixed update this is the fixed step, as physics code expects.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    static void setTimeScale(float scale);
    static uint64_t frameCount();
};

}  // namespace gw
