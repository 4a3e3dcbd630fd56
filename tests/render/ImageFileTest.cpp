/*
 * Checks reading and writing of picture files, mostly against bytes put together by hand. pngFile
 * assembles a PNG chunk by chunk from scanlines that are already filtered, so a test chooses the
 * colour type, filter and extra chunks itself, and decodeImage must turn the result into RGBA. One
 * test goes through savePng and loadImage on disk instead. The last two pin the exact error texts,
 * where loadImage puts the file's path in front.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "engine/graphics/ImageFile.h"

namespace gw {
namespace {

// Highest byte first, the order PNG uses for its numbers: 20000 becomes 00 00 4E 20.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// The length counts the data alone, but the CRC runs over type and data together, which is why the
// two are joined in `body` first.
void putChunk(std::vector<uint8_t>& out, const std::string& type,
              const std::vector<uint8_t>& data) {
    putU32(out, static_cast<uint32_t>(data.size()));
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
    // The three zeros are the compression method, the filter method and no interlacing.
    ihdr.insert(ihdr.end(), {depth, colorType, 0, 0, 0});
    putChunk(out, "IHDR", ihdr);
    // PLTE and tRNS have to stand before IDAT, so the extra chunks go in here.
    for (const auto& [type, data] : extra) putChunk(out, type, data);
    // compressBound gives the worst case. compress then writes the real length back into `size`,
    // and `packed` is cut to it so the chunk carries no stray bytes.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::vector<uint8_t> packed(size);
    compress(packed.data(), &size, rows.data(), static_cast<uLong>(rows.size()));
    packed.resize(size);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

std::vector<uint8_t> rgba(const Bitmap& b, int x, int y) {
    return {b.pixel(x, y), b.pixel(x, y) + 4};
}

TEST(ImageFileTest, WrittenPicturesReadBackExactly) {
    Bitmap image(37, 23);  // odd sizes, so rows do not line up with anything
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Each channel changes differently with x and y, so swapped channels, rows or columns
            // would show in the comparison. Alpha runs from 255 down to 219 and is compared too.
            uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 7), p[1] = static_cast<uint8_t>(y * 11);
            p[2] = static_cast<uint8_t>((x * y) & 0xff), p[3] = static_cast<uint8_t>(255 - x);
        }
    const auto file = std::filesystem::path(GW_TEST_BINARY_DIR) / "roundtrip.png";
    std::string error;
    ASSERT_TRUE(savePng(file, image, error)) << error;
    Bitmap back;
    ASSERT_TRUE(loadImage(file, back, error)) << error;
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 23);
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST(ImageFileTest, GreyRgbAndPaletteImagesBecomeRgba) {
    Bitmap out;
    std::string error;
    // Grey, second row with the Up filter: each byte adds the one above it.
    ASSERT_TRUE(decodeImage(pngFile(2, 2, 8, 0, {0, 10, 200, 2, 5, 5}), out, error)) << error;
    EXPECT_EQ(rgba(out, 0, 0), (std::vector<uint8_t>{10, 10, 10, 255}));
    // The second row is filter 2, then 5 and 5; its last byte adds to the 200 above it, giving
    // 205.
    EXPECT_EQ(rgba(out, 1, 1), (std::vector<uint8_t>{205, 205, 205, 255}));
    // RGB with the Sub filter: the second pixel adds the first.
    ASSERT_TRUE(decodeImage(pngFile(2, 1, 8, 2, {1, 100, 50, 25, 10, 10, 10}), out, error))
        << error;
    EXPECT_EQ(rgba(out, 1, 0), (std::vector<uint8_t>{110, 60, 35, 255}));
    // Palette with transparency for its first entry.
    ASSERT_TRUE(decodeImage(
        pngFile(2, 1, 8, 3, {0, 0, 1}, {{"PLTE", {255, 0, 0, 0, 0, 255}}, {"tRNS", {0}}}), out,
        error))
        << error;
    EXPECT_EQ(rgba(out, 0, 0), (std::vector<uint8_t>{255, 0, 0, 0}));
    // tRNS holds an alpha for entry 0 alone; entries past its end are opaque.
    EXPECT_EQ(rgba(out, 1, 0), (std::vector<uint8_t>{0, 0, 255, 255}));
}

TEST(ImageFileTest, DamagedFilesAreRefusedWithTheReason) {
    // Colour type 6 is RGBA, so a row is one filter byte and 4 x 4 bytes, 17 in all.
    const std::vector<uint8_t> good = pngFile(4, 4, 8, 6, std::vector<uint8_t>(4 * 17, 7));
    std::vector<uint8_t> shortData = good;
    // Signature (8) and IHDR chunk (25) end at byte 33 and the IDAT data starts at 41, so four
    // packed bytes remain.
    shortData.resize(45);  // inside the IDAT chunk
    // The rows are missing as well, yet the expected error names the size, so the size limit has
    // to be reported ahead of them.
    std::vector<uint8_t> huge = pngFile(20000, 20000, 8, 0, {0, 0});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string error;
    };
    // A 2x2 grey picture needs 2 x 3 = 6 bytes with its filter bytes. "too few rows" packs only 3,
    // but its stream is intact, so its error differs from that of the file cut short.
    const Case cases[] = {
        {"text",
         {'h', 'e', 'l', 'l', 'o', '!', '!', '!', '!'},
         "not a picture file (unknown image type)"},
        {"empty", {}, "the file is empty"},
        {"cut short", shortData, "the picture's data is damaged (outofdata)"},
        {"too few rows", pngFile(2, 2, 8, 0, {0, 1, 2}),
         "the picture's data is damaged (not enough pixels)"},
        {"too large", huge, "20000x20000 pixels is more than a picture may have"},
    };
    for (const Case& c : cases) {
        Bitmap out;
        std::string error;
        EXPECT_FALSE(decodeImage(c.bytes, out, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(ImageFileTest, AMissingFileIsNamedInTheError) {
    Bitmap out;
    std::string error;
    EXPECT_FALSE(loadImage("/nonexistent/picture.png", out, error));
    EXPECT_EQ(error, "/nonexistent/picture.png: cannot be opened");
    const auto text = std::filesystem::path(GW_TEST_BINARY_DIR) / "not-a-picture.png";
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // loadImage opens the file. The .png ending does not help it: the content decides.
    std::ofstream(text) << "plain text";
    EXPECT_FALSE(loadImage(text, out, error));
    EXPECT_EQ(error, text.string() + ": not a picture file (unknown image type)");
}

}  // namespace
}  // namespace gw
