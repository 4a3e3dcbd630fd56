#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace gw {

class AudioSource;

// Plays its (looping) source while any of the parts moves against its parent, and stops it
// once they have all been still for `hold` seconds: the hydraulics of a machine's arms, body
// and bucket, heard while they work. A part moves when it turns faster than `degreesPerSecond`
// or slides faster than `unitsPerSecond` in game time; inactive parts are left out, so one
// component can list the parts of every machine of a scene.
class MotionSound final : public Component {
    GW_COMPONENT_DECL(MotionSound)

public:
    Ref<AudioSource> source;
    std::vector<Ref<Transform>> parts;
    float degreesPerSecond = 3.f;
    float unitsPerSecond = 0.05f;
    float hold = 0.15f;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Some part moved in the last frame that had time in it.
    bool moving() const { return moving_; }

private:
    struct Pose {
        bool known = false;
        Quat rotation{1.f, 0.f, 0.f, 0.f};
        Vec3 position{0.f};
    };
    bool anyMoved(float dt);

    std::vector<Pose> last_;
    bool moving_ = false;
    float stillFor_ = 0.f;
};

}  // namespace gw
