#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace gw {

// The desktop game's sound device: SDL2_mixer plays each voice on a mixer channel of its own.
// WAV clips always play; Ogg Vorbis ones when the mixer has its decoder (said once when not).
//
// Pitch is playback speed, as the audio sources mean it: the channel's samples are replaced by
// the clip read at `pitch` frames per output frame, linearly interpolated, in a mixer effect.
// So the engine loop can rise with the revs. The channel itself loops the clip forever; the
// effect ends a voice that does not loop when its own read position passes the clip's end, and
// finished() reports that. The sign of the pitch is ignored, as it is for the sources' timing.
class SdlMixerBackend final : public AudioBackend {
public:
    // The backend, or null with a one-line reason (no sound device, no mixer).
    static std::unique_ptr<SdlMixerBackend> open(std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    VoiceId start(const AudioClip& clip, const VoiceSettings& settings) override;
    void stop(VoiceId voice) override;
    void apply(VoiceId voice, const VoiceSettings& settings) override;
    bool finished(VoiceId voice) const override;

    int sampleRate() const { return rate_; }
    size_t playingVoices() const { return voices_.size(); }

    // Mixer channels: as many sounds can play at once.
    static constexpr int kChannels = 32;

private:
    // One playing sound. The mixer's thread reads the clip through it; the main thread sets
    // pitch, loop and the end, so those are atomic.
    struct Voice {
        const int16_t* samples = nullptr;
        size_t frames = 0;
        int channels = 2;
        double position = 0.0;  // in frames; the mixer thread's alone
        std::atomic<float> pitch{1.f};
        std::atomic<bool> loop{false};
        std::atomic<bool> done{false};
        int channel = -1;
    };
    SdlMixerBackend() = default;
    bool startDevice(std::string& error);
    Mix_Chunk* chunk(const AudioClip& clip);
    // A mixer channel no voice plays on (voices loop on theirs until stopped), or -1.
    int freeChannel() const;
    static void resample(int channel, void* stream, int bytes, void* voice);

    int rate_ = 0;
    int deviceChannels_ = 2;
    bool audioStarted_ = false;
    bool mixerOpen_ = false;
    VoiceId next_ = 1;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: the file cannot be played
    std::unordered_map<VoiceId, std::unique_ptr<Voice>> voices_;
};

}  // namespace gw
