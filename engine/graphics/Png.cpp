/*
 * Converts between bitmaps and PNG byte streams, in memory or through a file. Encoding filters the
 * rows, compresses them with zlib into one IDAT chunk and frames each chunk with its length and
 * CRC. Decoding goes the other way: it walks the chunks to gather header, palette and packed data,
 * inflates them, undoes the row filters in place and expands each pixel to RGBA. Both directions
 * share predict(), so a change there affects written and read files alike. Decoding and file
 * errors come back as false with a text in `error`.
 */
#include "engine/graphics/Png.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace gw {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Larger pictures than this are refused rather than allocated (64 megapixels).
constexpr uint64_t kMaxPixels = 64ull << 20;

// Big-endian, as PNG stores its numbers: 258 goes out as 00 00 01 02.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Returns false so that a caller can set the message and leave in one statement.
bool fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// The caller guarantees four readable bytes. The upper ones are widened to unsigned first, since a
// byte of 0x80 or more shifted by 24 does not fit a signed int.
uint32_t getU32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

void putChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    // The length counts the data alone, so an empty IEND chunk writes 0.
    putU32(out, static_cast<uint32_t>(data.size()));
    // Taken after the length is written, because the CRC covers type and data but not the length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    putU32(out, static_cast<uint32_t>(crc));
}

// Picks whichever of left, above and upper left lies closest to a + b - c. For 10, 20 and 12 the
// estimate is 18, the distances are 8, 2 and 6, and the result is 20. Ties must go to a, then b,
// then c, as the format prescribes, or other PNG programs would restore different bytes.
uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// The predictor of filter `type` for byte i of a row, given this row so far and the previous.
uint8_t predict(int type, const uint8_t* row, const uint8_t* prev, size_t i, size_t bpp) {
    // Neighbours outside the picture count as 0. The values are ints so that the average in case 3
    // keeps its carry: (200 + 100) / 2 is 150.
    const int a = i >= bpp ? row[i - bpp] : 0;
    const int b = prev ? prev[i] : 0;
    const int c = (prev && i >= bpp) ? prev[i - bpp] : 0;
    switch (type) {
        case 1:
            return static_cast<uint8_t>(a);
        case 2:
            return static_cast<uint8_t>(b);
        case 3:
            return static_cast<uint8_t>((a + b) / 2);
        case 4:
            return paeth(a, b, c);
        default:
            return 0;
    }
}

// Rows with a filter byte each; per row the filter whose output is smallest in absolute
// value, which is what compresses best in practice.
std::vector<uint8_t> filterRows(const Bitmap& image) {
    const size_t stride = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> out;
    out.reserve((stride + 1) * static_cast<size_t>(image.height));
    std::vector<uint8_t> best(stride), trial(stride);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = image.rgba.data() + stride * static_cast<size_t>(y);
        // The unfiltered row above, which a decoder has already restored by the time it needs it.
        const uint8_t* prev = y > 0 ? row - stride : nullptr;
        uint64_t bestScore = UINT64_MAX;
        int bestType = 0;
        for (int type = 0; type <= 4; ++type) {
            uint64_t score = 0;
            for (size_t i = 0; i < stride; ++i) {
                // The difference wraps modulo 256: 5 - 10 is stored as 251, and adding 10 back
                // gives 5 again.
                trial[i] = static_cast<uint8_t>(row[i] - predict(type, row, prev, i, 4));
                // Read as signed, 251 counts as 5, so small steps down score as low as small steps
                // up.
                score += static_cast<uint64_t>(std::abs(static_cast<int8_t>(trial[i])));
            }
            // The first type beats the starting score, so `best` gets filled for each row; on a
            // tie the lower type stays.
            if (score < bestScore) {
                bestScore = score;
                bestType = type;
                // Swapping avoids a copy. The old bytes that land in `trial` are fully overwritten
                // by the next type.
                best.swap(trial);
            }
        }
        out.push_back(static_cast<uint8_t>(bestType));
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

struct Header {
    uint32_t width = 0, height = 0;
    int colorType = 0;
    int channels = 0;
};

bool readHeader(const uint8_t* d, uint32_t length, Header& h, std::string& error) {
    // Checked before the fixed offsets up to d[12] are read.
    if (length != 13) return fail(error, "IHDR chunk has the wrong length");
    h.width = getU32(d);
    h.height = getU32(d + 4);
    const int depth = d[8];
    h.colorType = d[9];
    if (h.width == 0 || h.height == 0) return fail(error, "image has no pixels");
    // Multiplied in 64 bits, as 65536 x 65536 would wrap to 0 in 32. The limit also keeps each
    // side small enough for the int casts in toRgba().
    if (uint64_t{h.width} * h.height > kMaxPixels)
        return fail(error, "image of " + std::to_string(h.width) + "x" + std::to_string(h.height) +
                               " pixels is too large");
    if (depth != 8)
        return fail(error, "bit depth " + std::to_string(depth) + " is not supported (only 8)");
    switch (h.colorType) {
        case 0:
            h.channels = 1;
            break;
        case 2:
            h.channels = 3;
            break;
        case 3:
            // One byte per pixel, an index that toRgba() looks up in the palette.
            h.channels = 1;
            break;
        case 4:
            h.channels = 2;
            break;
        case 6:
            h.channels = 4;
            break;
        default:
            return fail(error, "colour type " + std::to_string(h.colorType) + " is invalid");
    }
    if (d[10] != 0 || d[11] != 0) return fail(error, "unknown compression or filter method");
    if (d[12] != 0) return fail(error, "interlaced images are not supported");
    return true;
}

// Works from top to bottom and left to right, because predict() must see the already restored
// bytes to the left and above. The filter bytes stay in the buffer, so a row still takes stride +
// 1 bytes afterwards.
bool unfilter(std::vector<uint8_t>& raw, const Header& h, std::string& error) {
    const size_t stride = size_t{h.width} * static_cast<size_t>(h.channels);
    const auto bpp = static_cast<size_t>(h.channels);
    for (uint32_t y = 0; y < h.height; ++y) {
        uint8_t* line = raw.data() + y * (stride + 1);
        const int type = line[0];
        if (type > 4)
            return fail(error,
                        "row " + std::to_string(y) + " has unknown filter " + std::to_string(type));
        uint8_t* row = line + 1;
        const uint8_t* prev = y > 0 ? row - (stride + 1) : nullptr;
        for (size_t i = 0; i < stride; ++i)
            row[i] = static_cast<uint8_t>(row[i] + predict(type, row, prev, i, bpp));
    }
    return true;
}

void toRgba(const std::vector<uint8_t>& raw, const Header& h, const std::vector<uint8_t>& palette,
            const std::vector<uint8_t>& paletteAlpha, Bitmap& out) {
    out = Bitmap(static_cast<int>(h.width), static_cast<int>(h.height));
    const size_t stride = size_t{h.width} * static_cast<size_t>(h.channels);
    for (uint32_t y = 0; y < h.height; ++y) {
        // The final + 1 steps over the row's filter byte.
        const uint8_t* row = raw.data() + y * (stride + 1) + 1;
        for (uint32_t x = 0; x < h.width; ++x) {
            const uint8_t* s = row + size_t{x} * static_cast<size_t>(h.channels);
            uint8_t* p = out.pixel(static_cast<int>(x), static_cast<int>(y));
            switch (h.colorType) {
                case 0:
                    p[0] = p[1] = p[2] = s[0], p[3] = 255;
                    break;
                case 4:
                    p[0] = p[1] = p[2] = s[0], p[3] = s[1];
                    break;
                case 2:
                    p[0] = s[0], p[1] = s[1], p[2] = s[2], p[3] = 255;
                    break;
                case 6:
                    std::memcpy(p, s, 4);
                    break;
                case 3: {
                    const size_t i = s[0];
                    // An index past the palette gives black instead of reading beyond it. Index 2
                    // needs bytes 6 to 8, so a palette of at least 9 bytes.
                    const bool known = i * 3 + 2 < palette.size();
                    p[0] = known ? palette[i * 3] : 0;
                    p[1] = known ? palette[i * 3 + 1] : 0;
                    p[2] = known ? palette[i * 3 + 2] : 0;
                    // The alpha list may be shorter than the palette; the remaining entries are
                    // opaque.
                    p[3] = i < paletteAlpha.size() ? paletteAlpha[i] : 255;
                    break;
                }
            }
        }
    }
}

}  // namespace

std::vector<uint8_t> encodePng(const Bitmap& image) {
    std::vector<uint8_t> out(kSignature.begin(), kSignature.end());
    std::vector<uint8_t> ihdr;
    putU32(ihdr, static_cast<uint32_t>(image.width));
    putU32(ihdr, static_cast<uint32_t>(image.height));
    ihdr.insert(ihdr.end(),
                {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, adaptive filters, no interlace
    putChunk(out, "IHDR", ihdr);

    const std::vector<uint8_t> raw = filterRows(image);
    // The worst-case size serves as buffer capacity; compress2 replaces it with the length
    // written, to which the buffer is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6);
    packed.resize(packedSize);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

bool decodePng(const std::vector<uint8_t>& bytes, Bitmap& out, std::string& error) {
    if (bytes.size() < kSignature.size() ||
        !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        return fail(error, "not a PNG file");
    Header h;
    std::vector<uint8_t> packed, palette, paletteAlpha;
    bool ended = false;
    // `at` stands at the start of a chunk and never passes the end of the bytes, so the
    // subtractions below cannot wrap.
    for (size_t at = kSignature.size(); !ended;) {
        // The smallest chunk has 12 bytes: length, type and CRC, four each.
        if (bytes.size() - at < 12) return fail(error, "file ends inside a chunk");
        const uint32_t length = getU32(&bytes[at]);
        const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        // Compared by subtraction, so a huge length from the file cannot overflow a sum.
        if (bytes.size() - at - 12 < length)
            return fail(error, type + " chunk at byte " + std::to_string(at) + " is cut short");
        const uint8_t* data = &bytes[at + 8];
        const uLong crc = crc32(0L, &bytes[at + 4], length + 4);
        if (crc != getU32(data + length))
            return fail(error, type + " chunk at byte " + std::to_string(at) + " is damaged (CRC)");
        // With the header first, its colour type is known when a tRNS chunk arrives.
        if (at == kSignature.size() && type != "IHDR")
            return fail(error, "first chunk is " + type + ", not IHDR");
        if (type == "IHDR" && !readHeader(data, length, h, error)) return false;
        if (type == "PLTE") palette.assign(data, data + length);
        if (type == "tRNS" && h.colorType == 3) paletteAlpha.assign(data, data + length);
        // The compressed stream may be split over several IDAT chunks at arbitrary points, so the
        // parts are joined before inflating.
        if (type == "IDAT") packed.insert(packed.end(), data, data + length);
        ended = type == "IEND";
        at += 12 + size_t{length};
    }
    if (h.colorType == 3 && palette.empty()) return fail(error, "palette image has no PLTE");
    // One filter byte per row plus the samples: a 2x2 RGB image needs (2 * 3 + 1) * 2 = 14 bytes.
    const size_t expected = (size_t{h.width} * static_cast<size_t>(h.channels) + 1) * h.height;
    std::vector<uint8_t> raw(expected);
    uLongf rawSize = static_cast<uLongf>(expected);
    // Too much data fails for lack of room; too little shows in rawSize, which comes back as the
    // number of bytes written.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) !=
            Z_OK ||
        rawSize != expected)
        return fail(error, "image data is damaged or incomplete");
    if (!unfilter(raw, h, error)) return false;
    // `out` is first touched here, so a failed decode leaves the caller's bitmap as it was.
    toRgba(raw, h, palette, paletteAlpha, out);
    return true;
}

bool savePng(const std::filesystem::path& file, const Bitmap& image, std::string& error) {
    const std::vector<uint8_t> bytes = encodePng(image);
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, so that errors from flushing the last buffered bytes count too; a
    // failed open is also caught there.
    f.close();
    if (!f) return fail(error, file.string() + ": cannot be written");
    return true;
}

bool loadPng(const std::filesystem::path& file, Bitmap& out, std::string& error) {
    std::ifstream f(file, std::ios::binary);
    if (!f) return fail(error, file.string() + ": cannot be opened");
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)),
                                     std::istreambuf_iterator<char>());
    if (!decodePng(bytes, out, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

}  // namespace gw
