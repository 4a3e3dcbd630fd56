#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace gw {

struct MovedAside {
    std::filesystem::path to;  // the new name of the database
    std::string error;         // empty when the database and all its sidecars have moved
    bool ok() const { return error.empty(); }
};

// Renames a damaged database file to "<file>.corrupt-YYYYmmdd-HHMMSS" (stamped with `when`),
// adding "-2", "-3"... when that name is taken, so no earlier copy is ever overwritten. Its
// journal and WAL files, which may hold part of its contents, move along under the new name.
MovedAside moveAside(const std::filesystem::path& file, const std::tm& when);

}  // namespace gw
