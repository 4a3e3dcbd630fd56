#include "engine/services/AnalyticsClient.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace gw {

AnalyticsClient::AnalyticsClient(Engine& engine) : engine_(&engine) {}

AnalyticsClient& AnalyticsClient::current() {
    return Engine::current().system<AnalyticsClient>();
}

void AnalyticsClient::input(Engine&) {
    scheduler_.pump(engine_->time().unscaledTime);
}

void AnalyticsClient::checkAndFixDependencies(std::function<void(DependencyStatus)> onMainThread) {
    scheduler_.after(engine_->time().unscaledTime, settings_.latency,
                     [this, done = std::move(onMainThread)] {
                         answered_ = settings_.dependency;
                         if (done) done(*answered_);
                     });
}

std::string AnalyticsClient::setLogFile(const std::filesystem::path& file) {
    std::string error = log_.open(file, settings_.durability);
    if (!error.empty()) Log::error("analytics: " + error + "; sent events are kept in memory only");
    return error;
}

void AnalyticsClient::logEvent(std::string_view name) {
    const bool unavailable = answered_ && *answered_ != DependencyStatus::Available;
    if (!collectionEnabled() || unavailable) {
        dropped_++;
        return;
    }
    sent_.push_back({std::string(name), engine_->time().time, EventLog::wallClockNow()});
    if (!log_.isOpen()) return;
    if (std::string error = log_.append(sent_.back()); !error.empty()) {
        Log::error("analytics: " + error + "; sent events are kept in memory only from now on");
        log_.close();
    }
}

bool AnalyticsClient::sent(std::string_view name) const {
    return std::any_of(sent_.begin(), sent_.end(),
                       [name](const SentEvent& e) { return e.name == name; });
}

}  // namespace gw
