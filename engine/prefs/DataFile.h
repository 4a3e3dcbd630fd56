#pragma once

#include <filesystem>
#include <string>

namespace gw {

// Why the name `file` in the data folder cannot hold one of our files, or "" when it holds a
// regular file (directly or through a link) or nothing yet. A folder, a pipe, a device, a
// socket or a link to nowhere under the name is not ours to open, create through or move:
// opening would block on a pipe, write into a device, or create a file wherever a dangling
// link points. The reason reads as the end of a sentence ("it is a directory, not a file").
std::string notAFile(const std::filesystem::path& file);

}  // namespace gw
