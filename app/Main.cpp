// towergame: runs the game in a window, or headless with a status line once a second.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <thread>

#include "app/Options.h"
#include "app/ScriptPlayer.h"
#include "game/cash/CashController.h"
#include "game/features/GuideTargets.h"
#include "game/tower/BuildGameLogic.h"
#include "engine/EngineModules.h"
#include "game/GameRegistration.h"
#include "sim/android/Android.h"
#include "sim/server/GameServer.h"
#include "sim/server/LocalServer.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Status.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"

namespace {

std::atomic<bool> interrupted{false};

void OnSignal(int) {
    interrupted = true;
}

int CountObjects(engine::SceneObject* o) {
    int n = 1;
    for (int i = 0; i < o->ChildCount(); ++i) n += CountObjects(o->Child(i));
    return n;
}

std::string EngineStatus() {
    int objects = 0;
    for (engine::Scene* s : engine::SceneManager::LoadedScenes())
        for (engine::SceneObject* r : s->Roots()) objects += CountObjects(r);
    return "t=" + engine::Format::Fixed(engine::Time::GameTime(), 1) + "s frame " +
           std::to_string(engine::Time::FrameCount()) + " scene '" +
           engine::SceneManager::ActiveScene()->Name() + "' objects " + std::to_string(objects);
}

// The player's progress in the game scene: floors, coins and the cash balance.
std::string GameStatus() {
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    if (!scene || scene->Name() != "Game") return {};
    game::BuildGameLogic& tower = game::BuildGameLogic::Instance();
    int cashFen = game::CashController::GetInstance().cashAmountCache();
    return "floors " + std::to_string(tower.Stroreys().size()) + " (in business " +
           std::to_string(tower.GetInBusinessFloorCount()) + ") coins " + tower.currency.coins.ToString() +
           " cash " + engine::Format::Fixed(cashFen / 100.0, 2) + "元";
}

int Run(const app::Options& o) {
    using namespace engine;
    MainThread::BindToCurrentThread();
    if (!o.assetsDir.empty()) Paths::SetAssets(o.assetsDir);
    if (!o.dataDir.empty()) Paths::SetPersistentData(o.dataDir);
    Config::Load(Paths::Assets() / "config.json", Paths::PersistentData() / "config.json", o.config);
    Settings::Open(Paths::PersistentData());
    Status::AddProvider(EngineStatus);
    Status::AddProvider(GameStatus);
    InstallModules();
    game::RegisterComponents();

    // The outside parties: the simulated Android side, and the local game server unless another is given.
    sim::android::Install();
    std::unique_ptr<sim::server::GameServer> localServer;
    if (!o.serverUrl.empty()) {
        Config::Set("server.production", o.serverUrl);
    } else if (o.localServer) {
        localServer = sim::server::StartLocalGameServer();
        Log::Info("towergame: local game server at " + localServer->BaseUrl());
    }

    // A window when asked for and possible; else headless. Screenshots work in both (offscreen when
    // headless).
    bool windowed = false;
    if (!o.headless) {
        std::string why;
        WindowOptions window;
        window.scale = static_cast<float>(Config::GetDouble("render.scale", 0.5));
        if (!Window::Supported()) {
            Log::Info("towergame: built without SDL, running headless");
        } else if (!Window::DisplayAvailable()) {
            Log::Info("towergame: no display, running headless");
        } else if (Window::Open(window, &why)) {
            windowed = true;
        } else {
            Log::Warning("towergame: no window (" + why + "), running headless");
        }
    }
    if (!o.screenshot.empty() && !windowed) {
        std::string why;
        WindowOptions offscreen;
        offscreen.offscreen = true;
        if (!Window::Open(offscreen, &why)) {
            std::fprintf(stderr, "towergame: cannot take a screenshot: %s\n", why.c_str());
            Settings::Close();
            return 2;
        }
    }

    app::ScriptPlayer script;
    if (!o.script.empty()) script.Load(o.script);
    script.SetResolver([](const std::string& target) -> std::optional<engine::Vector2> {
        if (auto rect = game::GuideTargets::ScreenRectOf(target)) return rect->Center();
        return std::nullopt;
    });
    script.SetStatusLine(GameStatus);

    std::string scene = o.scene.empty() ? Config::GetString("startScene", "Entry") : o.scene;
    SceneManager::LoadSceneNow(scene);
    Log::Info("towergame: scene '" + scene + "' loaded, data in " + Paths::PersistentData().string());

    constexpr float kStep = 1.0f / 60.0f;
    auto frameStart = std::chrono::steady_clock::now();
    double nextReport = 1.0;
    bool shotPending = !o.screenshot.empty();
    int exitCode = 0;
    while (!Engine::QuitRequested() && !interrupted) {
        if (windowed) Window::PollEvents();
        if (!o.script.empty()) script.Update(kStep);
        Engine::Tick(kStep);
        if (shotPending && Time::UnscaledTime() + 1e-9 >= o.screenshotAfter) {
            shotPending = false;
            std::string why;
            if (Window::Screenshot(o.screenshot, &why)) {
                Log::Info("towergame: screenshot written to " + o.screenshot);
            } else {
                std::fprintf(stderr, "towergame: screenshot failed: %s\n", why.c_str());
                exitCode = 1;
            }
        }
        if (Time::UnscaledTime() + 1e-9 >= nextReport) {
            std::printf("%s\n", Status::Line().c_str());
            std::fflush(stdout);
            nextReport += 1.0;
        }
        if (o.seconds && Time::UnscaledTime() + 1e-9 >= *o.seconds) break;
        if (!o.fast) {
            frameStart += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(frameStart);
        }
    }
    if (shotPending) {
        std::fprintf(stderr, "towergame: no screenshot: the run ended before --after %.2f s\n",
                     o.screenshotAfter);
        exitCode = 1;
    }
    Engine::Quit();
    Window::Close();
    Settings::Close();
    Engine::Shutdown();
    sim::android::Shutdown();
    if (localServer) localServer->Stop();
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    try {
        options = app::ParseOptions(args);
    } catch (const app::OptionsError& e) {
        std::fprintf(stderr, "towergame: %s\n%s", e.what(), app::Usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s", app::Usage());
        return 0;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "towergame: fatal: %s\n", e.what());
        engine::Window::Close();
        engine::Settings::Close();
        return 1;
    }
}
