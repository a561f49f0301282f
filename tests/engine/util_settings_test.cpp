#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

namespace fs = std::filesystem;
using engine::Settings;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        Settings::Close();
    }
    void TearDown() override {
        Settings::Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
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
    Settings::FrameCommit();
    Settings::DeleteKey("gone");
    Reopen();
    EXPECT_EQ(Settings::GetInt("coins"), 1234);
    EXPECT_EQ(Settings::GetFloat("volume"), 0.75f);
    EXPECT_EQ(Settings::GetString("name"), "玩家一");
    EXPECT_FALSE(Settings::HasKey("gone"));

    Settings::DeleteAll();
    Settings::SetInt("after", 2);
    Reopen();
    EXPECT_FALSE(Settings::HasKey("coins"));
    EXPECT_EQ(Settings::GetInt("after"), 2);
}

TEST_F(SettingsTest, ReadingAsAnotherTypeGivesTheDefault) {
    Settings::Open(dir_);
    Settings::SetInt("k", 5);
    Settings::SetFloat("f", 1.0f);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopening");
        EXPECT_EQ(Settings::GetFloat("k", 1.5f), 1.5f);
        EXPECT_EQ(Settings::GetString("k", "d"), "d");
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

TEST_F(SettingsTest, KeysAndValuesWithSqlTextAreStoredAsGiven) {
    const std::vector<std::string> keys = {
        "it's", "\"quoted\"", "x'); DROP TABLE settings; --", "a%_b", "键 名", "", "semi;colon"};
    Settings::Open(dir_);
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
        raise(SIGKILL);
        _exit(1);
    }
    close(pipeFds[1]);
    int mustKeep = -2;
    ASSERT_EQ(read(pipeFds[0], &mustKeep, sizeof mustKeep), ssize_t(sizeof mustKeep));
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    Settings::Open(dir_);
    EXPECT_EQ(Settings::GetInt("early"), 42);
    EXPECT_EQ(Settings::GetString("text"), "kept");
    EXPECT_GE(mustKeep, 1);
    EXPECT_GE(Settings::GetInt("frame", -1), mustKeep);
}

TEST_F(SettingsTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    {
        std::ofstream garbage(dir_ / "settings.db", std::ios::binary);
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
    Reopen();
    EXPECT_EQ(Settings::GetInt("early"), 3);
}

}  // namespace
