#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Settings.h"
#include "engine/scene/SceneManager.h"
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
#include "game/cash/CashApi.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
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
#include "game/platform/AdsConst.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/DataSourceLoader.h"
#include "game/welfare/TaskManager.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "tests/support/BoardSetup.h"
#include "tests/support/GuideSwitch.h"
#include "tests/support/Harness.h"
#include "tests/support/PastGuideGameTest.h"
#include "tests/support/Probes.h"

namespace merge_views_test {

using sim::android::PlatformRecord;
using sim::android::Script;
using test::LastToast;

using ::test::board::Id;
using ::test::board::LevelAt;
using ::test::board::Place;
using ::test::board::PlaceBox;
using ::test::board::SetAb;

// The real game scene of a player past the guide, with the local game server: the shipped board, main
// screen and dialogs. The saves are loaded at construction, so a test sets its model (workers, coins, the
// tower) first and then starts the scene with StartBoard.
class MergeViewsFixture : public test::PastGuideGameTest {
protected:
    MergeViewsFixture() { LoadSaves(); }

    // A new player's game in a new process: the harness booted again on a fresh data folder.
    void Fresh() {
        h.reset();
        test::Harness::Options options;
        options.localServer = true;
        h = std::make_unique<test::Harness>(options);
        test::StoreGuideFinished();
        LoadSaves();
    }

    // The saves and the atlases, as the start-up loads them before the scene.
    static void LoadSaves() {
        PlatformRecord::Clear();
        game::BuildGameLogic::Instance().LoadGame();
        game::DataSourceLoader::Instance().PreLoadSourceAtlas();
    }

    static game::MergeGameLogic& logic() { return game::MergeGameLogic::Instance(); }
    static game::BuildGameLogic& tower() { return game::BuildGameLogic::Instance(); }

    static void SetCoins(long long n) { tower().currency.coins = game::BigInteger(n); }
    static std::string Coins() { return tower().currency.coins.ToString(); }
    static void CacheAd(int id, bool cached = true) {
        Script::Set("ads.cache." + std::to_string(id), cached);
    }
    // No video of the board's placements is loaded (the scene preloads them) and every load fails.
    static void FailAds() {
        Script::Set("ads.loadFails", true);
        for (int id : {game::AdsConst::Ad_double_income, game::AdsConst::Ad_auto_merge,
                       game::AdsConst::Ad_spawn_video, game::AdsConst::Ad_worker_upgrade})
            CacheAd(id, false);
    }
    // The placements asked to show, in order.
    static std::vector<int> ShownAds() {
        std::vector<int> out;
        for (const auto& call : PlatformRecord::Calls("recordADShouldShow"))
            out.push_back(call.args[0].AsInt());
        return out;
    }
    // Usage events of one name, as their pairs "key=value".
    static std::vector<std::vector<std::string>> UsageFields(const std::string& path) {
        std::vector<std::vector<std::string>> out;
        for (const auto& e : PlatformRecord::UsageEvents()) {
            if (e.path != path) continue;
            std::vector<std::string> pairs;
            for (const auto& [k, v] : e.pairs) pairs.push_back(k + "=" + v);
            out.push_back(std::move(pairs));
        }
        return out;
    }

    // The "Game" scene over the current model, once its start-up requests are answered and its windows
    // closed; the board's views exist and have started. The record of the Android side starts empty here.
    game::MergeGame* StartBoard() {
        engine::SceneManager::LoadSceneNow("Game");
        h->Frames(2);
        Settle();
        CloseAllWindows();
        PlatformRecord::Clear();
        test::ClearToast();
        board = Part<game::MergeGame>("Canvas/MergeGame");
        sell = Part<game::SellButton>(kSellButton);
        buffs = Part<game::BuffManager>("BuffManager");
        dialogRoot = h->Find("Canvas/DialogRoot");
        return board;
    }

    // A part the test cannot go on without: a missing one ends the test as failed (not the program).
    template <class T>
    static T* Need(T* part, std::string_view what) {
        if (!part) throw std::runtime_error("missing: " + std::string(what));
        return part;
    }
    // A component of the scene at a path.
    template <class C>
    C* Part(std::string_view path) const {
        engine::SceneObject* o = h->Find(path);
        return Need(o ? o->GetComponent<C>() : nullptr, path);
    }
    void Tap(engine::SceneObject* o) {
        engine::Vector2 p = ScreenOf(o);
        h->TapAt(p.x, p.y);
    }

    // After a merge to a new level: its dialog closed, then the level red packet it leads to (which
    // comes with the server's answer) closed too, so the board takes presses again.
    void CloseNewLevelDialogs() {
        auto& ui = game::UIManager::GetInstance();
        EXPECT_TRUE(ui.IsWindowShowing("ALertUI/WorkerDiscoverAlertUI") ||
                    ui.IsWindowShowing("ALertUI/WorkerDiscoverAlertUIAd"));
        ui.CloseDialog("ALertUI/WorkerDiscoverAlertUI");
        ui.CloseDialog("ALertUI/WorkerDiscoverAlertUIAd");
        EXPECT_TRUE(
            RunUntil([&] { return ui.IsWindowShowing(game::BuildGameDefine::DIALOG_RED_PACKET_NEW); }));
        ui.CloseDialog(game::BuildGameDefine::DIALOG_RED_PACKET_NEW);
        h->Step(0.5);
    }

    static constexpr const char* kSellButton = "Canvas/MainUI/SellButton";
    static constexpr const char* kBottomBar = "Canvas/MainUI/BottomBar/";

    game::ItemSlotUI* Slot(int i) const {
        return Need(board->GetSlotUIFromIndex(i), "slot " + std::to_string(i));
    }
    game::MergeItemUI* View(int i) const { return board->GetMergeItemInSlot(i); }

    static engine::Vector2 ScreenOf(engine::SceneObject* o) {
        engine::Canvas::ForceUpdateCanvases();
        return engine::RectTransformUtility::ScreenRect(o->GetRectTransform(), nullptr).Center();
    }
    engine::Vector2 SlotPoint(int i) const { return ScreenOf(Slot(i)->Owner()); }
    // Drags from the centre of slot `from` to a screen point, then lets the flights end.
    void DragTo(int from, engine::Vector2 to, double settle = 0.3) {
        engine::Vector2 p = SlotPoint(from);
        h->DragPoints(p.x, p.y, to.x, to.y);
        if (settle > 0) h->Step(settle);
    }
    void DragSlot(int from, int to, double settle = 0.3) { DragTo(from, SlotPoint(to), settle); }
    void TapSlot(int i) {
        engine::Vector2 p = SlotPoint(i);
        h->TapAt(p.x, p.y);
    }
    // A point above the board where only the tower's touch area takes pointer events.
    static engine::Vector2 Nowhere() { return {540, 1700}; }

    engine::SceneObject* dialogRoot = nullptr;
    game::MergeGame* board = nullptr;
    game::SellButton* sell = nullptr;
    game::BuffManager* buffs = nullptr;

    // The task manager's lifetime counters.
    static int ShopBuyRecords() { return game::TaskManager::Instance().shopBuyCount; }
    static int BuyRecords() { return game::TaskManager::Instance().buyWorkerCount; }
    static int AutoMergeRecords() { return game::TaskManager::Instance().autoMergeCount; }
    static int DoubleIncomeRecords() { return game::TaskManager::Instance().doubleIncomeCount; }
    // The merge-result dialog's parameters ("level", "coinsText", ...) once the fu-cat draw is answered
    // and the dialog shows; empty when it does not come.
    game::ParamMap FuCatResult() {
        const std::string id = "CashProfit/CashProfitMergeResultAlertUI";
        auto& ui = game::UIManager::GetInstance();
        if (!RunUntil([&] { return !game::CashProfitApi::IsGetFuCat && ui.IsWindowShowing(id); })) return {};
        const auto* map = game::AsParamMap(ui.uiCache[id]->paramData);
        return map ? *map : game::ParamMap{};
    }
};

}  // namespace merge_views_test
