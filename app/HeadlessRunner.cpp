#include "app/HeadlessRunner.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/GameSession.h"
#include "app/HeadlessHost.h"
#include "engine/automation/ScenarioParser.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace gw {

namespace {
// With neither --frames nor --seconds the demo runs this long.
constexpr double kDefaultSeconds = 5.0;

bool readScenario(const std::string& file, std::string& text) {
    std::stringstream buffer;
    if (file == "-") {
        buffer << std::cin.rdbuf();
    } else {
        std::ifstream in(file, std::ios::binary);
        if (!in) return false;
        buffer << in.rdbuf();
    }
    text = buffer.str();
    return true;
}
}  // namespace

int HeadlessRunner::run() {
    if (!options_.scenario.empty()) return runScenario();
    GameSession session(options_);
    if (std::string error = session.boot(); !error.empty()) {
        Log::error("headless: cannot start: " + error);
        return 1;
    }
    int64_t frames = 0;
    if (options_.frames)
        frames = *options_.frames;
    else
        frames = static_cast<int64_t>(
            std::llround(options_.seconds.value_or(kDefaultSeconds) / options_.frameTime));
    Log::info("headless: running " + std::to_string(frames) + " frames");
    for (int64_t i = 0; i < frames && !Application::quitRequested(); ++i)
        session.tick(options_.frameTime);
    Log::info("headless: stopped at frame " + std::to_string(session.engine().time().frameCount));
    return 0;
}

int HeadlessRunner::runScenario() {
    const std::string& file = options_.scenario;
    std::string text;
    if (!readScenario(file, text)) {
        std::cerr << "groundwork: cannot read scenario " << file << "\n";
        return 2;
    }
    const ParsedScenario parsed = parseScenario(text);
    if (parsed.errorLine != 0) {
        std::cerr << "groundwork: scenario " << (file == "-" ? "<stdin>" : file) << " line "
                  << parsed.errorLine << ": " << parsed.error << "\n";
        return 2;
    }
    GameSession session(options_);
    HeadlessHost host(session);
    ScenarioRunner runner(host, stdout);
    return runner.run(parsed.scenario);
}

}  // namespace gw
