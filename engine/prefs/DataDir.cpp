#include "engine/prefs/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace gw {

namespace {

std::filesystem::path envPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

// $HOME, or the account's home from the password database when HOME is unset.
std::filesystem::path homeDir() {
    std::filesystem::path home = envPath("HOME");
    if (!home.empty()) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir) {
        return found->pw_dir;
    }
    return {};
}

}  // namespace

std::filesystem::path defaultDataDir() {
    const std::filesystem::path xdg = envPath("XDG_DATA_HOME");
    if (xdg.is_absolute()) return xdg / "groundwork";
    const std::filesystem::path home = homeDir();
    // Without any home the data stays beside the working directory rather than nowhere.
    if (home.empty()) return std::filesystem::path(".local/share/groundwork");
    return home / ".local/share/groundwork";
}

std::filesystem::path prefsFile(const std::filesystem::path& dataDir) {
    return dataDir / kPrefsFileName;
}

}  // namespace gw
