/*
 * Drives an Animator through its text transitions, direct play calls, restarts and faulty input.
 * The fixture writes states, parameters and transitions into a component on an inactive object and
 * then switches the object on, so the animator wakes with its fields filled in. Tests then set
 * parameters, run frames and compare the current state, the entered states or the captured log.
 */
#include <gtest/gtest.h>

#include "FrameRunner.h"
#include "engine/core/Log.h"
#include "engine/fx/Animator.h"

namespace gw::test {
namespace {

struct AnimatorFixture : ::testing::Test {
    Engine engine;

    // Creates another object named Crane on each call, in the same engine, and returns its
    // animator. The reference stays good while the engine keeps that object.
    Animator& make(std::vector<std::string> transitions) {
        GameObject* crane = engine.createObject("Crane");
        crane->setActive(false);
        auto* a = crane->addComponent<Animator>();
        a->states = {"Idle", "CraneAnimation", "Back"};
        a->parameters = {"forward", "reverse"};
        a->transitions = std::move(transitions);
        crane->setActive(true);
        return *a;
    }
};

TEST_F(AnimatorFixture, BoolParametersDriveTheTransitions) {
    Animator& a = make({"Idle -> CraneAnimation when forward && !reverse",
                        "CraneAnimation -> Back when forward&&reverse", "* -> Idle when !forward"});
    struct Step {
        bool forward, reverse;
        const char* state;
    };
    // The steps build on each other. Back has no transition of its own, so dropping reverse leaves
    // it there until forward is false and the "*" line leads to Idle. In the last step reverse
    // blocks the way out of Idle, which needs !reverse.
    const Step steps[] = {
        {false, false, "Idle"}, {true, false, "CraneAnimation"}, {true, false, "CraneAnimation"},
        {true, true, "Back"},   {true, false, "Back"},           {false, true, "Idle"},
        {true, true, "Idle"},
    };
    for (const Step& s : steps) {
        a.setBool("forward", s.forward);
        a.setBool("reverse", s.reverse);
        run(engine, kFrame);
        EXPECT_EQ(a.currentState(), s.state) << "forward " << s.forward << " reverse " << s.reverse;
        EXPECT_EQ(a.getBool("forward"), s.forward);
    }
}

TEST_F(AnimatorFixture, PlayEntersAStateByNameAndTimeTransitionsWait) {
    Animator& a = make({"CraneAnimation -> Idle after 1.5"});
    std::vector<std::string> entered;
    // The listener joins after waking, so the list holds just the state entered by play and the
    // one entered by the timed transition.
    a.stateEntered.add([&entered](const std::string& s) { entered.push_back(s); });
    EXPECT_TRUE(a.play("CraneAnimation"));
    EXPECT_EQ(a.currentState(), "CraneAnimation");
    run(engine, 1.0);
    EXPECT_EQ(a.currentState(), "CraneAnimation");
    // 60 and 30 frames add up to the 1.5 s of the transition, which must fire on the frame that
    // reaches it, not on the next.
    run(engine, 0.5);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_EQ(entered, (std::vector<std::string>{"CraneAnimation", "Idle"}));
}

TEST_F(AnimatorFixture, SwitchedOnAgainItStartsOver) {
    Animator& a = make({});
    a.play("Back");
    a.setBool("forward", true);
    a.gameObject().setActive(false);
    // Waking again resets the state and the parameters at once; no frame runs before the checks.
    a.gameObject().setActive(true);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_FALSE(a.getBool("forward"));
}

TEST_F(AnimatorFixture, UnknownNamesAreRefusedWithAWarning) {
    Animator& a = make({});
    LogCapture log;
    EXPECT_FALSE(a.play("Fly"));
    a.setBool("upward", true);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Animator /Crane: no state \"Fly\""));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Animator /Crane: no parameter \"upward\""));
}

TEST_F(AnimatorFixture, FaultyTransitionsAreLoggedWithTheirIndexAndLeftOut) {
    struct Case {
        const char* line;
        const char* fault;
    };
    const Case cases[] = {
        {"Idle Back", "expected \"From -> To\" first"},
        {"Idle -> Back", "needs \"when\" conditions or an \"after\" time"},
        {"Idle -> Back when", "expected a parameter name"},
        {"Idle -> Back when forward &&", "expected a parameter name"},
        {"Idle -> Back after soon", "\"soon\" is not a number of seconds"},
        {"Idle -> Back when forward please", "unexpected \"please\""},
        {"Idle -> Fly when forward", "no state \"Fly\""},
        {"Nowhere -> Back when forward", "no state \"Nowhere\""},
        {"Idle -> Back when upward", "no parameter \"upward\""},
    };
    for (const Case& c : cases) {
        // The capture must exist before make, because transitions are read while the object wakes.
        // A fresh one per case keeps an earlier message from satisfying a later check.
        LogCapture log;
        // The good line has index 0 and the faulty one index 1, which is the number expected in
        // the message.
        Animator& a = make({"Idle -> CraneAnimation when reverse", c.line});
        EXPECT_TRUE(log.contains(LogLevel::Error,
                                 std::string("transition 1 \"") + c.line + "\": " + c.fault))
            << c.line;
        // Most of the faulty lines name forward, so setting it alone shows that no half-read
        // transition took effect.
        a.setBool("forward", true);
        run(engine, kFrame);
        EXPECT_EQ(a.currentState(), "Idle") << c.line;
        a.setBool("reverse", true);
        run(engine, kFrame);
        EXPECT_EQ(a.currentState(), "CraneAnimation") << "the good transition stays: " << c.line;
    }
}

}  // namespace
}  // namespace gw::test
