#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/input/ScreenPoint.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/GlobalConstants.h"
#include "game/framework/EventManager.h"
#include "game/framework/InfoView.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "game/platform/ABHelper.h"
#include "game/platform/RouteHelper.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/BuildingStatus.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorcontentSData.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "tests/support/GameState.h"
#include "tests/support/Harness.h"
#include "tests/support/TowerSaves.h"

namespace game {
// Coins read as decimal text in failure messages.
inline void PrintTo(const BigInteger& v, std::ostream* os) {
    *os << v.ToString();
}
}  // namespace game

namespace offline_test {

using game::BigInteger;
using game::BuildGameLogic;
using sim::android::PlatformRecord;
using sim::android::Script;

// The game scene over a saved tower, as the entry scene leaves it: the tower and the board are loaded
// from stored settings, then "Game" loads and runs its first frames (App:Start on the way).
class OfflineTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::RegisterComponents();
        harness = std::make_unique<test::Harness>();
    }

    void TearDown() override {
        if (HasFailure() && harness)
            for (const std::string& line : harness->Logs().Errors()) std::cout << "  log: " << line << "\n";
        harness.reset();
    }

    // A saved tower of `floors` floors in business; the clock then moves on by `away` seconds and the
    // game starts again on the same data folder.
    void SaveTowerAndComeBack(int floors, double away) {
        ASSERT_TRUE(test::SaveTowerInBusiness(floors));
        harness->Restart(away);
        test::ResetGameProcess();
    }

    // Loads the tower and the board and starts the game scene without its main screen and the guide
    // (which belong to other features).
    void StartGame() {
        BuildGameLogic::Instance().LoadGame();
        std::ifstream in(engine::Paths::Assets() / "Scenes" / "Game.json");
        nlohmann::json scene = nlohmann::json::parse(in);
        for (auto& object : scene["objects"]) {
            if (object.value("name", "") != "Canvas") continue;
            auto& children = object["children"];
            children.erase(std::remove_if(children.begin(), children.end(),
                                          [](const nlohmann::json& c) {
                                              return c.value("template", "") == "Prefabs/MainUI" ||
                                                     c.value("name", "") == "Guide";
                                          }),
                           children.end());
        }
        PlatformRecord::Clear();
        engine::Template::FromJson("test/GameScene", scene)
            ->InstantiateScene(engine::SceneManager::ActiveScene());
        harness->Frames(3);
    }

    // What the floors in business earn per cycle.
    static BigInteger IncomePerCycle() {
        BigInteger sum;
        bool levelUp = game::ABHelper::EnableBuildingLevelUp();
        for (const auto& f : BuildGameLogic::Instance().Stroreys())
            if (f->status == game::BuildingStatus::InBusiness) sum += f->IncomeWithLevelSwitch(levelUp);
        return sum;
    }
    static BigInteger Coins() { return BuildGameLogic::Instance().currency.coins; }
    // The wallet grew by `credit` since `before`, besides at most one income cycle of the floors (they
    // keep earning while the test steps).
    static void ExpectCredited(const BigInteger& before, const BigInteger& credit) {
        const BigInteger income = IncomePerCycle();
        const BigInteger rest = Coins() - before - credit;
        EXPECT_GE(rest, BigInteger(0)) << "gained " << (Coins() - before).ToString();
        if (income > BigInteger(0)) {
            EXPECT_EQ(rest % income, BigInteger(0)) << "gained " << (Coins() - before).ToString();
            EXPECT_LE(rest / income, BigInteger(1)) << "gained " << (Coins() - before).ToString();
        }
    }

    static game::UIManager& Ui() { return game::UIManager::GetInstance(); }
    static bool Showing(const std::string& id) { return Ui().IsWindowShowing(id); }
    template <class W>
    static W* Window(const std::string& id) {
        auto it = Ui().uiCache.find(id);
        return it == Ui().uiCache.end() ? nullptr : dynamic_cast<W*>(it->second.Get());
    }
    // The text of a label below a cached window ("Panel/Title"), empty when absent.
    static std::string TextOf(const std::string& id, std::string_view path) {
        auto it = Ui().uiCache.find(id);
        if (it == Ui().uiCache.end() || !it->second) return {};
        engine::SceneObject* o = it->second->Owner()->FindChild(path);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : std::string();
    }
    // Taps a widget of a showing window, once its opening animation is over.
    void TapIn(const std::string& id, std::string_view path) {
        auto it = Ui().uiCache.find(id);
        ASSERT_TRUE(it != Ui().uiCache.end() && it->second) << id;
        engine::SceneObject* o = it->second->Owner()->FindChild(path);
        ASSERT_NE(o, nullptr) << path;
        std::optional<engine::Vector2> at = engine::ScreenCentre(o);
        ASSERT_TRUE(at) << path;
        harness->TapAt(at->x, at->y);
    }

    // A plain window cached under `id` under the dialog root, standing in for a dialog of another
    // feature; it records the parameters it was shown with.
    struct StandIn : game::UIWindow {
        std::vector<std::any> shownWith;
        void OnPreShow() override { shownWith.push_back(paramData); }
    };
    StandIn* PutStandIn(const std::string& id) {
        engine::SceneObject* o = engine::SceneObject::CreateUI(id, Ui().DialogRoot.Get());
        o->SetActive(false);
        auto* window = o->AddComponent<StandIn>();
        Ui().uiCache[id] = window;
        return window;
    }

    static void SetAb(const std::vector<std::pair<std::string, std::string>>& values) {
        nlohmann::json ab = nlohmann::json::object();
        for (const auto& [k, v] : values) ab[k] = v;
        Script::Set("ab", ab);
    }

    static std::vector<sim::android::UsageEvent> Usage(const std::string& name) {
        std::vector<sim::android::UsageEvent> out;
        for (auto& e : PlatformRecord::UsageEvents())
            if (e.path == name) out.push_back(e);
        return out;
    }
    static std::string Pair(const sim::android::UsageEvent& e, const std::string& key) {
        for (const auto& [k, v] : e.pairs)
            if (k == key) return v;
        return "(none)";
    }
    static std::string Toast() {
        auto& view = Ui().infoView;
        return view && view->ShowingToastBox() ? view->toastBoxContent : std::string();
    }

    std::unique_ptr<test::Harness> harness;
};

}  // namespace offline_test
