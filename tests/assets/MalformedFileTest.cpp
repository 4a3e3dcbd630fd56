/*
 * Holds the loaders and the validator to one table of faults, kCases, with a row for each fault in
 * the malformed fixtures. The first test sends each row's file through the loader its kind calls
 * for and looks for the fault among the errors gathered; the second runs the validator over the
 * whole folder and expects the same faults and no others. Both use locatedAs() to decide whether
 * an error is the one a row describes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "FixtureRoot.h"
#include "engine/assets/BuildList.h"
#include "engine/assets/ObjectFile.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Validator.h"

namespace gw::test {
namespace {

using ::testing::HasSubstr;

// Chooses the loader in load(); ObjectFile has a Kind of its own, which is why that one is written
// out in full there.
enum class Kind { Scene, Prefab, Resource, BuildList };

// Each file of fixtures/malformed holds one fault, located here by file, line, object and field.
struct Case {
    const char* file;
    Kind kind;
    int line;
    // Empty when the fault lies in no object, as in a build list or a resource; field is likewise
    // empty for a syntax error.
    const char* objectPath;
    const char* field;
    // A part of the message is enough, while the other members must match exactly.
    const char* message;
};

// The validator test compares its fault count with the size of this table, so a new faulty fixture
// needs a row here, and a row needs its file. A scene that uses a faulty prefab has a row besides
// the prefab's own: uses_bad_prefab.json is faulted at the object that places
// prefabs/BadField.json.
const Case kCases[] = {
    {"config/scenes.json", Kind::BuildList, 3, "", "scenes[0].index",
     "must be its place in the list, 0"},
    {"scenes/syntax.json", Kind::Scene, 4, "", "", "syntax error while parsing array"},
    {"scenes/unknown_type.json", Kind::Scene, 8, "/Root/Arm", "components[0]",
     "no component type \"Nope\" is registered"},
    {"scenes/unknown_field.json", Kind::Scene, 8, "/Root", "Mover.sped",
     "no such field; Mover has speed, target, leader"},
    {"scenes/wrong_type.json", Kind::Scene, 4, "/Root/Arm", "Mover.speed",
     "expected a number, got the string \"fast\""},
    {"scenes/bad_reference.json", Kind::Scene, 7, "/Root", "Mover.target",
     "no object or component has the id \"nobody\""},
    {"scenes/bad_path.json", Kind::Scene, 8, "/Root", "EveryKind.targets[1]",
     "no object at the path \"/Root/Missing\""},
    {"scenes/wrong_component.json", Kind::Scene, 3, "/Root", "EveryKind.mover",
     "the object /Root/Arm has no Mover component"},
    {"scenes/bad_enum.json", Kind::Scene, 6, "/Root", "EveryKind.mode",
     "expected one of Idle, Dig, Dump, got the string \"Fly\""},
    {"scenes/int_range.json", Kind::Scene, 3, "/Root", "EveryKind.count",
     "3000000000 is out of range for a 32-bit int"},
    {"scenes/missing_prefab.json", Kind::Scene, 4, "/Yard/Ghost", "prefab",
     "no prefab \"prefabs/Nowhere.json\""},
    {"scenes/duplicate_id.json", Kind::Scene, 4, "/Second", "id", "the id \"a\" is used twice"},
    {"scenes/unknown_key.json", Kind::Scene, 5, "/Root", "tga",
     "unknown key; an object has name, id"},
    {"scenes/bad_vector.json", Kind::Scene, 6, "/Root", "transform.position",
     "expected [x, y, z], got an array"},
    {"scenes/missing_asset.json", Kind::Scene, 4, "/Root", "EveryKind.sound",
     "no asset \"sounds/missing.wav\""},
    {"scenes/bad_override.json", Kind::Scene, 6, "/Plain", "overrides[0].object",
     "the prefab has no object \"Nope\""},
    {"scenes/uses_bad_prefab.json", Kind::Scene, 4, "/Broken", "prefab",
     "the prefab \"prefabs/BadField.json\" cannot be used"},
    {"prefabs/BadField.json", Kind::Prefab, 4, "/BadField", "Mover.speed",
     "expected a number, got true"},
    {"prefabs/Loop.json", Kind::Prefab, 4, "/Loop/<prefab>", "prefab",
     "contains itself: prefabs/Loop.json -> prefabs/Loop.json"},
    {"resources/UnknownType.json", Kind::Resource, 2, "", "type",
     "no resource type \"Nothing\" is registered"},
    {"resources/BadValue.json", Kind::Resource, 4, "", "TestSettings.levels",
     "expected a whole number, got the number 2.5"},
};

// Expects the loader to give nothing, then hands back the errors it gathered. The checks are
// EXPECT and not ASSERT because a fatal assertion returns without a value, which a function with a
// result cannot do.
LoadErrors load(const Case& c) {
    LoadErrors errors;
    switch (c.kind) {
        case Kind::Scene:
            EXPECT_EQ(ObjectFile::load(c.file, ObjectFile::Kind::Scene, errors), nullptr);
            break;
        case Kind::Prefab:
            EXPECT_EQ(Prefabs::load(c.file, errors), nullptr);
            break;
        case Kind::Resource:
            EXPECT_EQ(Resources::read(c.file, errors), nullptr);
            break;
        case Kind::BuildList:
            // Takes no path, as the build list has a fixed place; an empty list is its way of
            // giving nothing.
            EXPECT_TRUE(BuildList::read(errors).empty());
            break;
    }
    return errors;
}

bool locatedAs(const LoadError& e, const Case& c) {
    return e.file == c.file && e.line == c.line && e.objectPath == c.objectPath &&
           e.field == c.field && e.message.find(c.message) != std::string::npos;
}

// "scenes/x.json:8: /Root: Mover.speed: expected ..." as the one message names it.
void expectLocatedText(const LoadError& e, const Case& c) {
    // Empty parts are left out along with their colon, so the build list row must start with
    // "config/scenes.json:3: scenes[0].index: ".
    std::string where = std::string(c.file) + ":" + std::to_string(c.line) + ": ";
    if (*c.objectPath) where += std::string(c.objectPath) + ": ";
    if (*c.field) where += std::string(c.field) + ": ";
    EXPECT_THAT(e.text(), ::testing::StartsWith(where));
    EXPECT_THAT(e.text(), HasSubstr(c.message));
}

TEST(MalformedFileTest, EachFaultIsRefusedWithItsFileLineObjectAndField) {
    FixtureRoot root("malformed");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        const LoadErrors errors = load(c);
        const auto& all = errors.all();
        // The fault need only be among the errors, so a load that reports others beside it still
        // passes.
        const auto found = std::find_if(all.begin(), all.end(),
                                        [&c](const LoadError& e) { return locatedAs(e, c); });
        // Fatal, because found is dereferenced next.
        ASSERT_NE(found, all.end()) << "got: " << errors.summary();
        expectLocatedText(*found, c);
    }
}

// The validator is given the folder itself, so no FixtureRoot is needed. It runs twice, once for
// the exit code and the printed text and once for the report with its separate faults.
TEST(MalformedFileTest, TheValidatorListsEachFaultOnceAndFails) {
    std::ostringstream out;
    EXPECT_EQ(runValidator(fixtureDir("malformed"), out), 1);
    const ValidationReport report = validateAssets(fixtureDir("malformed"));
    // Together with the search for each row below, the equal count rules out a fault listed twice,
    // such as the one in BadField.json, which is met both on its own and through the scene that
    // uses it.
    EXPECT_EQ(report.faults.size(), std::size(kCases)) << out.str();
    for (const Case& c : kCases)
        EXPECT_TRUE(std::any_of(report.faults.begin(), report.faults.end(),
                                [&c](const LoadError& e) { return locatedAs(e, c); }))
            << c.file;
    EXPECT_THAT(out.str(),
                HasSubstr("scenes/wrong_type.json:4: /Root/Arm: Mover.speed: expected a number"));
    EXPECT_THAT(out.str(), HasSubstr(std::to_string(std::size(kCases)) + " faults\n"));
}

}  // namespace
}  // namespace gw::test
