#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/services/FullScreenAd.h"

namespace gw {

// A full-screen ad for the moment the game opens; the orientation is the screen's.
class AppOpenAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, const AdError*)>;
    // Loads an ad; `done` gets the ad or the error.
    static void load(const std::string& unitId, ScreenOrientation orientation,
                     const AdRequest& request, LoadCallback done);
    void show() { present(nullptr); }

    AppOpenAd(AdNetwork& network, std::string unitId, ResponseInfo response)
        : FullScreenAd(network, AdFormat::AppOpen, std::move(unitId), std::move(response)) {}
};

}  // namespace gw
