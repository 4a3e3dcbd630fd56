/*
 * Starts app-open loads through the inherited loadAs(), leaving the orientation argument unused.
 */
#include "engine/services/AppOpenAd.h"

namespace gw {

void AppOpenAd::load(const std::string& unitId, ScreenOrientation, const AdRequest& request,
                     LoadCallback done) {
    loadAs<AppOpenAd>(AdFormat::AppOpen, unitId, request, std::move(done));
}

}  // namespace gw
