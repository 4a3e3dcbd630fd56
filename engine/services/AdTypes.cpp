/*
 * Turns ad formats and positions into text, derives the height of adaptive banners, looks up
 * request extras and renders errors and responses as strings.
 */
#include "engine/services/AdTypes.h"

#include <algorithm>
#include <cmath>

namespace gw {

const char* adFormatKey(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Mrec:
            return "mrec";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::RewardedInterstitial:
            return "rewarded_interstitial";
        case AdFormat::AppOpen:
            return "app_open";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

const char* adPositionName(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return "Top";
        case AdPosition::Bottom:
            return "Bottom";
        case AdPosition::TopLeft:
            return "TopLeft";
        case AdPosition::TopRight:
            return "TopRight";
        case AdPosition::BottomLeft:
            return "BottomLeft";
        case AdPosition::BottomRight:
            return "BottomRight";
        case AdPosition::Center:
            return "Center";
    }
    return "?";
}

AdSize AdSize::anchoredAdaptive(ScreenOrientation, int width) {
    // Dividing by 320.0 keeps the fraction until the rounding. A width of 480 gives 75, while 640
    // gives 100 and is cut to 90; the orientation plays no part.
    const int height = static_cast<int>(std::lround(width * 50.0 / 320.0));
    return {width, std::clamp(height, 50, 90)};
}

// The pointer leads into the request's own map, so it holds only while the request lives and the
// entry is not erased.
const std::string* AdRequest::extra(const std::string& key) const {
    auto it = extras.find(key);
    return it == extras.end() ? nullptr : &it->second;
}

std::string AdError::toString() const {
    std::string s = "error " + std::to_string(code) + " (" + domain + "): " + message;
    // Calls itself for the cause, so a chain of errors reads from the outermost inwards.
    if (cause) s += "; cause: " + cause->toString();
    return s;
}

std::string ResponseInfo::toString() const {
    return "response " + responseId + " from " + adapter;
}

}  // namespace gw
