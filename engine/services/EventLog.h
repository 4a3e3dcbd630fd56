#pragma once

#include <sys/types.h>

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
//
// Events are written in groups: add() puts an event's line into the open group and commit()
// appends the whole group with one write, then, with Sync durability, waits for the disk once
// (fdatasync). The client commits at the end of every frame, so one sync covers all the
// events of a frame.
//
// The file only ever holds whole lines. A group that cannot be written whole (a full disk, an
// I/O error) is taken back: the file is cut to its length before the group. Opening repairs
// what an earlier run may have left (a power cut, a kill in the middle of a write, or a run
// before this rule): a last line without its end is cut off, so the next line starts on a
// line of its own and no event is glued onto a fragment.
class EventLog {
public:
    EventLog() = default;
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Opens (creating it and its folders) the file for appending, repairing its end. "" or why
    // it cannot be used.
    std::string open(const std::filesystem::path& file, AnalyticsDurability durability);
    // Commits what is pending, then closes the file.
    void close();
    bool isOpen() const { return fd_ >= 0; }
    const std::filesystem::path& file() const { return file_; }
    // Bytes of a torn last line the last open() cut off (0 when the file ended cleanly).
    off_t repairedBytes() const { return repaired_; }

    // Adds the event to the open group; nothing reaches the file before commit().
    void add(const SentEvent& event);
    bool hasPending() const { return !group_.empty(); }
    size_t pendingCount() const { return groupEvents_; }
    // Appends the group (and, with Sync, waits for the disk). "" once it is written, else why
    // not; the group is then not in the file at all, and is dropped either way.
    std::string commit();

    // The events of a log file, oldest first. Lines that are not whole events are left out.
    static std::vector<SentEvent> read(const std::filesystem::path& file);
    // The current time in the log's form.
    static std::string wallClockNow();

private:
    std::string repairTail();
    std::string writeGroup();

    int fd_ = -1;
    std::filesystem::path file_;
    AnalyticsDurability durability_ = AnalyticsDurability::Sync;
    off_t repaired_ = 0;
    std::string group_;  // the pending lines, reused between groups
    size_t groupEvents_ = 0;
};

}  // namespace gw
