#pragma once

#include <cstdint>
#include <string>

namespace gw::test {

// Writes `bytes` to a file under the test build folder and returns its path.
std::string writeFile(const std::string& name, const std::string& bytes);

// A PCM WAV file's bytes: `frames` silent frames, with an odd-sized chunk before the data
// (readers must skip it, padding included).
std::string wavBytes(int channels, int sampleRate, int bitsPerSample, int frames);

// An Ogg stream's bytes: a header page with a Vorbis (or Opus) identification packet, then an
// audio page whose granule position is `samples` (none when samples is 0).
std::string oggBytes(bool opus, int channels, int sampleRate, uint64_t samples,
                     int opusPreSkip = 0);

}  // namespace gw::test
