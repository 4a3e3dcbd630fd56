/*
 * Drops, moves and switches colliders on a ground slab, in trigger zones and on a shelf, then
 * compares the strings noted by ContactLog components with the hooks that should have fired. The
 * engine calls the hooks while `simulate` ticks it, so a change made between two calls shows up in
 * the logs only after the next one. Logs compared as whole lists also prove that nothing else was
 * sent, while `count` looks at one event and ignores the rest. Heights and durations are chosen
 * together: a box needs enough simulated time to fall, land and settle before it is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"

namespace gw::test {
namespace {

// GoogleTest builds a new fixture for each test, so the engine and its ground start fresh. Tests
// that loop over cases make a local engine per case instead and leave this one alone.
class ContactTest : public ::testing::Test {
protected:
    void SetUp() override { addGround(engine); }

    // A static trigger volume 4 m wide standing on the ground at the origin.
    ContactLog* addZone() {
        // Centred at y = 1 and 2 m high, the zone fills y from 0 to 2 and x and z from -2 to 2.
        // Mass 0 means no Rigidbody, so it stays where it is.
        GameObject* zone = addBox(engine, "Zone", {0.f, 1.f, 0.f}, Vec3(4.f, 2.f, 4.f), 0.f);
        zone->getComponent<BoxCollider>()->isTrigger = true;
        return zone->addComponent<ContactLog>();
    }
    // A box dropped from 4 m, so it falls into the zone and settles on the ground there.
    GameObject* dropBox(const std::string& name = "Box") {
        // Its underside starts at 3.5 m, 1.5 m above the zone's top, so the box begins outside and
        // the entry happens during the simulation.
        GameObject* box = addBox(engine, name, {0.f, 4.f, 0.f}, Vec3(1.f), 2.f);
        box->addComponent<ContactLog>();
        return box;
    }

    Engine engine;
};

TEST_F(ContactTest, ATriggerReportsOneEnterPerEntryToBothSidesAndNothingWhileItStaysInside) {
    ContactLog* zone = addZone();
    GameObject* box = dropBox();
    auto* boxLog = box->getComponent<ContactLog>();
    simulate(engine, 5.0);
    // Sleep matters here: a body that stops being simulated must be reported neither as leaving
    // nor as entering again.
    ASSERT_TRUE(box->getComponent<Rigidbody>()->isSleeping()) << "it rests inside";
    EXPECT_EQ(zone->events, std::vector<std::string>{"triggerEnter Box"});
    EXPECT_EQ(boxLog->count("triggerEnter Zone"), 1);
    EXPECT_EQ(boxLog->count("triggerExit Zone"), 0);

    // x = 20 is far beyond the zone's edge at x = 2, and y = 0.5 is the resting height, so the box
    // is carried out without a fall. The five steps that follow are enough for the exit to arrive.
    box->transform().setPosition({20.f, 0.5f, 0.f});
    simulate(engine, 0.1);
    EXPECT_EQ(zone->events, (std::vector<std::string>{"triggerEnter Box", "triggerExit Box"}));
    box->transform().setPosition({0.f, 0.5f, 0.f});
    simulate(engine, 0.1);
    // Two entries, the first fall and the return, but still a single exit.
    EXPECT_EQ(zone->count("triggerEnter Box"), 2);
    EXPECT_EQ(boxLog->count("triggerEnter Zone"), 2);
    EXPECT_EQ(boxLog->count("triggerExit Zone"), 1);
}

// Covers three ways for a collider to vanish while it is inside the zone. The zone's log must stay
// exactly as it was, so not even a triggerExit is allowed.
TEST_F(ContactTest, AColliderSwitchedOffOrDestroyedInsideATriggerSendsNothingAfterwards) {
    struct Case {
        const char* action;
        // The lambdas capture nothing, so they convert to plain function pointers. The engine is a
        // parameter because destroying goes through it.
        void (*act)(Engine&, GameObject&);
    };
    const Case cases[] = {
        {"disable the collider",
         [](Engine&, GameObject& box) { box.getComponent<BoxCollider>()->setEnabled(false); }},
        {"deactivate the object", [](Engine&, GameObject& box) { box.setActive(false); }},
        {"destroy the object", [](Engine& e, GameObject& box) { e.destroy(&box); }},
    };
    for (const Case& c : cases) {
        // A new engine per case keeps a box that was disabled or destroyed from affecting the next
        // one.
        Engine e;
        addGround(e);
        GameObject* zoneObject = addBox(e, "Zone", {0.f, 1.f, 0.f}, Vec3(4.f, 2.f, 4.f), 0.f);
        zoneObject->getComponent<BoxCollider>()->isTrigger = true;
        auto* zone = zoneObject->addComponent<ContactLog>();
        GameObject* box = addBox(e, "Box", {0.f, 4.f, 0.f}, Vec3(1.f), 2.f);
        // Falling 3.5 m takes about 0.85 s, so after 2 s the box lies inside the zone. The
        // assertion makes sure of that before the action is tried.
        simulate(e, 2.0);
        ASSERT_EQ(zone->events, std::vector<std::string>{"triggerEnter Box"}) << c.action;
        // After the destroy case `box` must not be used again, which is why only the zone is
        // examined below.
        c.act(e, *box);
        simulate(e, 2.0);
        EXPECT_EQ(zone->events, std::vector<std::string>{"triggerEnter Box"}) << c.action;
    }
}

TEST_F(ContactTest, SwitchingAColliderBackOnInsideATriggerIsANewEntry) {
    ContactLog* zone = addZone();
    GameObject* box = dropBox();
    simulate(engine, 2.0);
    auto* collider = box->getComponent<BoxCollider>();
    collider->setEnabled(false);
    // With its collider off the box has nothing to rest on. Being kinematic keeps it from falling
    // out of place before the collider returns.
    box->getComponent<Rigidbody>()->isKinematic = true;
    // One step has to run with the collider off. Otherwise both switches would fall between the
    // same two steps and the world would have no step in which the box was absent.
    engine.tick(kStep);
    collider->setEnabled(true);
    simulate(engine, 0.1);
    // Two entries with no exit between them: switching off is silent, switching on counts as
    // arriving.
    EXPECT_EQ(zone->events, (std::vector<std::string>{"triggerEnter Box", "triggerEnter Box"}));
}

TEST_F(ContactTest, TurningASolidIntoATriggerAtRunTimeLetsWhatRestsOnItFallThrough) {
    GameObject* shelf = addBox(engine, "Shelf", {0.f, 2.f, 0.f}, {4.f, 0.2f, 4.f}, 0.f);
    auto* shelfLog = shelf->addComponent<ContactLog>();
    GameObject* box = dropBox();
    simulate(engine, 3.0);
    // The shelf's top is at 2 + 0.1 = 2.1 m, and the box's centre rests half a metre above it.
    ASSERT_NEAR(box->transform().position().y, 2.6f, 0.03f);
    shelf->getComponent<BoxCollider>()->isTrigger = true;
    simulate(engine, 2.0);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
    // The order is part of the check: the solid contact ends before the trigger one begins. The
    // last exit comes because the box on the ground reaches only 1 m, well below the shelf's
    // underside at 1.9 m.
    EXPECT_EQ(shelfLog->events, (std::vector<std::string>{"collisionEnter Box", "collisionExit Box",
                                                          "triggerEnter Box", "triggerExit Box"}));
}

TEST_F(ContactTest, ACollisionReportsEnterAndExitToBothObjectsNamingTheOther) {
    auto* ground = engine.find("Ground")->addComponent<ContactLog>();
    // The centre is at 5.5 m and the underside at 5 m, which gives the 5 m fall used for the
    // impact speed below.
    GameObject* box = addBox(engine, "Box", {0.f, 5.5f, 0.f}, Vec3(1.f), 2.f);
    auto* boxLog = box->addComponent<ContactLog>();
    simulate(engine, 3.0);
    EXPECT_EQ(ground->events, std::vector<std::string>{"collisionEnter Box"});
    // This must stop the test on failure, since the first stored collision is read next.
    // ContactLog adds to `collisions` only on collisionEnter.
    ASSERT_EQ(boxLog->events, std::vector<std::string>{"collisionEnter Ground"});
    // It fell 5 m: it met the ground at about √(2 g h).
    const Collision& hit = boxLog->collisions[0];
    // √(2 · 9.81 · 5) is about 9.9 m/s. The value is positive although the box moves down, so in
    // the box's own log the velocity is the other object's minus its own.
    EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2.f * 9.81f * 5.f), 0.4f);
    // The field describes the other side, and the ground has no Rigidbody. In the ground's log it
    // is the box's body instead.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    for (const ContactPoint& p : hit.contacts) {
        EXPECT_NEAR(p.normal.y, 1.f, 1e-3f) << "pointing from the ground to the box";
        // The tolerance is wide because at 9.9 m/s the box covers about 0.2 m in one step, so the
        // contact need not be found exactly at the surface.
        EXPECT_NEAR(p.point.y, 0.f, 0.15f);
    }
    EXPECT_EQ(ground->collisions[0].rigidbody, box->getComponent<Rigidbody>());
    // Each side gets the normal pointing towards itself, so the ground sees the same contact with
    // the sign turned.
    EXPECT_NEAR(ground->collisions[0].contacts[0].normal.y, -1.f, 1e-3f);

    // At 5 m/s upwards the box is about 0.8 m up after 0.2 s, clear of the ground and not yet
    // falling back onto it.
    box->getComponent<Rigidbody>()->setVelocity({0.f, 5.f, 0.f});
    simulate(engine, 0.2);
    EXPECT_EQ(ground->count("collisionExit Box"), 1);
    EXPECT_EQ(boxLog->count("collisionExit Ground"), 1);
}

// The world keeps a few hundred contacts in its pools; more than that come from the heap and
// behave the same.
TEST_F(ContactTest, MoreBoxesTouchingAtOnceThanTheContactPoolsHoldAllLandAndRest) {
    constexpr int kSide = 20;  // 400 boxes, each on the ground and touching no other
    auto* ground = engine.find("Ground")->addComponent<ContactLog>();
    std::vector<GameObject*> boxes;
    // A grid with 2 m spacing leaves 1 m between neighbours. For example i = 21 is column 1, row
    // 1, and lands at x = -18, z = -18.
    for (int i = 0; i < kSide * kSide; ++i)
        boxes.push_back(addBox(engine, "Box",
                               {2.f * (i % kSide) - kSide, 1.f, 2.f * (i / kSide) - kSide},
                               Vec3(1.f), 2.f));
    simulate(engine, 2.0);
    // All boxes share one name, so this sums over the whole grid. A box that was lost, or that
    // bounced and entered twice, would change the total.
    EXPECT_EQ(ground->count("collisionEnter Box"), kSide * kSide);
    for (GameObject* box : boxes) {
        EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f);
        EXPECT_LT(std::fabs(box->getComponent<Rigidbody>()->velocity().y), 0.05f);
    }
}

// The body sits on the root and the only collider on its child, so one contact has to reach two
// logs.
TEST_F(ContactTest, ContactsOfAChildColliderReachTheBodysObjectAsWell) {
    ContactLog* zone = addZone();
    GameObject* root = engine.createObject("Truck");
    root->transform().setPosition({0.f, 4.f, 0.f});
    root->addComponent<Rigidbody>()->mass = 100.f;
    auto* rootLog = root->addComponent<ContactLog>();
    GameObject* bed = engine.createObject("BackBody", &root->transform());
    bed->addComponent<BoxCollider>()->size = Vec3(1.f);
    auto* bedLog = bed->addComponent<ContactLog>();
    simulate(engine, 2.0);
    // The zone is told the name of the object holding the collider, not the body's, and hears of
    // it once.
    EXPECT_EQ(zone->events, std::vector<std::string>{"triggerEnter BackBody"});
    EXPECT_EQ(bedLog->count("triggerEnter Zone"), 1);
    EXPECT_EQ(rootLog->count("triggerEnter Zone"), 1);
}

TEST_F(ContactTest, ATriggerCarriedByABodyMeetsStaticVolumesButNotItsOwnBody) {
    ContactLog* zone = addZone();
    GameObject* hook = addBox(engine, "Hook", {0.f, 6.f, 0.f}, Vec3(0.5f), 5.f);
    // The tip gets no offset, so its trigger overlaps the hook's own box from the start. That
    // makes the final check meaningful: colliders of one body must not report each other.
    GameObject* tip = engine.createObject("KUNDA", &hook->transform());
    auto* tipVolume = tip->addComponent<BoxCollider>();
    tipVolume->isTrigger = true;
    auto* tipLog = tip->addComponent<ContactLog>();
    simulate(engine, 2.0);
    EXPECT_EQ(zone->count("triggerEnter KUNDA"), 1);
    EXPECT_EQ(zone->count("triggerEnter Hook"), 1) << "the hook's own box";
    EXPECT_EQ(tipLog->count("triggerEnter Zone"), 1);
    EXPECT_EQ(tipLog->count("triggerEnter Hook"), 0);
}

TEST_F(ContactTest, ObjectsOnIgnoredLayerPairsPassThroughEachOtherSilently) {
    struct Case {
        bool ignored;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        Engine e;
        GameObject* ground = addGround(e);
        ground->setLayer(6);
        auto* groundLog = ground->addComponent<ContactLog>();
        GameObject* car = addBox(e, "Car", {0.f, 2.f, 0.f}, Vec3(1.f), 10.f);
        car->setLayer(7);
        // The pair is set as (6, 7) and read back below as (7, 6), since the order of the layers
        // must not matter. Passing false leaves the pair colliding.
        e.system<PhysicsWorld>().ignoreLayerCollision(6, 7, c.ignored);
        simulate(e, 2.0);
        if (c.ignored) {
            // Free fall for 2 s covers nearly 20 m, so a car that passes through ends far below
            // the slab, whose underside is at -2 m.
            EXPECT_LT(car->transform().position().y, -5.f);
            EXPECT_TRUE(groundLog->events.empty());
        } else {
            EXPECT_NEAR(car->transform().position().y, 0.5f, 0.03f);
            EXPECT_EQ(groundLog->count("collisionEnter Car"), 1);
        }
        EXPECT_EQ(e.system<PhysicsWorld>().getIgnoreLayerCollision(7, 6), c.ignored);
    }
}

TEST_F(ContactTest, IgnoringLayersWhileTheyTouchSeparatesThemAtOnce) {
    GameObject* ground = engine.find("Ground");
    ground->setLayer(6);
    GameObject* car = addBox(engine, "Car", {0.f, 0.5f, 0.f}, Vec3(1.f), 10.f);
    car->setLayer(7);
    simulate(engine, 3.0);
    ASSERT_NEAR(car->transform().position().y, 0.5f, 0.03f);
    // The car has been resting on the ground, so the setting must act on a contact that already
    // exists, not just on pairs that meet later.
    engine.system<PhysicsWorld>().ignoreLayerCollision(6, 7);
    simulate(engine, 1.0);
    // One second of free fall from 0.5 m leads to about -4.4 m, so -2 leaves room for a step or
    // two of delay.
    EXPECT_LT(car->transform().position().y, -2.f);
}

}  // namespace
}  // namespace gw::test
