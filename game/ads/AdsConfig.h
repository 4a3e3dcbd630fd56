#pragma once

#include <string>
#include <vector>

#include "game/ads/DataCountainer.h"

// The ad layer's build settings, read from config/ads.json under the assets folder (the config
// AdsConfigFile, which --validate checks too):
//   {"debugBuild": false, "consentPlatform": false, "testDeviceId": "<32 hex digits>",
//    "consentTestDeviceIds": ["<32 hex digits>", ...], "ids": {"bannerAdmobID": "...", ...}}
// "ids" may name any of DataCountainer's twelve fields; the ones it leaves out keep the record's
// defaults.
struct AdsConfig {
    DataCountainer ids;
    std::string testDeviceId;  // the hashed id of the test device, for the request configuration
    std::vector<std::string> consentTestDeviceIds;  // test devices of the consent platform
    bool debugBuild = false;  // a development build: ads are requested with the test ids
    // Consent is asked through the ad network's consent platform rather than the game's own
    // popup (the boot's path; `--ads consent.platform=...` overrides it for a run).
    bool consentPlatform = false;

    static constexpr const char* kAssetPath = "config/ads.json";

    // The build's settings: the file, read once per assets folder, unless use() set others. A
    // file that is missing or wrong is reported once with the defaults taking its place.
    static const AdsConfig& current();
    // Settings that replace the file's from now on (a test's, a tool's).
    static void use(const AdsConfig& config);
    // Forgets settings given to use(), so the file counts again.
    static void useFile();
    // Reads `text` (of `file`, for the messages) into `out`. "" or the first fault, located by
    // file, line and key; `out` is left as it was then.
    static std::string parse(const std::string& file, const std::string& text, AdsConfig& out);
};
