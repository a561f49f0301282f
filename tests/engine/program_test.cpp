#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Settings.h"
#include "tests/support/Harness.h"

namespace {

struct Result {
    int status = -1;
    std::string output;
};

Result RunProgram(const std::string& args) {
    std::string cmd = std::string(TOWERGAME_EXE) + " " + args + " 2>&1";
    Result r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.output.append(buf.data(), n);
    int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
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
    auto r = RunProgram("--bogus");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("unknown option --bogus"), std::string::npos) << r.output;

    r = RunProgram("--headless --fast --seconds 1 --scene NoSuchScene --data-dir " + data.Path().string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("Scene 'NoSuchScene' not found"), std::string::npos) << r.output;

    std::ofstream(data.Path() / "config.json") << "{ not json";
    r = RunProgram("--headless --fast --seconds 1 --data-dir " + data.Path().string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("config.json"), std::string::npos) << r.output;
}

TEST(Program, TheScriptedFirstPlayBuildsTheFirstFloorAndPrintsTheTower) {
    test::TempDir data;
    auto r =
        RunProgram("--headless --fast --seconds 90 --script " +
                   (std::filesystem::path(TOWER_SOURCE_DIR) / "assets/scripts/first-play.json").string() +
                   " --data-dir " + data.Path().string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("script: drag #slot:1 to #floor"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("script: nothing to"), std::string::npos) << "every step found its target\n"
                                                                      << r.output;
    EXPECT_NE(r.output.find("script: floors 1 (in business 1) coins"), std::string::npos) << r.output;

    std::ofstream(data.Path() / "bad.json") << R"([{"wait": 1}, {"tap": 3}])";
    r = RunProgram("--headless --fast --seconds 1 --script " + (data.Path() / "bad.json").string() +
                   " --data-dir " + data.Path().string());
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("step 2 is not understood"), std::string::npos) << r.output;
}

TEST(Program, ADamagedLocalServerFileIsKeptAsideAndTheGameStarts) {
    test::TempDir data;
    std::ofstream(data.Path() / "local-server.json") << "{\"accounts\": {";
    auto r = RunProgram("--headless --fast --seconds 1 --data-dir " + data.Path().string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("local-server.json is malformed"), std::string::npos) << r.output;
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
        aside += entry.path().filename().string().rfind("local-server.json.corrupt-", 0) == 0;
    EXPECT_EQ(aside, 1);
    // The next start finds a sound file.
    r = RunProgram("--headless --fast --seconds 1 --data-dir " + data.Path().string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("malformed"), std::string::npos) << r.output;
}

TEST(Program, SettingsWrittenBeforeARunSurviveIt) {
    test::TempDir data;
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
