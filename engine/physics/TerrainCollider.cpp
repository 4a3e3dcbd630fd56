/*
 * Takes in a height grid and describes it to the physics world by pointer, with a revision count
 * to mark changed samples.
 */
#include "engine/physics/TerrainCollider.h"

namespace gw {

GW_COMPONENT(TerrainCollider);

void TerrainCollider::setHeights(std::vector<float> samples, int32_t countX, int32_t countZ) {
    heights = std::move(samples);
    resolutionX = countX;
    resolutionZ = countZ;
    heightsChanged();
}

ShapeDesc TerrainCollider::shape() const {
    ShapeDesc d;
    d.kind = ShapeDesc::Kind::Heightfield;
    d.size = size;
    // Points at the live vector, so the samples are not copied.
    d.heights = &heights;
    d.dataSize = heights.size();
    d.resolutionX = resolutionX;
    d.resolutionZ = resolutionZ;
    d.revision = revision_;
    return d;
}

}  // namespace gw
