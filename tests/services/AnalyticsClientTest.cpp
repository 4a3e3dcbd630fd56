#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SimWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/ServicesSetup.h"

namespace gw::test {
namespace {

class AnalyticsClientTest : public SimFixture {
protected:
    AnalyticsClientTest() {
        dir = std::filesystem::path(GW_TEST_BINARY_DIR) /
              ("analytics-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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
        EXPECT_FALSE(got);
        world.run(0.2);
        EXPECT_EQ(got, c.status) << c.setting;
    }
}

TEST_F(AnalyticsClientTest, SentEventsAreAppendedToTheLogWithNameGameTimeAndWallTime) {
    ASSERT_EQ(setUpServices(engine, {"", "", dir}), "");
    run(1);
    client().logEvent("Ads_RewardedGranted");
    Time::setTimeScale(0);
    run(1);
    client().logEvent("with \"quotes\"");
    const auto events = EventLog::read(dir / "events.jsonl");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "Ads_RewardedGranted");
    EXPECT_NEAR(events[0].gameTime, 1.0, 1e-6);
    EXPECT_NEAR(events[1].gameTime, 1.0, 1e-6);  // the game clock stood still
    EXPECT_EQ(events[1].name, "with \"quotes\"");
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
    client().checkAndFixDependencies(nullptr);
    run(0.2);
    client().logEvent("unavailable");
    EXPECT_EQ(client().sentEvents().size(), 1u);
    EXPECT_TRUE(client().sent("on"));
    EXPECT_EQ(client().droppedCount(), 2);
}

TEST_F(AnalyticsClientTest, ALastLineCutShortByACrashIsLeftOutWhenTheLogIsRead) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "events.jsonl")
        << "{\"name\":\"a\",\"game_time\":1,\"wall_time\":\"x\"}\n{\"name\":\"b\",\"ga";
    const auto events = EventLog::read(dir / "events.jsonl");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "a");
}

TEST_F(AnalyticsClientTest, ALogThatCannotBeOpenedKeepsEventsInMemoryAndSaysSo) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    LogCapture capture;
    EXPECT_NE(client().setLogFile(dir / "blocker" / "events.jsonl"), "");
    EXPECT_TRUE(capture.contains(LogLevel::Error, "kept in memory"));
    client().logEvent("kept");
    EXPECT_TRUE(client().sent("kept"));
}

}  // namespace
}  // namespace gw::test
