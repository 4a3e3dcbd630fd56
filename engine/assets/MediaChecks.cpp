/*
 * Keeps a table from file ending to check function, then walks the asset root, gathers the files
 * with a matching entry and runs their checks, passing each complaint on as a fault.
 */
#include "engine/assets/MediaChecks.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "engine/assets/Assets.h"

namespace gw {

namespace {

// A function-local static is built on first use, so registrations that run during static
// initialisation of other source files find it ready.
std::map<std::string, MediaCheck>& checks() {
    static std::map<std::string, MediaCheck> registered;
    return registered;
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void registerMediaCheck(const char* extension, MediaCheck check) {
    checks()[lowered(extension)] = check;
}

int checkMediaFiles(LoadErrors& faults) {
    if (checks().empty()) return 0;
    const std::filesystem::path base = Assets::root();
    std::vector<std::pair<std::string, MediaCheck>> found;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(base, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto check = checks().find(lowered(it->path().extension().string()));
        if (check == checks().end()) continue;
        found.emplace_back(it->path().lexically_relative(base).generic_string(), check->second);
    }
    // Directory order is unspecified; sorting by path keeps the fault order the same from run to
    // run.
    std::sort(found.begin(), found.end());
    for (const auto& [path, check] : found) {
        if (std::string why = check(base / path); !why.empty()) faults.add({path, 0, "", "", why});
    }
    return static_cast<int>(found.size());
}

}  // namespace gw
