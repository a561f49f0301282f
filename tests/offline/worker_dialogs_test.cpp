// The new-worker dialogs (opened by the tower's worker pool on a newly reached level) and the special
// box's free-worker dialog, in the game scene.

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/cash/CashProfitApi.h"
#include "game/common/CurrencyManager.h"
#include "game/features/FreeWorkerAlertUI.h"
#include "game/features/NoticeUI.h"
#include "game/features/WorkerDiscoverAleartUI.h"
#include "game/framework/ParamMap.h"
#include "game/merge/MergeItemData.h"
#include "game/merge/MergeItemSData.h"
#include "game/redpacket/RedPacketController.h"
#include "tests/offline/OfflineFixture.h"
#include "tests/support/GuideSwitch.h"

namespace offline_test {
namespace {

using game::FreeWorkerAlertUI;
using game::MergeItemSData;
using game::WorkerDiscoverAleartUI;
using game::WorkerDiscoverAleartUIAd;

// The static helpers read the game's singletons and the recorded platform calls, so each test here
// calls StartGame before it uses them. Row turns a level into the worker's static row, which the
// dialogs take as their parameter and AddWorkerToPool takes by id.
class WorkerDialogsTest : public OfflineTest {
protected:
    static std::shared_ptr<const MergeItemSData> Row(int level) {
        auto row = game::MergeGameLogic::Instance().GetStaticMergItemDataByLevel(level);
        // The ASSERT macros return from the function without a value and so cannot be used in a
        // helper that returns one. A missing level is reported here, and the null row still goes
        // back to the caller.
        EXPECT_TRUE(row) << "no worker row of level " << level;
        return row;
    }
    static int PoolSize() { return static_cast<int>(BuildGameLogic::Instance().data->workerPool.size()); }
    static std::vector<int> NativeAdCalls(const std::string& method) {
        std::vector<int> ids;
        // A call recorded without arguments is kept as -1, so the list has one entry for each call
        // and comparing it with an expected list also checks how often the method was called.
        for (const auto& call : PlatformRecord::Calls(method))
            ids.push_back(call.args.empty() ? -1 : call.args[0].AsInt());
        return ids;
    }
    // Unclaimed worker-level red packets of these levels in the stored common information.
    static void OpenGradePackets(const std::vector<int>& levels) {
        nlohmann::json rows = nlohmann::json::array();
        // Each row becomes a JSON object of three keys. Levels {4, 5} give two rows with
        // unlock_num 4 and 5, each of amount 30.
        for (int level : levels)
            rows.push_back({{"unlock_num", level}, {"enable_double", false}, {"amount", 30}});
        nlohmann::json info = {{"unlock_worker", {{"enable", true}, {"reward_list", rows}}}};
        engine::Settings::SetString(game::RedPacketController::KEY_RED_PACKET_COMMON_INFO, info.dump());
    }
};

// A worker of a level not yet reached leaves the pool for the board and announces the level; the
// discover-ad switch picks the dialog and its ad: 0 none, 1 the native-ad variant, 2 the icon ad.
TEST_F(WorkerDialogsTest, ANewlyReachedLevelOpensTheNewWorkerDialogWithTheAdTheSwitchChooses) {
    // The dialog id is held by reference to the class's static DialogId. The two ad flags exclude
    // each other: 0 expects neither, 1 the native ad, 2 the icon ad.
    struct Case {
        int adType;
        const std::string& dialog;
        bool iconAd;
        bool nativeAd;
    } cases[] = {{0, WorkerDiscoverAleartUI::DialogId, false, false},
                 {1, WorkerDiscoverAleartUIAd::DialogId, false, true},
                 {2, WorkerDiscoverAleartUI::DialogId, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("discover_ad_type " + std::to_string(c.adType));
        // The framework has already run SetUp once, so each pass first tears that game down and
        // then builds a new one. Without this the second row would start with level 3 already
        // discovered and no dialog would open. The last game is left to the framework's own
        // TearDown.
        TearDown();
        SetUp();
        SetAb({{"discover_ad_type", std::to_string(c.adType)}});
        // The native ad is cached in all three rows, so its absence in rows 0 and 2 comes from the
        // switch and not from a missing ad.
        Script::Set("ads.cache.1000402", true);
        StartGame();
        ASSERT_EQ(game::MergeGameLogic::Instance().DiscoverLevel(), 1);

        // Discovery stands at level 1, so a level 3 worker counts as new. The pool needs frames to
        // place it: after 1.2 s the pool is empty again, the discovered level has jumped from 1 to
        // 3 and the dialog is up.
        BuildGameLogic::Instance().AddWorkerToPool(Row(3)->id);
        harness->Step(1.2);
        ASSERT_TRUE(Showing(c.dialog));
        EXPECT_EQ(game::MergeGameLogic::Instance().DiscoverLevel(), 3);
        EXPECT_EQ(PoolSize(), 0);
        harness->Step(0.5);

        EXPECT_EQ(TextOf(c.dialog, "Panel/Title"), "解锁新员工【砌砖工】");
        EXPECT_EQ(TextOf(c.dialog, "Panel/Content"), "打败了全国23%的老板");
        EXPECT_EQ(TextOf(c.dialog, "Panel/LvBG/LvText"), "3");
        auto* icon = Ui().uiCache[c.dialog]->Owner()->FindChild("Panel/Icon")->GetComponent<engine::Image>();
        ASSERT_TRUE(icon->GetSprite());
        EXPECT_EQ(icon->GetSprite()->name, "worker3");
        auto shows = Usage("NewWorker_Pop_Show");
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(Pair(shows[0], "level"), "3");

        // Only fetches of 1000203 are counted, so icon ads fetched elsewhere in the scene do not
        // matter. The native shows are compared as a whole list, so an additional one would fail
        // the row.
        std::vector<int> iconFetches = NativeAdCalls("fetchIconAdByNet");
        EXPECT_EQ(std::count(iconFetches.begin(), iconFetches.end(), 1000203), c.iconAd ? 1 : 0);
        EXPECT_EQ(NativeAdCalls("showNativeAd"), c.nativeAd ? std::vector<int>{1000402} : std::vector<int>{});
        // The pointer is taken while the dialog is open, because it is read again after the close
        // to see that the area was switched off.
        engine::SceneObject* area = Ui().uiCache[c.dialog]->Owner()->FindChild("AdArea");
        if (c.nativeAd) {
            EXPECT_TRUE(area && area->ActiveSelf()) << "the ad area shows under the ad";
        }

        // Closing has to take the native ad down with the dialog. The other two rows expect no
        // removal call at all, since they showed no native ad.
        harness->Back();
        EXPECT_FALSE(Showing(c.dialog));
        EXPECT_EQ(PlatformRecord::Count("removeNativeAd"), c.nativeAd ? 1u : 0u);
        if (c.nativeAd) {
            EXPECT_FALSE(area->ActiveSelf());
        }
    }
}

// Where a closed new-worker dialog hands the level: a profit cat for level 4 when that switch is on,
// the guide in its new arm (plain dialog only), else the worker-level red packet when one is open.
TEST_F(WorkerDialogsTest, ClosingHandsTheLevelToTheProfitCatTheGuideOrTheRedPacket) {
    // The first five fields set the situation, the last two say who receives the level. No row
    // expects both receivers, and two rows expect neither: the new guide arm with the plain
    // dialog, and level 6, which has no packet.
    struct Case {
        const char* name;
        int level;
        bool plain;
        bool catSwitch;
        bool inGuide;
        bool newArm;
        bool fuCat;
        bool redPacket;
    } cases[] = {
        {"level 4, profit-cat switch on", 4, true, true, false, false, true, false},
        {"level 4, switch off", 4, true, false, false, false, false, true},
        {"level 5 ignores the profit-cat switch", 5, true, true, false, false, false, true},
        {"new guide arm, plain dialog", 5, true, false, true, true, false, false},
        {"new guide arm, native-ad dialog", 5, false, false, true, true, false, true},
        {"old guide arm", 5, true, false, true, false, false, true},
        {"no open packet for the level", 6, true, false, false, false, false, false},
    };
    // One game serves all the rows, so each row has to close what it opened and reset what it
    // counts before the next begins.
    StartGame();
    OpenGradePackets({4, 5});
    StandIn* redPacket = PutStandIn(game::BuildGameDefine::DIALOG_RED_PACKET_NEW);
    test::GuideSwitch inGuide;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are written in each row, also when off, so that no row inherits a value
        // from the one before.
        SetAb({{"worker_discover_cash_profit", c.catSwitch ? "1" : "0"},
               {"guide_step_type", c.newArm ? "1" : "0"}});
        inGuide = c.inGuide;
        redPacket->shownWith.clear();
        const std::string& id =
            c.plain ? WorkerDiscoverAleartUI::DialogId : WorkerDiscoverAleartUIAd::DialogId;
        // The dialog is opened directly with the worker's row instead of through the pool, so the
        // level need not be newly reached and levels 4 and 5 can be used several times.
        ASSERT_TRUE(Ui().ShowDialog(id, Row(c.level), true));
        harness->Step(0.5);
        TapIn(id, "Panel/BtnClose");
        EXPECT_FALSE(Showing(id));

        // The flag is up while a draw is running. It is checked right after the close, before
        // frames run that could end the draw, and a mismatch stops the test because the wait below
        // depends on it.
        ASSERT_EQ(game::CashProfitApi::IsGetFuCat, c.fuCat) << "a fu-cat draw is asked for";
        if (c.fuCat) {
            // No server answers here: the draw fails and shows the level-4 coins as its result.
            for (int i = 0; i < 2000 && game::CashProfitApi::IsGetFuCat; ++i) {
                // The draw ends on real time as well as on frames, so each round runs one frame
                // and sleeps 1 ms. The 2000 rounds bound the wait, and a draw that never ends
                // shows up in the check of the result dialog.
                harness->Frames(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            const std::string resultId = "CashProfit/CashProfitMergeResultAlertUI";
            ASSERT_TRUE(Showing(resultId));
            const std::any& param = Ui().uiCache[resultId]->paramData;
            // The level travels as text, not as a number, and the coins as the already shortened
            // text of the level's base price.
            EXPECT_EQ(game::ParamGet<std::string>(param, "level"), "4");
            EXPECT_EQ(game::ParamGet<std::string>(param, "coinsText"),
                      game::CurrencyManager::GetSuffix(game::WorkShopManager::Instance().GetBasePrice(4)));
            Ui().CloseDialog(resultId);
        }
        // This also runs after a fu-cat draw and proves that the cat takes the packet's place:
        // level 4 has an open packet, yet none is shown. The assertion guards the access to
        // shownWith[0].
        ASSERT_EQ(redPacket->shownWith.size(), c.redPacket ? 1u : 0u);
        if (c.redPacket) {
            EXPECT_EQ(game::ParamGet<int>(redPacket->shownWith[0], game::RedPacketController::EXTRA_GRADE),
                      c.level);
            game::UIManager::GetInstance().CloseDialog(game::BuildGameDefine::DIALOG_RED_PACKET_NEW);
        }
        harness->Step(0.5);
    }
}

// A parameter that is no worker row is reported, and closing then hands nothing on.
TEST_F(WorkerDialogsTest, ANewWorkerDialogWithoutAWorkerRowHandsNothingOn) {
    StartGame();
    // Packets are open for level 0 and level 4, so neither a level defaulting to 0 nor the text
    // "4" read as a level could pass unnoticed.
    OpenGradePackets({0, 4});
    StandIn* redPacket = PutStandIn(game::BuildGameDefine::DIALOG_RED_PACKET_NEW);
    // The dialog still opens with the wrong parameter type; the mistake appears in the log only.
    ASSERT_TRUE(Ui().ShowDialog(WorkerDiscoverAleartUI::DialogId, std::string("4"), true));
    harness->Step(0.5);
    EXPECT_TRUE(harness->Logs().Contains("WorkerDiscoverAleartUI: the parameter is no worker row"));
    harness->Back();
    EXPECT_TRUE(redPacket->shownWith.empty());
}

// Plays the part of the special box: it opens the offer with two callbacks and records which of
// them ran, and how full the pool was at that moment.
class FreeWorkerTest : public WorkerDialogsTest {
protected:
    // Opens the free-worker offer of that level as the special box does; counts the callbacks.
    void Offer(int level) {
        game::ParamMap param;
        param["item"] = Row(level);
        // The pool size is taken inside the callback because the order matters: the opener's
        // worker has to come before the dialog's own two enter the pool. The explicit
        // std::function gives the stored value that type instead of the lambda's own.
        param["succ_callback"] = std::function<void()>([this] {
            ++succ;
            poolAtSucc = PoolSize();
        });
        param["close_callback"] = std::function<void()>([this] { ++closed; });
        ASSERT_TRUE(Ui().ShowDialog(FreeWorkerAlertUI::DialogId, param, true));
        harness->Step(0.5);
    }
    // Offer does not reset the counters, so they add up over all the offers of one test.
    int succ = 0;
    int closed = 0;
    // No pool can have the size -1, so a callback that never ran cannot look like one that found
    // an empty pool.
    int poolAtSucc = -1;
};

TEST_F(FreeWorkerTest, AVideoGivesTheOpenersWorkerThenTwoMoreThroughThePool) {
    StartGame();
    Offer(5);
    EXPECT_EQ(Usage("Worker_Auto_Special_Pop").size(), 1u);
    EXPECT_EQ(TextOf(FreeWorkerAlertUI::DialogId, "Panel/LvBG/LvText"), "5");
    EXPECT_EQ(TextOf(FreeWorkerAlertUI::DialogId, "Panel/Content"), "木工");
    EXPECT_TRUE(Ui().uiCache[FreeWorkerAlertUI::DialogId]->Owner()->FindChild("Panel/X3")->ActiveSelf());

    const int before = PoolSize();
    TapIn(FreeWorkerAlertUI::DialogId, "Panel/BtnComfirm");
    auto taps = Usage("Worker_Auto_Special_Btn");
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(Pair(taps[0], "level"), "5");
    EXPECT_EQ(succ, 0) << "nothing before the video closes";
    harness->Step(0.5);

    EXPECT_EQ(succ, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(poolAtSucc, before) << "the opener's own worker comes first";
    EXPECT_FALSE(Showing(FreeWorkerAlertUI::DialogId));
    EXPECT_EQ(Toast(), "您的5级工人已发放");
    // The pool moves both onto free board slots.
    harness->Step(0.5);
    // The test's success callback places no worker of its own, so the two level 5 workers on the
    // board are those the dialog gave. Board slots may be empty, hence the null checks.
    int onBoard = 0;
    for (const auto& item : game::MergeGameLogic::Instance().data.items)
        if (item && item->StaticData() && item->StaticData()->level == 5) ++onBoard;
    EXPECT_EQ(onBoard, 2);
    EXPECT_EQ(PoolSize(), 0);
}

TEST_F(FreeWorkerTest, AFailedVideoKeepsTheOfferAndGivingUpOrTheBackKeyEndIt) {
    Script::Set("ads.loadFails", true);
    StartGame();
    Offer(3);
    TapIn(FreeWorkerAlertUI::DialogId, "Panel/BtnComfirm");
    harness->Step(1.0);
    EXPECT_TRUE(Showing(game::NoticeUI::DialogId));
    EXPECT_TRUE(Showing(FreeWorkerAlertUI::DialogId));
    // A video that fails to load neither calls back nor fills the pool, so the player can still
    // choose.
    EXPECT_EQ(succ, 0);
    EXPECT_EQ(PoolSize(), 0);
    harness->Back();  // the notice
    harness->Step(0.5);

    TapIn(FreeWorkerAlertUI::DialogId, "Panel/BtnClose");
    EXPECT_FALSE(Showing(FreeWorkerAlertUI::DialogId));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Usage("Worker_Auto_Special_Close").size(), 1u);

    // The back key runs neither callback.
    harness->Step(0.5);
    // The counters go on from the first offer: closed stays at the 1 that the close button gave,
    // which shows that the back key added nothing.
    Offer(3);
    harness->Back();
    EXPECT_FALSE(Showing(FreeWorkerAlertUI::DialogId));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(succ, 0);
}

}  // namespace
}  // namespace offline_test
