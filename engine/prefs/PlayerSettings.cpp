/*
 * Keeps the player's settings as floats in memory, backed by PlayerPrefs. The table in entries()
 * drives everything: load() fills values_ in its order, so one index serves both, and set() limits
 * a value, saves it and then updates the copy. Reads go through value(), which loads on first use
 * and afterwards answers from memory. A changed value raises revision_, which tells users of the
 * settings to look again.
 */
#include "engine/prefs/PlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gw {

namespace {

const std::vector<std::string_view> kOffOn{"OFF", "ON"};
// Indexed by the saved choice, so the order and count must match the "window" choices in
// entries(); kRenderScales is tied to "renderscale" in the same way.
constexpr PlayerSettings::Size kWindowSizes[] = {{1280, 720}, {1600, 900}, {1920, 1080}};
constexpr float kRenderScales[] = {0.5f, 0.75f, 1.f};

std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

}  // namespace

const std::vector<PlayerSettings::Entry>& PlayerSettings::entries() {
    static const std::vector<Entry> all{
        {"effects", "settings.effects", 0.f, 1.f, 1.f, {}},
        {"shadows", "settings.shadows", 0.f, 2.f, 2.f, {"OFF", "LOW", "HIGH"}},
        {"renderscale", "settings.renderscale", 0.f, 2.f, 2.f, {"50%", "75%", "100%"}},
        {"window", "settings.window", 0.f, 2.f, 0.f, {"1280 x 720", "1600 x 900", "1920 x 1080"}},
        {"fullscreen", "settings.fullscreen", 0.f, 1.f, 0.f, kOffOn},
        {"cameradistance", "settings.cameradistance", 0.6f, 1.6f, 1.f, {}},
        {"orbitspeed", "settings.orbitspeed", 0.25f, 2.5f, 1.f, {}},
        {"invertorbit", "settings.invertorbit", 0.f, 1.f, 0.f, kOffOn},
        {"hints", "settings.hints", 0.f, 1.f, 1.f, kOffOn},
    };
    return all;
}

const PlayerSettings::Entry* PlayerSettings::entry(std::string_view name) {
    for (const Entry& s : entries())
        if (s.name == name) return &s;
    return nullptr;
}

// An unknown name gives the table's size, which callers catch by comparing with values_.size();
// that works only after load().
size_t PlayerSettings::indexOf(std::string_view name) const {
    const auto& all = entries();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name) return i;
    return all.size();
}

void PlayerSettings::load() {
    if (loaded_) return;
    loaded_ = true;
    for (const Entry& s : entries()) {
        float v = s.fallback;
        if (PlayerPrefs::HasKey(s.key)) {
            const float saved = s.choices.empty()
                                    ? PlayerPrefs::GetFloat(s.key, s.fallback)
                                    : static_cast<float>(PlayerPrefs::GetInt(s.key, 0));
            // Choices are later used as array indexes without another check, so nothing outside
            // min..max may enter values_. A saved "window" of 3 falls back to 0.
            if (std::isfinite(saved) && saved >= s.min && saved <= s.max)
                v = saved;
            else
                Log::error("settings: the saved " + std::string(s.key) + " " + number(saved) +
                           " is not within " + number(s.min) + ".." + number(s.max) + "; " +
                           number(s.fallback) + " stays");
        }
        values_.push_back(v);
    }
}

float PlayerSettings::value(std::string_view name) {
    load();
    const size_t i = indexOf(name);
    return i < values_.size() ? values_[i] : 0.f;
}

std::string PlayerSettings::label(std::string_view name) {
    const Entry* s = entry(name);
    if (!s) return "";
    const float v = value(name);
    if (!s->choices.empty()) return std::string(s->choices[static_cast<size_t>(v)]);
    // A plain number shows as a rounded percentage: 1.6 gives "160%".
    return std::to_string(static_cast<int>(std::lround(v * 100.f))) + "%";
}

void PlayerSettings::set(std::string_view name, float v) {
    load();
    const size_t i = indexOf(name);
    if (i >= values_.size()) {
        Log::error("settings: there is no setting '" + std::string(name) + "'");
        return;
    }
    const Entry& s = entries()[i];
    // NaN and infinities become the default before clamping. Choice limits are whole numbers, so
    // rounding afterwards stays in range: 1.6 for "shadows" becomes 2, and 7 is clamped to 2.
    v = std::clamp(std::isfinite(v) ? v : s.fallback, s.min, s.max);
    if (!s.choices.empty()) v = std::round(v);
    // The store keeps each type apart under a key, so this test must match the one in load().
    if (s.choices.empty())
        PlayerPrefs::SetFloat(s.key, v);
    else
        PlayerPrefs::SetInt(s.key, static_cast<int32_t>(v));
    // Setting the same value again still writes it, but does not raise the revision.
    if (values_[i] != v) ++revision_;
    values_[i] = v;
}

void PlayerSettings::cycle(std::string_view name) {
    const Entry* s = entry(name);
    if (!s || s->choices.empty()) return;
    // For "shadows" (max 2), 1 goes to 2, then 3 exceeds the max and wraps to 0.
    const int next = choice(name) + 1;
    set(name, next > static_cast<int>(s->max) ? s->min : static_cast<float>(next));
}

bool PlayerSettings::saved(std::string_view name) {
    const Entry* s = entry(name);
    return s && PlayerPrefs::HasKey(s->key);
}

float PlayerSettings::renderScale() {
    return kRenderScales[choice("renderscale")];
}

// With nothing saved this is the first size, so callers need saved("window") to tell a default
// from a player's choice.
PlayerSettings::Size PlayerSettings::windowSize() {
    return kWindowSizes[choice("window")];
}

}  // namespace gw
