/*
 * Runs ads from the simulated network over a full-screen game button and checks who gets the
 * screen and the presses. Each test asks the network for an ad or the inspector, runs frames so
 * that it appears, then compares pixels of the captured frame and clicks at points taken from the
 * overlay's layout. The button's counter tells whether a press got through to the game.
 */
#include "DesktopFixture.h"
#include "SdlEvents.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/BannerView.h"
#include "engine/services/RewardedAd.h"
#include "engine/ui/Button.h"

namespace gw::test {
namespace {

// The game's screen is one big button; the simulated network's ads come over it.
class AdOverlayTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        PlayerPrefs::use(&prefs_);
        for (int f = 0; f < kAdFormatCount; ++f) {
            FormatBehaviour& b = network().settings().of(static_cast<AdFormat>(f));
            // With no latency, a load is answered within the single frame the tests run before
            // looking at the result.
            b.latencyMin = b.latencyMax = 0.0;
        }
        Image* game = image("game", nullptr, 0, 0, kScreenWidth, kScreenHeight, kGreenish);
        game->gameObject().addComponent<Button>()->onClick.add([this] { gameClicks_++; });
    }
    void TearDown() override {
        DesktopTest::TearDown();
        // prefs_ is destroyed before the base class's engine_, so the global pointer has to be
        // dropped here, while its target still exists.
        PlayerPrefs::use(nullptr);
    }
    AdNetwork& network() { return engine_.system<AdNetwork>(); }
    void click(Vec2 p) {
        // Press and release are both handed over before the one tick in frame(), so a click costs
        // a single frame.
        shell_->input().handle(mouseButton(true, p, kScreenHeight));
        shell_->input().handle(mouseButton(false, p, kScreenHeight));
        frame();
    }
    static Vec2 centre(const Rect& r) { return r.center(); }
    AdOverlay::Layout layout() const {
        return shell_->overlay().layout({float(kScreenWidth), float(kScreenHeight)});
    }

    static constexpr Color kGreenish{0.3f, 0.6f, 0.3f, 1.f};
    Prefs prefs_ = Prefs::inMemory();
    LogCapture log_;  // the network's lines
    int gameClicks_ = 0;
};

TEST_F(AdOverlayTest, AShowingAdCoversTheGameAndClosingItEarlyForfeitsTheReward) {
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::load("unit-r", {}, [&](std::shared_ptr<RewardedAd> a, const AdError*) { ad = a; });
    frame();
    ASSERT_NE(ad, nullptr);
    bool rewarded = false;
    ad->show([&](const Reward&) { rewarded = true; });
    const Bitmap shot = frame();

    auto badge = [](const Rgb& c) { return c.r > 200 && c.g > 150 && c.b < 80; };  // "TEST AD"
    auto game = [](const Rgb& c) { return c == rgbOf(kGreenish); };
    const Rect screen{0, 0, float(kScreenWidth), float(kScreenHeight)};
    // Not one pixel of the button's colour may remain: the ad hides the whole game.
    EXPECT_EQ(count(shot, screen, game), 0);
    EXPECT_GT(count(shot, screen, badge), 200);
    ASSERT_TRUE(layout().fullScreenAd);

    click({20, 20});  // on the ad, over the game's button
    EXPECT_EQ(gameClicks_, 0);
    EXPECT_EQ(network().showingAd(), ad.get());
    click(centre(layout().closeButton));
    EXPECT_EQ(network().showingAd(), nullptr);
    // One more frame gives a wrongly granted reward the chance to arrive before the check.
    frame();
    EXPECT_FALSE(rewarded);
    EXPECT_GT(count(frame(), screen, game), 0);  // the game shows again and takes presses
    // The same point that the ad kept from the game above now counts.
    click({20, 20});
    EXPECT_EQ(gameClicks_, 1);
}

TEST_F(AdOverlayTest, ABannerShowsAtItsPositionAndKeepsItsPressesFromTheGame) {
    auto banner = BannerView::create("unit-b", AdSize::banner(), AdPosition::Bottom);
    banner->loadAd({});
    const Bitmap shot = frame();
    ASSERT_EQ(layout().banners.size(), 1u);
    const Rect strip = layout().banners[0].rect;
    // 320 x 50 units on a screen whose 360 pixels high count as 360 units.
    EXPECT_EQ(strip, (Rect{160, 0, 320, 50}));
    EXPECT_NE(at(shot, centre(strip)), rgbOf(kGreenish));
    // The strip ends at y = 50, so y = 60 is ten units above it and still the game.
    EXPECT_EQ(at(shot, {centre(strip).x, 60}), rgbOf(kGreenish));

    click(centre(strip));
    EXPECT_EQ(gameClicks_, 0);
    click({centre(strip).x, 60});
    EXPECT_EQ(gameClicks_, 1);
}

TEST_F(AdOverlayTest, TheInspectorOpensOverTheGameAndItsCloseButtonClosesIt) {
    network().initialize([](const InitializationStatus&) {});
    // Waits at most 60 frames, one second of engine time, so a stuck start can't hang the test.
    for (int i = 0; i < 60 && !network().initialized(); ++i) frame();
    bool closed = false;
    // Becomes true only if the callback comes without an error.
    network().openAdInspector([&](const AdError* e) { closed = e == nullptr; });
    frame();
    ASSERT_TRUE(layout().inspector);
    EXPECT_EQ(at(frame(), centre(layout().card)), (Rgb{255, 255, 255}));
    click(centre(layout().closeButton));
    EXPECT_FALSE(network().adInspectorOpen());
    EXPECT_TRUE(closed);
    EXPECT_EQ(gameClicks_, 0);
}

}  // namespace
}  // namespace gw::test
