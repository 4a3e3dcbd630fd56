/*
 * Checks PNG reading and writing, mostly on files assembled byte by byte in memory, so the decoder
 * meets chosen filters, colour types and damage. putU32 feeds putChunk, which frames the pieces
 * pngFile strings together; decodePng takes the result, and its pixels or exact error text are
 * compared. One test instead saves and reloads a picture on disk.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>

#include "engine/graphics/Png.h"

namespace gw {
namespace {

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    // Highest byte first, as PNG stores its numbers: 8 goes out as 0, 0, 0, 8.
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void putChunk(std::vector<uint8_t>& out, const std::string& type,
              const std::vector<uint8_t>& data) {
    putU32(out, static_cast<uint32_t>(data.size()));
    // The checksum covers type and data but not the length, so the two are joined and summed in
    // one call.
    std::vector<uint8_t> body(type.begin(), type.end());
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putU32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// A PNG file as other programs write it: `rows` are the filtered scanlines, filter byte first.
std::vector<uint8_t> pngFile(
    uint32_t w, uint32_t h, uint8_t depth, uint8_t colorType, const std::vector<uint8_t>& rows,
    const std::vector<std::pair<std::string, std::vector<uint8_t>>>& extra = {}) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    putU32(ihdr, w);
    putU32(ihdr, h);
    ihdr.insert(ihdr.end(), {depth, colorType, 0, 0, 0});
    putChunk(out, "IHDR", ihdr);
    // Between IHDR and IDAT, because a palette and its transparency must come before the image
    // data.
    for (const auto& [type, data] : extra) putChunk(out, type, data);
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::vector<uint8_t> packed(size);
    // size goes in as the worst-case room and comes back as the bytes written; the resize then
    // drops the unused tail.
    compress(packed.data(), &size, rows.data(), static_cast<uLong>(rows.size()));
    packed.resize(size);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

std::vector<uint8_t> rgba(const Bitmap& b, int x, int y) {
    // Pointers cannot be uint8_t elements, so the braces pick the range constructor and copy four
    // channel bytes.
    return {b.pixel(x, y), b.pixel(x, y) + 4};
}

TEST(PngTest, WrittenPicturesReadBackExactly) {
    Bitmap image(37, 23);  // odd sizes, so rows do not line up with anything
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 7), p[1] = static_cast<uint8_t>(y * 11);
            p[2] = static_cast<uint8_t>((x * y) & 0xff), p[3] = static_cast<uint8_t>(255 - x);
        }
    const auto file = std::filesystem::path(GW_TEST_BINARY_DIR) / "roundtrip.png";
    std::string error;
    ASSERT_TRUE(savePng(file, image, error)) << error;
    Bitmap back;
    ASSERT_TRUE(loadPng(file, back, error)) << error;
    // Checked apart from the bytes, which would be equally many for a 23 by 37 picture.
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 23);
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST(PngTest, GreyRgbAndPaletteImagesBecomeRgba) {
    Bitmap out;
    std::string error;
    // Grey, second row with the Up filter: each byte adds the one above it.
    ASSERT_TRUE(decodePng(pngFile(2, 2, 8, 0, {0, 10, 200, 2, 5, 5}), out, error)) << error;
    EXPECT_EQ(rgba(out, 0, 0), (std::vector<uint8_t>{10, 10, 10, 255}));
    EXPECT_EQ(rgba(out, 1, 1), (std::vector<uint8_t>{205, 205, 205, 255}));
    // RGB with the Sub filter: the second pixel adds the first.
    ASSERT_TRUE(decodePng(pngFile(2, 1, 8, 2, {1, 100, 50, 25, 10, 10, 10}), out, error)) << error;
    // Sub reaches back a whole pixel, three bytes here: 100 + 10, 50 + 10, 25 + 10.
    EXPECT_EQ(rgba(out, 1, 0), (std::vector<uint8_t>{110, 60, 35, 255}));
    // Palette with transparency for its first entry.
    ASSERT_TRUE(
        decodePng(pngFile(2, 1, 8, 3, {0, 0, 1}, {{"PLTE", {255, 0, 0, 0, 0, 255}}, {"tRNS", {0}}}),
                  out, error))
        << error;
    EXPECT_EQ(rgba(out, 0, 0), (std::vector<uint8_t>{255, 0, 0, 0}));
    // tRNS has one entry, so palette index 1 lies past it and stays opaque.
    EXPECT_EQ(rgba(out, 1, 0), (std::vector<uint8_t>{0, 0, 255, 255}));
}

TEST(PngTest, DamagedOrUnsupportedFilesAreRefusedWithTheReason) {
    const std::vector<uint8_t> good = pngFile(1, 1, 8, 6, {0, 1, 2, 3, 4});
    std::vector<uint8_t> badCrc = good;
    // Signature 8, length 4, type 4 and data 13 put the checksum at byte 29; the error still names
    // byte 8, where the chunk starts.
    badCrc[29] ^= 0xff;  // inside the IHDR checksum
    std::vector<uint8_t> shortData = good;
    // IDAT starts at byte 33 and its data at 41, so the cut falls inside the chunk.
    shortData.resize(50);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string error;
    };
    // Each case spoils one thing. For example, 2 by 2 grey needs two rows of three bytes, and "too
    // few rows" supplies only one.
    const Case cases[] = {
        {"text", {'h', 'e', 'l', 'l', 'o', '!', '!', '!', '!'}, "not a PNG file"},
        {"checksum", badCrc, "IHDR chunk at byte 8 is damaged (CRC)"},
        {"cut short", shortData, "IDAT chunk at byte 33 is cut short"},
        {"16-bit", pngFile(1, 1, 16, 0, {0, 0, 0}), "bit depth 16 is not supported (only 8)"},
        {"too few rows", pngFile(2, 2, 8, 0, {0, 1, 2}), "image data is damaged or incomplete"},
        {"bad filter", pngFile(1, 1, 8, 0, {9, 1}), "row 0 has unknown filter 9"},
        {"no palette", pngFile(1, 1, 8, 3, {0, 0}), "palette image has no PLTE"},
    };
    for (const Case& c : cases) {
        Bitmap out;
        std::string error;
        EXPECT_FALSE(decodePng(c.bytes, out, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(PngTest, AMissingFileIsNamedInTheError) {
    Bitmap out;
    std::string error;
    EXPECT_FALSE(loadPng("/nonexistent/picture.png", out, error));
    EXPECT_EQ(error, "/nonexistent/picture.png: cannot be opened");
}

}  // namespace
}  // namespace gw
