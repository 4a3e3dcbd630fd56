/*
 * Runs the validator over whole fixture folders: one without faults, one that breaks the rules its
 * components and resources declare, and one that does not exist. runValidator() is checked by its
 * exit code and printed text, validateAssets() by the faults in its report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "FixtureRoot.h"
#include "engine/assets/Validator.h"

namespace gw::test {
namespace {

TEST(ValidatorTest, TheGoodFixturesPass) {
    std::ostringstream out;
    EXPECT_EQ(runValidator(fixtureDir("good"), out), 0) << out.str();
    // The build list, two scenes, four prefabs and two resources.
    EXPECT_EQ(out.str(), "validate: 9 files checked, 0 faults\n");
}

TEST(ValidatorTest, RulesThatComponentsAndResourcesDeclareAreReportedWhereTheyApply) {
    const ValidationReport report = validateAssets(fixtureDir("rules"));
    std::vector<std::string> texts;
    for (const LoadError& e : report.faults) texts.push_back(e.text());
    // ElementsAre fixes the number and the order too: scenes come before resources, and within
    // LevelSet the count comes before the entry. Entries are numbered from 0, so levels[1] is the
    // second level.
    EXPECT_THAT(
        texts,
        ::testing::ElementsAre(
            "scenes/levels.json:7: /Levels: LevelSet.levels: has 2 entries; it needs one for each "
            "of the 3 indices",
            "scenes/levels.json:7: /Levels: LevelSet.levels[1]: /Levels/Level2 has no "
            "\"startposition\" object below it",
            "scenes/levels.json:17: /Lookups: Lookup.names[1]: no object is called \"Crane\"",
            "scenes/levels.json:17: /Lookups: Lookup.tags[1]: no object is tagged \"AICar\"",
            "resources/Board.json:1: TestSettings.pieces: has 2 entries; it needs one for each of "
            "the 3 indices"));
}

// The folder is reported as a fault with exit code 1, the same code that faulty files give.
TEST(ValidatorTest, AMissingFolderIsAFault) {
    std::ostringstream out;
    EXPECT_EQ(runValidator(fixtureDir("nowhere"), out), 1);
    EXPECT_THAT(out.str(), ::testing::HasSubstr("nowhere: no such assets folder"));
}

}  // namespace
}  // namespace gw::test
