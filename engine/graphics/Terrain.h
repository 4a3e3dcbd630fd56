#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Field.h"

namespace gw {

// A patch of ground shaped by a grid of heights. The patch spans x in 0..size.x and z in
// 0..size.z of its object's local space (its object sits at one corner); heights are fractions
// 0..1 of size.y.
class Terrain final : public Component {
    GW_COMPONENT_DECL(Terrain)

public:
    Vec3 size{100.f, 10.f, 100.f};
    // Grid points along each side (at least 2). `heights` holds resolution * resolution values,
    // row by row along +X, rows following each other along +Z; empty means flat.
    int32_t resolution = 2;
    std::vector<float> heights;
    Color color{0.45f, 0.6f, 0.3f, 1.f};
    AssetRef texture;
    Vec2 textureScale{10.f, 10.f};
    bool castShadows = true;

    void fields(Fields& f) override;

    // What is wrong with the grid ("" when nothing): the renderer draws a faulty patch flat.
    std::string problem() const;
    // Local height at local (x, z), interpolated between grid points; clamped to the patch.
    float heightAt(float x, float z) const;
    // Height of grid point (i, j), 0 for a flat or faulty grid.
    float gridHeight(int i, int j) const;
};

}  // namespace gw
