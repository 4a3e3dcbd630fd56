#pragma once

#include <vector>

#include "engine/camera/RoadGraph.h"
#include "engine/core/Component.h"

namespace gw {

// A level's roads as scene data: node positions in world space and the edges between them
// as two lists of node indices (edge i joins edgeFrom[i] and edgeTo[i]).
class RoadNetwork : public Component {
    GW_COMPONENT_DECL(RoadNetwork)

public:
    std::vector<Vec3> nodes;
    std::vector<int32_t> edgeFrom;
    std::vector<int32_t> edgeTo;

    void fields(Fields& f) override;

    // Built from the fields on first use; faulty edges are logged and left out.
    const RoadGraph& graph();
    // Builds again after code changed the fields.
    void rebuild();
    // Grows at each build, so users can tell their cached routes are stale.
    int buildCount() const { return builds_; }

private:
    RoadGraph graph_;
    bool built_ = false;
    int builds_ = 0;
};

}  // namespace gw
