/*
 * Checks what an undamaged Prefs store promises: values come back exactly after reopening, an
 * absent key gives the caller's fallback, and one key can hold a value of each type side by side.
 * The three tests of exact values share roundTrip, which writes through one store and reads
 * through a second one on the same file, so a value that never reached the file shows up as a
 * mismatch. The last two tests cover opening, where missing folders are created and a folder that
 * cannot be made leaves the store working in memory.
 */
#include "engine/prefs/Prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "tests/prefs/TempDir.h"

namespace gw {
namespace {

using ::testing::HasSubstr;

class PrefsTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // Built from `dir`, which must therefore be declared before it.
    std::filesystem::path file = dir / "prefs.db";
    LogCapture log;
};

// Writes each value under a key of its own, reopens the file and reads them all back.
template <typename T, typename Set, typename Get>
std::vector<T> roundTrip(const std::filesystem::path& file, const std::vector<T>& values, Set set,
                         Get get) {
    {
        // The block destroys the writing store before the file is opened again. The results of
        // `set` are not checked here; a failed write shows up as the getter's fallback in the list
        // returned.
        Prefs prefs = Prefs::open(file);
        for (std::size_t i = 0; i < values.size(); ++i)
            set(prefs, "k" + std::to_string(i), values[i]);
    }
    Prefs prefs = Prefs::open(file);
    std::vector<T> back;
    for (std::size_t i = 0; i < values.size(); ++i)
        back.push_back(get(prefs, "k" + std::to_string(i)));
    return back;
}

// Floats are compared as bits because == would call 0 and -0 equal and a NaN unequal to itself.
std::vector<std::uint32_t> bitsOf(const std::vector<float>& values) {
    std::vector<std::uint32_t> bits;
    for (float v : values) bits.push_back(std::bit_cast<std::uint32_t>(v));
    return bits;
}

TEST_F(PrefsTest, IntegersReadBackExactlyAfterReopening) {
    const std::vector<std::int32_t> values = {0,
                                              1,
                                              -1,
                                              1500,
                                              std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max()};
    const auto set = [](Prefs& p, const std::string& k, std::int32_t v) { return p.setInt(k, v); };
    // The fallback 7 is not among the values, so a lost key cannot pass for a stored 0. The float
    // and text tests choose their fallbacks the same way.
    const auto get = [](Prefs& p, const std::string& k) { return p.getInt(k, 7); };
    EXPECT_EQ(roundTrip(file, values, set, get), values);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(PrefsTest, FloatsReadBackBitForBitAfterReopening) {
    using Limits = std::numeric_limits<float>;
    // Beyond plain numbers these are the values a detour through text or arithmetic could change:
    // the sign of zero, the smallest denormal, the infinities and the payload bits of a NaN.
    const std::vector<float> values = {0.f,
                                       -0.f,
                                       1.f,
                                       0.4f,
                                       1.f / 3.f,
                                       Limits::denorm_min(),
                                       Limits::max(),
                                       Limits::lowest(),
                                       Limits::infinity(),
                                       -Limits::infinity(),
                                       Limits::quiet_NaN(),
                                       std::bit_cast<float>(0x7fc12345u)};  // NaN with a payload
    const auto set = [](Prefs& p, const std::string& k, float v) { return p.setFloat(k, v); };
    const auto get = [](Prefs& p, const std::string& k) { return p.getFloat(k, 7.f); };
    EXPECT_EQ(bitsOf(roundTrip(file, values, set, get)), bitsOf(values));
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(PrefsTest, TextsReadBackExactlyAfterReopening) {
    // The empty text must differ from an absent key, and "0101" must not turn into a number. The
    // text with a zero byte needs its length, 3 + 1 + 6 = 10, or it would end after "nul". The
    // quote and the SQL after it must come back as plain text.
    const std::vector<std::string> values = {"",
                                             "1",
                                             "-1",
                                             "0101",
                                             "Grüße, ✓",
                                             std::string("nul\0inside", 10),
                                             "'); DROP TABLE prefs; --",
                                             std::string(100000, 'x')};
    const auto set = [](Prefs& p, const std::string& k, const std::string& v) {
        return p.setString(k, v);
    };
    const auto get = [](Prefs& p, const std::string& k) { return p.getString(k, "absent"); };
    EXPECT_EQ(roundTrip(file, values, set, get), values);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(PrefsTest, AbsentKeysReadAsTheValueTheCallerNames) {
    Prefs prefs = Prefs::inMemory();
    // With no fallback named, the getters give 0, 0.f and an empty text.
    EXPECT_EQ(prefs.getInt("coins"), 0);
    EXPECT_EQ(prefs.getInt("npa", -1), -1);
    EXPECT_EQ(prefs.getFloat("musicvalue"), 0.f);
    EXPECT_EQ(prefs.getFloat("musicvalue", 2.5f), 2.5f);
    EXPECT_EQ(prefs.getString("IABTCF_PurposeConsents"), "");
    EXPECT_EQ(prefs.getString("npa", "-1"), "-1");
    EXPECT_FALSE(prefs.hasKey("coins"));
    EXPECT_FALSE(prefs.hasKey("coins", PrefType::Int));
}

TEST_F(PrefsTest, KeysAreExactAndCaseSensitive) {
    Prefs prefs = Prefs::open(file);
    prefs.setInt("played1", 1);
    // The empty text is a key like any other.
    prefs.setInt("", 5);
    EXPECT_EQ(prefs.getInt("played1"), 1);
    EXPECT_EQ(prefs.getInt("", -1), 5);
    // Each differs from the stored key in one way: case, a longer or shorter name, or a space at
    // either end.
    for (const char* other : {"Played1", "played12", "played", " played1", "played1 "}) {
        EXPECT_FALSE(prefs.hasKey(other)) << other;
    }
}

TEST_F(PrefsTest, OneKeyWrittenAsTextThenAsIntegerKeepsBoth) {
    {
        Prefs prefs = Prefs::open(file);
        prefs.setString("npa", "1");
        prefs.setInt("npa", 1);
    }
    Prefs prefs = Prefs::open(file);
    EXPECT_EQ(prefs.getInt("npa", -1), 1);
    EXPECT_EQ(prefs.getString("npa", "-1"), "1");
    // No conversion between types: the stored integer 1 is not offered as a float, so the fallback
    // comes back.
    EXPECT_EQ(prefs.getFloat("npa", -1.f), -1.f);
    EXPECT_TRUE(prefs.hasKey("npa"));
    EXPECT_TRUE(prefs.hasKey("npa", PrefType::Int));
    EXPECT_TRUE(prefs.hasKey("npa", PrefType::String));
    EXPECT_FALSE(prefs.hasKey("npa", PrefType::Float));
}

TEST_F(PrefsTest, RewritingOneTypeOfAKeyLeavesItsOtherTypeAlone) {
    Prefs prefs = Prefs::open(file);
    prefs.setString("npa", "0");
    prefs.setInt("npa", 0);
    // Replaces the integer 0 only; the text "0" under the same key must stay.
    prefs.setInt("npa", 1);
    EXPECT_EQ(prefs.getInt("npa", -1), 1);
    EXPECT_EQ(prefs.getString("npa", "-1"), "0");
}

TEST_F(PrefsTest, OpeningCreatesTheFileAndItsFolders) {
    // Only `dir` exists at this point, so opening has to make both a and a/b.
    const std::filesystem::path nested = dir / "a/b/prefs.db";
    Prefs prefs = Prefs::open(nested);
    // Nothing has been set yet: opening alone creates the file.
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));
    EXPECT_TRUE(prefs.persistent());
    EXPECT_EQ(prefs.file(), nested);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(PrefsTest, AStoreWhoseFolderCannotBeMadeKeepsValuesInMemory) {
    // A regular file stands where the folder would have to be. Unlike missing permissions, this
    // stops a privileged user too.
    test::writeBytes(dir / "blocker", "not a folder");
    const std::filesystem::path blocked = dir / "blocker/prefs.db";
    Prefs prefs = Prefs::open(blocked);
    // ASSERT, because the next lines read the first log line.
    ASSERT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_THAT(log.lines()[0].text, HasSubstr(blocked.string()));
    EXPECT_THAT(log.lines()[0].text, HasSubstr("keeping settings in memory"));
    EXPECT_FALSE(prefs.persistent());
    // True means that the store holds the value, not that it is on disk.
    EXPECT_TRUE(prefs.setInt("coins", 1500));
    EXPECT_EQ(prefs.getInt("coins"), 1500);
    EXPECT_EQ(test::readBytes(dir / "blocker"), "not a folder");
}

}  // namespace
}  // namespace gw
