#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/services/EventLog.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/SimScheduler.h"

namespace gw {

class Engine;

// The simulated analytics client. Its dependency check answers after a little real time with
// the status a setting names ("available" unless told otherwise). Every event it sends is
// appended to its event log (events.jsonl in the data folder, once the session points it
// there) and kept in memory, so a player, a test or a tool can read what was sent. An event is
// dropped, not sent, while collection is off or after the check has answered "unavailable":
// the client then cannot work.
//
// Durability: an event sent during a frame is in the log when that frame ends. The events of
// a frame go to the file together at the frame's end, with one write and (Sync) one wait for
// the disk, so a frame that sends twenty events pays for one sync, not twenty. An event sent
// between frames waits for the end of the next one, or for flush() or the client's end. A
// kill before the frame ends loses only that frame's events, never a line's worth of the
// file: the log holds whole lines only (EventLog).
class AnalyticsClient final : public EngineSystem {
public:
    explicit AnalyticsClient(Engine& engine);
    static AnalyticsClient& current();

    AnalyticsSettings& settings() { return settings_; }

    // `onMainThread` gets the answer at the start of a frame.
    void checkAndFixDependencies(std::function<void(DependencyStatus)> onMainThread);
    void setAnalyticsCollectionEnabled(bool on) { collection_ = on; }
    bool collectionEnabled() const { return collection_.value_or(settings_.collectionAtStart); }
    // Idle time after which a return counts as a new visit.
    void setSessionTimeoutDuration(double seconds) { sessionTimeout_ = seconds; }
    double sessionTimeoutDuration() const { return sessionTimeout_; }
    // Sends an event without parameters; it is in the log when the frame ends.
    void logEvent(std::string_view name);
    // Writes the events sent so far to the log now (and, with Sync, waits for the disk).
    void flush();

    // The file sent events are appended to; "" or why it cannot be used (events are then kept
    // in memory only, and the reason is logged once).
    std::string setLogFile(const std::filesystem::path& file);
    const std::filesystem::path& logFile() const { return log_.file(); }

    const std::vector<SentEvent>& sentEvents() const { return sent_; }
    bool sent(std::string_view name) const;
    int droppedCount() const { return dropped_; }

    ~AnalyticsClient() override;
    void input(Engine&) override;
    void frameEnd(Engine&) override { flush(); }

    static constexpr const char* kLogFileName = "events.jsonl";

private:
    Engine* engine_;
    AnalyticsSettings settings_;
    SimScheduler scheduler_;
    EventLog log_;
    std::optional<bool> collection_;
    std::optional<DependencyStatus> answered_;
    double sessionTimeout_ = 1800;
    std::vector<SentEvent> sent_;
    int dropped_ = 0;
};

}  // namespace gw
