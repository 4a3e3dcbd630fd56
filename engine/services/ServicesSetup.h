#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gw {

class Engine;

struct ServicesSetup {
    std::filesystem::path
        configFile;         // the behaviour file (assets/config/adnetwork.json); none: defaults
    std::string overrides;  // "KEY=VALUE,..." from --ads, applied after the file
    std::filesystem::path dataDir;  // the analytics log goes here; none: memory only
};

// Sets up the simulated ad network, consent platform and analytics client of `engine`: their
// behaviour from the file and the overrides, and the analytics log in the data folder.
// "" or what was wrong (nothing is changed by a bad file or a bad override).
std::string setUpServices(Engine& engine, const ServicesSetup& setup);

// Changes the services' behaviour while the game runs ("KEY=VALUE,..."; the keys are those of
// applySetting). "" or what was wrong; on an error nothing is changed.
std::string configureServices(Engine& engine, std::string_view settings);

}  // namespace gw
