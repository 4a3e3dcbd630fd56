#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

// Marks the container of an opponent's waypoints and says how to draw the route for whoever
// lays it out: a line into each waypoint from the one before it (into the first from the last,
// the route being a loop, or from the world's origin when there is only one) and a sphere of
// radius 5 m around each. The race itself reads the waypoints through the opponent's `path`.
class aipath final : public Component {
    GW_COMPONENT_DECL(aipath)

public:
    // The first route created, while it lives.
    static aipath* instance();

    Color colorLine{1.f, 0.f, 0.f, 1.f};
    std::vector<Ref<Transform>> nodes;  // filled by drawing()

    void fields(Fields& f) override;
    void awake() override;

    struct Line {
        Vec3 from, to;
    };
    struct Drawing {
        Color color;
        std::vector<Line> lines;
        std::vector<Vec3> spheres;  // centres
    };
    // Rebuilds `nodes` from the waypoints (every descendant, depth first, in scene order) and
    // returns what to draw for them.
    Drawing drawing();

    static constexpr float kSphereRadius = 5.f;  // m

private:
    static Ref<aipath>& registered();
};

}  // namespace gw
