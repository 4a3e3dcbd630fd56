#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gw {

// Draws the text on its object a second time around itself in another colour, under the
// letters, so that a label stays readable on any background (white labels on snow).
// `effectDistance` is how far the outline reaches, in canvas units along x and y.
class Outline final : public Component {
    GW_COMPONENT_DECL(Outline)

public:
    Color effectColor{0.f, 0.f, 0.f, 0.5f};
    Vec2 effectDistance{1.f, -1.f};

    void fields(Fields& f) override;
};

}  // namespace gw
