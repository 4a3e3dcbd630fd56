#pragma once

#include "engine/physics2d/Collider2D.h"

namespace gw {

// A disc of `radius` around `offset`; it grows with the larger of the object's x and y scale.
class CircleCollider2D final : public Collider2D {
    GW_COMPONENT_DECL(CircleCollider2D)

public:
    float radius = 0.5f;

    void fields(Fields& f) override {
        Collider2D::fields(f);
        f("radius", radius);
    }
    Shape2D shape() const override;
};

}  // namespace gw
