// The local game server under a mixed load from several clients at once: mostly reads of the red-packet
// common information and the common configuration, and some calls that change the account (so the state
// file is written). Requests a second are reported as items a second.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "sim/android/Script.h"
#include "sim/server/GameServer.h"

namespace {

struct Request {
    const char* path;
    const char* body;
};

// Eight of ten are reads; one changes the account, one is the configuration read.
constexpr Request kMix[] = {
    {"/zuv/building/common/index", ""},
    {"/zuv/building/common/index", ""},
    {"/zuv/building/common/index", ""},
    {"/zuv/building/common/index", ""},
    {"/zuv/building/common/index", ""},
    {"/zuv/building/common/index", ""},
    {"/zuv/building/common/index", ""},
    {"/zuv/building/common/index", ""},
    {"/zuv/center/account/basic-info/get", "{}"},
    {"/zuv/common/v1/config",
     R"({"source":{"app_name":"com.example.tower","version":"1102"},"key":"policy","group":1})"},
};

sim::server::GameServer& Server() {
    static sim::server::GameServer* server = [] {
        engine::Log::SetConsole(false);
        auto dir = std::filesystem::temp_directory_path() / "towergame-bench-server";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto* s = new sim::server::GameServer();
        s->SetPersistenceFile(dir / "local-server.json");
        s->Start();
        return s;
    }();
    return *server;
}

// Each client sends `count` requests of `mix` in turn, one connection each.
void Run(benchmark::State& state, const Request* mix, size_t count) {
    sim::server::GameServer& server = Server();
    httplib::Client client("127.0.0.1", server.Port());
    client.set_keep_alive(false);
    const httplib::Headers headers = {{"Cookie", "auth_token=" + sim::android::Script::ConfiguredToken()}};
    size_t next = static_cast<size_t>(state.thread_index());
    int64_t failed = 0;
    for (auto _ : state) {
        const Request& r = mix[next++ % count];
        auto res = client.Post(r.path, headers, r.body, "application/json");
        if (!res || res->status != 200) ++failed;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["failed"] = static_cast<double>(failed);
}

void BM_ServerMixedLoad(benchmark::State& state) {
    Run(state, kMix, std::size(kMix));
}
BENCHMARK(BM_ServerMixedLoad)->Threads(1)->Threads(8)->UseRealTime()->MinTime(2.0);

// Reads only: what the common information alone costs.
void BM_ServerReads(benchmark::State& state) {
    Run(state, kMix, 1);
}
BENCHMARK(BM_ServerReads)->Threads(8)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
