// Objects and prefab instances built on a condition ("when"): a scene load builds those whose
// stored setting matches and leaves references into the others empty; a read without the settings
// (the validator's) builds and checks every one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "FixtureRoot.h"
#include "FixtureTypes.h"
#include "engine/assets/JsonSceneSource.h"
#include "engine/assets/ObjectFile.h"
#include "engine/assets/Validator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gw::test {
namespace {

using ::testing::HasSubstr;

// Three levels, the second also built for the third's setting; the manager lists them all and
// reaches into them by id, the second's own scene-added flag included.
constexpr const char* kScene = R"({"objects": [
  {"name": "Levels", "children": [
    {"prefab": "prefabs/machines/Truck.json", "name": "Level0", "id": "level0", "active": false,
      "when": {"setting": "level", "is": 0}},
    {"prefab": "prefabs/machines/Truck.json", "name": "Level1", "id": "level1", "active": false,
      "when": {"setting": "level", "is": [1, 2]},
      "overrides": [{"object": "Cab", "name": "Cabin"}],
      "children": [{"name": "Flag", "id": "flag1"}]},
    {"prefab": "prefabs/machines/Truck.json", "name": "Level2", "id": "level2", "active": false,
      "when": {"setting": "level", "is": 2}}
  ]},
  {"name": "Panel1", "id": "panel1", "when": {"setting": "level", "is": 1},
    "children": [{"name": "Knob", "id": "knob1"}]},
  {"name": "Manager", "components": [
    {"type": "LevelSet", "fields": {"levels": ["@level0", "@level1", "@level2"]}},
    {"type": "EveryKind", "fields": {"target": "@flag1", "mover": "@level1/bucket/mover",
                                     "pivot": "@knob1",
                                     "targets": ["@level0/cab", "@level2/cab"]}}
  ]}
]})";

// Gives each test the "good" fixture as asset root, settings kept in memory, a log capture and an
// engine. Members are destroyed in reverse order, so the engine goes first, while the log, the
// store and the asset root still exist.
class ConditionalObjectTest : public ::testing::Test {
protected:
    // The members are complete before this body runs, so the pointer handed over leads to a
    // finished store. The destructor's body likewise runs before the members are destroyed, so the
    // pointer is withdrawn while the store still exists.
    ConditionalObjectTest() { PlayerPrefs::use(&store); }
    ~ConditionalObjectTest() override { PlayerPrefs::use(nullptr); }

    // Makes the text the only scene of the build and loads it as index 0; on false, lastSceneError
    // has the reason. The lambda keeps the pointer and not a copy, so the text must outlive its
    // use by the engine, as the string literals passed here do. It may be called again after a
    // setting has changed.
    bool load(const char* text) {
        engine.setBuildList({{"levels", [text] {
                                  return std::make_unique<JsonSceneSource>("levels.json", text);
                              }}});
        return engine.loadScene(0);
    }
    // The tests rely on a null result for a path where nothing was built.
    GameObject* at(const char* path) const { return engine.findByPath(path); }

    FixtureRoot root{"good"};
    Prefs store = Prefs::inMemory();
    LogCapture log;
    Engine engine;
};

// Loads one scene five times on the same engine with different stored levels, then compares the
// objects that exist with the references the Manager holds.
TEST_F(ConditionalObjectTest, ASceneLoadBuildsOnlyTheObjectsItsSettingChooses) {
    struct Case {
        std::optional<int32_t> level;  // nothing stored: read as 0
        std::vector<bool> built;       // Level0, Level1, Level2
    };
    // The row with nothing stored has to stay first. All rows share one store and none removes the
    // key, so after the first SetInt the setting could no longer be absent.
    const Case cases[] = {
        {std::nullopt, {true, false, false}},
        {0, {true, false, false}},
        {1, {false, true, false}},
        {2, {false, true, true}},   // a list of values: Level1 is built for 1 and for 2
        {7, {false, false, false}}  // no level asks for 7: none built, and no fault
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level ? std::to_string(*c.level) : "absent");
        // The setting has to be stored before the load, since the load is what chooses the
        // objects.
        if (c.level) PlayerPrefs::SetInt("level", *c.level);
        ASSERT_TRUE(load(kScene)) << engine.lastSceneError();
        const char* paths[] = {"/Levels/Level0", "/Levels/Level1", "/Levels/Level2"};
        // The Manager has no condition, so it exists in every round. Its components are looked up
        // again each time because they belong to the scene just loaded.
        const LevelSet* set = at("/Manager")->getComponent<LevelSet>();
        ASSERT_EQ(set->levels.size(), 3u) << "an unbuilt level keeps its place in the list";
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(at(paths[i]) != nullptr, c.built[i]) << paths[i];
            // Both sides are null for a level left out, and both are the same object for a built
            // one. With level 2 stored, the list reads empty, Level1, Level2.
            EXPECT_EQ(set->levels[i].get(), at(paths[i])) << "levels[" << i << "]";
        }
        // References into a left-out level, to its own scene-added child and down into its
        // nested prefabs, stay empty; those into a built one are set.
        const EveryKind* refs = at("/Manager")->getComponent<EveryKind>();
        EXPECT_EQ(refs->target.get(), at("/Levels/Level1/Flag"));
        // getComponent cannot be called on a missing Bucket, so the null case is spelled out here
        // instead of being left to the lookup.
        EXPECT_EQ(refs->mover.get(),
                  c.built[1] ? at("/Levels/Level1/Bucket")->getComponent<Mover>() : nullptr);
        ASSERT_EQ(refs->targets.size(), 2u);
        // Level 0 sets only the first entry, level 2 only the second, and level 1 neither; the
        // list keeps both places throughout.
        EXPECT_EQ(refs->targets[0].get(), at("/Levels/Level0/Cab"));
        EXPECT_EQ(refs->targets[1].get(), at("/Levels/Level2/Cab"));
        if (c.built[1]) {
            // The override renames the prefab's Cab to Cabin, so this path exists only if it was
            // applied.
            EXPECT_NE(at("/Levels/Level1/Cabin"), nullptr) << "its overrides apply";
        }
        // A plain object built on the same condition as Level1 alone.
        const bool panel = c.level == 1;
        // An empty optional never equals 1, so the round with nothing stored expects no panel, and
        // neither does level 2, which does build Level1.
        EXPECT_EQ(at("/Panel1") != nullptr, panel);
        EXPECT_EQ(refs->pivot.get(), panel ? &at("/Panel1/Knob")->transform() : nullptr);
    }
    // The capture spans all five loads, and the empty text matches any error message.
    EXPECT_FALSE(log.contains(LogLevel::Error, "")) << "a left-out level is no fault";
}

TEST_F(ConditionalObjectTest, AReadWithoutSettingsBuildsEveryObject) {
    // With 1 stored, a scene load would leave out Level0 and Level2. Finding both below shows that
    // parse, which is given no settings, does not consult the store.
    PlayerPrefs::SetInt("level", 1);
    LoadErrors errors;
    std::unique_ptr<ObjectFile> file =
        ObjectFile::parse("levels.json", kScene, ObjectFile::Kind::Scene, errors);
    ASSERT_NE(file, nullptr) << errors.summary();
    // The roots are Levels, Panel1 and Manager, in file order.
    ASSERT_EQ(file->roots.size(), 3u);
    ASSERT_EQ(file->roots[0]->children.size(), 3u);
    EXPECT_EQ(file->roots[0]->children[2]->name, "Level2");
    // Ids inside a prefab instance are reached through the instance's id, one step for each nested
    // prefab. This is the form that "@level1/bucket/mover" uses in the scene.
    EXPECT_TRUE(file->ids.contains("level0/bucket/mover"));
}

// A fault in a level the setting does not choose: the game's load skips that level unread, the
// validator reads and reports it.
TEST_F(ConditionalObjectTest, TheValidatorChecksTheLevelsASceneLoadLeavesOut) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Clearing it first removes what an earlier process with the same id may have left.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("gw-conditional-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::copy(fixtureDir("good"), dir, std::filesystem::copy_options::recursive);
    // Only level1 is faulty: its override points at an id that exists nowhere.
    const char* scene = R"({"objects": [
      {"name": "Levels", "children": [
        {"prefab": "prefabs/machines/Truck.json", "id": "level0", "when": {"setting": "level", "is": 0}},
        {"prefab": "prefabs/machines/Truck.json", "id": "level1", "when": {"setting": "level", "is": 1},
          "overrides": [{"component": "Mover", "fields": {"target": "@nowhere"}}]}
      ]}
    ]})";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // validator reads it. A stream creates no folders, so "scenes" has to come from the copied
    // fixture.
    std::ofstream(dir / "scenes/levels.json") << scene;
    const std::filesystem::path old = Assets::root();
    Assets::setRoot(dir);
    PlayerPrefs::SetInt("level", 0);
    EXPECT_TRUE(load(scene)) << engine.lastSceneError();
    PlayerPrefs::SetInt("level", 1);
    // The same text now fails, which shows that the fault is real and was merely skipped while 0
    // was stored.
    EXPECT_FALSE(load(scene));
    EXPECT_THAT(engine.lastSceneError(),
                HasSubstr("no object or component has the id \"nowhere\""));
    Assets::setRoot(old);

    // Back to the level that loads without error, so the fault reported below cannot depend on the
    // setting choosing level1.
    PlayerPrefs::SetInt("level", 0);
    const ValidationReport report = validateAssets(dir.string());
    // Exactly one fault also means that the rest of the copied fixture must validate without any.
    // The indexing below needs the entry to exist.
    ASSERT_EQ(report.faults.size(), 1u);
    EXPECT_EQ(report.faults[0].file, "scenes/levels.json");
    EXPECT_THAT(report.faults[0].text(), HasSubstr("\"nowhere\""));
    std::filesystem::remove_all(dir);
}

TEST(ConditionFaultTest, AMalformedConditionOrAPathIntoAConditionalObjectIsRefused) {
    FixtureRoot root("good");
    struct Case {
        const char* what;
        ObjectFile::Kind kind;
        const char* text;
        const char* fault;
    };
    // Each row breaks one rule. In the last, the instance has no name of its own and is reached as
    // /Bucket; the path into it is refused without any setting being known, because the object may
    // be absent in some loads.
    const Case cases[] = {
        {"in a prefab", ObjectFile::Kind::Prefab,
         R"({"name": "P", "children": [{"prefab": "prefabs/Bucket.json", "id": "b",
             "when": {"setting": "level", "is": 1}}]})",
         "only a scene's objects are built on a condition"},
        {"without an id", ObjectFile::Kind::Scene,
         R"({"objects": [{"prefab": "prefabs/Bucket.json", "when": {"setting": "level", "is": 1}}]})",
         "a conditional object needs an \"id\""},
        {"a value that is no whole number", ObjectFile::Kind::Scene,
         R"({"objects": [{"prefab": "prefabs/Bucket.json", "id": "b",
             "when": {"setting": "level", "is": [1, "two"]}}]})",
         "a setting's value is a 32-bit whole number, got the string \"two\""},
        {"no values", ObjectFile::Kind::Scene,
         R"({"objects": [{"prefab": "prefabs/Bucket.json", "id": "b",
             "when": {"setting": "level", "is": []}}]})",
         "the list of values is empty"},
        {"no setting", ObjectFile::Kind::Scene,
         R"({"objects": [{"prefab": "prefabs/Bucket.json", "id": "b", "when": {"is": 1}}]})",
         "expected {\"setting\": \"key\", \"is\": a whole number or a list of them}"},
        {"an unknown key", ObjectFile::Kind::Scene,
         R"({"objects": [{"prefab": "prefabs/Bucket.json", "id": "b",
             "when": {"setting": "level", "is": 1, "not": 2}}]})",
         "unknown key \"not\"; a condition has setting, is"},
        {"a path into it", ObjectFile::Kind::Scene,
         R"({"objects": [{"prefab": "prefabs/Bucket.json", "id": "b",
             "when": {"setting": "level", "is": 1}},
           {"name": "M", "components": [{"type": "Mover", "fields": {"target": "/Bucket/Tip"}}]}]})",
         "the path \"/Bucket/Tip\" leads into the conditional object /Bucket; reach it by its "
         "id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh collector for each row keeps an earlier row's message from satisfying this one.
        LoadErrors errors;
        EXPECT_EQ(ObjectFile::parse("case.json", c.text, c.kind, errors), nullptr);
        EXPECT_THAT(errors.summary(), HasSubstr(c.fault));
    }
}

}  // namespace
}  // namespace gw::test
