#include <optional>

#include "app/DesktopRunner.h"
#include "app/Launch.h"

// The desktop front end: the game in a window, with the launcher's command line; without a
// window it runs headless as the launcher would.
int main(int argc, char** argv) {
    return gw::launch(argc, argv, [](const gw::Options& options) -> std::optional<int> {
        gw::DesktopRunner desktop(options);
        if (desktop.open()) return desktop.run();
        return std::nullopt;
    });
}
