/*
 * Loads whole scenes from the fixture files into an Engine and checks the objects that result:
 * references, prefab copies, overrides, the order of waking and what happens on a faulty file.
 * SceneFileTest reads the build list and gives it to the engine, after which loadScene(0) is the
 * site and loadScene(1) the yard. Objects are then found by path, and moverAt() fetches their
 * Mover components. The prefab cache test stands apart from the fixture, since it works on a copy
 * of the files that it can spoil.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FixtureRoot.h"
#include "FixtureTypes.h"
#include "engine/assets/BuildList.h"
#include "engine/assets/JsonSceneSource.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/SceneWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace gw::test {
namespace {

using ::testing::HasSubstr;

// Gives null both for a path with no object and for an index past the object's last Mover. Index 0
// is the first one, and a Mover added by an instance override comes after the prefab's own.
Mover* moverAt(const Engine& e, const char* path, size_t index = 0) {
    GameObject* o = e.findByPath(path);
    if (!o) return nullptr;
    const std::vector<Mover*> movers = o->getComponents<Mover>();
    return index < movers.size() ? movers[index] : nullptr;
}

// The fixture build list (site, yard), loaded through the config file.
class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record of wakes is shared by the tests of one run, so it is emptied before any scene
        // loads.
        moverWakes().clear();
        std::string error;
        std::vector<SceneEntry> list = loadBuildList(error);
        ASSERT_EQ(error, "");
        // Fatal, since the two entries are read next; a fatal failure here also keeps the test
        // body from running.
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].name, "site");
        EXPECT_EQ(list[1].name, "yard");
        engine.setBuildList(std::move(list));
    }

    // Declared first, so the fixture folder is in place before the engine is made and stays until
    // after the engine is destroyed.
    FixtureRoot root{"good"};
    LogCapture log;
    Engine engine;
};

TEST_F(SceneFileTest, ReferencesResolveAcrossTheTreeAndIntoEachPrefabCopy) {
    ASSERT_TRUE(engine.loadScene(0)) << engine.lastSceneError();
    Mover* crane = moverAt(engine, "/Site/Crane");
    ASSERT_NE(crane, nullptr);
    // "@truck/bucket" and "@truck/bucket/mover": ids inside nested prefab instances.
    EXPECT_EQ(crane->target.get(), engine.findByPath("/Site/Truck/Bucket"));
    EXPECT_EQ(crane->leader.get(), moverAt(engine, "/Site/Truck/Bucket"));
    // The prefab's own references point into each copy, not into the template or a sibling.
    for (const char* truck : {"/Site/Truck", "/Site/Truck2", "/Site/RedTruck"}) {
        SCOPED_TRACE(truck);
        Mover* drive = moverAt(engine, truck);
        ASSERT_NE(drive, nullptr);
        // The expected object is looked up below the same truck, so a reference that leads into
        // another copy fails here.
        EXPECT_EQ(drive->target.get(), engine.findByPath(std::string(truck) + "/Cab"));
        EXPECT_EQ(drive->leader.get(), moverAt(engine, (std::string(truck) + "/Bucket").c_str()));
    }
    // Truck2 is used because Truck overrides this very reference to point at the crane.
    EXPECT_EQ(moverAt(engine, "/Site/Truck2/Bucket")->target.get(),
              engine.findByPath("/Site/Truck2/Bucket/Tip"));
    // References held in a list are resolved just like single ones.
    EXPECT_EQ(engine.findByPath("/Levels")->getComponent<LevelSet>()->levels[1].get(),
              engine.findByPath("/Levels/Level2"));
}

TEST_F(SceneFileTest, InstanceOverridesChangeOneCopyOnly) {
    ASSERT_TRUE(engine.loadScene(0)) << engine.lastSceneError();
    GameObject* truck = engine.findByPath("/Site/Truck");
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->transform().localPosition(), Vec3(0, 0, 20));
    EXPECT_EQ(truck->tag(), "Machine");
    EXPECT_EQ(engine.findByPath("/Site/Truck/Bucket")->transform().localPosition(), Vec3(0, 1, 3));
    // A field and a reference overridden, a child deactivated, a component and a child added.
    EXPECT_EQ(moverAt(engine, "/Site/Truck/Bucket")->speed, 7.f);
    EXPECT_EQ(moverAt(engine, "/Site/Truck/Bucket")->target.get(),
              engine.findByPath("/Site/Crane"));
    EXPECT_FALSE(engine.findByPath("/Site/Truck/Cab")->activeSelf());
    // Index 1 is the Mover that the instance adds; index 0 is the prefab's.
    EXPECT_EQ(moverAt(engine, "/Site/Truck", 1)->speed, 9.f);
    EXPECT_EQ(engine.findByPath("/Site/Truck/Flag")->tag(), "respawn");
    // The other copy keeps the prefab's values.
    EXPECT_EQ(moverAt(engine, "/Site/Truck2/Bucket")->speed, 1.f);
    EXPECT_TRUE(engine.findByPath("/Site/Truck2/Cab")->activeSelf());
    EXPECT_EQ(engine.findByPath("/Site/Truck2")->getComponents<Mover>().size(), 1u);
}

// The red truck is a variant of the truck prefab, which itself nests the bucket. Its overrides
// must reach both levels: the truck's speed goes from 4 to 11 and the nested bucket's from 1 to 5,
// while Truck2, a plain copy, keeps 4.
TEST_F(SceneFileTest, APrefabVariantLayersItsOverridesOnTheNestedPrefabs) {
    ASSERT_TRUE(engine.loadScene(0)) << engine.lastSceneError();
    EXPECT_EQ(moverAt(engine, "/Site/RedTruck")->speed, 11.f);
    EXPECT_EQ(moverAt(engine, "/Site/RedTruck/Bucket")->speed, 5.f);
    EXPECT_FALSE(moverAt(engine, "/Site/RedTruck/Bucket")->target) << "the override cleared it";
    EXPECT_EQ(moverAt(engine, "/Site/Truck2")->speed, 4.f);
}

TEST_F(SceneFileTest, NothingWakesBeforeTheWholeSceneIsBuiltAndResolved) {
    ASSERT_TRUE(engine.loadScene(0)) << engine.lastSceneError();
    // Every Mover with a target in the file saw it set in awake; Truck's added Mover and the
    // red truck's bucket have none.
    EXPECT_THAT(moverWakes(), ::testing::Contains("/Site/Crane: target set"));
    EXPECT_THAT(moverWakes(), ::testing::Contains("/Site/Truck/Bucket: target set"));
    // The truck has two Movers that wake under the same path. The prefab's own has its target, the
    // added one has none, hence exactly one.
    EXPECT_EQ(std::count(moverWakes().begin(), moverWakes().end(), "/Site/Truck: target empty"), 1);
    // The total catches any Mover that woke too early: its target would still be unset then, and
    // the count would rise above 2.
    EXPECT_EQ(std::count_if(moverWakes().begin(), moverWakes().end(),
                            [](const std::string& w) { return w.ends_with("target empty"); }),
              2);
}

TEST_F(SceneFileTest, CopiesOfAPrefabCarryEveryDeclaredField) {
    ASSERT_TRUE(engine.loadScene(1)) << engine.lastSceneError();
    GameObject* placed = engine.findByPath("/Kinds");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getComponent<EveryKind>()->label, "dump");
    // The written text serves as the measure for the copies: whatever the writer puts out is
    // compared at once, with no need to name each field here.
    const std::string expected = SceneWriter::write({placed});
    // A copy made at run time from the prefab file, and a copy of the placed object.
    GameObject* spawned = Prefabs::instantiate(engine, "prefabs/Kinds.json");
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(SceneWriter::write({spawned}), expected);
    GameObject* copied = engine.instantiate(*placed);
    EXPECT_EQ(SceneWriter::write({copied}), expected);
    // Inner references point into each copy.
    EXPECT_EQ(spawned->getComponent<EveryKind>()->target.get(),
              &spawned->transform().child(0)->gameObject());
    EXPECT_TRUE(spawned->getComponents<Mover>()[0]->isActiveAndEnabled());
    // A component switched off in the prefab stays off in the copy.
    EXPECT_FALSE(spawned->getComponents<Mover>()[1]->enabled());
}

TEST_F(SceneFileTest, AFaultyPrefabIsNotInstantiatedAndSaysWhy) {
    // From here on asset paths lead into the malformed folder instead of the fixture's good one.
    FixtureRoot malformed("malformed");
    EXPECT_EQ(
        Prefabs::instantiate(engine, "prefabs/BadField.json", Vec3(1, 2, 3), Quat(1, 0, 0, 0)),
        nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "prefabs/BadField.json:4: /BadField: Mover.speed"));
    // No scene was loaded in this test, so an empty list means that the refused prefab left no
    // half-built object behind.
    EXPECT_TRUE(engine.roots().empty());
}

// Prefabs are read once a run: a second load of the scene copies the prefabs it read the first
// time, even when a prefab file has since been spoilt on the disk.
TEST(PrefabCacheTest, ASceneLoadedAgainReusesThePrefabsReadTheFirstTime) {
    // The process id keeps test runs that go on at the same time out of each other's folders.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("gw-prefab-cache-" + std::to_string(::getpid()));
    // A folder left over from an earlier process with the same id would make the copy fail on
    // files that already exist.
    std::filesystem::remove_all(dir);
    std::filesystem::copy(fixtureDir("good"), dir, std::filesystem::copy_options::recursive);
    // Kept so that it can be put back at the end, for the root is shared with the tests that
    // follow.
    const std::filesystem::path old = Assets::root();
    Assets::setRoot(dir);
    LogCapture log;
    {
        Engine engine;
        std::string error;
        engine.setBuildList(loadBuildList(error));
        ASSERT_TRUE(engine.loadScene(0)) << engine.lastSceneError();
        // The stream is a temporary, closed at the end of this statement, so the spoilt text is on
        // the disk before the scene loads again.
        std::ofstream(dir / "prefabs/Bucket.json") << "{ not a prefab";
        ASSERT_TRUE(engine.loadScene(0)) << engine.lastSceneError();
        EXPECT_NE(engine.findByPath("/Site/Truck/Bucket"), nullptr);
    }
    Assets::setRoot(dir);  // a root set anew forgets what was read
    {
        Engine engine;
        std::string error;
        engine.setBuildList(loadBuildList(error));
        // The new engine is not what makes the difference: the cache was emptied by setRoot(), so
        // the spoilt bucket is now read and the scene that nests it is refused.
        EXPECT_FALSE(engine.loadScene(0));
        EXPECT_THAT(engine.lastSceneError(), HasSubstr("Bucket.json"));
    }
    Assets::setRoot(old);
    std::filesystem::remove_all(dir);
}

TEST_F(SceneFileTest, AFaultySceneIsRefusedAndTheRunningSceneStays) {
    // Puts the yard in place as the running scene, whose /Gate is looked for after the failed
    // load.
    ASSERT_TRUE(engine.loadScene(1));
    std::vector<SceneEntry> list;
    list.push_back(jsonScene("yard", "scenes/yard.json"));
    list.push_back({"broken", [] {
                        return std::make_unique<JsonSceneSource>(
                            "scenes/wrong_type.json",
                            R"({"objects": [{"name": "Root", "components": [
                                 {"type": "Mover", "fields": {"speed": "fast"}}]}]})");
                    }});
    // Changing the build list leaves the running scene alone; only the load that follows could
    // replace it.
    engine.setBuildList(std::move(list));
    EXPECT_FALSE(engine.loadScene(1));
    EXPECT_NE(engine.findByPath("/Gate"), nullptr);
    EXPECT_THAT(engine.lastSceneError(),
                HasSubstr("scenes/wrong_type.json:2: /Root: Mover.speed: expected a number"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "the current scene stays"));
}

}  // namespace
}  // namespace gw::test
