#pragma once

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/automation/AutomationHost.h"
#include "engine/automation/DriveBot.h"
#include "engine/automation/Scenario.h"
#include "engine/core/Log.h"

namespace gw {

// Plays a parsed scenario against a running game and prints one JSON object a line for each
// query and each failed expectation. Everything acts through the game's real inputs.
class ScenarioRunner {
public:
    ScenarioRunner(AutomationHost& host, std::FILE* out);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // 0 when every expectation held, 1 when one failed.
    int run(const Scenario& scenario);

private:
    struct Seen {
        bool held = false;
        nlohmann::json seen;
    };
    void execute(const Command& cmd);
    Seen evaluate(const Condition& c);
    Seen evaluatePlain(const Condition& c);
    Seen adRequests(const Condition& c);
    void fail(const Command& cmd, const nlohmann::json& details);
    void check(const Command& cmd, const std::string& error);
    void drag(const Command& cmd);
    void drive(const Command& cmd);
    void joinMidway(const GameObject& machine, std::vector<GameObject*>& waypoints);
    bool driveControls(const Command& cmd, DriveBot::Controls& controls);
    void print(const nlohmann::json& j);
    void frames(int64_t n);
    GameObject* object(const Command& cmd, const std::string& path);
    std::string tapThrough(GameObject& target, bool down, bool up);

    AutomationHost& host_;
    std::FILE* out_;
    std::vector<std::string> logLines_;
    Log::SinkId sink_;
    bool failed_ = false;
};

}  // namespace gw
