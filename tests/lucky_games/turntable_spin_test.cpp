// The lucky turntable's spin on the game scene: once the wheel turns, the back key is ignored and the
// spin always ends in its result, which reports the amount of that spin.

#include "game/common/CurrencyManager.h"
#include "game/features/BuildSpecialAwardAlertUI.h"
#include "game/features/BuildSpecialAwardResultAlertUI.h"
#include "game/tower/BuildGame.h"
#include "tests/lucky_games/LuckyGamesFixture.h"

namespace lucky {
namespace {

using game::BuildSpecialAwardAlertUI;
using game::BuildSpecialAwardResultAlertUI;

const std::string kPlay = "/selvarn/lucky/new/building/lucky-draw-2/play";

class TurntableSpinTest : public LuckyGamesTest {
protected:
    BuildSpecialAwardAlertUI* Wheel() {
        auto it = UI().uiCache.find(BuildSpecialAwardAlertUI::DialogId);
        return it == UI().uiCache.end() ? nullptr : dynamic_cast<BuildSpecialAwardAlertUI*>(it->second.Get());
    }
    bool ResultShowing() { return UI().IsWindowShowing(BuildSpecialAwardResultAlertUI::DialogId); }
    static game::BigInteger Coins() { return game::BuildGameLogic::Instance().currency.coins; }
    static Json CashPrize() {
        return {{"free_draw", 2},
                {"prize",
                 {{"award_num", 0.88},
                  {"award_type", "amount"},
                  {"id", 1},
                  {"image", ""},
                  {"intro", "红包"},
                  {"kind", "amount"}}}};
    }
};

// The free button of the one-button layout: a cash draw first, then a coin spin with the back key
// pressed while the wheel turns. The coin spin still ends in its result, reports no cash amount and
// credits its coins when the result closes.
TEST_F(TurntableSpinTest, TheBackKeyWaitsForTheSpinWhoseResultReportsItsOwnAmount) {
    Boot(2, {{"building_special_reward_type", "1"}});
    game::BuildGame::Instance()->SetEnabled(false);  // no income meanwhile
    bool drew = false, spunCoins = false, scripted = false;
    // The free spin draws 49 times in 100 and gives coins otherwise.
    for (int attempt = 0; attempt < 40 && !spunCoins; ++attempt) {
        if (!scripted) {  // every draw wins 0.88 yuan
            Server().ScriptNext(kLotteryInfo, Answer::Data({{"free_draw", 3}, {"period_total_draw_num", 0}}));
            Server().ScriptNext(kPlay, Answer::Data(CashPrize()));
            scripted = true;
        }
        sim::android::PlatformRecord::Clear();
        BuildSpecialAwardAlertUI::Show(true);
        h->Step(0.5);
        ASSERT_TRUE(UI().IsWindowShowing(BuildSpecialAwardAlertUI::DialogId));
        h->Tap(kWheel + "/Panel/ConfirmBtn");
        const bool coins = !Wheel()->isRequesting;
        scripted = coins;
        const game::BigInteger before = Coins();
        const game::BigInteger prize = game::BuildGameLogic::Instance().GetBuildingSpecialCoinRewardNum();
        if (coins && drew) {
            ASSERT_TRUE(Wheel()->isShowing) << "the coin spin turns at once";
            h->Step(1.0);
            h->Back();
            h->Step(0.5);
            EXPECT_TRUE(UI().IsWindowShowing(BuildSpecialAwardAlertUI::DialogId)) << "the back key waits";
        }
        ASSERT_TRUE(Until([&] { return ResultShowing(); }, 15)) << "the spin ends in its result";
        h->Step(0.1);
        if (coins && drew) {
            auto shown = test::Usage("Build_Lucky_Result_Show");
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(Pair(shown[0], "type"), "lucky");
            EXPECT_EQ(Pair(shown[0], "num"), "0") << "not the cash amount of the spin before";
            EXPECT_EQ(TextAt(kResult + "/Panel/Tip"), "资金 " + game::CurrencyManager::GetSuffix(prize));
        }
        h->Step(0.5);
        h->Tap(kResult + "/Panel/ConfirmBtn");
        h->Step(0.5);
        if (coins && drew) {
            EXPECT_EQ(Coins(), before + prize);
            spunCoins = true;
        }
        if (!coins && !drew) {
            EXPECT_EQ(Wheel()->rewardNum, 0.88f);
            drew = true;
        }
    }
    EXPECT_TRUE(drew && spunCoins);
}

}  // namespace
}  // namespace lucky
