/*
 * Collects the settings of the three services into one ServiceSettings, changes that copy and
 * writes it back only after every change was accepted. The file is applied before the overrides,
 * so an override wins where both set a key.
 */
#include "engine/services/ServicesSetup.h"

#include "engine/core/Engine.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/ConsentPlatform.h"
#include "engine/services/ServiceSettings.h"

namespace gw {

namespace {

ServiceSettings gather(Engine& engine) {
    return {engine.system<AdNetwork>().settings(), engine.system<ConsentPlatform>().settings(),
            engine.system<AnalyticsClient>().settings()};
}

void scatter(Engine& engine, const ServiceSettings& s) {
    engine.system<AdNetwork>().settings() = s.ads;
    engine.system<ConsentPlatform>().settings() = s.consent;
    engine.system<AnalyticsClient>().settings() = s.analytics;
}

}  // namespace

std::string setUpServices(Engine& engine, const ServicesSetup& setup) {
    ServiceSettings s = gather(engine);
    if (!setup.configFile.empty())
        if (std::string e = loadSettingsFile(s, setup.configFile); !e.empty()) return e;
    if (std::string e = applySettings(s, setup.overrides); !e.empty()) return "--ads: " + e;
    scatter(engine, s);
    // Reached only once the settings are written back, so a failed setup leaves the log file as it
    // was.
    if (!setup.dataDir.empty())
        engine.system<AnalyticsClient>().setLogFile(setup.dataDir / AnalyticsClient::kLogFileName);
    return "";
}

std::string configureServices(Engine& engine, std::string_view settings) {
    // Starts from the settings in force, so keys the text does not name keep their values.
    ServiceSettings s = gather(engine);
    if (std::string e = applySettings(s, settings); !e.empty()) return e;
    scatter(engine, s);
    return "";
}

}  // namespace gw
