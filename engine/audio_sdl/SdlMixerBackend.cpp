#include "engine/audio_sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace gw {

namespace {
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a snap to feel immediate
constexpr float kSilentPitch = 1e-3f;

int channelVolume(const VoiceSettings& s) {
    const float volume = s.mute ? 0.f : std::clamp(s.volume, 0.f, 1.f);
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
// While it lives, the standard error goes nowhere. ALSA's library prints its configuration
// faults there itself when a machine has no sound card; the one line the backend logs says the
// same. Used only while the device opens, before any other thread writes there.
class QuietStderr {
public:
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(std::string& error) {
    std::unique_ptr<SdlMixerBackend> b(new SdlMixerBackend());
    if (!b->startDevice(error)) return nullptr;
    b->mixerOpen_ = true;
    Uint16 format = 0;
    if (Mix_QuerySpec(&b->rate_, &format, &b->deviceChannels_) == 0 || format != AUDIO_S16SYS) {
        error = "the sound device does not take 16-bit samples";
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::info("sound: no Ogg Vorbis decoder in the mixer; WAV clips only");
    Log::info("sound: " + std::to_string(b->rate_) + " Hz, " + std::to_string(b->deviceChannels_) +
              " channels on " + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
    return b;
}

bool SdlMixerBackend::startDevice(std::string& error) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound device (") + SDL_GetError() + ")";
        return false;
    }
    audioStarted_ = true;
    // Signed 16-bit samples, which the resampling reads; rate and channel count may differ.
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        error = std::string("no sound device (") + Mix_GetError() + ")";
        return false;
    }
    return true;
}

SdlMixerBackend::~SdlMixerBackend() {
    if (mixerOpen_) {
        Mix_HaltChannel(-1);  // every effect is taken off before the voices go
        voices_.clear();
        for (auto& [file, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::chunk(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.file()); it != chunks_.end()) return it->second;
    // Decoded and converted to the device's format once, then kept for every later play.
    Mix_Chunk* c = Mix_LoadWAV(clip.file().c_str());
    if (!c) Log::warning("sound: " + clip.file() + " cannot be played: " + Mix_GetError());
    return chunks_[clip.file()] = c;
}

VoiceId SdlMixerBackend::start(const AudioClip& clip, const VoiceSettings& settings) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return 0;
    auto voice = std::make_unique<Voice>();
    voice->samples = reinterpret_cast<const int16_t*>(c->abuf);
    voice->channels = deviceChannels_;
    voice->frames = c->alen / (sizeof(int16_t) * static_cast<size_t>(deviceChannels_));
    voice->pitch = settings.pitch;
    voice->loop = settings.loop;
    const int channel = freeChannel();
    if (channel < 0) {
        Log::warning("sound: " + clip.file() + " not played, all " + std::to_string(kChannels) +
                     " channels are busy");
        return 0;
    }
    voice->channel = channel;
    Mix_Volume(channel, channelVolume(settings));
    // The effect goes on before the channel starts, so no block goes out at the wrong speed.
    Mix_RegisterEffect(channel, &SdlMixerBackend::resample, nullptr, voice.get());
    if (Mix_PlayChannel(channel, c, -1) < 0) {
        Mix_UnregisterAllEffects(channel);
        Log::warning("sound: " + clip.file() + " not played: " + Mix_GetError());
        return 0;
    }
    const VoiceId id = next_++;
    voices_[id] = std::move(voice);
    return id;
}

int SdlMixerBackend::freeChannel() const {
    for (int c = 0; c < kChannels; ++c)
        if (std::none_of(voices_.begin(), voices_.end(),
                         [c](const auto& kv) { return kv.second->channel == c; }))
            return c;
    return -1;
}

void SdlMixerBackend::stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // Halting takes the channel's effects off under the mixer's lock, so the voice can go.
    Mix_HaltChannel(it->second->channel);
    Mix_UnregisterAllEffects(it->second->channel);
    voices_.erase(it);
}

void SdlMixerBackend::apply(VoiceId id, const VoiceSettings& settings) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Voice& v = *it->second;
    v.pitch = settings.pitch;
    v.loop = settings.loop;
    Mix_Volume(v.channel, channelVolume(settings));
}

bool SdlMixerBackend::finished(VoiceId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() || it->second->done;
}

// Runs on the mixer's thread for each block of a voice's channel: the block is rewritten with
// the clip read from the voice's position at its pitch.
void SdlMixerBackend::resample(int, void* stream, int bytes, void* data) {
    Voice& v = *static_cast<Voice*>(data);
    auto* out = static_cast<int16_t*>(stream);
    const int ch = v.channels;
    const size_t frames = static_cast<size_t>(bytes) / (sizeof(int16_t) * static_cast<size_t>(ch));
    const double step = std::fabs(v.pitch.load());
    const bool loop = v.loop.load();
    const double end = static_cast<double>(v.frames);
    double pos = v.position;
    size_t f = 0;
    for (; f < frames; ++f) {
        if (pos >= end) {
            if (!loop || v.frames == 0) break;
            pos = std::fmod(pos, end);
        }
        if (step < kSilentPitch) break;  // standing still: silence, not a held sample
        const auto i = static_cast<size_t>(pos);
        const size_t j = i + 1 < v.frames ? i + 1 : (loop ? 0 : i);
        const double t = pos - static_cast<double>(i);
        for (int c = 0; c < ch; ++c) {
            const double a = v.samples[i * ch + c], b = v.samples[j * ch + c];
            out[f * ch + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
        }
        pos += step;
    }
    if (f < frames) {
        std::memset(out + f * ch, 0, (frames - f) * ch * sizeof(int16_t));
        if (pos >= end && !loop) v.done = true;
    }
    v.position = pos;
}

}  // namespace gw
