/*
 * Turns a shape description and a scale into a Bullet collision shape, held together with the
 * arrays it reads from and a volume figure. buildShape picks a helper by kind. Boxes and spheres
 * always succeed, while the other kinds can fail by returning null with a message in the error
 * string. Scale is baked into the dimensions or vertices, except for terrain, which uses Bullet's
 * local scaling. Shapes that Bullet can only use on unmoving bodies are marked fixedOnly.
 */
#include "engine/physics/internal/ShapeBuilder.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/BulletMath.h"

namespace gw::physics_detail {

namespace {

constexpr float kMinExtent = 1e-3f;  // m; thinner shapes are thickened to this
constexpr float kPi = 3.14159265f;

float maxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

std::unique_ptr<ShapeHolder> box(const ShapeDesc& d, const Vec3& scale) {
    auto h = std::make_unique<ShapeHolder>();
    // The absolute value lets a mirrored object keep a valid box: size 2 at scale -1.5 gives a
    // half extent of 1.5.
    const Vec3 half = glm::max(glm::abs(d.size * scale) * 0.5f, Vec3(kMinExtent));
    h->shape = std::make_unique<btBoxShape>(toBt(half));
    h->volume = 8.f * half.x * half.y * half.z;
    return h;
}

std::unique_ptr<ShapeHolder> sphere(const ShapeDesc& d, const Vec3& scale) {
    auto h = std::make_unique<ShapeHolder>();
    // A sphere cannot stretch unevenly, so the largest axis scale wins: radius 0.5 at scale (1,
    // -3, 2) becomes 1.5.
    const float r =
        std::max(std::abs(d.radius) * maxAbs(maxAbs(scale.x, scale.y), scale.z), kMinExtent);
    h->shape = std::make_unique<btSphereShape>(r);
    h->volume = 4.f / 3.f * kPi * r * r * r;
    return h;
}

std::unique_ptr<ShapeHolder> capsule(const ShapeDesc& d, const Vec3& scale, std::string& error) {
    if (d.axis < 0 || d.axis > 2) {
        error = "capsule direction " + std::to_string(d.axis) + " is not 0, 1 or 2";
        return nullptr;
    }
    const int a = d.axis;
    // The two axes other than the capsule's own: for axis 1 these are 2 and 0.
    const float across = maxAbs(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    const float r = std::max(std::abs(d.radius) * across, kMinExtent);
    const float length = std::abs(d.height * scale[a]);
    // The described height runs tip to tip, whereas Bullet wants the distance between the cap
    // centres. Height 2 with radius 0.5 gives 1; a height under twice the radius gives 0, which
    // leaves a sphere.
    const float cylinder = std::max(length - 2.f * r, 0.f);
    auto h = std::make_unique<ShapeHolder>();
    if (a == 0)
        h->shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
    else if (a == 1)
        h->shape = std::make_unique<btCapsuleShape>(r, cylinder);
    else
        h->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    h->volume = kPi * r * r * cylinder + 4.f / 3.f * kPi * r * r * r;
    return h;
}

// Stands in for a mesh's true volume with that of its bounding box; the floor keeps the result
// above zero.
float aabbVolume(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 e = hi - lo;
    return std::max(e.x() * e.y() * e.z(), 1e-9f);
}

std::unique_ptr<ShapeHolder> mesh(const ShapeDesc& d, const Vec3& scale, bool moving,
                                  std::string& error) {
    const auto& verts = *d.vertices;
    const auto& tris = *d.triangles;
    // Bullet's triangle mesh shape is for static bodies only, so a moving mesh becomes its convex
    // hull even if not marked convex. Hulls use just the vertices, so the triangle checks are
    // skipped for them.
    const bool hull = moving || d.convex;
    if (verts.size() < 3) {
        error = "mesh has " + std::to_string(verts.size()) + " vertices, needs at least 3";
        return nullptr;
    }
    if (!hull && (tris.empty() || tris.size() % 3 != 0)) {
        error = "mesh has " + std::to_string(tris.size()) +
                " triangle indices, needs a non-zero multiple of 3";
        return nullptr;
    }
    for (size_t i = 0; !hull && i < tris.size(); ++i)
        if (tris[i] < 0 || static_cast<size_t>(tris[i]) >= verts.size()) {
            error = "triangle index " + std::to_string(i) + " is " + std::to_string(tris[i]) +
                    ", outside 0.." + std::to_string(verts.size() - 1);
            return nullptr;
        }
    auto h = std::make_unique<ShapeHolder>();
    h->vertices.reserve(verts.size() * 3);
    for (const Vec3& v : verts) {
        const Vec3 s = v * scale;
        h->vertices.insert(h->vertices.end(), {s.x, s.y, s.z});
    }
    if (hull) {
        h->shape =
            std::make_unique<btConvexHullShape>(h->vertices.data(), static_cast<int>(verts.size()),
                                                static_cast<int>(3 * sizeof(btScalar)));
    } else {
        h->indices.assign(tris.begin(), tris.end());
        // The index array keeps raw pointers into the holder's vectors and the shape points at the
        // array, so those vectors must not be resized and must live as long as the shape.
        h->mesh = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(tris.size() / 3), h->indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(verts.size()), h->vertices.data(),
            static_cast<int>(3 * sizeof(btScalar)));
        h->shape = std::make_unique<btBvhTriangleMeshShape>(h->mesh.get(), true);
        h->fixedOnly = true;
    }
    h->volume = aabbVolume(*h->shape);
    return h;
}

std::unique_ptr<ShapeHolder> heightfield(const ShapeDesc& d, const Vec3& scale,
                                         std::string& error) {
    const auto& samples = *d.heights;
    if (d.resolutionX < 2 || d.resolutionZ < 2) {
        error = "terrain resolution " + std::to_string(d.resolutionX) + " x " +
                std::to_string(d.resolutionZ) + " needs at least 2 samples each way";
        return nullptr;
    }
    // Widened before multiplying, so large resolutions do not overflow int.
    const size_t expected = static_cast<size_t>(d.resolutionX) * static_cast<size_t>(d.resolutionZ);
    if (samples.size() != expected) {
        error = "terrain has " + std::to_string(samples.size()) + " heights, expected " +
                std::to_string(expected);
        return nullptr;
    }
    auto h = std::make_unique<ShapeHolder>();
    h->heights.reserve(samples.size());
    // One NaN or infinite sample would spoil the minimum and maximum below, and with them the
    // shape's bounds.
    for (float s : samples) h->heights.push_back(std::isfinite(s) ? s : 0.f);
    const auto [lo, hi] = std::minmax_element(h->heights.begin(), h->heights.end());
    const float minH = *lo, maxH = std::max(*hi, *lo + 1e-3f);
    // The shape reads the holder's heights in place rather than copying them. The 1 makes y the up
    // axis.
    auto shape = std::make_unique<btHeightfieldTerrainShape>(
        d.resolutionX, d.resolutionZ, h->heights.data(), minH, maxH, 1, false);
    const float width = std::abs(d.size.x * scale.x), length = std::abs(d.size.z * scale.z);
    // Samples sit on cell corners, so n samples span n - 1 cells: 5 samples over a width of 100
    // are 25 apart.
    shape->setLocalScaling(btVector3(width / float(d.resolutionX - 1), std::abs(scale.y),
                                     length / float(d.resolutionZ - 1)));
    // Bullet centres the grid on its bounds; ours starts at the object's origin.
    h->offset = translation(
        btVector3(width * 0.5f, (minH + maxH) * 0.5f * std::abs(scale.y), length * 0.5f));
    h->shape = std::move(shape);
    // A constant, not a measurement; it does not vary with the terrain's size.
    h->volume = 1.f;
    h->fixedOnly = true;
    return h;
}

}  // namespace

// Mesh descriptions need both vertices and triangles set, even for hulls, and heightfields need
// heights, because the helpers dereference them unchecked. The moving flag affects meshes alone; a
// heightfield comes back fixedOnly regardless.
std::unique_ptr<ShapeHolder> buildShape(const ShapeDesc& desc, const Vec3& scale, bool moving,
                                        std::string& error) {
    switch (desc.kind) {
        case ShapeDesc::Kind::Box:
            return box(desc, scale);
        case ShapeDesc::Kind::Sphere:
            return sphere(desc, scale);
        case ShapeDesc::Kind::Capsule:
            return capsule(desc, scale, error);
        case ShapeDesc::Kind::Mesh:
            return mesh(desc, scale, moving, error);
        case ShapeDesc::Kind::Heightfield:
            return heightfield(desc, scale, error);
    }
    error = "unknown shape kind";
    return nullptr;
}

}  // namespace gw::physics_detail
