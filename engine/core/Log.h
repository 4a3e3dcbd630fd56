#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

enum class LogLevel { Info, Warning, Error };

const char* logLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's log. Lines go to every sink; by default one sink writes to stderr.
// Tests install a LogCapture to read what was written instead of letting it spill.
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;
    using SinkId = int;

    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    static SinkId addSink(Sink sink);
    static void removeSink(SinkId id);
    // Turns the default stderr sink on or off (the headless runner keeps it, tests mute it).
    static void setStderr(bool on);
    // Lowest level the stderr sink prints.
    static void setStderrLevel(LogLevel level);
};

// Records every line written while it lives; optionally keeps them off stderr.
class LogCapture {
public:
    explicit LogCapture(bool muteStderr = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    bool contains(LogLevel level, std::string_view text) const;
    int count(LogLevel level) const;
    void clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    Log::SinkId id_;
    bool mutedStderr_;
};

}  // namespace gw
