/*
 * Checks generated primitive meshes as geometry: their bounds, normals, indices and the winding of
 * their triangles. One parameterised test runs the same checks over seven pairs of shape and size,
 * and a second one looks at the round ends of a long capsule.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/MeshData.h"

namespace gw {
namespace {

struct ShapeCase {
    Primitive primitive;
    Vec3 size;
};

// gtest finds this overload through the namespace of ShapeCase and uses it to print the parameter;
// without it a failure would show raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << primitiveName(c.primitive) << " " << c.size.x << " x " << c.size.y << " x " << c.size.z;
}

class PrimitiveMeshTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveMeshTest, FillsItsSizeWithOutwardFacingTriangles) {
    const ShapeCase c = GetParam();
    const MeshData m = makePrimitiveMesh(c.primitive, c.size);
    ASSERT_GT(m.triangleCount(), 0u);
    ASSERT_EQ(m.indices.size() % 3, 0u);

    // Meshes are centred on the origin, so the bounds are plus and minus half the size. The plane
    // is flat, so {10, 0, 6} gives {5, 0, 3}.
    const Vec3 half =
        c.primitive == Primitive::Plane ? Vec3(c.size.x, 0.f, c.size.z) * 0.5f : c.size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(m.boundsMax()[axis], half[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(m.boundsMin()[axis], -half[axis], 1e-4f) << "axis " << axis;
    }
    for (const MeshVertex& v : m.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
        // The solids are convex around their centre, so normals point away from it; the plane
        // faces up.
        const Vec3 outward = c.primitive == Primitive::Plane ? Vec3(0, 1, 0) : v.position;
        // A vertex at the centre itself has no outward direction to compare with.
        if (glm::length(outward) > 1e-4f) {
            EXPECT_GT(glm::dot(v.normal, outward), 0.f);
        }
    }
    int faces = 0;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        // An assertion that ends the test, because the next lines read the vertices through these
        // indices.
        for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[t + k], m.vertices.size());
        const MeshVertex& a = m.vertices[m.indices[t]];
        const MeshVertex& b = m.vertices[m.indices[t + 1]];
        const MeshVertex& d = m.vertices[m.indices[t + 2]];
        // The direction follows from the order of the corners, so swapping two indices flips it;
        // the length is twice the triangle's area.
        const Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
        if (glm::length(face) < 1e-7f) continue;  // the collapsed rings at poles and cap centres
        ++faces;
        // The corner normals are summed because on a curved shape no single one of them is the
        // normal of the flat face.
        EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0.f) << "triangle " << t / 3;
    }
    // A mesh made up of nothing but collapsed triangles would skip the winding check every time
    // and pass without this.
    EXPECT_GT(faces, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest,
                         testing::Values(ShapeCase{Primitive::Box, {2.f, 3.f, 4.f}},
                                         ShapeCase{Primitive::Plane, {10.f, 0.f, 6.f}},
                                         ShapeCase{Primitive::Sphere, {1.f, 1.f, 1.f}},
                                         ShapeCase{Primitive::Sphere, {2.f, 1.f, 3.f}},
                                         ShapeCase{Primitive::Cylinder, {1.f, 4.f, 2.f}},
                                         ShapeCase{Primitive::Capsule, {1.f, 3.f, 1.f}},
                                         ShapeCase{Primitive::Capsule, {2.f, 1.f, 2.f}}),
                         [](const testing::TestParamInfo<ShapeCase>& shape) {
                             // Sphere and Capsule each appear twice and test names must be unique,
                             // hence the index at the end.
                             return std::string(primitiveName(shape.param.primitive)) +
                                    std::to_string(shape.index);
                         });

// The total height of 4 puts the top at y = 2, and the radius of 0.5 puts the cap's centre at 1.5.
// Caps stretched along with the height would miss the 0.5 distance.
TEST(CapsuleMeshTest, KeepsRoundEndsOfItsWidthWhenLong) {
    const MeshData m = makeCapsuleMesh({1.f, 4.f, 1.f});
    // Points at the very top lie on a half sphere of radius 0.5 around (0, 1.5, 0).
    for (const MeshVertex& v : m.vertices)
        if (v.position.y > 1.5f) {
            EXPECT_NEAR(glm::length(v.position - Vec3(0, 1.5f, 0)), 0.5f, 1e-4f);
        }
}

}  // namespace
}  // namespace gw
