/*
 * Checks route finding, nearest-node lookup and edge refusal on one small map, which each test
 * builds afresh through block() so that no change carries over to another test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/RoadGraph.h"

namespace gw::test {
namespace {

// A square block with a diagonal short cut, and a node no road reaches:
//
//   3 ----- 2
//   |     / |
//   |   /   |
//   0 - 4 - 1        5 (alone)
RoadGraph block() {
    RoadGraph g;
    for (const Vec3& p : {Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 10), Vec3(0, 0, 10),
                          Vec3(5, 0, 0), Vec3(100, 0, 100)})
        g.addNode(p);
    // The bottom side is split at node 4, so 0 to 1 has no edge of its own and costs 5 + 5. Node 5
    // gets no edge and serves as the unreachable goal.
    for (auto [a, b] : {std::pair{0, 4}, {4, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}})
        EXPECT_TRUE(g.addEdge(a, b));
    return g;
}

TEST(RoadGraphTest, TheShortestRouteIsFound) {
    const RoadGraph g = block();
    struct Case {
        int from, to;
        std::vector<int> path;
        float length;
    };
    // From 4 to 2 the way over 1 costs 5 + 10 = 15 and beats the way over 0, 5 + 14.14. An
    // unreachable goal (5) and an unknown one (9) both give an empty path of length 0, while a
    // node to itself gives a path of one node.
    const Case cases[] = {
        {0, 1, {0, 4, 1}, 10.f}, {0, 2, {0, 2}, std::sqrt(200.f)},
        {4, 2, {4, 1, 2}, 15.f}, {3, 4, {3, 0, 4}, 15.f},
        {3, 3, {3}, 0.f},        {0, 5, {}, 0.f},
        {0, 9, {}, 0.f},
    };
    for (const Case& c : cases) {
        const std::vector<int> path = g.findPath(c.from, c.to);
        EXPECT_EQ(path, c.path) << c.from << " to " << c.to;
        EXPECT_FLOAT_EQ(g.pathLength(path), c.length) << c.from << " to " << c.to;
    }
}

TEST(RoadGraphTest, TheNearestNodeIsTheClosestOne) {
    const RoadGraph g = block();
    EXPECT_EQ(g.nearestNode({4, 0, 1}), 4);
    EXPECT_EQ(g.nearestNode({9, 3, 12}), 2);
    EXPECT_EQ(RoadGraph().nearestNode({0, 0, 0}), -1);
}

TEST(RoadGraphTest, EdgesNeedTwoExistingDifferentNodes) {
    RoadGraph g = block();
    EXPECT_FALSE(g.addEdge(0, 0));
    // The block has nodes 0 to 5, so 6 is the first index past the end.
    EXPECT_FALSE(g.addEdge(0, 6));
    EXPECT_FALSE(g.addEdge(-1, 2));
    EXPECT_EQ(g.findPath(0, 5), std::vector<int>{});
}

}  // namespace
}  // namespace gw::test
