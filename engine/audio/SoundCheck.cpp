// The validator's checks of sound files: a WAV or Ogg file is read whole, as the mixer will read
// it when the game plays it, and any damage is reported with where it is.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/assets/MediaChecks.h"

namespace gw {

namespace {

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t le16(const std::string& b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

std::string at(size_t offset) {
    return " at byte " + std::to_string(offset);
}

// ---- WAV: a RIFF file of chunks; the samples of a PCM or float file are its data chunk.

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xfffe;
// What a writer that did not know the length in advance leaves in the size fields.
constexpr uint32_t kUnknownSize = 0xffffffffu;

struct WavFormat {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

std::string checkFormat(const WavFormat& f) {
    if (f.tag != kPcm && f.tag != kFloat && f.tag != kExtensible)
        return "its samples are neither PCM nor floating point (format " + std::to_string(f.tag) +
               ")";
    if (f.channels == 0 || f.rate == 0) return "its fmt chunk gives no channels or sample rate";
    if (f.bits != 8 && f.bits != 16 && f.bits != 24 && f.bits != 32)
        return "it has " + std::to_string(f.bits) + " bits a sample";
    if (f.blockAlign != f.channels * f.bits / 8)
        return "its block size " + std::to_string(f.blockAlign) + " does not fit " +
               std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits";
    return "";
}

std::string checkWavFile(const std::filesystem::path& file) {
    const std::string b = bytesOf(file);
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return "not a WAV file (no RIFF WAVE header)";
    WavFormat format;
    bool haveFormat = false;
    for (size_t chunk = 12; chunk + 8 <= b.size();) {
        const uint32_t size = le32(b, chunk + 4);
        const size_t body = chunk + 8;
        const size_t left = b.size() - body;
        if (b.compare(chunk, 4, "fmt ") == 0) {
            if (size < 16 || left < 16) return "its fmt chunk is cut short" + at(chunk);
            format = {le16(b, body), le16(b, body + 2), le32(b, body + 4), le16(b, body + 12),
                      le16(b, body + 14)};
            if (std::string why = checkFormat(format); !why.empty()) return why;
            haveFormat = true;
        } else if (b.compare(chunk, 4, "data") == 0) {
            if (!haveFormat) return "its data chunk comes before the fmt chunk";
            const size_t samples = size == kUnknownSize ? left : size;
            if (samples > left)
                return "its data ends " + std::to_string(samples - left) +
                       " bytes before the length its header gives";
            if (samples == 0) return "it holds no samples";
            if (samples % format.blockAlign != 0)
                return "its data stops in the middle of a sample frame";
            return "";
        }
        if (size > left) return "a chunk runs past the end of the file" + at(chunk);
        chunk = body + size + (size & 1u);
    }
    return haveFormat ? "it has no data chunk" : "it has no fmt chunk";
}

// ---- Ogg: pages, each with its own checksum, from a first to a last page of the stream.

constexpr size_t kPageHeader = 27;
constexpr uint8_t kFirstPage = 0x02, kLastPage = 0x04;

// The Ogg checksum: CRC-32 with the polynomial 0x04c11db7, not reflected, starting at 0,
// over the page with its checksum field read as zero.
uint32_t oggCrc(const std::string& b, size_t start, size_t length) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < length; ++i) {
        const bool inChecksum = i >= 22 && i < 26;
        const uint8_t byte = inChecksum ? 0 : uint8_t(b[start + i]);
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xffu];
    }
    return crc;
}

// Walks every page: each must be whole, carry a matching checksum, and follow the previous
// one directly; the first page opens the stream and the last one closes it.
std::string checkOggPages(const std::string& b) {
    uint8_t flags = 0;
    size_t page = 0;
    for (; page < b.size();) {
        if (b.size() - page < kPageHeader || b.compare(page, 4, "OggS") != 0 || b[page + 4] != 0)
            return "no Ogg page where one should begin" + at(page);
        const size_t segments = uint8_t(b[page + 26]);
        size_t length = kPageHeader + segments;
        if (b.size() - page < length) return "an Ogg page is cut short" + at(page);
        for (size_t s = 0; s < segments; ++s) length += uint8_t(b[page + kPageHeader + s]);
        if (b.size() - page < length) return "an Ogg page is cut short" + at(page);
        if (oggCrc(b, page, length) != le32(b, page + 22))
            return "an Ogg page is damaged (its checksum does not match)" + at(page);
        flags = uint8_t(b[page + 5]);
        if (page == 0 && !(flags & kFirstPage)) return "its first Ogg page does not open a stream";
        page += length;
    }
    if (!(flags & kLastPage)) return "the stream ends without its last page (cut short?)";
    return "";
}

std::string checkOggFile(const std::filesystem::path& file) {
    const std::string b = bytesOf(file);
    if (std::string why = checkOggPages(b); !why.empty()) return why;
    const size_t firstData = kPageHeader + uint8_t(b[26]);
    if (b.compare(firstData, 7, "\x01vorbis") != 0) {
        // Opus has no decoder here; its pages and checksums have been checked above.
        if (b.compare(firstData, 8, "OpusHead") == 0) return "";
        return "the Ogg stream is neither Vorbis nor Opus";
    }
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const int frames =
        stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(b.data()),
                                 static_cast<int>(b.size()), &channels, &rate, &samples);
    std::free(samples);
    if (frames < 0) return "its Vorbis data cannot be decoded";
    if (frames == 0) return "it holds no samples";
    return "";
}

}  // namespace

GW_MEDIA_CHECK(".wav", checkWavFile);
GW_MEDIA_CHECK(".ogg", checkOggFile);

}  // namespace gw
