#pragma once

#include "engine/physics2d/Collider2D.h"

namespace gw {

// A rectangle of `size` around `offset`.
class BoxCollider2D final : public Collider2D {
    GW_COMPONENT_DECL(BoxCollider2D)

public:
    Vec2 size{1.f};

    void fields(Fields& f) override {
        Collider2D::fields(f);
        f("size", size);
    }
    Shape2D shape() const override;
};

}  // namespace gw
