#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessHost.h"
#include "engine/automation/ScenarioParser.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/ImageFile.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/DesktopShell.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "tests/render/LayoutCheck.h"

// The real game's panels laid out on screens of several shapes: in every open panel no two
// texts overlap, no text is partly hidden by what is drawn over it, and nothing leaves the
// screen. With GW_LAYOUT_SHOTS set, each checked screen is also written as a picture under
// the test's folder (layout/SCREEN/STATE.png), to look at.
namespace gw {
namespace {

struct ScreenShape {
    const char* name;
    int width, height;
};

std::ostream& operator<<(std::ostream& os, const ScreenShape& s) {
    return os << s.name;
}

// The game in a window of one shape, played by scenario lines like a test player's, its UI
// painted and read back when a layout is checked.
class LayoutTest : public testing::TestWithParam<ScreenShape> {
protected:
    void SetUp() override {
        const ScreenShape& shape = GetParam();
        dir_ = std::filesystem::path(GW_TEST_BINARY_DIR) / "layout" / shape.name;
        const auto data =
            dir_ /
            ("data-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        WindowSettings settings;
        settings.width = shape.width;
        settings.height = shape.height;
        settings.vsync = false;
        WindowFailure failure;
        std::string error;
        LogCapture quiet;
        window_ = Window::open(settings, failure, error);
        ASSERT_NE(window_, nullptr) << error;
        renderer_ = Renderer::create(error);
        ASSERT_NE(renderer_, nullptr) << error;
        options_.dataDir = data.string();
        host_ = std::make_unique<HeadlessHost>(options_);
        shell_ = DesktopShell::create(host_->engine(), *window_, error);
        ASSERT_NE(shell_, nullptr) << error;
        syncScreenSize(host_->engine(), *window_);
        out_ = std::tmpfile();
        runner_ = std::make_unique<ScenarioRunner>(*host_, out_);
    }
    void TearDown() override {
        runner_.reset();
        if (out_) std::fclose(out_);
        shell_.reset();
        host_.reset();
        renderer_.reset();
        window_.reset();
    }

    // Plays scenario lines; false when one of them failed.
    bool play(const std::string& lines) {
        const ParsedScenario parsed = parseScenario(lines);
        if (parsed.errorLine != 0) {
            ADD_FAILURE() << "line " << parsed.errorLine << ": " << parsed.error;
            return false;
        }
        const bool held = runner_->run(parsed.scenario) == 0;
        EXPECT_TRUE(held) << "the scenario lines failed:\n" << lines;
        return held;
    }
    GameObject* object(const char* path) {
        GameObject* o = host_->engine().findByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    void show(const char* path, bool active = true) {
        if (GameObject* o = object(path)) o->setActive(active);
    }

    // Panels opened (and others closed) directly, each checked after two frames.
    struct Shown {
        const char* state;
        std::vector<const char*> hide, show;
        const char* panel;
    };
    void showAndCheck(const std::vector<Shown>& steps) {
        for (const Shown& step : steps) {
            for (const char* path : step.hide) show(path, false);
            for (const char* path : step.show) show(path);
            ASSERT_TRUE(play("frames 2\n"));
            check(step.state, {step.panel});
        }
    }

    // Paints the UI as the window shows it and checks the layout of the panels under `roots`.
    void check(const std::string& state, const std::vector<std::string>& roots) {
        const int w = window_->drawableWidth(), h = window_->drawableHeight();
        const bool shots = std::getenv("GW_LAYOUT_SHOTS") != nullptr;
        if (shots) renderer_->render(host_->engine(), w, h);
        shell_->paint();
        if (shots) {
            std::string error;
            EXPECT_TRUE(savePng(dir_ / (state + ".png"), renderer_->capture(), error)) << error;
        }
        window_->swap();
        size_t seen = 0;
        for (const UiDrawn& d : shell_->ui().drawn())
            for (const std::string& root : roots) seen += d.object->path().starts_with(root);
        EXPECT_GT(seen, 0u) << state << ": nothing of " << roots.front() << " was drawn";
        for (const std::string& fault :
             test::layoutFaults(shell_->ui().drawn(), roots, {float(w), float(h)}))
            ADD_FAILURE() << state << ": " << fault;
    }

    std::filesystem::path dir_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    Options options_;
    std::unique_ptr<HeadlessHost> host_;
    std::unique_ptr<DesktopShell> shell_;
    std::FILE* out_ = nullptr;
    std::unique_ptr<ScenarioRunner> runner_;
};

TEST_P(LayoutTest, BootAndMenuPanels) {
    ASSERT_TRUE(play("boot\nuntil active /Canvas/GDPR_Popup within 5\n"));
    check("consent", {"/Canvas/GDPR_Popup"});
    ASSERT_TRUE(play("tap /Canvas/GDPR_Popup/acceptBtn\nuntil active /Canvas/splashBg within 2\n"));
    check("splash", {"/Canvas/splashBg"});
    ASSERT_TRUE(
        play("until scene == 1 within 5\nuntil active /Canvas/menuPanel/playBtn within 2\n"
             "wait 0.5\n"));
    check("menu", {"/Canvas/menuPanel"});
    // Each side panel as its button opens it (with its opening tween played).
    const std::pair<const char*, const char*> sidePanels[] = {{"settingBtn", "settingPanel"},
                                                              {"shopBtn", "shopPanel"},
                                                              {"rateusBtn", "rateUsPanel"},
                                                              {"exitBtn", "exitPanel"}};
    for (const auto& [button, name] : sidePanels) {
        const std::string path = std::string("/Canvas/") + name;
        ASSERT_TRUE(play(std::string("tap /Canvas/menuPanel/") + button + "\nwait 1\n"));
        check(name, {path});
        show(path.c_str(), false);
        show("/Canvas/menuPanel");
    }
    // The controls page over the settings, with a row for every action.
    ASSERT_TRUE(
        play("tap /Canvas/menuPanel/settingBtn\nwait 1\n"
             "tap /Canvas/settingPanel/controlsBtn\nframes 2\n"));
    check("controlsPanel", {"/Canvas/controlsPanel"});
    show("/Canvas/controlsPanel", false);
    show("/Canvas/settingPanel", false);
    show("/Canvas/menuPanel");
    show("/Canvas/dailyRewardsPanel");
    ASSERT_TRUE(play("frames 2\n"));
    check("dailyRewardsPanel", {"/Canvas/dailyRewardsPanel"});
    show("/Canvas/dailyRewardsPanel", false);
    // The panels that take the front panel's place, and the rewarded-ad dialog counting and
    // after a failed load with its close button.
    showAndCheck(
        {{"modesPanel", {"/Canvas/menuPanel"}, {"/Canvas/modesPanel"}, "/Canvas/modesPanel"},
         {"levelSelectionPanel",
          {"/Canvas/modesPanel"},
          {"/Canvas/levelSelectionPanel"},
          "/Canvas/levelSelectionPanel"},
         {"RacelvlSelectionPanel",
          {"/Canvas/levelSelectionPanel"},
          {"/Canvas/RacelvlSelectionPanel"},
          "/Canvas/RacelvlSelectionPanel"},
         {"puzzlelvlSelectionPanel",
          {"/Canvas/RacelvlSelectionPanel"},
          {"/Canvas/puzzlelvlSelectionPanel"},
          "/Canvas/puzzlelvlSelectionPanel"},
         {"loadingPanel",
          {"/Canvas/puzzlelvlSelectionPanel"},
          {"/Canvas/loadingPanel"},
          "/Canvas/loadingPanel"},
         {"rewardDialog",
          {"/Canvas/loadingPanel"},
          {"/Canvas/menuPanel", "/Canvas/rewardDialog"},
          "/Canvas/rewardDialog"},
         {"rewardDialog_failed",
          {"/Canvas/rewardDialog/counterText"},
          {"/Canvas/rewardDialog/loadFailedText", "/Canvas/rewardDialog/crossBtn"},
          "/Canvas/rewardDialog"}});
}

// Every construction level: its task panel, its driving screen (the machine's controls, the
// level's own buttons and bars), with the objective shown, and paused.
TEST_P(LayoutTest, ConstructionLevels) {
    const std::vector<std::string> hud = {"/Canvas/upperPanel",      "/Canvas/badges",
                                          "/Canvas/controls",        "/Canvas/taskButtons",
                                          "/Canvas/gamePLaytextImg", "/Levels"};
    for (int level = 0; level < 21; ++level) {
        const std::string n = std::to_string(level);
        ASSERT_TRUE(play("pref set levelNumber int " + n +
                         "\nscene 2\nuntil active /Canvas/textPanel/okBtn within 13\n"
                         "until inactive /Canvas/fadePanel within 3\n"));
        check("level" + n + "_task", {"/Canvas/textPanel"});
        ASSERT_TRUE(play("tap /Canvas/textPanel/okBtn\nframes 30\n"));
        check("level" + n + "_hud", hud);
        ASSERT_TRUE(play("tap /Canvas/upperPanel/objectiveBtn\nwait 0.5\n"));
        check("level" + n + "_objective", hud);
        ASSERT_TRUE(play("tap /Canvas/upperPanel/pauseBtn\nframes 2\n"));
        check("level" + n + "_pause", {"/Canvas/pausepanel"});
    }
}

// The end of a level: won (with the doubled coins shown), failed (with the time-up banner),
// and the dialogs and the loading panel.
TEST_P(LayoutTest, ConstructionPanels) {
    ASSERT_TRUE(
        play("pref set levelNumber int 3\nscene 2\n"
             "until active /Canvas/textPanel/okBtn within 13\n"));
    const char* finish = "/Canvas/levelfinishpanel";
    const char* failed = "/Canvas/levelFailedPanel";
    const char* dialog = "/Canvas/rewardDialog";
    showAndCheck(
        {{"congrats", {"/Canvas/textPanel"}, {"/Canvas/congratsPanel"}, "/Canvas/congratsPanel"},
         {"finish", {"/Canvas/congratsPanel"}, {finish}, finish},
         {"finish_doubled",
          {"/Canvas/levelfinishpanel/doubleCoinBtn"},
          {"/Canvas/levelfinishpanel/twoXrewardPanel"},
          finish},
         {"failed_timeup", {finish}, {failed, "/Canvas/levelFailedPanel/failedPanel"}, failed},
         {"failed", {"/Canvas/levelFailedPanel/failedPanel"}, {}, failed},
         {"rewardDialog", {failed}, {dialog}, dialog},
         {"rewardDialog_failed",
          {"/Canvas/rewardDialog/counterText"},
          {"/Canvas/rewardDialog/loadFailedText", "/Canvas/rewardDialog/crossBtn"},
          dialog},
         {"loading", {dialog}, {"/Canvas/loadingPanel"}, "/Canvas/loadingPanel"}});
}

// The puzzle mode's screen and its panels: finished (the window beside the finished picture,
// with the doubled coins), lost, failed, paused, the rewarded-ad dialog and the loading panel.
TEST_P(LayoutTest, PuzzlePanels) {
    ASSERT_TRUE(play("pref set puzzleLevel int 0\nscene 4\nframes 30\n"));
    check("puzzle_hud", {"/Canvas/hud"});
    const char* finish = "/Canvas/finishPanel";
    const char* dialog = "/Canvas/rewardDialog";
    showAndCheck(
        {{"puzzle_congrats", {}, {"/Canvas/congratsPanel"}, "/Canvas/congratsPanel"},
         {"puzzle_finish", {"/Canvas/congratsPanel"}, {finish}, finish},
         {"puzzle_finish_doubled",
          {"/Canvas/finishPanel/twoXCoinBtn"},
          {"/Canvas/finishPanel/twoXrewardPanel"},
          finish},
         {"puzzle_lost", {finish}, {"/Canvas/losePanel"}, "/Canvas/losePanel"},
         {"puzzle_failed", {"/Canvas/losePanel"}, {"/Canvas/failPanel"}, "/Canvas/failPanel"},
         {"puzzle_pause", {"/Canvas/failPanel"}, {"/Canvas/pausePanel"}, "/Canvas/pausePanel"},
         {"puzzle_rewardDialog", {"/Canvas/pausePanel"}, {dialog}, dialog},
         {"puzzle_rewardDialog_failed",
          {"/Canvas/rewardDialog/counterText"},
          {"/Canvas/rewardDialog/loadFailedText", "/Canvas/rewardDialog/crossBtn"},
          dialog},
         {"puzzle_loading", {dialog}, {"/Canvas/loadingPanel"}, "/Canvas/loadingPanel"}});
}

// Wide and narrow phones and monitors: 16:9, 4:3, 16:10 and 21:9.
// The keys' focus on the real settings panel: a white frame round the focused slider, moving
// down to the effects and back up to the music with the arrows, read from the window's pixels.
TEST_P(LayoutTest, TheFocusFrameMovesBetweenTheSettingsPanelsControls) {
    ASSERT_TRUE(
        play("boot\nuntil active /Canvas/GDPR_Popup within 5\n"
             "tap /Canvas/GDPR_Popup/acceptBtn\nuntil scene == 1 within 5\n"
             "until active /Canvas/menuPanel/settingBtn within 2\n"
             "tap /Canvas/menuPanel/settingBtn\nwait 1\n"));
    GameObject* music = object("/Canvas/settingPanel/musicSlider");
    GameObject* effects = object("/Canvas/settingPanel/effectsSlider");
    ASSERT_TRUE(music && effects);
    // A point on the white band beside a control's left edge, half way up, at the canvas's scale.
    const auto framed = [](const Bitmap& shot, const GameObject& control) {
        const RectTransform& t = *control.getComponent<RectTransform>();
        const Rect r = t.screenRect();
        const float scale = r.width / t.sizeDelta.x;  // the canvas's, as the frame is drawn
        const float band = (UiRenderer::kFocusGap + UiRenderer::kFocusWhite / 2.f) * scale;
        const int x = static_cast<int>(r.x - band);
        const int y = shot.height - 1 - static_cast<int>(r.y + r.height / 2.f);
        const uint8_t* p = shot.pixel(x, y);
        return p[0] > 245 && p[1] > 245 && p[2] > 245;
    };
    const auto painted = [this] {
        renderer_->render(host_->engine(), window_->drawableWidth(), window_->drawableHeight());
        shell_->paint();
        Bitmap shot = renderer_->capture();
        window_->swap();
        return shot;
    };
    // Opened by a tap: no frame until a key is used.
    Bitmap shot = painted();
    EXPECT_FALSE(framed(shot, *music));
    ASSERT_TRUE(play("key Down down\nkey Down up\nframes 2\n"));
    shot = painted();
    EXPECT_TRUE(framed(shot, *effects));
    EXPECT_FALSE(framed(shot, *music));
    ASSERT_TRUE(play("key Up down\nkey Up up\nframes 2\n"));
    shot = painted();
    EXPECT_TRUE(framed(shot, *music));
    EXPECT_FALSE(framed(shot, *effects));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutTest,
    testing::Values(ScreenShape{"16x9", 1280, 720}, ScreenShape{"4x3", 1024, 768},
                    ScreenShape{"16x10", 1280, 800}, ScreenShape{"21x9", 1680, 720}),
    [](const testing::TestParamInfo<ScreenShape>& shape) { return std::string(shape.param.name); });

}  // namespace
}  // namespace gw
