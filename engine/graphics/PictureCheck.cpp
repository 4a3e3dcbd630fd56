// The validator's check of picture files: each is decoded whole, as the game will when it draws
// it, so damage (a bad checksum, data cut short, a form the decoder does not read) is reported
// by file before the game runs.
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/MediaChecks.h"
#include "engine/graphics/Png.h"

namespace gw {

namespace {

std::string checkPngFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    Bitmap picture;
    std::string error;
    if (!decodePng(bytes, picture, error)) return error;
    if (picture.empty()) return "the picture has no pixels";
    return "";
}

}  // namespace

GW_MEDIA_CHECK(".png", checkPngFile);

}  // namespace gw
