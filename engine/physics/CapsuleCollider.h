#pragma once

#include "engine/physics/Collider.h"

namespace gw {

// A capsule around `center`, `height` end to end (caps included) along `direction`
// (0 = x, 1 = y, 2 = z).
class CapsuleCollider final : public Collider {
    GW_COMPONENT_DECL(CapsuleCollider)

public:
    ColliderSetting<Vec3> center{Vec3(0.f)};
    ColliderSetting<float> radius = 0.5f;  // m
    ColliderSetting<float> height = 2.f;   // m
    ColliderSetting<int32_t> direction = 1;

    void fields(Fields& f) override {
        Collider::fields(f);
        f("center", center.edit())("radius", radius.edit())("height", height.edit())(
            "direction", direction.edit());
    }
    ShapeDesc shape() const override;
    bool hasShape(const ShapeDesc& applied) const override {
        return applied.kind == ShapeDesc::Kind::Capsule && applied.center == center.get() &&
               applied.radius == radius && applied.height == height && applied.axis == direction;
    }
};

}  // namespace gw
