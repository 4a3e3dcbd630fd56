#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace gw {

namespace {

uint32_t le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t le16(const std::string& b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}
uint64_t le64(const std::string& b, size_t at) {
    return uint64_t(le32(b, at)) | uint64_t(le32(b, at + 4)) << 32;
}
bool has(const std::string& b, size_t at, const char* tag, size_t n) {
    return b.size() >= at + n && b.compare(at, n, tag) == 0;
}

// At most `limit` bytes from the start of the file, into one string sized for them up front: a
// minute of music is megabytes, which a growing string stream would copy several times over.
bool readFile(const std::string& file, std::string& bytes, size_t limit = SIZE_MAX) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::error_code error;
    if (const auto size = std::filesystem::file_size(file, error); !error)
        bytes.reserve(static_cast<size_t>(std::min<uintmax_t>(size, limit)));
    char block[1 << 16];
    while (bytes.size() < limit && (in.read(block, static_cast<std::streamsize>(std::min(
                                                       sizeof block, limit - bytes.size()))) ||
                                    in.gcount() > 0))
        bytes.append(block, static_cast<size_t>(in.gcount()));
    return true;
}

// A WAV file's chunk headers come before its samples; this much of the file holds them in
// every file we know of (a file with more is read whole).
constexpr size_t kWavHead = 4096;

// Ogg page layout: "OggS", version, flags, granule position (8 bytes), serial number (4),
// sequence number (4), checksum (4), segment count, then the segment sizes and the data.
constexpr size_t kOggHeader = 27;

struct OggPage {
    uint64_t granule = 0;
    uint32_t serial = 0;
    size_t dataStart = 0;
    size_t dataSize = 0;
};

bool oggPageAt(const std::string& b, size_t at, OggPage& page) {
    if (!has(b, at, "OggS", 4) || b.size() < at + kOggHeader || b[at + 4] != 0) return false;
    const size_t segments = uint8_t(b[at + 26]);
    if (b.size() < at + kOggHeader + segments) return false;
    page.granule = le64(b, at + 6);
    page.serial = le32(b, at + 14);
    page.dataStart = at + kOggHeader + segments;
    page.dataSize = 0;
    for (size_t i = 0; i < segments; ++i) page.dataSize += uint8_t(b[at + kOggHeader + i]);
    return true;
}

// The granule position of the stream's last finished page: its count of samples.
bool lastGranule(const std::string& b, uint32_t serial, uint64_t& granule) {
    for (size_t at = b.size() < kOggHeader ? 0 : b.size() - kOggHeader + 1; at-- > 0;) {
        OggPage page;
        if (oggPageAt(b, at, page) && page.serial == serial && page.granule != ~uint64_t(0)) {
            granule = page.granule;
            return true;
        }
    }
    return false;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::load(const std::string& file, std::string& error) {
    // Only a WAV file's start is read while the file's size is known; the whole file where
    // that start does not settle it, and for Ogg, whose length is in its last page.
    std::error_code sizeError;
    const uintmax_t size = std::filesystem::file_size(file, sizeError);
    std::string bytes;
    if (!readFile(file, bytes, sizeError ? SIZE_MAX : kWavHead)) {
        error = "audio clip " + file + ": cannot open the file";
        return nullptr;
    }
    const bool whole = sizeError || bytes.size() >= size;
    auto readWhole = [&] {
        bytes.clear();
        return readFile(file, bytes);
    };
    auto clip = std::make_shared<AudioClip>();
    clip->file_ = file;
    std::string fault;
    bool ok = false;
    if (has(bytes, 0, "RIFF", 4)) {
        ok = readWav(bytes, whole ? bytes.size() : static_cast<size_t>(size), *clip, fault);
        if (!ok && !whole && readWhole()) ok = readWav(bytes, bytes.size(), *clip, fault);
    } else if (has(bytes, 0, "OggS", 4)) {
        if (!whole) readWhole();
        ok = readOgg(bytes, *clip, fault);
    } else
        fault = "neither a WAV (RIFF) nor an Ogg file";
    if (!ok) {
        error = "audio clip " + file + ": " + fault;
        return nullptr;
    }
    return clip;
}

bool AudioClip::readWav(const std::string& b, size_t fileSize, AudioClip& clip,
                        std::string& fault) {
    clip.format_ = Format::Wav;
    if (!has(b, 8, "WAVE", 4)) {
        fault = "RIFF file is not of type WAVE";
        return false;
    }
    uint32_t byteRate = 0;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = le32(b, at + 4);
        const size_t body = at + 8;
        const size_t available = b.size() - body;
        if (has(b, at, "fmt ", 4)) {
            if (size < 16 || available < 16) {
                fault = "fmt chunk shorter than 16 bytes";
                return false;
            }
            clip.channels_ = le16(b, body + 2);
            clip.sampleRate_ = static_cast<int>(le32(b, body + 4));
            byteRate = le32(b, body + 8);
            haveFormat = true;
        } else if (has(b, at, "data", 4)) {
            if (!haveFormat) {
                fault = "data chunk before the fmt chunk";
                return false;
            }
            if (byteRate == 0 || clip.channels_ == 0 || clip.sampleRate_ == 0) {
                fault = "fmt chunk gives no channels, sample rate or byte rate";
                return false;
            }
            // A stream written without knowing its end declares more than it holds.
            const size_t dataBytes = std::min<size_t>(size, fileSize - body);
            clip.length_ = static_cast<double>(dataBytes) / byteRate;
            return true;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1u);
    }
    fault = haveFormat ? "no data chunk" : "no fmt chunk";
    return false;
}

bool AudioClip::readOgg(const std::string& b, AudioClip& clip, std::string& fault) {
    clip.format_ = Format::Ogg;
    OggPage first;
    if (!oggPageAt(b, 0, first) || b.size() < first.dataStart + first.dataSize) {
        fault = "first Ogg page is cut short";
        return false;
    }
    const size_t p = first.dataStart;
    uint64_t skip = 0;
    if (has(b, p, "\x01vorbis", 7) && first.dataSize >= 16) {
        clip.channels_ = uint8_t(b[p + 11]);
        clip.sampleRate_ = static_cast<int>(le32(b, p + 12));
    } else if (has(b, p, "OpusHead", 8) && first.dataSize >= 12) {
        // Opus always counts its granule positions at 48 kHz, after a pre-skip of samples.
        clip.channels_ = uint8_t(b[p + 9]);
        clip.sampleRate_ = 48000;
        skip = le16(b, p + 10);
    } else {
        fault = "Ogg stream is neither Vorbis nor Opus";
        return false;
    }
    if (clip.channels_ == 0 || clip.sampleRate_ <= 0) {
        fault = "Ogg header gives no channels or sample rate";
        return false;
    }
    uint64_t samples = 0;
    if (lastGranule(b, first.serial, samples) && samples > skip)
        clip.length_ = static_cast<double>(samples - skip) / clip.sampleRate_;
    return true;
}

}  // namespace gw
