#pragma once

#include "app/CommandLine.h"

namespace gw {

// Runs the game with no window: frames of a fixed virtual length, as fast as the CPU allows.
class HeadlessRunner {
public:
    explicit HeadlessRunner(const Options& options) : options_(options) {}
    // Returns the process exit status.
    int run();

private:
    int runScenario();
    const Options& options_;
};

}  // namespace gw
