/*
 * Takes a scenario from its text to an exit status: read, parse, build the host, run. Each stage
 * that fails reports to standard error and returns 2 before the next begins, so a script with a
 * syntax error never starts a game session.
 */
#include "app/ScenarioPlay.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/automation/AutomationHost.h"
#include "engine/automation/ScenarioParser.h"
#include "engine/automation/ScenarioRunner.h"

namespace gw {

namespace {
// Leaves `text` untouched when the file cannot be opened. An empty file counts as read and gives
// an empty text.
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

int playScenario(const Options& options, const HostFactory& makeHost,
                 const std::function<void(AutomationHost&)>& afterScript) {
    const std::string& file = options.scenario;
    std::string text;
    if (!readScenario(file, text)) {
        std::cerr << "groundwork: cannot read scenario " << file << "\n";
        return 2;
    }
    const ParsedScenario parsed = parseScenario(text);
    // Zero means the parse succeeded; otherwise it is the line to report.
    if (parsed.errorLine != 0) {
        std::cerr << "groundwork: scenario " << (file == "-" ? "<stdin>" : file) << " line "
                  << parsed.errorLine << ": " << parsed.error << "\n";
        return 2;
    }
    std::string error;
    const std::unique_ptr<AutomationHost> host = makeHost(options, error);
    if (!host) {
        std::cerr << "groundwork: cannot play the scenario: " << error << "\n";
        return 2;
    }
    ScenarioRunner runner(*host, stdout);
    const int status = runner.run(parsed.scenario);
    // A failed run skips this step, and the host is still alive for it.
    if (status == 0 && afterScript) afterScript(*host);
    return status;
}

}  // namespace gw
