#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/AdNetwork.h"

namespace gw::test {

constexpr double kFrame = 1.0 / 60.0;

// An engine with a settings store of its own and a fixed seed.
struct SimWorld {
    SimWorld() {
        PlayerPrefs::use(&prefs);
        Random::seed(7);
    }
    ~SimWorld() { PlayerPrefs::use(nullptr); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.tick(kFrame);
    }
    void run(double seconds) { frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-9))); }
    AdNetwork& network() { return engine.system<AdNetwork>(); }

    LogCapture log;  // keeps the services' log lines off the test output
    Prefs prefs = Prefs::inMemory();
    Engine engine;
};

class SimFixture : public ::testing::Test, public SimWorld {};

}  // namespace gw::test
