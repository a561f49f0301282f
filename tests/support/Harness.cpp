#include "tests/support/Harness.h"

#include <cmath>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "engine/EngineModules.h"
#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/Network.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/ScreenPoint.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "sim/android/Android.h"
#include "sim/android/UiThread.h"
#include "sim/server/GameServer.h"
#include "sim/server/LocalServer.h"
#include "tests/support/GameState.h"

namespace test {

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

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

namespace {
std::filesystem::path MakeDataDir() {
    TempDir t;  // name only; the harness owns the folder from here
    auto p = t.Path();
    std::filesystem::path keep = p.string() + "-data";
    std::filesystem::create_directories(keep);
    return keep;
}
}  // namespace

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : options_(std::move(options)), dataDir_(MakeDataDir()) {
    if (options_.quietConsole) engine::Log::SetConsole(false);
    engine::Clock::SetFixed(options_.startUnixMillis);
    engine::Clock::SetUtcOffsetMinutes(options_.utcOffsetMinutes);
    engine::Random::Seed(options_.seed);
    if (!options_.dataFrom.empty())
        std::filesystem::copy(options_.dataFrom, dataDir_, std::filesystem::copy_options::recursive);
    ResetGameProcess();
    Boot();
}

Harness::~Harness() {
    Teardown();
    ResetGameState();
    engine::Clock::UseSystem();
    engine::Clock::SetUtcOffsetMinutes(std::nullopt);
    engine::Log::SetConsole(true);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void Harness::Boot() {
    engine::MainThread::BindToCurrentThread();
    engine::MainThread::Clear();
    engine::Time::Reset();
    engine::Time::SetTimeScale(1.0f);
    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Engine::SetScreenSize(1080, 1920);
    engine::Paths::SetPersistentData(dataDir_);
    engine::Config::Reset();
    engine::Config::Load(engine::Paths::Assets() / "config.json", dataDir_ / "config.json");
    engine::Settings::Open(dataDir_);
    engine::InstallModules();
    if (options_.android) {
        sim::android::UiThread::SetTimeSource(&engine::Time::RealtimeSinceStartup);
        sim::android::Install();
    }
    if (options_.localServer) server_ = sim::server::StartLocalGameServer();
    if (!options_.scene.empty()) engine::SceneManager::LoadSceneNow(options_.scene);
    running_ = true;
}

void Harness::Teardown() {
    if (!running_) return;
    running_ = false;
    engine::Engine::Shutdown();
    if (sim::android::IsInstalled()) sim::android::Shutdown();
    if (server_) {
        server_->Stop();
        server_.reset();
    }
    engine::Settings::Close();
}

void Harness::Step(double seconds) {
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrame - 1e-6)));
    Frames(frames);
}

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

void Harness::Restart(double clockAdvanceSeconds) {
    engine::Engine::Quit();
    Teardown();
    engine::Clock::Advance(static_cast<int64_t>(clockAdvanceSeconds * 1000.0));
    Boot();
}

void Harness::Kill(double clockAdvanceSeconds) {
    engine::Settings::Abandon();
    // What the teardown writes goes to the closed store's memory, which Teardown empties.
    Teardown();
    engine::Clock::Advance(static_cast<int64_t>(clockAdvanceSeconds * 1000.0));
    Boot();
}

}  // namespace test
