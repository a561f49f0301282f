#pragma once

#include <memory>

#include "sim/server/GameServer.h"

namespace sim::server {

// For `towergame --local-server`: starts the game server in-process on 127.0.0.1 (port "sim.server.port",
// 0 or absent: a free one), keeps its accounts in <data dir>/local-server.json, and points the
// configuration at it: "server.production" = "http://127.0.0.1:<port>" and "server.beta" =
// "http://localhost:<port>" (the same server under the loopback name the locator reports as beta).
// Call after the configuration and the data folder are set; keep the result alive while the game runs.
// Throws std::runtime_error when it cannot listen or its state file is malformed.
std::unique_ptr<GameServer> StartLocalGameServer();

}  // namespace sim::server
