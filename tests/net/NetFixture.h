#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/Observable.h"
#include "sim/android/PlatformRecord.h"
#include "sim/server/GameServer.h"
#include "tests/support/Harness.h"

namespace nettest {

// A headless engine with the simulated Android side and the local game server, the configuration
// pointing at it ("server.production" on 127.0.0.1, "server.beta" on localhost), and web requests polled
// each frame.
class NetFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames until `done` holds, for up to `seconds` of real time; false on time-out.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10);
    // The usage events of that path, in order.
    static std::vector<sim::android::UsageEvent> Usage(std::string_view path);
    static std::optional<std::string> Pair(const sim::android::UsageEvent& event, std::string_view key);
    void UseBetaServer(bool beta);
    std::string Base() const { return server.BaseUrl(); }

    std::unique_ptr<test::Harness> harness;
    sim::server::GameServer server;
    int hook = 0;
};

// The outcome of one subscription.
template <class T>
struct Outcome {
    bool done = false;
    bool gotValue = false;
    bool completed = false;
    std::optional<T> value;
    game::Rx::Error error;
};

template <class T>
std::shared_ptr<Outcome<T>> Subscribe(const game::Rx::Observable<T>& observable) {
    auto out = std::make_shared<Outcome<T>>();
    observable.Subscribe(
        [out](std::optional<T> v) {
            out->gotValue = true;
            out->value = std::move(v);
        },
        [out](const game::Rx::Error& e) {
            out->error = e;
            out->done = true;
        },
        [out] {
            out->completed = true;
            out->done = true;
        });
    return out;
}

}  // namespace nettest
