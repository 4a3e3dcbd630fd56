/*
 * Checks the path from a scene file to a playing sound: the JSON's fields fill in an AudioSource,
 * its relative clip path is found under the assets folder, and playOnAwake starts it during the
 * load. The test writes the clip, points both Assets and AudioSystem at the folder above it, loads
 * the scene and ticks to the clip's end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SoundFiles.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonSceneSource.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace gw::test {
namespace {

constexpr const char* kScene = R"({"objects": [
  {"name": "threeSound", "components": [
    {"type": "AudioSource", "fields": {"clip": "sounds/count.wav", "volume": 0.8, "pitch": 1,
      "loop": false, "playOnAwake": true, "mute": false}}
  ]}
]})";

TEST(SceneSetUpTest, ASourceSetUpInASceneFilePlaysItsClipFromTheAssetsFolder) {
    // The file lands in <build folder>/sounds, so two steps up give the root that
    // "sounds/count.wav" starts from.
    const std::filesystem::path root =
        std::filesystem::path(writeFile("count.wav", wavBytes(1, 8000, 8, 6800)))
            .parent_path()
            .parent_path();
    const std::filesystem::path oldRoot = Assets::root();
    Assets::setRoot(root);
    Engine engine;
    engine.system<AudioSystem>().setAssetsDir(root.string());
    engine.setBuildList(
        {{"race", [] { return std::make_unique<JsonSceneSource>("race.json", kScene); }}});
    const bool loaded = engine.loadScene(0);
    // Put back before the ASSERT, which would leave the test early and hand this root to later
    // tests.
    Assets::setRoot(oldRoot);
    ASSERT_TRUE(loaded) << engine.lastSceneError();

    auto* sound = engine.find("threeSound")->getComponent<AudioSource>();
    EXPECT_FLOAT_EQ(sound->volume(), 0.8f);
    EXPECT_TRUE(sound->isPlaying());
    // 6800 frames at 8000 Hz last 0.85 s: 50 ticks reach 0.833 s, the 51st reaches 0.85 s.
    for (int i = 0; i < 50; ++i) engine.tick(1.0 / 60);
    EXPECT_TRUE(sound->isPlaying());
    engine.tick(1.0 / 60);
    EXPECT_FALSE(sound->isPlaying()) << "0.85 s clip";
}

}  // namespace
}  // namespace gw::test
