#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Field.h"
#include "engine/core/Object.h"

namespace gw {
class AudioSource;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace gw
class RewardAdWait;

// The menu scene's manager: it owns every menu panel. From the front panel the player opens the
// mode panel, picks a mode and a level, and the menu stores the level index and loads the
// mode's scene behind a progress bar; the side panels are settings (music volume), exit,
// rate-us, the shop with its free-coins offer, the two web links and the ad inspector.
//
// Buttons reach the operations through the scene's wired calls (engine/ui/PersistentCall.h),
// except the level and star buttons, which pass themselves: the manager wires every button of
// levelBtns, raceLvlBtns and starsBtn to its handler when it wakes.
//
// Free coins: a press opens the offer, and the next earned rewarded-ad reward pays it once. The
// manager holds at most one pending offer; a reward with none pending pays nothing, and leaving
// the scene drops it.
class mainmenumanager final : public gw::Component {
    GW_COMPONENT_DECL(mainmenumanager)

public:
    // The live manager of the loaded menu scene, or null.
    static mainmenumanager* instance();

    // ---- panels, each shown or hidden as a whole
    gw::Ref<gw::GameObject> menuPanel;
    gw::Ref<gw::GameObject> modesPanel;
    gw::Ref<gw::GameObject> settingPanel;
    gw::Ref<gw::GameObject> shopPanel;
    gw::Ref<gw::GameObject> levelSelectionPanel;
    gw::Ref<gw::GameObject> RacelvlSelectionPanel;
    gw::Ref<gw::GameObject> puzzlelvlSelectionPanel;
    gw::Ref<gw::GameObject> dailyRewardsPanel;
    gw::Ref<gw::GameObject> loadingPanel;
    gw::Ref<gw::GameObject> rateUsPanel;
    gw::Ref<gw::GameObject> exitPanel;

    gw::Ref<gw::Slider> loadingBar;  // 0..1 on loadingPanel
    gw::Ref<gw::Slider> musicSlider;
    gw::Ref<gw::AudioSource> music;

    // ---- level buttons: entry i belongs to level index i of its mode
    std::vector<gw::Ref<gw::GameObject>> levelBtns;
    std::vector<gw::AssetRef> levelplayedImg;  // sprites: the played look of each button
    std::vector<gw::Ref<gw::GameObject>> raceLvlBtns;
    std::vector<gw::AssetRef> raceLvlsPlayedImgs;
    std::vector<gw::Ref<gw::Image>> puzzleLvlBtnImgs;
    std::vector<gw::Ref<gw::Text>> coinsText;

    // ---- rate-us and shop
    gw::AssetRef goldstar;
    gw::AssetRef blackStar;
    std::vector<gw::Ref<gw::GameObject>> starsBtn;  // named "1".."5", in order
    int32_t starsCount = 0;
    gw::Ref<RewardAdWait> rewardad;
    bool addCoins = false;  // coinSuccesFunc is subscribed to the facade's reward event

    void fields(gw::Fields& f) override;
    void methods(gw::Methods& m) override;
    void validate(gw::ValidationContext& v) const override;

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

    // ---- navigation and level selection
    void playbtnFunc();
    void constructionModeBtnfunc();
    void racingModeBtnFunc();
    void puzzleModeBtnFunc();
    void levelNumberBtn(gw::GameObject* btn);
    void raceLevel(gw::GameObject* btn);
    void puzzleLevel(int level);
    void backBtnFunc();
    void falseAllpanels();
    void coinsUpdateFunc();
    void musicslider(float val);
    gw::Coroutine sceneloading(int index);

    // ---- side panels
    void settingBtnFunc();
    void exitBtnfunc();
    void yesExitBtnFunc();
    void noExitBtnFunc();
    void rateusBtnfunc();
    void starsBtnfunc(gw::GameObject* btn);
    void rateBtnFunc();
    // The rate-us panel's close button: the panel closes without rating, its stars unlit.
    void closeRateUsBtnFunc();
    void privacyBtnFunc(const std::string& strLink);
    void moregamesBtnFunc(const std::string& link);
    void shopBtn();
    void addCoinsBtnfunc();
    void coinSuccesFunc();
    void addebbugerFunc();

    // A free-coins offer is open: the next earned reward pays it.
    bool offerPending() const { return offerPending_; }

    // The stored index for a button numbered n: |n - 1|, or none when that overflows.
    static std::optional<int32_t> levelIndexFor(int64_t n);

    static constexpr int kConstructionScene = 2;
    static constexpr int kRacingScene = 3;
    static constexpr int kPuzzleScene = 4;
    static constexpr int kConstructionLevels = 21;
    static constexpr int kRacingLevels = 8;
    static constexpr int kPuzzleLevels = 8;
    static constexpr int kStars = 5;
    static constexpr int32_t kFreeCoins = 1000;
    static constexpr double kLoadDelay = 2.0;  // s of game time from a level press to the load

private:
    static gw::Ref<mainmenumanager>& registered();
    void wireSelfPassingButtons();
    void wire(const gw::Ref<gw::GameObject>& button,
              void (mainmenumanager::*handler)(gw::GameObject*));
    void markConstructionPlayed();
    void markRacingPlayed();
    void markPuzzlePlayed();
    void chooseLevel(std::string_view key, int64_t number, int scene);
    void setStars(int32_t lit);
    void subscribeReward();
    void unsubscribeReward();

    bool offerPending_ = false;
};
