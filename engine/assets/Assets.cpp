#include "engine/assets/Assets.h"

#include <fstream>
#include <set>

#ifndef GW_ASSETS_DIR
#define GW_ASSETS_DIR "assets"
#endif

namespace gw {

namespace {
// Larger files are refused rather than read: no asset of the game comes near this.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

struct RootState {
    std::filesystem::path root = GW_ASSETS_DIR;
    uint64_t generation = 1;
    // Files found under this root: scenes name the same sounds and pictures many times over.
    // Only finds are kept; a file that is missing is looked for again.
    std::set<std::string, std::less<>> found;
};

RootState& state() {
    static RootState s;
    return s;
}
}  // namespace

void Assets::setRoot(std::filesystem::path root) {
    state().root = std::move(root);
    state().generation++;
    state().found.clear();
}

const std::filesystem::path& Assets::root() {
    return state().root;
}
uint64_t Assets::generation() {
    return state().generation;
}

std::string Assets::checkPath(std::string_view path) {
    if (path.empty()) return "the asset path is empty";
    if (path.front() == '/') return "an asset path is relative to the assets folder, not absolute";
    if (path.find('\\') != std::string_view::npos)
        return "an asset path separates folders with '/'";
    if (path.find('\0') != std::string_view::npos) return "an asset path holds no NUL character";
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (part.empty()) return "an asset path has no empty parts";
        if (part == "." || part == "..") return "an asset path has no '.' or '..' parts";
        start = slash + 1;
    }
    return "";
}

std::filesystem::path Assets::file(std::string_view path) {
    return root() / std::string(path);
}

bool Assets::exists(std::string_view path) {
    std::set<std::string, std::less<>>& found = state().found;
    if (found.contains(path)) return true;
    std::error_code ec;
    if (!checkPath(path).empty() || !std::filesystem::is_regular_file(file(path), ec)) return false;
    found.emplace(path);
    return true;
}

bool Assets::readText(std::string_view path, std::string& text, std::string& error) {
    if (std::string why = checkPath(path); !why.empty()) {
        error = why;
        return false;
    }
    const std::filesystem::path name = file(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(name, ec)) {
        error = "no such file in " + root().string();
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(name, ec);
    if (ec || size > kMaxFileBytes) {
        error = ec ? "cannot read the size of " + name.string() : "file is larger than 64 MiB";
        return false;
    }
    std::ifstream in(name, std::ios::binary);
    if (!in.is_open()) {
        error = "cannot open " + name.string();
        return false;
    }
    // Read in one piece into a string of the file's size: a stream copy through a string
    // buffer cost as much as parsing the text.
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (in.gcount() != static_cast<std::streamsize>(size)) {
        error = "cannot read " + name.string();
        return false;
    }
    return true;
}

}  // namespace gw
