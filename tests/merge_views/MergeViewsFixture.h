#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineModules.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/SkeletonAnimation.h"
#include "game/GameRegistration.h"
#include "game/cash/CashApi.h"
#include "game/cash/CashProfitController.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/InfoView.h"
#include "game/framework/ParamMap.h"
#include "game/framework/ResManager.h"
#include "game/framework/StaticDataManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "game/merge/BuffManager.h"
#include "game/merge/ItemSlotMoveHandler.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemMoveHandler.h"
#include "game/merge/MergeItemUI.h"
#include "game/merge/SellButton.h"
#include "game/merge/WorkShopManager.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/tower/BuildGameLogic.h"
#include "game/welfare/TaskManager.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "tests/support/BoardSetup.h"
#include "tests/support/GuideSwitch.h"
#include "tests/support/Harness.h"

namespace merge_views_test {

using sim::android::PlatformRecord;
using sim::android::Script;

using ::test::board::Id;
using ::test::board::LevelAt;
using ::test::board::Place;
using ::test::board::PlaceBox;
using ::test::board::SetAb;

// Adds the board's pointer handlers to every slot and item view that lacks them, at the end of each
// frame's update, so views made by the board (or an older template) always take input.
class HandlerKeeper : public engine::Component {
public:
    void LateUpdate(float) override { Ensure(); }
    static void Ensure() {
        game::MergeGame* board = game::MergeGame::Instance();
        if (!board) return;
        for (const auto& ref : board->UISlots) {
            game::ItemSlotUI* slot = ref.Get();
            if (!slot) continue;
            slot->Owner()->GetOrAddComponent<game::ItemSlotMoveHandler>();
            for (int i = 0; i < slot->Owner()->ChildCount(); ++i) {
                engine::SceneObject* child = slot->Owner()->Child(i);
                if (child->GetComponent<game::MergeItemUI>())
                    child->GetOrAddComponent<game::MergeItemMoveHandler>();
            }
        }
    }
};

// A headless game with fresh models and a board on a 1080×1920 overlay canvas: twelve slots in a grid of
// four columns, a drag layer above them, a sell button, and the dialog roots.
class MergeViewsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<test::Harness>(harnessOptions);
        engine::InstallModules();
        game::RegisterComponents();
        PlatformRecord::Clear();
        if (!game::StaticDataManager::Instance().HasTable("I18N"))
            game::ResManager::Instance().LoadI18NTable();
        game::BuildGameLogic::Instance().LoadGame();

        canvas = engine::SceneObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<HandlerKeeper>();
        // The game's screen under the dialogs.
        gameLayer = engine::SceneObject::CreateUI("GameLayer", canvas);
        Stretch(gameLayer);
        dialogRoot = engine::SceneObject::CreateUI("DialogRoot", canvas);
        Stretch(dialogRoot);
        engine::SceneObject* topViewRoot = engine::SceneObject::CreateUI("TopViewRoot", canvas);
        Stretch(topViewRoot);
        game::UIManager::GetInstance().InitUI(dialogRoot, topViewRoot);
    }

    void TearDown() override { harness.reset(); }

    static void Stretch(engine::SceneObject* o) {
        engine::RectTransform* r = o->GetRectTransform();
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        r->sizeDelta = {0, 0};
    }

    static game::MergeGameLogic& logic() { return game::MergeGameLogic::Instance(); }
    static game::BuildGameLogic& tower() { return game::BuildGameLogic::Instance(); }

    static void SetCoins(long long n) { tower().currency.coins = game::BigInteger(n); }
    static std::string Coins() { return tower().currency.coins.ToString(); }
    static void CacheAd(int id, bool cached = true) {
        Script::Set("ads.cache." + std::to_string(id), cached);
    }
    static void FailAds() { Script::Set("ads.loadFails", true); }
    // The placements asked to show, in order.
    static std::vector<int> ShownAds() {
        std::vector<int> out;
        for (const auto& call : PlatformRecord::Calls("recordADShouldShow"))
            out.push_back(call.args[0].AsInt());
        return out;
    }
    // Usage events of one name, as their pairs "key=value".
    static std::vector<std::vector<std::string>> Usage(const std::string& path) {
        std::vector<std::vector<std::string>> out;
        for (const auto& e : PlatformRecord::UsageEvents()) {
            if (e.path != path) continue;
            std::vector<std::string> pairs;
            for (const auto& [k, v] : e.pairs) pairs.push_back(k + "=" + v);
            out.push_back(std::move(pairs));
        }
        return out;
    }
    static std::string LastToast() {
        auto& ui = game::UIManager::GetInstance();
        return ui.infoView ? ui.infoView->toastBoxContent : std::string();
    }

    // The board over the current model, started (its views exist).
    game::MergeGame* StartBoard() {
        engine::SceneObject* root = engine::SceneObject::CreateUI("MergeBoard", gameLayer);
        engine::SceneObject::CreateUI("MergeParticle", root)
            ->AddComponent<engine::SkeletonGraphic>()
            ->animations.push_back({"animation", 0.5f});
        engine::SceneObject* gameboard = engine::SceneObject::CreateUI("Board", root);
        gameboard->GetRectTransform()->anchoredPosition = {0, -500};
        engine::SceneObject* field = engine::SceneObject::CreateUI("GameFiled", gameboard);
        field->GetRectTransform()->sizeDelta = {780, 580};
        auto* grid = field->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = {180, 180};
        grid->spacing = {20, 20};
        grid->constraint = engine::GridConstraint::FixedColumnCount;
        grid->constraintCount = 4;
        engine::SceneObject* drag = engine::SceneObject::CreateUI("DragLayer", root);
        Stretch(drag);
        board = root->AddComponent<game::MergeGame>();
        board->gameboard = gameboard;
        board->dragParent = drag;
        harness->Frames(1);  // the item views come at the end of this frame
        HandlerKeeper::Ensure();
        harness->Frames(1);  // and start (take their flags) in the next
        return board;
    }

    // The sell button at the right of the board.
    engine::SceneObject* AddSellButton() {
        engine::SceneObject* o = engine::SceneObject::CreateUI("SellButton", gameLayer);
        o->GetRectTransform()->sizeDelta = {200, 200};
        o->GetRectTransform()->anchoredPosition = {400, -100};
        o->AddComponent<engine::Image>();
        o->AddComponent<engine::Button>()->SetInteractable(false);
        engine::SceneObject* earnings = engine::SceneObject::CreateUI("Earnings", o);
        earnings->SetActive(false);
        engine::SceneObject* text = engine::SceneObject::CreateUI("Text", earnings);
        text->AddComponent<engine::Text>();
        text->AddComponent<engine::Animator>();
        sell = o->AddComponent<game::SellButton>();
        sell->earnings = earnings;
        sell->earningsText = text->GetComponent<engine::Text>();
        harness->Frames(1);
        return o;
    }

    game::ItemSlotUI* Slot(int i) const { return board->GetSlotUIFromIndex(i); }
    game::MergeItemUI* View(int i) const { return board->GetMergeItemInSlot(i); }

    static engine::Vector2 ScreenOf(engine::SceneObject* o) {
        engine::Canvas::ForceUpdateCanvases();
        return engine::RectTransformUtility::ScreenRect(o->GetRectTransform(), nullptr).Center();
    }
    engine::Vector2 SlotPoint(int i) const { return ScreenOf(Slot(i)->Owner()); }
    // Drags from the centre of slot `from` to a screen point, then lets the flights end.
    void DragTo(int from, engine::Vector2 to, double settle = 0.3) {
        engine::Vector2 p = SlotPoint(from);
        harness->DragPoints(p.x, p.y, to.x, to.y);
        if (settle > 0) harness->Step(settle);
    }
    void DragSlot(int from, int to, double settle = 0.3) { DragTo(from, SlotPoint(to), settle); }
    void TapSlot(int i) {
        engine::Vector2 p = SlotPoint(i);
        harness->TapAt(p.x, p.y);
    }
    // A point over nothing that takes pointer events.
    static engine::Vector2 Nowhere() { return {540, 1700}; }

    test::Harness::Options harnessOptions;  // set before SetUp
    std::unique_ptr<test::Harness> harness;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* gameLayer = nullptr;
    engine::SceneObject* dialogRoot = nullptr;
    game::MergeGame* board = nullptr;
    game::SellButton* sell = nullptr;

    // The task manager's lifetime counters.
    static int ShopBuyRecords() { return game::TaskManager::Instance().shopBuyCount; }
    static int BuyRecords() { return game::TaskManager::Instance().buyWorkerCount; }
    static int AutoMergeRecords() { return game::TaskManager::Instance().autoMergeCount; }
    static int DoubleIncomeRecords() { return game::TaskManager::Instance().doubleIncomeCount; }
    // The merge-result dialog's parameters ("level", "coinsText", ...) once the fu-cat draw in flight is
    // answered (no server answers here: the draw fails and pays coins); empty when no dialog opened.
    game::ParamMap FuCatResult() {
        for (int i = 0; i < 2000 && game::CashProfitApi::IsGetFuCat; ++i) {
            harness->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        auto& cache = game::UIManager::GetInstance().uiCache;
        auto it = cache.find("CashProfit/CashProfitMergeResultAlertUI");
        if (it == cache.end() || !it->second || !it->second->windowShowing) return {};
        const auto* map = game::AsParamMap(it->second->paramData);
        return map ? *map : game::ParamMap{};
    }
};

}  // namespace merge_views_test
