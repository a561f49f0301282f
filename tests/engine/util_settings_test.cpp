/*
 * Tests the persistent key-value store against real SQLite files: type conversion, commit timing,
 * survival of a kill, and recovery from files it cannot use. Changes are made in memory, handed
 * over by FrameCommit or Save, and committed after an interval or at once by Flush. Several tests
 * go round the store with a separate SQLite connection, either to prepare a file or to see what
 * has really been committed. Settings is static, so the fixture closes it before and after each
 * test.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/io/StoreNotice.h"

#include <sqlite3.h>

namespace fs = std::filesystem;
using engine::Settings;

namespace {

// Runs SQL on a store file through a connection of its own.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    // err stays null when the SQL succeeds, and sqlite3_free accepts null.
    sqlite3_free(err);
    sqlite3_close(db);
}

// The keys committed to the store file, read by a connection of its own.
std::vector<std::string> CommittedKeys(const fs::path& file) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    // A separate connection sees committed rows only, never what the store still holds in memory
    // or in an open transaction. If the open or the query fails, the list comes back empty.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT key FROM settings ORDER BY key",
            [](void* out, int, char** values, char**) {
                // SQLite passes a NULL column as a null pointer, which a string cannot be built
                // from. Returning 0 lets the query go on; any other value would abort it.
                static_cast<std::vector<std::string>*>(out)->emplace_back(values[0] ? values[0] : "");
                return 0;
            },
            &keys, nullptr);
    }
    // A failed open usually still allocates a handle, so the close is needed on both paths.
    sqlite3_close(db);
    return keys;
}

// Log messages of at least `level` while it lives.
struct LogProbe {
    explicit LogProbe(engine::LogLevel level) {
        // The sink keeps the address of this object, so a probe must stay where it was built until
        // its destructor removes the sink. The comparison relies on levels being ordered by
        // severity.
        id = engine::Log::AddSink([this, level](engine::LogLevel l, std::string_view msg) {
            if (l >= level) messages.emplace_back(msg);
        });
    }
    ~LogProbe() { engine::Log::RemoveSink(id); }
    bool Has(std::string_view part) const {
        for (const auto& m : messages)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }
    int id;
    std::vector<std::string> messages;
};

// Counts the damaged stores that were set aside. rfind with position 0 matches only at the start
// of the name, and each match adds 1.
int AsideCount(const fs::path& dir) {
    int n = 0;
    for (auto& entry : fs::directory_iterator(dir))
        n += entry.path().filename().string().rfind("settings.db.corrupt-", 0) == 0;
    return n;
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // An earlier test may have left values or an open store in the static state.
        Settings::Close();
    }
    void TearDown() override {
        // The store is closed before its folder is deleted, so that no open file is left behind in
        // it.
        Settings::Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Takes the values through the file, so a test can tell what was stored from what was merely
    // held in memory.
    void Reopen() {
        Settings::Close();
        Settings::Open(dir_);
        ASSERT_TRUE(Settings::IsOpen());
    }
    fs::path dir_;
};

TEST_F(SettingsTest, ValuesSurviveCloseAndOpen) {
    Settings::Open(dir_);
    Settings::SetInt("coins", 1234);
    Settings::SetFloat("volume", 0.75f);
    Settings::SetString("name", "玩家一");
    Settings::SetInt("gone", 1);
    // "gone" is handed over here and deleted afterwards, so the deletion has to follow the write
    // into the file as a change of its own.
    Settings::FrameCommit();
    Settings::DeleteKey("gone");
    Reopen();
    EXPECT_EQ(Settings::GetInt("coins"), 1234);
    EXPECT_EQ(Settings::GetFloat("volume"), 0.75f);
    EXPECT_EQ(Settings::GetString("name"), "玩家一");
    EXPECT_FALSE(Settings::HasKey("gone"));

    Settings::DeleteAll();
    // Set after DeleteAll, so the two must be applied in this order: the reverse would lose
    // "after" as well.
    Settings::SetInt("after", 2);
    Reopen();
    EXPECT_FALSE(Settings::HasKey("coins"));
    EXPECT_EQ(Settings::GetInt("after"), 2);
}

TEST_F(SettingsTest, ReadingAsAnotherTypeConvertsAnIntAndOtherwiseGivesTheDefault) {
    Settings::Open(dir_);
    Settings::SetInt("k", 5);
    Settings::SetFloat("f", 1.0f);
    // The Reopen at the end of the first pass makes the second one repeat the same reads on values
    // loaded from the file, which shows that the type is stored along with the value.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopening");
        EXPECT_EQ(Settings::GetFloat("k", 1.5f), 5.0f);
        EXPECT_EQ(Settings::GetString("k", "d"), "5");
        EXPECT_EQ(Settings::GetInt("k", 9), 5);
        EXPECT_EQ(Settings::GetInt("f", 9), 9);  // a whole float stays a float
        EXPECT_EQ(Settings::GetFloat("f"), 1.0f);
        Reopen();
    }
    Settings::SetString("k", "now text");  // a new type replaces the old one
    Reopen();
    EXPECT_EQ(Settings::GetInt("k", -1), -1);
    EXPECT_EQ(Settings::GetString("k"), "now text");
}

TEST_F(SettingsTest, StringIsComparesStoredTextOnly) {
    Settings::Open(dir_);
    Settings::SetString("t", "abc");
    Settings::SetString("empty", "");
    Settings::SetInt("i", 5);
    // "ab" and "abcd" would expose a comparison of prefixes only. An absent key does not equal
    // empty text, and the int 5 does not equal "5", although GetString would return "5" for it.
    struct Case {
        const char* key;
        const char* text;
        bool is;
    } cases[] = {{"t", "abc", true},  {"t", "ab", false},    {"t", "abcd", false},
                 {"empty", "", true}, {"absent", "", false}, {"i", "5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.text);
        EXPECT_EQ(Settings::StringIs(c.key, c.text), c.is);
    }
    Settings::SetString("t", "changed");
    EXPECT_FALSE(Settings::StringIs("t", "abc"));
    EXPECT_TRUE(Settings::StringIs("t", "changed"));
}

TEST_F(SettingsTest, KeysAndValuesWithSqlTextAreStoredAsGiven) {
    const std::vector<std::string> keys = {
        "it's", "\"quoted\"", "x'); DROP TABLE settings; --", "a%_b", "键 名", "", "semi;colon"};
    Settings::Open(dir_);
    // The index in each value makes all values different, so two keys mixed up by quoting would be
    // noticed.
    for (size_t i = 0; i < keys.size(); ++i) Settings::SetString(keys[i], keys[i] + "|" + std::to_string(i));
    Reopen();
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(Settings::GetString(keys[i]), keys[i] + "|" + std::to_string(i));
    Settings::DeleteKey("a%_b");  // no pattern matching on delete
    Reopen();
    EXPECT_FALSE(Settings::HasKey("a%_b"));
    EXPECT_TRUE(Settings::HasKey("it's"));
}

TEST_F(SettingsTest, KilledProcessLosesNothingOlderThanTheCommitInterval) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // The store is opened only in the child, after the fork, because a thread started earlier
    // would not exist there.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Runs frames (a write and a hand-over each) for 400 ms, tells the parent the last frame written
        // at least 250 ms before the end, and dies without closing anything.
        engine::Log::SetConsole(false);
        Settings::Open(dir_);
        Settings::SetInt("early", 42);
        Settings::SetString("text", "kept");
        auto start = std::chrono::steady_clock::now();
        // Stays -1 unless a frame starts within the first 150 ms. With a 10 ms sleep per frame
        // that window holds at most about 15 frames, and the last of them is at least 400 - 150 =
        // 250 ms old at the kill.
        int mustKeep = -1;
        for (int frame = 0;; ++frame) {
            auto elapsed = std::chrono::steady_clock::now() - start;
            if (elapsed >= std::chrono::milliseconds(400)) break;
            if (elapsed <= std::chrono::milliseconds(150)) mustKeep = frame;
            Settings::SetInt("frame", frame);
            Settings::FrameCommit();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (write(pipeFds[1], &mustKeep, sizeof mustKeep) != sizeof mustKeep) _exit(1);
        // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to flush. The
        // _exit below is reached only if raise fails, and the parent then finds no signal in the
        // status.
        raise(SIGKILL);
        _exit(1);
    }
    // With its own write end closed, the parent's read ends if the child dies without writing,
    // instead of blocking forever.
    close(pipeFds[1]);
    int mustKeep = -2;
    ASSERT_EQ(read(pipeFds[0], &mustKeep, sizeof mustKeep), ssize_t(sizeof mustKeep));
    close(pipeFds[0]);
    int status = 0;
    // The child must be gone before the store is opened again, or two processes would use the same
    // file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    Settings::Open(dir_);
    EXPECT_EQ(Settings::GetInt("early"), 42);
    EXPECT_EQ(Settings::GetString("text"), "kept");
    // Guards against an empty run: on a machine too slow to produce frames the next check would
    // prove little.
    EXPECT_GE(mustKeep, 1);
    // Later frames may have been committed too, so this is a lower bound and not an exact value.
    EXPECT_GE(Settings::GetInt("frame", -1), mustKeep);
}

TEST_F(SettingsTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    {
        std::ofstream garbage(dir_ / "settings.db", std::ios::binary);
        // A fixed pattern starting with the bytes 7 and 138, which is not the header of an SQLite
        // file. The enclosing block closes the stream before the store opens the file.
        for (int i = 0; i < 4096; ++i) garbage.put(char((i * 131 + 7) & 0xff));
    }
    std::vector<std::string> errors;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view msg) {
        if (level == engine::LogLevel::Error) errors.emplace_back(msg);
    });
    Settings::Open(dir_);
    engine::Log::RemoveSink(sink);

    ASSERT_TRUE(Settings::IsOpen());
    EXPECT_FALSE(Settings::HasKey("anything"));
    ASSERT_FALSE(errors.empty());
    // The first error has to name the file, so that a reader of the log can find it.
    EXPECT_NE(errors.front().find("settings.db"), std::string::npos) << errors.front();
    int asideCount = 0;
    for (auto& entry : fs::directory_iterator(dir_))
        asideCount += entry.path().filename().string().rfind("settings.db.corrupt-", 0) == 0;
    EXPECT_EQ(asideCount, 1);

    Settings::SetInt("fresh", 7);
    Reopen();
    EXPECT_EQ(Settings::GetInt("fresh"), 7);
}

TEST_F(SettingsTest, FlushCommitsWithoutClosing) {
    Settings::Open(dir_);
    Settings::SetInt("a", 1);
    Settings::SetString("b", "x");
    Settings::Flush();
    // Copy the files of the still open store; the copy must already hold the values.
    fs::path copy = dir_ / "copy";
    fs::create_directories(copy);
    // In write-ahead mode a commit may still sit in the -wal file, so both files are copied; the
    // second one need not exist.
    for (const char* name : {"settings.db", "settings.db-wal"})
        if (fs::exists(dir_ / name)) fs::copy_file(dir_ / name, copy / name);
    Settings::Close();
    Settings::Open(copy);
    EXPECT_EQ(Settings::GetInt("a"), 1);
    EXPECT_EQ(Settings::GetString("b"), "x");
}

TEST_F(SettingsTest, ValuesSetBeforeOpenAreKept) {
    Settings::SetInt("early", 3);  // not open: memory only
    EXPECT_FALSE(Settings::IsOpen());
    EXPECT_EQ(Settings::GetInt("early"), 3);
    Settings::Open(dir_);
    EXPECT_EQ(Settings::GetInt("early"), 3);
    // The check above could be met from memory; this one shows that Open also passed the early
    // value on to the file.
    Reopen();
    EXPECT_EQ(Settings::GetInt("early"), 3);
}

TEST_F(SettingsTest, AStoreThatCannotBeUsedIsMovedAsideAndAFreshOneMade) {
    struct Case {
        const char* name;
        // Builds the unusable store at the path it is given; the folder is empty when it is
        // called.
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"a folder in its place",
         [](const fs::path& db) {
             // The folder is not empty, so a plain remove would fail on it.
             fs::create_directories(db / "inside");
             std::ofstream(db / "inside" / "note.txt") << "kept";
         }},
        {"another schema, no settings table",
         [](const fs::path& db) { RunSql(db, "CREATE TABLE players (id INTEGER, name TEXT)"); }},
        {"a settings table of other columns",
         [](const fs::path& db) {
             RunSql(db, "CREATE TABLE settings (id INTEGER PRIMARY KEY, name TEXT, data BLOB NOT NULL)");
         }},
        // SQLite reads a file of a few bytes, or none, as an empty database.
        {"one byte", [](const fs::path& db) { std::ofstream(db) << "x"; }},
        {"an empty file", [](const fs::path& db) { std::ofstream(db).close(); }},
        {"its table dropped",
         [](const fs::path& db) {
             // Dropping the table leaves a valid database that is no longer a blank file but has
             // no settings table.
             RunSql(db,
                    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; "
                    "INSERT INTO settings VALUES ('coins', '9000'); DROP TABLE settings");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a closed store and an emptied folder, so the count of files set
        // aside starts from zero.
        Settings::Close();
        for (auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
        c.make(dir_ / "settings.db");
        {
            // The probe lives only for this Open, so errors from other steps cannot satisfy the
            // check.
            LogProbe errors(engine::LogLevel::Error);
            Settings::Open(dir_);
            EXPECT_TRUE(errors.Has("cannot be used")) << (errors.messages.empty() ? "" : errors.messages[0]);
        }
        ASSERT_TRUE(Settings::IsOpen());
        EXPECT_EQ(AsideCount(dir_), 1);
        Settings::SetInt("fresh", 7);
        Reopen();
        EXPECT_EQ(Settings::GetInt("fresh"), 7);
        EXPECT_EQ(AsideCount(dir_), 1) << "the new store is used as it is";
    }
}

TEST_F(SettingsTest, StoredValuesOfAnotherSqliteTypeAreConvertedOrLogged) {
    // Opening and closing once makes the store create its own table, which the INSERT below then
    // fills.
    Settings::Open(dir_);
    Settings::Close();
    RunSql(dir_ / "settings.db",
           "INSERT INTO settings VALUES ('coins', 50000), ('big', 1099511627776), ('ratio', 2.5), "
           "('blob', x'0102'), ('nothing', NULL), ('name', 'abc')");
    // Watches both the Open and the reads, as a warning from either of them counts.
    LogProbe warnings(engine::LogLevel::Warning);
    Settings::Open(dir_);
    EXPECT_EQ(Settings::GetString("coins"), "50000");
    // 1099511627776 is 2 to the power 40, too large for 32 bits; read as text it keeps all its
    // digits, but it is logged.
    EXPECT_EQ(Settings::GetString("big"), "1099511627776");
    EXPECT_EQ(Settings::GetInt("ratio", -1), -1);
    EXPECT_EQ(Settings::GetInt("name", -1), -1);
    EXPECT_EQ(Settings::GetFloat("ratio"), 2.5f);
    for (const char* key : {"\"big\"", "\"blob\"", "\"nothing\"", "\"ratio\"", "\"name\""}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(warnings.Has(key));
    }
    EXPECT_FALSE(warnings.Has("\"coins\"")) << "a sound conversion is not a fault";
}

// A table of other columns besides key and value still holds the player's settings: they are read, and
// the store is rebuilt in its own form, the old file kept aside.
TEST_F(SettingsTest, AStoreOfOtherColumnsKeepsItsKeys) {
    const std::pair<const char*, const char*> cases[] = {
        {"an extra column",
         "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value, note TEXT NOT NULL)"},
        {"key not the primary key", "CREATE TABLE settings (key TEXT, value, note TEXT)"},
    };
    for (const auto& [name, table] : cases) {
        SCOPED_TRACE(name);
        Settings::Close();
        for (auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
        // Adds the rows key0 = 0 to key62 = 62. Three values per row fit both tables, since each
        // has three columns.
        std::string sql = std::string(table) + ";";
        for (int i = 0; i < 63; ++i)
            sql += "INSERT INTO settings VALUES ('key" + std::to_string(i) + "', " + std::to_string(i) +
                   ", 'n');";
        RunSql(dir_ / "settings.db", sql);
        {
            LogProbe errors(engine::LogLevel::Error);
            Settings::Open(dir_);
            // The message carries the number of keys recovered, so a partial read would not match.
            EXPECT_TRUE(errors.Has("its 63 keys are read"))
                << (errors.messages.empty() ? "" : errors.messages[0]);
        }
        EXPECT_EQ(AsideCount(dir_), 1);
        Settings::SetInt("fresh", 7);
        Reopen();
        for (int i = 0; i < 63; ++i) EXPECT_EQ(Settings::GetInt("key" + std::to_string(i), -1), i);
        EXPECT_EQ(Settings::GetInt("fresh"), 7);
        EXPECT_EQ(AsideCount(dir_), 1) << "the new store is used as it is";
    }
}

// A kill keeps what Save asked for and loses what waits for the writer's interval.
TEST_F(SettingsTest, AbandoningTheStoreKeepsOnlyWhatSaveAskedFor) {
    Settings::Open(dir_);
    Settings::SetInt("first", 0);
    Settings::Flush();  // a commit now: the next waits for the interval
    Settings::SetInt("waiting", 1);
    // Hands the change over, but the Flush just before has restarted the interval, so it is still
    // waiting when Abandon drops it.
    Settings::FrameCommit();
    Settings::Abandon();
    Settings::Open(dir_);
    EXPECT_FALSE(Settings::HasKey("waiting"));
    EXPECT_EQ(Settings::GetInt("first", -1), 0);
    Settings::SetInt("saved", 2);
    Settings::Save();
    // Comes after Save and is not part of what Save asked for, so Abandon loses it while "saved"
    // remains.
    Settings::SetInt("after the save", 3);
    Settings::Abandon();
    Settings::Open(dir_);
    EXPECT_EQ(Settings::GetInt("saved"), 2);
    EXPECT_FALSE(Settings::HasKey("after the save"));
}

TEST_F(SettingsTest, ASaveInsideAFrameWaitsForTheRestOfTheFrame) {
    Settings::Open(dir_);
    Settings::Flush();
    // From here until FrameCommit a Save is only noted, so that a kill in mid-frame cannot leave
    // "board" stored without "coins".
    Settings::BeginFrame();
    Settings::SetInt("board", 1);
    Settings::Save();
    // Longer than the commit interval: a batch handed over by Save would be on disk by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(CommittedKeys(dir_ / "settings.db").empty());
    Settings::SetInt("coins", 2);
    Settings::FrameCommit();
    // Flush waits for the commit, so the separate connection can read both keys straight away.
    Settings::Flush();
    EXPECT_EQ(CommittedKeys(dir_ / "settings.db"), (std::vector<std::string>{"board", "coins"}));

    Settings::Save();  // outside a frame: at once
    Settings::SetInt("later", 3);
    Settings::Save();
    Settings::Flush();
    EXPECT_EQ(CommittedKeys(dir_ / "settings.db").size(), 3u);
}

}  // namespace

// Progress made while the disk refuses writes is kept and written once it accepts them again.
TEST_F(SettingsTest, ChangesAFailedWriteRefusedAreWrittenByTheNextOne) {
    Settings::Open(dir_);
    Settings::SetInt("before", 1);
    Settings::Flush();
    const fs::path file = Settings::DatabasePath();
    // The trigger makes SQLite refuse each INSERT with this message, which imitates a full disk
    // while the file stays readable.
    RunSql(file,
           "CREATE TRIGGER full BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    LogProbe errors(engine::LogLevel::Error);
    // Drops a notice that an earlier test may have left, as it would upset the checks on Take
    // below.
    engine::StoreNotice::Clear();
    Settings::SetInt("while-full", 2);
    Settings::Flush();
    EXPECT_TRUE(errors.Has("cannot write"));
    EXPECT_EQ(CommittedKeys(file), (std::vector<std::string>{"before"}));
    // The reason given by SQLite is passed on in the failure text.
    EXPECT_NE(Settings::WriteFailure().find("disk is full"), std::string::npos) << Settings::WriteFailure();

    // A second refused write, so that Take can show two failures giving one notice.
    Settings::SetInt("also-while-full", 3);
    Settings::Flush();
    // The player is told once while the writes fail.
    EXPECT_TRUE(engine::StoreNotice::Take());
    EXPECT_FALSE(engine::StoreNotice::Take());
    RunSql(file, "DROP TRIGGER full");
    Settings::SetInt("after", 4);
    // One successful write carries all three waiting keys, both refused ones and "after", and
    // clears the failure text.
    Settings::Flush();
    EXPECT_EQ(Settings::WriteFailure(), "");
    EXPECT_EQ(CommittedKeys(file),
              (std::vector<std::string>{"after", "also-while-full", "before", "while-full"}));
    Reopen();
    EXPECT_EQ(Settings::GetInt("while-full"), 2);
    EXPECT_EQ(Settings::GetInt("also-while-full"), 3);
}
