/*
 * Checks that one FirebaseManager at a time serves the whole engine, however it came to exist.
 * Instance() returns a service already in the scene or creates one, and a duplicate brought in by
 * a scene load gives way to the first. Destruction takes a frame to complete, so the tests tick
 * the engine before they count what is left.
 */
#include <gtest/gtest.h>

#include "ServicesWorld.h"
#include "game/services/FirebaseManager.h"

namespace gw::test {
namespace {

class SingletonTest : public ::testing::Test, public ServicesWorld {
protected:
    int liveServices() {
        return static_cast<int>(engine.findObjectsOfType<FirebaseManager>(true).size());
    }
};

TEST_F(SingletonTest, InstanceCreatesOneObjectNamedAfterTheTypeAndReturnsItAgain) {
    FirebaseManager* first = FirebaseManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "FirebaseManager");
    EXPECT_EQ(FirebaseManager::Instance(), first);
    EXPECT_EQ(liveServices(), 1);
}

TEST_F(SingletonTest, InstanceFindsTheServicePlacedInTheScene) {
    FirebaseManager* placed = engine.createObject("Services")->addComponent<FirebaseManager>();
    EXPECT_EQ(FirebaseManager::Instance(), placed);
    // An object with the type's name would mean that Instance() had made a second service instead
    // of finding the placed one.
    EXPECT_EQ(engine.find("FirebaseManager"), nullptr);
}

TEST_F(SingletonTest, TheFirstServiceSurvivesLoadsAndACopyInTheNewSceneRemovesItself) {
    FirebaseManager* first = engine.createObject("Services")->addComponent<FirebaseManager>();
    engine.setBuildList({codeScene("menu", [](Engine& e) {
        // The copy sits on an object of the same name as the first, beside a TaskHandler, as a
        // scene that is loaded again would bring it.
        GameObject* copy = e.createObject("Services");
        copy->addComponent<FirebaseManager>();
        copy->addComponent<TaskHandler>();
    })});
    ASSERT_TRUE(engine.loadScene(0));
    frames(2);
    EXPECT_EQ(liveServices(), 1);
    EXPECT_EQ(FirebaseManager::Instance(), first);
    // The first service has no TaskHandler beside it, so a count of zero shows that the copy took
    // its whole object along and not just its own component.
    EXPECT_EQ(engine.findObjectsOfType<TaskHandler>().size(), 0u);  // went with its copy
}

TEST_F(SingletonTest, ADestroyedServiceIsReplacedOnTheNextCall) {
    FirebaseManager* first = FirebaseManager::Instance();
    engine.destroy(&first->gameObject());
    // Without this frame the next call could still find the service that is about to go.
    frames(1);
    FirebaseManager* second = FirebaseManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(liveServices(), 1);
}

}  // namespace
}  // namespace gw::test
