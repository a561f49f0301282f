#pragma once

// The game as the program starts it, for the benchmarks that measure the running game: the one boot on a
// fresh data folder (removed at the end), a fixed clock and seed, the Android side on the game's clock and
// the local game server, and frames run faster than real time.

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/Boot.h"
#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneManager.h"
#include "game/net/CommonConfigManager.h"
#include "sim/android/UiThread.h"

namespace bench {

constexpr float kFrame = 1.0f / 60;

// A frame as the program runs it faster than real time: the answers in flight arrive first.
inline void SettledFrame() {
    sim::android::UiThread::WaitIdle(10);
    engine::WebRequest::WaitForTransfers(10);
    engine::Clock::Advance(16);
    engine::Engine::Tick(kFrame);
}

// A player who agreed to the policy and finished the guide.
inline void StorePastGuide() {
    engine::Settings::SetInt("KEY_AGREEMENT",
                             game::CommonConfigManager::GetInstance().commonConfigWithFallback().version);
    engine::Settings::SetInt("IsGuideFinishKey", 1);
    engine::Settings::Save();
}

class RunningGame {
public:
    // Boots, lets `store` write the saves the game starts from, then runs the start scene until `running`
    // holds; throws when it does not within a minute of game time.
    RunningGame(const std::function<void()>& store, const std::function<bool()>& running) : dir_(DataDir()) {
        engine::Log::SetConsole(false);
        app::Boot::Options o;
        o.dataDir = dir_;
        o.clockMillis = 1767196800000;
        o.seed = 7;
        o.androidOnGameClock = true;
        boot_ = std::make_unique<app::Boot>(std::move(o));
        store();
        StorePastGuide();
        engine::SceneManager::LoadSceneNow(engine::Config::GetString("startScene", "Entry"));
        for (int i = 0; i < 60 * 60 && !running(); ++i) SettledFrame();
        if (!running()) throw std::runtime_error("the game scene did not start");
    }
    ~RunningGame() {
        engine::Engine::Quit();
        boot_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

private:
    static std::filesystem::path DataDir() {
        std::random_device rd;
        auto p = std::filesystem::temp_directory_path() / ("towergame-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(p);
        return p;
    }

    std::filesystem::path dir_;
    std::unique_ptr<app::Boot> boot_;
};

}  // namespace bench
