/*
 * Feeds argument lists to parseCommandLine and compares the error text and the options it returns.
 * An empty error means the line was accepted, so most tests assert on it before they read the
 * options. checkStartScene is a second stage: it takes the parsed options and the number of scenes
 * in the build, so an index can parse and still be refused there. Messages are compared whole, and
 * a reworded one has to be changed here as well.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace gw {
namespace {

TEST(CommandLineTest, AcceptedFlagsFillTheOptions) {
    // Values come both as the next argument and after "=". The bare --validate stands last, so no
    // argument follows that it could take as its folder.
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
    // Without a folder, --validate still sets its flag and leaves validateDir empty.
    EXPECT_EQ(r.options.validateDir, "");
}

TEST(CommandLineTest, ScenarioPlaysInTheWindowUnlessHeadlessAndValidateTakesAnOptionalFolder) {
    // The lone "-" has to be taken as the value of --scenario although it starts with a dash.
    const ParseResult r = parseCommandLine({"--scenario", "-", "--validate", "assets"});
    ASSERT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.scenario, "-");
    EXPECT_EQ(r.options.validateDir, "assets");
}

TEST(CommandLineTest, ScreenshotTakesAFileAndADelayAndBenchFramesACount) {
    // --after is accepted here only because --screenshot is given too; alone it is refused, as a
    // row of RefusedCommandLinesSayWhy shows.
    const ParseResult r = parseCommandLine({"--screenshot", "menu.png", "--after=2.5"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.screenshot, "menu.png");
    EXPECT_DOUBLE_EQ(r.options.screenshotAfter, 2.5);
    // The error is not looked at here, so a refusal would show up as a wrong count.
    EXPECT_EQ(parseCommandLine({"--bench-frames", "600"}).options.benchFrames, 600);
}

TEST(CommandLineTest, WindowSizeFullScreenLevelAndBenchAfterAScenario) {
    // A scenario may be combined with --bench-frames, while --scenario with --screenshot is
    // refused. --fullscreen passes because --headless is absent.
    const ParseResult r =
        parseCommandLine({"--window", "1920x1080", "--fullscreen", "--scene=2", "--level", "7",
                          "--scenario", "-", "--bench-frames", "300"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.windowWidth, 1920);
    EXPECT_EQ(r.options.windowHeight, 1080);
    EXPECT_TRUE(r.options.fullscreen);
    EXPECT_EQ(r.options.level, 7);
    EXPECT_EQ(r.options.benchFrames, 300);
    // The 5 is a count of scenes, so indices 0 to 4 exist. Scene 2 has levels 0 to 20, and level 7
    // lies within them.
    EXPECT_EQ(checkStartScene(r.options, 5), "");
    // A flag given twice counts as given last, as GNU tools take it.
    EXPECT_EQ(parseCommandLine({"--frames", "1", "--frames", "2"}).options.frames, 2);
}

TEST(CommandLineTest, HelpListsEveryOptionOfTheTable) {
    const std::string help = usageText();
    // Each entry is searched for with two spaces before it and one after. The leading spaces keep
    // "--frames N" from being found inside "--bench-frames N", and the trailing one demands a gap
    // before the description even for the longest flag. An option missing from this list is not
    // checked.
    for (const char* flag : {"--headless",
                             "--frames N",
                             "--seconds S",
                             "--frame-time S",
                             "--scenario FILE",
                             "--scene N",
                             "--level N",
                             "--seed N",
                             "--data-dir DIR",
                             "--assets DIR",
                             "--ads KEY=VALUE,...",
                             "--window WxH",
                             "--fullscreen",
                             "--screenshot FILE",
                             "--after S",
                             "--bench-frames N",
                             "--validate [DIR]",
                             "--verbose",
                             "--help",
                             "--version"})
        EXPECT_NE(help.find(std::string("  ") + flag + " "), std::string::npos) << flag;
}

TEST(CommandLineTest, StartScenesAreCheckedAgainstTheBuild) {
    // An empty error marks a start scene that must be accepted.
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Rows sit just past the ends: scene 5 of 5, level 21 where 20 is the last, level 8 where 7 is
    // the last. Scene 1 with level 0 shows that a given 0 differs from no level at all.
    const Case cases[] = {
        {{"--scene", "99"}, "option '--scene': '99' is not a scene of the build (0 to 4)"},
        {{"--scene", "5"}, "option '--scene': '5' is not a scene of the build (0 to 4)"},
        {{"--scene", "2", "--level", "21"},
         "option '--level': '21' is not a level of scene 2 (0 to 20)"},
        {{"--scene", "3", "--level", "8"},
         "option '--level': '8' is not a level of scene 3 (0 to 7)"},
        {{"--scene", "1", "--level", "0"},
         "option '--level' needs '--scene 2', '--scene 3' or '--scene 4'"},
        {{"--scene", "4", "--level", "7"}, ""},
    };
    for (const Case& c : cases) {
        const ParseResult r = parseCommandLine(c.args);
        // Parsing has to succeed for every row, even for scene 99, because only the next call
        // knows how many scenes there are. The label args[1] is the scene number.
        ASSERT_EQ(r.error, "") << c.args[1];
        EXPECT_EQ(checkStartScene(r.options, 5), c.error) << c.args[1];
    }
}

TEST(CommandLineTest, RefusedCommandLinesSayWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Number rows cover more than plain text: "inf" and "nan" are spellings that C's conversions
    // accept, 1e-300 is positive but below 0.0001, and 99999999999999999999 exceeds 64 bits. A
    // --level without any --scene is refused already here, while a scene without levels is refused
    // later by checkStartScene in the same words. The "/" row relies on the root folder existing,
    // and the --assets row on its folder being absent.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "option '--frames' needs a value"},
        {{"--frames", "ten"}, "option '--frames': 'ten' is not a whole number of frames"},
        {{"--frames=-4"}, "option '--frames': '-4' is not a whole number of frames"},
        {{"--seconds", "x"},
         "option '--seconds': 'x' is not a number of seconds from 0 to 1000000"},
        {{"--frame-time", "0"},
         "option '--frame-time': '0' is not a frame time from 0.0001 to 1 s"},
        {{"--seconds", "inf"},
         "option '--seconds': 'inf' is not a number of seconds from 0 to 1000000"},
        {{"--seconds", "1e300"},
         "option '--seconds': '1e300' is not a number of seconds from 0 to 1000000"},
        {{"--seconds", "-1"},
         "option '--seconds': '-1' is not a number of seconds from 0 to 1000000"},
        {{"--frame-time", "nan"},
         "option '--frame-time': 'nan' is not a frame time from 0.0001 to 1 s"},
        {{"--frame-time", "1e-300"},
         "option '--frame-time': '1e-300' is not a frame time from 0.0001 to 1 s"},
        {{"--frame-time", "2"},
         "option '--frame-time': '2' is not a frame time from 0.0001 to 1 s"},
        {{"--frames", "99999999999999999999"},
         "option '--frames': '99999999999999999999' is not a whole number of frames"},
        {{"--scene", "-1"}, "option '--scene': '-1' is not an index"},
        {{"--scene", "2.5"}, "option '--scene': '2.5' is not an index"},
        {{"--level", "1"}, "option '--level' needs '--scene 2', '--scene 3' or '--scene 4'"},
        {{"--assets", "/no/such/folder"}, "option '--assets': '/no/such/folder' is not a folder"},
        {{"--scenario", "/"}, "option '--scenario': '/' is not a scenario file (it is a folder)"},
        {{"--window", "1280"},
         "option '--window': '1280' is not a window size WxH from 160x160 to 16384x16384"},
        {{"--window", "100x100"},
         "option '--window': '100x100' is not a window size WxH from 160x160 to 16384x16384"},
        {{"--window", "1280x720x2"},
         "option '--window': '1280x720x2' is not a window size WxH from 160x160 to 16384x16384"},
        {{"--headless", "--fullscreen"},
         "option '--fullscreen' needs the window; it cannot be used headless"},
        {{"--after", "inf", "--screenshot", "a.png"},
         "option '--after': 'inf' is not a number of seconds from 0 to 1000000"},
        {{"--seed", "-1"}, "option '--seed': '-1' is not a whole number"},
        {{"--level", "a"}, "option '--level': 'a' is not an index"},
        {{"extra"}, "unknown option 'extra'"},
        {{"--screenshot", "a.png", "--after", "soon"},
         "option '--after': 'soon' is not a number of seconds from 0 to 1000000"},
        {{"--after", "1"}, "option '--after' needs '--screenshot FILE'"},
        {{"--headless", "--screenshot", "a.png"},
         "option '--screenshot' needs the window; it cannot be used headless"},
        {{"--bench-frames", "0"},
         "option '--bench-frames': '0' is not a number of frames from 1 to 10000000"},
        {{"--headless", "--bench-frames", "9"},
         "option '--bench-frames' needs the window; it cannot be used headless"},
        {{"--scenario", "a", "--screenshot", "a.png"},
         "option '--screenshot' cannot be used with '--scenario' (scenarios take their own "
         "screenshots)"},
    };
    // EXPECT lets the remaining rows run after a mismatch. Several rows share their first
    // argument, so the printed messages tell them apart.
    for (const Case& c : cases) EXPECT_EQ(parseCommandLine(c.args).error, c.error) << c.args[0];
}

}  // namespace
}  // namespace gw
