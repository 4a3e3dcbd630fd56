#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The SQLite handles stay opaque here so that code using the store sees nothing of SQLite.
struct sqlite3;
struct sqlite3_stmt;

namespace gw {

enum class PrefType { Int, Float, String };

const char* prefTypeName(PrefType type);

// The persistent settings store: typed values (32-bit int, 32-bit float, text) under exact,
// case-sensitive text keys, kept in one SQLite database file.
//
// One key written with two types: every (key, type) pair is a slot of its own. Writing the
// text "npa" = "1" and then the integer npa = 1 keeps both; a text read of "npa" returns "1",
// an integer read returns 1, and a float read still finds nothing and returns its absent value.
// Nothing is ever converted between types and a write never removes another type's value.
//
// Every write is durable when the call returns: it is its own transaction, committed through
// SQLite's rollback journal with synchronous=FULL, so neither a killed process nor a power cut
// after the return can lose it, and a write cut short leaves the previous value.
//
// The game never sees a failure. A missing file is created. A damaged file (not a database,
// failing its check, foreign layout, or damage met during a read or write) is moved aside next
// to itself, untouched, with one error line, and a fresh store takes its place. When no file can
// be used at all (a full disk, a folder or file it may not write, a folder, pipe or device under
// the file's name, a link to nowhere), the store keeps its values in memory for the rest of the
// run, starting from whatever could still be read: every value written is read back until the
// game ends. One error line names the file, the reason as the operating system gave it, and
// whether the memory store starts from the file's values or empty. Nothing found under the
// name is changed.
//
// Not thread-safe: the store belongs to the main thread.
class Prefs {
public:
    // Opens (or creates, with its folders) the store in `file`. Never fails: see above.
    static Prefs open(const std::filesystem::path& file);
    // A store that lives in memory only.
    static Prefs inMemory();

    Prefs(Prefs&&) noexcept;
    Prefs& operator=(Prefs&&) noexcept;
    ~Prefs();

    // Reads return `absent` when the slot is empty or cannot be read. They are not const: a read
    // may find the file damaged and replace it with a fresh store.
    std::int32_t getInt(std::string_view key, std::int32_t absent = 0);
    float getFloat(std::string_view key, float absent = 0.f);
    std::string getString(std::string_view key, std::string_view absent = "");

    // Writes return true once the value is stored (durably, unless the store is in memory).
    bool setInt(std::string_view key, std::int32_t value);
    // Floats keep their exact bits, including the sign of zero and NaN payloads.
    bool setFloat(std::string_view key, float value);
    bool setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key, PrefType type);
    // True if the key holds a value of any type.
    bool hasKey(std::string_view key);

    // The database file, or an empty path while the values live in memory.
    const std::filesystem::path& file() const { return file_; }
    bool persistent() const { return !file_.empty(); }

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Db = std::unique_ptr<sqlite3, CloseDb>;
    using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

    // One cached statement per operation.
    enum Op { Select, Upsert, HasAny, OpCount };

    // A slot's column as SQLite holds it: integers and float bits as `number`, texts as `text`.
    struct Stored {
        std::int64_t number = 0;
        std::string text;
    };

    Prefs() = default;

    static Db connect(const std::filesystem::path& file, std::string& failure);
    static Db memoryDb();
    static Db memoryCopyOf(sqlite3* source);
    void attach(const std::filesystem::path& file, bool mayMoveAside);
    void replaceDamaged(std::filesystem::path file, const std::string& reason);
    void fallBackToMemory(std::filesystem::path file, const std::string& reason, sqlite3* keepFrom);
    bool adopt(Db db);
    std::string where() const;

    std::optional<Stored> read(std::string_view key, PrefType type);
    bool write(std::string_view key, PrefType type, const Stored& value);
    template <typename Bind, typename Row>
    int run(Op op, const Bind& bind, const Row& row);
    template <typename Bind, typename Row>
    int attempt(Op op, const Bind& bind, const Row& row);

    // The connection comes first so that it closes after its statements are finalized.
    Db db_;
    std::array<Statement, OpCount> statements_;
    std::filesystem::path file_;
};

}  // namespace gw
