/*
 * Turns the text of a scenario into checked commands, stopping at the first line that is wrong and
 * giving its number. Each line is split into words, cut at a comment, looked up by its first word
 * in a table of argument counts, then checked in detail for its kind. The detailed check also
 * fills in the command's paths, time limit, controls and condition, and can change its kind, so
 * the runner can convert words to numbers without checking them again. Helpers report trouble as
 * text, and an empty string means success. Steps that index words rely on the count checks made
 * before them.
 */
#include "engine/automation/ScenarioParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "engine/ui/InputNames.h"

namespace gw {

namespace {

// A finite number: "nan", "inf" and values beyond a double's range are not.
bool isNumber(const std::string& s) {
    // Without this test an empty string would pass: strtod reads nothing, so `end` equals both the
    // start and the end of the string, and the value 0 is finite.
    if (s.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // The whole string must be consumed, so "5s" fails because `end` stops at the "s". A value
    // such as 1e999 overflows to infinity and fails the second test.
    return end == s.c_str() + s.size() && std::isfinite(v);
}

// The longest wait a scenario may ask for; its frames still count in a 64-bit integer at the
// shortest frame time.
constexpr double kMaxSeconds = 1e6;

// A number of seconds from 0 (or above 0 when `positive`) to kMaxSeconds.
std::string secondsError(const std::string& s, bool positive) {
    // Text that is not a number becomes -1, so the range test below rejects it with the same
    // message as a negative time.
    const double v = isNumber(s) ? std::strtod(s.c_str(), nullptr) : -1.0;
    if (v < 0.0 || (positive && v == 0.0) || v > kMaxSeconds)
        return "'" + s + "' is not a number of seconds " +
               (positive ? "above 0 and up to 1000000" : "from 0 to 1000000");
    return "";
}

// Accepts an optional minus sign and digits that fit 64 bits. "1.5" stops at the point and "+3" is
// refused by from_chars, so both fail, as does an empty word.
bool isWholeNumber(const std::string& s) {
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// The same test against 32 bits. "3000000000" is a whole number yet fails here, which lets callers
// give a separate message for a value that is out of range.
bool fitsInt32(const std::string& s) {
    int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// Use it together with isNumber: text that is not a number reads as 0 and would pass. 1e39 is
// finite as a double, so isNumber accepts it, but it is beyond the largest float and fails here.
bool fitsFloat(const std::string& s) {
    return std::fabs(std::strtod(s.c_str(), nullptr)) <= std::numeric_limits<float>::max();
}

// "contains" is left out on purpose of this list's users: the `text` condition handles that word
// itself before it asks for a comparison.
bool isComparison(const std::string& op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

// "any" is accepted beside the real formats; the runner takes it to mean that loads are not
// filtered by format.
bool isAdFormat(const std::string& s) {
    static const char* const kFormats[] = {
        "banner", "mrec", "interstitial", "rewarded", "rewarded_interstitial", "app_open", "any"};
    return std::find(std::begin(kFormats), std::end(kFormats), s) != std::end(kFormats);
}

// The two vectors run in parallel: quoted[i] tells whether w[i] was written in quotes. Whatever
// shortens one must shorten the other.
struct Words {
    std::vector<std::string> w;
    std::vector<bool> quoted;
};

// Parses a condition from words[from...]; returns "" or what is wrong.
std::string parseCondition(const Words& in, size_t from, size_t to, Condition& c) {
    // The range holds `from` and stops before `to`, so a caller can leave trailing words such as
    // "within 5" out of the condition by passing a smaller `to`.
    const auto& w = in.w;
    auto count = [&] { return to - from; };
    if (count() == 0) return "a condition is missing";
    if (w[from] == "not") {
        // Flips rather than sets, so "not not active /A" ends up the same as "active /A". A lone
        // "not" recurses into an empty range and is reported as a missing condition.
        c.negated = !c.negated;
        return parseCondition(in, from + 1, to, c);
    }
    const std::string& head = w[from];
    using K = Condition::Kind;
    static const std::map<std::string, K> pathKinds = {
        {"active", K::Active},   {"inactive", K::Inactive}, {"exists", K::Exists},
        {"missing", K::Missing}, {"tappable", K::Tappable}, {"focused", K::Focused}};
    if (auto it = pathKinds.find(head); it != pathKinds.end()) {
        if (count() != 2) return "'" + head + "' takes one PATH";
        c.kind = it->second;
        c.path = w[from + 1];
        return "";
    }
    // Reads the operator and value that end a condition. The words must finish exactly at `to`;
    // that test comes first because it also keeps w[opAt] and w[opAt + 1] within the range.
    auto comparison = [&](size_t opAt, const char* what) -> std::string {
        if (opAt + 2 != to) return std::string("'") + head + "' takes " + what;
        if (!isComparison(w[opAt]))
            return "'" + w[opAt] + "' is not a comparison (== != < <= > >=)";
        c.op = w[opAt];
        c.value = w[opAt + 1];
        // Whether the value was quoted is kept because it changes the comparison: the runner
        // compares a number with an unquoted 5 numerically, but with a quoted "5" as text.
        c.valueIsString = in.quoted[opAt + 1];
        return "";
    };
    if (head == "text") {
        c.kind = K::Text;
        // Guards the read of the path on the next line. Other wrong lengths are caught by
        // `comparison`, which checks where the words end.
        if (count() < 2) return "'text' takes PATH == \"...\"";
        c.path = w[from + 1];
        if (count() == 4 && w[from + 2] == "contains") {
            c.op = "contains";
            c.value = w[from + 3];
            c.valueIsString = true;
            return "";
        }
        if (auto e = comparison(from + 2, "PATH == \"...\""); !e.empty()) return e;
        // Text has no order here, so <, <=, > and >= pass the general operator check and are
        // refused at this point.
        if (c.op != "==" && c.op != "!=") return "'text' compares with ==, != or contains";
        return "";
    }
    if (head == "scene" || head == "timescale") {
        c.kind = head == "scene" ? K::Scene : K::TimeScale;
        if (auto e = comparison(from + 1, "OP NUMBER"); !e.empty()) return e;
        return isNumber(c.value) ? "" : "'" + c.value + "' is not a number";
    }
    // Has to come before the general `pref` branch, which insists on five words and would reject
    // "pref KEY missing" with its three.
    if (head == "pref" && count() == 3 && w[from + 2] == "missing") {
        c.kind = K::PrefMissing;
        c.path = w[from + 1];
        return "";
    }
    if (head == "pref") {
        c.kind = K::Pref;
        // The five words are pref, KEY, TYPE, OP and VALUE. The value is not checked against the
        // type; for a numeric pref, an unquoted word that is no number makes just != hold.
        if (count() != 5) return "'pref' takes KEY TYPE OP VALUE or KEY missing";
        c.path = w[from + 1];
        c.member = w[from + 2];
        if (c.member != "int" && c.member != "float" && c.member != "string")
            return "pref type '" + c.member + "' is not int, float or string";
        return comparison(from + 3, "KEY TYPE OP VALUE");
    }
    if (head == "adrequests") {
        if (count() != 4 && count() != 5)
            return "'adrequests' takes FORMAT OP N or FORMAT EXTRA OP VALUE";
        c.path = w[from + 1];
        if (!isAdFormat(c.path))
            return "ad format '" + c.path +
                   "' is not banner, mrec, interstitial, rewarded, rewarded_interstitial, "
                   "app_open or any";
        // The word count picks the meaning: "adrequests banner >= 2" has four words and counts
        // loads, while a fifth word means an extra's name stands between the format and the
        // operator.
        if (count() == 5) {
            c.kind = K::AdExtra;
            c.member = w[from + 2];
            return comparison(from + 3, "FORMAT EXTRA OP VALUE");
        }
        c.kind = K::AdRequests;
        if (auto e = comparison(from + 2, "FORMAT OP N"); !e.empty()) return e;
        return isWholeNumber(c.value) ? "" : "'" + c.value + "' is not a whole number";
    }
    if (head == "events" || head == "logs") {
        c.kind = head == "events" ? K::Events : K::Logs;
        if (count() != 4)
            return "'" + head + "' takes " + (head == "events" ? "NAME" : "\"TEXT\"") + " OP N";
        c.path = w[from + 1];
        if (auto e = comparison(from + 2, "OP N"); !e.empty()) return e;
        return isWholeNumber(c.value) ? "" : "'" + c.value + "' is not a whole number";
    }
    if (head == "event" || head == "log") {
        c.kind = head == "event" ? K::Event : K::Log;
        if (count() != 2)
            return "'" + head + "' takes one " + (head == "event" ? "NAME" : "\"TEXT\"");
        c.path = w[from + 1];
        return "";
    }
    // A leading slash marks an object's path, so a field condition needs no keyword of its own.
    // "/Car Body.speed > 3" gives path "/Car", member "Body.speed", operator ">" and value "3".
    if (!head.empty() && head[0] == '/') {
        c.kind = K::Field;
        c.path = head;
        if (count() != 4) return "a field condition is PATH COMPONENT.FIELD OP VALUE";
        c.member = w[from + 1];
        if (c.member.find('.') == std::string::npos)
            return "'" + c.member + "' is not COMPONENT.FIELD";
        return comparison(from + 2, "PATH COMPONENT.FIELD OP VALUE");
    }
    return "unknown condition '" + head + "'";
}

// Limits on the words after the command's name; the name itself is not counted.
struct Shape {
    Command::Kind kind;
    size_t minArgs;
    size_t maxArgs;
};

// The minimum counts matter beyond the messages: checkCommand and checkDrive index arguments on
// the strength of them. Commands with a maximum of 99 have their own finer checks on length.
// "pointer" is listed as PointerDown, and checkCommand changes that for "move" and "up".
const std::map<std::string, Shape>& shapes() {
    using K = Command::Kind;
    static const std::map<std::string, Shape> s = {
        {"frames", {K::Frames, 1, 1}},
        {"wait", {K::Wait, 1, 1}},
        {"until", {K::Until, 1, 99}},
        {"boot", {K::Boot, 0, 0}},
        {"relaunch", {K::Relaunch, 0, 0}},
        {"scene", {K::Scene, 1, 1}},
        {"tap", {K::Tap, 1, 1}},
        {"press", {K::Press, 1, 1}},
        {"release", {K::Release, 1, 1}},
        {"slide", {K::Slide, 2, 2}},
        {"pointer", {K::PointerDown, 1, 3}},
        {"key", {K::Key, 2, 2}},
        {"pad", {K::Pad, 2, 2}},
        {"get", {K::Get, 1, 2}},
        {"expect", {K::Expect, 1, 99}},
        {"pref", {K::PrefSet, 4, 4}},
        {"place", {K::Place, 4, 5}},
        {"ads", {K::Ads, 1, 99}},
        {"seed", {K::Seed, 1, 1}},
        {"screenshot", {K::Screenshot, 1, 1}},
        {"drag", {K::Drag, 1, 99}},
        {"drive", {K::Drive, 3, 99}},
    };
    return s;
}

// A trailing "within S" (unquoted) of `until` and `drive`: takes it off `end` and sets the
// command's limit.
std::string takeWithin(const Words& words, size_t minEnd, size_t& end, Command& cmd) {
    // `minEnd` keeps words the command cannot do without from being taken as a limit. "until
    // within 5" has three words, fewer than 2 + 2, so nothing is taken and the condition parser
    // reports 'within' as unknown. Quoting "within" also keeps it as an ordinary word.
    if (end < minEnd + 2 || words.w[end - 2] != "within" || words.quoted[end - 2]) return "";
    const std::string& s = words.w[end - 1];
    if (std::string e = secondsError(s, true); !e.empty()) return e;
    cmd.within = std::strtod(s.c_str(), nullptr);
    // Moving `end` back hides the two words from the parsing that follows. They stay in `words`,
    // so callers must use `end` and not the vector's size.
    end -= 2;
    return "";
}

// drag PATH to PATH [in S]
std::string checkDrag(Command& cmd) {
    const auto& a = cmd.args;
    // Three words are the plain form and five the form with a time. Four would be an "in" without
    // its number, so that length is refused before a[4] is read.
    if (a.size() < 3 || a[1] != "to" || (a.size() != 3 && a.size() != 5))
        return "drag takes PATH to PATH [in S]";
    cmd.paths = {a[0], a[2]};
    if (a.size() == 3) return "";
    if (a[3] != "in") return "drag takes PATH to PATH [in S]";
    if (std::string e = secondsError(a[4], true); !e.empty()) return e;
    cmd.seconds = std::strtod(a[4].c_str(), nullptr);
    return "";
}

// drive PATH along ROUTE [from nearest] | to TARGET [with FORWARD REVERSE LEFT RIGHT BRAKE]
// [until CONDITION] [within S]
std::string checkDrive(const Words& words, Command& cmd) {
    const auto& w = words.w;
    const char* usage =
        "drive takes PATH along ROUTE [from nearest] or PATH to TARGET, then [with FORWARD "
        "REVERSE LEFT RIGHT BRAKE] [until CONDITION] [within S]";
    // w[0] is the command's name. The table demands at least three arguments, so w[1] to w[3]
    // exist here.
    if (w[2] != "along" && w[2] != "to") return usage;
    cmd.along = w[2] == "along";
    cmd.paths = {w[1], w[3]};
    // The default limit in seconds has to be set before takeWithin, which overwrites it when the
    // line gives its own.
    cmd.within = 120.0;
    size_t end = w.size();
    if (std::string e = takeWithin(words, 4, end, cmd); !e.empty()) return e;
    // The optional parts are read left to right in a fixed order. For "drive /Car along /Lap from
    // nearest until active /Win within 60", `end` drops from 11 to 9, `i` moves from 4 to 6, and
    // the condition is words 7 and 8.
    size_t i = 4;
    if (cmd.along && i + 1 < end && w[i] == "from" && w[i + 1] == "nearest") {
        cmd.fromNearest = true;
        i += 2;
    }
    if (i < end && w[i] == "with") {
        // "with" and its five names take six words, which must lie before `end`, so a "within"
        // limit cannot be taken for a control.
        if (i + 6 > end) return "'with' takes FORWARD REVERSE LEFT RIGHT BRAKE";
        cmd.controls.assign(w.begin() + static_cast<long>(i) + 1,
                            w.begin() + static_cast<long>(i) + 6);
        i += 6;
    }
    if (i < end && w[i] == "until") {
        cmd.hasCondition = true;
        return parseCondition(words, i + 1, end, cmd.condition);
    }
    // Words left over mean a part was misspelt, out of order or not allowed, such as "from
    // nearest" after "to".
    return i == end ? "" : usage;
}

// Checks the words of one command; returns "" or what is wrong.
std::string checkCommand(const std::string& name, const Words& words, Command& cmd) {
    const auto& a = cmd.args;
    using K = Command::Kind;
    // Positions and slider values are single floats.
    auto number = [&](size_t i, const char* what) -> std::string {
        return isNumber(a[i]) && fitsFloat(a[i]) ? "" : "'" + a[i] + "' is not " + what;
    };
    switch (cmd.kind) {
        case K::Frames:
        case K::Scene:
        case K::Seed:
            // isWholeNumber refuses an empty word, so a[0][0] is read only when there is a first
            // character.
            if (!isWholeNumber(a[0]) || a[0][0] == '-')
                return "'" + a[0] + "' is not a whole number";
            // The runner converts the scene with atoi, so its index has to fit an int.
            if (cmd.kind == K::Scene && !fitsInt32(a[0])) return "'" + a[0] + "' is not a scene";
            return "";
        case K::Wait:
            return secondsError(a[0], false);
        case K::Slide:
            return number(1, "a slider value");
        case K::Place:
            for (size_t i = 1; i < a.size(); ++i)
                if (auto e = number(i, "a number"); !e.empty()) return e;
            return "";
        case K::PointerDown:
            // The table gives all pointer commands one kind. "up" stands alone, while "down" and
            // "move" need two more words, a position or "at" with a path, which the table's range
            // of one to three cannot express.
            if (a[0] == "up") {
                cmd.kind = K::PointerUp;
                return a.size() == 1 ? "" : "'pointer up' takes no position";
            }
            if (a[0] != "down" && a[0] != "move") return "pointer takes down X Y, move X Y or up";
            if (a[0] == "move") cmd.kind = K::PointerMove;
            if (a.size() != 3) return "'pointer " + a[0] + "' takes X Y or at PATH";
            if (a[1] == "at") {
                // A filled `paths` tells the runner to find the point from the object and not from
                // the two number words.
                cmd.paths = {a[2]};
                return "";
            }
            if (auto e = number(1, "a screen x"); !e.empty()) return e;
            return number(2, "a screen y");
        case K::Drag:
            return checkDrag(cmd);
        case K::Drive:
            return checkDrive(words, cmd);
        case K::Key:
            if (a[1] != "down" && a[1] != "up") return "key takes NAME down or NAME up";
            return input::isKeyName(a[0]) ? "" : "'" + a[0] + "' is not a key's name";
        case K::Pad:
            if (a[1] != "down" && a[1] != "up") return "pad takes BUTTON down or BUTTON up";
            // The same "pad " prefix is put before the button when the runner sends the key, so
            // the name checked is the name used.
            return input::isPadName("pad " + a[0]) ? "" : "'" + a[0] + "' is not a gamepad button";
        case K::PrefSet:
            // The arguments are "set", KEY, TYPE and VALUE, so the type is a[2] and the value
            // a[3]. A string value needs no check.
            if (a[0] != "set") return "pref takes set KEY TYPE VALUE";
            if (a[2] != "int" && a[2] != "float" && a[2] != "string")
                return "pref type '" + a[2] + "' is not int, float or string";
            if (a[2] == "int" && !isWholeNumber(a[3]))
                return "'" + a[3] + "' is not a whole number";
            if (a[2] == "int" && !fitsInt32(a[3]))
                return "'" + a[3] + "' is out of a saved integer's range (32 bits)";
            if (a[2] == "float" && !isNumber(a[3])) return "'" + a[3] + "' is not a number";
            if (a[2] == "float" && !fitsFloat(a[3]))
                return "'" + a[3] + "' is out of a saved float's range (32 bits)";
            return "";
        case K::Until: {
            size_t end = words.w.size();
            // A minimum end of 2 keeps the command's name and at least one word for the condition.
            if (std::string e = takeWithin(words, 2, end, cmd); !e.empty()) return e;
            return parseCondition(words, 1, end, cmd.condition);
        }
        case K::Expect:
            // `expect` looks once and takes no limit, so a trailing "within 5" is left in the
            // condition and fails its length check.
            return parseCondition(words, 1, words.w.size(), cmd.condition);
        case K::Ads:
            for (const std::string& kv : a)
                if (kv.find('=') == std::string::npos || kv.front() == '=')
                    return "'" + kv + "' is not KEY=VALUE";
            return "";
        default:
            (void)name;
            return "";
    }
}

}  // namespace

// Appends to `words` and `quoted` without clearing them, adding one flag for each word. After a
// false return the words before the open quote are still in both.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::vector<bool>* quoted) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string word;
        // A quote has meaning only where a word starts: a"b c" gives the two words a"b and c". A
        // closing quote ends the word at once, so "a"b also gives two.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // The backslash is dropped and the next character kept as it is, so \n inside
                // quotes gives the letter n. A backslash that ends the line has nothing to escape
                // and is kept as text.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    word += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    word += line[i++];
                }
            }
            if (!closed) return false;
            if (quoted) quoted->push_back(true);
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
            if (quoted) quoted->push_back(false);
        }
        words.push_back(std::move(word));
    }
    return true;
}

ParsedScenario parseScenario(std::string_view text) {
    ParsedScenario out;
    int lineNo = 0;
    size_t pos = 0;
    // `<=` with a final position of size + 1 lets the last line be read whether or not a newline
    // ends it. A text ending in a newline yields one more empty line, which is skipped.
    while (pos <= text.size()) {
        const size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        Words words;
        if (!splitWords(line, words.w, &words.quoted)) {
            out.errorLine = lineNo;
            out.error = "unterminated quote";
            return out;
        }
        // A '#' word outside quotes starts a comment.
        for (size_t i = 0; i < words.w.size(); ++i)
            if (!words.quoted[i] && !words.w[i].empty() && words.w[i][0] == '#') {
                // Words and flags are cut at the same place to stay parallel. Since a word must
                // begin with '#', "a#b" is kept whole and "#1" in quotes is an ordinary word.
                words.w.resize(i);
                words.quoted.resize(i);
                break;
            }
        if (words.w.empty()) continue;
        const std::string& name = words.w[0];
        auto it = shapes().find(name);
        if (it == shapes().end()) {
            out.errorLine = lineNo;
            out.error = "unknown command '" + name + "'";
            return out;
        }
        Command cmd;
        cmd.kind = it->second.kind;
        cmd.line = lineNo;
        // The line is kept for failure reports, with its indentation and comment but without
        // trailing blanks or the carriage return of a Windows line ending.
        cmd.text = std::string(line.substr(0, line.find_last_not_of(" \t\r") + 1));
        cmd.args.assign(words.w.begin() + 1, words.w.end());
        const size_t n = cmd.args.size();
        std::string error;
        // The count has to be right before checkCommand runs, as that function indexes the
        // arguments. "pad A" stops here with "'pad' takes 2 arguments, not 1".
        if (n < it->second.minArgs || n > it->second.maxArgs)
            error = "'" + name + "' takes " +
                    (it->second.minArgs == it->second.maxArgs
                         ? std::to_string(it->second.minArgs)
                         : std::to_string(it->second.minArgs) + " to " +
                               std::to_string(it->second.maxArgs)) +
                    " argument" + (it->second.maxArgs == 1 ? "" : "s") + ", not " +
                    std::to_string(n);
        else
            error = checkCommand(name, words, cmd);
        // Commands read before the bad line stay in `out.scenario`, so callers must look at
        // `errorLine` before using them.
        if (!error.empty()) {
            out.errorLine = lineNo;
            out.error = error;
            return out;
        }
        out.scenario.commands.push_back(std::move(cmd));
    }
    return out;
}

}  // namespace gw
