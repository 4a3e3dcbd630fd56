/*
 * Turns pictures into PNG bytes and picture bytes into pixels, in memory or on disk. savePng() and
 * loadImage() are thin file layers over encodePng() and decodeImage(), so the checks on size and
 * content sit in the memory functions. A failure comes back as false, or as no bytes from
 * encodePng(), and the file functions put the path in front of the reason.
 */
#include "engine/graphics/ImageFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace gw {

namespace {

// Larger pictures than this are refused rather than allocated (64 megapixels).
constexpr uint64_t kMaxPixels = 64ull << 20;

bool fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// stb_image's reasons are a few words, sometimes none at all.
std::string stbReason() {
    const char* why = stbi_failure_reason();
    return why && *why ? std::string(why) : std::string("damaged or cut short");
}

// Adds at the end rather than replacing, so the PNG stays whole however many calls stb_image_write
// makes.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> encodePng(const Bitmap& image) {
    std::vector<uint8_t> out;
    // stb reads width * height * 4 bytes from the pointer, so the vector must hold exactly that:
    // 16 for a 2x2 picture.
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return out;
    stbi_write_png_to_func(appendBytes, &out, image.width, image.height, 4, image.rgba.data(),
                           image.width * 4);
    return out;
}

bool decodeImage(const uint8_t* bytes, size_t size, Bitmap& out, std::string& error) {
    if (size == 0) return fail(error, "the file is empty");
    if (size > static_cast<size_t>(INT_MAX)) return fail(error, "the file is too large");
    const int length = static_cast<int>(size);
    int w = 0, h = 0, channels = 0;
    // Reads the size from the header alone, so an oversized picture is refused before its pixels
    // are allocated.
    if (!stbi_info_from_memory(bytes, length, &w, &h, &channels))
        return fail(error, "not a picture file (" + stbReason() + ")");
    // Multiplied in 64 bits, since 65536x65536 would wrap to 0 in 32. 8192x8192 is exactly the
    // limit and passes.
    if (w <= 0 || h <= 0 || static_cast<uint64_t>(w) * static_cast<uint64_t>(h) > kMaxPixels)
        return fail(error, std::to_string(w) + "x" + std::to_string(h) +
                               " pixels is more than a picture may have");
    // The last 4 asks for RGBA whatever the file holds, which the copy below relies on; `channels`
    // reports the file's own count.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes, length, &w, &h, &channels, 4), stbi_image_free);
    if (!pixels) return fail(error, "the picture's data is damaged (" + stbReason() + ")");
    out = Bitmap(w, h);
    std::memcpy(out.rgba.data(), pixels.get(), out.rgba.size());
    return true;
}

bool savePng(const std::filesystem::path& file, const Bitmap& image, std::string& error) {
    const std::vector<uint8_t> bytes = encodePng(image);
    if (bytes.empty()) return fail(error, file.string() + ": an empty picture is not written");
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so the test below also catches a disk that filled up, besides a file that
    // never opened.
    f.close();
    if (!f) return fail(error, file.string() + ": cannot be written");
    return true;
}

bool loadImage(const std::filesystem::path& file, Bitmap& out, std::string& error) {
    std::ifstream f(file, std::ios::binary);
    if (!f) return fail(error, file.string() + ": cannot be opened");
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)),
                                     std::istreambuf_iterator<char>());
    if (!decodeImage(bytes, out, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

}  // namespace gw
