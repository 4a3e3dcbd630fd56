/*
 * Builds small WAV and Ogg files byte by byte, so that tests can choose every header value, and
 * writes them to disk. The builders append to a string through put, which lays numbers out low
 * byte first as both formats want; oggBytes wraps its packets with oggPage.
 */
#include "SoundFiles.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace gw::test {

namespace {
void put(std::string& b, uint64_t v, int bytes) {
    // 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00. From the ninth byte on zeros are added
    // without a shift, as shifting a 64-bit value by 64 or more is undefined.
    for (int i = 0; i < bytes; ++i) b += i < 8 ? char((v >> (8 * i)) & 0xff) : char(0);
}

std::string oggPage(uint64_t granule, uint32_t sequence, const std::string& packet) {
    std::string p = "OggS";
    p += char(0);                      // version
    p += char(sequence == 0 ? 2 : 4);  // first page / last page
    put(p, granule, 8);
    put(p, 0x1234, 4);  // serial number
    put(p, sequence, 4);
    put(p, 0, 4);  // checksum, not read
    p += char(1);  // one segment
    // One length byte for one segment: a packet must stay below 255 bytes, as 255 would mean that
    // it goes on. Those built here have 19 to 30.
    p += char(packet.size());
    return p + packet;
}
}  // namespace

std::string writeFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path dir = std::filesystem::path(GW_TEST_BINARY_DIR) / "sounds";
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / name;
    // Test processes run side by side and write the same files: write aside, then rename, so
    // a reader never sees a half-written file.
    const std::filesystem::path part =
        dir / (name + ".part-" + std::to_string(static_cast<long>(::getpid())));
    // The unnamed stream closes at the end of this statement, so all bytes are written out before
    // the rename.
    std::ofstream(part, std::ios::binary) << bytes;
    std::filesystem::rename(part, path);
    return path.string();
}

std::string wavBytes(int channels, int sampleRate, int bitsPerSample, int frames) {
    const int blockAlign = channels * bitsPerSample / 8;
    const uint32_t dataSize = uint32_t(frames * blockAlign);
    std::string b = "RIFF";
    // Everything after this field: WAVE, the fmt chunk, LIST with its three bytes and pad, the
    // data header and the samples.
    put(b, 4 + 24 + 8 + 3 + 1 + 8 + dataSize, 4);
    b += "WAVE";
    b += "fmt ";
    put(b, 16, 4);
    put(b, 1, 2);  // PCM
    put(b, uint64_t(channels), 2);
    put(b, uint64_t(sampleRate), 4);
    put(b, uint64_t(sampleRate * blockAlign), 4);
    put(b, uint64_t(blockAlign), 2);
    put(b, uint64_t(bitsPerSample), 2);
    b += "LIST";
    // The size leaves out the pad byte; a reader that trusts it alone lands one byte short of
    // "data".
    put(b, 3, 4);
    b += std::string("abc") + char(0);  // three bytes and the pad byte
    b += "data";
    put(b, dataSize, 4);
    return b + std::string(dataSize, '\0');
}

std::string oggBytes(bool opus, int channels, int sampleRate, uint64_t samples, int opusPreSkip) {
    std::string id;
    if (opus) {
        id = "OpusHead";
        id += char(1);
        id += char(channels);
        put(id, uint64_t(opusPreSkip), 2);
        put(id, uint64_t(sampleRate), 4);
        put(id, 0, 3);
    } else {
        id = "\x01vorbis";
        put(id, 0, 4);
        id += char(channels);
        put(id, uint64_t(sampleRate), 4);
        put(id, 0, 12);
        id += char(0xb8);
        id += char(1);
    }
    std::string b = oggPage(0, 0, id);
    // The granule is written as given, so a caller who wants 1 s of Opus adds the pre-skip to it.
    if (samples > 0) b += oggPage(samples, 1, std::string(20, 'x'));
    return b;
}

}  // namespace gw::test
