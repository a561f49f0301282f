#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/features/GuideManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "game/net/CommonConfigManager.h"
#include "game/platform/RouteHelper.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/BuildingStatus.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorcontentSData.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "sim/server/GameServer.h"
#include "tests/support/Harness.h"
#include "tests/support/Probes.h"
#include "tests/support/TowerSaves.h"

namespace game {
// Coins read as decimal text in failure messages.
inline void PrintTo(const BigInteger& v, std::ostream* os) {
    *os << v.ToString();
}
}  // namespace game

namespace lucky {

using Json = nlohmann::ordered_json;
using sim::android::Script;
using sim::server::Answer;

// The lucky turntable and its result, where the game opens them.
inline const std::string kWheel = "Canvas/DialogRoot/BuildSpecialAwardAlertUI";
inline const std::string kResult = "Canvas/DialogRoot/BuildSpecialAwardResultAlertUI";

// The program as it starts (its own registration, the simulated Android side, the local game server,
// "Entry" into "Game"), for a player past the guide whose saved tower has `floors` floors in business.
class LuckyGamesTest : public ::testing::Test {
protected:
    static inline const std::string kLotteryInfo = "/selvarn/lucky/new/building/lucky-draw-2/info";

    void Boot(int floors, const std::vector<std::pair<std::string, std::string>>& ab = {}) {
        h = std::make_unique<test::Harness>(test::Harness::Options{.scene = "", .localServer = true});
        test::StoreAgreement();
        test::StoreGuideFinished();
        nlohmann::json values = {{"welfare_center", "0"}, {"building_special_reward_type", "0"}};
        for (const auto& [k, v] : ab) values[k] = v;
        Script::Set("ab", values);
        ASSERT_TRUE(test::SaveTowerInBusiness(floors));
        h->Restart(0);
        engine::SceneManager::LoadSceneNow("Entry");
        ASSERT_TRUE(Until([this] { return h->Find("GameLifecycle") && h->Find("Canvas/MainUI"); }))
            << "the game scene loads";
        h->Step(1.0);
        game::GuideManager* guide = game::GuideManager::Instance();
        ASSERT_FALSE(guide && guide->isInGuide);
        // The start-up's lottery query is answered before a test scripts the next answers.
        ASSERT_TRUE(Until([this] { return Requests(kLotteryInfo) > 0; }));
        h->Step(0.5);
        Server().ClearRequests();
        sim::android::PlatformRecord::Clear();
    }

    // Frames until `done` holds (server answers take real time).
    template <class F>
    bool Until(F done, double seconds = 10) {
        return test::RunUntil(*h, done, seconds);
    }

    static game::UIManager& UI() { return game::UIManager::GetInstance(); }
    bool Active(std::string_view path) const {
        engine::SceneObject* o = h->Find(path);
        return o && o->ActiveInHierarchy();
    }
    std::string TextAt(std::string_view path) const {
        engine::SceneObject* o = h->Find(path);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "(no text)";
    }
    sim::server::GameServer& Server() { return *h->Server(); }
    size_t Requests(std::string_view path) {
        size_t n = 0;
        for (const auto& r : Server().Requests()) n += r.path == path;
        return n;
    }
    static std::string Pair(const sim::android::UsageEvent& e, const std::string& key) {
        for (const auto& [k, v] : e.pairs)
            if (k == key) return v;
        return "(none)";
    }

    std::unique_ptr<test::Harness> h;
};

}  // namespace lucky
