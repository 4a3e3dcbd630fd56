/*
 * Checks the analytics client from logEvent to the lines of events.jsonl: which events count as
 * sent or dropped, when they reach the file, and what remains after a torn line, a full disk or an
 * unusable path. Events reach the log at the end of a frame or on flush(), so a test reading the
 * file between frames has to flush first. EventLog::read gives the parsed events, while fileText
 * gives the raw bytes for checks that a parser would hide. Each test works in its own folder,
 * wiped before and after.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SimWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/ServicesSetup.h"
#include "tests/prefs/TempDir.h"

namespace gw::test {

// Sends `count` analytics events from its update, as the game's components do.
class EventSender : public Component {
    GW_COMPONENT_DECL(EventSender)

public:
    // Events to send in the next update. It drops back to zero afterwards, so setting it to 20
    // gives 20 events in one frame and none in the following one.
    int count = 0;
    void update() override {
        for (int i = 0; i < count; ++i)
            AnalyticsClient::current().logEvent("e" + std::to_string(i));
        count = 0;
    }
};
GW_COMPONENT(EventSender);

namespace {

// Reads in binary so that byte counts and comparisons are exact. A file that cannot be opened
// gives an empty string.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AnalyticsClientTest : public SimFixture {
protected:
    AnalyticsClientTest() {
        // Named after the running test, so tests with different names never share a log, even when
        // run at the same time.
        dir = std::filesystem::path(GW_TEST_BINARY_DIR) /
              ("analytics-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left; a folder that does not exist is no
        // error.
        std::filesystem::remove_all(dir);
    }
    ~AnalyticsClientTest() override { std::filesystem::remove_all(dir); }
    AnalyticsClient& client() { return engine.system<AnalyticsClient>(); }
    std::filesystem::path dir;
};

TEST_F(AnalyticsClientTest, TheDependencyCheckAnswersWithTheStatusTheSettingNames) {
    const struct {
        const char* setting;
        DependencyStatus status;
    } cases[] = {
        {"analytics.dependency=available", DependencyStatus::Available},
        {"analytics.dependency=missing", DependencyStatus::UnavailableMissing},
        {"analytics.dependency=other", DependencyStatus::UnavailableOther},
    };
    for (const auto& c : cases) {
        SimWorld world;
        ASSERT_EQ(configureServices(world.engine, c.setting), "");
        std::optional<DependencyStatus> got;
        world.engine.system<AnalyticsClient>().checkAndFixDependencies(
            [&](DependencyStatus s) { got = s; });
        // The check must not answer within the call, only once time has passed.
        EXPECT_FALSE(got);
        world.run(0.2);
        EXPECT_EQ(got, c.status) << c.setting;
    }
}

TEST_F(AnalyticsClientTest, SentEventsAreAppendedToTheLogWithNameGameTimeAndWallTime) {
    ASSERT_EQ(setUpServices(engine, {"", "", dir}), "");
    run(1);
    client().logEvent("Ads_RewardedGranted");
    // From here wall time goes on while game time stands still, so both events must carry a game
    // time of 1.0 although the second is logged a second later.
    Time::setTimeScale(0);
    run(1);
    // Quotes have to be escaped in the JSON line, or the name would not come back unchanged.
    client().logEvent("with \"quotes\"");
    client().flush();
    const auto events = EventLog::read(dir / "events.jsonl");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "Ads_RewardedGranted");
    EXPECT_NEAR(events[0].gameTime, 1.0, 1e-6);
    EXPECT_NEAR(events[1].gameTime, 1.0, 1e-6);  // the game clock stood still
    EXPECT_EQ(events[1].name, "with \"quotes\"");
    // 24 characters ending in Z fit a UTC time with milliseconds, YYYY-MM-DDTHH:MM:SS.mmmZ.
    EXPECT_EQ(events[0].wallTime.size(), 24u);
    EXPECT_EQ(events[0].wallTime.back(), 'Z');
    EXPECT_TRUE(client().sent("Ads_RewardedGranted"));
}

TEST_F(AnalyticsClientTest, EventsAreDroppedWhileCollectionIsOffOrAfterTheCheckSaidUnavailable) {
    client().setAnalyticsCollectionEnabled(false);
    client().logEvent("off");
    client().setAnalyticsCollectionEnabled(true);
    client().logEvent("on");
    ASSERT_EQ(configureServices(engine, "analytics.dependency=disabled"), "");
    // Without a callback the answer still changes the client's state: after it arrives, events are
    // dropped though collection is enabled.
    client().checkAndFixDependencies(nullptr);
    run(0.2);
    client().logEvent("unavailable");
    EXPECT_EQ(client().sentEvents().size(), 1u);
    EXPECT_TRUE(client().sent("on"));
    // "off" and "unavailable"; "on" was logged before the check and stays the one sent event.
    EXPECT_EQ(client().droppedCount(), 2);
}

TEST_F(AnalyticsClientTest, TheEventsOfAFrameAreInTheLogWhenTheFrameEnds) {
    ASSERT_EQ(setUpServices(engine, {"", "", dir}), "");
    EventSender* sender = engine.createObject("sender")->addComponent<EventSender>();
    sender->count = 20;
    // No flush() follows: the tick itself must write what components logged in their updates.
    engine.tick(kFrame);
    EXPECT_EQ(EventLog::read(dir / "events.jsonl").size(), 20u);
    // Logged outside a tick, this event is picked up by the next one. The sender's count is zero
    // by then, so the total is 20 + 1 = 21.
    client().logEvent("between frames");
    engine.tick(kFrame);
    const auto events = EventLog::read(dir / "events.jsonl");
    ASSERT_EQ(events.size(), 21u);
    EXPECT_EQ(events.back().name, "between frames");
}

// A line an earlier run did not finish (a power cut, a full disk before the log was mended) is
// cut off on open, so the next event starts a line of its own instead of being glued onto it.
TEST_F(AnalyticsClientTest, ATornLastLineIsCutOffWhenTheLogIsOpened) {
    const std::string whole = "{\"name\":\"a\",\"game_time\":1,\"wall_time\":\"x\"}\n";
    const struct {
        const char* what;
        std::string before;
        std::string kept;
    } cases[] = {
        {"a torn line after a whole one", whole + "{\"name\":\"b\",\"ga", whole},
        {"nothing but a torn line", "{\"name\":\"b\",\"ga", ""},
        {"a file that ends cleanly", whole, whole},
        {"an empty file", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before the client opens it.
        std::ofstream(dir / "events.jsonl", std::ios::binary) << c.before;
        LogCapture capture;
        ASSERT_EQ(client().setLogFile(dir / "events.jsonl"), "");
        // The warning is expected exactly when something is cut off, so a clean or empty file must
        // open without it.
        EXPECT_EQ(capture.contains(LogLevel::Warning, "did not write whole"), c.before != c.kept);
        client().logEvent("next");
        client().flush();
        const std::string text = fileText(dir / "events.jsonl");
        // Compares raw bytes: EventLog::read skips a torn last line, so it could not show that the
        // whole lines were left untouched.
        ASSERT_EQ(text.substr(0, c.kept.size()), c.kept);
        const auto events = EventLog::read(dir / "events.jsonl");
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().name, "next");
        // In the first row the whole line is kept and "next" follows it, which makes 2; where
        // nothing is kept, "next" stands alone.
        EXPECT_EQ(events.size(), c.kept.empty() ? 1u : 2u);
    }
}

// The disk fills up part-way through a frame's events (here: the process may grow no file by
// more than a few bytes). The part that got written is taken back, one error line says so, and
// the log still holds whole lines only.
TEST_F(AnalyticsClientTest, AFrameWhoseEventsCannotAllBeWrittenLeavesNoPartOfThemInTheLog) {
    ASSERT_EQ(setUpServices(engine, {"", "", dir}), "");
    client().logEvent("first");
    client().flush();
    const std::string before = fileText(dir / "events.jsonl");
    // The size cap is set in a child process, so the parent can go on writing files for the rest
    // of the run.
    const pid_t pid = fork();
    if (pid == 0) {
        // 30 bytes is less than one event's line, whose wall time alone takes 24 characters, so
        // the write breaks off inside the first of the five.
        capFileSize(before.size() + 30);
        LogCapture capture;
        for (int i = 0; i < 5; ++i) client().logEvent("frame event " + std::to_string(i));
        client().flush();
        // One error for the whole frame, not one per event, and it counts all five as missing.
        const bool said = capture.count(LogLevel::Error) == 1 &&
                          capture.contains("5 events of this frame are not in it");
        client().logEvent("after");
        client().flush();
        // _exit skips the fixture's destructor, which would delete the folder the parent still has
        // to read, and GoogleTest's own reporting. The exit code carries the verdict; "after"
        // counts as sent even though the file cannot take it.
        _exit(said && client().sent("after") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Byte for byte the log as it was before the fork: neither a fragment of the failed frame nor
    // "after" is in it.
    EXPECT_EQ(fileText(dir / "events.jsonl"), before);
}

TEST_F(AnalyticsClientTest, ALastLineCutShortByACrashIsLeftOutWhenTheLogIsRead) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "events.jsonl")
        << "{\"name\":\"a\",\"game_time\":1,\"wall_time\":\"x\"}\n{\"name\":\"b\",\"ga";
    // Read directly, without the client opening the file first, so it is the reader itself that
    // has to skip the torn line.
    const auto events = EventLog::read(dir / "events.jsonl");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "a");
}

TEST_F(AnalyticsClientTest, ALogThatCannotBeOpenedKeepsEventsInMemoryAndSaysSo) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    LogCapture capture;
    // "blocker" is a regular file, so no folder or log can be created beneath it and opening must
    // fail.
    EXPECT_NE(client().setLogFile(dir / "blocker" / "events.jsonl"), "");
    EXPECT_TRUE(capture.contains(LogLevel::Error, "kept in memory"));
    client().logEvent("kept");
    EXPECT_TRUE(client().sent("kept"));
}

}  // namespace
}  // namespace gw::test
