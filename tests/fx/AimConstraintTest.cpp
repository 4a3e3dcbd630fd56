#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/fx/AimConstraint.h"

namespace gw {
namespace {

void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A ram on a machine: the barrel hangs from the chassis, the rod from the tipping body.
struct Ram {
    Engine engine;
    GameObject* chassis = engine.createObject("Chassis");
    GameObject* body = engine.createObject("Body", &chassis->transform());
    GameObject* barrel = engine.createObject("Barrel", &chassis->transform());
    GameObject* rod = engine.createObject("Rod", &body->transform());

    Ram() {
        body->transform().setLocalPosition({0.f, 1.f, -3.f});  // hinged at the rear
        barrel->transform().setLocalPosition({0.f, 0.5f, 1.f});
        rod->transform().setLocalPosition({0.f, 0.f, 3.5f});  // under the body's front
        barrel->addComponent<AimConstraint>()->target = &rod->transform();
        rod->addComponent<AimConstraint>()->target = &barrel->transform();
    }
};

TEST(AimConstraintTest, BothHalvesOfARamStayInLineAsThePartsMove) {
    Ram ram;
    ram.chassis->transform().setEulerAngles({0.f, 30.f, 5.f});  // the machine on a slope
    for (float tip : {0.f, -20.f, -45.f}) {
        ram.body->transform().setLocalEulerAngles({tip, 0.f, 0.f});
        ram.engine.tick(1.0 / 60.0);
        const Vec3 a = ram.barrel->transform().position(), b = ram.rod->transform().position();
        const Vec3 along = glm::normalize(b - a);
        expectNear(ram.barrel->transform().up(), along);
        expectNear(ram.rod->transform().up(), -along);
        // The ram swings in the machine's side plane: about the local X axis only.
        const Vec3 euler = ram.barrel->transform().localEulerAngles();
        EXPECT_NEAR(deltaAngle(0.f, euler.y), 0.f, 1e-3f) << tip;
        EXPECT_NEAR(deltaAngle(0.f, euler.z), 0.f, 1e-3f) << tip;
    }
}

TEST(AimConstraintTest, WithoutATargetOrOnTopOfItThePoseStays) {
    Ram ram;
    ram.barrel->getComponent<AimConstraint>()->target = nullptr;
    ram.rod->transform().setPosition(ram.barrel->transform().position());
    ram.barrel->transform().setLocalEulerAngles({10.f, 0.f, 0.f});
    ram.rod->transform().setLocalEulerAngles({20.f, 0.f, 0.f});
    ram.engine.tick(1.0 / 60.0);
    EXPECT_NEAR(ram.barrel->transform().localEulerAngles().x, 10.f, 1e-3f);
    EXPECT_NEAR(ram.rod->transform().localEulerAngles().x, 20.f, 1e-3f);
}

}  // namespace
}  // namespace gw
