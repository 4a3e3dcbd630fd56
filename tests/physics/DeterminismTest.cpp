/*
 * Plays the same ten-second scene twice in separate engines and compares the final poses bit for
 * bit. A driven machine runs into a stack of boxes, so wheels, contacts and stacking all feed into
 * the result.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "PhysicsFixture.h"

namespace gw::test {
namespace {

// Every object's pose, in creation order; `scattered` tells whether the machine hit the boxes.
std::vector<float> run10Seconds(bool* scattered = nullptr) {
    Engine e;
    addGround(e);
    TestMachine machine = addMachine(e, {0.f, 0.6f, 0.f});
    for (int i = 0; i < 30; ++i) {
        // Five columns and six layers: i = 7 is column 2, layer 1, at x = 0.2, y = 4.2.
        const Vec3 at(float(i % 5) * 1.1f - 2.f, 3.f + float(i / 5) * 1.2f, 12.f);
        addBox(e, "Box", at, Vec3(1.f), 50.f)
            ->transform()
            .setEulerAngles({0.f, float(i) * 7.f, 0.f});
    }
    machine.drive(2000.f);
    for (int frame = 0; frame < 500; ++frame) {
        machine.steer(frame < 300 ? 0.f : 15.f);
        e.tick(kStep);
    }
    if (scattered) {
        *scattered = false;
        // The boxes start at z = 12, so one beyond 14 has been pushed.
        for (Rigidbody* box : e.findObjectsOfType<Rigidbody>())
            if (box->gameObject().name() == "Box" && box->transform().position().z > 14.f)
                *scattered = true;
    }
    std::vector<float> poses;
    for (GameObject* root : e.roots()) {
        const Vec3 p = root->transform().position();
        const Quat q = root->transform().rotation();
        poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return poses;
}

TEST(DeterminismTest, TwoRunsOfTheSameSceneEndInBitIdenticalPosesAfterTenSeconds) {
    bool scattered = false;
    const std::vector<float> first = run10Seconds(&scattered);
    const std::vector<float> second = run10Seconds();
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes leaves no tolerance: even 0 and -0 would differ. The sizes are asserted
    // first because both buffers are read to the same length.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    EXPECT_TRUE(scattered) << "the machine drove into the boxes, so contacts count too";
}

}  // namespace
}  // namespace gw::test
