/*
 * Decides which texts name a key or a gamepad input and turns such names into words for the
 * player. Each public function lowers its argument first, so the tables hold lower-case names only
 * and comparisons are exact. Letters, digits and function keys are recognised by rule, the rest by
 * table. A new gamepad input needs a row in its table, which serves both the check and the label.
 */
#include "engine/ui/InputNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace gw::input {

namespace {

// The names of keys beyond letters, digits and function keys, in the window's words.
constexpr std::array<std::string_view, 30> kNamedKeys = {
    "space",     "return",     "enter",    "escape",    "tab",        "backspace",
    "delete",    "insert",     "home",     "end",       "page up",    "page down",
    "left",      "right",      "up",       "down",      "left shift", "right shift",
    "left ctrl", "right ctrl", "left alt", "right alt", "caps lock",  "-",
    "=",         ",",          ".",        "/",         ";",          "'",
};

// Every gamepad input with the words a player reads for it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kPadInputs = {{
    {"pad a", "A"},
    {"pad b", "B"},
    {"pad x", "X"},
    {"pad y", "Y"},
    {"pad lb", "LB"},
    {"pad rb", "RB"},
    {"pad lt", "LT"},
    {"pad rt", "RT"},
    {"pad back", "Back"},
    {"pad start", "Start"},
    {"pad l3", "L3"},
    {"pad r3", "R3"},
    {"pad dpup", "D-pad Up"},
    {"pad dpdown", "D-pad Down"},
    {"pad dpleft", "D-pad Left"},
    {"pad dpright", "D-pad Right"},
    {"pad lstick up", "L-stick Up"},
    {"pad lstick down", "L-stick Down"},
    {"pad lstick left", "L-stick Left"},
    {"pad lstick right", "L-stick Right"},
    {"pad rstick up", "R-stick Up"},
    {"pad rstick down", "R-stick Down"},
    {"pad rstick left", "R-stick Left"},
    {"pad rstick right", "R-stick Right"},
}};

// Keys whose name reads better shortened or spelt out.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kKeyLabels = {{
    {"return", "Enter"},
    {"escape", "Esc"},
    {"backspace", "Backspace"},
    {"page up", "PgUp"},
    {"page down", "PgDn"},
}};

// Each word starts with a capital: "left shift" reads "Left Shift".
std::string capitalised(std::string word) {
    // The test for the first letter comes before the look at the previous character, which would
    // otherwise reach before the start. Punctuation and digits pass through unchanged.
    for (size_t i = 0; i < word.size(); ++i)
        if (i == 0 || word[i - 1] == ' ')
            word[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[i])));
    return word;
}

}  // namespace

std::string lowered(std::string_view name) {
    std::string out(name);
    // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isKeyName(std::string_view name) {
    const std::string key = lowered(name);
    // A single punctuation mark such as "-" is not alphanumeric and goes on to the table below.
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) return true;
    // The length limits leave one or two digits after the "f", so stoi has a number to read and
    // cannot overflow. "f12" gives 12 and passes; "f13" is refused by the range, and a lone "f"
    // was already accepted as a letter.
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'f' &&
        std::all_of(key.begin() + 1, key.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        const int n = std::stoi(key.substr(1));
        return n >= 1 && n <= 12;
    }
    return std::find(kNamedKeys.begin(), kNamedKeys.end(), key) != kNamedKeys.end();
}

bool isPadName(std::string_view name) {
    const std::string pad = lowered(name);
    // The prefix is part of the name: "pad a" is a gamepad button, while "a" is a key.
    return std::any_of(kPadInputs.begin(), kPadInputs.end(),
                       [&pad](const auto& p) { return p.first == pad; });
}

// Looks in the gamepad table, then among the special key labels, then falls back to capitals: "pad
// dpup" gives "D-pad Up", "escape" gives "Esc" and "left ctrl" gives "Left Ctrl". "return" and
// "enter" both read "Enter". An unknown name is capitalised too, not refused.
std::string label(std::string_view name) {
    const std::string n = lowered(name);
    for (const auto& [input, words] : kPadInputs)
        if (input == n) return std::string(words);
    for (const auto& [key, words] : kKeyLabels)
        if (key == n) return std::string(words);
    return capitalised(n);
}

}  // namespace gw::input
