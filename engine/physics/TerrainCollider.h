#pragma once

#include "engine/physics/Collider.h"

namespace gw {

// Ground from a grid of heights. The grid starts at the object's origin and spans `size.x`
// along x and `size.z` along z; `heights` holds resolutionX × resolutionZ samples in metres,
// row by row along x (sample (x, z) at index z * resolutionX + x). Always static.
class TerrainCollider final : public Collider {
    GW_COMPONENT_DECL(TerrainCollider)

public:
    std::vector<float> heights;
    ColliderSetting<int32_t> resolutionX = 0;
    ColliderSetting<int32_t> resolutionZ = 0;
    ColliderSetting<Vec3> size{Vec3(100.f, 0.f, 100.f)};  // m; y unused

    void fields(Fields& f) override {
        Collider::fields(f);
        ColliderEdits::note();
        f("heights", heights)("resolutionX", resolutionX.edit())("resolutionZ", resolutionZ.edit())(
            "size", size.edit());
    }
    void setHeights(std::vector<float> samples, int32_t countX, int32_t countZ);
    // Tells the world that `heights` was edited or replaced.
    void heightsChanged() {
        revision_++;
        ColliderEdits::note();
    }
    ShapeDesc shape() const override;

private:
    uint64_t revision_ = 0;
};

}  // namespace gw
