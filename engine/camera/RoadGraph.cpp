/*
 * Stores nodes and edges by index and searches them for the shortest path. Indices are handed out
 * in the order nodes are added and hold until clear; `edges_` grows in step with `nodes_`, so one
 * index serves both.
 */
#include "engine/camera/RoadGraph.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>

namespace gw {

int RoadGraph::addNode(const Vec3& position) {
    nodes_.push_back(position);
    edges_.emplace_back();
    return static_cast<int>(nodes_.size()) - 1;
}

bool RoadGraph::addEdge(int a, int b) {
    const int n = static_cast<int>(nodes_.size());
    // Checking here lets findPath index its arrays by neighbour without further tests.
    if (a < 0 || b < 0 || a >= n || b >= n || a == b) return false;
    const float length = glm::distance(node(a), node(b));
    edges_[static_cast<size_t>(a)].emplace_back(b, length);
    edges_[static_cast<size_t>(b)].emplace_back(a, length);
    return true;
}

void RoadGraph::clear() {
    nodes_.clear();
    edges_.clear();
}

int RoadGraph::nearestNode(const Vec3& point) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const float d = glm::distance(nodes_[i], point);
        // The strict comparison gives a tie to the node added first.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

std::vector<int> RoadGraph::findPath(int from, int to) const {
    const int n = static_cast<int>(nodes_.size());
    if (from < 0 || to < 0 || from >= n || to >= n) return {};
    constexpr float kUnseen = std::numeric_limits<float>::max();
    std::vector<float> cost(nodes_.size(), kUnseen);
    std::vector<int> cameFrom(nodes_.size(), -1);
    using Entry = std::pair<float, int>;  // (cost so far + estimate, node)
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<size_t>(from)] = 0.f;
    open.emplace(glm::distance(node(from), node(to)), from);
    while (!open.empty()) {
        const int at = open.top().second;
        open.pop();
        // The estimate never exceeds the real remaining length, so once the goal is the cheapest
        // open entry, no other entry can lead to a shorter path.
        if (at == to) break;
        for (const auto& [next, length] : edges_[static_cast<size_t>(at)]) {
            const float c = cost[static_cast<size_t>(at)] + length;
            // A node is queued again whenever a cheaper way to it turns up. Its older entries stay
            // in the queue and, when taken later, find nothing to improve.
            if (c >= cost[static_cast<size_t>(next)]) continue;
            cost[static_cast<size_t>(next)] = c;
            cameFrom[static_cast<size_t>(next)] = at;
            open.emplace(c + glm::distance(node(next), node(to)), next);
        }
    }
    if (cost[static_cast<size_t>(to)] == kUnseen) return {};
    std::vector<int> path;
    // The start keeps -1 because no cost beats its 0, which ends the walk back. When `from` equals
    // `to`, the path is that single node.
    for (int at = to; at != -1; at = cameFrom[static_cast<size_t>(at)]) path.push_back(at);
    std::reverse(path.begin(), path.end());
    return path;
}

float RoadGraph::pathLength(const std::vector<int>& path) const {
    // A path of one node or none has length 0.
    float total = 0.f;
    for (size_t i = 1; i < path.size(); ++i)
        total += glm::distance(node(path[i - 1]), node(path[i]));
    return total;
}

}  // namespace gw
