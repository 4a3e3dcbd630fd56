#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/fx/AttachTo.h"

namespace gw {
namespace {

void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A machine with a hook at the end of its arm, and a level that keeps a log for the hook.
struct HookAndLog {
    Engine engine;
    GameObject* machine = engine.createObject("Machine");
    GameObject* hook = engine.createObject("Hook", &machine->transform());
    GameObject* level = engine.createObject("Level");
    GameObject* log = engine.createObject("Log", &level->transform());

    HookAndLog() {
        machine->transform().setPosition({10.f, 0.f, 5.f});
        hook->transform().setLocalPosition({0.f, 3.f, 4.f});
        log->setActive(false);
        log->transform().setLocalPosition({0.f, -1.f, 0.f});
        log->addComponent<AttachTo>()->parent = &hook->transform();
    }
};

TEST(AttachToTest, ShownTheFirstTimeTheObjectRidesItsParentAtItsWrittenLocalPose) {
    HookAndLog s;
    EXPECT_EQ(s.log->transform().parent(), &s.level->transform()) << "not woken yet";
    s.log->setActive(true);
    EXPECT_EQ(s.log->transform().parent(), &s.hook->transform());
    expectNear(s.log->transform().position(), {10.f, 2.f, 9.f});
    s.machine->transform().setEulerAngles({0.f, 90.f, 0.f});
    expectNear(s.log->transform().position(), {14.f, 2.f, 5.f});
    // Hidden and shown again it stays on the hook, where it was.
    s.log->setActive(false);
    s.log->setActive(true);
    EXPECT_EQ(s.log->transform().parent(), &s.hook->transform());
    expectNear(s.log->transform().localPosition(), {0.f, -1.f, 0.f});
}

TEST(AttachToTest, WithoutAParentTheObjectStaysWhereItIsWritten) {
    HookAndLog s;
    s.log->getComponent<AttachTo>()->parent = nullptr;
    s.log->setActive(true);
    EXPECT_EQ(s.log->transform().parent(), &s.level->transform());
    expectNear(s.log->transform().position(), {0.f, -1.f, 0.f});
}

}  // namespace
}  // namespace gw
