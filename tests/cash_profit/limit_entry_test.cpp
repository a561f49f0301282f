/*
 * Plays the limited-time dividend entry on the main screen against the simulated server, from a
 * locked level through its countdown to the payout. The levels are written to the server's account
 * before Boot(), and the tests then tap, step the harness clock and answer dialogs as a player
 * would. A result is read from several sides: the scene's texts, the entry's nextLevelAward, the
 * reported events and the server's account. Steps after a tap or press matter, since dialogs and
 * answers need frames to arrive before they can be read.
 */
#include "engine/ui/Button.h"
#include "game/cash/CashController.h"
#include "game/cash/CashProfitLimitDialogs.h"
#include "game/cash/CashProfitLimitEntry.h"
#include "game/framework/MTimeUtil.h"
#include "tests/cash_profit/CashProfitFixture.h"

namespace cashprofit {
namespace {

using game::CashProfitLimitEntry;
using game::LimitState;
using sim::server::Answer;

constexpr const char* kEntry = "Canvas/MainUI/CashProfitLimitEntry";
constexpr const char* kContainer = "Canvas/MainUI/CashProfitLimitEntry/LimitCash/Container";

// The helpers look the scene up again on each call and keep no pointer, so they work after
// Restart() as well as before it.
class LimitEntryTest : public CashProfitTest {
protected:
    // The server's levels: each {level, amount in fen, minutes}.
    void Levels(std::vector<std::array<int, 3>> levels) {
        // Replaces the whole level list. Amounts are in fen, so {1, 30, 1} is level 1 paying 0.3元
        // for one minute, and award false means it has not been claimed yet.
        Account([&](Json&, Json& p) {
            p["level_award"] = Json::array();
            for (auto [level, amount, minute] : levels)
                p["level_award"].push_back(
                    {{"level", level}, {"amount", amount}, {"minute", minute}, {"award", false}});
        });
    }
    // Null when the object or its component is missing, so a test asserts Entry() before it goes
    // through the pointer.
    static CashProfitLimitEntry* Entry() {
        engine::SceneObject* o = engine::FindByPath(kEntry);
        return o ? o->GetComponent<CashProfitLimitEntry>() : nullptr;
    }
    // A path that finds nothing reads as not shown, so a false result does not prove that the
    // object exists.
    static bool Shown(const std::string& path) {
        engine::SceneObject* o = engine::FindByPath(path);
        return o && o->ActiveInHierarchy();
    }
    static std::string Tip() {
        std::string path = kContainer;
        path += "/Tip/Text";
        return TextOf(engine::FindByPath(path));
    }
    // Returns a copy. Without a level in play it records a failure and gives a default award, so
    // the test goes on to its next check instead of going through null.
    game::LimitLevelAward InPlay() {
        auto* e = Entry();
        EXPECT_TRUE(e && e->nextLevelAward);
        return e && e->nextLevelAward ? *e->nextLevelAward : game::LimitLevelAward{};
    }
};

TEST_F(LimitEntryTest, ALockedLevelTellsTheFloorsItNeeds) {
    Levels({{3, 30, 1}});
    Boot();
    ASSERT_TRUE(Entry());
    EXPECT_TRUE(Shown(kContainer));
    EXPECT_EQ(Entry()->currentLevel, 1) << "no floor in business counts as level 1";
    EXPECT_EQ(InPlay().GetState(Entry()->currentLevel), LimitState::LOCKED);
    EXPECT_EQ(Tip(), "3层领分红");
    EXPECT_FALSE(Shown(std::string(kContainer) + "/Title"));
    h->Tap(kContainer);
    h->Step(0.3);
    auto* locked = Window<game::CashProfitLimitLockedDialog>(game::CashProfitLimitLockedDialog::DialogId);
    ASSERT_TRUE(locked && locked->windowShowing);
    EXPECT_EQ(locked->tipText->GetText(), "建造<size=40><color=#fa471b>3层</color></size>建筑即可领取体验");
    EXPECT_EQ(LastPairs("Time_Money_Enter_Click"),
              (std::vector<std::pair<std::string, std::string>>{{"get", "no"}, {"level", "3"}}));
    EXPECT_FLOAT_EQ(locked->panelRoot->GetTransform()->LocalPosition().y, 75) << "no native ad by default";
    h->Back();
    h->Step(0.3);
    // Leaving by Back is reported as "sys"; the countdown test closes its result dialog by the
    // button and gets "btn".
    EXPECT_EQ(LastPairs("Time_Money_Tips_Pop_Close"),
              (std::vector<std::pair<std::string, std::string>>{{"level", "3"}, {"type", "sys"}}));
}

TEST_F(LimitEntryTest, AStartedLevelCountsDownOverPlayAndAcrossARestartThenPaysDoubleOnce) {
    // Level 6 is there so that, once level 1 is claimed, the entry has a next level to move to and
    // the result dialog a higher one to name.
    Levels({{1, 30, 1}, {6, 50, 10}});
    Boot();
    ASSERT_TRUE(Entry());
    EXPECT_EQ(InPlay().GetState(1), LimitState::UNLOCK);
    EXPECT_EQ(Tip(), "领分红");
    h->Tap(kContainer);
    h->Step(0.3);
    auto* unlock = Window<game::CashProfitLimitUnlockDialog>(game::CashProfitLimitUnlockDialog::DialogId);
    ASSERT_TRUE(unlock && unlock->windowShowing);
    EXPECT_TRUE(unlock->confirmBtn->Owner()->ActiveSelf());
    EXPECT_FALSE(unlock->confirmBtnVideo->Owner()->ActiveSelf());
    // The level pays 30 fen; doubled that is 60 fen, shown as 0.6元.
    EXPECT_EQ(unlock->tipText->GetText(),
              "可体验时长1分钟，预计收益<size= 40><color=#fa471b>0.6元</color></size>")
        << "twice the amount without a video";
    unlock->confirmBtn->Press();
    h->Step(0.1);
    EXPECT_EQ(test::LastToast(), "分红已开始，倒计时结束后即可到账哦");
    EXPECT_EQ(InPlay().GetState(1), LimitState::DOING);
    EXPECT_TRUE(InPlay().needDoubleAward());
    EXPECT_FALSE(Shown(std::string(kContainer) + "/LimitTip"));
    EXPECT_TRUE(Shown(std::string(kContainer) + "/TimeTitle"));

    h->Step(20);
    // One minute less the 20 seconds played leaves about 40. The exact value is kept, because the
    // restart is compared with it and the final wait is built from it.
    const int left = InPlay().remainSeconds();
    EXPECT_NEAR(left, 40, 1);
    EXPECT_EQ(TextOf(engine::FindByPath(std::string(kContainer) + "/TimeTitle/Text")),
              game::MTimeUtil::FormatTwoWithSecond(left));
    // The counter ends at 6000 (30 fen × 200), so with a third of the time gone it must lie
    // strictly between 0 and 6000.
    const int score = game::LimitLevelAward::GetLastCashScore(1);
    EXPECT_GT(score, 0);
    EXPECT_LT(score, 6000);
    EXPECT_NE(Tip().find("元"), std::string::npos);

    // Time away does not count; the counter goes on from its stored value.
    Restart(3600);
    ASSERT_TRUE(Entry());
    // The hour away is far longer than the 40 seconds left. If it counted, the level would have
    // run out and would no longer be DOING.
    EXPECT_EQ(InPlay().GetState(Entry()->currentLevel), LimitState::DOING);
    EXPECT_NEAR(InPlay().remainSeconds(), left, 1);
    // At least the old score rather than equal to it, as the counter may already run on while the
    // game starts again.
    EXPECT_GE(game::LimitLevelAward::GetLastCashScore(1), score);

    // A tap with time left does nothing.
    server().ClearRequests();
    // The request log was cleared just before, so both this zero and the single claim found after
    // the countdown count from here.
    h->Tap(kContainer);
    h->Step(0.2);
    EXPECT_EQ(Requests(sim::server::kProfitLimitAwardPath), 0u);

    const int cashBefore = AccountState().value("cash_fen", 0);
    // Runs past the end of the countdown without a tap, so a claim sent in this time is the
    // entry's own.
    h->Step(left + 2.5);
    ASSERT_TRUE(RunUntil([] { return Showing(game::CashProfitLimitResultDialog::DialogId); }));
    EXPECT_EQ(Requests(sim::server::kProfitLimitAwardPath), 1u) << "claimed by itself, once";
    EXPECT_EQ(game::LimitLevelAward::GetLastCashScore(1), 6000) << "the doubled counter ends at amount × 200";
    auto* result = Window<game::CashProfitLimitResultDialog>(game::CashProfitLimitResultDialog::DialogId);
    EXPECT_EQ(result->numTipText->GetText(), "本次收益<size=40><color=#fa471b>0.6元</color></size>");
    EXPECT_TRUE(result->tipText->Owner()->ActiveSelf());
    EXPECT_EQ(result->tipText->GetText(), "建造6层建筑可体验更高收益哦");
    EXPECT_EQ(AccountState()["cash_fen"], cashBefore + 60);
    // The client's cached cash must agree with the server's account; both gain the doubled 60 fen.
    EXPECT_EQ(game::CashController::GetInstance().cashAmountCache(), cashBefore + 60);
    EXPECT_EQ(InPlay().level, 6) << "the next level is in play";
    EXPECT_EQ(Tip(), "6层领分红");
    h->Step(0.3);  // the dialog's first frame binds its buttons
    result->confirmBtn->Press();
    h->Step(0.3);
    EXPECT_EQ(LastPairs("Time_Money_Over_Pop_Close"),
              (std::vector<std::pair<std::string, std::string>>{{"level", "1"}, {"type", "btn"}}));
}

TEST_F(LimitEntryTest, AFailedAutomaticClaimIsNotRetriedButATapClaims) {
    Levels({{1, 30, 0}});
    Boot();
    // A level of no minutes runs no counter: start it and tap at zero.
    cat().UpdateCashProfitLimitInfo(1, [](game::LimitLevelAward& a) { a.SetDoing(true); });
    // The level was started in the cache and not through the dialog, so the entry is refreshed by
    // hand before its state is checked.
    Entry()->RefreshEntry(-1);
    EXPECT_EQ(InPlay().GetState(1), LimitState::DOING);
    EXPECT_FALSE(Entry()->isScoring);

    server().ScriptNext(sim::server::kProfitLimitAwardPath, Answer::Error(5000, "busy"));
    test::ClearToast();
    // The second argument tells an automatic claim (true) from one that is not. The next call
    // comes while this one is still waiting for its answer, and the single request counted below
    // shows that it was dropped.
    Entry()->ProcessGetLimitAward(InPlay(), true);
    Entry()->ProcessGetLimitAward(InPlay(), false);  // one claim at a time
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests(sim::server::kProfitLimitAwardPath), 1u);
    h->Step(0.1);
    EXPECT_EQ(test::LastToast(), "请求失败，稍后再试") << "the automatic claim's failure is told too";
    Entry()->ProcessGetLimitAward(InPlay(), true);
    // Read straight after the call, with no step between: a claim that had begun would still have
    // its flag set.
    EXPECT_FALSE(CashProfitApi::IsGetLimitAward) << "an automatic claim is tried once while shown";

    server().ScriptNext(sim::server::kProfitLimitAwardPath, Answer::Error(5000, "busy"));
    test::ClearToast();
    // A tap is not bound by the single automatic try. This one meets the scripted error; the next
    // finds the script used up and is paid.
    h->Tap(kContainer);
    ASSERT_TRUE(Settle());
    h->Step(0.1);
    EXPECT_EQ(test::LastToast(), "请求失败，稍后再试");
    h->Tap(kContainer);
    ASSERT_TRUE(RunUntil([] { return Showing(game::CashProfitLimitResultDialog::DialogId); }));
    auto* result = Window<game::CashProfitLimitResultDialog>(game::CashProfitLimitResultDialog::DialogId);
    // Paid once, 30 fen as 0.3元: this level was started without the unlock dialog, which is where
    // the other tests get the double.
    EXPECT_EQ(result->numTipText->GetText(), "本次收益<size=40><color=#fa471b>0.3元</color></size>");
    EXPECT_FALSE(result->tipText->Owner()->ActiveSelf()) << "the last level";
    EXPECT_TRUE(cat().cashProfitLimitInfo()->level_award->front().award);
    EXPECT_FALSE(Shown(std::string(kEntry) + "/LimitCash")) << "every level claimed";
}

TEST_F(LimitEntryTest, AnUnlockDialogThatStartsNothingAnnouncesNothing) {
    Boot();
    game::LimitLevelAward unknown;
    unknown.level = 99;
    unknown.amount = 10;
    unknown.minute = 1;
    // Two ways for the dialog to have nothing to start: no award at all, and level 99, which is
    // not among the cached levels.
    for (const auto& award : {std::optional<game::LimitLevelAward>(), std::optional(unknown)}) {
        SCOPED_TRACE(award ? "a level the cache does not hold" : "no level");
        int events = 0;
        // Added and removed within the round, so the second case counts its events from zero with
        // one listener.
        auto id = game::EventManager::Instance().AddEventListener("Event:CashProfitChangeLimitInfo",
                                                                  [&] { ++events; });
        test::ClearToast();
        cat().ShowCashProfitLimitUnlockDialog(false, award);
        h->Step(0.3);
        // Closing is the moment under test: neither the toast nor the change event may follow when
        // no level was started.
        ui().CloseDialog(game::CashProfitLimitUnlockDialog::DialogId);
        h->Step(0.1);
        EXPECT_NE(test::LastToast(), "分红已开始，倒计时结束后即可到账哦");
        EXPECT_EQ(events, 0);
        game::EventManager::Instance().RemoveEventListener("Event:CashProfitChangeLimitInfo", id);
    }
    EXPECT_FALSE(unknown.doing());
}

TEST_F(LimitEntryTest, TheVideoOfTheUnlockDialogEarnsTheDouble) {
    Levels({{1, 40, 1}});
    Boot();
    auto award = InPlay();
    for (bool watch : {false, true}) {
        SCOPED_TRACE(watch ? "watched" : "closed without the video");
        // The first round leaves the level started. Without this reset the second round's doing()
        // check would hold before the dialog did anything.
        award.SetDoing(false);
        cat().ShowCashProfitLimitUnlockDialog(true, award);
        h->Step(0.3);
        auto* unlock = Window<game::CashProfitLimitUnlockDialog>(game::CashProfitLimitUnlockDialog::DialogId);
        ASSERT_TRUE(unlock);
        EXPECT_FALSE(unlock->confirmBtn->Owner()->ActiveSelf());
        EXPECT_TRUE(unlock->confirmBtnVideo->Owner()->ActiveSelf());
        EXPECT_TRUE(unlock->getBtn->Owner()->ActiveSelf());
        EXPECT_NE(unlock->tipText->GetText().find(">0.4元<"), std::string::npos) << "the single amount";
        if (watch) {
            unlock->confirmBtnVideo->Press();
            // The video takes its own time, so the test waits for the dialog to go away instead of
            // stepping a fixed time.
            ASSERT_TRUE(RunUntil([] { return !Showing(game::CashProfitLimitUnlockDialog::DialogId); }));
        } else {
            unlock->getBtn->Press();
            h->Step(0.3);
        }
        EXPECT_TRUE(award.doing());
        // Both ways start the level, but only the watched video doubles it: 40 fen stay 40 in the
        // first round and become due twice in the second.
        EXPECT_EQ(award.needDoubleAward(), watch);
    }
}

}  // namespace
}  // namespace cashprofit
