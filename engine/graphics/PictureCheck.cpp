// The validator's check of picture files: each is decoded whole, as the game will when it draws
// it, so damage (data cut short, a form the decoder does not read) is reported by file before
// the game runs. The decoder does not look at a PNG's checksums; they are checked here, since a
// damaged chunk can still decode into wrong pixels.
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/MediaChecks.h"
#include "engine/graphics/ImageFile.h"

namespace gw {

namespace {

uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// "" when every chunk after the signature is whole and matches its checksum.
std::string checkPngChunks(const std::vector<uint8_t>& bytes) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin()))
        return "not a PNG file, though it is named like one";
    size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const uint32_t length = bigEndian32(&bytes[at]);
        const std::string type(bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4,
                               bytes.begin() + static_cast<std::ptrdiff_t>(at) + 8);
        if (length > bytes.size() - at - 12)
            return type + " chunk at byte " + std::to_string(at) + " is cut short";
        const uLong crc = crc32(0L, &bytes[at + 4], static_cast<uInt>(length + 4));
        if (crc != bigEndian32(&bytes[at + 8 + length]))
            return type + " chunk at byte " + std::to_string(at) + " is damaged (CRC)";
        if (type == "IEND") return "";
        at += 12 + length;
    }
    return "the file ends before its IEND chunk";
}

std::string checkPictureFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    Bitmap picture;
    std::string error;
    // The chunks first: a damaged one says more than the decoder's reason for giving up.
    if (std::string damage = checkPngChunks(bytes); !damage.empty()) return damage;
    if (!decodeImage(bytes, picture, error)) return error;
    if (picture.empty()) return "the picture has no pixels";
    return "";
}

}  // namespace

GW_MEDIA_CHECK(".png", checkPictureFile);

}  // namespace gw
