/*
 * Parses the arguments into Options through one table of rows, where each row pairs a flag with a
 * function that checks its value and stores it. parseCommandLine registers the rows with CLI11,
 * runs them, then applies the rules that span several options; usageText lays out the same rows as
 * help. A refusal travels as a plain string, empty for success, from the row functions up to
 * ParseResult::error. Limits that depend on the scene list are left to checkStartScene, which
 * relies on a command line that parsed without error.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>

#include "game/services/SavedKeys.h"

namespace gw {

namespace {

// The longest stretch of time a flag may ask for: a year of frames at the shortest frame time
// still counts in a 64-bit integer.
constexpr double kMaxSeconds = 1e6;
// A frame time shorter than this would only make a run of nothing but frames.
constexpr double kMinFrameTime = 1e-4;
// Both sides of the window share these limits. takeWindow's refusal spells the numbers out, so
// change them together.
constexpr int kMinWindowSide = 160;
constexpr int kMaxWindowSide = 16384;
// The --bench-frames row repeats this number in its refusal text.
constexpr int64_t kMaxBenchFrames = 10'000'000;

// Whole numbers in plain decimal, within [min, max].
template <class T>
std::optional<T> wholeNumber(const std::string& text, T min, T max) {
    T v{};
    const char* end = text.data() + text.size();
    // from_chars accepts no leading space or plus sign and reports overflow through ec. Text such
    // as "12x" stops with p short of end, and empty text is an error, so only a complete number
    // gets through.
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || v < min || v > max) return std::nullopt;
    return v;
}

// Finite numbers within [min, max] ("nan", "inf" and values out of a double's range are not).
std::optional<double> number(const std::string& text, double min, double max) {
    // For empty text strtod would leave end at the start, which is also the end of the text, and
    // the value would pass as 0.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // NaN compares false with both bounds, so only isfinite keeps it out; it also catches the
    // infinity strtod returns on overflow.
    if (end != text.c_str() + text.size() || !std::isfinite(v) || v < min || v > max)
        return std::nullopt;
    return v;
}

// One option: its flag, the name of its value ("" for a switch; in brackets when it may be
// left out), the help lines, and what it does with its value ("" or why the value is refused;
// the refusal is said after "'VALUE' is not ").
struct OptionRow {
    const char* flag;
    // A leading '[' is what makes the parser accept the flag without a value, and an empty string
    // registers it as a switch.
    const char* value;
    // A '\n' here starts a new help line; usageText adds the indentation, so the text carries
    // none.
    const char* help;
    std::function<std::string(Options&, const std::string&)> take;
};

using Take = std::function<std::string(Options&, const std::string&)>;

// Builds a row function around a range check. The field setter runs only after the check passes,
// so a refused value leaves Options unchanged. Everything is captured by copy because the returned
// function outlives this call; `what` stays a bare pointer and needs a string literal.
template <class T, class Field>
Take whole(Field field, T min, T max, const char* what) {
    return [=](Options& o, const std::string& v) -> std::string {
        const std::optional<T> n = wholeNumber<T>(v, min, max);
        if (!n) return what;
        field(o, *n);
        return "";
    };
}

// The counterpart of whole() for fractional values; --frame-time uses it too, with its own limits.
template <class Field>
Take seconds(Field field, double min, double max, const char* what) {
    return [=](Options& o, const std::string& v) -> std::string {
        const std::optional<double> s = number(v, min, max);
        if (!s) return what;
        field(o, *s);
        return "";
    };
}

// Stores the value unchecked, so an empty value leaves the field looking as if the option had not
// been given.
Take text(std::string Options::*field) {
    return [=](Options& o, const std::string& v) -> std::string {
        o.*field = v;
        return "";
    };
}

// A switch can only turn its field on, so repeating it changes nothing, and its function never
// refuses.
Take toggle(bool Options::*field) {
    return [=](Options& o, const std::string&) -> std::string {
        o.*field = true;
        return "";
    };
}

// Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" for the
// height and is refused. Both sides are parsed before either is stored, so a bad height cannot
// leave a new width behind.
std::string takeWindow(Options& o, const std::string& v) {
    const size_t x = v.find('x');
    const char* what = "a window size WxH from 160x160 to 16384x16384";
    if (x == std::string::npos) return what;
    const auto w = wholeNumber<int>(v.substr(0, x), kMinWindowSide, kMaxWindowSide);
    const auto h = wholeNumber<int>(v.substr(x + 1), kMinWindowSide, kMaxWindowSide);
    if (!w || !h) return what;
    o.windowWidth = *w;
    o.windowHeight = *h;
    // Tells a size that was asked for from the defaults, even when the numbers are equal;
    // DesktopRunner::play then leaves the saved window alone.
    o.windowGiven = true;
    return "";
}

std::string takeFolder(std::string Options::*field, Options& o, const std::string& v) {
    std::error_code ec;
    // The error_code overload returns false for a missing or unreadable path instead of throwing.
    if (!std::filesystem::is_directory(v, ec)) return "a folder";
    o.*field = v;
    return "";
}

// Only an empty name or a folder is refused here; a path that does not exist passes. Empty has to
// be refused because an empty Options::scenario means that no scenario was asked for.
std::string takeScenario(Options& o, const std::string& v) {
    std::error_code ec;
    if (v.empty()) return "a scenario file";
    if (v != "-" && std::filesystem::is_directory(v, ec)) return "a scenario file (it is a folder)";
    o.scenario = v;
    return "";
}

// The one table of options: the parser and the help are made from it, in this order.
const std::vector<OptionRow>& optionTable() {
    // Built on the first call and never changed after, so references to its rows stay valid for
    // the parser's callbacks.
    static const std::vector<OptionRow> table = {
        {"--headless", "", "run without a window, on a virtual clock", toggle(&Options::headless)},
        {"--frames", "N", "headless: stop after N frames",
         whole<int64_t>([](Options& o, int64_t n) { o.frames = n; }, 0,
                        std::numeric_limits<int64_t>::max(), "a whole number of frames")},
        {"--seconds", "S", "headless: stop after S seconds of virtual time (up to 1000000)",
         seconds([](Options& o, double s) { o.seconds = s; }, 0.0, kMaxSeconds,
                 "a number of seconds from 0 to 1000000")},
        {"--frame-time", "S", "headless: length of one frame (default 1/60 s; 0.0001 to 1)",
         seconds([](Options& o, double s) { o.frameTime = s; }, kMinFrameTime, 1.0,
                 "a frame time from 0.0001 to 1 s")},
        {"--scenario", "FILE",
         "play a scenario script (- for standard input), in the\n"
         "window unless --headless is given",
         takeScenario},
        {"--scene", "N", "start at scene N of the build list instead of the boot scene",
         whole<int>([](Options& o, int n) { o.scene = n; }, 0, std::numeric_limits<int>::max(),
                    "an index")},
        {"--level", "N",
         "with --scene 2, 3 or 4: the level index the construction,\n"
         "racing or puzzle scene starts with",
         whole<int>([](Options& o, int n) { o.level = n; }, 0, std::numeric_limits<int>::max(),
                    "an index")},
        {"--seed", "N", "seed of the random generator (runs repeat exactly)",
         whole<uint64_t>(
             [](Options& o, uint64_t n) {
                 o.seed = n;
                 // Keeps --seed 0 distinct from no seed at all; GameSession seeds the generator
                 // only when this is set.
                 o.seedSet = true;
             },
             0, std::numeric_limits<uint64_t>::max(), "a whole number")},
        {"--data-dir", "DIR",
         "where the settings store and logs live\n"
         "(default $XDG_DATA_HOME/groundwork)",
         text(&Options::dataDir)},
        {"--assets", "DIR", "the assets folder to load (default: the built-in one)",
         [](Options& o, const std::string& v) { return takeFolder(&Options::assetsDir, o, v); }},
        {"--ads", "KEY=VALUE,...",
         "behaviour of the simulated ad network, consent platform\n"
         "and analytics (keys in assets/config/adnetwork.json);\n"
         "consent.platform=true asks consent through the platform",
         text(&Options::ads)},
        {"--window", "WxH",
         "the window's size in pixels (default 1280x720); headless,\n"
         "the size of the screen the game lays out on",
         takeWindow},
        {"--fullscreen", "", "open the window full screen", toggle(&Options::fullscreen)},
        {"--screenshot", "FILE", "write a PNG of the window to FILE, then quit",
         text(&Options::screenshot)},
        {"--after", "S", "take the screenshot after S seconds (default 0)",
         seconds([](Options& o, double s) { o.screenshotAfter = s; }, 0.0, kMaxSeconds,
                 "a number of seconds from 0 to 1000000")},
        {"--bench-frames", "N",
         "time N frames in the window (no vsync), print the median\n"
         "and the 99th percentile frame time, then quit; after\n"
         "the scenario's last line when one is played",
         whole<int64_t>([](Options& o, int64_t n) { o.benchFrames = n; }, 1, kMaxBenchFrames,
                        "a number of frames from 1 to 10000000")},
        {"--validate", "[DIR]", "check every scene, prefab and resource, then exit",
         [](Options& o, const std::string& v) {
             // The folder may be left out, so the request needs a flag of its own.
             o.validate = true;
             o.validateDir = v;
             return std::string();
         }},
        {"--verbose", "", "print every log line", toggle(&Options::verbose)},
        {"--help", "", "show this help and exit", toggle(&Options::help)},
        {"--version", "", "show the version and exit", toggle(&Options::version)},
    };
    return table;
}

// The flag an ArgumentMismatch names, at the start of its message.
std::string flagOf(const CLI::Error& e) {
    const std::string what = e.what();
    return what.substr(0, what.find(':'));
}

// Refusals that need the whole command line.
std::string checkTogether(const Options& o, bool afterSet) {
    // --after 0 equals the default of screenshotAfter, so the value alone cannot show that the
    // option was given.
    if (afterSet && o.screenshot.empty()) return "option '--after' needs '--screenshot FILE'";
    if (!o.screenshot.empty() && o.headless)
        return "option '--screenshot' needs the window; it cannot be used headless";
    if (o.benchFrames && o.headless)
        return "option '--bench-frames' needs the window; it cannot be used headless";
    if (o.fullscreen && o.headless)
        return "option '--fullscreen' needs the window; it cannot be used headless";
    if (!o.scenario.empty() && !o.screenshot.empty())
        return "option '--screenshot' cannot be used with '--scenario' (scenarios take their "
               "own screenshots)";
    // Tests whether the options are present, not their values, so --level 0 counts.
    // checkStartScene reads the scene without a check of its own on the strength of this rule.
    if (o.level && !o.scene)
        return "option '--level' needs '--scene 2', '--scene 3' or '--scene 4'";
    return "";
}

}  // namespace

// Levels count from 0, so 21 levels means 0 to 20. GameSession::boot writes the chosen level under
// the row's key before it loads the scene. The scene numbers also appear in the help and in two
// refusals.
const std::vector<ModeScene>& modeScenes() {
    static const std::vector<ModeScene> scenes = {
        {2, 21, SavedKeys::levelNumber.data()},
        {3, 8, SavedKeys::raceLevel.data()},
        {4, 8, SavedKeys::puzzleLevel.data()},
    };
    return scenes;
}

// Expects options that passed checkTogether. With 5 scenes, --scene 5 is refused as outside 0 to
// 4; with --scene 3, --level 8 is refused as outside 0 to 7. A valid scene that has no row in
// modeScenes takes no level at all.
std::string checkStartScene(const Options& o, int sceneCount) {
    if (o.scene && *o.scene >= sceneCount)
        return "option '--scene': '" + std::to_string(*o.scene) +
               "' is not a scene of the build (0 to " + std::to_string(sceneCount - 1) + ")";
    if (!o.level) return "";
    for (const ModeScene& m : modeScenes())
        if (m.scene == *o.scene) {
            if (*o.level < m.levels) return "";
            return "option '--level': '" + std::to_string(*o.level) + "' is not a level of scene " +
                   std::to_string(m.scene) + " (0 to " + std::to_string(m.levels - 1) + ")";
        }
    return "option '--level' needs '--scene 2', '--scene 3' or '--scene 4'";
}

std::string usageText() {
    std::string s =
        "Usage: groundwork [OPTION]...\n"
        "Play Groundwork, the construction-machine driving game.\n"
        "\n";
    constexpr size_t kHelpColumn = 23;
    for (const OptionRow& row : optionTable()) {
        std::string head = std::string("  ") + row.flag;
        if (*row.value) head += std::string(" ") + row.value;
        // "  --frames N" is 12 characters and gets 11 spaces, so its help starts at column 23. A
        // head of 22 or more gets a single space.
        head += head.size() + 1 < kHelpColumn ? std::string(kHelpColumn - head.size(), ' ') : " ";
        std::string help = row.help;
        // Indents the continuation lines to the same column. The search resumes after each
        // newline, so the inserted spaces never hide the next one.
        for (size_t nl = help.find('\n'); nl != std::string::npos; nl = help.find('\n', nl + 1))
            help.insert(nl + 1, kHelpColumn, ' ');
        s += head + help + "\n";
    }
    return s;
}

// `args` must not hold the program name: no positional arguments are declared, so it would be
// refused as an unknown option. When `error` is set, `options` may be partly filled.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    CLI::App app;
    app.set_help_flag();  // --help is ours, with the usage text above
    app.allow_extras();   // so unknown options are named in our words
    bool afterSet = false;
    for (const OptionRow& row : optionTable()) {
        const std::string flag = row.flag;
        const std::string name = flag == "--help" ? "-h,--help" : flag;
        if (!*row.value) {
            // The callbacks hold references to locals and table rows, which is sound because
            // parse() runs inside this function.
            app.add_flag_callback(name, [&r, &row] { row.take(r.options, ""); });
            continue;
        }
        // `flag` is captured by copy, unlike the rest, because it ends with each turn of the loop.
        CLI::Option* option = app.add_option_function<std::string>(
            name, [&r, &row, &afterSet, flag](const std::string& v) {
                if (flag == "--after") afterSet = true;
                // CLI11 joins the two parts with a colon, giving "option '--window': '80x80' is
                // not a window size ...".
                if (std::string what = row.take(r.options, v); !what.empty())
                    throw CLI::ValidationError("option '" + flag + "'",
                                               "'" + v + "' is not " + what);
            });
        // For a repeated option the last value wins: --seed 1 --seed 2 runs with 2.
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        if (row.value[0] == '[') option->expected(0, 1);
    }
    // CLI11 reads the arguments from the last to the first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // The two specific errors derive from ParseError, so their handlers must come before the
    // general one.
    try {
        app.parse(reversed);
    } catch (const CLI::ValidationError& e) {
        r.error = e.what();
        return r;
    } catch (const CLI::ArgumentMismatch& e) {
        r.error = "option '" + flagOf(e) + "' needs a value";
        return r;
    } catch (const CLI::ParseError& e) {
        r.error = e.what();
        return r;
    }
    if (!app.remaining().empty()) {
        r.error = "unknown option '" + app.remaining().front() + "'";
        return r;
    }
    // Runs once everything is read, so the order of the options does not matter.
    r.error = checkTogether(r.options, afterSet);
    return r;
}

}  // namespace gw
