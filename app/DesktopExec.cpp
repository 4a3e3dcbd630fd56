/*
 * Swaps the running process for the desktop executable found beside it, or logs why it cannot and
 * tells the caller whether a headless run is still acceptable.
 */
#include "app/DesktopExec.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/Launch.h"
#include "engine/render/Window.h"

namespace gw {

std::optional<int> execDesktop(char** argv, const Options& options) {
    std::string reason = Window::displayProblem();
    if (reason.empty()) {
        std::error_code ec;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        const std::filesystem::path desktop = self.parent_path() / kDesktopExecutable;
        if (!ec) {
            // A successful execv never returns, so the next line runs only on failure, while errno
            // still holds the cause.
            execv(desktop.c_str(), argv);
            reason = "cannot start " + desktop.string() + " (" + std::strerror(errno) + ")";
        } else {
            reason = "cannot find the desktop front end (" + ec.message() + ")";
        }
    }
    reportNoWindow(options, reason);
    return needsWindow(options) ? std::optional<int>(1) : std::nullopt;
}

}  // namespace gw
