#pragma once

#include <string>
#include <string_view>

#include "engine/automation/Scenario.h"

namespace gw {

struct ParsedScenario {
    Scenario scenario;
    int errorLine = 0;  // 0: parsed
    std::string error;
};

// Reads a scenario script: one command a line, '#' starts a comment, "..." quotes a word.
// The whole script is checked before anything runs.
ParsedScenario parseScenario(std::string_view text);

// Splits a line into words; a "quoted string" is one word (\" and \\ escape).
// Returns false on an unterminated quote.
bool splitWords(std::string_view line, std::vector<std::string>& words,
                std::vector<bool>* quoted = nullptr);

}  // namespace gw
