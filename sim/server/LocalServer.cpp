#include "sim/server/LocalServer.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/io/StoreNotice.h"
#include "sim/server/PlayerState.h"

namespace sim::server {

namespace {

// `file` with ".<tag>-<unix time>" added, one that does not exist yet.
std::filesystem::path AsideName(const std::filesystem::path& file, const std::string& tag) {
    const std::string suffix = "." + tag + "-" + std::to_string(engine::Clock::UnixSeconds());
    std::filesystem::path target = file;
    target += suffix;
    for (int n = 1; std::filesystem::exists(target); ++n) {
        target = file;
        target += suffix + "-" + std::to_string(n);
    }
    return target;
}

// Renames an unreadable state file out of the way (kept for a look), so that the server starts afresh.
void KeepAside(const std::filesystem::path& file, const std::string& why) {
    std::filesystem::path target = AsideName(file, "corrupt");
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec) throw std::runtime_error(why + "; it cannot be moved aside either (" + ec.message() + ")");
    engine::Log::Error(why + "; it is kept as " + target.string() +
                       " and the local game server starts with fresh accounts");
    engine::StoreNotice::Post(kFreshAccountNotice);
}

// Values in the accounts of a readable state file that no account could hold are refused: the file as it
// was is kept beside it, and the accounts are written back without them. A file that cannot be read at
// all is left to the loading, which refuses it whole.
void RefuseMalformedAccounts(const std::filesystem::path& file) {
    auto text = engine::File::ReadText(file);
    if (!text) return;
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("accounts") || !doc["accounts"].is_object())
        return;
    std::vector<std::string> refused;
    for (auto& [digest, account] : doc["accounts"].items()) {
        if (!account.is_object() || !account.contains("state")) continue;
        std::string uid = account.contains("uid") && account["uid"].is_string()
                              ? account["uid"].get<std::string>()
                              : digest.substr(0, 8);
        for (const std::string& line : RefuseMalformedState(account["state"], engine::Clock::UnixSeconds()))
            refused.push_back("account " + uid + ": " + line);
    }
    if (refused.empty()) return;
    std::filesystem::path kept = AsideName(file, "refused");
    engine::File::WriteAtomic(kept, *text);
    for (const std::string& line : refused) engine::Log::Error("local game server state: " + line);
    engine::Log::Error("local game server state: the file as it was is kept as " + kept.string());
    engine::File::WriteAtomic(file,
                              doc.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace));
}

// "sim.server.port": 0 (a free port) or a port number.
int ConfiguredPort() {
    const char* key = "sim.server.port";
    const nlohmann::json* value = engine::Config::Find(key);
    if (!value) return 0;
    const int64_t port = engine::Config::GetInt(key, -1);
    if (port < 0 || port > 65535)
        throw std::runtime_error(std::string(key) + " " +
                                 (value->is_string() ? value->get<std::string>() : value->dump()) +
                                 " is no port: the local game server needs 0 (a free one) to 65535");
    return static_cast<int>(port);
}

}  // namespace

std::unique_ptr<GameServer> StartLocalGameServer() {
    const int port = ConfiguredPort();
    auto server = std::make_unique<GameServer>();
    const std::filesystem::path file = engine::Paths::PersistentData() / "local-server.json";
    RefuseMalformedAccounts(file);
    try {
        server->SetPersistenceFile(file);
    } catch (const std::runtime_error& e) {
        KeepAside(file, e.what());
        server->SetPersistenceFile(file);
    }
    int bound = server->Start(port);
    engine::Config::Set("server.production", "http://127.0.0.1:" + std::to_string(bound));
    engine::Config::Set("server.beta", "http://localhost:" + std::to_string(bound));
    // The content host (policy pages) is the same local server.
    engine::Config::Set("server.content", "http://127.0.0.1:" + std::to_string(bound));
    // So is the A/B service's prefetch (beta only): no request leaves the machine.
    engine::Config::Set("abtest.host", "http://127.0.0.1:" + std::to_string(bound));
    engine::Log::Info("local game server on " + server->BaseUrl());
    return server;
}

}  // namespace sim::server
