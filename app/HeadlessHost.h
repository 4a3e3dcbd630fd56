#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/GameSession.h"
#include "engine/automation/AutomationHost.h"

namespace gw {

class AdScreen;
class UiInput;

// The scenario driver's view of a headless game session: frames on the virtual clock, the
// UI's pointer and keys, and the simulated outside world. The desktop host shows the same.
// It runs one session at a time; a relaunch ends it and starts the next.
class HeadlessHost : public AutomationHost {
public:
    explicit HeadlessHost(const Options& options);
    ~HeadlessHost() override;

    Engine& engine() override { return session_->engine(); }
    double frameTime() const override { return options_.frameTime; }
    void step() override { session_->tick(frameTime()); }
    std::string boot() override { return session_->boot(); }
    std::string relaunch() override;
    std::string loadScene(int index) override { return session_->loadScene(index); }

    std::string pointerDown(int id, const Vec2& screen) override;
    std::string pointerMove(int id, const Vec2& screen) override;
    std::string pointerUp(int id) override;
    std::string key(const std::string& name, bool down) override;
    std::string elementCentre(GameObject& element, Vec2& screen) override;
    std::string screenPointOf(GameObject& object, Vec2& screen) override;
    bool reaches(GameObject& element, std::string& instead) override;
    std::string slide(GameObject& slider, float value) override;

    std::string configureAds(const std::string& setting) override;
    int eventCount(const std::string& name) override;
    std::vector<AdRequestSeen> adRequests() override;
    std::string screenshot(const std::string& file) override;

private:
    UiInput& ui();
    // Scenario positions count from the top-left corner; the UI's from the bottom-left.
    Vec2 toUi(const Vec2& topLeft);
    Vec2 fromUi(const Vec2& bottomLeft);

    void startSession();

    const Options& options_;
    std::unique_ptr<GameSession> session_;
    // What the ad network shows takes the presses on it, as on a phone.
    std::unique_ptr<AdScreen> adScreen_;
    std::map<int, Vec2> pointers_;  // where each pointer down is, in the UI's pixels
    std::set<std::string> keysDown_;
};

}  // namespace gw
