/*
 * Checks what AudioClip::load makes of a sound file: its format, channels, rate and length, or the
 * error text when it refuses one. The tests build the bytes in memory with wavBytes and oggBytes,
 * or cut and pad them by hand, put them on disk with writeFile and load the path it returns.
 * Expected lengths follow from the numbers given to the builders, so no recorded sound is needed.
 */
#include <gtest/gtest.h>

#include "SoundFiles.h"
#include "engine/audio/AudioClip.h"

namespace gw::test {
namespace {

TEST(AudioClipTest, WavLengthComesFromTheHeader) {
    struct Case {
        int channels, rate, bits, frames;
        double seconds;
    };
    // Length is frames over rate, whatever the channels and sample size: 55125 / 22050 = 2.5 s.
    const Case cases[] = {
        {1, 8000, 8, 4000, 0.5},     // 8-bit mono
        {2, 44100, 16, 44100, 1.0},  // CD stereo
        {1, 22050, 16, 55125, 2.5},
        {2, 48000, 24, 12000, 0.25},
    };
    for (const Case& c : cases) {
        const std::string file =
            writeFile("clip.wav", wavBytes(c.channels, c.rate, c.bits, c.frames));
        std::string error;
        auto clip = AudioClip::load(file, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->format(), AudioClip::Format::Wav);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->sampleRate(), c.rate);
        EXPECT_NEAR(clip->length(), c.seconds, 1e-9) << c.frames << " frames at " << c.rate;
    }
}

// Only a file's start is read for its headers; one whose headers run past that start, or
// whose samples stop before the length it declares, still gets the length of what it holds.
TEST(AudioClipTest, WavLengthIsWhatTheFileHoldsHoweverLongItsHeaders) {
    const std::string cd = wavBytes(2, 44100, 16, 44100);  // 1 s, 176,400 bytes of samples
    // The samples come last, so the rest is all headers: 56 bytes here.
    const size_t samplesAt = cd.size() - 176400;
    std::string padded = cd;
    std::string notes = "note";
    // The chunk size is little-endian, 0x2710 = 10000; the count of 4 keeps the zero bytes, at
    // which a plain C string would end.
    notes += std::string("\x10\x27\0\0", 4) + std::string(10000, 'n');  // 10,000 bytes
    // Byte 36 is the end of the fmt chunk (12 + 24), so the notes go in between two whole chunks.
    padded.insert(36, notes);
    const struct {
        const char* what;
        std::string bytes;
        double seconds;
    } cases[] = {
        {"a whole file", cd, 1.0},
        {"10 kB of notes before the samples", padded, 1.0},
        {"cut after half its samples", cd.substr(0, samplesAt + 88200), 0.5},
    };
    // The cut file still declares 176,400 bytes but holds 88,200: at 4 bytes a frame that is
    // 22,050 frames, 0.5 s.
    for (const auto& c : cases) {
        std::string error;
        auto clip = AudioClip::load(writeFile("long.wav", c.bytes), error);
        ASSERT_TRUE(clip) << c.what << ": " << error;
        EXPECT_NEAR(clip->length(), c.seconds, 1e-9) << c.what;
    }
}

TEST(AudioClipTest, OggLengthComesFromTheLastPageOrStaysUnknown) {
    struct Case {
        const char* what;
        std::string bytes;
        int channels, rate;
        double seconds;  // below 0: unknown
    };
    // Opus positions count at 48 kHz whatever input rate the header names, so a file built with
    // 16000 reports 48000 and lasts (48312 - 312) / 48000 = 1 s. With 0 samples there is no audio
    // page to take an end from.
    const Case cases[] = {
        {"vorbis, 2 s", oggBytes(false, 2, 44100, 88200), 2, 44100, 2.0},
        {"opus, pre-skip taken off", oggBytes(true, 1, 16000, 48000 + 312, 312), 1, 48000, 1.0},
        {"header page only", oggBytes(false, 1, 22050, 0), 1, 22050, -1.0},
    };
    for (const Case& c : cases) {
        std::string error;
        auto clip = AudioClip::load(writeFile("clip.ogg", c.bytes), error);
        ASSERT_TRUE(clip) << c.what << ": " << error;
        EXPECT_EQ(clip->format(), AudioClip::Format::Ogg);
        EXPECT_EQ(clip->channels(), c.channels) << c.what;
        EXPECT_EQ(clip->sampleRate(), c.rate) << c.what;
        EXPECT_EQ(clip->lengthKnown(), c.seconds >= 0.0) << c.what;
        if (c.seconds >= 0.0) {
            EXPECT_NEAR(clip->length(), c.seconds, 1e-9) << c.what;
        }
    }
}

TEST(AudioClipTest, BadFilesAreRefusedNamingTheFileAndTheFault) {
    const std::string wav = wavBytes(1, 8000, 8, 10);
    struct Case {
        std::string bytes;
        const char* fault;
    };
    // Bytes with zeros inside need a counted string. The WAV is cut at chunk borders: 12 bytes
    // leave the RIFF header alone, 36 add the fmt chunk.
    const Case cases[] = {
        {"JUNKJUNKJUNK", "neither a WAV (RIFF) nor an Ogg file"},
        {std::string("RIFF\x04\0\0\0AVI ", 12), "not of type WAVE"},
        {wav.substr(0, 12), "no fmt chunk"},
        {wav.substr(0, 36), "no data chunk"},
        {std::string("OggS\0\0", 6), "first Ogg page is cut short"},
    };
    for (const Case& c : cases) {
        const std::string file = writeFile("bad.wav", c.bytes);
        std::string error;
        EXPECT_FALSE(AudioClip::load(file, error));
        EXPECT_NE(error.find(file), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(AudioClip::load(writeFile("x", "") + ".missing", error));
    EXPECT_NE(error.find("cannot open the file"), std::string::npos) << error;
}

}  // namespace
}  // namespace gw::test
