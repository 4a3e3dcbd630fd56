#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace gw {

class Collider;
class Rigidbody;

// Every layer bit set: a query that looks at all layers.
inline constexpr uint32_t kAllLayers = 0xffffffffu;

// Whether a query reports trigger volumes.
enum class QueryTriggers { Collide, Ignore };

// The nearest thing a ray met.
struct RaycastHit {
    Vec3 point{0.f};
    Vec3 normal{0.f};
    float distance = 0.f;  // metres from the ray's origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, if it has one
};

}  // namespace gw
