#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace gw {

class AudioClip;

// A sound an object plays: a clip with its volume, pitch and loop setting. Playback runs on
// real time (a paused game's music keeps playing; the game stops what should fall silent).
class AudioSource : public Component {
    GW_COMPONENT_DECL(AudioSource)

public:
    AssetRef clip;  // a sound under the assets folder, "sounds/engine.wav"
    // Played once before the clip the first time the source plays after it was enabled: an
    // engine's starter before its idle loop. Later plays (after a pause) go straight to the clip.
    AssetRef startClip;
    bool loop = false;
    bool playOnAwake = true;  // plays each time the source becomes enabled, when it has a clip
    bool mute = false;
    // The game's music, whose volume the game sets from the player's music setting; every
    // other sound plays at its volume times the player's effects volume.
    bool music = false;

    void fields(Fields& f) override;

    // From the beginning, also when already playing. Needs an enabled source and a clip.
    void play();
    void stop();
    // Playing now; a clip that is not looped stops by itself at its end.
    bool isPlaying() const { return playing_; }

    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void setPitch(float p);  // clamped to -3..3; the sign is ignored for timing
    // Seconds into the clip (or the start clip, while that plays) at pitch 1.
    double time() const { return time_; }
    // The start clip is playing; the clip follows it.
    bool isStarting() const { return starting_; }
    // Times play() has started the clip, for tests and automation checks of short sounds.
    int playCount() const { return playCount_; }
    // The loaded clip, or null when there is none or it cannot be read.
    const AudioClip* loadedClip();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class AudioSystem;
    VoiceSettings settings() const;
    // The system's step: moves playback on by `dt` real seconds.
    void advance(double dt, uint64_t frame);
    void finish();
    void startVoice(const AudioClip& c, bool looped);
    // The clip that is playing now: the start clip first, then the clip.
    const AudioClip* currentClip();

    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool playing_ = false;
    bool starting_ = false;
    bool started_ = false;  // the start clip has had its turn since the source was enabled
    double time_ = 0.0;
    VoiceId voice_ = 0;
    uint64_t startFrame_ = 0;  // a sound started during a frame plays from the next one
    int playCount_ = 0;
    bool warnedNoClip_ = false;
};

}  // namespace gw
