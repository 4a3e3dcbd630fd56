#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AdTypes.h"

namespace gw {

// How the simulated network treats one format. Probabilities are 0..1; 0 and 1 decide without
// drawing from the random generator, anything between draws from it.
struct FormatBehaviour {
    float fill = 1.f;             // a load finds an ad
    double latencyMin = 0.5;      // s of real time from the load call to its answer
    double latencyMax = 0.5;      // s; drawn between min and max when they differ
    bool answersNever = false;    // a load never answers (a request lost on a wedged network)
    int error = AdError::NoFill;  // the error of a load that finds no ad
    float showFail = 0.f;         // a show of a loaded full-screen ad fails
    float watch = 1.f;            // the player watches a full-screen ad to its end
    double length = 5.0;          // s of real time a full-screen ad plays
    double closeAfter = 2.0;      // s of real time after which a player who does not watch closes
    float click = 0.f;            // the player clicks the ad once while it is on screen
    int64_t paidMicros = 1000;    // what one impression earns, in micros of the currency
    double expiry = 3600;         // s of real time a loaded full-screen ad may still be shown
    double refresh = 0;           // s a banner view shows one ad before loading the next; 0 never
};

// Which formats an ad unit id serves: banner units serve banners and medium rectangles.
enum class UnitKind { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

struct AdapterSetting {
    std::string name;
    bool ready = true;
};

struct AdNetworkSettings {
    std::array<FormatBehaviour, kAdFormatCount> formats{};
    std::string currency = "USD";
    double initLatency = 0.5;  // s of real time until initialisation reports completion
    bool initNever = false;    // initialisation never reports completion
    std::vector<AdapterSetting> adapters{{"GroundworkSimNetwork", true}};
    // The ad units the network serves. Empty: every non-empty id serves every format.
    std::map<std::string, UnitKind> units;
    bool inspectorFails = false;
    double inspectorTime = 2.0;  // s the inspector stays open before the player closes it

    FormatBehaviour& of(AdFormat f) { return formats[static_cast<size_t>(f)]; }
    const FormatBehaviour& of(AdFormat f) const { return formats[static_cast<size_t>(f)]; }
};

enum class ConsentRegion { Eea, NotEea, Unknown };
enum class ConsentAnswer { Accept, Reject };

struct ConsentSettings {
    ConsentRegion region = ConsentRegion::Eea;
    ConsentAnswer answer = ConsentAnswer::Accept;  // what the player picks on the form
    std::string updateError;  // non-empty: the information update fails with this message
    std::string formError;    // non-empty: loading the form fails with this message
    double latency = 0.2;     // s of real time an information update takes
    double formTime = 1.0;    // s of real time the player takes to answer the form
    std::string deviceId;     // this device's hashed id, matched against the test devices
    // Which consent path the boot takes, whatever the build setting says: the platform's form
    // (true) or the game's own popup (false). None: the build decides.
    std::optional<bool> platformPath;
};

// What "in the log when the frame ends" means for the events of a frame.
enum class AnalyticsDurability {
    Sync,      // on the disk: the frame's events are written, then synced (one fdatasync)
    OsBuffer,  // handed to the operating system: a crash of the game loses nothing, a power
               // cut may lose the last frames
};

// The analytics client's dependency check answers, as its statuses are named.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* dependencyStatusName(DependencyStatus status);

struct AnalyticsSettings {
    DependencyStatus dependency = DependencyStatus::Available;
    double latency = 0.1;  // s of real time the dependency check takes
    AnalyticsDurability durability = AnalyticsDurability::Sync;
    bool collectionAtStart = true;  // collection is on before the game switches it
};

// Everything the simulated outside world does that a setting decides.
struct ServiceSettings {
    AdNetworkSettings ads;
    ConsentSettings consent;
    AnalyticsSettings analytics;
};

// One setting by its key, as "--ads" and the automation's `ads` command write it:
//   FIELD or FORMAT.FIELD   fill, latency (seconds or "never"), latency_min, latency_max,
//                           error, show_fail, watch, length, close_after, click, paid_micros,
//                           expiry, refresh (no FORMAT: every format)
//   currency, init_latency (seconds or "never"), adapters ("Name:ready|Name:not_ready"),
//   units.KIND ("id|id"), inspector_fail, inspector_time
//   consent.region|answer|update_error|form_error|latency|form_time|device_id|platform
//   analytics.dependency|latency|durability|collection
// Returns "" or what is wrong, naming the key.
std::string applySetting(ServiceSettings& settings, std::string_view key, std::string_view value);
// "KEY=VALUE,KEY=VALUE". All or nothing: on an error nothing is changed.
std::string applySettings(ServiceSettings& settings, std::string_view list);

// What a file says a value is. The command line writes every value as text (Any); a file's
// value must be of the kind its key wants: a number for probabilities, seconds and micros,
// true or false, a text for names, a list of texts (or one text joined by '|') for lists.
enum class SettingKind { Any, Number, Bool, Text, List };
// One setting of a known kind: "" or what is wrong with the value (without the key); `known`
// says whether the key exists.
std::string applyTypedSetting(ServiceSettings& settings, std::string_view key,
                              std::string_view text, SettingKind kind, bool& known);
// The file config/adnetwork.json at `file` (ServiceSettingsFile reads it, for --validate
// too), applied over `settings`. All or nothing: "" or the first fault, located by file,
// line and key.
std::string loadSettingsFile(ServiceSettings& settings, const std::filesystem::path& file);

}  // namespace gw
