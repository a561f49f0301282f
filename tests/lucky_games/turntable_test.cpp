// The lucky turntable on the game scene: its entry after a special floor, the layout, the outcomes and
// their texts, and the guards of the draw.

#include <cmath>

#include "engine/text/Format.h"
#include "game/cash/CashController.h"

#include "engine/scene/Transform.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/features/BuildSpecialAwardAlertUI.h"
#include "game/features/BuildSpecialAwardResultAlertUI.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGame.h"
#include "tests/lucky_games/LuckyGamesFixture.h"

namespace lucky {
namespace {

using game::BuildSpecialAwardAlertUI;
using game::BuildSpecialAwardResultAlertUI;
using game::SpecialTableReward;

const std::string kInfo = "/selvarn/lucky/new/building/lucky-draw-2/info";
const std::string kPlay = "/selvarn/lucky/new/building/lucky-draw-2/play";
const std::string kUnlockFloor = "/zuv/building/unlock-floor/do";

class TurntableTest : public LuckyGamesTest {
protected:
    BuildSpecialAwardAlertUI* Wheel() {
        auto it = UI().uiCache.find(BuildSpecialAwardAlertUI::DialogId);
        return it == UI().uiCache.end() ? nullptr : dynamic_cast<BuildSpecialAwardAlertUI*>(it->second.Get());
    }
    void OpenWheel() {
        BuildSpecialAwardAlertUI::Show(true);
        h->Step(0.5);  // the opening animation
        ASSERT_TRUE(UI().IsWindowShowing(BuildSpecialAwardAlertUI::DialogId));
    }
    bool ResultShowing() { return UI().IsWindowShowing(BuildSpecialAwardResultAlertUI::DialogId); }
    // Taps the video button (the layout of the A/B switch off); the draw starts once the video closed.
    void TapVideo() {
        infoBefore = Requests(kInfo);
        h->Tap(kWheel + "/Panel/ConfirmBtnVideo");
    }
    bool WaitResult() {
        bool shown = Until([&] { return ResultShowing(); }, 15);
        h->Step(0.1);  // a first showing fills its widgets on the next frame
        return shown;
    }
    // Until the draw's page-info request was answered and the wheel is back at rest without a spin.
    bool WaitIdle() {
        bool idle = Until(
            [&] { return Requests(kInfo) > infoBefore && !Wheel()->isRequesting && !Wheel()->isShowing; },
            15);
        h->Step(1.0);
        return idle && !Wheel()->isShowing;
    }
    void CloseResult() {
        h->Step(0.5);
        h->Tap(kResult + "/Panel/ConfirmBtn");
        h->Step(0.5);
    }
    // The page info of a player with free draws left, or of one past the period's draws.
    void ScriptPageInfo(int freeDraw, int periodDraws) {
        Server().ScriptNext(kInfo,
                            Answer::Data({{"free_draw", freeDraw}, {"period_total_draw_num", periodDraws}}));
    }
    static Json Prize(const std::string& kind, const std::string& awardType, double num) {
        return {{"free_draw", 1},
                {"prize",
                 {{"award_num", num},
                  {"award_type", awardType},
                  {"id", 1},
                  {"image", ""},
                  {"intro", "奖品"},
                  {"kind", kind}}}};
    }
    // The wheel's angle at rest lies in the outcome's sector after two full turns.
    void ExpectLandedOn(std::vector<int> sectors) {
        float z = Wheel()->turnTableRect->LocalEulerAngles().z;
        bool in = false;
        for (int i : sectors) in = in || (z >= 60.0f * i - 810.0f && z <= 60.0f * i - 750.0f);
        EXPECT_TRUE(in) << "rest angle " << z;
    }
    size_t infoBefore = 0;

    std::vector<bool> Visible(const std::vector<std::string>& buttons) {
        std::vector<bool> out;
        for (const auto& b : buttons) out.push_back(Active(kWheel + "/Panel/" + b));
        return out;
    }
};

// The button layout by the A/B switch and the floors in business; "level" reads the highest floor in
// business, 0 when there is none.
TEST_F(TurntableTest, TheLayoutFollowsTheSwitchAndTheFloorsInBusiness) {
    struct Case {
        std::string ab;
        int floors;
        std::vector<bool> shown;  // ConfirmBtnVideo, ConfirmBtn, NormalBtn, SpecialBtnVideo
        std::string level;
    } cases[] = {{"0", 0, {true, false, false, false}, "0"},
                 {"0", 3, {true, false, false, false}, "3"},
                 {"1", 2, {false, true, false, false}, "2"},
                 {"1", 3, {false, false, true, true}, "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("switch " + c.ab + ", floors " + std::to_string(c.floors));
        h.reset();
        Boot(c.floors, {{"building_special_reward_type", c.ab}});
        OpenWheel();
        EXPECT_EQ(Visible({"ConfirmBtnVideo", "ConfirmBtn", "NormalBtn", "SpecialBtnVideo"}), c.shown);
        EXPECT_TRUE(Active(kWheel + "/Panel/CloseBtn"));
        auto shows = test::Usage("Build_Lucky_Show");
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(Pair(shows[0], "level"), c.level);
    }
}

// The confirm of a finished floor offers the turntable on every fifth floor and the red-packet box on the
// others, while the floor's red packet is still to take.
TEST_F(TurntableTest, ASpecialFloorsBuildResultOffersTheTurntable) {
    struct Case {
        int floors;
        bool turntable;
    } cases[] = {{4, false}, {5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floors));
        h.reset();
        Boot(c.floors);
        ASSERT_TRUE(Until([] { return game::RedPacketController::GetInstance().commonInfo().has_value(); }));
        UI().ShowDialog(game::BuildGameDefine::DIALOG_BUILD_GAME_RESULT);
        h->Step(0.5);
        h->Tap("Canvas/DialogRoot/BuildGameResultDialog/Panel/BtnComfirm");
        h->Step(0.5);
        EXPECT_EQ(UI().IsWindowShowing(BuildSpecialAwardAlertUI::DialogId), c.turntable);
        EXPECT_EQ(UI().IsWindowShowing(game::BuildGameDefine::DIALOG_RED_PACKET_BOX_ANIMATE), !c.turntable);
    }
}

// Each server outcome lands on its sector and names the prize; only "amount" is cash. "thanks", a free
// draw and a fragment of another prize become the coin prize, credited once when the result closes.
TEST_F(TurntableTest, EachOutcomeLandsOnItsSectorAndNamesItsPrize) {
    Boot(3);
    game::BuildGame::Instance()->SetEnabled(false);  // no income meanwhile
    const game::BigInteger coinPrize = game::BuildGameLogic::Instance().GetBuildingSpecialCoinRewardNum();
    const std::string coinText = "资金 " + game::CurrencyManager::GetSuffix(coinPrize);
    struct Case {
        std::string kind, awardType;
        double num;
        SpecialTableReward outcome;
        std::vector<int> sectors;
        std::string tip, type, numText;
    } cases[] = {
        {"amount", "amount", 0.88, SpecialTableReward::redPacket, {4}, "现金红包0.88元", "red", "0.88"},
        {"fragment",
         "mobile",
         0.5,
         SpecialTableReward::huaweiP40Fragment,
         {6},
         "P40手机碎片*0.5",
         "lucky",
         "0.5"},
        {"fragment",
         "tv",
         1.5,
         SpecialTableReward::xiaomiTVFragment,
         {3},
         "小米电视碎片*1.5",
         "lucky",
         "1.5"},
        {"fragment", "watch", 1, SpecialTableReward::coin, {2, 5}, coinText, "lucky", "0"},
        {"thanks", "thanks", 0, SpecialTableReward::coin, {2, 5}, coinText, "lucky", "0"},
        {"free_draw", "free_draw", 1, SpecialTableReward::coin, {2, 5}, coinText, "lucky", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + "/" + c.awardType);
        sim::android::PlatformRecord::Clear();
        ScriptPageInfo(3, 0);
        Server().ScriptNext(kPlay, Answer::Data(Prize(c.kind, c.awardType, c.num)));
        OpenWheel();
        TapVideo();
        ASSERT_TRUE(WaitResult());
        EXPECT_FALSE(UI().IsWindowShowing(BuildSpecialAwardAlertUI::DialogId));
        ExpectLandedOn(c.sectors);
        EXPECT_EQ(TextAt(kResult + "/Panel/Tip"), c.tip);
        auto shown = test::Usage("Build_Lucky_Result_Show");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(Pair(shown[0], "type"), c.type);
        EXPECT_EQ(Pair(shown[0], "num"), c.numText);
        EXPECT_EQ(Pair(shown[0], "level"), "3");
        // The flight ends on the target of the outcome.
        const char* target = c.outcome == SpecialTableReward::redPacket ? "/TouchAreaLeft"
                             : c.outcome == SpecialTableReward::coin    ? "/Mask"
                                                                        : "/TouchAreaRight";
        EXPECT_TRUE(Active(kResult + target));

        game::BuildGameLogic::Instance().currency.coins = game::BigInteger(0);
        CloseResult();
        game::BigInteger credited = game::BuildGameLogic::Instance().currency.coins;
        if (c.outcome == SpecialTableReward::coin) {
            EXPECT_EQ(credited, coinPrize) << "credited once";
            EXPECT_EQ(test::LastToast(), "您的" + game::CurrencyManager::GetSuffix(coinPrize) + "资金已到账");
        } else {
            EXPECT_EQ(credited, game::BigInteger(0)) << "nothing credited locally";
        }
        test::ClearToast();
    }
}

// Past 33 draws in the period, or without free draws, the wheel claims the top floor's red packet; a
// claim that fails is no cash win of 0 yuan: the wheel stays at rest with its buttons and its back key.
TEST_F(TurntableTest, TheRedPacketBranchPaysTheFloorPacketAndAFailedClaimShowsNoWin) {
    Boot(3);
    struct Case {
        int freeDraw, periodDraws;
        bool claimFails;
    } cases[] = {{3, 34, false}, {0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("free " + std::to_string(c.freeDraw) + ", period " + std::to_string(c.periodDraws));
        int cashBefore = game::CashController::GetInstance().cashAmountCache();
        size_t plays = Requests(kPlay);
        ScriptPageInfo(c.freeDraw, c.periodDraws);
        if (c.claimFails) Server().ScriptNext(kUnlockFloor, Answer::Error(1, "红包已领取"));
        OpenWheel();
        TapVideo();
        if (c.claimFails) {
            ASSERT_TRUE(WaitIdle());
            EXPECT_FALSE(ResultShowing());
            EXPECT_TRUE(Active(kWheel + "/Panel/ConfirmBtnVideo"));
            EXPECT_TRUE(Active(kWheel + "/Panel/CloseBtn"));
            h->Back();
            h->Step(0.5);
            EXPECT_FALSE(UI().IsWindowShowing(BuildSpecialAwardAlertUI::DialogId))
                << "the back key closes it";
        } else {
            ASSERT_TRUE(WaitResult());
            ExpectLandedOn({4});
            int gained = game::CashController::GetInstance().cashAmountCache() - cashBefore;
            EXPECT_GT(gained, 0);
            EXPECT_EQ(TextAt(kResult + "/Panel/Tip"),
                      "现金红包" + engine::Format::Fixed(gained / 100.0, 2) + "元");
            CloseResult();
        }
        EXPECT_EQ(Requests(kPlay), plays) << "no lottery draw";
        auto claim = Server().LastRequest(kUnlockFloor);
        ASSERT_TRUE(claim);
        Json body = Json::parse(claim->body);
        EXPECT_EQ(body.value("unlock_num", -1), 3) << "the top floor in business";
        EXPECT_EQ(body.value("is_double", false), true);
    }
}

// A draw refused for want of free draws closes the wheel; any other failure leaves it with its buttons.
TEST_F(TurntableTest, ADrawRefusedForWantOfDrawsClosesTheWheelOtherFailuresKeepIt) {
    Boot(3);
    struct Case {
        int code;
        bool closes;
    } cases[] = {{2040, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ScriptPageInfo(3, 0);
        Server().ScriptNext(kPlay, Answer::Error(c.code, "不行"));
        OpenWheel();
        TapVideo();
        ASSERT_TRUE(Until([&] { return Requests(kPlay) > 0 && !Wheel()->isRequesting; }, 15));
        h->Step(1.0);
        EXPECT_FALSE(ResultShowing());
        EXPECT_EQ(UI().IsWindowShowing(BuildSpecialAwardAlertUI::DialogId), !c.closes);
        if (!c.closes) {
            EXPECT_TRUE(Active(kWheel + "/Panel/ConfirmBtnVideo"));
            UI().CloseDialog(BuildSpecialAwardAlertUI::DialogId);
        }
        Server().ClearRequests();
    }
}

// The free button is taken once while a draw runs: one page query, one draw, one result.
TEST_F(TurntableTest, TheFreeButtonIsGuardedWhileADrawRuns) {
    Boot(2, {{"building_special_reward_type", "1"}});
    Server().ScriptNext(kInfo, Answer::Data({{"free_draw", 3}, {"period_total_draw_num", 0}}).Delay(0.5));
    Server().ScriptNext(kPlay, Answer::Data(Prize("amount", "amount", 1.5)));
    bool drew = false;
    // The free spin draws 49 times in 100 and gives coins otherwise: spin until it draws.
    for (int attempt = 0; attempt < 30 && !drew; ++attempt) {
        sim::android::PlatformRecord::Clear();
        OpenWheel();
        h->Tap(kWheel + "/Panel/ConfirmBtn");
        drew = Wheel()->isRequesting;
        if (drew) {
            h->Tap(kWheel + "/Panel/ConfirmBtn");
            h->Tap(kWheel + "/Panel/ConfirmBtn");
        }
        ASSERT_TRUE(WaitResult());
        CloseResult();
    }
    ASSERT_TRUE(drew);
    EXPECT_EQ(Requests(kInfo), 1u);
    EXPECT_EQ(Requests(kPlay), 1u);
    EXPECT_EQ(test::Usage("Build_Lucky_Result_Show").size(), 1u);
    EXPECT_EQ(test::Usage("Build_Lucky_Click").size(), 1u);
}

// A floor claim dropped because one of its kind is in flight never answers: the wheel leaves its
// requesting state at once, keeps its buttons and gives the back key back.
TEST_F(TurntableTest, AClaimDroppedForOneInFlightEndsTheRequest) {
    Boot(3);
    ScriptPageInfo(3, 34);
    game::RedPacketApi::IsGotRedPacketUnlockFloorLevel = true;
    OpenWheel();
    TapVideo();
    ASSERT_TRUE(WaitIdle());
    game::RedPacketApi::IsGotRedPacketUnlockFloorLevel = false;
    EXPECT_EQ(Requests(kUnlockFloor), 0u);
    EXPECT_FALSE(ResultShowing());
    EXPECT_TRUE(Active(kWheel + "/Panel/ConfirmBtnVideo"));
    EXPECT_TRUE(Wheel()->canBack);
    h->Back();
    h->Step(0.5);
    EXPECT_FALSE(UI().IsWindowShowing(BuildSpecialAwardAlertUI::DialogId));
}

// The back key is off while a draw runs (the local server's own page and draw) and on again at the
// next showing.
TEST_F(TurntableTest, TheBackKeyIsRestoredAfterADraw) {
    Boot(3);
    OpenWheel();
    TapVideo();
    ASSERT_TRUE(Until([&] { return Wheel()->isRequesting; }));
    h->Back();
    EXPECT_TRUE(UI().IsWindowShowing(BuildSpecialAwardAlertUI::DialogId)) << "no back key during the draw";
    ASSERT_TRUE(WaitResult());
    CloseResult();

    OpenWheel();
    h->Back();
    h->Step(0.5);
    EXPECT_FALSE(UI().IsWindowShowing(BuildSpecialAwardAlertUI::DialogId));
}

}  // namespace
}  // namespace lucky
