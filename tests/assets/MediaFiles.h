#pragma once

#include <string>

namespace gw::test {

// Small sound and picture files made on the spot, whole, for the validator's checks to pass;
// a test damages them to see each fault found.
std::string pngFile();  // a 4 x 3 RGBA picture
std::string wavFile();  // 0.05 s of a 16-bit mono tone at 8 kHz
std::string oggFile();  // 0.2 s of a mono Vorbis tone at 22.05 kHz
std::string withByteFlipped(std::string bytes, size_t at);

}  // namespace gw::test
