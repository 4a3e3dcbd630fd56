#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

// Roads as a graph: nodes at world positions and two-way edges between them, each as long
// as the straight line it stands for. Finds the shortest route between two nodes (A*, with
// the straight-line distance as its estimate, which never overestimates on such a graph).
class RoadGraph {
public:
    int addNode(const Vec3& position);
    // False, changing nothing, when a node does not exist or the edge joins a node to itself.
    bool addEdge(int a, int b);
    void clear();

    size_t nodeCount() const { return nodes_.size(); }
    const Vec3& node(int i) const { return nodes_[static_cast<size_t>(i)]; }
    // The node closest to `point`, or -1 when there are none.
    int nearestNode(const Vec3& point) const;
    // Node indices from `from` to `to`, both included; empty when no road joins them.
    std::vector<int> findPath(int from, int to) const;
    float pathLength(const std::vector<int>& path) const;

private:
    std::vector<Vec3> nodes_;
    std::vector<std::vector<std::pair<int, float>>> edges_;  // per node: (neighbour, length)
};

}  // namespace gw
