/*
 * Builds analytics event names and sends them through the engine's analytics client.
 * InstantiateFirebase starts a dependency check, whose answer arrives in a callback and, if good,
 * switches the client on. Until then LogFirebaseEvent puts names in LogsPending and sets a timer
 * to flush them; afterwards names go out directly. Once ready, it also schedules four delayed
 * reports on the ad unit ids.
 */
#include "game/services/FirebaseManager.h"

#include "engine/core/Methods.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsClient.h"
#include "game/services/AdFacadeLink.h"
#include "game/services/TaskHandler.h"

GW_COMPONENT(FirebaseManager);

// Compiled on first use and then shared, as building a regex is costly.
const std::regex& FirebaseManager::sWhitespace() {
    static const std::regex pattern("\\s+");
    return pattern;
}

namespace {

const gw::EnumNames kStatusNames{{"Available", "UnavailableDisabled", "UnavailableInvalid",
                                  "UnavailableMissing", "UnavailablePermission",
                                  "UnavailableUpdateRequired", "UnavailableUpdating",
                                  "UnavailableOther"}};

// The last seven characters of an ad unit id; a shorter id whole.
std::string lastSeven(const std::string& id) {
    // The size test comes first because the subtraction is unsigned: for 5 characters it would
    // wrap to a huge index and substr would throw.
    return id.size() < 7 ? id : id.substr(id.size() - 7);
}

std::string releaseId(AdFacadeLink::ReleaseId which) {
    AdFacadeLink* facade = AdFacadeLink::reach();
    return facade ? facade->releaseAdUnitId(which) : "";
}

}  // namespace

void FirebaseManager::fields(gw::Fields& f) {
    GenericSingletonClass::fields(f);
    f("isDebugBuild", isDebugBuild)("LogsPending", LogsPending)("firebaseInitialized",
                                                                firebaseInitialized);
    f.enumeration("dependencyStatus", dependencyStatus, kStatusNames);
}

// Scenes start the analytics client this way where no boot scene does it.
void FirebaseManager::methods(gw::Methods& m) {
    m("InstantiateFirebase", &FirebaseManager::InstantiateFirebase);
}

void FirebaseManager::awake() {
    GenericSingletonClass::awake();
    // Overwrites whatever value the bound field was loaded with.
    isDebugBuild = gw::Application::isDebugBuild();
}

void FirebaseManager::InstantiateFirebase() {
    if (isDebugBuild) gw::Log::info("TV>> Analytics start begins");
    // The answer may come after this object has gone, so the callback holds a reference and checks
    // it rather than using this.
    gw::Ref<FirebaseManager> self(this);
    gw::AnalyticsClient::current().checkAndFixDependencies([self](gw::DependencyStatus status) {
        if (FirebaseManager* live = self.get()) live->onDependencies(status);
    });
}

// Keeps the status whatever it is, but only Available leads on to the client's start.
void FirebaseManager::onDependencies(gw::DependencyStatus status) {
    dependencyStatus = status;
    if (status == gw::DependencyStatus::Available) {
        InitializeFirebase();
        return;
    }
    gw::Log::error(std::string("TV>> Could not resolve all analytics dependencies: ") +
                   gw::dependencyStatusName(status));
}

void FirebaseManager::InitializeFirebase() {
    gw::AnalyticsClient& client = gw::AnalyticsClient::current();
    client.setAnalyticsCollectionEnabled(true);
    client.setSessionTimeoutDuration(30 * 60);
    // From here on new events skip the queue. Names already queued are not sent here; the timer
    // set when they were queued does that.
    firebaseInitialized = true;
    LogsIds();
    gw::Log::info("TV>> Analytics client ready");
}

// Each run of whitespace becomes one replacement, so two spaces in a row give a single underscore.
std::string FirebaseManager::ReplaceWhitespace(const std::string& input,
                                               const std::string& replacement) {
    return std::regex_replace(input, sWhitespace(), replacement);
}

// Scene "levels  A", event "start " and value 0 give "levels_Astart_0"; with -1 the name ends at
// the underscore.
std::string FirebaseManager::EventName(const std::string& scene, const std::string& eventLog,
                                       int value) {
    std::string name = ReplaceWhitespace(scene, "_") + ReplaceWhitespace(eventLog, "_");
    if (value >= 0) name += std::to_string(value);
    return name;
}

void FirebaseManager::LogFirebaseEvent(const std::string& scene, const std::string& eventLog,
                                       int value) {
    std::string name = EventName(scene, eventLog, value);
    if (!firebaseInitialized) {
        LogsPending.push_back(std::move(name));
        schedulePendingLogger();
        return;
    }
    send(name);
}

// Sends without looking at firebaseInitialized, which is LogFirebaseEvent's task. The name is also
// logged in debug builds, or when an ad facade is present with its debugger on.
void FirebaseManager::send(const std::string& name) {
    gw::AnalyticsClient::current().logEvent(name);
    if (isDebugBuild) {
        gw::Log::warning(name);
        return;
    }
    AdFacadeLink* facade = AdFacadeLink::reach();
    if (facade && facade->adDebuggerEnabled()) gw::Log::warning(name);
}

// Every queued event sets its own run, and the ids are kept so that the first run to fire can
// cancel the rest.
void FirebaseManager::schedulePendingLogger() {
    if (gw::CoroutineId id = invoke([this] { PendingLogger(); }, kFlushDelay))
        pendingRuns_.push_back(id);
}

void FirebaseManager::PendingLogger() {
    // Must precede any rescheduling, or the new run would be stopped along with the old ones.
    for (gw::CoroutineId id : pendingRuns_) engine().scheduler().stop(id);
    pendingRuns_.clear();
    if (!firebaseInitialized) schedulePendingLogger();
    std::vector<std::string> queued;
    // Swapping empties the member before sending, so a name queued meanwhile lands in a fresh list
    // and does not disturb the loop. Names leave in the order they came.
    queued.swap(LogsPending);
    for (const std::string& name : queued) send(name);
}

// Spreads the reports one second apart. The 0 passed as value is appended to the name, so an id
// ending in 1234567 is sent as "admob_banner_12345670"; with no facade the name is
// "admob_banner_0".
void FirebaseManager::LogsIds() {
    using Id = AdFacadeLink::ReleaseId;
    const struct {
        float delay;
        const char* prefix;
        Id id;
    } reports[] = {
        {10, EventCatalogue::kAdIdBanner, Id::Banner},
        {11, EventCatalogue::kAdIdInter, Id::PriorityInter},
        {12, EventCatalogue::kAdIdReward, Id::Reward},
        {13, EventCatalogue::kAdIdAppOpen, Id::AppOpen},
    };
    gw::Ref<FirebaseManager> self(this);
    for (const auto& r : reports) {
        // Prefix and id are copied because the table is local and gone when the task runs. The ad
        // unit id itself is read only then.
        TaskHandler::AddTask(r.delay, false, [self, prefix = std::string(r.prefix), id = r.id] {
            if (FirebaseManager* live = self.get())
                live->LogFirebaseEvent("", prefix + lastSeven(releaseId(id)), 0);
        });
    }
}
