/*
 * Builds a RoadGraph from the component's plain node and edge arrays on first use, then hands out
 * the same graph while `built_` is set. Changes to the arrays reach the graph only through a
 * rebuild.
 */
#include "engine/camera/RoadNetwork.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace gw {

GW_COMPONENT(RoadNetwork);

void RoadNetwork::fields(Fields& f) {
    Component::fields(f);
    f("nodes", nodes)("edgeFrom", edgeFrom)("edgeTo", edgeTo);
}

const RoadGraph& RoadNetwork::graph() {
    if (!built_) rebuild();
    return graph_;
}

void RoadNetwork::rebuild() {
    built_ = true;
    // Minimap compares this count to notice that its cached path belongs to an older graph.
    builds_++;
    graph_.clear();
    for (const Vec3& p : nodes) graph_.addNode(p);
    const std::string where = "RoadNetwork " + gameObject().path();
    if (edgeFrom.size() != edgeTo.size())
        Log::error(where + ": edgeFrom has " + std::to_string(edgeFrom.size()) +
                   " entries but edgeTo has " + std::to_string(edgeTo.size()));
    // Unpaired entries at the end of the longer array are dropped, and a bad edge is logged and
    // skipped, so the remaining roads still work.
    const size_t edges = std::min(edgeFrom.size(), edgeTo.size());
    for (size_t i = 0; i < edges; ++i)
        if (!graph_.addEdge(edgeFrom[i], edgeTo[i]))
            Log::error(where + ": edge " + std::to_string(i) + " joins node " +
                       std::to_string(edgeFrom[i]) + " to node " + std::to_string(edgeTo[i]) +
                       ", but the nodes are 0 to " + std::to_string(int(nodes.size()) - 1) +
                       " and an edge needs two different ones");
}

}  // namespace gw
