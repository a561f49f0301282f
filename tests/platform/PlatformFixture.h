#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Config.h"
#include "engine/core/MainThread.h"
#include "engine/io/File.h"
#include "engine/io/Settings.h"
#include "game/framework/EventManager.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/DebugTessik.h"
#include "sim/android/Android.h"
#include "sim/android/PlatformClasses.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "sim/android/UiThread.h"
#include "tests/support/Harness.h"

namespace platform_test {

using sim::android::PlatformRecord;
using sim::android::Script;

// A headless engine with the simulated Android side; every frame waits for the Android UI thread to be
// idle before and after it, so callbacks arrive deterministically.
class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override {
        harness_ = std::make_unique<test::Harness>();
        engine::Config::Set("server.production", "api.example-game.cn");
        engine::Config::Set("server.beta", "beta.example-game.cn");
        game::EventManager::Instance().AddEventListener(
            game::AdsHelper::RewardAdsActionEvent,
            [this](const game::EventArgs* args) {
                if (auto* ads = game::EventArgs::As<game::AdsEventArgs>(args))
                    adEvents.push_back(ads->action);
            },
            this);
    }

    void TearDown() override {
        game::EventManager::Instance().RemoveEventListeners(this);
        if (game::AdsHelper::IsShowingNativeAd()) game::AdsHelper::RemoveNativeAd();
        Idle();
        sim::android::Shutdown();
        harness_.reset();
    }

    static void Idle() { ASSERT_TRUE(sim::android::UiThread::WaitIdle()); }

    // Runs frames for `seconds` of game time, the Android UI thread idle around each frame.
    void Step(double seconds = test::Harness::kFrame) {
        int frames = std::max(1, static_cast<int>(seconds / test::Harness::kFrame + 0.5));
        for (int i = 0; i < frames; ++i) {
            Idle();
            harness_->Frames(1);
            Idle();
        }
    }

    // The debug mode of the framework (its marker file).
    void SetCheat(bool on) {
        auto file = harness_->DataDir() / "debug";
        if (on)
            engine::File::WriteAtomic(file, engine::Config::GetString("debug.code"));
        else
            engine::File::Remove(file);
    }

    void SetBeta(bool beta) {
        Script::SetBetaServer(beta);
        game::DebugTessik::GetInstance().Reset();
    }

    static void Cache(int id, bool cached = true) { Script::Set("ads.cache." + std::to_string(id), cached); }

    // A log of what callbacks ran and on which thread.
    struct Trace {
        std::vector<std::string> calls;
        bool allOnMainThread = true;
        game::AdsHelper::Action Note(std::string name) {
            return [this, name] {
                calls.push_back(name);
                allOnMainThread = allOnMainThread && engine::MainThread::IsMainThread();
            };
        }
        game::AdsHelper::BoolAction NoteBool(std::string name) {
            return [this, name](bool v) {
                calls.push_back(name + "(" + (v ? "true" : "false") + ")");
                allOnMainThread = allOnMainThread && engine::MainThread::IsMainThread();
            };
        }
    };

    // The ad records the SDK received, as "method:id".
    static std::vector<std::string> AdRecords() {
        std::vector<std::string> out;
        for (const auto& call : PlatformRecord::Calls()) {
            if (call.method.rfind("recordAD", 0) == 0) {
                out.push_back(call.method.substr(8) + ":" + std::to_string(call.args[0].AsInt()));
            }
        }
        return out;
    }

    std::unique_ptr<test::Harness> harness_;
    std::vector<game::AdsAction> adEvents;
};

}  // namespace platform_test
