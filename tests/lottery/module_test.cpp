/*
 * Hosts the lottery module in the booted game and checks both directions of the link between them.
 * LotterySim plays the module's side: it reads configuration, plays videos, spins, taps and closes
 * pages, and it records what reached it. The tests then compare that record with the game's own
 * state in Lottery, TaskHelper and the event bus. Work that starts on the module's side reaches
 * the main thread later, so a test runs some frames, or runs until a condition holds, before it
 * looks at the result.
 */
#include <atomic>

#include "engine/core/MainThread.h"
#include "game/cash/CashController.h"
#include "game/framework/UIManager.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/RouteHelper.h"
#include "game/tower/GameLifeCycle.h"
#include "game/welfare/TaskHelper.h"
#include "tests/lottery/LotteryFixture.h"

namespace lottery {
namespace {

using game::Lottery;

class ModuleTest : public LotteryTest {
protected:
    // n merges counted today.
    static void MergesToday(int n) {
        // One call counts one merge, so the loop goes through the game's own counter instead of
        // writing a total. With n at 0 the count stays as it was.
        for (int i = 0; i < n; ++i) game::TaskHelper::ToggleTaskProgress(game::TaskHelper::KEY_MERGE_WORKER);
    }
    // The result points into the caller's vector, so the rows must be kept in a local for as long
    // as it is used. The first row with the id wins, and null means there is none.
    static const sim::android::LotteryTaskRow* Row(const std::vector<sim::android::LotteryTaskRow>& rows,
                                                   const std::string& id) {
        for (const auto& r : rows)
            if (r.taskId == id) return &r;
        return nullptr;
    }
};

TEST_F(ModuleTest, TheGameHostsTheModuleWithItsConfiguration) {
    Boot();
    ASSERT_TRUE(LotterySim::Initialised());
    EXPECT_TRUE(LotterySim::Subscribed());
    struct Case {
        const char* method;
        std::string value;
    };
    // The local server's address is known only at run time, so the two page addresses are built
    // from it. The other values are fixed text, and booleans and numbers are compared as text too.
    const std::string base = server().BaseUrl();
    for (const Case& c :
         {Case{"getBaseUrl", base + "/selvarn/lucky/new/building/"},
          Case{"getBaseFragTaskUrl", base + "/zuv/building/fragments/"}, Case{"getNativeAdId", "0"},
          Case{"getRewardAdId", "1000179"}, Case{"getSignRewardAdId", "1000180"},
          Case{"getCardRewardAdId", "1000181"}, Case{"getPemloNativeAdId", "1000203"},
          Case{"getNewUserGiftBubbleRewardAdId", "1000236"}, Case{"getManulSign", "true"},
          Case{"enableShowCardWhenEnter", "false"}, Case{"getRequestExpParams", "[]"},
          Case{"fragTaskStyle", "0"}, Case{"enableLotteryNewUserBubble", "true"}}) {
        SCOPED_TRACE(c.method);
        EXPECT_EQ(LotterySim::ConfigValue(c.method).value_or("<none>"), c.value);
    }
    EXPECT_TRUE(Lottery::GetInstance().isConfigValid());
    EXPECT_TRUE(LotterySim::ProxiesCalledOnUiThread());
    // The rule pages of the other features open in the module.
    Lottery::GetInstance().gotoRuleActivity("building_fuli", std::string("fuli_main"));
    auto pages = LotterySim::RulePages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].first, "building_fuli");
    EXPECT_EQ(pages[0].second, std::optional<std::string>("fuli_main"));
}

TEST_F(ModuleTest, ProxiesCalledOnTheModulesThreadDoTheirWorkOnTheMainThread) {
    Boot();
    // Who heard the events, and on which thread.
    std::vector<std::string> heard;
    // Joined with && at each event, so a single call on another thread leaves it false to the end.
    bool allOnMain = true;
    auto& bus = game::EventManager::Instance();
    bus.AddEventListener(game::BuildGameDefine::EVENT_REWARD_ADS_ACTION, [&](const game::EventArgs* e) {
        allOnMain = allOnMain && engine::MainThread::IsMainThread();
        // Arguments of another type give null here and are recorded as "ad-1", which the exact
        // comparison below then reports.
        auto* ads = game::EventArgs::As<game::AdsEventArgs>(e);
        heard.push_back("ad" + std::to_string(ads ? static_cast<int>(ads->action) : -1));
    });
    bus.AddEventListener(game::BuildGameDefine::EVENT_LOTTERY_DRAW, [&] {
        allOnMain = allOnMain && engine::MainThread::IsMainThread();
        heard.push_back("draw");
    });
    // Read before the video plays, so the later check asks for one more, whatever the start-up
    // left in the counter.
    const int videos = game::TaskHelper::GetTaskProgress(game::TaskHelper::KEY_APP_ALL_VIDEO);

    LotterySim::PlayVideo();
    LotterySim::SendEvent("OnSomethingElse");
    // An event name other than a draw must not set the flag. Checked before the spin, so the true
    // value further down can only come from the spin.
    EXPECT_FALSE(Lottery::GetInstance().hasLottery);
    LotterySim::SpinWheel();
    h->Frames(2);
    // The whole list is compared: one video gives actions 0, 1 and 2 in that order, then the spin
    // gives one draw. A repeated, missing or swapped event fails.
    EXPECT_EQ(heard, (std::vector<std::string>{"ad0", "ad1", "ad2", "draw"}));
    EXPECT_TRUE(allOnMain);
    EXPECT_TRUE(Lottery::GetInstance().hasLottery) << "a draw of the module was played";
    EXPECT_EQ(game::TaskHelper::GetTaskProgress(game::TaskHelper::KEY_APP_ALL_VIDEO), videos + 1)
        << "the module's video counts like the game's own";

    // The rule button of a module page opens the lucky draw's rule, without a source.
    LotterySim::TapRule();
    h->Frames(2);
    auto pages = LotterySim::RulePages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].first, "building_lucky_draw_2");
    EXPECT_FALSE(pages[0].second);

    // A page that stops asks for the phone fragments; the answer is stored on the main thread.
    Script::Set("lottery.fragment", {{"user_get_num", 2.5}, {"min_claim_num", 12}});
    Lottery::GetInstance().startFragTaskActivity("fuli_main");
    h->Frames(2);
    EXPECT_EQ(LotterySim::OpenPageSource(), std::optional<std::string>("fuli_main"));
    LotterySim::ClosePage();
    // The answer comes at no fixed frame, so this waits for the scripted minimum of 12 before the
    // count of 2.5 is read.
    ASSERT_TRUE(RunUntil([] { return Lottery::MobileFragmentMax() == 12; }));
    EXPECT_FLOAT_EQ(Lottery::MobileFragmentCount(), 2.5f);
    EXPECT_TRUE(LotterySim::ProxiesCalledOnUiThread());
}

TEST_F(ModuleTest, TheFragmentTaskPageAsksTheGamesTaskRulesAndSendsThePlayerBackForUndoneTasks) {
    Boot();
    // 35 is well above the 20 the task needs, which shows that the title stops at 20/20 and does
    // not read 35/20.
    MergesToday(35);
    h->Frames(2);  // the main thread's snapshot catches up
    Lottery::GetInstance().startFragTaskActivity("lottery");
    h->Frames(2);
    auto rows = LotterySim::PageRows();
    ASSERT_EQ(rows.size(), 4u);
    struct Case {
        const char* taskId;
        std::optional<std::string> title;
        std::optional<std::string> action;
        bool ready;
    };
    for (const Case& c : {Case{"watch_ad", "观看视频", std::nullopt, true},
                          Case{"compound_building_20", "合成工人20次(20/20)", "领取", true},
                          Case{"unlock_floor_2", "修建2层建筑", "去修建", false},
                          Case{"unlock_floor_5", "修建5层建筑", "去修建", false}}) {
        SCOPED_TRACE(c.taskId);
        const auto* row = Row(rows, c.taskId);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->visible);
        EXPECT_EQ(row->title, c.title);
        EXPECT_EQ(row->action, c.action);
        EXPECT_EQ(row->ready, c.ready);
    }
    // A ready task is claimed by the module; an undone one sends the player back to the tower.
    LotterySim::TapTask("compound_building_20");
    LotterySim::TapTask("watch_ad");
    h->Frames(2);
    // Both taps were on ready rows, but only the merge task is reported as completed by the tap.
    // The video row has no action text either, and neither tap closes the page.
    EXPECT_EQ(LotterySim::CompletedTasks(), std::vector<std::string>{"compound_building_20"});
    EXPECT_FALSE(LotterySim::PageFinished());
    LotterySim::TapTask("unlock_floor_5");
    h->Frames(2);
    EXPECT_TRUE(LotterySim::PageFinished());
    EXPECT_FALSE(LotterySim::OpenPageSource()) << "the page went away";
}

TEST_F(ModuleTest, TheStartUpQuerySetsTheCardBubblesFromTheWelfareCardTask) {
    Boot();
    Lottery& lottery = Lottery::GetInstance();
    // A new account's "welfare_card" task: 10 a day, none taken.
    EXPECT_EQ(lottery.cardMaxCount, sim::server::kLotteryCardsPerDay);
    EXPECT_EQ(lottery.currentCardCount, 0);
    // Uses up the day's cards in the game's own count, from 0 to the maximum, so no bubble is due.
    for (int i = 0; i < sim::server::kLotteryCardsPerDay; ++i) lottery.CardRewardGeted();
    EXPECT_FALSE(lottery.NeedCreateCardBubble());
    Account([](Json& l) {
        for (auto& t : l["tasks"])
            if (t["task_id"] == "welfare_card") t["user_current_num"] = 4;
    });
    lottery.QuaryLotteryInfoData();
    // The server's 4 replaces the local count of 10. As 4 is below the daily 10, a bubble is due
    // again.
    ASSERT_TRUE(RunUntil([&] { return lottery.currentCardCount == 4; }));
    EXPECT_TRUE(lottery.NeedCreateCardBubble());
}

TEST_F(ModuleTest, TheExitDialogOffersTheLuckyDrawOnlyUntilADrawWasPlayed) {
    // Scripted before Boot, so the start-up already runs with this value.
    Script::Set("ab", {{"welfare_center", "0"}});
    Boot();
    game::CashController::GetInstance().hasEnterCashPageInLifecycle = true;
    game::GameLifeCycle* life = game::GameLifeCycle::GetGameContext();
    ASSERT_NE(life, nullptr);
    auto& ui = game::UIManager::GetInstance();
    // The undrawn round has to come first, because the draw played in the second round stays known
    // for the rest of the run.
    for (bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "after a draw of the module" : "no draw yet");
        if (drawn) LotterySim::SpinWheel();
        h->Frames(2);
        // Cleared in each round, so the dialog shown in the first one cannot be the reason that
        // the second shows none.
        life->hasShowExitDialogInLifecycle = false;
        h->Back();
        h->Step(0.5);
        EXPECT_EQ(ui.IsWindowShowing(game::BuildGameDefine::DIALOG_EXIT_TIP), !drawn);
        ui.CloseDialog(game::BuildGameDefine::DIALOG_EXIT_TIP);
        h->Step(0.5);
    }
}

}  // namespace
}  // namespace lottery
