#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/cash/CashApi.h"
#include "game/cash/CashProfitController.h"
#include "game/net/CommonConfigApi.h"
#include "game/platform/RouteHelper.h"
#include "game/platform/StartTimeRecord.h"
#include "game/platform/WXApi.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/tower/BuildGameLogic.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "sim/android/StartupClasses.h"
#include "sim/server/GameServer.h"
#include "sim/server/WeChatRoutes.h"
#include "tests/support/Harness.h"
#include "tests/support/Probes.h"

namespace startup_test {

using sim::android::PlatformRecord;
using sim::android::Script;

// A headless game with the simulated Android side (the start-up classes too) and, on request, the local
// game server with the openid route. Each test loads the scenes it needs.
class StartupTest : public ::testing::Test {
protected:
    void TearDown() override { harness.reset(); }

    void Boot(bool localServer = false) {
        test::Harness::Options options;
        options.localServer = localServer;
        harness = std::make_unique<test::Harness>(options);
    }

    // A new run on the same data folder, the clock moved on.
    void Restart(double clockAdvanceSeconds = 0) { harness->Restart(clockAdvanceSeconds); }

    static void Load(const std::string& scene) { engine::SceneManager::LoadSceneNow(scene); }
    static std::string ActiveScene() { return engine::SceneManager::ActiveScene()->Name(); }

    void Step(double seconds = test::Harness::kFrame) { harness->Step(seconds); }

    // Runs frames until `done` holds, for up to `seconds` of real time (server answers take real time).
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        return test::RunUntil(*harness, done, seconds);
    }

    // The paths of the usage events recorded so far, in order.
    static std::vector<std::string> UsagePaths() {
        std::vector<std::string> out;
        for (const auto& e : PlatformRecord::UsageEvents()) out.push_back(e.path);
        return out;
    }
    static bool Recorded(std::string_view path) {
        for (const auto& e : PlatformRecord::UsageEvents())
            if (e.path == path) return true;
        return false;
    }
    // Position of the first call of `method` in the platform record, -1 when none.
    static int CallIndex(std::string_view method) {
        auto calls = PlatformRecord::Calls();
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].method == method) return static_cast<int>(i);
        return -1;
    }

    std::unique_ptr<test::Harness> harness;
};

}  // namespace startup_test
