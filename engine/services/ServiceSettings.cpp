/*
 * Turns key and value texts into fields of ServiceSettings. applySettings() splits a
 * comma-separated list and calls applySetting() for each pair; that goes through
 * applyTypedSetting(), which picks the consent, analytics or ad handler by the key's prefix, and
 * the handler calls a parser for the field. Two results travel back separately: a flag saying
 * whether the key exists, and a fault text that is "" on success. Faults are worded to follow the
 * setting's name, which applySetting() puts in front.
 */
#include "engine/services/ServiceSettings.h"

#include <charconv>
#include <functional>
#include <optional>

namespace gw {

// The texts are literals, so the pointer stays valid. A value outside the enumeration gives "?".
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

// A setting's value with what the file said it is (Any: the command line, which writes every
// value as text).
struct Value {
    // Borrowed from the caller. The parsers copy what they keep, so nothing in the settings points
    // into it.
    std::string_view text;
    SettingKind kind = SettingKind::Any;

    // A command-line value passes for every kind and is judged by its text alone; a value from a
    // file must also have the right kind, so the text "0.5" is no number there.
    bool is(SettingKind wanted) const { return kind == SettingKind::Any || kind == wanted; }
    // How a fault names the value: as written on the command line, or as the file's kind.
    std::string shown() const {
        switch (kind) {
            case SettingKind::Number:
                return "the number " + std::string(text);
            case SettingKind::Bool:
                return std::string(text);
            case SettingKind::List:
                return "a list";
            case SettingKind::Text:
                return "the text '" + std::string(text) + "'";
            case SettingKind::Any:
                break;
        }
        return "'" + std::string(text) + "'";
    }
};

// The whole text must be a number: for "5s" from_chars stops at the 's', p differs from end, and
// there is no result. Leading blanks and a leading '+' are refused too.
std::optional<double> number(std::string_view text) {
    double v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return v;
}

// Both ends are allowed. As in the other parsers of single values, out is written only when the
// value is accepted, so a refused one leaves the old setting.
std::string parseProbability(const Value& value, float& out) {
    auto v = value.is(SettingKind::Number) ? number(value.text) : std::nullopt;
    if (!v || *v < 0 || *v > 1) return "wants a probability from 0 to 1, not " + value.shown();
    out = static_cast<float>(*v);
    return "";
}

std::string parseSeconds(const Value& value, double& out) {
    auto v = value.is(SettingKind::Number) ? number(value.text) : std::nullopt;
    if (!v || *v < 0) return "wants seconds (0 or more), not " + value.shown();
    out = *v;
    return "";
}

std::string parseBool(const Value& value, bool& out) {
    if (value.is(SettingKind::Bool)) {
        // The comma operator assigns first and then returns "". The forms 1 and 0 serve the
        // command line; a file's Number 1 is refused by the kind test above.
        if (value.text == "true" || value.text == "1") return out = true, "";
        if (value.text == "false" || value.text == "0") return out = false, "";
    }
    return "wants true or false, not " + value.shown();
}

std::string parseText(const Value& value, std::string& out) {
    if (!value.is(SettingKind::Text)) return "wants a text, not " + value.shown();
    out = std::string(value.text);
    return "";
}

// Looks for an exact, case-sensitive match and gathers the names passed on the way, so that by the
// time none has matched the fault can list them all: region "asia" gives "wants one of eea,
// not_eea, unknown, not 'asia'".
template <class E>
std::string parseName(const Value& value, E& out,
                      std::initializer_list<std::pair<const char*, E>> names) {
    std::string known;
    for (const auto& [name, e] : names) {
        if (value.is(SettingKind::Text) && value.text == name) return out = e, "";
        if (!known.empty()) known += ", ";
        known += name;
    }
    return "wants one of " + known + ", not " + value.shown();
}

// A list is written as texts joined by '|' (a file may give a list of texts instead).
std::string checkList(const Value& value) {
    // Only the kind is checked; the parts are left to the caller and splitList().
    if (value.is(SettingKind::Text) || value.is(SettingKind::List)) return "";
    return "wants a list of texts, not " + value.shown();
}

// Empty parts are dropped, so "a||b|" gives a and b, and an empty text gives an empty list, which
// is how a list setting is cleared.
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

using FormatField = std::function<std::string(FormatBehaviour&, const Value&)>;

// The table from field name to parser, built on the first call and kept. std::less<> lets find()
// take a string_view without building a string. A new per-format field needs just an entry here,
// since applyFormatKey() finds it for one format and for all of them.
const std::map<std::string, FormatField, std::less<>>& formatFields() {
    static const std::map<std::string, FormatField, std::less<>> fields{
        {"fill", [](FormatBehaviour& b, const Value& v) { return parseProbability(v, b.fill); }},
        {"latency",
         [](FormatBehaviour& b, const Value& v) {
             // Assigned on every use, so a number given after "never" makes the format answer
             // again. One latency sets both ends of the range, so order matters:
             // latency=2,latency_max=4 gives 2 to 4, the reverse order gives 2 to 2.
             b.answersNever = v.is(SettingKind::Text) && v.text == "never";
             if (b.answersNever) return std::string();
             std::string e = parseSeconds(v, b.latencyMin);
             b.latencyMax = b.latencyMin;
             return e;
         }},
        {"latency_min",
         [](FormatBehaviour& b, const Value& v) { return parseSeconds(v, b.latencyMin); }},
        {"latency_max",
         [](FormatBehaviour& b, const Value& v) { return parseSeconds(v, b.latencyMax); }},
        {"error",
         [](FormatBehaviour& b, const Value& v) {
             // The template argument is given as int because the field holds the error's code, not
             // an enumeration.
             return parseName<int>(v, b.error,
                                   {{"no_fill", AdError::NoFill},
                                    {"network", AdError::Network},
                                    {"internal", AdError::Internal},
                                    {"invalid_request", AdError::InvalidRequest},
                                    {"timeout", AdError::Timeout}});
         }},
        {"show_fail",
         [](FormatBehaviour& b, const Value& v) { return parseProbability(v, b.showFail); }},
        {"watch", [](FormatBehaviour& b, const Value& v) { return parseProbability(v, b.watch); }},
        {"length", [](FormatBehaviour& b, const Value& v) { return parseSeconds(v, b.length); }},
        {"close_after",
         [](FormatBehaviour& b, const Value& v) { return parseSeconds(v, b.closeAfter); }},
        {"click", [](FormatBehaviour& b, const Value& v) { return parseProbability(v, b.click); }},
        {"expiry", [](FormatBehaviour& b, const Value& v) { return parseSeconds(v, b.expiry); }},
        {"refresh", [](FormatBehaviour& b, const Value& v) { return parseSeconds(v, b.refresh); }},
        {"paid_micros",
         [](FormatBehaviour& b, const Value& v) {
             auto n = v.is(SettingKind::Number) ? number(v.text) : std::nullopt;
             if (!n || *n < 0) return "wants a whole number of micros, not " + v.shown();
             b.paidMicros = static_cast<int64_t>(*n);
             return std::string();
         }},
    };
    return fields;
}

// Tries each index as a format, which needs the enumerators to run from 0 to kAdFormatCount - 1
// without gaps.
std::optional<AdFormat> formatNamed(std::string_view name) {
    for (int i = 0; i < kAdFormatCount; ++i)
        if (name == adFormatKey(static_cast<AdFormat>(i))) return static_cast<AdFormat>(i);
    return std::nullopt;
}

// A key with a dot, as in FORMAT.fill, sets the field for that format; plain fill sets it for
// every one. In a list, a general key therefore belongs before the exceptions to it, or it
// overwrites them.
std::string applyFormatKey(AdNetworkSettings& ads, std::string_view key, const Value& value,
                           bool& matched) {
    const size_t dot = key.find('.');
    std::optional<AdFormat> format;
    std::string_view field = key;
    if (dot != std::string_view::npos) {
        format = formatNamed(key.substr(0, dot));
        // Neither an unknown format nor an unknown field is worded as a fault here: matched stays
        // false and the caller reports the key.
        if (!format) return "";
        field = key.substr(dot + 1);
    }
    auto it = formatFields().find(field);
    if (it == formatFields().end()) return "";
    // Set before parsing, so that a bad value is reported as such and not as an unknown key.
    matched = true;
    if (format) return it->second(ads.of(*format), value);
    // Every format gets the same value, so a value that is refused is already refused at the first
    // one.
    for (auto& b : ads.formats)
        if (std::string e = it->second(b, value); !e.empty()) return e;
    return "";
}

// Reads parts such as "A|B:not_ready", which gives A ready and B not ready. The new list is built
// aside and replaces the old one only after every part has passed.
std::string applyAdapters(AdNetworkSettings& ads, const Value& value) {
    if (std::string e = checkList(value); !e.empty()) return e;
    std::vector<AdapterSetting> adapters;
    for (const std::string& part : splitList(value.text)) {
        const size_t colon = part.find(':');
        // Without a colon substr() takes the whole part as the name, and the adapter counts as
        // ready.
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

std::string applyUnits(AdNetworkSettings& ads, std::string_view kindName, const Value& value) {
    if (std::string e = checkList(value); !e.empty()) return e;
    UnitKind kind{};
    // Value{kindName} has the kind Any, because the name comes from the key and has no kind of its
    // own in a file.
    std::string e = parseName<UnitKind>(Value{kindName}, kind,
                                        {{"banner", UnitKind::Banner},
                                         {"interstitial", UnitKind::Interstitial},
                                         {"rewarded", UnitKind::Rewarded},
                                         {"rewarded_interstitial", UnitKind::RewardedInterstitial},
                                         {"app_open", UnitKind::AppOpen}});
    if (!e.empty()) return "names no unit kind: " + e;
    // The list replaces the units of this kind and leaves the others: units.banner=c followed by
    // units.banner=a|b ends with a and b. An id that belonged to another kind moves to this one.
    std::erase_if(ads.units, [kind](const auto& u) { return u.second == kind; });
    for (const std::string& id : splitList(value.text)) ads.units[id] = kind;
    return "";
}

std::string applyAdKey(AdNetworkSettings& ads, std::string_view key, const Value& value,
                       bool& matched) {
    // Assumed true so that each branch can return directly. It is taken back below, before the
    // format fields get their turn, so the keys named here come first.
    matched = true;
    if (key == "currency") {
        if (!value.is(SettingKind::Text) || value.text.size() != 3)
            return "wants a three-letter currency code, not " + value.shown();
        ads.currency = std::string(value.text);
        return "";
    }
    if (key == "init_latency") {
        // As with a format's latency, a later number cancels "never".
        ads.initNever = value.is(SettingKind::Text) && value.text == "never";
        return ads.initNever ? "" : parseSeconds(value, ads.initLatency);
    }
    if (key == "adapters") return applyAdapters(ads, value);
    // Skips the six characters of "units."; what follows is the kind's name.
    if (key.starts_with("units.")) return applyUnits(ads, key.substr(6), value);
    if (key == "inspector_fail") return parseBool(value, ads.inspectorFails);
    if (key == "inspector_time") return parseSeconds(value, ads.inspectorTime);
    matched = false;
    return applyFormatKey(ads, key, value, matched);
}

// ---- consent and analytics

std::string applyConsentKey(ConsentSettings& c, std::string_view key, const Value& value,
                            bool& matched) {
    // Claims the key first and gives it back at the end if no branch took it; applyAnalyticsKey()
    // works the same way.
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
    if (key == "update_error") return parseText(value, c.updateError);
    if (key == "form_error") return parseText(value, c.formError);
    if (key == "latency") return parseSeconds(value, c.latency);
    if (key == "form_time") return parseSeconds(value, c.formTime);
    if (key == "device_id") return parseText(value, c.deviceId);
    if (key == "platform") {
        // Parsed into a local first, so platformPath changes only when the value is valid.
        bool on = false;
        std::string e = parseBool(value, on);
        if (e.empty()) c.platformPath = on;
        return e;
    }
    matched = false;
    return "";
}

std::string applyAnalyticsKey(AnalyticsSettings& a, std::string_view key, const Value& value,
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

// Removes blanks and tabs, no other white space. It only narrows the view, so the result is valid
// as long as the text it came from.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

// An unknown key returns "" just as a success does, so the caller must look at known before
// trusting an empty result.
std::string applyTypedSetting(ServiceSettings& settings, std::string_view key,
                              std::string_view text, SettingKind kind, bool& known) {
    const Value value{text, kind};
    known = false;
    // The prefix is cut off before the handler sees the key, 8 characters here and 10 below. That
    // keeps equal names apart: consent.latency, analytics.latency and plain latency are three
    // different settings.
    if (key.starts_with("consent."))
        return applyConsentKey(settings.consent, key.substr(8), value, known);
    if (key.starts_with("analytics."))
        return applyAnalyticsKey(settings.analytics, key.substr(10), value, known);
    return applyAdKey(settings.ads, key, value, known);
}

std::string applySetting(ServiceSettings& settings, std::string_view key, std::string_view value) {
    bool known = false;
    const std::string error = applyTypedSetting(settings, key, value, SettingKind::Any, known);
    // Tested before the error, which is empty for an unknown key. A bad value reads, for example,
    // "setting 'fill' wants a probability from 0 to 1, not '2'".
    if (!known) return "setting '" + std::string(key) + "': no such key";
    return error.empty() ? "" : "setting '" + std::string(key) + "' " + error;
}

std::string applySettings(ServiceSettings& settings, std::string_view list) {
    // The pairs are applied to a copy from left to right, so a later pair wins over an earlier
    // one, and a fault in any of them leaves the caller's settings untouched.
    ServiceSettings next = settings;
    size_t start = 0;
    while (start < list.size()) {
        // Every comma separates pairs, so a value cannot contain one; this is why lists inside a
        // value use '|'.
        size_t comma = list.find(',', start);
        if (comma == std::string_view::npos) comma = list.size();
        const std::string_view pair = trim(list.substr(start, comma - start));
        start = comma + 1;
        // Lets a doubled or a final comma pass: "fill=1, ,click=0" applies two pairs.
        if (pair.empty()) continue;
        // The first '=' splits the pair, so a value may hold more of them: "form_error=a=b" gives
        // the text "a=b".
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

}  // namespace gw
