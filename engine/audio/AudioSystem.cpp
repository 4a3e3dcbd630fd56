/*
 * Owns the backend and the loaded clips, and steps the registered sources once per frame. Sources
 * add and remove themselves, and the system holds plain pointers to them, so a source must be
 * removed before it is destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace gw {

AudioSystem::AudioSystem(Engine&) : backend_(std::make_unique<SilentAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    // Voice ids belong to the backend that gave them, so the sources stop while the old one still
    // exists.
    for (AudioSource* s : sources_) s->stop();
    backend_ = std::move(backend);
}

const AudioClip* AudioSystem::clip(const std::string& path, const std::string& user) {
    // A failed load is cached as null, so its error is logged once and the file is not tried
    // again.
    if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
    const bool relative = !path.empty() && path.front() != '/' && !assetsDir_.empty();
    const std::string file = relative ? assetsDir_ + "/" + path : path;
    std::string error;
    auto loaded = AudioClip::load(file, error);
    if (!loaded) Log::error(user.empty() ? error : error + " (for " + user + ")");
    return (clips_[path] = std::move(loaded)).get();
}

void AudioSystem::lateUpdate(Engine& engine) {
    // Unscaled time keeps sounds running while the game is paused.
    const double dt = engine.time().unscaledDeltaTime;
    const uint64_t frame = engine.time().frameCount;
    for (AudioSource* s : sources_) s->advance(dt, frame);
}

void AudioSystem::setMuted(bool on) {
    if (muted_ == on) return;
    muted_ = on;
    // Sources without a voice pick up the new state from settings() when they next start.
    for (AudioSource* s : sources_)
        if (s->voice_) backend_->apply(s->voice_, s->settings());
}

void AudioSystem::add(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void AudioSystem::remove(AudioSource* source) {
    std::erase(sources_, source);
}

}  // namespace gw
