#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/graphics/ImageFile.h"

namespace gw {
namespace {

// The game itself, started the way a person or the README does, on a small yard scene.
TEST(ScreenshotCommandTest, TheGameWritesAScreenshotOfItsWindowAndQuits) {
    const auto dir = std::filesystem::path(GW_TEST_BINARY_DIR) / "screenshot-run";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto shot = dir / "shot.png";
    const std::string command = std::string(GW_GROUNDWORK) + " --assets " + GW_RENDER_ASSETS +
                                " --screenshot " + shot.string() + " --after 0.5 --data-dir " +
                                (dir / "data").string() + " 2>" + (dir / "log.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    Bitmap image;
    std::string error;
    ASSERT_TRUE(loadImage(shot, image, error)) << error;
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    const uint8_t* sky = image.pixel(640, 5);
    const uint8_t* ground = image.pixel(640, 700);
    EXPECT_GT(sky[2], sky[0]);
    EXPECT_GT(ground[1], ground[0]);
    EXPECT_GT(ground[1], ground[2]);
    // The orange crate and the red post stand out from sky and ground.
    int warm = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.pixel(x, y);
            warm += p[0] > 120 && p[0] > p[1] + 40 && p[0] > p[2] + 60;
        }
    EXPECT_GT(warm, 5000);
}

// A scenario played in the window takes its screenshots from the window.
TEST(ScreenshotCommandTest, AScenarioInTheWindowWritesItsScreenshots) {
    const auto dir = std::filesystem::path(GW_TEST_BINARY_DIR) / "scenario-run";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto shot = dir / "yard.png";
    std::ofstream(dir / "shot.scenario") << "boot\nwait 0.2\nscreenshot " << shot.string() << "\n";
    const std::string command = std::string(GW_GROUNDWORK) + " --assets " + GW_RENDER_ASSETS +
                                " --scenario " + (dir / "shot.scenario").string() + " --data-dir " +
                                (dir / "data").string() + " >" + (dir / "out.txt").string() +
                                " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    Bitmap image;
    std::string error;
    ASSERT_TRUE(loadImage(shot, image, error)) << error;
    EXPECT_EQ(image.width, 1280);
    EXPECT_EQ(image.height, 720);
    const uint8_t* sky = image.pixel(640, 5);
    EXPECT_GT(sky[2], sky[0]);  // the yard's sky, drawn
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// The real game from its first launch: the consent popup answered in the window, the menu
// reached, and its panels drawn where the UI places them (not a blank or background picture).
TEST(ScreenshotCommandTest, TheGameReachesTheMenuAndDrawsItsPanels) {
    const auto dir = std::filesystem::path(GW_TEST_BINARY_DIR) / "menu-run";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto shot = dir / "menu.png";
    std::ofstream(dir / "menu.scenario")
        << "boot\nuntil active /Canvas/GDPR_Popup within 5\ntap /Canvas/GDPR_Popup/acceptBtn\n"
           "until scene == 1 within 5\nuntil active /Canvas/menuPanel/playBtn within 2\n"
           "wait 0.5\nscreenshot "
        << shot.string() << "\n";
    const std::string command =
        std::string(GW_GROUNDWORK) + " --scenario " + (dir / "menu.scenario").string() +
        " --data-dir " + (dir / "data").string() + " >" + (dir / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    Bitmap image;
    std::string error;
    ASSERT_TRUE(loadImage(shot, image, error)) << error;
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    // The PLAY button sits in the middle of the screen, the background shows at the left edge.
    const uint8_t* play = image.pixel(600, 330);
    const uint8_t* background = image.pixel(40, 420);
    const int difference = std::abs(play[0] - background[0]) + std::abs(play[1] - background[1]) +
                           std::abs(play[2] - background[2]);
    EXPECT_GT(difference, 120);
    // Every panel row of buttons differs from the background somewhere along it.
    for (int y : {330, 487, 670}) {
        int differing = 0;
        for (int x = 0; x < image.width; x += 4) {
            const uint8_t* p = image.pixel(x, y);
            differing += std::abs(p[0] - background[0]) + std::abs(p[1] - background[1]) +
                             std::abs(p[2] - background[2]) >
                         60;
        }
        EXPECT_GT(differing, 40) << "row " << y;
    }
}

}  // namespace
}  // namespace gw
