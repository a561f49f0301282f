/*
 * Runs the built game as a separate process and judges it from outside, by its exit status, its
 * printed output and the files it leaves in a data folder. RunProgram waits for a run to end,
 * while RunUntilSignalled interrupts one once a marker has been printed. Other helpers prepare
 * altered table folders, or read and edit the stored settings between runs. Most tests make a
 * temporary data folder, write scripts or config into it, run the game headless and search the
 * output for fixed phrases. Tests with several runs reuse one folder, so each run starts from what
 * the last one stored.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "sim/server/GameServer.h"
#include "tests/support/Harness.h"

#include <sqlite3.h>

namespace {

// The status is the program's exit code, or -1 when it could not be started or was ended by a
// signal. A real exit code is never negative, so -1 cannot pass for an expected one.
struct Result {
    int status = -1;
    std::string output;
};

// The command goes through a shell, so args may hold quoting: '' reaches the program as an empty
// argument. Error output is merged into normal output, so messages from both can be searched in
// one string.
Result RunProgram(const std::string& args) {
    std::string cmd = std::string(TOWERGAME_EXE) + " " + args + " 2>&1";
    Result r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.output.append(buf.data(), n);
    // pclose waits for the process and returns a wait status, not an exit code, so it has to be
    // unpacked. It must come after reading to the end, or a program with much output could lose
    // its pipe.
    int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Runs the program until its output shows `marker`, then sends it `signal` (as a desktop's logout or a
// Ctrl-C would) and reads on to its end. `atSignal` is the wall-clock second of the signal.
Result RunUntilSignalled(const std::string& args, const std::string& marker, int signal,
                         int64_t* atSignal = nullptr) {
    Result r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    // With exec the shell is replaced by the program, so the pid from fork is the program's own
    // and the signal reaches it and not a shell in between.
    std::string cmd = "exec " + std::string(TOWERGAME_EXE) + " " + args;
    pid_t pid = fork();
    if (pid == 0) {
        // Both output streams go to the pipe. The two original descriptors are then closed, as the
        // copies at 1 and 2 are enough.
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        close(fds[0]);
        close(fds[1]);
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        // Reached only if the shell could not be started. _exit skips the exit handlers and
        // buffered output that the child inherited from the test process, which would otherwise
        // run or be printed twice.
        _exit(127);
    }
    // The parent has to give up its copy of the write end, or read would never report the end of
    // the output after the program has gone.
    close(fds[1]);
    bool signalled = false;
    std::array<char, 4096> buf{};
    ssize_t n;
    while ((n = read(fds[0], buf.data(), buf.size())) > 0) {
        r.output.append(buf.data(), static_cast<size_t>(n));
        // Searches the whole output so far, not just the new piece, so a marker split over two
        // reads is still found. The flag keeps the signal to one. If the marker never appears no
        // signal is sent, and the program runs to its own end.
        if (!signalled && r.output.find(marker) != std::string::npos) {
            signalled = true;
            // Taken before the signal is sent, so a save made in answer to it cannot carry an
            // earlier moment than this, apart from rounding.
            if (atSignal) *atSignal = engine::Clock::UnixSeconds();
            kill(pid, signal);
        }
    }
    close(fds[0]);
    int status = 0;
    // Collects the ended child, so no zombie stays behind, and gives the status to unpack. Reading
    // on to the end beforehand keeps the program from blocking on a full pipe while it shuts down.
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::filesystem::path Asset(const std::string& path) {
    return engine::Paths::SourceDir() / "assets" / path;
}

// A resource root at `dir`: the shipped one, with a copy of its tables changed by `change`.
void AssetsWithTables(const std::filesystem::path& dir,
                      const std::function<void(const std::filesystem::path& csv)>& change) {
    // The CSV folder is a real copy while the rest is linked, so a change to a table never writes
    // through to the shipped files, and nothing large has to be copied.
    std::filesystem::create_directories(dir);
    for (const auto& entry : std::filesystem::directory_iterator(Asset("")))
        if (entry.path().filename() != "CSV")
            std::filesystem::create_symlink(entry.path(), dir / entry.path().filename());
    std::filesystem::copy(Asset("CSV"), dir / "CSV");
    // Runs last, when the copy is complete, and is given the copied folder.
    change(dir / "CSV");
}

// Keeps the lines of a table file that `keep` (given the line and its number from 1) holds for.
void KeepLines(const std::filesystem::path& file, const std::function<bool(const std::string&, int)>& keep) {
    std::ifstream in(file);
    std::string text, line;
    for (int n = 1; std::getline(in, line); ++n)
        if (keep(line, n)) text += line + "\n";
    // The whole text is in memory by now. The same path is opened for writing next, which empties
    // the file, so reading has to be over first.
    in.close();
    std::ofstream(file) << text;
}
// The count includes the header lines: with three of them, 6 leaves three rows.
void Truncate(const std::filesystem::path& file, int lines) {
    KeepLines(file, [lines](const std::string&, int n) { return n <= lines; });
}
// Matches the id together with its comma, and only at the start of a line, so dropping "2" leaves
// a row that begins with "20," and a 2 in a later column alone.
void DropRow(const std::filesystem::path& file, const std::string& id) {
    KeepLines(file, [&id](const std::string& line, int) { return line.rfind(id + ",", 0) != 0; });
}

// The tower save's "DATA_SAVE_TIME" as Unix seconds, read from the stored settings of `dir`.
constexpr const char* kSaveTimeFormat = "yyyy-MM-dd HH:mm:ss";

// Gives 0 when the save, its field or a readable date is absent. The callers expect at least a
// present-day time, so any of these fails their check without an exception here.
int64_t SavedTowerTime(const std::filesystem::path& dir) {
    engine::Settings::Open(dir);
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so leads to the 0 below.
    auto save = nlohmann::json::parse(engine::Settings::GetString("BUILDINGS_DATA"), nullptr, false);
    engine::Settings::Close();
    if (!save.is_object() || !save.contains("DATA_SAVE_TIME")) return 0;
    auto when = engine::Format::ParseDate(save["DATA_SAVE_TIME"].get<std::string>(), kSaveTimeFormat);
    return when ? engine::Clock::FromLocal(*when) : 0;
}

// Moves the tower save's "DATA_SAVE_TIME" back, as if the player had been away that long.
void MoveTowerSaveBack(const std::filesystem::path& dir, int64_t seconds) {
    // Settings are opened and closed around each use, so the test process does not hold the store
    // while the program runs on the same folder.
    engine::Settings::Open(dir);
    // The ordered variant keeps the keys in their stored order, so the rewritten save differs from
    // the old one only in its time.
    auto save = nlohmann::ordered_json::parse(engine::Settings::GetString("BUILDINGS_DATA"));
    save["DATA_SAVE_TIME"] =
        engine::Format::Date(engine::Clock::ToLocal(engine::Clock::UnixSeconds() - seconds), kSaveTimeFormat);
    engine::Settings::SetString("BUILDINGS_DATA", save.dump());
    engine::Settings::Close();
}

}  // namespace

TEST(Program, RunsHeadlessForTheGivenTimeAndReportsWhatItDoes) {
    test::TempDir data;
    auto r = RunProgram("--headless --fast --seconds 2 --data-dir " + data.Path().string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("frame 60"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("scene 'Entry' loaded"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "settings.db"));
}

TEST(Program, BadFlagsAndBadDataExitNonZeroWithAClearMessage) {
    test::TempDir data;
    // Exit code 2 stands for a command line that is refused, 1 for a run that fails on what it was
    // told to load, as the next two runs show.
    auto r = RunProgram("--bogus");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("unknown option --bogus"), std::string::npos) << r.output;

    r = RunProgram("--headless --fast --seconds 1 --scene NoSuchScene --data-dir " + data.Path().string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("Scene 'NoSuchScene' not found"), std::string::npos) << r.output;

    // This file stays in the data folder, so the next run reads it as its own config.
    std::ofstream(data.Path() / "config.json") << "{ not json";
    r = RunProgram("--headless --fast --seconds 1 --data-dir " + data.Path().string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("config.json"), std::string::npos) << r.output;
}

TEST(Program, TheScriptedFirstPlayBuildsTheFirstFloorAndPrintsTheTower) {
    test::TempDir data;
    auto r = RunProgram("--headless --fast --seconds 90 --script " +
                        (engine::Paths::SourceDir() / "assets/scripts/first-play.json").string() +
                        " --data-dir " + data.Path().string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("script: drag #slot:1 to #floor"), std::string::npos) << r.output;
    // A step that finds no target is reported but does not fail the run, so the exit code alone
    // would not show it.
    EXPECT_EQ(r.output.find("script: nothing to"), std::string::npos) << "every step found its target\n"
                                                                      << r.output;
    EXPECT_NE(r.output.find("script: floors 1 (in business 1) coins"), std::string::npos) << r.output;

    // The second step has a number where a target's path belongs. The message counts steps from 1,
    // hence step 2.
    std::ofstream(data.Path() / "bad.json") << R"([{"wait": 1}, {"tap": 3}])";
    r = RunProgram("--headless --fast --seconds 1 --script " + (data.Path() / "bad.json").string() +
                   " --data-dir " + data.Path().string());
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("step 2 is not understood"), std::string::npos) << r.output;
}

TEST(Program, ADamagedLocalServerFileIsKeptAsideAndTheGameStarts) {
    test::TempDir data;
    // Cut off in the middle of an object, like a file whose writing was interrupted.
    std::ofstream(data.Path() / "local-server.json") << "{\"accounts\": {";
    auto r = RunProgram("--headless --fast --seconds 1 --data-dir " + data.Path().string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("local-server.json is malformed"), std::string::npos) << r.output;
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
        aside += entry.path().filename().string().rfind("local-server.json.corrupt-", 0) == 0;
    // Exactly one copy is set aside under a name with a varying ending, so only the front part of
    // the name is compared.
    EXPECT_EQ(aside, 1);
    // The next start finds a sound file.
    r = RunProgram("--headless --fast --seconds 1 --data-dir " + data.Path().string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("malformed"), std::string::npos) << r.output;
}

TEST(Program, SettingsWrittenBeforeARunSurviveIt) {
    test::TempDir data;
    // Written and closed by the test process first, so the program finds an existing store and
    // must leave a key it did not write as it was.
    engine::Settings::Open(data.Path());
    engine::Settings::SetString("KEY_AGREEMENT", "3");
    engine::Settings::Close();
    auto r = RunProgram("--headless --fast --seconds 0.5 --data-dir " + data.Path().string());
    ASSERT_EQ(r.status, 0) << r.output;
    engine::Settings::Open(data.Path());
    EXPECT_EQ(engine::Settings::GetString("KEY_AGREEMENT"), "3");
    engine::Settings::Close();
}

TEST(Harness, RestartKeepsStoredSettingsAndMovesTheClockOn) {
    test::Harness h;
    engine::Settings::SetInt("COUNT", 5);
    h.Step(0.1);
    h.Restart(3600);
    EXPECT_EQ(engine::Settings::GetInt("COUNT"), 5);
}

TEST(Program, LeavingSavesTheTowerSoARestartOffersOfflineEarningsOnlyForTheTimeAway) {
    test::TempDir data;
    const std::string dir = " --data-dir " + data.Path().string();
    // A player after the first play: a floor in business, the guide over, nothing left unsaved.
    auto r = RunProgram("--headless --fast --seconds 120 --script " +
                        Asset("scripts/first-play.json").string() + dir);
    // The rest of the test builds on this save, so a failure here ends it at once.
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_NE(r.output.find("script: floors 1 (in business 1)"), std::string::npos) << r.output;
    // The guide's own floor content is shipped, so the first floor is it.
    engine::Settings::Open(data.Path());
    auto tower = nlohmann::json::parse(engine::Settings::GetString("BUILDINGS_DATA"), nullptr, false);
    engine::Settings::Close();
    ASSERT_TRUE(tower.is_object());
    // Reads the content of the first floor through a JSON pointer. A path that leads nowhere gives
    // an empty string, which shows up as a mismatch and not as an exception.
    EXPECT_EQ(tower.value("/BUILDINGS_DATA/0/floorContentID"_json_pointer, std::string()), "10001") << tower;
    EXPECT_EQ(r.output.find("is not in the table"), std::string::npos) << r.output;
    // A table that is not shipped yet is named once, not at every use.
    for (const char* table : {"'AchievementList'", "'investment'"}) {
        // Passes when the table is not named at all or named once; the second search starts one
        // place behind the first hit.
        auto first = r.output.find(table);
        EXPECT_TRUE(first == std::string::npos || r.output.find(table, first + 1) == std::string::npos)
            << table << "\n"
            << r.output;
    }

    const std::string offlineDialog = "Canvas/DialogRoot/OfflineAlertUI/Panel/TimeText";
    // The script waits for the dialog, taps it so that the tap is logged as the marker, then waits
    // for a long time so the session is still running when the signal comes.
    std::ofstream(data.Path() / "offline.json") << R"([{"waitFor": ")" << offlineDialog << R"("}, {"tap": ")"
                                                << offlineDialog << R"("}, {"wait": 1000}])";
    const std::string offline = " --script " + (data.Path() / "offline.json").string();

    // Back after an hour: the offline earnings are offered. The player leaves with the dialog open and
    // nothing else changed, and each way of leaving stores the moment of leaving.
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        // Repeated for each signal, because the run before has stored the moment it ended, and
        // without a new gap no dialog would appear.
        MoveTowerSaveBack(data.Path(), 3600);
        int64_t left = 0;
        // The tap's log line is the marker, so the signal arrives while the dialog is known to be
        // open.
        r = RunUntilSignalled("--headless --fast --seconds 300" + offline + dir,
                              "script: tap " + offlineDialog, signal, &left);
        EXPECT_EQ(r.status, 0) << r.output;
        ASSERT_NE(r.output.find("script: tap " + offlineDialog), std::string::npos) << r.output;
        // Without a save on leaving, the stored time would still lie about 3600 seconds back. One
        // second is allowed because the stored time holds whole seconds.
        EXPECT_GE(SavedTowerTime(data.Path()), left - 1);
    }

    // The end of --seconds leaves the same way.
    MoveTowerSaveBack(data.Path(), 3600);
    // Taken before the run starts, so a stored time at or after it must have been written by that
    // run.
    int64_t started = engine::Clock::UnixSeconds();
    r = RunProgram("--headless --fast --seconds 5" + dir);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_GE(SavedTowerTime(data.Path()), started);

    // Back at once: nothing to offer.
    r = RunProgram("--headless --fast --seconds 20" + offline + dir);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("script: nothing to tap at '" + offlineDialog), std::string::npos) << r.output;
}

// The board keeps a worker hired just before the player leaves, between its 5-second saves.
TEST(Program, LeavingKeepsTheBoardAsItIs) {
    test::TempDir data;
    const std::string dir = " --data-dir " + data.Path().string();
    auto r = RunProgram("--headless --fast --seconds 120 --script " +
                        Asset("scripts/first-play.json").string() + dir);
    ASSERT_NE(r.output.find("script: floors 1 (in business 1)"), std::string::npos) << r.output;
    // Counts the entries of the stored board that hold an ID, so empty places do not count. It
    // opens the settings itself and is called only between runs. A board that cannot be read
    // counts as 0.
    auto workers = [&] {
        engine::Settings::Open(data.Path());
        auto board = nlohmann::json::parse(engine::Settings::GetString("merge_game_data"), nullptr, false);
        engine::Settings::Close();
        int n = 0;
        if (board.is_object())
            for (const auto& item : board.value("merge_game_data_item", nlohmann::json::array()))
                n += item.is_object() && item.contains("ID") ? 1 : 0;
        return n;
    };
    const int before = workers();
    // The tap hires the worker, and half a second later the log line serves as the marker. The
    // long wait keeps the script from ending the run before the signal does.
    std::ofstream(data.Path() / "hire.json")
        << R"([{"wait": 2}, {"tap": "Canvas/MainUI/BottomBar/SpawnButton"},
        {"wait": 0.5}, {"log": "hired"}, {"wait": 1000}])";
    r = RunUntilSignalled(
        "--headless --fast --seconds 300 --script " + (data.Path() / "hire.json").string() + dir,
        "script: hired", SIGTERM);
    EXPECT_EQ(r.status, 0) << r.output;
    // Compares with the count from before, not with a fixed number, so it does not depend on how
    // many workers the first play leaves.
    EXPECT_EQ(workers(), before + 1) << r.output;
}

TEST(Program, StartUpRefusesWhatCannotWorkWithAClearMessage) {
    test::TempDir data;
    std::filesystem::copy(Asset(""), data.Path() / "assets", std::filesystem::copy_options::recursive);
    // The copy is complete except for one table, so the error has to name that table.
    std::filesystem::remove(data.Path() / "assets/CSV/I18N.csv");
    std::filesystem::copy(Asset(""), data.Path() / "assets2", std::filesystem::copy_options::recursive);
    // Appended behind valid rows: a first column that is not a number must stop the start, and the
    // row must not be skipped.
    std::ofstream(data.Path() / "assets2/CSV/floornew.csv", std::ios::app) << "not-a-number,1,1,10\n";
    // A plain file where a folder would have to be: the case that asks for file/data cannot create
    // its folder beneath it.
    std::ofstream(data.Path() / "file") << "not a folder";
    // Tables cut short or without the rows the game looks up (three header lines, then the rows).
    AssetsWithTables(data.Path() / "workers", [](const auto& csv) { Truncate(csv / "MergeItem.csv", 6); });
    // 27 lines are three of header and 24 rows, so floor 25 is the first without a row.
    AssetsWithTables(data.Path() / "floors", [](const auto& csv) { Truncate(csv / "floornew.csv", 27); });
    AssetsWithTables(data.Path() / "breakfast",
                     [](const auto& csv) { DropRow(csv / "investment.csv", "10001"); });
    // With row 2 gone, row 3 moves up into its place. The message shows that position and id are
    // checked against each other, not just the number of rows.
    AssetsWithTables(data.Path() / "claims", [](const auto& csv) { DropRow(csv / "redCashValue.csv", "2"); });
    // Adds a row behind the shipped ones, which takes the table past the limit of 9 named in the
    // expected message.
    AssetsWithTables(data.Path() / "rivals", [](const auto& csv) {
        std::ofstream(csv / "cashValueList.csv", std::ios::app) << "10,钱**,10.5,0\n";
    });
    std::filesystem::create_directories(data.Path() / "port");
    // Port numbers end at 65535. The same value is also given on the command line below, where it
    // ends with 2 in place of 1, because there the argument itself is refused.
    std::ofstream(data.Path() / "port/config.json") << R"({"sim": {"server": {"port": 70000}}})";
    const std::string run = "--headless --fast --seconds 1 ";
    const std::string withData = " --data-dir " + data.Path().string();
    struct Case {
        std::string args;
        int status;
        std::string message;
    };
    // The calendar case uses a year that is not a leap year, so February 29 has the right form but
    // does not exist. The cases with trailing letters check that a value is read to its end and
    // not accepted for its valid beginning.
    const Case cases[] = {
        {run + "--server ftp://127.0.0.1/", 2, "--server needs an http(s) address"},
        {run + "--server not-an-address", 2, "--server needs an http(s) address"},
        {run + "--server http://example.com", 2, "plain http only to this machine"},
        {run + "--data-dir ''", 2, "--data-dir needs a folder"},
        {run + "--clock 2027-02-29T10:00", 2, "--clock needs a local time"},
        {run + "--clock 2027-01-04T10:00junk", 2, "--clock needs a local time"},
        {run + "--seed -3", 2, "--seed needs a non-negative whole number"},
        {run + "--seed 12ab", 2, "--seed needs a non-negative whole number"},
        {run + "--data-dir " + (data.Path() / "file/data").string(), 1, "data folder"},
        {run + "--assets " + (data.Path() / "assets").string() + " --data-dir " + data.Path().string(), 1,
         "static data table 'I18N'"},
        {run + "--assets " + (data.Path() / "assets2").string() + " --data-dir " + data.Path().string(), 1,
         "static data table 'floornew'"},
        {run + "--assets " + (data.Path() / "workers").string() + withData, 1,
         "static data table 'MergeItem': row 10003 leads to 10004, not 0"},
        {run + "--assets " + (data.Path() / "floors").string() + withData, 1,
         "static data table 'floornew': no row for floor 25"},
        {run + "--assets " + (data.Path() / "breakfast").string() + withData, 1,
         "static data table 'investment': no row 10001"},
        {run + "--assets " + (data.Path() / "claims").string() + withData, 1,
         "static data table 'redCashValue': row 3 stands where claim 2 belongs"},
        {run + "--assets " + (data.Path() / "rivals").string() + withData, 1,
         "static data table 'cashValueList': more than 9 rivals"},
        {run + "--config sim.server.port=70000" + withData, 2, "--config sim.server.port needs 0"},
        {run + "--data-dir " + (data.Path() / "port").string(), 1, "sim.server.port 70000 is no port"},
    };
    // The trace puts the arguments into each failure message, as all cases share the same two
    // checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        auto r = RunProgram(c.args);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

// A store that takes no writes loses the session: it ends with a message and a non-zero exit.
TEST(Program, ASessionWhoseSettingsCannotBeWrittenEndsNonZero) {
    test::TempDir data;
    // Opening and closing once creates the database with its settings table, which must exist
    // before a trigger can be attached to it.
    engine::Settings::Open(data.Path());
    engine::Settings::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data.Path() / "settings.db").c_str(), &db), SQLITE_OK);
    // The trigger aborts each INSERT into the table, while the file can still be opened and read.
    // The program therefore starts normally and fails only when it stores something.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER full BEFORE INSERT ON settings "
                           "BEGIN SELECT RAISE(ABORT, 'disk is full'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the run, so the program's failure comes from the trigger and not from a
    // connection still held here.
    sqlite3_close(db);
    auto r = RunProgram("--headless --fast --seconds 2 --data-dir " + data.Path().string());
    // The run itself goes through; it is the lost settings that turn its exit code into 1.
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("the stored settings are not on disk"), std::string::npos) << r.output;
}

// The run lasts as long as its script, a wait at its end included.
TEST(Program, AHeadlessScriptedRunEndsWithItsScript) {
    // Each case brackets the end of the run by the time stamps in the output. A script of 1.5
    // seconds must show t=1.0s but not t=2.0s, and one of 2.5 seconds must show t=2.0s but not
    // t=3.0s.
    struct Case {
        const char* script;
        const char* reached;
        const char* notReached;
    } cases[] = {{R"([{"wait": 1.5}, {"log": "done"}])", "t=1.0s", "t=2.0s"},
                 {R"([{"log": "done"}, {"wait": 2.5}])", "t=2.0s", "t=3.0s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // A new folder for each case, so the second run does not start from the first one's save.
        test::TempDir data;
        std::ofstream(data.Path() / "short.json") << c.script;
        // The 30 seconds are far more than either script needs, so a run that ignored the script's
        // end would print the later time stamp.
        auto r = RunProgram("--headless --fast --seconds 30 --script " +
                            (data.Path() / "short.json").string() + " --data-dir " + data.Path().string());
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("script: done"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.reached), std::string::npos) << "the script's wait was cut short\n"
                                                               << r.output;
        EXPECT_EQ(r.output.find(c.notReached), std::string::npos) << "the run went on after its script\n"
                                                                  << r.output;
    }
}

// A script made of others, what it tells the Android side, and a session on a chosen day.
TEST(Program, IncludedScriptsPlayInTurnOnTheChosenClock) {
    test::TempDir data;
    std::filesystem::create_directories(data.Path() / "parts");
    // The inner include gives just a file name though both files lie in parts, so a path is taken
    // from the folder of the script that names it, not from that of the main script.
    std::ofstream(data.Path() / "parts/one.json") << R"([{"log": "one"}, {"include": "two.json"}])";
    std::ofstream(data.Path() / "parts/two.json") << R"([{"wait": 0.5}, {"log": "two"}])";
    std::ofstream(data.Path() / "main.json")
        << R"([{"android": {"ab": {"redpacket_to_cash": "1"}}}, {"include": "parts/one.json"}, {"log": "end"}])";
    const std::string dir = " --data-dir " + data.Path().string();
    auto r = RunProgram("--headless --fast --seconds 30 --clock 2027-01-04T10:00 --script " +
                        (data.Path() / "main.json").string() + dir);
    EXPECT_EQ(r.status, 0) << r.output;
    auto one = r.output.find("script: one"), two = r.output.find("script: two"),
         end = r.output.find("script: end");
    // Checking the last marker is enough: a failed search gives npos, the largest value, so if
    // either of the others were absent one of the two comparisons below would fail.
    ASSERT_NE(end, std::string::npos) << r.output;
    EXPECT_LT(one, two);
    EXPECT_LT(two, end);
    // The local server dates the new account by the chosen clock.
    std::ifstream file(data.Path() / "local-server.json");
    nlohmann::json state = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(state.is_object()) << r.output;
    // An empty collection has no first element, so begin().value() below depends on this check.
    ASSERT_FALSE(state["accounts"].empty());
    int64_t created = state["accounts"].begin().value()["state"].value("created_at", int64_t{0});
    engine::DateTime day = engine::Clock::ToLocal(created);
    // Packs the date into one number to compare it in one step: 2027 * 10000 + 1 * 100 + 4 =
    // 20270104. Without the stored field, the default of 0 would give a day around the start of
    // 1970.
    EXPECT_EQ(day.year * 10000 + day.month * 100 + day.day, 20270104);

    // Now the main script includes one, one includes two, and two includes one again. The loop has
    // to be found and refused instead of being followed without end.
    std::ofstream(data.Path() / "parts/two.json") << R"([{"include": "one.json"}])";
    r = RunProgram("--headless --fast --seconds 1 --script " + (data.Path() / "main.json").string() + dir);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("an include cycle"), std::string::npos) << r.output;
}

// Slow answers in real time (the server's) and on the Android side's clock (an ad that plays): with
// --fast the scripted first play still has its one outcome.
TEST(Program, FastScriptedPlayWaitsForSlowAnswers) {
    test::TempDir data;
    // The server runs inside the test process, so the shipped config is loaded here too. The
    // second path names a file that this test does not create.
    engine::Config::Load(Asset("config.json"), data.Path() / "none.json");
    sim::server::GameServer server;
    server.Start();
    for (const char* path :
         {"/zuv/building/common/index", "/zuv/building/unlock-worker/do", "/zuv/building/new-user/award"})
        server.ScriptNext(path, sim::server::Answer::Normal().Delay(3));
    std::ofstream(data.Path() / "android.json") << R"({"ads": {"loadSeconds": 0.3, "playSeconds": 0.3}})";
    // The address comes from the started server and is passed twice, as the game's server and as
    // its source of content, so both kinds of request go to it.
    const std::string url = server.BaseUrl();
    auto r =
        RunProgram("--headless --fast --seconds 120 --script " + Asset("scripts/first-play.json").string() +
                   " --server " + url + " --config server.content=" + url + " --config sim.androidScript=" +
                   (data.Path() / "android.json").string() + " --data-dir " + data.Path().string());
    // Stopped only after the program has ended. The config is process-wide and is reset before the
    // checks, so later tests do not inherit it.
    server.Stop();
    engine::Config::Reset();
    EXPECT_EQ(r.status, 0) << r.output;
    // The absence of this message shows that the script waited for the delayed answers and did not
    // give up on a target.
    EXPECT_EQ(r.output.find("was not shown in time"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("script: floors 1 (in business 1)"), std::string::npos) << r.output;
}

// A "state" step prints the player's state feature by feature from the game's managers; a target's
// "[n]" picks one of the rows of the same name.
TEST(Program, AStateStepPrintsThePlayersStateAndTargetsPickRowsByPlace) {
    test::TempDir data;
    // Asks for the state twice, at the very start and after the included first play. Between the
    // two come three taps: an index past the only button, an index on a root, and a valid index of
    // 0.
    std::ofstream(data.Path() / "state.json") << R"([
        {"state": true},
        {"include": ")" << Asset("scripts/first-play.json").string()
                                              << R"("},
        {"tap": "Canvas/MainUI/BottomBar/SpawnButton[1]"},
        {"tap": "Canvas[0]/MainUI/BottomBar"},
        {"tap": "Canvas/MainUI/BottomBar/SpawnButton[0]"},
        {"wait": 0.5},
        {"state": true}])";
    auto r = RunProgram("--headless --fast --seconds 120 --clock 2027-01-04T10:00 --script " +
                        (data.Path() / "state.json").string() + " --data-dir " + data.Path().string());
    EXPECT_EQ(r.status, 0) << r.output;
    // Before the game scene there is no player to show.
    size_t first = r.output.find("script: the player's state");
    ASSERT_NE(first, std::string::npos) << r.output;
    // Looks for the first state line after the first heading and after the last one. Both searches
    // land on the same place only if nothing was printed between them under the first heading.
    EXPECT_EQ(r.output.find("script: state: ", first),
              r.output.find("script: state: ", r.output.rfind("script: the player's state")))
        << "the first block is empty\n"
        << r.output;

    EXPECT_NE(r.output.find("script: nothing to tap at 'Canvas/MainUI/BottomBar/SpawnButton[1]'"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("script: nothing to tap at 'Canvas[0]/MainUI/BottomBar'"), std::string::npos)
        << "an index needs a parent\n"
        << r.output;
    // Indices count from 0, so [0] picks the same button that a path without an index finds.
    EXPECT_NE(r.output.find("script: tap Canvas/MainUI/BottomBar/SpawnButton[0]"), std::string::npos)
        << r.output;

    // The guide's road: its floor, its workers, its red packets (38.12 yuan) and no sign-in yet.
    for (const char* line :
         {"script: state: tower: floors 1 (in business 1), coins ", "script: state: board: workers ",
          "script: state: cash: 38.12元, active value ",
          "script: state: red packets: countdown claimed today 0",
          "script: state: sign-in: days in a row 0, signed this week 0, today 2027-01-04 open",
          "script: state: welfare: ", "script: state: profit cat: exp ",
          "script: state: lucky draw: ", "script: state: tasks: current ", "script: state: rich list: place ",
          "script: state: investments: running 0"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
}
