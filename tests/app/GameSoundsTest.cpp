#include <gtest/gtest.h>

#include "engine/assets/BuildList.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Slider.h"
#include "tests/boot/GameWorld.h"

namespace gw::test {
namespace {

// The game's own scenes, the construction scene included, with its sounds.
struct SoundsWorld : GameWorld {
    SoundsWorld() {
        engine.system<AudioSystem>().setAssetsDir(GW_ASSETS_DIR);
        std::string error;
        engine.setBuildList(loadBuildList(error));
        EXPECT_EQ(error, "");
    }
    AudioSource* sound(const std::string& path) { return component<AudioSource>(path); }
};

// From the menu into level index 0: the menu's music, a click for every button, "go" for the
// OK that starts the level, the engine starting before it idles, and the digger's arm heard
// while it moves.
TEST(GameSoundsTest, TheMenuAndALevelSoundWhereThePlayerActs) {
    SoundsWorld world;
    ASSERT_TRUE(world.bootToMenu());
    world.frames(2);
    AudioSource* music = world.sound("/MenuMusic");
    ASSERT_NE(music, nullptr);
    EXPECT_NE(music->loadedClip(), nullptr);
    EXPECT_TRUE(music->isPlaying());

    AudioSource* click = world.sound("/Click");
    world.tap("/Canvas/menuPanel/playBtn");
    world.tap("/Canvas/modesPanel/constructionBtn");
    EXPECT_EQ(click->playCount(), 2);

    world.tap("/Canvas/levelSelectionPanel/levels/1");
    ASSERT_TRUE(world.runUntil(
        [&] {
            const GameObject* ok = world.engine.findByPath("/Canvas/textPanel/okBtn");
            return ok && ok->activeInHierarchy();
        },
        15));
    AudioSource* go = world.sound("/Go");
    AudioSource* engineLoop = world.sound("/EngineSound");
    EXPECT_FALSE(engineLoop->isPlaying());
    world.run(2);  // the fade after the intro
    world.tap("/Canvas/textPanel/okBtn");
    EXPECT_EQ(go->playCount(), 1);
    EXPECT_EQ(world.sound("/Click")->playCount(), 0) << "OK says go instead";
    EXPECT_TRUE(engineLoop->isStarting());
    world.run(2);  // the 1.4 s starter, played at the idle's pitch of 0.9
    EXPECT_TRUE(engineLoop->isPlaying());
    EXPECT_FALSE(engineLoop->isStarting());

    AudioSource* hydraulics = world.sound("/Hydraulics");
    EXPECT_FALSE(hydraulics->isPlaying());
    world.component<Slider>("/Canvas/controls/DiggerControls/toolControls/armSlider")->setValue(1);
    world.frames(5);
    EXPECT_TRUE(hydraulics->isPlaying()) << "the arm rising";
    world.run(6);
    EXPECT_FALSE(hydraulics->isPlaying()) << "the arm up and still";
}

}  // namespace
}  // namespace gw::test
