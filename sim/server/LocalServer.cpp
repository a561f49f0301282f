#include "sim/server/LocalServer.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace sim::server {

namespace {

// Renames an unreadable state file out of the way (kept for a look), so that the server starts afresh.
void KeepAside(const std::filesystem::path& file, const std::string& why) {
    std::filesystem::path target = file;
    target += ".corrupt-" + std::to_string(engine::Clock::UnixSeconds());
    for (int n = 1; std::filesystem::exists(target); ++n) {
        target = file;
        target += ".corrupt-" + std::to_string(engine::Clock::UnixSeconds()) + "-" + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec) throw std::runtime_error(why + "; it cannot be moved aside either (" + ec.message() + ")");
    engine::Log::Error(why + "; it is kept as " + target.string() +
                       " and the local game server starts with fresh accounts");
}

}  // namespace

std::unique_ptr<GameServer> StartLocalGameServer() {
    auto server = std::make_unique<GameServer>();
    const std::filesystem::path file = engine::Paths::PersistentData() / "local-server.json";
    try {
        server->SetPersistenceFile(file);
    } catch (const std::runtime_error& e) {
        KeepAside(file, e.what());
        server->SetPersistenceFile(file);
    }
    int port = server->Start(static_cast<int>(engine::Config::GetInt("sim.server.port", 0)));
    engine::Config::Set("server.production", "http://127.0.0.1:" + std::to_string(port));
    engine::Config::Set("server.beta", "http://localhost:" + std::to_string(port));
    // The content host (policy pages) is the same local server.
    engine::Config::Set("server.content", "http://127.0.0.1:" + std::to_string(port));
    // So is the A/B service's prefetch (beta only): no request leaves the machine.
    engine::Config::Set("abtest.host", "http://127.0.0.1:" + std::to_string(port));
    engine::Log::Info("local game server on " + server->BaseUrl());
    return server;
}

}  // namespace sim::server
