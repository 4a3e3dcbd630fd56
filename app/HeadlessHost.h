#pragma once

#include "app/GameSession.h"
#include "engine/automation/AutomationHost.h"

namespace gw {

class UiInput;

// The scenario driver's view of a headless game session: frames on the virtual clock, the
// UI's pointer and keys, and the simulated outside world. The desktop host shows the same.
class HeadlessHost : public AutomationHost {
public:
    explicit HeadlessHost(GameSession& session);

    Engine& engine() override { return session_.engine(); }
    double frameTime() const override { return session_.options().frameTime; }
    void step() override { session_.tick(frameTime()); }
    std::string boot() override { return session_.boot(); }
    std::string loadScene(int index) override { return session_.loadScene(index); }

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
    std::string screenshot(const std::string& file) override;

private:
    UiInput& ui();
    // Scenario positions count from the top-left corner; the UI's from the bottom-left.
    Vec2 toUi(const Vec2& topLeft);
    Vec2 fromUi(const Vec2& bottomLeft);

    GameSession& session_;
};

}  // namespace gw
