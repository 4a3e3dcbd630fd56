#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio_sdl/SdlMixerBackend.h"
#include "engine/core/Log.h"

namespace gw {
namespace {

constexpr double kBeepHz = 880.0;  // sounds/beep.wav: 0.15 s of a sine
constexpr int16_t kSilence = 64;   // quieter than this counts as nothing playing

// What the device played: its first channel, and how long and how loud it sounded.
struct Heard {
    std::vector<int16_t> samples;  // only the part that sounded
    int rate = 0;
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    int peak() const {
        int p = 0;
        for (int16_t s : samples) p = std::max(p, std::abs(static_cast<int>(s)));
        return p;
    }
    double frequency() const {
        int rises = 0;
        for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return rises / seconds();
    }
};

// The mixer's output goes to a file through SDL's disk driver, at the pace of a real device.
class SdlMixerBackendTest : public testing::Test {
protected:
    void SetUp() override {
        // One file per test: CTest may run them side by side.
        output =
            std::filesystem::path(GW_TEST_BINARY_DIR) /
            (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // The disk driver announces itself on SDL's own log each time it opens.
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
        std::string error;
        clip = AudioClip::load(GW_ASSETS_DIR "/sounds/beep.wav", error);
        ASSERT_NE(clip, nullptr) << error;
    }
    // A fresh device; its file starts empty.
    void open() {
        std::string error;
        LogCapture quiet;  // the device's description
        backend = SdlMixerBackend::open(error);
        ASSERT_NE(backend, nullptr) << error;
    }

    // Closes the device and reads back what it played.
    Heard heard() {
        const int rate = backend->sampleRate();
        backend.reset();
        std::ifstream in(output, std::ios::binary);
        std::vector<int16_t> all;
        int16_t frame[2];
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) all.push_back(frame[0]);
        auto loud = [](int16_t s) { return std::abs(static_cast<int>(s)) > kSilence; };
        const auto first = std::find_if(all.begin(), all.end(), loud);
        const auto last = std::find_if(all.rbegin(), all.rend(), loud).base();
        Heard h{{first, std::max(first, last)}, rate};
        return h;
    }
    static void play(double seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }

    std::filesystem::path output;
    std::shared_ptr<const AudioClip> clip;
    std::unique_ptr<SdlMixerBackend> backend;
};

TEST_F(SdlMixerBackendTest, ALoopedClipSoundsAtItsPitchAndVolume) {
    struct Case {
        float pitch, volume;
    };
    const Case cases[] = {
        {1.f, 1.f},
        {2.f, 1.f},    // an octave up
        {0.5f, 0.5f},  // an octave down, half as loud
    };
    int fullPeak = 0;
    for (const Case& c : cases) {
        open();
        const VoiceId voice = backend->start(*clip, {c.volume, c.pitch, true, false});
        ASSERT_NE(voice, 0u);
        play(0.4);
        EXPECT_FALSE(backend->finished(voice));
        const Heard h = heard();
        ASSERT_GT(h.seconds(), 0.3) << "pitch " << c.pitch;
        EXPECT_NEAR(h.frequency(), kBeepHz * c.pitch, kBeepHz * c.pitch * 0.03)
            << "pitch " << c.pitch;
        if (c.volume == 1.f)
            fullPeak = std::max(fullPeak, h.peak());
        else
            EXPECT_NEAR(static_cast<double>(h.peak()) / fullPeak, c.volume, 0.05);
    }
}

TEST_F(SdlMixerBackendTest, AClipThatDoesNotLoopEndsAfterItsLengthOverThePitch) {
    open();
    const VoiceId voice = backend->start(*clip, {1.f, 2.f, false, false});
    for (int i = 0; i < 100 && !backend->finished(voice); ++i) play(0.01);
    EXPECT_TRUE(backend->finished(voice));
    play(0.1);  // nothing more comes out after the end
    EXPECT_NEAR(heard().seconds(), clip->length() / 2.0, 0.01);
}

}  // namespace
}  // namespace gw
