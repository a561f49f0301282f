#include "engine/io/Settings.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/StoreNotice.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using SteadyClock = std::chrono::steady_clock;

constexpr auto kCommitInterval = std::chrono::milliseconds(200);
constexpr auto kRetryInterval = std::chrono::seconds(1);

// Changes not yet on disk; nullopt deletes the key. clearAll empties the table first.
struct Batch {
    bool clearAll = false;
    std::map<std::string, std::optional<Value>, std::less<>> changes;

    bool Empty() const { return !clearAll && changes.empty(); }

    // Applies `newer` on top of this one.
    void Absorb(Batch&& newer) {
        if (newer.clearAll) {
            *this = std::move(newer);
            return;
        }
        for (auto& [key, value] : newer.changes) changes.insert_or_assign(key, std::move(value));
    }
};

struct SettingsState {
    std::mutex mutex;
    std::condition_variable wake;  // to the writer
    std::condition_variable done;  // from the writer
    std::map<std::string, Value, std::less<>> values;
    Batch dirty;   // main thread's changes since the last hand-over
    Batch handed;  // waiting for the writer
    uint64_t handedSeq = 0;
    uint64_t attemptedSeq = 0;
    bool urgent = false;
    bool stop = false;
    bool open = false;
    bool inFrame = false;  // between BeginFrame and FrameCommit
    bool saveAtFrameEnd = false;
    std::set<std::string, std::less<>> mismatchLogged;
    std::filesystem::path dbPath;
    std::string failure;    // why the last write (or the open) failed; empty while writing works
    sqlite3* db = nullptr;  // used by the writer once Open returns
    std::thread writer;
};

SettingsState& S() {
    static SettingsState state;
    return state;
}

bool IsCorruption(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// Our own code for a file that SQLite reads but that is no store of ours, or one that lost its table.
constexpr int kUnusableStore = -1;

// A store that cannot be used as it is and is better moved aside: damaged, of another schema, without its
// table, or not a file at all. Errors of the surroundings (locked, read-only, disk full) leave it alone.
bool IsUnusable(int rc, const std::filesystem::path& path) {
    if (rc == kUnusableStore || IsCorruption(rc)) return true;
    std::error_code ec;
    auto status = std::filesystem::symlink_status(path, ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

struct DbError {
    int code;
    std::string message;
};

void Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string message = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        throw DbError{rc, message};
    }
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        int rc = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
        if (rc != SQLITE_OK) throw DbError{rc, sqlite3_errmsg(db)};
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

    // Runs to completion (or to the next row when `row` is given).
    int Step(sqlite3* db) {
        int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw DbError{rc, sqlite3_errmsg(db)};
        return rc;
    }
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

void CloseDb(sqlite3*& db) {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

std::string TextOf(sqlite3_stmt* st, int column) {
    const unsigned char* text = sqlite3_column_text(st, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string Joined(const std::vector<std::string>& names) {
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
    return list;
}

// True when the store has its table. Other tables and not ours: the file belongs to something else. A
// file that was there before and holds no table at all was cut short (SQLite reads a file of a few bytes
// as an empty database) or lost its table: the settings it held are gone, so it is not used either.
bool HasSettingsTable(sqlite3* db, bool existed) {
    Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    std::vector<std::string> names;
    while (tables.Step(db) == SQLITE_ROW) {
        names.push_back(TextOf(tables.get(), 0));
        if (names.back() == "settings") return true;
    }
    if (!names.empty())
        throw DbError{kUnusableStore, "it holds the tables (" + Joined(names) + ") and no \"settings\""};
    if (existed)
        throw DbError{kUnusableStore,
                      "it holds no table \"settings\" (the file is cut short, or the table "
                      "was dropped)"};
    return false;
}

// The table needs the columns key and value. Empty when it has exactly these, with key its primary key;
// otherwise what else it has: its two known columns are read, and the store is rebuilt in our form.
std::string CheckSchema(sqlite3* db) {
    Statement info(db, "PRAGMA table_info(settings)");
    std::vector<std::string> columns;
    bool keyIsPrimary = false;
    int primaryColumns = 0;
    while (info.Step(db) == SQLITE_ROW) {
        columns.push_back(TextOf(info.get(), 1));
        int pk = sqlite3_column_int(info.get(), 5);
        primaryColumns += pk > 0;
        if (columns.back() == "key") keyIsPrimary = pk == 1;
    }
    auto has = [&columns](const char* name) {
        return std::find(columns.begin(), columns.end(), name) != columns.end();
    };
    if (!has("key") || !has("value"))
        throw DbError{kUnusableStore,
                      "its table \"settings\" has the columns (" + Joined(columns) + "), not key and value"};
    if (columns.size() == 2 && keyIsPrimary && primaryColumns == 1) return {};
    std::string why = "its table \"settings\" has the columns (" + Joined(columns) + ")";
    if (!keyIsPrimary || primaryColumns != 1) why += " and key is not its one primary key";
    return why;
}

// A value of the store as the in-memory copy holds it; false (logged) when it has no such form.
bool ReadColumn(sqlite3_stmt* st, int column, const std::string& key, Value& out) {
    switch (sqlite3_column_type(st, column)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 v = sqlite3_column_int64(st, column);
            if (v >= INT32_MIN && v <= INT32_MAX) {
                out = int(v);
            } else {
                // Too large for an int: kept as its digits, which the text getter reads.
                Log::Warning("settings: key \"" + key + "\" holds the integer " + std::to_string(v) +
                             ", beyond an int; it is read as text");
                out = std::to_string(v);
            }
            return true;
        }
        case SQLITE_FLOAT:
            out = float(sqlite3_column_double(st, column));
            return true;
        case SQLITE_TEXT: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
            out = std::string(text ? text : "", size_t(sqlite3_column_bytes(st, column)));
            return true;
        }
        case SQLITE_BLOB:
            Log::Error("settings: key \"" + key + "\" holds binary data (" +
                       std::to_string(sqlite3_column_bytes(st, column)) + " bytes); it is not read");
            return false;
        default:
            Log::Error("settings: key \"" + key + "\" holds no value (NULL); it is not read");
            return false;
    }
}

// Opens (creating when missing) and reads every row. Throws DbError. `rebuild` is set when the table is
// readable but not of our form (see CheckSchema).
sqlite3* OpenAndLoad(const std::filesystem::path& path, bool existed, Values& out, std::string& rebuild) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        CloseDb(db);
        throw DbError{rc, message};
    }
    try {
        sqlite3_busy_timeout(db, 2000);
        Exec(db, "PRAGMA journal_mode=WAL");
        Exec(db, "PRAGMA synchronous=NORMAL");
        {
            Statement check(db, "PRAGMA quick_check");
            std::string result;
            while (check.Step(db) == SQLITE_ROW) {
                if (!result.empty()) result += "; ";
                result += TextOf(check.get(), 0);
            }
            if (result != "ok") throw DbError{SQLITE_CORRUPT, "integrity check: " + result};
        }
        // The value column has no declared type, so each value keeps the type it was stored with.
        if (!HasSettingsTable(db, existed))
            Exec(db, "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        rebuild = CheckSchema(db);
        Statement select(db, "SELECT key, value FROM settings");
        out.clear();
        while (select.Step(db) == SQLITE_ROW) {
            sqlite3_stmt* st = select.get();
            const char* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            std::string k(key ? key : "", size_t(sqlite3_column_bytes(st, 0)));
            Value v;
            if (ReadColumn(st, 1, k, v)) out[k] = std::move(v);
        }
    } catch (...) {
        CloseDb(db);
        throw;
    }
    return db;
}

// Renames the damaged file (and its WAL and shared-memory files) out of the way.
void MoveAside(const std::filesystem::path& path) {
    std::string suffix = ".corrupt-" + std::to_string(Clock::UnixSeconds());
    std::filesystem::path target = path;
    target += suffix;
    for (int n = 1; std::filesystem::exists(target); ++n) {
        target = path;
        target += suffix + "-" + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    if (ec) {
        Log::Error("settings: cannot move " + path.string() + " aside (" + ec.message() + "); removing it");
        std::filesystem::remove(path, ec);
    } else {
        Log::Error("settings: the old store was moved to " + target.string());
    }
    for (const char* extra : {"-wal", "-shm"}) {
        std::filesystem::path from = path;
        from += extra;
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::path to = target;
        to += extra;
        std::filesystem::rename(from, to, ec);
        if (ec) std::filesystem::remove(from, ec);
    }
}

void BindValue(sqlite3_stmt* st, int index, const Value& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int64(st, index, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(st, index, *f);
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text(st, index, s.data(), int(s.size()), SQLITE_TRANSIENT);
    }
}

void Commit(sqlite3* db, const Batch& batch) {
    Exec(db, "BEGIN IMMEDIATE");
    try {
        if (batch.clearAll) Exec(db, "DELETE FROM settings");
        Statement upsert(db,
                         "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        Statement erase(db, "DELETE FROM settings WHERE key = ?1");
        for (auto& [key, value] : batch.changes) {
            Statement& st = value ? upsert : erase;
            sqlite3_bind_text(st.get(), 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
            if (value) BindValue(st.get(), 2, *value);
            st.Step(db);
            st.Reset();
        }
        Exec(db, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Opens the store, moving one that cannot be used aside (its readable keys are carried over). Returns
// nullptr when no store can be opened: `failure` then says why, and the settings stay in memory only.
sqlite3* OpenStore(const std::filesystem::path& path, Values& out, std::string& failure) {
    std::error_code ec;
    const bool existed = std::filesystem::is_regular_file(path, ec);
    try {
        std::string rebuild;
        sqlite3* db = OpenAndLoad(path, existed, out, rebuild);
        if (rebuild.empty()) return db;
        CloseDb(db);
        Log::Error("settings: the store " + path.string() + " is not of the expected form (" + rebuild +
                   "); its " + std::to_string(out.size()) + " keys are read and written to a new store");
    } catch (const DbError& e) {
        if (!IsUnusable(e.code, path)) {
            failure = "cannot open " + path.string() + ": " + e.message;
            Log::Error("settings: " + failure + "; settings stay in memory only");
            return nullptr;
        }
        Log::Error("settings: the store " + path.string() + " cannot be used (" + e.message +
                   "); starting with empty settings");
        out.clear();
    }
    MoveAside(path);
    try {
        Values none;
        std::string rebuild;
        sqlite3* db = OpenAndLoad(path, false, none, rebuild);
        if (!out.empty()) {
            Batch carried;
            for (const auto& [key, value] : out) carried.changes.emplace(key, value);
            try {
                Commit(db, carried);
            } catch (...) {
                CloseDb(db);
                throw;
            }
        }
        return db;
    } catch (const DbError& e) {
        failure = "cannot create " + path.string() + ": " + e.message;
        Log::Error("settings: " + failure + "; settings stay in memory only");
        return nullptr;
    }
}

void WriterLoop() {
    auto& s = S();
    std::unique_lock lock(s.mutex);
    auto lastCommit = SteadyClock::now() - kCommitInterval;
    auto earliest = lastCommit;
    while (true) {
        while (!s.stop && (s.handed.Empty() || (!s.urgent && SteadyClock::now() < earliest))) {
            if (s.handed.Empty())
                s.wake.wait(lock);
            else
                s.wake.wait_until(lock, earliest);
        }
        if (s.handed.Empty() && s.stop) break;
        Batch batch = std::move(s.handed);
        s.handed = Batch{};
        uint64_t seq = s.handedSeq;
        s.urgent = false;
        lock.unlock();

        bool ok = false;
        std::string failure = "no store is open";
        bool corrupt = false;
        if (s.db) {
            try {
                Commit(s.db, batch);
                ok = true;
            } catch (const DbError& e) {
                failure = e.message;
                corrupt = IsCorruption(e.code);
            }
        }
        if (corrupt) {
            // Rebuild the store from the in-memory copy, which holds every change.
            Log::Error("settings: the store " + s.dbPath.string() + " is damaged (" + failure +
                       "); rebuilding it");
            CloseDb(s.db);
            MoveAside(s.dbPath);
            Values ignored;
            s.db = OpenStore(s.dbPath, ignored, failure);
            Batch full;
            full.clearAll = true;
            {
                std::lock_guard guard(s.mutex);
                for (auto& [key, value] : s.values) full.changes.emplace(key, value);
            }
            if (s.db) {
                try {
                    Commit(s.db, full);
                    ok = true;
                } catch (const DbError& e) {
                    failure = e.message;
                }
            }
        }

        lock.lock();
        lastCommit = SteadyClock::now();
        if (ok) {
            if (!s.failure.empty()) Log::Info("settings: writing works again");
            s.failure.clear();
            earliest = lastCommit + kCommitInterval;
        } else {
            if (s.failure.empty()) {
                Log::Error("settings: cannot write " + s.dbPath.string() + ": " + failure + "; will retry");
                StoreNotice::Post(StoreNotice::kSettingsNotSaved);
            }
            s.failure = "cannot write " + s.dbPath.string() + ": " + failure;
            earliest = lastCommit + kRetryInterval;
            if (s.stop || !s.db) {
                // The in-memory copy still holds them while the program runs.
                if (s.stop)
                    Log::Error("settings: " + std::to_string(batch.changes.size()) +
                               " changes could not be written");
            } else {
                batch.Absorb(std::move(s.handed));
                s.handed = std::move(batch);
            }
        }
        s.attemptedSeq = seq;
        s.done.notify_all();
    }
    CloseDb(s.db);
}

// Hands the main thread's changes to the writer. Caller holds the lock.
void HandOver(SettingsState& s, bool urgent) {
    if (!s.open) {
        s.dirty = Batch{};
        return;
    }
    if (!s.dirty.Empty()) {
        s.handed.Absorb(std::move(s.dirty));
        s.dirty = Batch{};
        s.handedSeq++;
    }
    if (urgent) s.urgent = true;
    if (!s.handed.Empty()) s.wake.notify_one();
}

void Change(std::string_view key, std::optional<Value> value) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (value) {
        s.values.insert_or_assign(std::string(key), *value);
    } else {
        auto it = s.values.find(key);
        if (it == s.values.end()) return;
        s.values.erase(it);
    }
    if (s.open) s.dirty.changes.insert_or_assign(std::string(key), std::move(value));
}

const char* TypeName(const Value& v) {
    return std::holds_alternative<int>(v) ? "an int" : std::holds_alternative<float>(v) ? "a float" : "text";
}

// A value of another type is converted where nothing is lost (an int read as text or as a float);
// otherwise the default is used and the mismatch logged once per key.
template <class T>
std::optional<T> Convert(SettingsState& s, std::string_view key, const Value& value) {
    if (const T* v = std::get_if<T>(&value)) return *v;
    if (const int* i = std::get_if<int>(&value)) {
        if constexpr (std::is_same_v<T, std::string>) return std::to_string(*i);
        if constexpr (std::is_same_v<T, float>) return static_cast<float>(*i);
    }
    if (s.mismatchLogged.emplace(key).second) {
        const char* wanted = std::is_same_v<T, int>     ? "an int"
                             : std::is_same_v<T, float> ? "a float"
                                                        : "text";
        Log::Warning("settings: key \"" + std::string(key) + "\" holds " + TypeName(value) + ", read as " +
                     wanted + "; the default is used");
    }
    return std::nullopt;
}

template <class T>
std::optional<T> Read(std::string_view key) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::nullopt;
    return Convert<T>(s, key, it->second);
}

}  // namespace

void Settings::Open(const std::filesystem::path& dataDir) {
    auto& s = S();
    if (IsOpen()) Close();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    std::filesystem::path path = dataDir / "settings.db";
    Values loaded;
    std::string failure;
    sqlite3* db = OpenStore(path, loaded, failure);
    if (!db) StoreNotice::Post(StoreNotice::kSettingsNotSaved);

    std::lock_guard lock(s.mutex);
    s.failure = std::move(failure);
    // Values set while nothing was open are newer than the disk.
    Batch early;
    for (auto& [key, value] : s.values) {
        loaded.insert_or_assign(key, value);
        early.changes.emplace(key, value);
    }
    s.values = std::move(loaded);
    s.dirty = std::move(early);
    s.handed = Batch{};
    s.urgent = false;
    s.stop = false;
    if (!db) return;  // in memory only
    s.db = db;
    s.dbPath = path;
    s.open = true;
    s.writer = std::thread(WriterLoop);
}

namespace {

// Commits what is pending (with `commitPending`; else only what Save asked for) and joins the writer; the
// in-memory copy stays.
void CloseStore(SettingsState& s, bool commitPending) {
    {
        std::lock_guard lock(s.mutex);
        if (!s.open) return;
        if (commitPending) {
            HandOver(s, true);
        } else {
            s.dirty = Batch{};
            if (!s.urgent) s.handed = Batch{};
        }
        s.stop = true;
        s.wake.notify_one();
    }
    if (s.writer.joinable()) s.writer.join();
    std::lock_guard lock(s.mutex);
    s.open = false;
    s.db = nullptr;
    s.dbPath.clear();
    s.dirty = Batch{};
    s.handed = Batch{};
    s.stop = false;
}

}  // namespace

namespace {

// Closes the store (committing what is pending, or dropping it as a killed process would) and forgets
// every value.
void Shut(SettingsState& s, bool commit) {
    CloseStore(s, commit);
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.mismatchLogged.clear();
    s.failure.clear();
    s.inFrame = false;
    s.saveAtFrameEnd = false;
}

}  // namespace

void Settings::Close() {
    Shut(S(), true);
}

void Settings::Abandon() {
    Shut(S(), false);
}

std::string Settings::WriteFailure() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.failure;
}

bool Settings::IsOpen() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.open;
}

std::filesystem::path Settings::DatabasePath() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.open ? s.dbPath : std::filesystem::path();
}

int Settings::GetInt(std::string_view key, int def) {
    return Read<int>(key).value_or(def);
}
void Settings::SetInt(std::string_view key, int v) {
    Change(key, std::optional<Value>(std::in_place, std::in_place_type<int>, v));
}
float Settings::GetFloat(std::string_view key, float def) {
    return Read<float>(key).value_or(def);
}
void Settings::SetFloat(std::string_view key, float v) {
    Change(key, std::optional<Value>(std::in_place, std::in_place_type<float>, v));
}
std::string Settings::GetString(std::string_view key, std::string def) {
    auto v = Read<std::string>(key);
    return v ? std::move(*v) : std::move(def);
}
void Settings::SetString(std::string_view key, std::string_view v) {
    Change(key, Value(std::string(v)));
}

bool Settings::StringIs(std::string_view key, std::string_view text) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return false;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value && *value == text;
}

bool Settings::HasKey(std::string_view key) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.values.find(key) != s.values.end();
}

void Settings::DeleteKey(std::string_view key) {
    Change(key, std::nullopt);
}

void Settings::DeleteAll() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    if (!s.open) return;
    s.dirty = Batch{};
    s.dirty.clearAll = true;
}

void Settings::BeginFrame() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.inFrame = true;
}

void Settings::Save() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Inside a frame the frame's changes go together, at its end.
    if (s.inFrame)
        s.saveAtFrameEnd = true;
    else
        HandOver(s, true);
}

void Settings::FrameCommit() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    HandOver(s, s.saveAtFrameEnd);
    s.inFrame = false;
    s.saveAtFrameEnd = false;
}

void Settings::Flush() {
    auto& s = S();
    std::unique_lock lock(s.mutex);
    if (!s.open) return;
    HandOver(s, true);
    uint64_t target = s.handedSeq;
    s.done.wait(lock, [&] { return s.attemptedSeq >= target || !s.open; });
}

}  // namespace engine
