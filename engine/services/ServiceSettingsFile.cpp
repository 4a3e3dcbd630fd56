/*
 * Turns a parsed JSON document into settings by walking its nested objects, joining the member
 * names with dots and handing each value to applyTypedSetting as a text and a kind. Faults are
 * gathered in LoadErrors while the walk goes on, so one pass can report several bad values. Values
 * are written as they are met; loadSettingsFile therefore works on a copy and hands it over only
 * when the whole walk succeeded.
 */
#include "engine/services/ServiceSettingsFile.h"

#include <array>
#include <charconv>
#include <fstream>
#include <iterator>

#include "engine/assets/Configs.h"
#include "engine/assets/JsonDocument.h"

namespace gw {

GW_CONFIG(ServiceSettingsFile, "config/adnetwork.json");

namespace {

// A number as its shortest text that reads back to the same value.
std::string numberText(const JsonValue& v) {
    // Integers skip the double conversion, since a double holds whole numbers exactly only up to
    // 2^53.
    if (v.type() == JsonValue::Type::Int) return std::to_string(v.asInt());
    if (v.type() == JsonValue::Type::Unsigned) return std::to_string(v.asUnsigned());
    // The shortest form of a double needs at most 24 characters, so 32 are enough. to_chars writes
    // no terminator, hence the string is cut at `end`.
    std::array<char, 32> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v.asDouble());
    return ec == std::errc() ? std::string(buf.data(), end) : std::string();
}

class Applier {
public:
    Applier(const JsonDocument& doc, ServiceSettings& settings, LoadErrors& errors)
        : doc_(doc), settings_(settings), errors_(errors) {}

    bool object(const JsonValue& node, const std::string& prefix) {
        bool ok = true;
        for (const JsonValue& member : node) {
            const std::string key = prefix + std::string(member.key());
            // The member is applied before `ok` is tested: with `ok` first, the && would skip
            // every member after a fault and leave its errors unreported. {"analytics":
            // {"latency": 0.1}} recurses with the prefix "analytics." and reaches leaf as
            // "analytics.latency" with the text "0.1".
            ok = (member.isObject() ? object(member, key + ".") : leaf(member, key)) && ok;
        }
        return ok;
    }

private:
    bool leaf(const JsonValue& v, const std::string& key) {
        std::string text;
        SettingKind kind = SettingKind::Text;
        if (v.isArray()) {
            kind = SettingKind::List;
            for (const JsonValue& item : v) {
                if (!item.isString()) return fault(item, key, "a list holds texts only");
                // ["a", "b"] becomes "a|b", and an empty array gives an empty text.
                if (!text.empty()) text += '|';
                text += item.asString();
            }
        } else if (v.isString()) {
            text = std::string(v.asString());
        } else if (v.isBool()) {
            kind = SettingKind::Bool;
            text = v.asBool() ? "true" : "false";
        } else if (v.isNumber()) {
            kind = SettingKind::Number;
            text = numberText(v);
        } else {
            // A null ends here; objects never do, as object() recurses into them.
            return fault(v, key, "no value");
        }
        bool known = false;
        const std::string error = applyTypedSetting(settings_, key, text, kind, known);
        // Tested before the error text, so a misspelt key is reported as unknown whatever message
        // came back.
        if (!known) return fault(v, key, "no such key");
        return error.empty() || fault(v, key, error);
    }

    // Returns false so that a caller can report and fail in one statement.
    bool fault(const JsonValue& at, const std::string& key, const std::string& message) {
        errors_.add(doc_.fault(&at, "", key, message));
        return false;
    }

    const JsonDocument& doc_;
    ServiceSettings& settings_;
    LoadErrors& errors_;
};

}  // namespace

bool ServiceSettingsFile::apply(const JsonDocument& document, ServiceSettings& settings,
                                LoadErrors& errors) {
    return Applier(document, settings, errors).object(document.root(), "");
}

bool ServiceSettingsFile::read(const JsonDocument& document, LoadErrors& errors) {
    return apply(document, settings, errors);
}

std::string loadSettingsFile(ServiceSettings& settings, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return file.string() + ": cannot be read";
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    JsonDocument doc(file.string(), std::move(text));
    LoadErrors errors;
    if (!doc.parse(errors)) return errors.summary();
    // object() builds keys from member names, which only an object's members have.
    if (!doc.root().isObject()) return file.string() + ": not a JSON object";
    // A failed apply may already have written some values; they stay in this copy and the caller's
    // settings are untouched.
    ServiceSettings next = settings;
    if (!ServiceSettingsFile::apply(doc, next, errors)) return errors.summary();
    settings = std::move(next);
    return "";
}

}  // namespace gw
