#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gw {

// The plain values the simulated ad network hands to the game and takes from it.

// The kinds of ad the network serves; each has its own behaviour settings.
enum class AdFormat { Banner, Mrec, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
inline constexpr int kAdFormatCount = 6;

// The settings key of a format: "banner", "mrec", "interstitial", "rewarded",
// "rewarded_interstitial", "app_open".
const char* adFormatKey(AdFormat format);

// Where a banner view sits on the screen; the values 0 to 6 in this order.
enum class AdPosition : int32_t { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
const char* adPositionName(AdPosition position);

enum class ScreenOrientation { Portrait, Landscape };

// A banner view's size in density-independent units.
struct AdSize {
    int width = 320;
    int height = 50;

    static AdSize banner() { return {320, 50}; }
    static AdSize mediumRectangle() { return {300, 250}; }
    // A strip as wide as asked whose height grows with the width: 50 units at the classic
    // 320 wide, never below 50 nor above 90 (the network's own rule).
    static AdSize anchoredAdaptive(ScreenOrientation orientation, int width);
    bool operator==(const AdSize&) const = default;
};

// One ad request: the extras travel to the network with the load and are recorded there.
struct AdRequest {
    std::map<std::string, std::string> extras;

    void addExtra(const std::string& key, const std::string& value) { extras[key] = value; }
    // The extra's value, or null when the request does not carry it.
    const std::string* extra(const std::string& key) const;
};

// What went wrong with a load, a show or the ad inspector.
struct AdError {
    enum Code : int {
        Internal = 0,
        InvalidRequest = 1,
        Network = 2,
        NoFill = 3,
        Timeout = 4,
        AlreadyShown = 10,
        NotReady = 11,
        AnotherAdShowing = 12,
        Destroyed = 13,
        Expired = 14,
        InspectorUnavailable = 20,
    };
    int code = Internal;
    std::string domain = "sim.ads";
    std::string message;
    std::shared_ptr<const AdError> cause;

    // "error 3 (sim.ads): No ad to show." followed by "; cause: ..." when there is one.
    std::string toString() const;
};

// Which network answered a request.
struct ResponseInfo {
    std::string responseId;
    std::string adapter;
    std::string toString() const;
};

// An impression's earnings as the network reports them.
struct AdValue {
    std::string currencyCode = "USD";
    int64_t value = 0;  // micros of the currency
};

struct Reward {
    std::string type = "coins";
    double amount = 1;
};

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
    AdapterState state = AdapterState::NotReady;
    std::string description;
    int latencyMillis = 0;
};

// What initialisation reports: each mediation adapter by name, in the network's order.
struct InitializationStatus {
    std::vector<std::pair<std::string, AdapterStatus>> adapterStatusMap;
};

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

// One load as the network saw it, so tests and tools can read what was asked for.
struct AdRequestRecord {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    AdRequest request;
    double realTime = 0;  // the engine's unscaled time of the load call
};

}  // namespace gw
