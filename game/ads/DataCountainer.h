#pragma once

#include <string>

// The twelve ad unit ids. The test ids default to the ad network's published sample units; the
// release ids are empty until the build's settings fill them (a format with an empty release
// id is never requested).
struct DataCountainer {
    std::string BannerAdmobTestID = "ca-app-pub-3940256099942544/6300978111";
    std::string MrecAdmobTestID = "ca-app-pub-3940256099942544/6300978111";
    std::string InterAdmobTestID = "ca-app-pub-3940256099942544/1033173712";
    std::string RewardAdmobTestID = "ca-app-pub-3940256099942544/5224354917";
    std::string AppOpenAdmobTestID = "ca-app-pub-3940256099942544/3419835294";
    std::string RewardedInterstitialAdmobTestID = "ca-app-pub-3940256099942544/5354046379";
    std::string bannerAdmobID;
    std::string priority_interAdmobID;
    std::string rewardAdmobID;
    std::string appOpenAdmobID;
    std::string mrecAdmobID;
    std::string rewardedInterAdmobID;
};
