#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace gw {
namespace {

TEST(CommandLineTest, AcceptedFlagsFillTheOptions) {
    const ParseResult r = parseCommandLine({"--headless", "--frames", "120", "--seed=9",
                                            "--data-dir", "/tmp/gw", "--scene", "2", "--validate"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_TRUE(r.options.seedSet);
    EXPECT_EQ(r.options.seed, 9u);
    EXPECT_EQ(r.options.dataDir, "/tmp/gw");
    EXPECT_EQ(r.options.scene, 2);
    EXPECT_TRUE(r.options.validate);
    EXPECT_EQ(r.options.validateDir, "");
}

TEST(CommandLineTest, ScenarioPlaysInTheWindowUnlessHeadlessAndValidateTakesAnOptionalFolder) {
    const ParseResult r = parseCommandLine({"--scenario", "-", "--validate", "assets"});
    ASSERT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.scenario, "-");
    EXPECT_EQ(r.options.validateDir, "assets");
}

TEST(CommandLineTest, ScreenshotTakesAFileAndADelayAndBenchFramesACount) {
    const ParseResult r = parseCommandLine({"--screenshot", "menu.png", "--after=2.5"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.screenshot, "menu.png");
    EXPECT_DOUBLE_EQ(r.options.screenshotAfter, 2.5);
    EXPECT_EQ(parseCommandLine({"--bench-frames", "600"}).options.benchFrames, 600);
}

TEST(CommandLineTest, RefusedCommandLinesSayWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "option '--frames' needs a value"},
        {{"--frames", "ten"}, "option '--frames': 'ten' is not a whole number of frames"},
        {{"--frames=-4"}, "option '--frames': '-4' is not a whole number of frames"},
        {{"--seconds", "x"}, "option '--seconds': 'x' is not a number of seconds"},
        {{"--frame-time", "0"}, "option '--frame-time': '0' is not a frame time between 0 and 1 s"},
        {{"--seed", "-1"}, "option '--seed': '-1' is not a whole number"},
        {{"--level", "a"}, "option '--level': 'a' is not an index"},
        {{"extra"}, "unknown option 'extra'"},
        {{"--screenshot", "a.png", "--after", "soon"},
         "option '--after': 'soon' is not a number of seconds"},
        {{"--after", "1"}, "option '--after' needs '--screenshot FILE'"},
        {{"--headless", "--screenshot", "a.png"},
         "option '--screenshot' needs the window; it cannot be used headless"},
        {{"--bench-frames", "0"},
         "option '--bench-frames': '0' is not a positive number of frames"},
        {{"--headless", "--bench-frames", "9"},
         "option '--bench-frames' needs the window; it cannot be used headless"},
        {{"--scenario", "a", "--screenshot", "a.png"},
         "option '--screenshot' cannot be used with '--scenario' (scenarios take their own "
         "screenshots)"},
    };
    for (const Case& c : cases) EXPECT_EQ(parseCommandLine(c.args).error, c.error) << c.args[0];
}

}  // namespace
}  // namespace gw
