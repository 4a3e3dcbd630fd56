/*
 * Keeps named events in memory and queues them for a log file written in batches. logEvent() only
 * queues; flush() commits, and it runs at the frame's end, before a change of log file and on
 * destruction. input() pumps the scheduler that delivers the dependency answer, which then decides
 * whether later events are kept or dropped.
 */
#include "engine/services/AnalyticsClient.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace gw {

AnalyticsClient::AnalyticsClient(Engine& engine) : engine_(&engine) {}

AnalyticsClient::~AnalyticsClient() {
    flush();
}

AnalyticsClient& AnalyticsClient::current() {
    return Engine::current().system<AnalyticsClient>();
}

void AnalyticsClient::input(Engine&) {
    scheduler_.pump(engine_->time().unscaledTime);
}

void AnalyticsClient::checkAndFixDependencies(std::function<void(DependencyStatus)> onMainThread) {
    scheduler_.after(engine_->time().unscaledTime, settings_.latency,
                     [this, done = std::move(onMainThread)] {
                         // The setting is read when the answer falls due, so a change during the
                         // wait counts. The answer is stored before the callback runs, so events
                         // logged inside the callback already follow it.
                         answered_ = settings_.dependency;
                         if (done) done(*answered_);
                     });
}

std::string AnalyticsClient::setLogFile(const std::filesystem::path& file) {
    // Events still pending belong to the file used so far, so they are committed before another is
    // opened.
    flush();
    std::string error = log_.open(file, settings_.durability);
    if (!error.empty()) Log::error("analytics: " + error + "; sent events are kept in memory only");
    if (error.empty() && log_.repairedBytes() > 0)
        Log::warning("analytics: " + file.string() + ": cut off a last line of " +
                     std::to_string(log_.repairedBytes()) +
                     " bytes that an earlier run did not write whole");
    return error;
}

void AnalyticsClient::flush() {
    if (!log_.hasPending()) return;
    const size_t events = log_.pendingCount();
    if (std::string error = log_.commit(); !error.empty()) {
        Log::error("analytics: " + error + "; " + std::to_string(events) +
                   " events of this frame are not in it, and sent events are kept in memory "
                   "only from now on");
        // Once closed, the log is skipped by logEvent(), so a failing disk is reported once and
        // not at each frame.
        log_.close();
    }
}

void AnalyticsClient::logEvent(std::string_view name) {
    // Until the check has answered, answered_ is empty and events pass.
    const bool unavailable = answered_ && *answered_ != DependencyStatus::Available;
    if (!collectionEnabled() || unavailable) {
        dropped_++;
        return;
    }
    sent_.push_back({std::string(name), engine_->time().time, EventLog::wallClockNow()});
    if (log_.isOpen()) log_.add(sent_.back());
}

bool AnalyticsClient::sent(std::string_view name) const {
    return std::any_of(sent_.begin(), sent_.end(),
                       [name](const SentEvent& e) { return e.name == name; });
}

}  // namespace gw
