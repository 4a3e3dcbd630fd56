#include "engine/core/Triangulate.h"

#include <cmath>
#include <optional>

namespace gw {

namespace {

float cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool inside(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    return cross(a, b, p) >= 0.f && cross(b, c, p) >= 0.f && cross(c, a, p) >= 0.f;
}

}  // namespace

float signedArea(const std::vector<Vec2>& p) {
    if (p.empty()) return 0.f;
    float sum = 0.f;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        sum += p[j].x * p[i].y - p[i].x * p[j].y;
    return sum * 0.5f;
}

bool isConvex(const std::vector<Vec2>& p) {
    if (p.size() < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const float c = cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
        if (std::abs(c) < 1e-9f) continue;
        const int s = c > 0.f ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

std::vector<std::array<Vec2, 3>> triangulate(const std::vector<Vec2>& polygon, float minArea) {
    std::vector<std::array<Vec2, 3>> out;
    if (polygon.size() < 3) return out;
    std::vector<Vec2> ring = polygon;
    if (signedArea(ring) < 0.f) ring.assign(polygon.rbegin(), polygon.rend());
    auto emit = [&](const Vec2& a, const Vec2& b, const Vec2& c) {
        if (cross(a, b, c) * 0.5f >= minArea) out.push_back({a, b, c});
    };
    // Each pass cuts off one ear: a convex corner with no other corner inside its triangle.
    while (ring.size() > 3) {
        const size_t n = ring.size();
        bool cut = false;
        for (size_t i = 0; i < n && !cut; ++i) {
            const Vec2& a = ring[(i + n - 1) % n];
            const Vec2& b = ring[i];
            const Vec2& c = ring[(i + 1) % n];
            if (cross(a, b, c) <= 0.f) continue;
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                empty = !inside(ring[j], a, b, c);
            }
            if (!empty) continue;
            emit(a, b, c);
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        // No ear left: the outline crosses itself; what remains is cut as a fan.
        if (!cut) {
            for (size_t i = 1; i + 1 < ring.size(); ++i) emit(ring[0], ring[i], ring[i + 1]);
            return out;
        }
    }
    emit(ring[0], ring[1], ring[2]);
    return out;
}

namespace {

// The two parts joined along an edge they share (a to b in one, b to a in the other), or none.
std::optional<std::vector<Vec2>> joined(const std::vector<Vec2>& p, const std::vector<Vec2>& q) {
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        for (size_t j = 0; j < q.size(); ++j) {
            if (q[j] != b || q[(j + 1) % q.size()] != a) continue;
            // p from b round to a, then q from after a round to before b.
            std::vector<Vec2> ring;
            for (size_t k = 0; k < p.size(); ++k) ring.push_back(p[(i + 1 + k) % p.size()]);
            for (size_t k = 2; k < q.size(); ++k) ring.push_back(q[(j + k) % q.size()]);
            return ring;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::vector<Vec2>> convexParts(const std::vector<Vec2>& polygon, size_t maxCorners,
                                           float minArea) {
    std::vector<std::vector<Vec2>> parts;
    for (const auto& t : triangulate(polygon, minArea)) parts.push_back({t[0], t[1], t[2]});
    // Each part takes in every later neighbour it can while it stays convex and small enough.
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size();) {
            std::optional<std::vector<Vec2>> ring;
            if (parts[i].size() + parts[j].size() - 2 <= maxCorners)
                ring = joined(parts[i], parts[j]);
            if (!ring || !isConvex(*ring)) {
                ++j;
                continue;
            }
            parts[i] = std::move(*ring);
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
            j = i + 1;  // the grown part may now meet one it missed
        }
    return parts;
}

}  // namespace gw
