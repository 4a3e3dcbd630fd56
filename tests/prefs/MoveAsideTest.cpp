/*
 * Checks that moveAside gives a store file a new name built from the time passed in, without
 * losing its bytes or earlier copies. Each test works in a temporary folder and passes the same
 * fixed time, so the expected names can be written out in full.
 */
#include "engine/prefs/MoveAside.h"

#include <gtest/gtest.h>

#include "tests/prefs/TempDir.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

// tm counts years from 1900 and months from 0, so 126 and 11 stand for 2026 and December.
std::tm dec23At041500() {
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 23;
    when.tm_hour = 4;
    when.tm_min = 15;
    when.tm_sec = 0;
    return when;
}

class MoveAsideTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // Only a path, built from dir and so declared after it; no file exists until a test writes
    // one.
    fs::path file = dir / "prefs.db";
};

TEST_F(MoveAsideTest, TheNewNameCarriesTheTimeAndTheBytesAreKept) {
    test::writeBytes(file, "damaged");
    const MovedAside moved = moveAside(file, dec23At041500());
    ASSERT_TRUE(moved.ok()) << moved.error;
    EXPECT_EQ(moved.to, dir / "prefs.db.corrupt-20261223-041500");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(test::readBytes(moved.to), "damaged");
}

TEST_F(MoveAsideTest, ATakenNameGetsACounterAndNoCopyIsOverwritten) {
    const std::vector<std::string> expected = {"prefs.db.corrupt-20261223-041500",
                                               "prefs.db.corrupt-20261223-041500-2",
                                               "prefs.db.corrupt-20261223-041500-3"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The previous round moved the file away, so it is written anew; the unchanged time forces
        // the name clash.
        test::writeBytes(file, "copy " + std::to_string(i));
        const MovedAside moved = moveAside(file, dec23At041500());
        ASSERT_TRUE(moved.ok()) << moved.error;
        EXPECT_EQ(moved.to.filename(), expected[i]);
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(test::readBytes(dir / expected[i]), "copy " + std::to_string(i));
    }
}

TEST_F(MoveAsideTest, TheJournalMovesAlongWithItsDatabase) {
    test::writeBytes(file, "database");
    test::writeBytes(dir / "prefs.db-journal", "journal");
    const MovedAside moved = moveAside(file, dec23At041500());
    ASSERT_TRUE(moved.ok()) << moved.error;
    EXPECT_FALSE(fs::exists(dir / "prefs.db-journal"));
    // The suffix follows the whole new name: prefs.db.corrupt-20261223-041500-journal.
    EXPECT_EQ(test::readBytes(moved.to.string() + "-journal"), "journal");
}

TEST_F(MoveAsideTest, AMissingFileIsReportedNotInvented) {
    const MovedAside moved = moveAside(file, dec23At041500());
    EXPECT_FALSE(moved.ok());
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace gw
