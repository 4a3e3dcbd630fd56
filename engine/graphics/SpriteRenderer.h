#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Field.h"

namespace gw {

// Where a sprite stands in the 2D draw order: its sorting group's order (or its own when it
// is in none), then its own order inside the group. Higher draws later, on top.
struct SpriteOrder {
    int32_t group = 0;
    int32_t own = 0;
    bool operator<(const SpriteOrder& o) const {
        return group != o.group ? group < o.group : own < o.own;
    }
    bool operator==(const SpriteOrder&) const = default;
};

// A picture laid flat in its object's x/y plane, facing -Z (towards a camera that looks along
// +Z), drawn unlit over the 3D scene in 2D draw order. The whole sprite spans `size` world units
// around `offset`; `outline` cuts out the part that is drawn (a closed outline in the object's
// x/y coordinates, concave allowed, as a jigsaw piece), so a piece can show exactly its part of
// a picture. The same outline given to a PolygonCollider2D makes the drawn shape and the
// picked shape one.
class SpriteRenderer final : public Component {
    GW_COMPONENT_DECL(SpriteRenderer)

public:
    AssetRef sprite;  // a PNG; "" draws the colour alone
    Color color;      // tint, alpha included
    Vec2 size{1.f, 1.f};
    Vec2 offset{0.f};
    std::vector<Vec2> outline;  // empty: the whole rectangle
    int32_t sortingOrder = 0;

    void fields(Fields& f) override;

    SpriteOrder drawOrder() const;
};

}  // namespace gw
