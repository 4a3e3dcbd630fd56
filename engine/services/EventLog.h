#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/ServiceSettings.h"

namespace gw {

struct SentEvent {
    std::string name;
    double gameTime = 0;   // the engine's game time when it was sent, s
    std::string wallTime;  // UTC, "2025-06-01T10:20:30.123Z"
};

// The analytics client's record of sent events: one JSON object a line,
//   {"name":"Ads_RewardedGranted","game_time":31.25,"wall_time":"2025-06-01T10:20:30.123Z"}
// appended with one write per event, so a crash cannot leave half a line behind it. With Sync
// durability each append also waits for the disk (fdatasync) before it returns.
class EventLog {
public:
    EventLog() = default;
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Opens (creating it and its folders) the file for appending. "" or why it cannot.
    std::string open(const std::filesystem::path& file, AnalyticsDurability durability);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    const std::filesystem::path& file() const { return file_; }

    // "" once the line is written (and on the disk, with Sync), else why not.
    std::string append(const SentEvent& event);

    // The events of a log file, oldest first. A last line cut short by a crash is left out.
    static std::vector<SentEvent> read(const std::filesystem::path& file);
    // The current time in the log's form.
    static std::string wallClockNow();

private:
    int fd_ = -1;
    std::filesystem::path file_;
    AnalyticsDurability durability_ = AnalyticsDurability::Sync;
    std::string line_;  // reused buffer
};

}  // namespace gw
