#include "sim/server/LocalServer.h"

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace sim::server {

std::unique_ptr<GameServer> StartLocalGameServer() {
    auto server = std::make_unique<GameServer>();
    server->SetPersistenceFile(engine::Paths::PersistentData() / "local-server.json");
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
