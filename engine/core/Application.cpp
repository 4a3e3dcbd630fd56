/*
 * Keeps the requests made to the platform in one process-wide record, created on first use and
 * shared by the static methods here. An address goes into the record first and then to the opener,
 * if one is installed.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace gw {

namespace {
struct AppState {
    bool quit = false;
    std::vector<std::string> urls;
    std::function<void(const std::string&)> opener;
    int vibrations = 0;
    bool debugBuild = false;
};
AppState& app() {
    static AppState s;
    return s;
}
}  // namespace

void Application::quit() {
    app().quit = true;
    Log::info("application: quit requested");
}
bool Application::quitRequested() { return app().quit; }

void Application::openURL(const std::string& url) {
    app().urls.push_back(url);
    Log::info("application: open " + url);
    if (app().opener) app().opener(url);
}
const std::vector<std::string>& Application::openedURLs() { return app().urls; }
void Application::setURLOpener(std::function<void(const std::string&)> opener) {
    app().opener = std::move(opener);
}

void Application::vibrate() { app().vibrations++; }
int Application::vibrationCount() { return app().vibrations; }

bool Application::isDebugBuild() { return app().debugBuild; }
void Application::setDebugBuild(bool on) { app().debugBuild = on; }

// The opener and the debug flag stay as they are: Engine's constructor calls this, so what a front
// end set before building the engine remains.
void Application::reset() {
    AppState& s = app();
    s.quit = false;
    s.urls.clear();
    s.vibrations = 0;
}

}  // namespace gw
