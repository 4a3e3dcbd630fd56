#pragma once

#include "engine/physics/Collider.h"

namespace gw {

// A ball of `radius` around `center`; it grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
    GW_COMPONENT_DECL(SphereCollider)

public:
    ColliderSetting<Vec3> center{Vec3(0.f)};
    ColliderSetting<float> radius = 0.5f;  // m

    void fields(Fields& f) override {
        Collider::fields(f);
        f("center", center.edit())("radius", radius.edit());
    }
    ShapeDesc shape() const override;
    bool hasShape(const ShapeDesc& applied) const override {
        return applied.kind == ShapeDesc::Kind::Sphere && applied.center == center.get() &&
               applied.radius == radius;
    }
};

}  // namespace gw
