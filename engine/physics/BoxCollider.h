#pragma once

#include "engine/physics/Collider.h"

namespace gw {

// A box, `size` edge lengths around `center` in the object's coordinates.
class BoxCollider final : public Collider {
    GW_COMPONENT_DECL(BoxCollider)

public:
    Vec3 center{0.f};
    Vec3 size{1.f};  // m

    void fields(Fields& f) override {
        Collider::fields(f);
        f("center", center)("size", size);
    }
    ShapeDesc shape() const override;
    bool hasShape(const ShapeDesc& applied) const override {
        return applied.kind == ShapeDesc::Kind::Box && applied.center == center &&
               applied.size == size;
    }
};

}  // namespace gw
