#pragma once

#include <cstddef>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace gw {

// Plays nothing and remembers what it was asked, so headless runs and tests can see which
// voices are open and how they were set.
class SilentAudioBackend final : public AudioBackend {
public:
    VoiceId start(const AudioClip& clip, const VoiceSettings& settings) override;
    void stop(VoiceId voice) override;
    void apply(VoiceId voice, const VoiceSettings& settings) override;

    size_t openVoices() const { return voices_.size(); }
    // The last settings given to an open voice, or null.
    const VoiceSettings* settings(VoiceId voice) const;

private:
    std::unordered_map<VoiceId, VoiceSettings> voices_;
    VoiceId next_ = 1;
};

}  // namespace gw
