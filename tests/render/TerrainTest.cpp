/*
 * Checks terrain height lookup, grid validation and mesh building on small grids held in memory,
 * with no engine or window. The lookup and mesh tests share one hill, so their expected numbers
 * come from the same nine points. The validation test sets only resolution and heights, leaving
 * size at its default.
 */
#include <gtest/gtest.h>

#include "engine/graphics/MeshData.h"
#include "engine/graphics/Terrain.h"

namespace gw {
namespace {

// A 3 x 3 grid on 20 x 20 m with a 5 m hill in the middle.
void shapeHill(Terrain& t) {
    t.size = {20.f, 5.f, 20.f};
    t.resolution = 3;
    // Heights are fractions of size.y, so the middle 1 stands 5 m high; three points across 20 m
    // lie 10 m apart.
    t.heights = {0, 0, 0, 0, 1, 0, 0, 0, 0};
}

TEST(TerrainTest, HeightsAreInterpolatedBetweenGridPointsAndClampedAtTheEdges) {
    Terrain t;
    shapeHill(t);
    EXPECT_FLOAT_EQ(t.heightAt(10.f, 10.f), 5.f);
    EXPECT_FLOAT_EQ(t.heightAt(5.f, 10.f), 2.5f);
    // Halfway along both axes of a cell with one raised corner: 0.5 * 0.5 * 5 = 1.25.
    EXPECT_FLOAT_EQ(t.heightAt(5.f, 5.f), 1.25f);
    EXPECT_FLOAT_EQ(t.heightAt(0.f, 0.f), 0.f);
    EXPECT_FLOAT_EQ(t.heightAt(-50.f, 10.f), 0.f);
    EXPECT_FLOAT_EQ(t.heightAt(10.f, 500.f), 0.f);
}

TEST(TerrainTest, FaultyGridsAreNamedAndLieFlat) {
    struct Case {
        int resolution;
        size_t heights;
        std::string problem;
    };
    const Case cases[] = {
        {3, 9, ""},
        {3, 0, ""},
        {1, 0, "resolution 1 is below 2"},
        {3, 8, "heights holds 8 values, resolution 3 needs 9"},
    };
    for (const Case& c : cases) {
        Terrain t;
        t.resolution = c.resolution;
        // Ones, because a grid of zeros would read 0 even if the fault went unnoticed.
        t.heights.assign(c.heights, 1.f);
        EXPECT_EQ(t.problem(), c.problem) << c.resolution << " / " << c.heights;
        if (!c.problem.empty()) {
            EXPECT_FLOAT_EQ(t.heightAt(1.f, 1.f), 0.f);
        }
    }
}

TEST(TerrainTest, MeshFollowsTheGridWithNormalsLeaningDownhill) {
    Terrain t;
    shapeHill(t);
    const MeshData m = makeTerrainMesh(t);
    ASSERT_EQ(m.vertices.size(), 9u);
    EXPECT_EQ(m.triangleCount(), 8u);
    EXPECT_EQ(m.vertices[4].position, Vec3(10.f, 5.f, 10.f));
    EXPECT_EQ(m.vertices[4].normal, Vec3(0.f, 1.f, 0.f));  // the top of the hill is level
    // Vertices run along x first, then z, so index 3 is x 0, z 10.
    EXPECT_LT(m.vertices[3].normal.x, 0.f);                // west of the top: faces west
    EXPECT_LT(m.vertices[1].normal.z, 0.f);                // south of the top: faces south
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const Vec3 a = m.vertices[m.indices[i]].position;
        const Vec3 face = glm::cross(m.vertices[m.indices[i + 1]].position - a,
                                     m.vertices[m.indices[i + 2]].position - a);
        EXPECT_GT(face.y, 0.f) << "triangle " << i / 3 << " faces down";
    }
}

}  // namespace
}  // namespace gw
