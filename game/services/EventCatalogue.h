#pragma once

// Every analytics event the game sends: the category and event texts of LogFirebaseEvent,
// exactly as the analytics vocabulary spells them. The name sent is category + event, then the
// number when it is not negative.
struct EventText {
    const char* category;
    const char* event;
};

namespace EventCatalogue {

// Ad layer, number -1.
inline constexpr const char* kAds = "Ads_";
inline constexpr EventText BannerRequested{kAds, "BannerRequested"};
inline constexpr EventText BannerLoaded{kAds, "BannerLoaded"};
inline constexpr EventText BannerFailedToLoad{kAds, "BannerFailedToLoad"};
inline constexpr EventText BannerShowCalled{kAds, "BannerShowCalled"};
inline constexpr EventText BannerHideCalled{kAds, "BannerHideCalled"};
inline constexpr EventText BannerDestroyed{kAds, "BannerDestroyed"};
inline constexpr EventText BannerPaidEvent{kAds, "BannerPaidEvent"};
inline constexpr EventText PriorityInterRequested{kAds, "PriorityInterRequested"};
inline constexpr EventText PriorityInterShow{kAds, "PriorityInterShow"};
inline constexpr EventText PriorityInterOpen{kAds, "PriorityInterOpen"};
inline constexpr EventText PriorityInterFailed{kAds, "PriorityInterFailed"};
inline constexpr EventText PriorityInterPaid{kAds, "PriorityInterPaid"};
inline constexpr EventText RewardedRequested{kAds, "RewardedRequested"};
inline constexpr EventText RewardedOpened{kAds, "RewardedOpened"};
inline constexpr EventText RewardedFailed{kAds, "RewardedFailed"};
inline constexpr EventText RewardedClosed{kAds, "RewardedClosed"};
inline constexpr EventText RewardedPaid{kAds, "RewardedPaid"};
inline constexpr EventText RewardedGranted{kAds, "RewardedGranted"};

// Construction mode (gamemanager); the two panels take the level index, the rest -1.
inline constexpr EventText GamePlayLevelFailedPanel{"GamePlay_", "levelFailedPanel_"};
inline constexpr EventText GamePlayLevelFinishPanel{"GamePlay_", "levelFinishPanel_"};
inline constexpr EventText GamePlayHomeButton{"GamePlay_", "Homebutton_"};
inline constexpr EventText GamePlayNextLevelButton{"GamePlay_", "NextLevelbutton_"};
inline constexpr EventText GamePlayPreviousLevelButton{"GamePlay_", "PreviousLevelbutton_"};
inline constexpr EventText GamePlayRestartLevelButton{"GamePlay_", "RestartLevelbutton_"};
inline constexpr EventText GamePlayPauseButton{"GamePlay_", "pauseButton_"};
inline constexpr EventText GamePlayResumeButton{"GamePlay_", "resumeButton_"};
inline constexpr EventText PausePanelRestartButton{"pausePanel", "pausePanelrestartbutton_"};
inline constexpr EventText PausePanelHomeButton{"pausePanel", "pausePanelHomebutton_"};
// Free coins from the pause panel and double coins from the finish panel, in every mode.
inline constexpr EventText PausePanelFreeCoins{"pausePanel", "freeCoinsRewardbutton_"};
inline constexpr EventText FinishPanelDoubleCoins{"FinishPanel", "2XRewardbutton_"};

// Main menu; the race and puzzle level buttons take the button's 1-based number, the rest -1.
inline constexpr EventText ModePanelConstruction{"ModePanel_", "ConstructionModeButton_"};
inline constexpr EventText ModePanelRacing{"ModePanel_", "RacingModeButton_"};
inline constexpr EventText ModePanelPuzzle{"ModePanel_", "PuzzleModeButton_"};
inline constexpr EventText LevelSelectionButton{"levelSelection_", "levelButton_"};
inline constexpr EventText RaceLevelSelectionButton{"RacelevelSelection_", "levelButton_"};
inline constexpr EventText PuzzleLevelSelectionButton{"PuzzlelevelSelection_", "levelButton_"};
inline constexpr EventText MainmenuPrivacy{"Mainmenu_", "PrivacyButton_"};
inline constexpr EventText MainmenuMoreGames{"Mainmenu_", "MoreGamesButton_"};
inline constexpr EventText MainmenuShop{"Mainmenu_", "ShopButton_"};
inline constexpr EventText MainmenuRateUs{"Mainmenu_", "RateUSButton_"};
inline constexpr EventText ShopAddCoinsByReward{"shop_", "AddCoinsByreward_"};

// Puzzle mode, number -1.
inline constexpr EventText PuzzlePauseButton{"puzzleMode_", "pauseButton_"};
inline constexpr EventText PuzzleResumeButton{"puzzleMode_", "ResumeButton_"};

// Racing mode (racinggamemanager); the two panels take the level index, the rest -1.
inline constexpr EventText RaceLevelFailedPanel{"raceMode_", "levelFailedPanel_"};
inline constexpr EventText RaceLevelFinishPanel{"raceMode_", "levelFinishPanel_"};
inline constexpr EventText RaceHomeButton{"raceMode_", "Homebutton_"};
inline constexpr EventText RaceNextButton{"raceMode_", "nextbutton_"};
inline constexpr EventText RaceRestartButton{"raceMode_", "Restartbutton_"};
inline constexpr EventText RacePauseButton{"raceMode_", "pauseButton_"};
inline constexpr EventText RaceResumeButton{"raceMode_", "ResumeButton_"};
inline constexpr EventText RacePausePanelRestartButton{"RaceModePausePanel",
                                                       "pausePanelrestartbutton_"};
inline constexpr EventText RacePausePanelHomeButton{"RaceModePausePanel", "pausePanelHomebutton_"};

// The four ad-id events sent 10 to 13 s after the client is ready: category "", number 0,
// the event text being one of these prefixes and the last seven characters of the id.
inline constexpr const char* kAdIdBanner = "admob_banner_";
inline constexpr const char* kAdIdInter = "admob_inter_";
inline constexpr const char* kAdIdReward = "admob_reward_";
inline constexpr const char* kAdIdAppOpen = "admob_appopen_";

}  // namespace EventCatalogue
