#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/AnalyticsClient.h"
#include "game/services/TaskHandler.h"

namespace gw::test {

// Frames of 1/64 s add up to game times that binary floating point holds exactly.
constexpr double kFrame = 1.0 / 64.0;

struct ServicesWorld {
    ServicesWorld() {
        PlayerPrefs::use(&prefs);
        Random::seed(11);
        TaskHandler::tasks.clear();
    }
    ~ServicesWorld() {
        TaskHandler::tasks.clear();
        PlayerPrefs::use(nullptr);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.tick(kFrame);
    }
    // Runs frames until game time reaches `t` (at time scale 1).
    void runUntil(double t) {
        while (engine.time().time + 1e-9 < t) engine.tick(kFrame);
    }
    AnalyticsClient& analytics() { return engine.system<AnalyticsClient>(); }
    std::vector<std::string> sentNames() {
        std::vector<std::string> names;
        for (const auto& e : analytics().sentEvents()) names.push_back(e.name);
        return names;
    }

    LogCapture log;  // keeps the services' status lines off the test output
    Prefs prefs = Prefs::inMemory();
    Engine engine;
};

}  // namespace gw::test
