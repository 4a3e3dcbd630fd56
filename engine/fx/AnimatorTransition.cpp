/*
 * Turns one line of transition text into an AnimatorTransition, or returns a message saying what
 * is wrong. The text is split into tokens, and the parsing steps share one index that each moves
 * past what it has read, so any token left at the end is an error.
 */
#include "engine/fx/AnimatorTransition.h"

#include <charconv>
#include <sstream>

namespace gw {

namespace {
// Only "&&" is split off without spaces: "a&&!b" gives "a", "&&", "!b", but "Idle->Run" stays one
// token and is refused.
std::vector<std::string> tokens(std::string_view text) {
    std::string spaced;
    for (size_t i = 0; i < text.size(); ++i) {
        // "a&&b" reads like "a && b".
        if (text.substr(i, 2) == "&&") {
            spaced += " && ";
            i++;
        } else {
            spaced += text[i];
        }
    }
    std::istringstream in(spaced);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// For "forward && !reverse after 2" this adds forward = true and reverse = false, and leaves `i`
// on "after".
std::string parseConditions(const std::vector<std::string>& t, size_t& i, AnimatorTransition& out) {
    for (;;) {
        if (i >= t.size() || t[i] == "&&" || t[i] == "after")
            return "expected a parameter name after \"when\" or \"&&\"";
        const bool negated = t[i][0] == '!';
        const std::string name = negated ? t[i].substr(1) : t[i];
        if (name.empty()) return "expected a parameter name after \"!\"";
        out.conditions.push_back({name, !negated});
        if (++i >= t.size() || t[i] != "&&") return "";
        ++i;
    }
}

std::string parseAfter(const std::vector<std::string>& t, size_t& i, AnimatorTransition& out) {
    if (++i >= t.size()) return "expected seconds after \"after\"";
    const std::string& s = t[i++];
    float v = 0.f;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole token must be a number, so "1.5s" is refused.
    if (ec != std::errc() || end != s.data() + s.size() || v < 0.f)
        return "\"" + s + "\" is not a number of seconds";
    out.after = v;
    return "";
}
}  // namespace

std::string AnimatorTransition::parse(std::string_view text, AnimatorTransition& out) {
    out = {};
    const std::vector<std::string> t = tokens(text);
    if (t.size() < 3 || t[1] != "->") return "expected \"From -> To\" first";
    out.from = t[0];
    out.to = t[2];
    size_t i = 3;
    // The order is fixed: in "after 2 when x" the "when" is left over and reported as unexpected.
    if (i < t.size() && t[i] == "when") {
        ++i;
        if (std::string e = parseConditions(t, i, out); !e.empty()) return e;
    }
    if (i < t.size() && t[i] == "after") {
        if (std::string e = parseAfter(t, i, out); !e.empty()) return e;
    }
    if (i < t.size()) return "unexpected \"" + t[i] + "\"";
    // With neither, the transition would hold at every check.
    if (out.conditions.empty() && out.after < 0.f)
        return "needs \"when\" conditions or an \"after\" time";
    if (out.to == kAnyState) return "cannot go to \"*\"";
    return "";
}

}  // namespace gw
