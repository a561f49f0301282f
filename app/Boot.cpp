/*
 * Brings the engine, the game's classes, the simulated Android side and a game server up in one
 * fixed order. Start, called from the constructor, queues a closing action in undo_ beside the
 * steps that need one, and Undo empties that list from the back. Later steps read what earlier
 * ones set, so the order inside Start matters.
 */
#include "app/Boot.h"

#include "app/StartupChecks.h"
#include "engine/EngineModules.h"
#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Network.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "game/GameRegistration.h"
#include "sim/android/Android.h"
#include "sim/android/UiThread.h"
#include "sim/server/GameServer.h"
#include "sim/server/LocalServer.h"

namespace app {

Boot::Boot(Options options) : o_(std::move(options)) {
    try {
        Start();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the steps taken
        // so far are undone here.
        Undo();
        throw;
    }
}

Boot::~Boot() {
    Undo();
}

void Boot::Start() {
    using namespace engine;
    // What a new process starts with.
    MainThread::BindToCurrentThread();
    MainThread::Clear();
    Time::Reset();
    Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::SetScreenSize(1080, 1920);

    if (o_.clockMillis) {
        Clock::SetFixed(*o_.clockMillis);
        undo_.push_back([] { Clock::UseSystem(); });
    }
    if (o_.utcOffsetMinutes) {
        Clock::SetUtcOffsetMinutes(o_.utcOffsetMinutes);
        undo_.push_back([] { Clock::SetUtcOffsetMinutes(std::nullopt); });
    }
    if (o_.seed) Random::Seed(*o_.seed);
    if (!o_.assetsDir.empty()) Paths::SetAssets(o_.assetsDir);
    if (!o_.dataDir.empty()) Paths::SetPersistentData(o_.dataDir);
    CheckDataFolder(Paths::PersistentData());
    // Both folders must be settled by now, since the two configuration files are looked up in
    // them.
    Config::Load(Paths::Assets() / "config.json", Paths::PersistentData() / "config.json", o_.config);
    Settings::Open(Paths::PersistentData());
    // Queued before Engine::Shutdown, so on the way down the settings are still open while the
    // engine stops.
    undo_.push_back([] { Settings::Close(); });
    InstallModules();
    game::RegisterComponents();
    undo_.push_back([] { Engine::Shutdown(); });
    CheckShippedTables();

    // The outside parties: the simulated Android side, and the local game server unless another is given.
    // On the engine's clock the Android side's delays take the same frames on any machine.
    sim::android::UiThread::SetTimeSource(o_.androidOnGameClock ? &Time::RealtimeSinceStartup : nullptr);
    undo_.push_back([] { sim::android::Shutdown(); });
    if (o_.android) sim::android::Install();
    // A given address wins even when localServer is true.
    if (!o_.serverUrl.empty()) {
        Config::Set("server.production", o_.serverUrl);
    } else if (o_.localServer) {
        server_ = sim::server::StartLocalGameServer();
        undo_.push_back([this] {
            server_->Stop();
            server_.reset();
        });
        Log::Info("towergame: local game server at " + server_->BaseUrl());
    }
}

void Boot::Undo() {
    while (!undo_.empty()) {
        // The step leaves the list before it runs, so no step can run twice.
        auto step = std::move(undo_.back());
        undo_.pop_back();
        step();
    }
}

}  // namespace app
