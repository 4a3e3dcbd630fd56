#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PlayerSettings.h"

namespace gw::test {
namespace {

// Each test on a store of its own; a new engine reads it as a new launch would.
struct SettingsFixture : ::testing::Test {
    Prefs prefs = Prefs::inMemory();
    SettingsFixture() { PlayerPrefs::use(&prefs); }
    ~SettingsFixture() override { PlayerPrefs::use(nullptr); }
};

TEST_F(SettingsFixture, AFreshStoreGivesTheDefaultsAndSavesNothing) {
    Engine engine;
    PlayerSettings& s = engine.system<PlayerSettings>();
    EXPECT_FLOAT_EQ(s.effectsVolume(), 1.f);
    EXPECT_EQ(s.shadows(), PlayerSettings::Shadows::High);
    EXPECT_FLOAT_EQ(s.renderScale(), 1.f);
    EXPECT_EQ(s.windowSize().width, 1280);
    EXPECT_FALSE(s.fullscreen());
    EXPECT_FLOAT_EQ(s.cameraDistance(), 1.f);
    EXPECT_FLOAT_EQ(s.orbitSpeed(), 1.f);
    EXPECT_FALSE(s.invertOrbit());
    EXPECT_TRUE(s.hints());
    for (const PlayerSettings::Entry& entry : PlayerSettings::entries())
        EXPECT_FALSE(PlayerPrefs::HasKey(entry.key)) << entry.key;
    EXPECT_FALSE(s.saved("window"));
}

// Changes are kept in range, saved under their own keys, counted, and read by the next launch.
TEST_F(SettingsFixture, ChangesAreClampedSavedAndReadByTheNextLaunch) {
    {
        Engine engine;
        PlayerSettings& s = engine.system<PlayerSettings>();
        const uint64_t before = s.revision();
        s.set("effects", 0.25f);
        s.set("cameradistance", 9.f);  // past its end: the end
        s.set("shadows", 0.6f);        // a choice rounds to a whole one
        s.cycle("renderscale");        // 100% is the last: round to the first
        s.cycle("window");
        s.cycle("window");
        s.set("hints", 0.f);
        EXPECT_EQ(s.revision(), before + 7);
        s.set("effects", 0.25f);  // no change, no count
        EXPECT_EQ(s.revision(), before + 7);
        EXPECT_EQ(s.label("shadows"), "LOW");
        EXPECT_EQ(s.label("effects"), "25%");
        EXPECT_EQ(s.label("window"), "1920 x 1080");
    }
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("settings.effects"), 0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("settings.cameradistance"), 1.6f);
    EXPECT_EQ(PlayerPrefs::GetInt("settings.shadows"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("settings.renderscale"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("settings.window"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("settings.hints"), 0);
    Engine next;
    PlayerSettings& s = next.system<PlayerSettings>();
    EXPECT_FLOAT_EQ(s.effectsVolume(), 0.25f);
    EXPECT_FLOAT_EQ(s.cameraDistance(), 1.6f);
    EXPECT_EQ(s.shadows(), PlayerSettings::Shadows::Low);
    EXPECT_FLOAT_EQ(s.renderScale(), 0.5f);
    EXPECT_EQ(s.windowSize().height, 1080);
    EXPECT_TRUE(s.saved("window"));
    EXPECT_FALSE(s.hints());
}

// A damaged store: a value out of range is reported by its key and the default stays; the
// saved value is left as it is for the player's next change to replace.
TEST_F(SettingsFixture, ASavedValueOutOfRangeIsReportedAndTheDefaultStays) {
    PlayerPrefs::SetInt("settings.shadows", 7);
    PlayerPrefs::SetFloat("settings.orbitspeed", -3.f);
    PlayerPrefs::SetFloat("settings.effects", 0.5f);
    LogCapture log;
    Engine engine;
    PlayerSettings& s = engine.system<PlayerSettings>();
    EXPECT_EQ(s.shadows(), PlayerSettings::Shadows::High);
    EXPECT_FLOAT_EQ(s.orbitSpeed(), 1.f);
    EXPECT_FLOAT_EQ(s.effectsVolume(), 0.5f);
    EXPECT_TRUE(log.contains("settings: the saved settings.shadows 7 is not within 0..2; 2 stays"));
    EXPECT_TRUE(log.contains("settings.orbitspeed -3"));
    EXPECT_EQ(PlayerPrefs::GetInt("settings.shadows"), 7);
    s.set("nosuch", 1.f);
    EXPECT_TRUE(log.contains("settings: there is no setting 'nosuch'"));
}

}  // namespace
}  // namespace gw::test
