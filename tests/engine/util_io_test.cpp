/*
 * Checks layered configuration, whole-file writes and the choice of data folder against real
 * files. Every test gets a new temporary folder from the shared fixture, and the two suite names
 * are aliases of that one fixture. Config and Paths are reached through static calls, so their
 * state outlives a test object, and tear-down resets Config before it deletes the folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Config.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"

namespace fs = std::filesystem;
using engine::Config;
using engine::ConfigError;

namespace {

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "io-test-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs a writable buffer, and dir_
        // may take the name only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        Config::Reset();
        // With an error_code, remove_all reports a failure there instead of throwing out of
        // tear-down.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path Write(const std::string& name, const std::string& text) {
        fs::path path = dir_ / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test reads it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    fs::path dir_;
};

using ConfigTest = TempDirTest;

TEST_F(ConfigTest, UserFileAndCommandLineOverrideTheAssetsFile) {
    auto assets = Write("assets.json", R"({"server": {"production": "prod.example", "beta": "beta.example"},
                                           "appId": 7, "debug": false, "ratio": 0.5, "channel": "store"})");
    auto user = Write("user.json", R"({"server": {"beta": "127.0.0.1:8080"}, "debug": true})");
    // Later sources win: appId is 7 in the assets file and "9" here, so 9 is read, while ratio
    // appears only in the assets file and stays 0.5.
    Config::Load(assets, user, {{"server.production", "localhost"}, {"appId", "9"}, {"new.key", "x"}});

    EXPECT_EQ(Config::GetString("server.production"), "localhost");
    EXPECT_EQ(Config::GetString("server.beta"), "127.0.0.1:8080");
    EXPECT_EQ(Config::GetInt("appId"), 9);  // a command-line text read as a number
    EXPECT_TRUE(Config::GetBool("debug"));
    EXPECT_EQ(Config::GetDouble("ratio"), 0.5);
    EXPECT_EQ(Config::GetString("channel"), "store");
    EXPECT_EQ(Config::GetString("new.key"), "x");
    EXPECT_EQ(Config::GetString("appId"), "9");
    EXPECT_EQ(Config::GetInt("channel", -1), -1);  // not a number: the default
    EXPECT_FALSE(Config::Has("server.missing"));
    // Going below a text value, or through an empty path segment as in the next check, counts as
    // absent and raises no error.
    EXPECT_FALSE(Config::Has("server.production.deeper"));
    EXPECT_FALSE(Config::Has("server..beta"));
    EXPECT_EQ(Config::GetString("missing", "def"), "def");

    // Set creates the missing parents a and a.b on the way to c.
    Config::Set("a.b.c", 3);
    EXPECT_EQ(Config::GetInt("a.b.c"), 3);
    EXPECT_EQ(Config::Root()["a"]["b"]["c"], 3);
}

TEST_F(ConfigTest, MalformedOrMissingFilesAreNamedInTheError) {
    auto good = Write("good.json", R"({"a": 1})");
    auto bad = Write("bad.json", R"({"a": 1,,})");
    auto array = Write("array.json", "[1, 2]");
    // ADD_FAILURE records the failure without throwing, so the catch below does not swallow it. An
    // exception of another type leaves the helper and fails the test.
    auto expectError = [](auto load, const fs::path& named) {
        try {
            load();
            ADD_FAILURE() << "no error for " << named;
        } catch (const ConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(named.string()), std::string::npos) << e.what();
        }
    };
    expectError([&] { Config::Load(bad, {}); }, bad);
    expectError([&] { Config::Load(good, bad); }, bad);
    // The text is valid JSON, but the top level has to be an object.
    expectError([&] { Config::Load(array, {}); }, array);
    expectError([&] { Config::Load(dir_ / "none.json", {}); }, dir_ / "none.json");

    Config::Load(good, dir_ / "absent-user.json");  // no user file is fine
    EXPECT_EQ(Config::GetInt("a"), 1);
}

using FileTest = TempDirTest;

TEST_F(FileTest, WriteAtomicReplacesTheWholeFileAndLeavesNoTemporaries) {
    fs::path path = dir_ / "sub" / "save.json";
    // The first text is the longer one, so a leftover tail would show up if the second write did
    // not replace everything. The folder "sub" does not exist yet either.
    engine::File::WriteAtomic(path, "first version, longer");
    engine::File::WriteAtomic(path, "second");
    EXPECT_EQ(engine::File::ReadText(path), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "sub"), fs::directory_iterator()), 1);
    EXPECT_TRUE(engine::File::Remove(path));
    EXPECT_FALSE(engine::File::Exists(path));
    EXPECT_FALSE(engine::File::ReadText(path));

    auto blocker = Write("blocker", "a file, not a folder");
    try {
        engine::File::WriteAtomic(blocker / "x.txt", "data");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("x.txt"), std::string::npos) << e.what();
    }
}

TEST_F(FileTest, DataFolderFollowsXdgAndIsCreatedOnFirstUse) {
    // setenv may invalidate the pointer from getenv, so the text is copied first; later the
    // pointer is only tested for null, to tell an unset variable from an empty one.
    const char* oldXdg = getenv("XDG_DATA_HOME");
    std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", dir_.c_str(), 1);
    EXPECT_EQ(engine::Paths::DefaultPersistentData(), dir_ / "towergame");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_NE(engine::Paths::DefaultPersistentData(), fs::path("relative/ignored/towergame"));
    if (oldXdg)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");

    engine::Paths::SetPersistentData(dir_ / "data");
    EXPECT_EQ(engine::Paths::PersistentData(), dir_ / "data");
    EXPECT_TRUE(fs::is_directory(dir_ / "data"));
}

}  // namespace
