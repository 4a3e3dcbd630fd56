/*
 * Renames a database and its SQLite sidecars as one set under a single free, time-stamped name.
 * freeName settles that name before anything moves, and moveAside then gives each sidecar its old
 * suffix after the new name.
 */
#include "engine/prefs/MoveAside.h"

#include <array>
#include <system_error>

namespace gw {

namespace {

namespace fs = std::filesystem;

// The files SQLite keeps beside a database, named by suffix.
constexpr std::array<const char*, 3> kSidecars = {"-journal", "-wal", "-shm"};

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.string() + suffix);
}

// Sidecar names count too, since a rename would silently replace a file there. symlink_status does
// not follow links, so even a dangling one makes the name taken.
bool taken(const fs::path& candidate) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(candidate, ec))) return true;
    for (const char* sidecar : kSidecars) {
        if (fs::exists(fs::symlink_status(withSuffix(candidate, sidecar), ec))) return true;
    }
    return false;
}

fs::path freeName(const fs::path& file, const std::tm& when) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, ".corrupt-%Y%m%d-%H%M%S", &when);
    const fs::path base = withSuffix(file, stamp);
    fs::path candidate = base;
    for (int n = 2; taken(candidate); ++n) candidate = withSuffix(base, "-" + std::to_string(n));
    return candidate;
}

}  // namespace

MovedAside moveAside(const fs::path& file, const std::tm& when) {
    const fs::path to = freeName(file, when);
    std::error_code ec;
    // The database goes first: if this fails, nothing has moved and `to` stays empty.
    fs::rename(file, to, ec);
    if (ec) return {{}, ec.message()};
    for (const char* sidecar : kSidecars) {
        const fs::path from = withSuffix(file, sidecar);
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, withSuffix(to, sidecar), ec);
        if (ec) {
            // Here `to` is set although ok() is false.
            return {to, "moved the database to " + to.string() + " but not " + from.string() +
                            ": " + ec.message()};
        }
    }
    return {to, {}};
}

}  // namespace gw
