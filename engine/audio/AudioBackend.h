#pragma once

#include <cstdint>

namespace gw {

class AudioClip;

// How one playing sound is to be heard.
struct VoiceSettings {
    float volume = 1.f;  // 0..1
    float pitch = 1.f;   // playback speed factor
    bool loop = false;
    bool mute = false;
};

// Handle of a sound the backend plays; 0 is none.
using VoiceId = uint32_t;

// The sound device behind the audio system. Headless runs use the silent backend; the
// desktop game plugs in one that mixes through the sound card. Playback time, and with it
// the end of a sound, is kept by the audio system, so both front ends agree on it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the clip from its beginning; 0 when the device cannot play it.
    virtual VoiceId start(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void stop(VoiceId voice) = 0;
    // Called each frame for every playing voice, and when a setting changes.
    virtual void apply(VoiceId voice, const VoiceSettings& settings) = 0;
    // True once the device has played a voice to its end by itself (a clip whose length
    // the header did not tell). The silent backend never does.
    virtual bool finished(VoiceId) const { return false; }
};

}  // namespace gw
