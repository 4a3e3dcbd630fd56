/*
 * Backs AdsConfig's static functions with one shared slot, so current() follows the last use() or
 * useFile(), while parse() fills only the caller's object.
 */
#include "game/ads/AdsConfig.h"

#include "engine/assets/ConfigSlot.h"
#include "game/ads/AdsConfigFile.h"

namespace {
using Slot = gw::ConfigSlot<AdsConfigFile, &AdsConfigFile::config>;

// Built on the first call, so it does not depend on the order of static initialisation.
Slot& slot() {
    static Slot s;
    return s;
}
}  // namespace

std::string AdsConfig::parse(const std::string& file, const std::string& text, AdsConfig& out) {
    return Slot::parse(file, text, out);
}

const AdsConfig& AdsConfig::current() {
    return slot().current("the ad layer runs without release ids");
}

void AdsConfig::use(const AdsConfig& config) {
    slot().use(config);
}

void AdsConfig::useFile() {
    slot().useFile();
}
