/*
 * Gives Prefs damaged store files and checks that the damaged bytes survive in a dated copy next
 * to the file while a fresh, working store takes its place. The damage is either there before the
 * store opens or is written under a store already in use. The checks in expectMovedAside read the
 * fixture's `file` and `log`, so a test that runs several cases must point `file` at a new folder
 * and clear the log before each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/prefs/TempDir.h"

namespace gw {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The bytes of a real store holding enough keys to span several pages.
std::string healthyStoreBytes(const fs::path& scratch) {
    {
        // The block ends this store's life before its file is read, so the bytes are not taken
        // from a store that is still open.
        Prefs prefs = Prefs::open(scratch);
        // 150 values of 40 characters are 6000 bytes of text alone, more than one page of 4096, so
        // there is a second page to damage.
        for (int i = 0; i < 150; ++i)
            prefs.setString("played" + std::to_string(i), std::string(40, 'x'));
    }
    return test::readBytes(scratch);
}

// The files moved aside next to `file`.
std::vector<fs::path> asideCopies(const fs::path& file) {
    // The whole name must match, so the live file is left out. The last group allows a counter, as
    // in prefs.db.corrupt-00000000-000000-1.
    const std::regex name(file.filename().string() + R"(\.corrupt-[0-9]{8}-[0-9]{6}(-[0-9]+)?)");
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
        if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
    }
    // A directory iterator gives no fixed order.
    std::sort(found.begin(), found.end());
    return found;
}

class PrefsRecoveryTest : public ::testing::Test {
protected:
    test::TempDir dir;
    fs::path file = dir / "prefs.db";
    LogCapture log;

    // Checks the one error line and returns the copy it names, which must hold `bytes`.
    fs::path expectMovedAside(const std::string& bytes, const std::string& reason) {
        const std::vector<fs::path> copies = asideCopies(file);
        EXPECT_EQ(copies.size(), 1u);
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        // EXPECT does not stop the test, so this guards the indexing below; the caller then gets
        // an empty path.
        if (copies.size() != 1 || log.lines().empty()) return {};
        // The error has to be the last line captured, so call this before anything else is logged.
        const std::string& line = log.lines().back().text;
        EXPECT_THAT(line, HasSubstr("settings store " + file.string() + " is corrupt ("));
        EXPECT_THAT(line, HasSubstr(reason));
        EXPECT_THAT(line,
                    HasSubstr("moved aside to " + copies[0].string() + "; starting a fresh store"));
        EXPECT_EQ(test::readBytes(copies[0]), bytes);
        return copies[0];
    }
};

TEST_F(PrefsRecoveryTest, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
    struct Damage {
        const char* what;
        std::function<std::string(const std::string& healthy)> bytes;
        const char* reason;
    };
    const Damage damages[] = {
        {"garbage bytes", [](const std::string&) { return std::string(5000, '#'); },
         "file is not a database"},
        {"a database cut short", [](const std::string& h) { return h.substr(0, h.size() / 2); },
         "malformed"},
        {"a page overwritten",
         [](const std::string& h) {
             // Page 2 starts at byte 4096. The 64 overwritten bytes end at 4160, so the file keeps
             // its length and its first page stays whole.
             return h.substr(0, 4096) + std::string(64, '\xff') + h.substr(4160);
         },
         "integrity check failed: Page 2"},
        {"a store of an unknown version",  // the header's user version, a big-endian word at 60
         [](const std::string& h) {
             // 0x63 is 99. The length is given because the literal starts with zero bytes and
             // would otherwise be read as empty.
             return h.substr(0, 60) + std::string("\0\0\0\x63", 4) + h.substr(64);
         },
         "unexpected schema version 99"},
    };
    const std::string healthy = healthyStoreBytes(dir / "healthy.db");
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A folder of its own keeps the copies of earlier cases out of the count of one.
        test::TempDir own;
        file = own / "prefs.db";
        const std::string bytes = damage.bytes(healthy);
        test::writeBytes(file, bytes);
        log.clear();
        {
            Prefs prefs = Prefs::open(file);
            expectMovedAside(bytes, damage.reason);
            EXPECT_TRUE(prefs.persistent());
            // The healthy bytes held this key, so finding it would mean that old content had
            // leaked into the fresh store.
            EXPECT_FALSE(prefs.hasKey("played0"));
            EXPECT_TRUE(prefs.setInt("coins", 1500));
        }
        Prefs reopened = Prefs::open(file);
        EXPECT_EQ(reopened.getInt("coins"), 1500);
        // Still the one error from the first opening: the fresh store was saved sound and reopened
        // without complaint.
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
}

// The file is damaged behind the back of a store that is already open.
TEST_F(PrefsRecoveryTest, DamageMetDuringAReadOrWriteIsMovedAsideAndTheCallGoesOn) {
    struct Call {
        const char* what;
        std::function<void(Prefs&)> act;
        // What a reopened store gives for "coins"; -1 stands for absent. The 500 saved before the
        // damage is lost in both cases.
        std::int32_t coinsAfter;
    };
    const Call calls[] = {
        {"a read finds nothing", [](Prefs& p) { EXPECT_EQ(p.getInt("coins", -1), -1); }, -1},
        {"a write lands in the fresh store", [](Prefs& p) { EXPECT_TRUE(p.setInt("coins", 1500)); },
         1500},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.what);
        test::TempDir own;
        file = own / "prefs.db";
        log.clear();
        const std::string garbage(8192, '#');
        {
            Prefs prefs = Prefs::open(file);
            prefs.setInt("coins", 500);
            // Replaces the content of the same file while `prefs` still has it open, so the damage
            // is first met inside the call that follows.
            test::writeBytes(file, garbage);
            call.act(prefs);
            expectMovedAside(garbage, "file is not a database");
            EXPECT_TRUE(prefs.persistent());
        }
        Prefs reopened = Prefs::open(file);
        EXPECT_EQ(reopened.getInt("coins", -1), call.coinsAfter);
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
}

TEST_F(PrefsRecoveryTest, AnEarlierCopyIsNeverOverwrittenByALaterOne) {
    for (const std::string bytes : {"first damage", "second damage"}) {
        // The second pass overwrites the fresh store that the first one left. The two passes can
        // fall within the same second, when a time stamp alone would not tell the copies apart.
        test::writeBytes(file, std::string(2000, bytes[0]) + bytes);
        Prefs prefs = Prefs::open(file);
    }
    const std::vector<fs::path> copies = asideCopies(file);
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> contents = {test::readBytes(copies[0]), test::readBytes(copies[1])};
    // Sorted by content, so the test does not depend on which copy has the lower name: 'f' comes
    // before 's'.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0], std::string(2000, 'f') + "first damage");
    EXPECT_EQ(contents[1], std::string(2000, 's') + "second damage");
    EXPECT_EQ(log.count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace gw
