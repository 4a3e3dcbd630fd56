/*
 * Drives AudioSource through a real Engine and looks at the result from two sides: the source's
 * own state, and the voices that AudioSystem keeps open in the silent backend. The fixture gives
 * each test a fresh engine and a one-second clip; a test sets the source up, calls play, and moves
 * time on with run, which ticks the engine in steps of a 60th of a second. No sound device or
 * waiting is involved, so playback times are exact to the frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SoundFiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PlayerSettings.h"

namespace gw::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void run(Engine& e, double seconds) {
    // Rounded, not cut off, so that a quotient a hair below a whole number loses no frame: 0.45 s
    // gives 27 ticks, and kFrame itself gives one.
    for (long i = std::lround(seconds / kFrame); i > 0; --i) e.tick(kFrame);
}

// A source on an object of its own, with a one-second clip; playOnAwake off unless asked.
struct SourceFixture : ::testing::Test {
    Engine engine;
    AudioSource* source = nullptr;

    void SetUp() override {
        // Must come before make, which copies this path into the clip.
        oneSecond = writeFile("one.wav", wavBytes(1, 8000, 16, 8000));
        source = make("Horn", false);
    }
    AudioSource* make(const char* name, bool playOnAwake) {
        GameObject* holder = engine.createObject(std::string(name) + "Holder");
        // The holder is off while the component is added and filled in, so the source is first
        // enabled by the setActive(true) below, with its clip and playOnAwake already set. The
        // holder also shows up in the source's path, /HornHolder/Horn, which the log tests look
        // for.
        holder->setActive(false);
        GameObject* o = engine.createObject(name, &holder->transform());
        AudioSource* s = o->addComponent<AudioSource>();
        s->clip.path = oneSecond;
        s->playOnAwake = playOnAwake;
        holder->setActive(true);
        return s;
    }
    SilentAudioBackend& backend() {
        // An unchecked cast: it holds only while the engine under test runs on the silent backend.
        return static_cast<SilentAudioBackend&>(engine.system<AudioSystem>().backend());
    }
    std::string oneSecond;
};

TEST_F(SourceFixture, VolumeAndPitchAreClampedToTheirRanges) {
    struct Case {
        float set, volume, pitch;
    };
    // One number goes to both setters: volume is held to 0..1 and pitch to -3..3, so 7 becomes 1
    // and 3, and -9 becomes 0 and -3.
    const Case cases[] = {
        {-0.5f, 0.f, -0.5f}, {0.f, 0.f, 0.f}, {0.4f, 0.4f, 0.4f}, {1.f, 1.f, 1.f},
        {2.5f, 1.f, 2.5f},   {7.f, 1.f, 3.f}, {-9.f, 0.f, -3.f},
    };
    for (const Case& c : cases) {
        source->setVolume(c.set);
        source->setPitch(c.set);
        EXPECT_FLOAT_EQ(source->volume(), c.volume) << "set " << c.set;
        EXPECT_FLOAT_EQ(source->pitch(), c.pitch) << "set " << c.set;
    }
}

TEST_F(SourceFixture, PlaybackEndsWithTheClipUnlessLooped) {
    struct Case {
        bool loop;
        float pitch;
        double seconds;
        bool playing;
    };
    // The one-second clip lasts 1 / |pitch| seconds: at pitch 2 it has played 0.9 s of itself
    // after 0.45 s and ends at 0.5 s, at -2 it ends then too, and at 0.5 it takes 2 s. A clip that
    // has just reached its end already counts as ended, and its voice must be closed as well.
    const Case cases[] = {
        {false, 1.f, 0.5, true},  {false, 1.f, 1.0, false},  {true, 1.f, 3.0, true},
        {false, 2.f, 0.45, true}, {false, 2.f, 0.5, false},  {false, -2.f, 0.5, false},
        {false, 0.5f, 1.5, true}, {false, 0.5f, 2.0, false},
    };
    for (const Case& c : cases) {
        source->loop = c.loop;
        source->setPitch(c.pitch);
        source->play();
        run(engine, c.seconds);
        EXPECT_EQ(source->isPlaying(), c.playing)
            << "loop " << c.loop << " pitch " << c.pitch << " after " << c.seconds << " s";
        EXPECT_EQ(backend().openVoices(), c.playing ? 1u : 0u);
        // Ends the looped case, which would otherwise still hold a voice when the next one counts
        // them.
        source->stop();
    }
}

TEST_F(SourceFixture, StopEndsPlaybackAtOnceAndPlayStartsOver) {
    source->play();
    run(engine, 0.5);
    EXPECT_NEAR(source->time(), 0.5, 1e-6);
    // Playing a source that already plays starts it again from 0 and counts as a second play; no
    // tick is needed for that, nor for stop to close the voice.
    source->play();
    EXPECT_EQ(source->time(), 0.0);
    EXPECT_EQ(source->playCount(), 2);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend().openVoices(), 0u);
}

TEST_F(SourceFixture, PlaybackRunsOnRealTimeThroughAPause) {
    source->play();
    // Game time stands still from here, yet 60 ticks still bring the clip to its end.
    engine.time().timeScale = 0.0;
    run(engine, 1.0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SourceFixture, SettingsReachTheBackendVoice) {
    source->loop = true;
    source->mute = true;
    source->play();
    // Set after play, so it has to reach a voice that may already be open; the tick that follows
    // is what passes it on.
    source->setVolume(0.25f);
    run(engine, kFrame);
    ASSERT_EQ(backend().openVoices(), 1u);
    // Voices are numbered from 1 in the order they start.
    const VoiceSettings* s = backend().settings(1);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->volume, 0.25f);
    EXPECT_TRUE(s->loop);
    EXPECT_TRUE(s->mute);
}

// The player's effects volume scales every sound but the music, at once on a playing voice.
TEST_F(SourceFixture, TheEffectsVolumeScalesEverySoundButTheMusic) {
    Prefs prefs = Prefs::inMemory();
    PlayerPrefs::use(&prefs);
    AudioSource* music = make("Music", false);
    music->music = true;
    for (AudioSource* s : {source, music}) {
        s->loop = true;
        s->setVolume(0.8f);
        s->play();
    }
    run(engine, kFrame);
    // Changed while both voices play; after one more tick the horn is at 0.8 * 0.5 = 0.4 and the
    // music still at 0.8.
    engine.system<PlayerSettings>().set("effects", 0.5f);
    run(engine, kFrame);
    ASSERT_EQ(backend().openVoices(), 2u);
    EXPECT_FLOAT_EQ(backend().settings(1)->volume, 0.4f);
    EXPECT_FLOAT_EQ(backend().settings(2)->volume, 0.8f);
    PlayerPrefs::use(nullptr);
}

TEST_F(SourceFixture, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    AudioSource* music = make("Music", true);
    EXPECT_TRUE(music->isPlaying());
    music->gameObject().setActive(false);
    EXPECT_FALSE(music->isPlaying());
    music->gameObject().setActive(true);
    EXPECT_TRUE(music->isPlaying());
    // Switching the object back on is a new play, not a resume, so the count goes up.
    EXPECT_EQ(music->playCount(), 2);
}

TEST_F(SourceFixture, PlayingADisabledSourceIsRefusedWithAWarning) {
    LogCapture log;
    source->setEnabled(false);
    source->play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "/HornHolder/Horn: cannot play while disabled"));
}

TEST_F(SourceFixture, AnUnreadableClipIsLoggedOnceNamingTheSourceAndDoesNotPlay) {
    LogCapture log;
    source->clip.path = writeFile("broken.wav", "RIFF");
    source->play();
    // The second try fails like the first but must not log again, or a source played every frame
    // would flood the log.
    source->play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "broken.wav"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "(for /HornHolder/Horn)"));
}

TEST_F(SourceFixture, RelativeClipPathsStartAtTheAssetsFolder) {
    // writeFile puts its files in the sounds folder under this directory, so the relative path
    // below finds the clip SetUp wrote.
    engine.system<AudioSystem>().setAssetsDir(std::string(GW_TEST_BINARY_DIR));
    source->clip.path = "sounds/one.wav";
    source->play();
    EXPECT_TRUE(source->isPlaying());
}

// An engine: a half-second starter, then the idle loop; a pause (stop, play) goes straight
// back to the loop, and the starter runs again only once the source was switched off and on.
TEST_F(SourceFixture, AStartClipPlaysOnceBeforeTheLoopEachTimeTheSourceIsSwitchedOn) {
    source->startClip.path = writeFile("half.wav", wavBytes(1, 8000, 16, 4000));
    source->loop = true;
    struct Step {
        const char* what;
        std::function<void()> act;
        bool starting;
    };
    // The steps build on each other, so their order matters. Time since the first play: 1 frame,
    // then 25 (0.42 s, still inside the 0.5 s starter), then 37 (0.62 s, in the loop). One open
    // voice after each step shows that starter and loop never sound together. The last step calls
    // play itself because playOnAwake is off.
    const Step steps[] = {
        {"played",
         [this] {
             source->play();
             engine.tick(kFrame);
         },
         true},
        {"0.4 s in", [this] { run(engine, 0.4); }, true},
        {"past the starter", [this] { run(engine, 0.2); }, false},
        {"paused and resumed",
         [this] {
             source->stop();
             source->play();
             engine.tick(kFrame);
         },
         false},
        {"switched off and on",
         [this] {
             source->setEnabled(false);
             source->setEnabled(true);
             source->play();
             engine.tick(kFrame);
         },
         true},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_TRUE(source->isPlaying()) << step.what;
        EXPECT_EQ(source->isStarting(), step.starting) << step.what;
        ASSERT_EQ(backend().openVoices(), 1u) << step.what;
    }
    run(engine, 3.0);  // the loop goes on after the starter
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->isStarting());
}

}  // namespace
}  // namespace gw::test
