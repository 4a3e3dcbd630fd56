#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/Configs.h"
#include "engine/core/Log.h"

namespace gw {

// The value a program keeps of one config: read from its file once per asset root, unless a
// test or a tool gives one of its own. File is the Config class, Member its data member that
// the program uses (AdsConfigFile::config).
template <class File, auto Member>
class ConfigSlot {
public:
    using Value = std::remove_cvref_t<decltype(std::declval<File&>().*Member)>;

    // The given value, else the file's; a file that is missing or faulty is reported once
    // (followed by `without`, what the program does then) and the defaults take its place.
    const Value& current(std::string_view without) {
        if (given_) return *given_;
        if (fromFile_ && generation_ == Assets::generation()) return *fromFile_;
        generation_ = Assets::generation();
        LoadErrors errors;
        if (std::unique_ptr<File> read = Configs::read<File>(errors)) {
            fromFile_ = std::move((*read).*Member);
        } else {
            fromFile_ = Value{};
            Log::error(errors.summary() + "; " + std::string(without));
        }
        return *fromFile_;
    }
    // A value that replaces the file's from now on; useFile() lets the file count again.
    void use(const Value& value) { given_ = value; }
    void useFile() { given_.reset(); }

    // `text` (of `file`, for the messages) read as the config: "" and `out` set, or the first
    // fault, located by file, line and key, with `out` left as it was.
    static std::string parse(const std::string& file, const std::string& text, Value& out) {
        LoadErrors errors;
        std::unique_ptr<Config> read =
            Configs::parse(file, text, *File::staticResourceTypePtr(), errors);
        if (!read) return errors.summary();
        out = static_cast<File&>(*read).*Member;
        return "";
    }

private:
    std::optional<Value> given_;
    std::optional<Value> fromFile_;
    uint64_t generation_ = 0;
};

}  // namespace gw
