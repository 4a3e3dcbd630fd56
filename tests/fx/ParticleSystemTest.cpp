/*
 * Counts and places the particles of one emitter while whole frames run. The fixture sets 10
 * particles per second living 2 s each, so a steady effect levels off at 20, and it starts nothing
 * until a test calls play. Tests follow the effect through emitting, stopping, dying out and
 * freezing, then read single particles back.
 */
#include <gtest/gtest.h>

#include "FrameRunner.h"
#include "engine/fx/ParticleSystem.h"

namespace gw::test {
namespace {

struct ParticleFixture : ::testing::Test {
    Engine engine;
    // The object is inactive while its fields are written, so playOnAwake is already false when it
    // wakes. The engine member must stay declared above this one, because the initializer uses it.
    ParticleSystem& sand = *[this] {
        GameObject* o = engine.createObject("Sand");
        o->setActive(false);
        auto* p = o->addComponent<ParticleSystem>();
        p->playOnAwake = false;
        p->rateOverTime = 10.f;
        p->startLifetime = 2.f;
        o->setActive(true);
        return p;
    }();
};

TEST_F(ParticleFixture, PlayEmitsAndStopLetsTheLastParticlesDie) {
    EXPECT_FALSE(sand.isPlaying());
    sand.play();
    run(engine, 1.0);
    EXPECT_TRUE(sand.isPlaying());
    EXPECT_TRUE(sand.isEmitting());
    EXPECT_EQ(sand.particleCount(), 10);
    run(engine, 2.0);
    EXPECT_EQ(sand.particleCount(), 20) << "capped by the lifetime";
    sand.stop();
    EXPECT_FALSE(sand.isPlaying());
    EXPECT_FALSE(sand.isEmitting());
    run(engine, 1.0);
    // Those born in the last second before stop are still alive: 10 per second for 1 s. After one
    // more second they are gone too.
    EXPECT_EQ(sand.particleCount(), 10);
    EXPECT_TRUE(sand.isAlive());
    run(engine, 1.0);
    EXPECT_FALSE(sand.isAlive());
}

TEST_F(ParticleFixture, AnUnloopedEffectEndsAfterItsDurationAndLifetime) {
    sand.looping = false;
    sand.duration = 1.f;
    sand.play();
    run(engine, 1.5);
    EXPECT_FALSE(sand.isEmitting());
    // An effect that ends by itself counts as playing while particles remain, unlike one ended by
    // stop, which is no longer playing at once.
    EXPECT_TRUE(sand.isPlaying());
    run(engine, 1.5);
    EXPECT_FALSE(sand.isPlaying());
    EXPECT_EQ(sand.particleCount(), 0);
}

TEST_F(ParticleFixture, TimeScaleZeroFreezesTheEffect) {
    sand.play();
    run(engine, 0.5);
    engine.time().timeScale = 0.0;
    run(engine, 5.0);
    // The count stays at 10 * 0.5 = 5: with scaled time standing still, nothing is born and
    // nothing ages.
    EXPECT_EQ(sand.particleCount(), 5);
}

}  // namespace
}  // namespace gw::test

namespace gw::test {
namespace {

TEST_F(ParticleFixture, ParticlesRiseAlongTheUpAxisAndFadeOverTheirLifetime) {
    sand.startSpeed = 2.f;
    sand.coneAngle = 0.f;
    sand.play();
    run(engine, 1.0);
    std::vector<ParticleSystem::Particle> live;
    sand.particles(live);
    ASSERT_EQ(static_cast<int>(live.size()), sand.particleCount());
    // The oldest left at the start: 1 s at 2 m/s straight up, half of its 2 s lifetime gone.
    EXPECT_NEAR(live.front().position.y, 2.f, 0.05f);
    EXPECT_NEAR(live.front().color.a, sand.startColor.a * 0.5f, 0.02f);
    EXPECT_LT(live.back().position.y, live.front().position.y);
    sand.gameObject().transform().setEulerAngles({0.f, 0.f, -90.f});  // up now points along +X
    // No frame has run since the turn, so the same particles must follow the object's present
    // rotation. The call must also replace the old contents, or front() would still be the earlier
    // reading.
    sand.particles(live);
    EXPECT_NEAR(live.front().position.x, 2.f, 0.05f);
    EXPECT_NEAR(live.front().position.y, 0.f, 0.05f);
}

}  // namespace
}  // namespace gw::test
