/*
 * Passes each written line to stderr, if the filters allow it, and then to the registered sinks,
 * all held in one shared LogState. LogCapture uses the same path: it registers a sink that stores
 * lines and may raise a mute counter, and its destructor undoes both.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace gw {

namespace {

struct SinkEntry {
    Log::SinkId id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool stderrOn = true;
    int muteDepth = 0;
    LogLevel stderrLevel = LogLevel::Info;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    LogLine line{level, std::string(text)};
    // Muting is counted apart from the on/off switch: with two nested captures the depth goes 1,
    // 2, 1, 0, and stderr returns only when the outer one ends.
    if (s.stderrOn && s.muteDepth == 0 && level >= s.stderrLevel) {
        std::fprintf(stderr, "[%s] %s\n", logLevelName(level), line.text.c_str());
    }
    // A sink may add or remove sinks; walk a copy.
    std::vector<SinkEntry> sinks = s.sinks;
    // A sink removed by an earlier one during this loop still gets this line; one added now first
    // hears the next.
    for (const SinkEntry& e : sinks) e.sink(line);
}

Log::SinkId Log::addSink(Sink sink) {
    LogState& s = state();
    // Ids come from a counter and are not reused after removal, so a stale id cannot remove a
    // later sink.
    s.sinks.push_back({s.nextId, std::move(sink)});
    return s.nextId++;
}

void Log::removeSink(SinkId id) {
    auto& v = state().sinks;
    v.erase(std::remove_if(v.begin(), v.end(), [id](const SinkEntry& e) { return e.id == id; }),
            v.end());
}

void Log::setStderr(bool on) { state().stderrOn = on; }
void Log::setStderrLevel(LogLevel level) { state().stderrLevel = level; }

LogCapture::LogCapture(bool muteStderr) : mutedStderr_(muteStderr) {
    // The sink holds this object's address, so the destructor must remove it before lines_ goes
    // away.
    id_ = Log::addSink([this](const LogLine& l) { lines_.push_back(l); });
    if (mutedStderr_) state().muteDepth++;
}

LogCapture::~LogCapture() {
    Log::removeSink(id_);
    if (mutedStderr_) state().muteDepth--;
}

bool LogCapture::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

int LogCapture::count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace gw
