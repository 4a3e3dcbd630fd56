/*
 * Loads resources by name and type from the fixture folders, and checks what comes back and what
 * is logged. A load that fails returns null and leaves its reason in the log, so a LogCapture is
 * set up before the calls whose messages matter.
 */
#include <gtest/gtest.h>

#include "FixtureRoot.h"
#include "FixtureTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace gw::test {
namespace {

TEST(ResourcesTest, AResourceLoadsByNameTypedAndOnce) {
    FixtureRoot root("good");
    const std::shared_ptr<TestSettings> board = Resources::load<TestSettings>("Board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->name(), "Board");
    EXPECT_EQ(board->levels, 2);
    EXPECT_EQ(board->time, 90.f);
    EXPECT_EQ(board->pieces, (std::vector<int32_t>{6, 9}));
    EXPECT_EQ(board->picture.path, "sprites/board.png");
    // The same pointer, not an equal copy: a second load while board is held shares the object.
    EXPECT_EQ(Resources::load<TestSettings>("Board"), board);
}

TEST(ResourcesTest, AnUnknownNameOrAnotherTypeGivesNothingAndSaysSo) {
    FixtureRoot root("good");
    LogCapture log;
    EXPECT_EQ(Resources::load<TestSettings>("Nowhere"), nullptr);
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "no resource \"Nowhere\" (resources/Nowhere.json)"));
    EXPECT_EQ(Resources::load<TestSettings>("Other"), nullptr);
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "\"Other\" is a OtherSettings, not a TestSettings"));
    // The file itself is sound: asked for by its own type it loads, so the refusal above was for
    // the type alone.
    EXPECT_EQ(Resources::load<OtherSettings>("Other")->title, "other");
    EXPECT_EQ(Resources::load<TestSettings>("../good/resources/Board"), nullptr);
}

TEST(ResourcesTest, AFaultyResourceGivesNothingWithItsLocatedFault) {
    FixtureRoot root("malformed");
    LogCapture log;
    EXPECT_EQ(Resources::load<TestSettings>("BadValue"), nullptr);
    // A broken file is logged as an error with its place, whereas an unknown name or a wrong type
    // is a warning.
    EXPECT_TRUE(log.contains(LogLevel::Error, "resources/BadValue.json:4: TestSettings.levels"));
}

}  // namespace
}  // namespace gw::test
