#pragma once

#include <memory>

#include "sim/server/GameServer.h"

namespace sim::server {

// For `towergame --local-server`: starts the game server in-process on 127.0.0.1 (port "sim.server.port",
// 0 or absent: a free one), keeps its accounts in <data dir>/local-server.json, and points the
// configuration at it: "server.production" = "http://127.0.0.1:<port>" and "server.beta" =
// "http://localhost:<port>" (the same server under the loopback name the locator reports as beta).
// Call after the configuration and the data folder are set; keep the result alive while the game runs.
// A state file that cannot be read is logged and kept aside ("local-server.json.corrupt-<unix time>"), and
// the server starts with fresh accounts. Throws std::runtime_error when it cannot listen, or cannot move
// a bad state file aside.
std::unique_ptr<GameServer> StartLocalGameServer();

}  // namespace sim::server
