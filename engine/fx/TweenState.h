#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/fx/Ease.h"

namespace gw {

class Engine;
class Transform;

// What a tween changes.
enum class TweenProperty { Position, LocalPosition, Rotation, LocalRotation, Scale, Value };

// What happens at the end of each cycle but the last: start over, turn back, or carry on
// from where the cycle ended.
enum class LoopType : int32_t { Restart, Yoyo, Incremental };
const EnumNames& loopTypeNames();  // "restart", "yoyo", "incremental"

// How rotations move: the shortest way between the two orientations, or through the Euler
// angles as numbers (so (0, 360, 0) is a full turn).
enum class RotateMode : int32_t { Shortest, Euler };
const EnumNames& rotateModeNames();  // "shortest", "euler"

// Set before the tween first starts; they shape every cycle.
struct TweenSettings {
    double duration = 1.0;  // seconds per cycle
    double delay = 0.0;     // seconds before the first cycle, again after a restart
    Ease ease = Ease::OutQuad;
    int loops = 1;  // cycles in all; -1 runs without end
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Shortest;
    bool relative = false;  // the end value is an offset from the start value
    bool unscaled = false;  // runs on real time, through pauses
    bool autoKill = true;   // removed once complete (kept ones can be restarted)
};

// One tween's settings and run state. The tween system owns it; Tween handles point at it.
class TweenState {
public:
    TweenState(Engine& engine, TweenProperty property, Transform* target, const Vec3& end);

    TweenProperty property;
    Ref<Transform> target;
    // Value tweens: the object whose end ends the tween, and where each value goes.
    RefBase owner;
    bool hasOwner = false;
    std::function<void(float)> setter;
    Vec3 end{0.f};  // position, scale or Euler angles; x for a value tween
    TweenSettings settings;
    std::function<void()> onComplete;

    // Run state.
    double elapsed = 0.0;  // seconds since the (re)start, delay included
    bool playing = true;
    bool completed = false;
    bool killed = false;

    // The system's step: `dt` seconds on this tween's clock in frame `frame`.
    void advance(double dt, uint64_t frame);
    // Back to the start values, then plays again.
    void restart(bool includeDelay);
    // Jumps to the end of the last cycle (of the first, when endless) and reports completion.
    void complete();
    void kill(bool completeFirst);
    // Starts at `value` and goes to where the target is now; applied at once.
    void startFrom(const Vec3& value);
    // A value tween's start.
    void setValueStart(float value);
    // The target or owner has been destroyed.
    bool orphaned() const;

private:
    void capture(bool reversed, const Vec3& fromValue);
    void evaluate();
    // `s` is the progress measured in cycles: 0 the start, 1 the end of one cycle.
    void apply(float s);
    float progress(long cycle, double fraction) const;
    void finish();
    uint64_t currentFrame() const;

    Engine* engine_;
    uint64_t skipFrame_ = 0;  // a tween made or restarted inside a frame moves from the next
    bool captured_ = false;
    Vec3 from_{0.f}, to_{0.f};
    Quat fromQ_{1.f, 0.f, 0.f, 0.f};
    Vec3 axis_{0.f, 1.f, 0.f};
    float angle_ = 0.f;
};

}  // namespace gw
