#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace gw {

namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

bool parseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

// Splits "--name=value" into name and value; a plain "--name" has no value.
std::pair<std::string, std::optional<std::string>> splitFlag(const std::string& arg) {
    const size_t eq = arg.find('=');
    if (arg.rfind("--", 0) != 0 || eq == std::string::npos) return {arg, std::nullopt};
    return {arg.substr(0, eq), arg.substr(eq + 1)};
}

}  // namespace

std::string usageText() {
    return "Usage: groundwork [OPTION]...\n"
           "Play Groundwork, the construction-machine driving game.\n"
           "\n"
           "  --headless           run without a window, on a virtual clock\n"
           "  --frames N           headless: stop after N frames\n"
           "  --seconds S          headless: stop after S seconds of virtual time\n"
           "  --frame-time S       headless: length of one frame (default 1/60 s)\n"
           "  --scenario FILE      play a scenario script (- for standard input), in the\n"
           "                       window unless --headless is given\n"
           "  --scene N            start at scene N of the build list instead of the boot scene\n"
           "  --level N            the level index a mode scene starts with\n"
           "  --seed N             seed of the random generator (runs repeat exactly)\n"
           "  --data-dir DIR       where the settings store and logs live\n"
           "                       (default $XDG_DATA_HOME/groundwork)\n"
           "  --assets DIR         the assets folder to load (default: the built-in one)\n"
           "  --ads KEY=VALUE,...  behaviour of the simulated ad network, consent platform\n"
           "                       and analytics (keys in assets/config/adnetwork.json);\n"
           "                       consent.platform=true asks consent through the platform\n"
           "  --screenshot FILE    write a PNG of the window to FILE, then quit\n"
           "  --after S            take the screenshot after S seconds (default 0)\n"
           "  --bench-frames N     time N frames in the window (no vsync), print the median\n"
           "                       and the 99th percentile frame time, then quit\n"
           "  --validate [DIR]     check every scene, prefab and resource, then exit\n"
           "  --verbose            print every log line\n"
           "  --help               show this help and exit\n"
           "  --version            show the version and exit\n";
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    bool afterSet = false;
    for (size_t i = 0; i < args.size(); ++i) {
        auto [flag, inlineValue] = splitFlag(args[i]);
        // The flag's value: after '=' or the next argument.
        auto value = [&](std::string& out) -> bool {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                r.error = "option '" + flag + "' needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        auto bad = [&](const char* what) {
            r.error = "option '" + flag + "': '" + v + "' is not " + what;
            return r;
        };
        if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--version") {
            o.version = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--verbose") {
            o.verbose = true;
        } else if (flag == "--frames") {
            int64_t n = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, n) || n < 0) return bad("a whole number of frames");
            o.frames = n;
        } else if (flag == "--seconds") {
            double s = 0;
            if (!value(v)) return r;
            if (!parseDouble(v, s) || s < 0) return bad("a number of seconds");
            o.seconds = s;
        } else if (flag == "--frame-time") {
            if (!value(v)) return r;
            if (!parseDouble(v, o.frameTime) || o.frameTime <= 0 || o.frameTime > 1)
                return bad("a frame time between 0 and 1 s");
        } else if (flag == "--seed") {
            if (!value(v)) return r;
            if (!parseNumber(v, o.seed)) return bad("a whole number");
            o.seedSet = true;
        } else if (flag == "--scene" || flag == "--level") {
            int n = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, n) || n < 0) return bad("an index");
            (flag == "--scene" ? o.scene : o.level) = n;
        } else if (flag == "--data-dir") {
            if (!value(o.dataDir)) return r;
        } else if (flag == "--assets") {
            if (!value(o.assetsDir)) return r;
        } else if (flag == "--scenario") {
            if (!value(o.scenario)) return r;
        } else if (flag == "--ads") {
            if (!value(o.ads)) return r;
        } else if (flag == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (flag == "--bench-frames") {
            int64_t n = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, n) || n <= 0) return bad("a positive number of frames");
            o.benchFrames = n;
        } else if (flag == "--after") {
            if (!value(v)) return r;
            if (!parseDouble(v, o.screenshotAfter) || o.screenshotAfter < 0)
                return bad("a number of seconds");
            afterSet = true;
        } else if (flag == "--validate") {
            o.validate = true;
            if (inlineValue)
                o.validateDir = *inlineValue;
            else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
                o.validateDir = args[++i];
        } else {
            r.error = "unknown option '" + args[i] + "'";
            return r;
        }
    }
    if (afterSet && o.screenshot.empty()) r.error = "option '--after' needs '--screenshot FILE'";
    if (!o.screenshot.empty() && o.headless)
        r.error = "option '--screenshot' needs the window; it cannot be used headless";
    if (o.benchFrames && o.headless)
        r.error = "option '--bench-frames' needs the window; it cannot be used headless";
    if (!o.scenario.empty() && (!o.screenshot.empty() || o.benchFrames))
        r.error = std::string("option '") + (o.benchFrames ? "--bench-frames" : "--screenshot") +
                  "' cannot be used with '--scenario' (scenarios take their own screenshots)";
    return r;
}

}  // namespace gw
