#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gw {

// The platform services the game asks for directly: quitting, opening an address, vibrating,
// and whether this is a debug build. Headless, addresses and vibrations are only recorded;
// the desktop front end installs an opener.
class Application {
public:
    static void quit();
    static bool quitRequested();

    static void openURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
    // Who really opens an address (the desktop's system opener). None: only recorded.
    static void setURLOpener(std::function<void(const std::string&)> opener);

    static void vibrate();
    static int vibrationCount();

    static bool isDebugBuild();
    static void setDebugBuild(bool on);

    // Forgets what was recorded (a new engine, a new test).
    static void reset();
};

}  // namespace gw
