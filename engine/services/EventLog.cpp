/*
 * Keeps sent events as JSON lines in memory and puts them into an append-only file one group at a
 * time. add() formats lines into group_, commit() hands the group to writeGroup() and empties it
 * whatever the outcome, and open() runs repairTail() before the first append can land. fd_ is the
 * shared state: -1 means not open, and both the repair and the write work through it. Errors come
 * back as texts, with "" for success. read() is independent of an open log and turns the lines of
 * a file back into events.
 */
#include "engine/services/EventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/prefs/DataFile.h"
#include "engine/prefs/Persist.h"

namespace gw {

namespace {

// Appends text as a quoted JSON string. Bytes of 0x80 and above pass through unchanged, so UTF-8
// text stays as it is. Escaping the line feed also keeps each event on one line, which
// repairTail() and read() rely on when they look for '\n'.
void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// to_chars writes the shortest text that reads back as the same double, and it ignores the locale,
// so the decimal sign is a point: 31.25 gives "31.25". The 32 bytes are enough for any double in
// this form.
void appendNumber(std::string& out, double value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, ec == std::errc() ? end : buf);
}

// Reads errno, so it must be called right after the failing call, before another system call can
// overwrite it.
std::string errnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Makes a new directory entry last: the folder itself is flushed once.
void syncFolder(const std::filesystem::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

}  // namespace

// Pending events get a last commit here. A destructor has no way to report the error text, so a
// caller who needs it calls commit() first.
EventLog::~EventLog() {
    close();
}

void EventLog::close() {
    // Without an open file the pending group is left in memory, so events added before the first
    // open() are written by the first commit() after it.
    if (fd_ >= 0) commit();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::string EventLog::open(const std::filesystem::path& file, AnalyticsDurability durability) {
    close();
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (std::string why = notAFile(file); !why.empty()) return file.string() + ": " + why;
    // This has to be asked before ::open, because O_CREAT makes the file and would hide whether
    // its folder entry is new.
    const bool existed = std::filesystem::exists(file, ec);
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) return file.string() + ": " + errnoText("cannot be opened");
    // repairTail() uses both fd_ and durability_, so they are set before it runs.
    file_ = file;
    durability_ = durability;
    if (std::string why = repairTail(); !why.empty()) {
        ::close(fd_);
        // With fd_ back at -1 the log counts as not open, and a later commit() reports that
        // instead of writing to a closed descriptor.
        fd_ = -1;
        return file.string() + ": " + why;
    }
    if (!existed) syncFolder(file.has_parent_path() ? file.parent_path() : ".");
    return "";
}

// Cuts off whatever follows the last end of line: a line that never got its end is a record
// that was not written whole.
std::string EventLog::repairTail() {
    // Searches backwards in blocks of up to 4096 bytes for the last '\n' and keeps everything up
    // to and including it. For a file of 5000 bytes whose last '\n' is at offset 4899, the first
    // block starts at 904, the match is at i = 3995, keep becomes 904 + 3995 + 1 = 4900, and 100
    // bytes are cut.
    repaired_ = 0;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return errnoText("cannot be examined");
    const off_t end = st.st_size;
    off_t keep = 0;
    char buffer[4096];
    for (off_t pos = end; pos > 0 && keep == 0;) {
        const off_t chunk = std::min<off_t>(static_cast<off_t>(sizeof buffer), pos);
        if (::pread(fd_, buffer, static_cast<size_t>(chunk), pos - chunk) != chunk)
            return errnoText("cannot be read");
        for (off_t i = chunk; i-- > 0;) {
            if (buffer[i] == '\n') {
                keep = pos - chunk + i + 1;
                break;
            }
        }
        pos -= chunk;
    }
    // Also the way out for an empty file, where both are 0. A file with bytes but no '\n' leaves
    // keep at 0 and is emptied.
    if (keep == end) return "";
    if (::ftruncate(fd_, keep) != 0) return errnoText("its torn last line cannot be cut off");
    repaired_ = end - keep;
    if (durability_ == AnalyticsDurability::Sync) ::fdatasync(fd_);
    return "";
}

// Builds the line by hand with the keys that read() looks up. The closing '\n' is what marks the
// record as whole.
void EventLog::add(const SentEvent& event) {
    group_ += "{\"name\":";
    appendJsonString(group_, event.name);
    group_ += ",\"game_time\":";
    appendNumber(group_, event.gameTime);
    group_ += ",\"wall_time\":";
    appendJsonString(group_, event.wallTime);
    group_ += "}\n";
    groupEvents_++;
}

std::string EventLog::commit() {
    if (group_.empty()) return "";
    std::string error = fd_ < 0 ? std::string("the event log is not open") : writeGroup();
    // Runs only after writeGroup() has succeeded. A failed group is dropped below rather than
    // retried, so one bad write cannot make the group grow from frame to frame.
    if (error.empty()) persistData();
    group_.clear();
    groupEvents_ = 0;
    return error;
}

// One write for the whole group (O_APPEND places it at the end in one piece); a short write
// goes on with what is left. Whatever part of a group that fails is cut off again.
std::string EventLog::writeGroup() {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return file_.string() + ": " + errnoText("cannot be examined");
    // The length to go back to if any later step fails.
    const off_t before = st.st_size;
    std::string failure;
    size_t done = 0;
    while (done < group_.size() && failure.empty()) {
        const ssize_t n = ::write(fd_, group_.data() + done, group_.size() - done);
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failure = errnoText("write failed");
        if (n == 0) failure = "write failed: nothing was written";
        // After a short write the next round starts at the first unwritten byte: 300 of 500 bytes
        // written leaves done at 300 and 200 bytes to go.
        if (n > 0) done += static_cast<size_t>(n);
    }
    // A failed flush counts as a failed write, so the group is cut off again even though all its
    // bytes were accepted.
    if (failure.empty() && durability_ == AnalyticsDurability::Sync && ::fdatasync(fd_) != 0)
        failure = errnoText("flush to disk failed");
    if (failure.empty()) return "";
    if (::ftruncate(fd_, before) != 0)
        failure += "; the part written could not be taken back (" + errnoText("truncate") + ")";
    return file_.string() + ": " + failure;
}

std::vector<SentEvent> EventLog::read(const std::filesystem::path& file) {
    std::vector<SentEvent> events;
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty text here, and so an empty list.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) break;  // never written whole
        // The last argument turns exceptions off: a malformed line gives a discarded value, which
        // is not an object and is skipped below.
        const auto j = nlohmann::json::parse(text.begin() + static_cast<long>(start),
                                             text.begin() + static_cast<long>(end), nullptr, false);
        // Moves on before the checks, so that a skipped line cannot be read again forever.
        start = end + 1;
        if (!j.is_object() || !j.contains("name")) continue;
        events.push_back(
            {j.value("name", ""), j.value("game_time", 0.0), j.value("wall_time", "")});
    }
    return events;
}

std::string EventLog::wallClockNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Seconds and milliseconds are taken from one count so that they belong to the same instant:
    // 1748773230123 ms gives 1748773230 s, which is 10:20:30 on 2025-06-01, and .123.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buf[96];
    // tm_year counts from 1900 and tm_mon from 0. The fixed widths make the texts sort in time
    // order.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(ms % 1000));
    return buf;
}

}  // namespace gw
