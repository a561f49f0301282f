// towergame: runs the game in a window, or headless with a status line once a second.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "app/Boot.h"
#include "app/Options.h"
#include "app/PlayerState.h"
#include "app/ScriptPlayer.h"
#include "app/ScriptTargets.h"
#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Status.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "game/cash/CashController.h"
#include "game/framework/StringUtils.h"
#include "game/tower/BuildGameLogic.h"
#include "sim/android/UiThread.h"

namespace {

std::atomic<bool> interrupted{false};

// The first SIGINT or SIGTERM leaves through the game's quit; a second one ends the program at once.
void OnSignal(int signal) {
    interrupted = true;
    std::signal(signal, SIG_DFL);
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
           " cash " + game::StringUtils::CashMoneyToYuan(cashFen) + "元";
}

// One run of the program: the boot, then the window, the script and the start scene. Each step that starts
// something leaves its undo; the destructor runs them in reverse order, the boot's last, also when start-up
// or the loop throws.
class Program {
public:
    explicit Program(const app::Options& options) : o_(options) {}
    ~Program() {
        for (auto it = teardown_.rbegin(); it != teardown_.rend(); ++it) (*it)();
        boot_.reset();
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    int Run() {
        Start();
        if (!SetUpWindow()) return 2;
        SetUpScript();
        std::string scene = o_.scene.empty() ? engine::Config::GetString("startScene", "Entry") : o_.scene;
        engine::SceneManager::LoadSceneNow(scene);
        engine::Log::Info("towergame: scene '" + scene + "' loaded, data in " +
                          engine::Paths::PersistentData().string());
        return Loop();
    }

private:
    static constexpr float kStep = 1.0f / 60.0f;

    // The boot, from the flags. Faster than real time, the Android side keeps the game's clock, so its
    // delays take the same frames on any machine.
    void Start() {
        app::Boot::Options boot;
        boot.assetsDir = o_.assetsDir;
        boot.dataDir = o_.dataDir;
        boot.config = o_.config;
        boot.clockMillis = o_.clockMillis;
        boot.seed = o_.seed;
        boot.androidOnGameClock = o_.fast;
        boot.localServer = o_.localServer;
        boot.serverUrl = o_.serverUrl;
        boot_ = std::make_unique<app::Boot>(std::move(boot));
        statusProviders_ = {engine::Status::AddProvider(EngineStatus),
                            engine::Status::AddProvider(GameStatus)};
        teardown_.push_back([this] {
            for (int id : statusProviders_) engine::Status::RemoveProvider(id);
        });
    }

    // A window when asked for and possible; else headless. Screenshots work in both (offscreen when
    // headless). False when a screenshot is asked for and cannot be taken.
    bool SetUpWindow() {
        using namespace engine;
        if (!o_.headless) {
            std::string why;
            WindowOptions window;
            window.scale = static_cast<float>(Config::GetDouble("render.scale", 0.5));
            if (!Window::Supported()) {
                Log::Info("towergame: built without SDL, running headless");
            } else if (!Window::DisplayAvailable()) {
                Log::Info("towergame: no display, running headless");
            } else if (Window::Open(window, &why)) {
                windowed_ = true;
            } else {
                Log::Warning("towergame: no window (" + why + "), running headless");
            }
        }
        if (!o_.screenshot.empty() && !windowed_) {
            std::string why;
            WindowOptions offscreen;
            offscreen.offscreen = true;
            if (!Window::Open(offscreen, &why)) {
                std::fprintf(stderr, "towergame: cannot take a screenshot: %s\n", why.c_str());
                return false;
            }
        }
        if (Window::IsOpen()) teardown_.push_back([] { Window::Close(); });
        return true;
    }

    void SetUpScript() {
        if (o_.script.empty()) return;
        script_.Load(o_.script);
        script_.SetResolver(app::ScriptTarget);
        script_.SetStatusLine(GameStatus);
        script_.SetStateLines(app::PlayerStateLines);
    }

    // A chosen clock runs with the frames: one step of game time a frame, whole milliseconds carried over.
    void AdvanceClock() {
        clockCarry_ += kStep * 1000.0;
        auto whole = static_cast<int64_t>(clockCarry_);
        clockCarry_ -= static_cast<double>(whole);
        engine::Clock::Advance(whole);
    }

    int Loop() {
        using namespace engine;
        auto frameStart = std::chrono::steady_clock::now();
        double nextReport = 1.0;
        bool shotPending = !o_.screenshot.empty();
        int exitCode = 0;
        while (!Engine::QuitRequested() && !interrupted) {
            if (windowed_) Window::PollEvents();
            if (o_.fast) Settle();
            if (!o_.script.empty()) script_.Update(kStep);
            Engine::Tick(kStep);
            if (o_.clockMillis) AdvanceClock();
            if (shotPending && Time::UnscaledTime() + 1e-9 >= o_.screenshotAfter) {
                shotPending = false;
                std::string why;
                if (Window::Screenshot(o_.screenshot, &why)) {
                    Log::Info("towergame: screenshot written to " + o_.screenshot);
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
            if (o_.seconds && Time::UnscaledTime() + 1e-9 >= *o_.seconds) break;
            // Without a window nobody watches on: a scripted run ends with its script, a run for a
            // screenshot alone with its picture.
            if (!windowed_ && !shotPending &&
                (o_.script.empty() ? !o_.screenshot.empty() && !o_.seconds : script_.Done()))
                break;
            if (!o_.fast) {
                frameStart += std::chrono::microseconds(16667);
                std::this_thread::sleep_until(frameStart);
            }
        }
        if (shotPending) {
            std::fprintf(stderr, "towergame: no screenshot: the run ended before --after %.2f s\n",
                         o_.screenshotAfter);
            exitCode = 1;
        }
        // Leaving goes through the game's pause and quit, as on a phone, so that everything is saved.
        Engine::SetPaused(true);
        Engine::Quit();
        Settings::Flush();
        if (std::string why = Settings::WriteFailure(); !why.empty()) {
            std::fprintf(stderr,
                         "towergame: the stored settings are not on disk (%s): this session is lost\n",
                         why.c_str());
            exitCode = 1;
        }
        return exitCode;
    }

    // Faster than real time, a frame waits for the answers in flight (web requests and the Android
    // side's callbacks), so a scripted run has the same outcome on a fast or a slow machine.
    void Settle() {
        constexpr double kLongestWait = 60;
        sim::android::UiThread::WaitIdle(kLongestWait);
        if (!engine::WebRequest::WaitForTransfers(kLongestWait) && !warnedSlowAnswer_) {
            warnedSlowAnswer_ = true;
            engine::Log::Warning("towergame: a web request took longer than 60 s; frames go on without it");
        }
    }

    const app::Options& o_;
    std::unique_ptr<app::Boot> boot_;
    std::vector<std::function<void()>> teardown_;
    std::vector<int> statusProviders_;
    app::ScriptPlayer script_;
    bool windowed_ = false;
    double clockCarry_ = 0;  // milliseconds of a chosen clock not yet advanced
    bool warnedSlowAnswer_ = false;
};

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
        Program program(options);
        return program.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "towergame: fatal: %s\n", e.what());
        return 1;
    }
}
