#include "engine/prefs/Prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/DataFile.h"
#include "engine/prefs/MoveAside.h"
#include "engine/prefs/Persist.h"

namespace gw {

namespace {

namespace fs = std::filesystem;

constexpr int kSchemaVersion = 1;
// Another process (a second game instance, a tool) may hold the file for a moment.
constexpr int kBusyTimeoutMs = 2000;

// SQLite hands each new page cache a block of 20 pages up front and writes a header into every
// one of them, a page fault each: a store of two pages never uses them. Without the block,
// pages come from malloc one at a time as they are read. It can only be said before SQLite
// starts; when something in the process started it first, its default stays.
void configureSqliteOnce() {
    static const bool configured = [] {
        return sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;
    }();
    (void)configured;
}

// Values are stored as they are written: integers as integers, floats as their 32-bit pattern
// (SQLite turns a NaN into NULL, so a REAL column would not keep every float), texts as text.
constexpr const char* kCreateSchema = R"sql(
BEGIN;
CREATE TABLE prefs (
    key TEXT NOT NULL,
    type TEXT NOT NULL CHECK (type IN ('int', 'float', 'text')),
    value ANY NOT NULL,
    PRIMARY KEY (key, type)
) STRICT, WITHOUT ROWID;
PRAGMA user_version = 1;
COMMIT;
)sql";

// What pragma_table_info reports for the table above: name, declared type, key position.
const std::vector<std::string> kExpectedColumns = {"key TEXT 1", "type TEXT 2", "value ANY 0"};

// In the order of Prefs::Op. Keys and values are always bound, never spliced into the text.
constexpr std::array<const char*, 3> kStatementSql = {
    "SELECT value FROM prefs WHERE key = ?1 AND type = ?2",
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key, type) DO UPDATE SET value = excluded.value",
    "SELECT 1 FROM prefs WHERE key = ?1 LIMIT 1",
};

const char* typeTag(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "text";
    }
    return "?";
}

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Failures after which the file cannot take writes for the rest of the run. A busy file or a
// value that is too large is reported without giving the file up.
bool abandonsFile(int rc) {
    switch (rc & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_PERM:
            return true;
        default:
            return false;
    }
}

bool failed(int rc) {
    return rc != SQLITE_ROW && rc != SQLITE_DONE;
}

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL, so an empty view still points somewhere.
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_STATIC, SQLITE_UTF8);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// The first column of every row of a statement without parameters.
struct Rows {
    int rc = SQLITE_OK;
    std::vector<std::string> values;
};

Rows query(sqlite3* db, const char* sql) {
    Rows rows;
    sqlite3_stmt* raw = nullptr;
    rows.rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, &sqlite3_finalize);
    if (rows.rc != SQLITE_OK) return rows;
    while ((rows.rc = sqlite3_step(raw)) == SQLITE_ROW) rows.values.push_back(columnText(raw, 0));
    if (rows.rc == SQLITE_DONE) rows.rc = SQLITE_OK;
    return rows;
}

enum class Verdict { Healthy, Damaged, Unusable };

struct Checked {
    Verdict verdict = Verdict::Healthy;
    std::string reason;
};

// Which of the file and its folder the operating system will not let us write, and why;
// "" when both may be written (or the database is not a file).
std::string refusedAccess(const fs::path& file) {
    if (file.empty()) return "";
    std::error_code ec;
    if (fs::exists(file, ec)) {
        if (::access(file.c_str(), R_OK) != 0)
            return std::string("the file cannot be read: ") + std::strerror(errno);
        if (::access(file.c_str(), W_OK) != 0)
            return std::string("the file cannot be written: ") + std::strerror(errno);
    }
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (::access(folder.c_str(), W_OK) != 0)
        return std::string("its folder cannot be written: ") + std::strerror(errno);
    return "";
}

// SQLite's name for the failure, followed by what the operating system said ("database or disk
// is full: No space left on device"). SQLite keeps the errno of its last failed call, which
// for a refused open or write is often a later, beside-the-point one (it retries a refused
// open for reading, finds no file and keeps ENOENT), so those are asked of the OS directly.
// `file` names the database when `db` does not know it (an open that failed).
std::string reasonOf(sqlite3* db, int rc, fs::path file = {}) {
    std::string reason = sqlite3_errstr(rc);
    const int primary = rc & 0xff;
    if (file.empty() && db) {
        const char* name = sqlite3_db_filename(db, "main");
        if (name) file = name;
    }
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM) {
        if (const std::string refused = refusedAccess(file); !refused.empty())
            return reason + "; " + refused;
    }
    int os = db ? sqlite3_system_errno(db) : 0;
    // SQLite reports a write the disk had no room for as "full" and keeps no errno for it.
    if (os == 0 && primary == SQLITE_FULL) os = ENOSPC;
    if (os != 0) reason += std::string(": ") + std::strerror(os);
    return reason;
}

Checked judge(sqlite3* db, int rc) {
    return {isDamage(rc) ? Verdict::Damaged : Verdict::Unusable, reasonOf(db, rc)};
}

Checked checkIntegrity(sqlite3* db) {
    const Rows rows = query(db, "PRAGMA quick_check(1)");
    if (rows.rc != SQLITE_OK) return judge(db, rows.rc);
    if (rows.values.size() == 1 && rows.values[0] == "ok") return {};
    // The finding's last line names the damage; the lines before it only name the schema.
    const std::string finding = rows.values.empty() ? "no result" : rows.values[0];
    return {Verdict::Damaged, "integrity check failed: " + finding.substr(finding.rfind('\n') + 1)};
}

Checked createSchema(sqlite3* db) {
    const int rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return {};
    Checked failed = judge(db, rc);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return failed;
}

// An empty database gets the schema; anything else must already be a store of ours.
Checked checkLayout(sqlite3* db) {
    const Rows version = query(db, "PRAGMA user_version");
    const Rows objects = query(db, "SELECT name FROM sqlite_schema");
    if (version.rc != SQLITE_OK) return judge(db, version.rc);
    if (objects.rc != SQLITE_OK) return judge(db, objects.rc);
    const long number =
        version.values.empty() ? 0 : std::strtol(version.values[0].c_str(), nullptr, 10);
    if (number == 0 && objects.values.empty()) return createSchema(db);
    if (number != kSchemaVersion) {
        return {Verdict::Damaged, "unexpected schema version " + std::to_string(number)};
    }
    const Rows columns = query(
        db, "SELECT name || ' ' || type || ' ' || pk FROM pragma_table_info('prefs') ORDER BY cid");
    if (columns.rc != SQLITE_OK) return judge(db, columns.rc);
    if (columns.values != kExpectedColumns) {
        return {Verdict::Damaged, "unexpected schema: no table prefs with the expected columns"};
    }
    return {};
}

Checked verify(sqlite3* db) {
    // Before anything is written; every commit then waits for the disk (journal, then file).
    int rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return judge(db, rc);
    Checked checked = checkIntegrity(db);
    if (checked.verdict == Verdict::Healthy) checked = checkLayout(db);
    if (checked.verdict != Verdict::Healthy) return checked;
    // A rollback journal rather than WAL: a returned commit is in the database file itself, so
    // the file alone (copied, or moved aside) holds every value, and damage done to it from
    // outside shows at the next call through the header's change counter.
    rc = sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return judge(db, rc);
    // SQLite opens a file it may not write for reading only, and says why it could not write.
    if (sqlite3_db_readonly(db, "main") == 1)
        return {Verdict::Unusable, reasonOf(db, SQLITE_READONLY)};
    return {};
}

}  // namespace

const char* prefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "integer";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "text";
    }
    return "?";
}

void Prefs::CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void Prefs::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Prefs::Prefs(Prefs&&) noexcept = default;
Prefs& Prefs::operator=(Prefs&&) noexcept = default;
Prefs::~Prefs() = default;

Prefs Prefs::open(const fs::path& file) {
    Prefs prefs;
    prefs.attach(file, true);
    return prefs;
}

Prefs Prefs::inMemory() {
    Prefs prefs;
    if (!prefs.adopt(memoryDb())) Log::error("prefs: cannot create an in-memory settings store");
    return prefs;
}

Prefs::Db Prefs::connect(const fs::path& file, std::string& failure) {
    configureSqliteOnce();
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (!db) {
        failure = "out of memory";
    } else if (rc != SQLITE_OK) {
        // A handle whose open failed only answers for its error; any statement on it is misuse.
        failure = reasonOf(db.get(), rc, file);
        db.reset();
    } else {
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    }
    return db;
}

Prefs::Db Prefs::memoryDb() {
    configureSqliteOnce();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open(":memory:", &raw);
    Db db(raw);
    if (rc != SQLITE_OK || createSchema(db.get()).verdict != Verdict::Healthy) return {};
    return db;
}

// A store in memory holding what `source` holds, or nothing when its values cannot be read
// or are not a store of ours (an empty file gets the schema in the copy).
Prefs::Db Prefs::memoryCopyOf(sqlite3* source) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open(":memory:", &raw);
    Db db(raw);
    if (rc != SQLITE_OK || !source) return {};
    sqlite3_backup* backup = sqlite3_backup_init(db.get(), "main", source, "main");
    const int copied = backup ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
    sqlite3_backup_finish(backup);
    if (copied != SQLITE_DONE || checkLayout(db.get()).verdict != Verdict::Healthy) return {};
    return db;
}

void Prefs::attach(const fs::path& file, bool mayMoveAside) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        fallBackToMemory(file, "cannot create its folder: " + ec.message(), nullptr);
        return;
    }
    if (const std::string why = notAFile(file); !why.empty()) {
        fallBackToMemory(file, why, nullptr);
        return;
    }
    std::string failure;
    Db db = connect(file, failure);
    const Checked checked = db ? verify(db.get()) : Checked{Verdict::Unusable, failure};
    if (checked.verdict == Verdict::Damaged && mayMoveAside) {
        db.reset();
        replaceDamaged(file, checked.reason);
    } else if (checked.verdict != Verdict::Healthy) {
        fallBackToMemory(file, checked.reason, db.get());
    } else if (!adopt(std::move(db))) {
        fallBackToMemory(file, "cannot prepare its statements", nullptr);
    } else {
        file_ = file;
    }
}

void Prefs::replaceDamaged(fs::path file, const std::string& reason) {
    // The connection lets go of the file first, so nothing more is written into the copy.
    statements_ = {};
    db_.reset();
    file_.clear();
    const MovedAside moved = moveAside(file, localNow());
    if (!moved.ok()) {
        fallBackToMemory(
            file, "corrupt (" + reason + "), and moving it aside failed: " + moved.error, nullptr);
        return;
    }
    Log::error("prefs: settings store " + file.string() + " is corrupt (" + reason +
               "); moved aside to " + moved.to.string() + "; starting a fresh store");
    attach(file, false);
}

void Prefs::fallBackToMemory(fs::path file, const std::string& reason, sqlite3* keepFrom) {
    // Whatever can still be read stays readable for the rest of the run.
    Db memory = memoryCopyOf(keepFrom);
    if (!memory) memory = memoryDb();
    const Rows held = memory ? query(memory.get(), "SELECT count(*) FROM prefs") : Rows{};
    const std::string count = held.values.empty() ? "0" : held.values[0];
    Log::error("prefs: cannot use settings store " + file.string() + " (" + reason +
               "); keeping settings in memory for this run, " +
               (count == "0" ? std::string("starting empty")
                             : "starting from the " + count + " values it holds") +
               "; changes will not be saved");
    statements_ = {};
    db_.reset();
    file_.clear();
    if (!adopt(std::move(memory))) Log::error("prefs: cannot create an in-memory settings store");
}

bool Prefs::adopt(Db db) {
    static_assert(kStatementSql.size() == OpCount);
    if (!db) return false;
    std::array<Statement, OpCount> prepared;
    for (int op = 0; op < OpCount; ++op) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(db.get(), kStatementSql[op], -1,
                                          SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        prepared[op].reset(raw);
        if (rc != SQLITE_OK) return false;
    }
    statements_ = std::move(prepared);
    db_ = std::move(db);
    return true;
}

std::string Prefs::where() const {
    return persistent() ? file_.string() : std::string("the in-memory settings store");
}

template <typename Bind, typename Row>
int Prefs::run(Op op, const Bind& bind, const Row& row) {
    sqlite3_stmt* statement = statements_[op].get();
    if (!statement) return SQLITE_MISUSE;
    bind(statement);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) row(statement);
    // Reset at once so no read transaction stays open between calls.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

// Runs once more on a fresh store when the file turns out to be damaged.
template <typename Bind, typename Row>
int Prefs::attempt(Op op, const Bind& bind, const Row& row) {
    const int rc = run(op, bind, row);
    if (!failed(rc) || !isDamage(rc) || !persistent()) return rc;
    replaceDamaged(file_, sqlite3_errstr(rc));
    return run(op, bind, row);
}

std::optional<Prefs::Stored> Prefs::read(std::string_view key, PrefType type) {
    std::optional<Stored> found;
    const auto bind = [&](sqlite3_stmt* s) {
        bindText(s, 1, key);
        bindText(s, 2, typeTag(type));
    };
    const auto row = [&](sqlite3_stmt* s) {
        if (type == PrefType::String) {
            found = Stored{0, columnText(s, 0)};
        } else {
            found = Stored{sqlite3_column_int64(s, 0), {}};
        }
    };
    const int rc = attempt(Select, bind, row);
    if (failed(rc)) {
        Log::error("prefs: could not read " + std::string(prefTypeName(type)) + " \"" +
                   std::string(key) + "\" from " + where() + " (" + reasonOf(db_.get(), rc) + ")");
    }
    return found;
}

bool Prefs::write(std::string_view key, PrefType type, const Stored& value) {
    const auto bind = [&](sqlite3_stmt* s) {
        bindText(s, 1, key);
        bindText(s, 2, typeTag(type));
        if (type == PrefType::String) {
            bindText(s, 3, value.text);
        } else {
            sqlite3_bind_int64(s, 3, value.number);
        }
    };
    const auto noRow = [](sqlite3_stmt*) {};
    int rc = attempt(Upsert, bind, noRow);
    if (failed(rc) && persistent() && abandonsFile(rc)) {
        fallBackToMemory(file_, "a write failed: " + reasonOf(db_.get(), rc), db_.get());
        rc = run(Upsert, bind, noRow);
    }
    if (failed(rc)) {
        Log::error("prefs: could not store " + std::string(prefTypeName(type)) + " \"" +
                   std::string(key) + "\" in " + where() + " (" + reasonOf(db_.get(), rc) + ")");
        return false;
    }
    if (persistent()) persistData();
    return true;
}

std::int32_t Prefs::getInt(std::string_view key, std::int32_t absent) {
    const std::optional<Stored> stored = read(key, PrefType::Int);
    return stored ? static_cast<std::int32_t>(stored->number) : absent;
}

float Prefs::getFloat(std::string_view key, float absent) {
    const std::optional<Stored> stored = read(key, PrefType::Float);
    return stored ? std::bit_cast<float>(static_cast<std::uint32_t>(stored->number)) : absent;
}

std::string Prefs::getString(std::string_view key, std::string_view absent) {
    std::optional<Stored> stored = read(key, PrefType::String);
    return stored ? std::move(stored->text) : std::string(absent);
}

bool Prefs::setInt(std::string_view key, std::int32_t value) {
    return write(key, PrefType::Int, Stored{value, {}});
}

bool Prefs::setFloat(std::string_view key, float value) {
    return write(key, PrefType::Float, Stored{std::bit_cast<std::uint32_t>(value), {}});
}

bool Prefs::setString(std::string_view key, std::string_view value) {
    return write(key, PrefType::String, Stored{0, std::string(value)});
}

bool Prefs::hasKey(std::string_view key, PrefType type) {
    return read(key, type).has_value();
}

bool Prefs::hasKey(std::string_view key) {
    const auto bind = [&](sqlite3_stmt* s) { bindText(s, 1, key); };
    const int rc = attempt(HasAny, bind, [](sqlite3_stmt*) {});
    if (failed(rc)) {
        Log::error("prefs: could not look up \"" + std::string(key) + "\" in " + where() + " (" +
                   reasonOf(db_.get(), rc) + ")");
    }
    return rc == SQLITE_ROW;
}

}  // namespace gw
