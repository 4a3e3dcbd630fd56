#pragma once

#include <array>
#include <cstdint>

namespace gw::physics_detail {

// Which pairs of the 32 physics layers pass through each other.
class LayerMatrix {
public:
    static constexpr int kLayers = 32;

    static bool valid(int layer) { return layer >= 0 && layer < kLayers; }
    // The bit of an object's layer; layers outside 0..31 count as layer 0.
    static uint32_t bit(int layer) { return 1u << (valid(layer) ? layer : 0); }

    void setIgnored(int a, int b, bool ignore) {
        const uint32_t ma = bit(a), mb = bit(b);
        if (ignore) {
            rows_[a] |= mb;
            rows_[b] |= ma;
        } else {
            rows_[a] &= ~mb;
            rows_[b] &= ~ma;
        }
    }
    bool ignored(int a, int b) const { return (rows_[valid(a) ? a : 0] & bit(b)) != 0; }
    // True when some layer of maskA may touch some layer of maskB.
    bool anyAllowed(uint32_t maskA, uint32_t maskB) const {
        for (int l = 0; l < kLayers && maskA; ++l, maskA >>= 1)
            if ((maskA & 1u) && (maskB & ~rows_[l])) return true;
        return false;
    }

private:
    std::array<uint32_t, kLayers> rows_{};
};

}  // namespace gw::physics_detail
