/*
 * Runs the real executable headless for three scripted days and turns each run into a Session that
 * the checks can query. The runs share one data folder, so each day starts from what the one
 * before it stored, and their order matters. After each run the folder is copied, which lets later
 * checks compare days side by side. Console queries search the captured output, while setting
 * queries reopen the copy.
 */
#include "tests/playthrough/Play.h"
#include "engine/io/Paths.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>

#include "engine/io/Settings.h"
#include "tests/support/Harness.h"

namespace playthrough {

namespace {

constexpr const char* kFirstDay = "2027-01-04T10:00";
constexpr const char* kNextDay = "2027-01-05T10:30";
constexpr const char* kThirdDay = "2027-01-06T09:00";
// The random events (bubbles, red packets, the day's event) the same on every run and machine.
constexpr const char* kSeed = "20270104";

std::filesystem::path Scripts() {
    return engine::Paths::SourceDir() / "assets/scripts";
}

// The single account of the local server's state file (the play has one player).
nlohmann::json AccountState(const std::filesystem::path& data) {
    std::ifstream file(data / "local-server.json");
    nlohmann::json doc = nlohmann::json::parse(file, nullptr, false);
    // Parsing without exceptions yields a discarded value for a missing or malformed file, which
    // is not an object, so these cases and any account count other than one return a null state.
    if (!doc.is_object() || !doc.contains("accounts") || doc["accounts"].size() != 1) return {};
    return doc["accounts"].begin().value().value("state", nlohmann::json::object());
}

Session Run(const std::filesystem::path& data, const std::string& script, const std::string& clock,
            const std::filesystem::path& copy) {
    std::string cmd = std::string(TOWERGAME_EXE) + " --headless --fast --seconds 4000 --seed " +
                      std::string(kSeed) + " --clock " + clock + " --data-dir " + data.string() +
                      " --script " + (Scripts() / script).string() + " 2>&1";
    Session s;
    if (FILE* pipe = popen(cmd.c_str(), "r")) {
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) s.output.append(buf.data(), n);
        int status = pclose(pipe);
        // Stays -1 when the program was ended by a signal or the pipe could not be opened.
        s.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The copy is taken only after pclose has waited for the program to exit, and before the next
    // day's run changes the shared folder.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(data, copy, std::filesystem::copy_options::recursive);
    s.data = copy;
    s.server = AccountState(copy);
    return s;
}

}  // namespace

std::string Session::Setting(const std::string& key, const std::string& def) const {
    engine::Settings::Open(data);
    std::string value = engine::Settings::HasKey(key) ? engine::Settings::GetString(key, def) : def;
    engine::Settings::Close();
    return value;
}

int Session::SettingInt(const std::string& key, int def) const {
    engine::Settings::Open(data);
    int value = engine::Settings::GetInt(key, def);
    engine::Settings::Close();
    return value;
}

bool Session::Printed(const std::string& line) const {
    return output.find("script: " + line) != std::string::npos;
}

std::string Session::State(const std::string& feature, bool last) const {
    const std::string marker = "script: state: " + feature + ": ";
    size_t at = last ? output.rfind(marker) : output.find(marker);
    if (at == std::string::npos) return {};
    at += marker.size();
    // With "script: state: cash: 5, x" in the output, asking for "cash" gives "5, x". If no
    // newline follows, substr stops at the end of the output.
    return output.substr(at, output.find('\n', at) - at);
}

std::string Before(const std::string& line, const std::string& end) {
    // A missing `end` gives npos, so substr keeps the whole line.
    return line.substr(0, line.find(end));
}

const Play& PlayTheWholeGame() {
    static const std::unique_ptr<Play> play = [] {
        // Static so that it outlives this lambda: the sessions hold paths inside it, and the
        // setting queries open them later.
        static test::TempDir dir;
        auto p = std::make_unique<Play>();
        const std::filesystem::path data = dir.Path() / "data";
        std::filesystem::create_directories(data);
        p->day1 = Run(data, "whole-game.json", kFirstDay, dir.Path() / "day1");
        p->day2 = Run(data, "whole-game-next-day.json", kNextDay, dir.Path() / "day2");
        p->day3 = Run(data, "whole-game-third-day.json", kThirdDay, dir.Path() / "day3");
        return p;
    }();
    return *play;
}

}  // namespace playthrough
