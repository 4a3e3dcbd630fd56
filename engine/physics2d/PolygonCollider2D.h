#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace gw {

// A closed outline through `points` (in order, either way round), shifted by `offset`. It may
// be concave, like a jigsaw piece; it must not cross itself.
class PolygonCollider2D final : public Collider2D {
    GW_COMPONENT_DECL(PolygonCollider2D)

public:
    std::vector<Vec2> points;

    void fields(Fields& f) override {
        Collider2D::fields(f);
        f("points", points);
    }
    Shape2D shape() const override;
};

}  // namespace gw
