/*
 * Judges a path by its file type alone, without opening it. notAFile looks first at the name
 * itself and then at what it leads to, so a link passes or fails by its target, and the helpers
 * word the refusal.
 */
#include "engine/prefs/DataFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace gw {

namespace {

std::string linkTarget(const std::filesystem::path& link) {
    // With an error code, a link that cannot be read yields "?" instead of an exception.
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(link, ec);
    return ec ? std::string("?") : target.string();
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

std::string notAFile(const std::filesystem::path& file) {
    struct stat entry {};
    if (::lstat(file.c_str(), &entry) != 0) {
        // ENOENT here means the name is still free, which is acceptable.
        return errno == ENOENT ? "" : std::string("cannot look at it: ") + std::strerror(errno);
    }
    const bool link = S_ISLNK(entry.st_mode);
    struct stat target {};
    if (::stat(file.c_str(), &target) != 0) {
        // Kept at once, since the calls below may overwrite errno.
        const int error = errno;
        if (link && error == ENOENT) {
            return "it is a link to " + linkTarget(file) + ", which does not exist";
        }
        return std::string("cannot follow it: ") + std::strerror(error);
    }
    if (S_ISREG(target.st_mode)) return "";
    std::string why = std::string("it is ") + kindOf(target.st_mode);
    if (link) why += " (through a link to " + linkTarget(file) + ")";
    return why + ", not a file";
}

}  // namespace gw
