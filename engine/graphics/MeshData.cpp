#include "engine/graphics/MeshData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Triangulate.h"
#include "engine/graphics/Terrain.h"

namespace gw {

namespace {

constexpr int kSegments = 24;  // around round shapes
constexpr int kRings = 12;     // from pole to pole of a sphere
constexpr float kTwoPi = 6.283185307179586f;
constexpr float kPi = 3.141592653589793f;
constexpr float kTiny = 1e-6f;  // keeps a flat shape's normals finite

// One point of a profile that is swept around the Y axis: its distance from the axis as a
// fraction of the shape's radius, its height, and its outward normal in the profile plane with
// the vertical part already divided by the vertical semi-axis (the radial part is divided by
// each axis' radius during the sweep), so that ellipsoids get true normals.
struct ProfilePoint {
    float radial;
    float y;
    float normalRadial;
    float normalY;
};

void addQuad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// Sweeps the profile (listed from top to bottom) around the Y axis; radii rx and rz.
MeshData sweep(const std::vector<ProfilePoint>& profile, float rx, float rz) {
    MeshData m;
    rx = std::max(rx, kTiny);
    rz = std::max(rz, kTiny);
    const auto ring = static_cast<uint32_t>(kSegments + 1);  // the seam is doubled for its UVs
    std::vector<float> along(profile.size(), 0.f);
    for (size_t k = 1; k < profile.size(); ++k)
        along[k] = along[k - 1] + std::hypot(profile[k].radial - profile[k - 1].radial,
                                             profile[k].y - profile[k - 1].y);
    const float length = along.back() > 0.f ? along.back() : 1.f;
    for (size_t k = 0; k < profile.size(); ++k) {
        const ProfilePoint& p = profile[k];
        for (uint32_t j = 0; j < ring; ++j) {
            const float u = static_cast<float>(j) / kSegments;
            const float c = std::cos(u * kTwoPi), s = std::sin(u * kTwoPi);
            MeshVertex v;
            v.position = {p.radial * rx * c, p.y, p.radial * rz * s};
            v.normal =
                glm::normalize(Vec3(p.normalRadial * c / rx, p.normalY, p.normalRadial * s / rz));
            v.uv = {u, 1.f - along[k] / length};
            m.vertices.push_back(v);
        }
    }
    for (uint32_t k = 0; k + 1 < profile.size(); ++k)
        for (uint32_t j = 0; j < static_cast<uint32_t>(kSegments); ++j) {
            const uint32_t a = k * ring + j, b = a + 1, c = a + ring + 1, d = a + ring;
            m.indices.insert(m.indices.end(), {a, b, d, b, c, d});
        }
    return m;
}

// Points of a half ellipse from its pole down to its equator (top) or from the equator down
// to the pole (bottom), centred at height yc with vertical semi-axis ry.
void addCap(std::vector<ProfilePoint>& out, float yc, float ry, bool top) {
    const int steps = kRings / 2;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(top ? i : steps + i) / static_cast<float>(kRings);
        const float theta = t * kPi;  // 0 at the north pole
        const float s = std::sin(theta), c = std::cos(theta);
        out.push_back({s, yc + ry * c, s, c / ry});
    }
}

}  // namespace

Vec3 MeshData::boundsMin() const {
    Vec3 lo(vertices.empty() ? 0.f : INFINITY);
    for (const MeshVertex& v : vertices) lo = glm::min(lo, v.position);
    return lo;
}

Vec3 MeshData::boundsMax() const {
    Vec3 hi(vertices.empty() ? 0.f : -INFINITY);
    for (const MeshVertex& v : vertices) hi = glm::max(hi, v.position);
    return hi;
}

MeshData makeBoxMesh(const Vec3& size) {
    // Each face: its normal and the axis its texture's u runs along; v = normal x u.
    static const Vec3 kFaces[6][2] = {
        {{1, 0, 0}, {0, 0, -1}}, {{-1, 0, 0}, {0, 0, 1}}, {{0, 1, 0}, {1, 0, 0}},
        {{0, -1, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 0}},  {{0, 0, -1}, {-1, 0, 0}},
    };
    static const Vec2 kCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    MeshData m;
    for (const auto& face : kFaces) {
        const Vec3 n = face[0], u = face[1], v = glm::cross(n, u);
        const auto base = static_cast<uint32_t>(m.vertices.size());
        for (const Vec2& c : kCorners) {
            MeshVertex vert;
            vert.position = (n + u * c.x + v * c.y) * 0.5f * size;
            vert.normal = n;
            vert.uv = (c + 1.f) * 0.5f;
            m.vertices.push_back(vert);
        }
        addQuad(m, base, base + 1, base + 2, base + 3);
    }
    return m;
}

MeshData makePlaneMesh(const Vec3& size) {
    MeshData m;
    static const Vec2 kCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Vec2& c : kCorners) {
        MeshVertex vert;
        // u runs along +X, v along -Z, so that u x v is the plane's normal +Y.
        vert.position = {c.x * 0.5f * size.x, 0.f, -c.y * 0.5f * size.z};
        vert.normal = {0.f, 1.f, 0.f};
        vert.uv = (c + 1.f) * 0.5f;
        m.vertices.push_back(vert);
    }
    addQuad(m, 0, 1, 2, 3);
    return m;
}

MeshData makeSphereMesh(const Vec3& size) {
    std::vector<ProfilePoint> profile;
    const float ry = std::max(size.y * 0.5f, kTiny);
    for (int i = 0; i <= kRings; ++i) {
        const float theta = static_cast<float>(i) / kRings * kPi;
        const float s = std::sin(theta), c = std::cos(theta);
        profile.push_back({s, ry * c, s, c / ry});
    }
    return sweep(profile, size.x * 0.5f, size.z * 0.5f);
}

MeshData makeCylinderMesh(const Vec3& size) {
    const float h = size.y * 0.5f;
    // Caps and side meet at doubled rings so the edges stay sharp.
    const std::vector<ProfilePoint> profile = {
        {0, h, 0, 1}, {1, h, 0, 1}, {1, h, 1, 0}, {1, -h, 1, 0}, {1, -h, 0, -1}, {0, -h, 0, -1},
    };
    return sweep(profile, size.x * 0.5f, size.z * 0.5f);
}

MeshData makeCapsuleMesh(const Vec3& size) {
    // The end caps keep the smaller horizontal radius as their height, so a long capsule has
    // round ends; a capsule shorter than its width is a squashed sphere.
    const float ry = std::max(std::min(std::min(size.x, size.z), size.y) * 0.5f, kTiny);
    const float straight = std::max(size.y * 0.5f - ry, 0.f);
    std::vector<ProfilePoint> profile;
    addCap(profile, straight, ry, true);
    addCap(profile, -straight, ry, false);
    return sweep(profile, size.x * 0.5f, size.z * 0.5f);
}

MeshData makePrimitiveMesh(Primitive primitive, const Vec3& size) {
    switch (primitive) {
        case Primitive::Box:
            return makeBoxMesh(size);
        case Primitive::Cylinder:
            return makeCylinderMesh(size);
        case Primitive::Sphere:
            return makeSphereMesh(size);
        case Primitive::Capsule:
            return makeCapsuleMesh(size);
        case Primitive::Plane:
            return makePlaneMesh(size);
    }
    return makeBoxMesh(size);
}

MeshData makeTerrainMesh(const Terrain& terrain) {
    MeshData m;
    const int n = std::max(terrain.resolution, 2);
    const float dx = terrain.size.x / static_cast<float>(n - 1);
    const float dz = terrain.size.z / static_cast<float>(n - 1);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            MeshVertex v;
            v.position = {static_cast<float>(i) * dx, terrain.gridHeight(i, j),
                          static_cast<float>(j) * dz};
            // Slopes from the neighbours on each side (one-sided at the edges).
            const float sx = (terrain.gridHeight(i + 1, j) - terrain.gridHeight(i - 1, j)) /
                             (dx * static_cast<float>((i > 0) + (i < n - 1)));
            const float sz = (terrain.gridHeight(i, j + 1) - terrain.gridHeight(i, j - 1)) /
                             (dz * static_cast<float>((j > 0) + (j < n - 1)));
            v.normal = glm::normalize(Vec3(-sx, 1.f, -sz));
            v.uv = {static_cast<float>(i) / static_cast<float>(n - 1),
                    static_cast<float>(j) / static_cast<float>(n - 1)};
            m.vertices.push_back(v);
        }
    const auto row = static_cast<uint32_t>(n);
    for (uint32_t j = 0; j + 1 < row; ++j)
        for (uint32_t i = 0; i + 1 < row; ++i) {
            const uint32_t a = j * row + i, b = a + 1, c = a + row + 1, d = a + row;
            m.indices.insert(m.indices.end(), {a, d, b, b, d, c});
        }
    return m;
}

MeshData makeSpriteMesh(const Vec2& size, const Vec2& offset, const std::vector<Vec2>& outline) {
    MeshData m;
    const Vec2 half = size * 0.5f;
    const std::vector<Vec2> rectangle{offset - half, offset + Vec2(half.x, -half.y), offset + half,
                                      offset + Vec2(-half.x, half.y)};
    const Vec2 span(std::max(std::abs(size.x), kTiny), std::max(std::abs(size.y), kTiny));
    for (const auto& tri : triangulate(outline.empty() ? rectangle : outline)) {
        // Counter-clockwise in x/y faces +Z; the sprite faces -Z, so each triangle turns round.
        for (const Vec2& p : {tri[0], tri[2], tri[1]}) {
            MeshVertex v;
            v.position = {p.x, p.y, 0.f};
            v.normal = {0.f, 0.f, -1.f};
            const Vec2 along = (p - offset) / span;
            v.uv = {0.5f + along.x, 0.5f + along.y};
            m.indices.push_back(static_cast<uint32_t>(m.vertices.size()));
            m.vertices.push_back(v);
        }
    }
    return m;
}

void computeFlatNormals(MeshData& m) {
    MeshData flat;
    flat.vertices.reserve(m.indices.size());
    flat.indices.reserve(m.indices.size());
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const MeshVertex& a = m.vertices[m.indices[t]];
        const MeshVertex& b = m.vertices[m.indices[t + 1]];
        const MeshVertex& c = m.vertices[m.indices[t + 2]];
        const Vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        const float length = glm::length(cross);
        const Vec3 n = length > kTiny ? cross / length : Vec3(0.f, 1.f, 0.f);
        for (MeshVertex v : {a, b, c}) {
            v.normal = n;
            flat.indices.push_back(static_cast<uint32_t>(flat.vertices.size()));
            flat.vertices.push_back(v);
        }
    }
    m = std::move(flat);
}

}  // namespace gw
