#pragma once

#include <memory>

#include "sim/server/GameServer.h"

namespace sim::server {

// What the player is told when the accounts start afresh.
inline constexpr const char* kFreshAccountNotice = "服务器存档已损坏，已为你换成新账号";

// For `towergame --local-server`: starts the game server in-process on 127.0.0.1 (port "sim.server.port",
// 0 or absent: a free one), keeps its accounts in <data dir>/local-server.json, and points the
// configuration at it: "server.production" = "http://127.0.0.1:<port>" and "server.beta" =
// "http://localhost:<port>" (the same server under the loopback name the locator reports as beta).
// Call after the configuration and the data folder are set; keep the result alive while the game runs.
// A state file that cannot be read is logged and kept aside ("local-server.json.corrupt-<unix time>"), the
// server starts with fresh accounts, and the player is told (engine::StoreNotice). Values of an account
// that no account could hold (RefuseMalformedState) are logged and replaced, the file as it was kept as
// "local-server.json.refused-<unix time>". Throws std::runtime_error when "sim.server.port" is no port,
// when it cannot listen, or cannot move a bad state file aside.
std::unique_ptr<GameServer> StartLocalGameServer();

}  // namespace sim::server
