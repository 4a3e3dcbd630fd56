#include "engine/services/ServiceSettings.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>

namespace gw {

const char* dependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "?";
}

namespace {

// ---- values

std::optional<double> number(std::string_view text) {
    double v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return v;
}

std::string parseProbability(std::string_view text, float& out) {
    auto v = number(text);
    if (!v || *v < 0 || *v > 1)
        return "wants a probability from 0 to 1, not '" + std::string(text) + "'";
    out = static_cast<float>(*v);
    return "";
}

std::string parseSeconds(std::string_view text, double& out) {
    auto v = number(text);
    if (!v || *v < 0) return "wants seconds (0 or more), not '" + std::string(text) + "'";
    out = *v;
    return "";
}

std::string parseBool(std::string_view text, bool& out) {
    if (text == "true" || text == "1") return out = true, "";
    if (text == "false" || text == "0") return out = false, "";
    return "wants true or false, not '" + std::string(text) + "'";
}

template <class E>
std::string parseName(std::string_view text, E& out,
                      std::initializer_list<std::pair<const char*, E>> names) {
    std::string known;
    for (const auto& [name, value] : names) {
        if (text == name) return out = value, "";
        if (!known.empty()) known += ", ";
        known += name;
    }
    return "wants one of " + known + ", not '" + std::string(text) + "'";
}

std::vector<std::string> splitList(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t bar = text.find('|', start);
        const std::string_view part =
            text.substr(start, bar == std::string_view::npos ? text.npos : bar - start);
        if (!part.empty()) parts.emplace_back(part);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return parts;
}

// ---- the ad network's keys

using FormatField = std::function<std::string(FormatBehaviour&, std::string_view)>;

const std::map<std::string, FormatField, std::less<>>& formatFields() {
    static const std::map<std::string, FormatField, std::less<>> fields{
        {"fill",
         [](FormatBehaviour& b, std::string_view v) { return parseProbability(v, b.fill); }},
        {"latency",
         [](FormatBehaviour& b, std::string_view v) {
             std::string e = parseSeconds(v, b.latencyMin);
             b.latencyMax = b.latencyMin;
             return e;
         }},
        {"latency_min",
         [](FormatBehaviour& b, std::string_view v) { return parseSeconds(v, b.latencyMin); }},
        {"latency_max",
         [](FormatBehaviour& b, std::string_view v) { return parseSeconds(v, b.latencyMax); }},
        {"error",
         [](FormatBehaviour& b, std::string_view v) {
             return parseName<int>(v, b.error,
                                   {{"no_fill", AdError::NoFill},
                                    {"network", AdError::Network},
                                    {"internal", AdError::Internal},
                                    {"invalid_request", AdError::InvalidRequest},
                                    {"timeout", AdError::Timeout}});
         }},
        {"show_fail",
         [](FormatBehaviour& b, std::string_view v) { return parseProbability(v, b.showFail); }},
        {"watch",
         [](FormatBehaviour& b, std::string_view v) { return parseProbability(v, b.watch); }},
        {"length",
         [](FormatBehaviour& b, std::string_view v) { return parseSeconds(v, b.length); }},
        {"close_after",
         [](FormatBehaviour& b, std::string_view v) { return parseSeconds(v, b.closeAfter); }},
        {"click",
         [](FormatBehaviour& b, std::string_view v) { return parseProbability(v, b.click); }},
        {"paid_micros",
         [](FormatBehaviour& b, std::string_view v) {
             auto n = number(v);
             if (!n || *n < 0)
                 return "wants a whole number of micros, not '" + std::string(v) + "'";
             b.paidMicros = static_cast<int64_t>(*n);
             return std::string();
         }},
    };
    return fields;
}

std::optional<AdFormat> formatNamed(std::string_view name) {
    for (int i = 0; i < kAdFormatCount; ++i)
        if (name == adFormatKey(static_cast<AdFormat>(i))) return static_cast<AdFormat>(i);
    return std::nullopt;
}

std::string applyFormatKey(AdNetworkSettings& ads, std::string_view key, std::string_view value,
                           bool& matched) {
    const size_t dot = key.find('.');
    std::optional<AdFormat> format;
    std::string_view field = key;
    if (dot != std::string_view::npos) {
        format = formatNamed(key.substr(0, dot));
        if (!format) return "";
        field = key.substr(dot + 1);
    }
    auto it = formatFields().find(field);
    if (it == formatFields().end()) return "";
    matched = true;
    if (format) return it->second(ads.of(*format), value);
    for (auto& b : ads.formats)
        if (std::string e = it->second(b, value); !e.empty()) return e;
    return "";
}

std::string applyAdapters(AdNetworkSettings& ads, std::string_view value) {
    std::vector<AdapterSetting> adapters;
    for (const std::string& part : splitList(value)) {
        const size_t colon = part.find(':');
        AdapterSetting a{part.substr(0, colon), true};
        if (colon != std::string::npos) {
            const std::string state = part.substr(colon + 1);
            if (state == "not_ready")
                a.ready = false;
            else if (state != "ready")
                return "wants Name:ready or Name:not_ready, not '" + part + "'";
        }
        if (a.name.empty()) return "has an adapter without a name";
        adapters.push_back(std::move(a));
    }
    ads.adapters = std::move(adapters);
    return "";
}

std::string applyUnits(AdNetworkSettings& ads, std::string_view kindName, std::string_view value) {
    UnitKind kind{};
    std::string e = parseName<UnitKind>(kindName, kind,
                                        {{"banner", UnitKind::Banner},
                                         {"interstitial", UnitKind::Interstitial},
                                         {"rewarded", UnitKind::Rewarded},
                                         {"rewarded_interstitial", UnitKind::RewardedInterstitial},
                                         {"app_open", UnitKind::AppOpen}});
    if (!e.empty()) return "names no unit kind: " + e;
    std::erase_if(ads.units, [kind](const auto& u) { return u.second == kind; });
    for (const std::string& id : splitList(value)) ads.units[id] = kind;
    return "";
}

std::string applyAdKey(AdNetworkSettings& ads, std::string_view key, std::string_view value,
                       bool& matched) {
    matched = true;
    if (key == "currency") {
        if (value.size() != 3)
            return "wants a three-letter currency code, not '" + std::string(value) + "'";
        ads.currency = std::string(value);
        return "";
    }
    if (key == "init_latency") {
        ads.initNever = value == "never";
        return ads.initNever ? "" : parseSeconds(value, ads.initLatency);
    }
    if (key == "adapters") return applyAdapters(ads, value);
    if (key.starts_with("units.")) return applyUnits(ads, key.substr(6), value);
    if (key == "inspector_fail") return parseBool(value, ads.inspectorFails);
    if (key == "inspector_time") return parseSeconds(value, ads.inspectorTime);
    matched = false;
    return applyFormatKey(ads, key, value, matched);
}

// ---- consent and analytics

std::string applyConsentKey(ConsentSettings& c, std::string_view key, std::string_view value,
                            bool& matched) {
    matched = true;
    if (key == "region")
        return parseName<ConsentRegion>(value, c.region,
                                        {{"eea", ConsentRegion::Eea},
                                         {"not_eea", ConsentRegion::NotEea},
                                         {"unknown", ConsentRegion::Unknown}});
    if (key == "answer")
        return parseName<ConsentAnswer>(
            value, c.answer,
            {{"accept", ConsentAnswer::Accept}, {"reject", ConsentAnswer::Reject}});
    if (key == "update_error") return c.updateError = std::string(value), "";
    if (key == "form_error") return c.formError = std::string(value), "";
    if (key == "latency") return parseSeconds(value, c.latency);
    if (key == "form_time") return parseSeconds(value, c.formTime);
    if (key == "device_id") return c.deviceId = std::string(value), "";
    matched = false;
    return "";
}

std::string applyAnalyticsKey(AnalyticsSettings& a, std::string_view key, std::string_view value,
                              bool& matched) {
    matched = true;
    if (key == "dependency")
        return parseName<DependencyStatus>(
            value, a.dependency,
            {{"available", DependencyStatus::Available},
             {"disabled", DependencyStatus::UnavailableDisabled},
             {"invalid", DependencyStatus::UnavailableInvalid},
             {"missing", DependencyStatus::UnavailableMissing},
             {"permission", DependencyStatus::UnavailablePermission},
             {"update_required", DependencyStatus::UnavailableUpdateRequired},
             {"updating", DependencyStatus::UnavailableUpdating},
             {"other", DependencyStatus::UnavailableOther}});
    if (key == "latency") return parseSeconds(value, a.latency);
    if (key == "durability")
        return parseName<AnalyticsDurability>(
            value, a.durability,
            {{"sync", AnalyticsDurability::Sync}, {"os", AnalyticsDurability::OsBuffer}});
    if (key == "collection") return parseBool(value, a.collectionAtStart);
    matched = false;
    return "";
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// ---- the JSON file

std::string flatten(const nlohmann::ordered_json& node, const std::string& key,
                    std::vector<std::pair<std::string, std::string>>& out) {
    if (node.is_object()) {
        for (const auto& [name, child] : node.items())
            if (std::string e = flatten(child, key.empty() ? name : key + "." + name, out);
                !e.empty())
                return e;
        return "";
    }
    if (node.is_array()) {
        std::string joined;
        for (const auto& item : node) {
            if (!item.is_string()) return "setting '" + key + "': a list holds texts only";
            if (!joined.empty()) joined += '|';
            joined += item.get<std::string>();
        }
        out.emplace_back(key, joined);
        return "";
    }
    if (node.is_string())
        out.emplace_back(key, node.get<std::string>());
    else if (node.is_boolean())
        out.emplace_back(key, node.get<bool>() ? "true" : "false");
    else if (node.is_number())
        out.emplace_back(key, node.dump());
    else
        return "setting '" + key + "': no value";
    return "";
}

}  // namespace

std::string applySetting(ServiceSettings& settings, std::string_view key, std::string_view value) {
    bool matched = false;
    std::string error;
    if (key.starts_with("consent."))
        error = applyConsentKey(settings.consent, key.substr(8), value, matched);
    else if (key.starts_with("analytics."))
        error = applyAnalyticsKey(settings.analytics, key.substr(10), value, matched);
    else
        error = applyAdKey(settings.ads, key, value, matched);
    if (!matched) return "setting '" + std::string(key) + "': no such key";
    return error.empty() ? "" : "setting '" + std::string(key) + "' " + error;
}

std::string applySettings(ServiceSettings& settings, std::string_view list) {
    ServiceSettings next = settings;
    size_t start = 0;
    while (start < list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string_view::npos) comma = list.size();
        const std::string_view pair = trim(list.substr(start, comma - start));
        start = comma + 1;
        if (pair.empty()) continue;
        const size_t eq = pair.find('=');
        if (eq == std::string_view::npos)
            return "setting '" + std::string(pair) + "': wants KEY=VALUE";
        if (std::string e = applySetting(next, trim(pair.substr(0, eq)), trim(pair.substr(eq + 1)));
            !e.empty())
            return e;
    }
    settings = std::move(next);
    return "";
}

std::string loadSettingsFile(ServiceSettings& settings, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return file.string() + ": cannot be read";
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // In the order written, so a format's own block after the shared values overrides them.
    const nlohmann::ordered_json root = nlohmann::ordered_json::parse(text, nullptr, false, true);
    if (root.is_discarded() || !root.is_object()) return file.string() + ": not a JSON object";
    std::vector<std::pair<std::string, std::string>> pairs;
    if (std::string e = flatten(root, "", pairs); !e.empty()) return file.string() + ": " + e;
    ServiceSettings next = settings;
    for (const auto& [key, value] : pairs)
        if (std::string e = applySetting(next, key, value); !e.empty())
            return file.string() + ": " + e;
    settings = std::move(next);
    return "";
}

}  // namespace gw
