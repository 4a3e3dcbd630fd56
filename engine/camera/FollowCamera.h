#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gw {

class Transform;

// Where the follow rig takes the direction "behind the target" from: the way the target
// faces, or the way it last moved (so a machine reversing is watched from where it goes).
enum class HeadingMode : int32_t { TargetForward, PositionDelta };

// One ring the camera can travel on: `height` above the target, `radius` out from it, and
// the offset of the aim point from the look-at target, in the target's own axes.
struct OrbitRig {
    float height = 0.f;
    float radius = 0.f;
    Vec3 trackedObjectOffset{0.f};
};

// An orbiting camera rig on the camera's object. Three rings, top, middle and bottom, stand
// around the follow target; the vertical axis value (0 bottom, 0.5 middle, 1 top) blends
// between them and the horizontal axis value (degrees) turns the camera around the target
// from its heading. Game code feeds both axes each frame through the inputs (a touch pad's
// drag). The camera follows in the late update, damped, and aims at the look-at target.
// The player's camera settings (engine/prefs/PlayerSettings.h) scale the rigs' distance and
// the orbit's speed, and may turn the orbit the other way.
class FollowCamera : public Component {
    GW_COMPONENT_DECL(FollowCamera)

public:
    enum class Rig { Top, Middle, Bottom };

    Ref<Transform> follow;
    Ref<Transform> lookAt;
    std::array<OrbitRig, 3> rigs{{{5.f, 3.f, {}}, {2.5f, 6.f, {}}, {0.5f, 4.f, {}}}};
    HeadingMode headingMode = HeadingMode::TargetForward;
    float xAxisValue = 0.f;        // degrees around the target from its heading, kept in 0..360
    float yAxisValue = 0.5f;       // 0..1
    float xAxisSpeed = 30.f;       // degrees a second for an input of 1
    float yAxisSpeed = 0.3f;       // axis units a second for an input of 1
    float positionDamping = 0.1f;  // seconds; the gap to the rig's point shrinks by e in this
    float headingDamping = 0.2f;   // seconds, likewise for the heading; 0 follows at once

    // Orbit inputs for this frame; they stay until set again.
    float xAxisInput = 0.f;
    float yAxisInput = 0.f;

    void fields(Fields& f) override;

    OrbitRig& rig(Rig which) { return rigs[static_cast<size_t>(which)]; }
    // Both targets at once; null clears them.
    void setTarget(GameObject* target);
    void setFollow(GameObject* target);
    void setLookAt(GameObject* target);
    void setHeadingMode(HeadingMode mode) { headingMode = mode; }

    // The rig at the current vertical axis value.
    OrbitRig blendedRig() const;
    // The heading in use (degrees, damped), and where the rig would put the camera now.
    float heading() const { return heading_; }
    Vec3 desiredPosition() const;
    // Places the camera on the rig at the next late update without damping (after a cut).
    void snap() { snap_ = true; }

    void lateUpdate() override;

private:
    void moveAxes(float dt);
    float distanceShare() const;
    void updateHeading(const Transform& target, float dt);
    void aim();

    float heading_ = 0.f;
    float wantedHeading_ = 0.f;
    Vec3 lastFollowPosition_{0.f};
    const Transform* lastFollow_ = nullptr;
    bool snap_ = true;
};

}  // namespace gw
