// Arbitrary bytes into the asset readers: as a scene (checked, then built, woken and run for a
// frame when it passes), as a prefab and as a resource. Prefab instances in the input resolve
// against the good test fixtures, so nested prefabs, overrides and references are reached.
// A scene that loads must also load again as SceneWriter writes it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FixtureTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonSceneSource.h"
#include "engine/assets/ObjectFile.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

// The build list of one scene given as text.
bool loadScene(gw::Engine& engine, const std::string& text) {
    engine.setBuildList(
        {{"fuzz", [&text] { return std::make_unique<gw::JsonSceneSource>("fuzz.json", text); }}});
    return engine.loadScene(0);
}

void scene(const std::string& text) {
    gw::Engine engine;
    if (!loadScene(engine, text)) return;
    engine.tick(1.0 / 60.0);
    const std::string written = gw::SceneWriter::write(engine.roots());
    gw::Engine again;
    if (!loadScene(again, written)) {
        std::fprintf(stderr, "a loaded scene did not load as written:\n%s\n%s\n",
                     again.lastSceneError().c_str(), written.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gw::Assets::setRoot(GW_FIXTURES_DIR "/good");
    gw::Log::setStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    scene(text);
    gw::LoadErrors errors;
    gw::ObjectFile::parse("prefabs/fuzz.json", text, gw::ObjectFile::Kind::Prefab, errors);
    gw::Resources::parse("resources/fuzz.json", text, errors);
    return 0;
}
