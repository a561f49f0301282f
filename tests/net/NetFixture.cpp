#include "tests/net/NetFixture.h"

#include <chrono>
#include <thread>

#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"
#include "game/net/CommonConfigApi.h"
#include "game/net/SwitchPersonalApi.h"
#include "sim/android/Android.h"
#include "sim/android/Script.h"

namespace nettest {

void NetFixture::SetUp() {
    harness = std::make_unique<test::Harness>();
    sim::android::Script::Reset();
    sim::android::Install();
    sim::android::PlatformRecord::Clear();
    int port = server.Start();
    engine::Config::Set("server.production", server.BaseUrl());
    engine::Config::Set("server.beta", "http://localhost:" + std::to_string(port));
    engine::Config::Set("server.content", server.BaseUrl());
    engine::Config::Set("app.packageName", "com.towergame.test");
    engine::Config::Set("app.version", "1.10.2");
    hook = engine::Engine::AddHook(engine::Engine::Phase::Network, [] { engine::WebRequest::PollAll(); });
    game::CommonConfigApi::IsQueryCommonConfig = false;
    game::CommonConfigApi::IsQueryBasicInfo = false;
    game::SwitchPersonalApi::IsSwitchPersonalStatus = false;
}

void NetFixture::TearDown() {
    engine::WebRequest::AbortAll();
    engine::Engine::RemoveHook(hook);
    harness.reset();
    server.Stop();
    sim::android::Shutdown();
    sim::android::Script::Reset();
}

bool NetFixture::RunUntil(const std::function<bool()>& done, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        harness->Frames(1);
        if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<sim::android::UsageEvent> NetFixture::Usage(std::string_view path) {
    std::vector<sim::android::UsageEvent> out;
    for (auto& e : sim::android::PlatformRecord::UsageEvents())
        if (e.path == path) out.push_back(e);
    return out;
}

std::optional<std::string> NetFixture::Pair(const sim::android::UsageEvent& event, std::string_view key) {
    for (const auto& [k, v] : event.pairs)
        if (k == key) return v;
    return std::nullopt;
}

void NetFixture::UseBetaServer(bool beta) {
    sim::android::Script::SetBetaServer(beta);
}

}  // namespace nettest
