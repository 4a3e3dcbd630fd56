#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/ServicesSetup.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/TavreloSDK.h"
#include "game/services/FirebaseManager.h"
#include "game/services/TaskHandler.h"

namespace gw::test {

using Lines = std::vector<std::string>;
constexpr double kFrame = 1.0 / 60.0;

// The services' object as the boot scene has it (facade, mediation, analytics, tasks) on the
// simulated network with the game's behaviour file, loads fixed at 0.5 s, and the analytics
// client ready. Status lines and sent events are read from where the last mark() left off.
struct AdsWorld {
    explicit AdsWorld(const std::string& overrides = "",
                      const std::filesystem::path& dataDir = {}) {
        PlayerPrefs::use(&prefs);
        Random::seed(5);
        TaskHandler::tasks.clear();
        AdsConfig::useFile();
        EXPECT_EQ(setUpServices(engine, {GW_ASSETS_DIR "/config/adnetwork.json",
                                         "latency=0.5," + overrides, dataDir}),
                  "");
        GameObject* services = engine.createObject("Services");
        facade = services->addComponent<TavreloSDK>();
        mediation = facade->adMediation.get();
        firebase = services->addComponent<FirebaseManager>();
        services->addComponent<TaskHandler>();
        firebase->InstantiateFirebase();
        while (!firebase->firebaseInitialized && engine.time().unscaledTime < 5) frames(1);
        mark();
    }
    ~AdsWorld() {
        TaskHandler::tasks.clear();
        AdsConfig::useFile();
        PlayerPrefs::use(nullptr);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.tick(kFrame);
    }
    void run(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5)); }
    // Starts the mediation and lets the first loads (0.25, 0.5 and 1 s after the adapter check)
    // finish.
    void init() {
        mediation->Init();
        run(3);
    }
    AdNetwork& network() { return engine.system<AdNetwork>(); }
    AnalyticsClient& analytics() { return engine.system<AnalyticsClient>(); }

    void mark() {
        log.clear();
        eventsMark = analytics().sentEvents().size();
        requestsMark = network().requests().size();
    }
    // Status lines since the mark, without their "TV>> ".
    Lines status() const {
        Lines out;
        for (const LogLine& l : log.lines())
            if (l.text.starts_with("TV>> ")) out.push_back(l.text.substr(5));
        return out;
    }
    bool saidStatus(const std::string& line) const {
        const Lines s = status();
        return std::find(s.begin(), s.end(), line) != s.end();
    }
    // "Ads_" events sent since the mark, without their "Ads_".
    Lines adEvents() {
        Lines out;
        const auto& sent = analytics().sentEvents();
        for (size_t i = eventsMark; i < sent.size(); ++i)
            if (sent[i].name.starts_with("Ads_")) out.push_back(sent[i].name.substr(4));
        return out;
    }
    // Loads asked of the network since the mark.
    std::vector<AdRequestRecord> requests() {
        const auto& all = network().requests();
        return {all.begin() + static_cast<long>(requestsMark), all.end()};
    }
    int requestsOf(AdFormat format) {
        const auto r = requests();
        return static_cast<int>(std::count_if(
            r.begin(), r.end(), [format](const AdRequestRecord& x) { return x.format == format; }));
    }

    LogCapture log;
    Prefs prefs = Prefs::inMemory();
    Engine engine;
    TavreloSDK* facade = nullptr;
    AdMediation* mediation = nullptr;
    FirebaseManager* firebase = nullptr;
    size_t eventsMark = 0;
    size_t requestsMark = 0;
};

// The two start-up lines end in the local date and time; this drops them.
inline Lines untimed(Lines lines) {
    for (std::string& l : lines)
        if (auto at = l.find(" at: "); at != std::string::npos && l.starts_with("Initialization "))
            l.resize(at + 5);
    return lines;
}

class AdsFixture : public ::testing::Test, public AdsWorld {};

// Lines in this order, others allowed between them.
inline ::testing::AssertionResult inOrder(const Lines& got, const Lines& wanted) {
    size_t at = 0;
    for (const std::string& w : wanted) {
        auto it = std::find(got.begin() + static_cast<long>(at), got.end(), w);
        if (it == got.end()) {
            std::string all;
            for (const auto& g : got) all += "\n  " + g;
            return ::testing::AssertionFailure()
                   << "\"" << w << "\" missing or out of order in:" << all;
        }
        at = static_cast<size_t>(it - got.begin()) + 1;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace gw::test
