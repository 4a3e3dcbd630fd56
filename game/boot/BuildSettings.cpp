#include "game/boot/BuildSettings.h"

#include <cctype>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace {

struct Cache {
    std::optional<BuildSettings> given;
    std::optional<BuildSettings> fromFile;
    uint64_t generation = 0;
};

Cache& cache() {
    static Cache c;
    return c;
}

constexpr std::pair<const char*, std::string BuildSettings::*> kAddresses[] = {
    {"privacyPolicyUrl", &BuildSettings::privacyPolicyUrl},
    {"moreGamesUrl", &BuildSettings::moreGamesUrl},
    {"storeUrl", &BuildSettings::storeUrl},
};

std::string* addressField(BuildSettings& s, std::string_view key) {
    for (const auto& [name, member] : kAddresses)
        if (key == name) return &(s.*member);
    return nullptr;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string BuildSettings::checkAddress(std::string_view address) {
    const size_t colon = address.find("://");
    const std::string scheme = lower(address.substr(0, colon));
    if (colon == std::string_view::npos || (scheme != "http" && scheme != "https"))
        return "\"" + std::string(address) + "\" is not an http or https address";
    const std::string_view rest = address.substr(colon + 3);
    if (rest.empty() || rest.front() == '/')
        return "\"" + std::string(address) + "\" names no host";
    for (const char c : address)
        if (std::isspace(static_cast<unsigned char>(c)) ||
            std::iscntrl(static_cast<unsigned char>(c)))
            return "\"" + std::string(address) + "\" holds a blank or a control character";
    return "";
}

std::string BuildSettings::parse(const std::string& file, const std::string& text,
                                 BuildSettings& out) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false, true);
    if (root.is_discarded() || !root.is_object()) return file + ": not a JSON object";
    BuildSettings next;
    for (const auto& [key, value] : root.items()) {
        std::string* field = addressField(next, key);
        if (!field) return file + ": \"" + key + "\" is not a setting of the build";
        if (!value.is_string()) return file + ": \"" + key + "\" is not a text";
        *field = value.get<std::string>();
        if (std::string why = checkAddress(*field); !why.empty())
            return file + ": \"" + key + "\": " + why;
    }
    out = std::move(next);
    return "";
}

const BuildSettings& BuildSettings::current() {
    Cache& c = cache();
    if (c.given) return *c.given;
    if (c.fromFile && c.generation == gw::Assets::generation()) return *c.fromFile;
    c.generation = gw::Assets::generation();
    c.fromFile = BuildSettings{};
    std::string text, error;
    if (!gw::Assets::readText(kAssetPath, text, error))
        gw::Log::error(std::string(kAssetPath) + ": " + error + "; no web page can be opened");
    else if (error = parse(gw::Assets::file(kAssetPath).string(), text, *c.fromFile);
             !error.empty())
        gw::Log::error(error + "; no web page can be opened");
    return *c.fromFile;
}

void BuildSettings::use(const BuildSettings& settings) {
    cache().given = settings;
}

void BuildSettings::useFile() {
    cache().given.reset();
}

std::string BuildSettings::addressFor(std::string_view link) const {
    for (const auto& [name, member] : kAddresses) {
        const std::string& address = this->*member;
        if (address.empty()) continue;
        if (link == name || link == address) return address;
    }
    return "";
}

bool BuildSettings::openLink(std::string_view link) {
    const std::string address = current().addressFor(link);
    if (address.empty()) {
        gw::Log::error("link \"" + std::string(link) + "\" is not an address of " + kAssetPath +
                       "; nothing opened");
        return false;
    }
    // Settings given by use() never went through parse(), so the address is checked here too.
    if (std::string why = checkAddress(address); !why.empty()) {
        gw::Log::error("link \"" + std::string(link) + "\": " + why + "; nothing opened");
        return false;
    }
    gw::Application::openURL(address);
    return true;
}
