#pragma once

#include <regex>
#include <string>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine/services/ServiceSettings.h"
#include "game/services/EventCatalogue.h"
#include "game/services/GenericSingletonClass.h"

// Owns the analytics client: starts it, names each event by the rule below, queues the events
// that come before the client is ready and sends them in 5 s flushes, and reports the release
// ad unit ids as four events 10 to 13 s after the client is ready.
//
// Name rule: category and event text each have every run of whitespace replaced by one "_";
// then the number is added in plain decimal unless it is negative.
class FirebaseManager : public GenericSingletonClass<FirebaseManager> {
    GW_COMPONENT_DECL(FirebaseManager)

public:
    bool isDebugBuild = false;
    // Names logged before the client was ready, oldest first.
    std::vector<std::string> LogsPending;
    // The client's answer to its dependency check; "unavailable for another reason" until then.
    gw::DependencyStatus dependencyStatus = gw::DependencyStatus::UnavailableOther;
    bool firebaseInitialized = false;
    // One or more whitespace characters: built once, when the first name is made, so that a
    // program start (most of which send no event) does not compile it.
    static const std::regex& sWhitespace();

    void fields(gw::Fields& f) override;
    void methods(gw::Methods& m) override;
    void awake() override;

    void InstantiateFirebase();
    void InitializeFirebase();
    void LogFirebaseEvent(const std::string& scene, const std::string& eventLog, int value);
    void LogFirebaseEvent(const EventText& text, int value) {
        LogFirebaseEvent(text.category, text.event, value);
    }
    void PendingLogger();
    void LogsIds();
    static std::string ReplaceWhitespace(const std::string& input, const std::string& replacement);
    // The name an event is sent under.
    static std::string EventName(const std::string& scene, const std::string& eventLog, int value);

    // Seconds of game time from a queued event to the flush that sends it.
    static constexpr double kFlushDelay = 5.0;

private:
    void onDependencies(gw::DependencyStatus status);
    void send(const std::string& name);
    void schedulePendingLogger();

    std::vector<gw::CoroutineId> pendingRuns_;
};
