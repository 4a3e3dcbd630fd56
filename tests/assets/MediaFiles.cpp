/*
 * Builds a PNG, a WAV and an Ogg Vorbis file in memory and returns their bytes as strings. The PNG
 * comes from the engine's own encoder, the WAV is written field by field with put16() and put32(),
 * and the Ogg goes through libvorbis, its pages gathered by appendPage().
 */
#include "MediaFiles.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/graphics/ImageFile.h"

namespace gw::test {

namespace {

// Low byte first, as RIFF files need: 0x1234 is written as 34 12.
void put16(std::string& b, uint16_t v) {
    b += char(v & 0xff);
    b += char(v >> 8);
}
void put32(std::string& b, uint32_t v) {
    put16(b, uint16_t(v & 0xffff));
    put16(b, uint16_t(v >> 16));
}

// The page points into the stream's own storage, which the next call on the stream may reuse, so
// its bytes are copied at once.
void appendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

}  // namespace

std::string pngFile() {
    Bitmap picture(4, 3);
    // Wraps past 255, so byte 37 is 259 - 256 = 3.
    for (size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = uint8_t(i * 7);
    const std::vector<uint8_t> bytes = encodePng(picture);
    return {bytes.begin(), bytes.end()};
}

std::string wavFile() {
    constexpr uint32_t kRate = 8000, kSamples = 400;
    std::string b = "RIFF";
    // The size of all that follows this field: 36 + 800 = 836, for a file of 844 bytes.
    put32(b, 36 + kSamples * 2);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, kRate);
    put32(b, kRate * 2);
    // Bytes in one sample frame, at offset 32 of the file; a validator case overwrites it there.
    put16(b, 2);
    put16(b, 16);
    b += "data";
    put32(b, kSamples * 2);
    for (uint32_t i = 0; i < kSamples; ++i) put16(b, uint16_t(int16_t(8000 * std::sin(i * 0.3))));
    return b;
}

// Encoded with libvorbis as any encoder would: three header packets, then the audio.
std::string oggFile() {
    constexpr long kRate = 22050;
    constexpr int kFrames = 4410;
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, kRate, 0.4f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);

    std::string out;
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    // The three headers go in first and in this order, and are then flushed so that the audio
    // starts on a page of its own, as Vorbis in Ogg requires.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    float** buffer = vorbis_analysis_buffer(&dsp, kFrames);
    for (int i = 0; i < kFrames; ++i) buffer[0][i] = 0.3f * std::sin(i * 0.05f);
    vorbis_analysis_wrote(&dsp, kFrames);
    // Zero frames mark the end of the sound: the encoder then gives out its last blocks and flags
    // the final packet, which makes the last page the end of the stream.
    vorbis_analysis_wrote(&dsp, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    // Cleared in the reverse order of setting up, as the block uses dsp and dsp uses info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Works on a copy, so the caller's bytes stay whole. The XOR with a nonzero value changes the byte
// whatever it was; at must be below the size.
std::string withByteFlipped(std::string bytes, size_t at) {
    bytes[at] = char(bytes[at] ^ 0x5a);
    return bytes;
}

}  // namespace gw::test
