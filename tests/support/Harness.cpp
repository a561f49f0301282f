/*
 * Runs the real game inside a test process: builds it on a temporary data folder, moves it on
 * frame by frame with a clock the test controls, and takes it down again. Boot and Teardown create
 * and destroy the one app::Boot object, and the constructor, Restart and Kill reset the process
 * state before each Boot. The folder and the options outlive every boot, which is how stored data
 * reaches the next one. Log capture spans the harness's whole life.
 */
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>
#include <stdexcept>

#include "app/Boot.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/input/ScreenPoint.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneManager.h"
#include "sim/android/UiThread.h"
#include "tests/support/GameState.h"

namespace test {

// The sink holds this object's address, so a capture must stay where it was built until the
// destructor removes the sink. The text arrives as a view and is copied, so lines stay valid after
// the log call returns.
LogCapture::LogCapture() {
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    engine::Log::RemoveSink(sink_);
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.level == engine::LogLevel::Error) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

// create_directory answers false for a folder that already exists, so a name taken by another run
// leads to a new random number, up to 100 tries. A folder this object did not create is thus never
// adopted and later deleted.
TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto p = base / ("towergame-test-" + std::to_string(rd()));
        std::error_code ec;
        if (std::filesystem::create_directory(p, ec)) {
            path_ = p;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

// With the error code, a failed removal is ignored instead of throwing out of a destructor.
TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

namespace {
// The TempDir removes its own folder on return, so the data goes in a sibling: for
// "towergame-test-7" that is "towergame-test-7-data". Only the harness destructor deletes it.
std::filesystem::path MakeDataDir() {
    TempDir t;  // name only; the harness owns the folder from here
    auto p = t.Path();
    std::filesystem::path keep = p.string() + "-data";
    std::filesystem::create_directories(keep);
    return keep;
}
}  // namespace

Harness::Harness() : Harness(Options{}) {}

// The log capture is a member, so it is already listening when Boot runs. The copy of dataFrom
// comes before Boot so that the first boot finds those files.
Harness::Harness(Options options) : options_(std::move(options)), dataDir_(MakeDataDir()) {
    if (options_.quietConsole) engine::Log::SetConsole(false);
    if (!options_.dataFrom.empty())
        std::filesystem::copy(options_.dataFrom, dataDir_, std::filesystem::copy_options::recursive);
    ResetGameProcess();
    Boot(options_.startUnixMillis);
}

// The errors are printed ahead of Teardown, so those logged while shutting down are not in the
// list. The folder goes last, once the engine that used it is gone.
Harness::~Harness() {
    // A failing test shows the errors the game logged.
    if (::testing::Test::HasFailure())
        for (const std::string& line : logs_.Errors()) std::cout << "  log: " << line << "\n";
    Teardown();
    ResetGameState();
    engine::Log::SetConsole(true);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

// A previous boot must be torn down first, since the new object is built before boot_ lets go of
// the old one.
void Harness::Boot(int64_t clockMillis) {
    app::Boot::Options boot;
    boot.dataDir = dataDir_;
    boot.config = options_.config;
    // The outside hosts the game and the stand-ins name (the pictures' CDN, the ads' icons) are this
    // machine, where nothing answers on 443: a picture fails at once and no lookup waits on the network.
    boot.config.try_emplace("net.resolve", "cdn.stackora.com:443:127.0.0.1,ads.sim.invalid:443:127.0.0.1");
    boot.clockMillis = clockMillis;
    boot.utcOffsetMinutes = options_.utcOffsetMinutes;
    boot.seed = options_.seed;
    boot.android = options_.android;
    boot.androidOnGameClock = true;
    boot.localServer = options_.localServer;
    boot_ = std::make_unique<app::Boot>(std::move(boot));
    if (!options_.scene.empty()) engine::SceneManager::LoadSceneNow(options_.scene);
}

void Harness::Teardown() {
    boot_.reset();
}

sim::server::GameServer* Harness::Server() const {
    return boot_ ? boot_->Server() : nullptr;
}

// The small slack keeps rounding from adding a frame: 0.5 s is 30 frames even if the division
// gives a hair over 30. Step(0) still runs one.
void Harness::Step(double seconds) {
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrame - 1e-6)));
    Frames(frames);
}

// The clock takes whole milliseconds, so the fraction is carried: the first frame advances 16 ms
// and leaves about 0.67, the second then advances 17. Dropping it would lose about 40 ms each
// second. The clock moves before the tick, so the game sees the new time.
void Harness::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        clockRemainder_ += kFrame * 1000.0;
        auto ms = static_cast<int64_t>(clockRemainder_);
        clockRemainder_ -= static_cast<double>(ms);
        engine::Clock::Advance(ms);
        // The simulated UI thread is idle on both sides of every frame, so outcomes are deterministic.
        if (options_.android) sim::android::UiThread::WaitIdle();
        engine::Engine::Tick(static_cast<float>(kFrame));
        if (options_.android) sim::android::UiThread::WaitIdle();
    }
}

engine::SceneObject* Harness::Find(std::string_view path) const {
    return engine::FindByPath(path);
}

void Harness::Pause() {
    engine::Engine::SetPaused(true);
}
void Harness::Resume() {
    engine::Engine::SetPaused(false);
}
void Harness::Focus(bool focused) {
    engine::Engine::SetFocus(focused);
}
void Harness::Quit() {
    engine::Engine::Quit();
}

// The time is read before Teardown and handed to the new boot, so the clock continues from where
// the old game stood; an advance of 60 adds 60000 ms.
void Harness::Restart(double clockAdvanceSeconds) {
    engine::Engine::Quit();
    int64_t now = engine::Clock::UnixMillis() + static_cast<int64_t>(clockAdvanceSeconds * 1000.0);
    Teardown();
    ResetGameProcess();
    Boot(now);
}

// Abandon has to come first, or the teardown's writes would reach the disk as after a normal quit.
void Harness::Kill(double clockAdvanceSeconds) {
    engine::Settings::Abandon();
    int64_t now = engine::Clock::UnixMillis() + static_cast<int64_t>(clockAdvanceSeconds * 1000.0);
    // What the teardown writes goes to the closed store's memory, which Teardown empties.
    Teardown();
    ResetGameProcess();
    Boot(now);
}

}  // namespace test
