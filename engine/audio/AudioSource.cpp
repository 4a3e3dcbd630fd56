/*
 * Plays one object's sound and keeps its playback time itself, with the backend only making it
 * heard. play() starts the start clip or the main clip through startVoice(); the audio system then
 * calls advance() each frame, which moves the time on, hands over from start clip to clip, wraps
 * loops and ends the sound. playing_ says whether a sound is running, and voice_ may be 0
 * meanwhile when the device cannot play it. awake() registers the source with the system and
 * onDestroy() takes it out.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerSettings.h"

namespace gw {

GW_COMPONENT(AudioSource);

namespace {
constexpr float kMaxPitch = 3.f;
// Frames of 1/60 s add up to a clip's length only to within rounding.
constexpr double kEndSlack = 1e-9;
}  // namespace

void AudioSource::fields(Fields& f) {
    Component::fields(f);
    f.asset("clip", clip, AssetKind::Sound);
    f.asset("startClip", startClip, AssetKind::Sound);
    // volume_ and pitch_ are read straight into the members, past the clamping setters; awake()
    // makes up for that.
    f("volume", volume_)("pitch", pitch_)("loop", loop)("playOnAwake", playOnAwake)("mute", mute);
    f("music", music);
}

void AudioSource::awake() {
    // Files may hold values out of range; they read as the nearest allowed one.
    setVolume(volume_);
    setPitch(pitch_);
    engine().system<AudioSystem>().add(this);
}

void AudioSource::onEnable() {
    if (playOnAwake && !clip.path.empty()) play();
}

void AudioSource::onDisable() {
    stop();
    // Lets the start clip play again after the next enable.
    started_ = false;
}

void AudioSource::onDestroy() {
    if (auto* sys = engine().findSystem<AudioSystem>()) sys->remove(this);
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    if (voice_) engine().system<AudioSystem>().backend().apply(voice_, settings());
}

void AudioSource::setPitch(float p) {
    pitch_ = std::clamp(p, -kMaxPitch, kMaxPitch);
    if (voice_) engine().system<AudioSystem>().backend().apply(voice_, settings());
}

VoiceSettings AudioSource::settings() const {
    const AudioSystem* audio = engine().findSystem<AudioSystem>();
    // With volume 0.8 and an effects volume of 0.5 a sound plays at 0.4, while music stays at 0.8.
    const float share = music ? 1.f : engine().system<PlayerSettings>().effectsVolume();
    return {volume_ * share, pitch_, loop && !starting_, mute || (audio && audio->muted())};
}

const AudioClip* AudioSource::loadedClip() {
    if (clip.path.empty()) return nullptr;
    return engine().system<AudioSystem>().clip(clip.path, gameObject().path());
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource " + gameObject().path() + ": cannot play while disabled");
        return;
    }
    if (clip.path.empty() && !warnedNoClip_) {
        warnedNoClip_ = true;
        Log::warning("AudioSource " + gameObject().path() + ": play() with no clip set");
    }
    // Loaded before stop(), so a clip that cannot be read leaves the current sound playing.
    const AudioClip* c = loadedClip();
    if (!c) return;
    stop();
    const AudioClip* first = nullptr;
    if (!started_ && !startClip.path.empty())
        first = engine().system<AudioSystem>().clip(startClip.path, gameObject().path());
    started_ = true;
    // A start clip of unknown length is skipped, since advance() could not tell when to hand over.
    starting_ = first && first->lengthKnown();
    startVoice(starting_ ? *first : *c, loop && !starting_);
    Engine& e = engine();
    startFrame_ = e.inFrame() ? e.time().frameCount : 0;
    playCount_++;
}

void AudioSource::startVoice(const AudioClip& c, bool looped) {
    VoiceSettings s = settings();
    s.loop = looped;
    voice_ = engine().system<AudioSystem>().backend().start(c, s);
    // Set even when the backend returned 0: the time still runs, and the sound ends as it would
    // with a device.
    playing_ = true;
    time_ = 0.0;
}

const AudioClip* AudioSource::currentClip() {
    if (starting_) return engine().system<AudioSystem>().clip(startClip.path, gameObject().path());
    return loadedClip();
}

void AudioSource::stop() {
    if (!playing_) return;
    finish();
}

void AudioSource::finish() {
    if (voice_) engine().system<AudioSystem>().backend().stop(voice_);
    voice_ = 0;
    playing_ = false;
    starting_ = false;
    time_ = 0.0;
}

void AudioSource::advance(double dt, uint64_t frame) {
    // The frame that started the sound is skipped, as its `dt` covers time before the start.
    if (!playing_ || frame == startFrame_) return;
    AudioBackend& backend = engine().system<AudioSystem>().backend();
    time_ += dt * std::fabs(pitch_);
    const AudioClip* c = currentClip();
    const bool known = c && c->lengthKnown();
    if (starting_ && (!known || time_ + kEndSlack >= c->length())) {
        // The starter has run: the clip takes over where it ended.
        const double over = known ? time_ - c->length() : 0.0;
        // startVoice() overwrites voice_, so the starter's voice has to be stopped first.
        if (voice_) backend.stop(voice_);
        starting_ = false;
        const AudioClip* main = loadedClip();
        if (!main) {
            finish();
            return;
        }
        startVoice(*main, loop);
        // A starter of 1.0 s found at 1.02 s puts the clip's time at 0.02, so the overrun is not
        // lost.
        time_ = std::max(0.0, over);
        return;
    }
    if (known && time_ + kEndSlack >= c->length()) {
        // A looped clip of length 0 ends here too, because fmod() by zero gives NaN. Otherwise a
        // 2.0 s loop at 2.05 s goes on from 0.05.
        if (!loop || c->length() <= 0.0) {
            finish();
            return;
        }
        time_ = std::fmod(time_, c->length());
    }
    // Ends a sound whose length is unknown, when the device says it has run out.
    if (!loop && voice_ && backend.finished(voice_)) {
        finish();
        return;
    }
    // `loop`, `mute` and the effects volume can change without a setter, so the settings are sent
    // again each frame.
    if (voice_) backend.apply(voice_, settings());
}

}  // namespace gw
