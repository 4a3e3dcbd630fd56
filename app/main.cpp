#include "app/DesktopExec.h"
#include "app/Launch.h"

// The game's launcher: headless runs, the validator and the usage text run here; a window is
// opened by the desktop front end, which this process becomes.
int main(int argc, char** argv) {
    return gw::launch(
        argc, argv, [argv](const gw::Options& options) { return gw::execDesktop(argv, options); });
}
