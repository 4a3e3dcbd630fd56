/*
 * Looks up the build's web addresses and opens links through them. The settings in force live in
 * one slot shared by the whole process, filled from the config file or by use(). openLink turns a
 * key or an address into an address of those settings, checks it, and only then hands it to the
 * platform. checkLink answers the validator from the file instead of the slot.
 */
#include "game/boot/BuildSettings.h"

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/assets/ConfigSlot.h"
#include "engine/assets/Configs.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/LinkCheck.h"
#include "game/boot/BuildSettingsFile.h"

namespace {

using Slot = gw::ConfigSlot<BuildSettingsFile, &BuildSettingsFile::settings>;

// Built on first use, so it does not depend on the order in which statics are constructed.
Slot& slot() {
    static Slot s;
    return s;
}

}  // namespace

std::string BuildSettings::checkAddress(std::string_view address) {
    return gw::checkLink(address);
}

std::string BuildSettings::parse(const std::string& file, const std::string& text,
                                 BuildSettings& out) {
    return Slot::parse(file, text, out);
}

const BuildSettings& BuildSettings::current() {
    return slot().current("no web page can be opened");
}

void BuildSettings::use(const BuildSettings& settings) {
    slot().use(settings);
}

void BuildSettings::useFile() {
    slot().useFile();
}

std::string BuildSettings::addressFor(std::string_view link) const {
    for (const auto& [name, member] : kAddresses) {
        const std::string& address = this->*member;
        if (address.empty()) continue;
        // The match is exact: the key moreGamesUrl and the full text of its address both give that
        // address, while a different case or an added slash finds nothing.
        if (link == name || link == address) return address;
    }
    return "";
}

std::string BuildSettings::checkLink(const std::string& link) {
    gw::LoadErrors errors;
    // Goes past current(), so settings given to use() do not sway the result. A missing file
    // counts as settings without addresses, and every link is then refused with "none" in the
    // message.
    const std::unique_ptr<BuildSettingsFile> file = gw::Configs::read<BuildSettingsFile>(errors);
    // A faulty file is reported on its own; its links are not guessed at.
    if (!file && gw::Assets::exists(kAssetPath)) return "";
    const BuildSettings settings = file ? file->settings : BuildSettings{};
    if (!settings.addressFor(link).empty()) return "";
    std::string keys;
    for (const auto& [name, member] : kAddresses) {
        if ((settings.*member).empty()) continue;
        keys += keys.empty() ? "" : ", ";
        keys += name;
    }
    return "\"" + link + "\" is no address of " + kAssetPath + " (it has " +
           (keys.empty() ? std::string("none") : keys) + ")";
}

bool BuildSettings::openLink(std::string_view link) {
    const std::string address = current().addressFor(link);
    if (address.empty()) {
        gw::Log::error("link \"" + gw::shownLink(link) + "\" is not an address of " + kAssetPath +
                       "; nothing opened");
        return false;
    }
    // Settings given by use() never went through parse(), so the address is checked here too.
    if (std::string why = checkAddress(address); !why.empty()) {
        gw::Log::error("link \"" + gw::shownLink(link) + "\": " + why + "; nothing opened");
        return false;
    }
    gw::Application::openURL(address);
    return true;
}
