#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/features/InvestmentManager.h"
#include "game/framework/InfoView.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/ShopItemDatamodel.h"
#include "game/merge/WorkShopManager.h"
#include "game/tower/BuildGameLogic.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "tests/game_wiring/WiringFixture.h"

namespace game {
inline void PrintTo(const BigInteger& v, std::ostream* os) {
    *os << v.ToString();
}
}  // namespace game

namespace side_rewards {

using game::BigInteger;
using sim::android::PlatformRecord;
using sim::android::Script;
using test::LastToast;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// The program as it runs: the game scene with its main screen, the local server and the Android side.
// The player starts with no floor in business, so no income moves the wallet while a test steps.
class SideRewardsTest : public wiring::WiringTest {
protected:
    static constexpr const char* kDialogs = "Canvas/DialogRoot/";

    void SetUp() override {
        Boot();
        StartGame();
        PlatformRecord::Clear();
    }

    engine::SceneObject* Dialog(const std::string& path) const { return h->Find(kDialogs + path); }
    bool Showing(const std::string& name) const {
        engine::SceneObject* o = Dialog(name);
        return o && o->ActiveInHierarchy();
    }
    void TapIn(const std::string& path, double seconds = 0.5) {
        ASSERT_NE(Dialog(path), nullptr) << path;
        h->Tap(kDialogs + path);
        h->Step(seconds);
    }
    std::string TextIn(const std::string& path) const {
        engine::SceneObject* o = Dialog(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->GetText() : std::string("(no text at " + path + ")");
    }

    static BigInteger& Coins() { return game::BuildGameLogic::Instance().currency.coins; }
    static BigInteger ShopBasePrice() {
        return game::WorkShopManager::Instance().GetCanBuyModel()->GetBasePrice();
    }
    static std::vector<Pairs> Usage(const std::string& path) {
        std::vector<Pairs> out;
        for (const auto& e : PlatformRecord::UsageEvents())
            if (e.path == path) out.push_back(e.pairs);
        return out;
    }
    // Local wall time now, as the game reads it.
    static engine::DateTime LocalNow() { return engine::Clock::LocalNow(); }
    // Moves the wall clock to the next local time of day `h:m:s` (today's when still ahead).
    static void ClockTo(int hour, int minute, int second) {
        engine::DateTime now = engine::Clock::LocalNow();
        engine::DateTime target = now;
        target.hour = hour, target.minute = minute, target.second = second;
        int64_t at = engine::Clock::FromLocal(target);
        if (at <= engine::Clock::UnixSeconds()) at += 86400;
        engine::Clock::Advance((at - engine::Clock::UnixSeconds()) * 1000);
    }
};

}  // namespace side_rewards
