#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace gw {

// Where asset files live, and how the asset paths written in files ("prefabs/machines/Truck.json")
// become file names. Paths are relative to the root and never climb out of it.
class Assets {
public:
    // The folder asset paths are relative to; the build's own assets folder until set.
    static void setRoot(std::filesystem::path root);
    static const std::filesystem::path& root();
    // Grows with every setRoot, so caches of loaded files know to drop what they hold.
    static uint64_t generation();

    // "" when `path` is usable as an asset path (relative, no "." or ".." parts), else why not.
    static std::string checkPath(std::string_view path);
    static std::filesystem::path file(std::string_view path);
    // Whether the file is there; a find is remembered until the root changes.
    static bool exists(std::string_view path);
    // Reads a whole asset file; false with the reason when it is missing or unreadable.
    static bool readText(std::string_view path, std::string& text, std::string& error);
};

}  // namespace gw
