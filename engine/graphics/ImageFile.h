#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace gw {

// Picture files through stb_image and stb_image_write: read in any form stb_image knows (PNG
// of every colour type and depth, JPEG, BMP, TGA, ...) as 8-bit RGBA, written as 8-bit RGBA
// PNG. Errors say what is wrong and, for files, which file.
std::vector<uint8_t> encodePng(const Bitmap& image);
bool decodeImage(const uint8_t* bytes, size_t size, Bitmap& out, std::string& error);
inline bool decodeImage(const std::vector<uint8_t>& bytes, Bitmap& out, std::string& error) {
    return decodeImage(bytes.data(), bytes.size(), out, error);
}

bool savePng(const std::filesystem::path& file, const Bitmap& image, std::string& error);
bool loadImage(const std::filesystem::path& file, Bitmap& out, std::string& error);

}  // namespace gw
