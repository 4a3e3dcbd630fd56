#pragma once

#include "engine/core/Component.h"

// Spins its object about the object's own forward (z) axis: a loading indicator.
class RotateAlongZ final : public gw::Component {
    GW_COMPONENT_DECL(RotateAlongZ)

public:
    float speed = 1.f;  // degrees per second of game time

    void fields(gw::Fields& f) override;
    void update() override;
};
