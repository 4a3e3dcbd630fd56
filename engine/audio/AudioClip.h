#pragma once

#include <memory>
#include <string>

namespace gw {

// A sound file's description: what the mixer needs to open it and how long it plays. The
// samples themselves stay in the file; only a device backend reads them.
class AudioClip {
public:
    enum class Format { Wav, Ogg };

    // Reads the header of a WAV or Ogg Vorbis file (chosen by the file's contents). Null, with
    // `error` naming the file and the fault, when it is missing or malformed.
    static std::shared_ptr<const AudioClip> load(const std::string& file, std::string& error);

    const std::string& file() const { return file_; }
    Format format() const { return format_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    // Seconds at pitch 1; below 0 when the file does not tell (a stream cut short).
    double length() const { return length_; }
    bool lengthKnown() const { return length_ >= 0.0; }

private:
    std::string file_;
    Format format_ = Format::Wav;
    int channels_ = 0;
    int sampleRate_ = 0;
    double length_ = -1.0;

    // `bytes` from the file's start, at least up to the data chunk's header for a true
    // result; `fileSize` the whole file's.
    static bool readWav(const std::string& bytes, size_t fileSize, AudioClip& clip,
                        std::string& fault);
    static bool readOgg(const std::string& bytes, AudioClip& clip, std::string& fault);
};

}  // namespace gw
