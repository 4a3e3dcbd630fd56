/*
 * Checks that component fields survive the trip from scene text to live objects, back to text
 * through SceneWriter, and into a second engine. Each table row holds a field, the text read, the
 * text expected back and a check on the loaded component. One loop puts the row into a scene
 * template and runs the same check after both loads, so a loss on reading or on writing shows. The
 * written text may differ from the text read where two spellings mean the same value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "FixtureRoot.h"
#include "FixtureTypes.h"
#include "engine/assets/JsonSceneSource.h"
#include "engine/assets/SceneWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace gw::test {
namespace {

using nlohmann::json;

// Root holds two Movers ("m", "m2"); the EveryKind under test sits on /Root/Arm.
constexpr const char* kScene = R"({"objects": [
  {"name": "Root", "id": "root",
   "components": [{"type": "Mover", "id": "m"}, {"type": "Mover", "id": "m2"}],
   "children": [{"name": "Arm", "id": "arm",
                 "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [1, 2, 1]},
                 "components": [{"type": "EveryKind", "fields": {FIELD}}]}]}
]})";

// The pointers lead into the engine's scene, so they must not be used after that engine is gone. A
// null kinds marks a failed load.
struct Loaded {
    GameObject* root = nullptr;
    GameObject* arm = nullptr;
    EveryKind* kinds = nullptr;
    Mover* m = nullptr;
    Mover* m2 = nullptr;
};

// The lambda holds its own copy of the text, so the source can be made whenever the engine asks
// for it. After a failed load everything stays null, and the caller has to test kinds before
// running a check.
Loaded load(Engine& engine, const std::string& text) {
    engine.setBuildList(
        {{"case", [text] { return std::make_unique<JsonSceneSource>("case.json", text); }}});
    Loaded l;
    if (!engine.loadScene(0)) return l;
    l.root = engine.findByPath("/Root");
    l.arm = engine.findByPath("/Root/Arm");
    l.kinds = l.arm->getComponent<EveryKind>();
    // Tells the two Movers apart by position, first "m" and then "m2". This also has to hold for
    // the written text, so the writer must keep the order of components.
    l.m = l.root->getComponents<Mover>()[0];
    l.m2 = l.root->getComponents<Mover>()[1];
    return l;
}

// The check runs against two different engines, so it may use only what Loaded hands it.
struct Case {
    const char* field;
    const char* value;    // as a file writes it
    const char* written;  // as SceneWriter writes it back
    std::function<void(const Loaded&)> check;
};

// References come back in the writer's own form. An object is written as its path, and so is the
// first Mover of an object, since a path read into a Mover field finds that one. The second Mover
// cannot be reached that way and gets the generated id "@c1".
const Case kCases[] = {
    {"flag", "true", "true", [](const Loaded& l) { EXPECT_TRUE(l.kinds->flag); }},
    {"count", "-7", "-7", [](const Loaded& l) { EXPECT_EQ(l.kinds->count, -7); }},
    {"speed", "2.5", "2.5", [](const Loaded& l) { EXPECT_EQ(l.kinds->speed, 2.5f); }},
    {"label", R"("dump")", R"("dump")", [](const Loaded& l) { EXPECT_EQ(l.kinds->label, "dump"); }},
    {"size", "[3, 4]", "[3, 4]", [](const Loaded& l) { EXPECT_EQ(l.kinds->size, Vec2(3, 4)); }},
    {"offset", "[1, -2, 0.1]", "[1, -2, 0.1]",
     [](const Loaded& l) { EXPECT_EQ(l.kinds->offset, Vec3(1, -2, 0.1f)); }},
    {"tint", "[0.5, 0.25, 1]", "[0.5, 0.25, 1, 1]",
     [](const Loaded& l) {
         // Three numbers leave the alpha out; it is read as 1 and written as a fourth number.
         EXPECT_EQ(l.kinds->tint, (Color{0.5f, 0.25f, 1.f, 1.f}));
     }},
    {"tint", R"("#ff000080")", "[1, 0, 0, 0.5019608]",
     [](const Loaded& l) {
         // The last hex pair, 80, is 128, and 128 / 255 is written as 0.5019608.
         EXPECT_EQ(l.kinds->tint, (Color{1.f, 0.f, 0.f, 128 / 255.f}));
     }},
    {"mode", R"("Dump")", R"("Dump")",
     [](const Loaded& l) { EXPECT_EQ(l.kinds->mode, Mode::Dump); }},
    {"target", R"("@root")", R"("/Root")",
     [](const Loaded& l) { EXPECT_EQ(l.kinds->target.get(), l.root); }},
    {"target", R"("/Root/Arm")", R"("/Root/Arm")",
     [](const Loaded& l) { EXPECT_EQ(l.kinds->target.get(), l.arm); }},
    {"target", "null", "null", [](const Loaded& l) { EXPECT_FALSE(l.kinds->target); }},
    {"mover", R"("@root")", R"("/Root")",
     [](const Loaded& l) { EXPECT_EQ(l.kinds->mover.get(), l.m); }},
    {"mover", R"("@m2")", R"("@c1")",
     [](const Loaded& l) { EXPECT_EQ(l.kinds->mover.get(), l.m2); }},
    {"pivot", R"("@arm")", R"("/Root/Arm")",
     [](const Loaded& l) { EXPECT_EQ(l.kinds->pivot.get(), &l.arm->transform()); }},
    {"sound", R"("sounds/engine.wav")", R"("sounds/engine.wav")",
     [](const Loaded& l) { EXPECT_EQ(l.kinds->sound.path, "sounds/engine.wav"); }},
    {"prefab", R"("prefabs/Bucket.json")", R"("prefabs/Bucket.json")",
     [](const Loaded& l) { EXPECT_EQ(l.kinds->prefab.path, "prefabs/Bucket.json"); }},
    {"counts", "[1, -2, 3]", "[1, -2, 3]",
     [](const Loaded& l) {
         EXPECT_EQ(l.kinds->counts, (std::vector<int32_t>{1, -2, 3}));
     }},
    {"speeds", "[0.1, 2]", "[0.1, 2]",
     [](const Loaded& l) {
         // 0.1 has to come back as 0.1 and not as 0.10000000149011612, the float's value widened
         // to double.
         EXPECT_EQ(l.kinds->speeds, (std::vector<float>{0.1f, 2.f}));
     }},
    {"labels", R"(["a", ""])", R"(["a", ""])",
     [](const Loaded& l) {
         EXPECT_EQ(l.kinds->labels, (std::vector<std::string>{"a", ""}));
     }},
    {"sizes", "[[1, 2], [3, 4]]", "[[1, 2], [3, 4]]",
     [](const Loaded& l) {
         EXPECT_EQ(l.kinds->sizes, (std::vector<Vec2>{{1, 2}, {3, 4}}));
     }},
    {"points", "[[1, 2, 3]]", "[[1, 2, 3]]",
     [](const Loaded& l) {
         EXPECT_EQ(l.kinds->points, (std::vector<Vec3>{{1, 2, 3}}));
     }},
    {"tints", "[[0, 0, 1, 0.5]]", "[[0, 0, 1, 0.5]]",
     [](const Loaded& l) {
         EXPECT_EQ(l.kinds->tints, (std::vector<Color>{{0, 0, 1, 0.5f}}));
     }},
    {"targets", R"(["@root", "/Root/Arm", null])", R"(["/Root", "/Root/Arm", null])",
     [](const Loaded& l) {
         // A failed ASSERT leaves only this lambda, so it guards the indexing below but does not
         // end the test.
         ASSERT_EQ(l.kinds->targets.size(), 3u);
         EXPECT_EQ(l.kinds->targets[0].get(), l.root);
         EXPECT_EQ(l.kinds->targets[1].get(), l.arm);
         EXPECT_FALSE(l.kinds->targets[2]);
     }},
    {"movers", R"(["@m2", "@m"])", R"(["@c1", "/Root"])",
     [](const Loaded& l) {
         ASSERT_EQ(l.kinds->movers.size(), 2u);
         EXPECT_EQ(l.kinds->movers[0].get(), l.m2);
         EXPECT_EQ(l.kinds->movers[1].get(), l.m);
     }},
    {"sounds", R"(["sounds/engine.wav", null])", R"(["sounds/engine.wav", null])",
     [](const Loaded& l) {
         ASSERT_EQ(l.kinds->sounds.size(), 2u);
         EXPECT_EQ(l.kinds->sounds[0].path, "sounds/engine.wav");
         // A null asset is held as an empty path and written back as null, whereas the empty
         // string in "labels" stays a string.
         EXPECT_EQ(l.kinds->sounds[1].path, "");
     }},
};

// The Arm has the same transform in every row, so this shows that the pose survives whatever the
// field is. The angle gets a tolerance, while position and scale must match exactly.
void expectArmPose(const Loaded& l) {
    const Transform& t = l.arm->transform();
    EXPECT_EQ(t.localPosition(), Vec3(1, 2, 3));
    EXPECT_NEAR(t.localEulerAngles().y, 90.f, 1e-3f);
    EXPECT_EQ(t.localScale(), Vec3(1, 2, 1));
}

TEST(FieldRoundTripTest, EveryFieldKindIsReadWrittenAndReadBackTheSame) {
    FixtureRoot root("good");
    LogCapture log;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        std::string text = kScene;
        // Replaces the five letters of the placeholder, giving for example "count": -7 between the
        // braces. The search is case-sensitive, so the "fields" key is not hit.
        text.replace(text.find("FIELD"), 5,
                     std::string("\"").append(c.field).append("\": ").append(c.value));

        Engine first;
        const Loaded a = load(first, text);
        ASSERT_NE(a.kinds, nullptr) << first.lastSceneError();
        c.check(a);
        expectArmPose(a);

        const std::string written = SceneWriter::write(first.roots());
        // The indices follow the template: Root, its first child Arm, and Arm's only component.
        const json fields =
            json::parse(written)["objects"][0]["children"][0]["components"][0]["fields"];
        // Both sides are parsed JSON, so spacing does not matter but the numbers must be equal.
        EXPECT_EQ(fields[c.field], json::parse(c.written));

        // A separate engine has to rebuild everything from the written text alone, generated ids
        // included.
        Engine second;
        const Loaded b = load(second, written);
        ASSERT_NE(b.kinds, nullptr) << second.lastSceneError() << "\n" << written;
        c.check(b);
        expectArmPose(b);
    }
}

}  // namespace
}  // namespace gw::test
