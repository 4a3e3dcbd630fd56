/*
 * Builds shader variants from one vertex and one fragment source by adding a #define for each
 * feature bit. The bits also index the table of entries, which keeps the built program, a failed
 * build and the last view seen. The plain variant is built at creation, the rest on first request.
 */
#include "engine/render/LitPrograms.h"

#include "engine/core/Log.h"
#include "engine/render/Shaders.h"

namespace gw {

namespace {

constexpr std::pair<unsigned, const char*> kDefines[] = {
    {LitPrograms::kTextured, "TEXTURED"}, {LitPrograms::kCutOut, "CUT_OUT"},
    {LitPrograms::kShadows, "SHADOWS"},   {LitPrograms::kGloss, "GLOSS"},
    {LitPrograms::kFog, "FOG"},           {LitPrograms::kUnlit, "UNLIT"},
};

}  // namespace

std::unique_ptr<LitPrograms> LitPrograms::create(std::string& error) {
    std::unique_ptr<LitPrograms> p(new LitPrograms());
    p->entries_[0].program = p->build(0, error);
    if (!p->entries_[0].program) return nullptr;
    return p;
}

std::unique_ptr<ShaderProgram> LitPrograms::build(unsigned features, std::string& error) const {
    // Features kTextured and kFog (1 + 16 = 17) give two defines and the name "lit TEXTURED FOG".
    std::string defines, name = "lit";
    for (const auto& [bit, define] : kDefines)
        if (features & bit) {
            defines += std::string("#define ") + define + "\n";
            name += std::string(" ") + define;
        }
    // The defines go right after the #version line, which must stay first.
    const auto withDefines = [&defines](std::string source) {
        source.insert(source.find('\n') + 1, defines);
        return source;
    };
    std::unique_ptr<ShaderProgram> program =
        ShaderProgram::build(name, withDefines(shaders::kLitVertex).c_str(),
                             withDefines(shaders::kLitFragment).c_str(), error);
    if (!program) return nullptr;
    // Uniforms are set on the program in use and stay with it, so the texture units are set just
    // once.
    program->use();
    program->set("uTexture", 0);
    program->set("uShadowMap", kShadowUnit);
    return program;
}

ShaderProgram* LitPrograms::get(unsigned features) {
    Entry& e = entries_.at(features);
    // A failure is remembered, so the build is not tried or logged again on every call.
    if (!e.program && !e.failed) {
        std::string error;
        e.program = build(features, error);
        e.failed = !e.program;
        if (e.failed) Log::error("render: " + error + "; its surfaces are not drawn");
    }
    return e.program.get();
}

// Serials 7, 7, 8 give true, false, true. Entries start at 0, so a first view with serial 0 would
// get false.
bool LitPrograms::firstUseIn(unsigned features, uint64_t serial) {
    Entry& e = entries_.at(features);
    if (e.view == serial) return false;
    e.view = serial;
    return true;
}

}  // namespace gw
