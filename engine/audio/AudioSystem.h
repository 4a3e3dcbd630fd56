#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineSystem.h"

namespace gw {

class AudioClip;
class AudioSource;

// Keeps the loaded clips and the live audio sources, drives the backend and moves playback
// time on after the late updates, so sounds that do not loop end when their clip does.
class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    // Replaces the device; sounds playing on the old one are stopped.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The folder relative clip paths start from (the assets folder).
    void setAssetsDir(std::string dir) { assetsDir_ = std::move(dir); }
    const std::string& assetsDir() const { return assetsDir_; }

    // The clip at a path, read once. Null when it cannot be read; that error is logged once,
    // naming `user` (the object path of the first source that wanted it).
    const AudioClip* clip(const std::string& path, const std::string& user = "");

    // Silences every sound at once while on, each source keeping its own mute and volume for
    // afterwards (the ad layer's: while a full-screen ad covers the game).
    void setMuted(bool on);
    bool muted() const { return muted_; }

    void lateUpdate(Engine& engine) override;

private:
    friend class AudioSource;
    void add(AudioSource* source);
    void remove(AudioSource* source);

    std::unique_ptr<AudioBackend> backend_;
    std::string assetsDir_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::vector<AudioSource*> sources_;
    bool muted_ = false;
};

}  // namespace gw
