/*
 * Loads a small scene from JSON text and lets its animator, particle effect and tween run side by
 * side. The fields come from the text alone; the test only sets the animator's parameters and runs
 * frames. Its checks at 0.3 s, 0.9 s and 1.9 s are chosen to fall in different phases of the three
 * effects.
 */
#include <gtest/gtest.h>

#include "FrameRunner.h"
#include "engine/assets/JsonSceneSource.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TweenAnimation.h"

namespace gw::test {
namespace {

// The crane tutorial's pieces as a level designer writes them.
constexpr const char* kScene = R"({"objects": [
  {"name": "Crane", "components": [
    {"type": "Animator", "fields": {"states": ["Idle", "CraneAnimation"],
      "parameters": ["forward", "reverse"],
      "transitions": ["Idle -> CraneAnimation when forward && reverse"]}},
    {"type": "ParticleSystem", "fields": {"looping": false, "duration": 0.5,
      "rateOverTime": 20, "startLifetime": 1}}
  ]},
  {"name": "cranedownArmBtn", "components": [
    {"type": "TweenAnimation", "fields": {"tweenType": "scale", "endValue": [2, 2, 2],
      "duration": 0.6, "ease": "linear", "loops": -1, "loopType": "yoyo"}}
  ]}
]})";

TEST(SceneSetUpTest, EffectsSetUpInASceneFileRunFromIt) {
    Engine engine;
    engine.setBuildList(
        {{"tutorial", [] { return std::make_unique<JsonSceneSource>("tutorial.json", kScene); }}});
    // Must stop the test on failure, since the lines below use the found objects without checking
    // for null.
    ASSERT_TRUE(engine.loadScene(0)) << engine.lastSceneError();
    auto* animator = engine.find("Crane")->getComponent<Animator>();
    auto* dust = engine.find("Crane")->getComponent<ParticleSystem>();
    Transform& button = engine.find("cranedownArmBtn")->transform();

    EXPECT_EQ(animator->currentState(), "Idle");
    animator->setBool("forward", true);
    animator->setBool("reverse", true);
    run(engine, 0.3);
    EXPECT_EQ(animator->currentState(), "CraneAnimation");
    EXPECT_NEAR(button.localScale().x, 1.5f, 1e-3f);
    run(engine, 0.6);
    // At 0.9 s the yoyo is 0.3 s into its second cycle of 0.6 s, halfway back from 2 to 1.
    EXPECT_NEAR(button.localScale().x, 1.5f, 1e-3f) << "on its way back";
    // Emission lasts 0.5 s and a particle lives 1 s, so at 0.9 s nothing new appears, and by 1.9 s
    // the last particle, gone at about 1.5 s, no longer keeps the effect playing.
    EXPECT_FALSE(dust->isEmitting());
    run(engine, 1.0);
    EXPECT_FALSE(dust->isPlaying());
}

}  // namespace
}  // namespace gw::test
