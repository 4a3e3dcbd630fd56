/*
 * Keeps a map from voice id to its latest settings: starting adds an entry, stopping erases it.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace gw {

VoiceId SilentAudioBackend::start(const AudioClip&, const VoiceSettings& settings) {
    const VoiceId id = next_++;
    voices_[id] = settings;
    return id;
}

void SilentAudioBackend::stop(VoiceId voice) {
    voices_.erase(voice);
}

void SilentAudioBackend::apply(VoiceId voice, const VoiceSettings& settings) {
    // A stopped or unknown voice is ignored; operator[] would open it again.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second = settings;
}

const VoiceSettings* SilentAudioBackend::settings(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace gw
