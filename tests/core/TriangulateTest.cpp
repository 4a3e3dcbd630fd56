#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Triangulate.h"

namespace gw {
namespace {

float area(const std::array<Vec2, 3>& t) {
    return 0.5f * ((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x));
}

TEST(TriangulateTest, OutlinesOfEitherWindingBecomeCounterClockwiseTrianglesOfTheSameArea) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        float area;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4.f},
        {"square clockwise", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4.f},
        {"L", {{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}}, 3.f},
        // A jigsaw-like tab on top of a unit square.
        {"tab",
         {{0, 0}, {1, 0}, {1, 1}, {0.6f, 1}, {0.6f, 1.3f}, {0.4f, 1.3f}, {0.4f, 1}, {0, 1}},
         1.06f},
    };
    for (const Case& c : cases) {
        const auto tris = triangulate(c.outline);
        EXPECT_EQ(tris.size(), c.outline.size() - 2) << c.name;
        float sum = 0.f;
        for (const auto& t : tris) {
            EXPECT_GT(area(t), 0.f) << c.name;
            sum += area(t);
        }
        EXPECT_NEAR(sum, c.area, 1e-4f) << c.name;
    }
    EXPECT_TRUE(isConvex(cases[0].outline));
    EXPECT_FALSE(isConvex(cases[2].outline));
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

TEST(ConvexPartsTest, AnOutlineBecomesFewConvexPartsOfAtMostTheCornersAskedThatCoverIt) {
    // A unit square with a round tab on top and a round blank on the right, as a jigsaw piece.
    std::vector<Vec2> piece{{0.f, 0.f}, {1.f, 0.f}, {1.f, 0.35f}};
    for (int i = 0; i <= 8; ++i) {  // the blank, a half circle into the square
        const float a = -1.5708f + 3.14159f * static_cast<float>(i) / 8.f;
        piece.push_back({1.f - 0.15f * std::cos(a), 0.5f + 0.15f * std::sin(a)});
    }
    piece.push_back({1.f, 1.f});
    for (int i = 0; i <= 8; ++i) {  // the tab, a half circle out of the top
        const float a = 3.14159f * static_cast<float>(i) / 8.f;
        piece.push_back({0.5f + 0.15f * std::cos(a), 1.f + 0.15f * std::sin(a)});
    }
    piece.push_back({0.f, 1.f});
    const auto parts = convexParts(piece, 8);
    float sum = 0.f;
    for (const auto& part : parts) {
        EXPECT_LE(part.size(), 8u);
        EXPECT_TRUE(isConvex(part));
        EXPECT_GT(signedArea(part), 0.f);  // counter-clockwise
        sum += signedArea(part);
    }
    EXPECT_NEAR(sum, signedArea(piece), 1e-4f);
    EXPECT_LT(parts.size(), triangulate(piece).size());
}

}  // namespace
}  // namespace gw
