/*
 * Works out how long a format waits after failed loads, from the kind of the latest error and the
 * length of the failure streak.
 */
#include "game/ads/LoadRetry.h"

#include <algorithm>
#include <cmath>

#include "engine/services/AdTypes.h"

double LoadRetry::firstWait(int errorCode) {
    switch (errorCode) {
        case gw::AdError::Network:
        case gw::AdError::Timeout:
            return 10;
        case gw::AdError::NoFill:
            return 30;
        case gw::AdError::InvalidRequest:
            return 600;
        default:
            return 20;
    }
}

double LoadRetry::longestWait(int errorCode) {
    switch (errorCode) {
        case gw::AdError::Network:
        case gw::AdError::Timeout:
            return 300;
        default:
            return 600;
    }
}

void LoadRetry::failed(int errorCode, double now) {
    failures_++;
    // Repeated NoFill failures wait 30, 60, 120, 240, 480 and then 600 s, the cap. Limiting the
    // exponent to 16 keeps the power bounded however long the streak gets.
    const double doubled = firstWait(errorCode) * std::pow(2.0, std::min(failures_ - 1, 16));
    retryAt_ = now + std::min(doubled, longestWait(errorCode));
}
