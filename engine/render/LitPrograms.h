#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/ShaderProgram.h"

namespace gw {

// The lit surface program in one build for each set of features a surface can need. A
// software rasteriser pays for every instruction of a fragment program, branches taken or not,
// so each surface is drawn by a program holding only what it uses. The plain lit program is
// built at once (a driver that cannot build it cannot draw the scene); the others when first
// asked for.
class LitPrograms {
public:
    enum Feature : unsigned {
        kTextured = 1u << 0,
        kCutOut = 1u << 1,   // discards texels under half opacity (needs kTextured)
        kShadows = 1u << 2,  // samples the sun's shadow map
        kGloss = 1u << 3,    // a highlight (roughness under 1)
        kFog = 1u << 4,
        kUnlit = 1u << 5,  // texture and tint only (sprites); no light, shadow or fog
    };
    static constexpr unsigned kCount = 1u << 6;
    // The texture unit of the shadow map; unit 0 holds surface textures.
    static constexpr int kShadowUnit = 1;

    // Null with the reason in `error` when the plain lit program does not build.
    static std::unique_ptr<LitPrograms> create(std::string& error);

    // The program for exactly `features`, or null when it does not build (logged once).
    ShaderProgram* get(unsigned features);
    // True the first time the program for `features` is asked this of a view `serial`: its
    // uniforms that hold for the whole view must then be set.
    bool firstUseIn(unsigned features, uint64_t serial);

private:
    struct Entry {
        std::unique_ptr<ShaderProgram> program;
        bool failed = false;
        uint64_t view = 0;
    };
    LitPrograms() = default;
    std::unique_ptr<ShaderProgram> build(unsigned features, std::string& error) const;

    std::array<Entry, kCount> entries_;
};

}  // namespace gw
