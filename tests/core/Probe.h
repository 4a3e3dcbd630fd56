#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw::test {

// Shared record of lifecycle calls, "object.hook" in call order.
inline std::vector<std::string>& calls() {
    static std::vector<std::string> log;
    return log;
}

// Records every lifecycle call it receives, so a test can assert the exact order.
class Probe : public Component {
    GW_COMPONENT_DECL(Probe)

public:
    bool recordUpdates = true;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onAwake;

    void awake() override {
        note("awake");
        if (onAwake) onAwake(*this);
    }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        if (recordUpdates) note("update");
        if (onUpdate) onUpdate(*this);
    }
    void fixedUpdate() override {
        fixedCount++;
        if (recordUpdates) note("fixed");
    }
    void lateUpdate() override {
        if (recordUpdates) note("late");
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    int fixedCount = 0;

private:
    void note(const char* hook) { calls().push_back(gameObject().name() + "." + hook); }
};

}  // namespace gw::test
