/*
 * Sets up and takes down the engine, the simulated platform and the local server around each
 * network test. Requests move only while frames run, through the hook added in SetUp.
 */
#include "tests/net/NetFixture.h"

#include <chrono>
#include <thread>

#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"
#include "game/net/CommonConfigApi.h"
#include "game/net/SwitchPersonalApi.h"
#include "sim/android/Script.h"
#include "tests/support/Probes.h"

namespace nettest {

void NetFixture::SetUp() {
    harness = std::make_unique<test::Harness>();
    sim::android::Script::Reset();
    sim::android::PlatformRecord::Clear();
    int port = server.Start();
    engine::Config::Set("server.production", server.BaseUrl());
    // The same port under another host name, so both settings reach one server while their
    // addresses still differ.
    engine::Config::Set("server.beta", "http://localhost:" + std::to_string(port));
    engine::Config::Set("server.content", server.BaseUrl());
    engine::Config::Set("app.packageName", "com.towergame.test");
    engine::Config::Set("app.version", "1.10.2");
    hook = engine::Engine::AddHook(engine::Engine::Phase::Network, [] { engine::WebRequest::PollAll(); });
}

// Requests are aborted first, while the engine and the server they use still exist.
void NetFixture::TearDown() {
    engine::WebRequest::AbortAll();
    engine::Engine::RemoveHook(hook);
    harness.reset();
    server.Stop();
}

bool NetFixture::RunUntil(const std::function<bool()>& done, double seconds) {
    return test::RunUntil(*harness, done, seconds);
}

std::vector<sim::android::UsageEvent> NetFixture::Usage(std::string_view path) {
    return test::Usage(path);
}

// Gives the first value under that key, or nothing if the event lacks it.
std::optional<std::string> NetFixture::Pair(const sim::android::UsageEvent& event, std::string_view key) {
    for (const auto& [k, v] : event.pairs)
        if (k == key) return v;
    return std::nullopt;
}

void NetFixture::UseBetaServer(bool beta) {
    sim::android::Script::SetBetaServer(beta);
}

}  // namespace nettest
