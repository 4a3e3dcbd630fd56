#pragma once

#include <filesystem>
#include <string_view>

namespace gw {

// The store's file name inside the data folder.
inline constexpr std::string_view kPrefsFileName = "prefs.db";

// Where the game keeps its data when no --data-dir is given: $XDG_DATA_HOME/groundwork, else
// $HOME/.local/share/groundwork (the XDG base directory rules; a relative XDG_DATA_HOME is
// ignored, as they require).
std::filesystem::path defaultDataDir();

// The settings store's file inside `dataDir`.
std::filesystem::path prefsFile(const std::filesystem::path& dataDir);

}  // namespace gw
