/*
 * Checks a key name by lowercasing a copy, then trying single letters and digits, function keys
 * and the table of named keys in turn.
 */
#include "engine/automation/KeyNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace gw {

namespace {

// The names of keys beyond letters, digits and function keys, in the window's words.
constexpr std::array<std::string_view, 30> kNamedKeys = {
    "space",     "return",     "enter",    "escape",    "tab",        "backspace",
    "delete",    "insert",     "home",     "end",       "page up",    "page down",
    "left",      "right",      "up",       "down",      "left shift", "right shift",
    "left ctrl", "right ctrl", "left alt", "right alt", "caps lock",  "-",
    "=",         ",",          ".",        "/",         ";",          "'",
};

}  // namespace

bool isKeyName(std::string_view name) {
    std::string key(name);
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) return true;
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'f' &&
        std::all_of(key.begin() + 1, key.end(), [](char c) { return std::isdigit(c); })) {
        // The length check leaves one or two digits, so stoi cannot overflow. f12 passes, f0 and
        // f13 do not, and a lone f was already accepted as a letter.
        const int n = std::stoi(key.substr(1));
        return n >= 1 && n <= 12;
    }
    return std::find(kNamedKeys.begin(), kNamedKeys.end(), key) != kNamedKeys.end();
}

}  // namespace gw
