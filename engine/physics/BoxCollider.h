#pragma once

#include "engine/physics/Collider.h"

namespace gw {

// A box, `size` edge lengths around `center` in the object's coordinates.
class BoxCollider final : public Collider {
    GW_COMPONENT_DECL(BoxCollider)

public:
    ColliderSetting<Vec3> center{Vec3(0.f)};
    ColliderSetting<Vec3> size{Vec3(1.f)};  // m

    void fields(Fields& f) override {
        Collider::fields(f);
        f("center", center.edit())("size", size.edit());
    }
    ShapeDesc shape() const override;
    bool hasShape(const ShapeDesc& applied) const override {
        return applied.kind == ShapeDesc::Kind::Box && applied.center == center.get() &&
               applied.size == size.get();
    }
};

}  // namespace gw
