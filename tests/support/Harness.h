#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
class SceneObject;
}
namespace sim::server {
class GameServer;
}
namespace app {
class Boot;
}

namespace test {

// Log lines captured while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    std::vector<std::string> Errors() const;
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    int sink_;
    std::vector<Line> lines_;
};

// The game started by the program's own boot (app::Boot), headless on a 1080×1920 screen, with a
// temporary data folder, a fixed clock and a fixed random seed. Frames are 1/60 s; the fixed clock moves on
// with them. Every boot starts the game as a new process (ResetGameProcess), a restart too; after the
// last teardown all global state is reset, the simulated sides too (ResetGameState). When the test has
// failed, the destructor prints the errors the game logged.
class Harness {
public:
    struct Options {
        std::string scene{};                      // loaded at start and at Restart; empty: none
        int64_t startUnixMillis = 1767196800000;  // 2026-01-01 00:00 in UTC+8
        int utcOffsetMinutes = 8 * 60;
        uint64_t seed = 12345;
        bool quietConsole = true;                     // keep the log off stderr (it is captured)
        bool android = true;                          // the simulated Android side, idle at every step
        bool localServer = false;                     // the local game server on a free port
        std::filesystem::path dataFrom{};             // when set, the data folder starts as a copy of it
        std::map<std::string, std::string> config{};  // configuration overrides (dotted keys), every boot
    };

    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Runs frames until `seconds` of game time have passed (at least one frame).
    void Step(double seconds = 1.0 / 60.0);
    void Frames(int count);

    // "Root/child/grandchild" across the loaded scenes; inactive objects too. None when absent.
    engine::SceneObject* Find(std::string_view path) const;

    // Input (implemented with the event system in HarnessInput.cpp): a press and release on the centre of
    // the object's screen rectangle; a drag in `steps` moves; the back key. Tap and Drag first wait, as a
    // player does, until a window that has just opened there takes presses (at most a second); TapAt and
    // DragPoints press at once.
    void Tap(std::string_view path);
    void TapAt(float screenX, float screenY);
    void Drag(std::string_view fromPath, std::string_view toPath, int steps = 10);
    void DragPoints(float fromX, float fromY, float toX, float toY, int steps = 10);
    void Back();

    void Pause();
    void Resume();
    void Focus(bool focused);
    void Quit();
    // Quits, shuts the engine down, moves the clock on, and starts again on the same data folder as a new
    // process would: the game's global state is reset; the simulated Android side's script and record and
    // the local server's accounts stay.
    void Restart(double clockAdvanceSeconds = 0);
    // As Restart, after a kill instead of a quit: no pause and no quit reach the game, and of the stored
    // settings only what is on disk stays (what Save asked for; not what waits for the writer's interval).
    void Kill(double clockAdvanceSeconds = 0);

    const std::filesystem::path& DataDir() const { return dataDir_; }
    // The local game server (Options::localServer), else none.
    sim::server::GameServer* Server() const;
    LogCapture& Logs() { return logs_; }
    static constexpr double kFrame = 1.0 / 60.0;

private:
    void Boot(int64_t clockMillis);
    void Teardown();

    Options options_;
    std::filesystem::path dataDir_;
    LogCapture logs_;
    std::unique_ptr<app::Boot> boot_;
    double clockRemainder_ = 0;
};

// A fresh empty folder under the system's temporary folder, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace test
