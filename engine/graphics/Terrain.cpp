/*
 * Holds a ground patch and answers height queries on its grid. heightAt() turns a local position
 * into a cell and blends the four corner heights from gridHeight(); problem() puts into words the
 * faults for which gridHeight() answers 0.
 */
#include "engine/graphics/Terrain.h"

#include <algorithm>
#include <cmath>

namespace gw {

GW_COMPONENT(Terrain);

void Terrain::fields(Fields& f) {
    Component::fields(f);
    f("size", size)("resolution", resolution)("heights", heights)("color", color);
    f.asset("texture", texture, AssetKind::Sprite);
    f("textureScale", textureScale)("castShadows", castShadows);
}

std::string Terrain::problem() const {
    if (resolution < 2) return "resolution " + std::to_string(resolution) + " is below 2";
    const size_t want = static_cast<size_t>(resolution) * static_cast<size_t>(resolution);
    if (!heights.empty() && heights.size() != want)
        return "heights holds " + std::to_string(heights.size()) + " values, resolution " +
               std::to_string(resolution) + " needs " + std::to_string(want);
    return "";
}

float Terrain::gridHeight(int i, int j) const {
    // The max keeps a negative resolution from becoming a huge size_t.
    const size_t want =
        static_cast<size_t>(std::max(resolution, 0)) * static_cast<size_t>(std::max(resolution, 0));
    // Empty heights fail the size test too, so a flat patch needs no case of its own.
    if (resolution < 2 || heights.size() != want) return 0.f;
    i = std::clamp(i, 0, resolution - 1);
    j = std::clamp(j, 0, resolution - 1);
    return heights[static_cast<size_t>(j) * static_cast<size_t>(resolution) +
                   static_cast<size_t>(i)] *
           size.y;
}

float Terrain::heightAt(float x, float z) const {
    if (resolution < 2 || size.x <= 0.f || size.z <= 0.f) return 0.f;
    const float cells = static_cast<float>(resolution - 1);
    const float u = std::clamp(x / size.x, 0.f, 1.f) * cells;
    const float v = std::clamp(z / size.z, 0.f, 1.f) * cells;
    // At the far edge u is resolution - 1; the cap keeps i + 1 on the grid and fu becomes 1. With
    // resolution 3 and size.x 100, x = 75 gives u = 1.5, i = 1 and fu = 0.5.
    const int i = std::min(static_cast<int>(u), resolution - 2);
    const int j = std::min(static_cast<int>(v), resolution - 2);
    const float fu = u - static_cast<float>(i);
    const float fv = v - static_cast<float>(j);
    const float h0 = gridHeight(i, j) + (gridHeight(i + 1, j) - gridHeight(i, j)) * fu;
    const float h1 = gridHeight(i, j + 1) + (gridHeight(i + 1, j + 1) - gridHeight(i, j + 1)) * fu;
    return h0 + (h1 - h0) * fv;
}

}  // namespace gw
