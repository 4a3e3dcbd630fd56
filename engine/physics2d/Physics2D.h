#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gw {

class Collider2D;

// The 2D queries of the current engine, the way game code asks for them.
class Physics2D {
public:
    static Collider2D* overlapPoint(const Vec2& point);
    static std::vector<Collider2D*> overlapPointAll(const Vec2& point);
};

}  // namespace gw
