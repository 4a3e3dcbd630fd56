#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace gw {

// PNG files of our own: written as 8-bit RGBA, read in the common forms (8-bit grey, grey and
// alpha, RGB, RGBA and palette images, not interlaced). Errors say what is wrong and where.
std::vector<uint8_t> encodePng(const Bitmap& image);
bool decodePng(const std::vector<uint8_t>& bytes, Bitmap& out, std::string& error);

bool savePng(const std::filesystem::path& file, const Bitmap& image, std::string& error);
bool loadPng(const std::filesystem::path& file, Bitmap& out, std::string& error);

}  // namespace gw
