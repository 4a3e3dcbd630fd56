/*
 * Registers the first live route and, on request, turns the waypoint hierarchy into lines and
 * spheres. Drawing fills the public node list as a side effect.
 */
#include "game/racing/aipath.h"

#include "engine/core/Transform.h"

namespace gw {

GW_COMPONENT(aipath);

namespace {
void collect(const Transform& parent, std::vector<Ref<Transform>>& out) {
    for (Transform* child : parent.children()) {
        out.emplace_back(child);
        collect(*child, out);
    }
}
}  // namespace

Ref<aipath>& aipath::registered() {
    static Ref<aipath> route;
    return route;
}

aipath* aipath::instance() {
    return registered().get();
}

void aipath::fields(Fields& f) {
    f("colorLine", colorLine)("nodes", nodes);
}

void aipath::awake() {
    if (!registered()) registered() = this;
}

aipath::Drawing aipath::drawing() {
    // Whatever the field held before, including values from the scene, is replaced on each call.
    nodes.clear();
    collect(transform(), nodes);
    Drawing d{colorLine, {}, {}};
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Vec3 at = nodes[i]->position();
        // Three waypoints A, B and C give the lines C to A, A to B and B to C.
        Vec3 previous(0.f);
        if (i > 0)
            previous = nodes[i - 1]->position();
        else if (nodes.size() > 1)
            previous = nodes.back()->position();
        d.lines.push_back({previous, at});
        d.spheres.push_back(at);
    }
    return d;
}

}  // namespace gw
