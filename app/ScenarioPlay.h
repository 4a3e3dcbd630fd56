#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace gw {

class AutomationHost;

// Builds the host a scenario plays through, with its game session; null with `error` when it
// cannot.
using HostFactory =
    std::function<std::unique_ptr<AutomationHost>(const Options& options, std::string& error)>;

// Reads and parses the scenario the command line names (--scenario FILE, "-" for standard
// input), plays it against the game session of the host `makeHost` builds and prints
// what it observed. The exit status: 0 when every expectation held, 1 when one failed, 2 when
// the scenario cannot be read or parsed or no host could be built.
// `afterScript`, when given, runs on the host once the last line held (not after a failure).
int playScenario(const Options& options, const HostFactory& makeHost,
                 const std::function<void(AutomationHost&)>& afterScript = {});

}  // namespace gw
