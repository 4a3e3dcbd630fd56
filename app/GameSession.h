#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"

namespace gw {

// One run of the game, whichever front end drives it: the settings store in the data folder,
// the engine with the build's scene list, and the start-up the command line asks for.
class GameSession {
public:
    explicit GameSession(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const Options& options() const { return options_; }

    // Starts at the first scene, as the game does (or at --scene N). "" or what went wrong.
    std::string boot();
    std::string loadScene(int index);
    void tick(double seconds) { engine_->tick(seconds); }

private:
    const Options& options_;
    std::filesystem::path dataDir_;
    Prefs prefs_;
    std::unique_ptr<Engine> engine_;
    std::string startError_;  // set when the session cannot start; boot() reports it
};

}  // namespace gw
