// The lucky turntable's period limit: the lottery draws on while the server's period count is 33 or
// less; past it the wheel pays the top floor's red packet instead and spends no chance.

#include "game/features/BuildSpecialAwardAlertUI.h"
#include "game/features/BuildSpecialAwardResultAlertUI.h"
#include "sim/server/LotteryRoutes.h"
#include "sim/server/RedPacketRoutes.h"
#include "tests/lucky_games/LuckyGamesFixture.h"

namespace lucky {
namespace {

using game::BuildSpecialAwardAlertUI;
using game::BuildSpecialAwardResultAlertUI;
using game::SpecialTableReward;

class TurntableLimitTest : public LuckyGamesTest {
protected:
    // The server's lottery state of this player.
    Json Lottery() { return Server().AccountState(Script::ConfiguredToken()).value_or(Json())["lottery"]; }
    void SetLottery(int periodDraws, int chances) {
        ASSERT_TRUE(Server().UpdateAccountState(Script::ConfiguredToken(), [&](Json& account) {
            account["lottery"]["draws"] = periodDraws;
            account["lottery"]["free_draw"] = chances;
        }));
    }
    BuildSpecialAwardResultAlertUI* Result() {
        auto it = UI().uiCache.find(BuildSpecialAwardResultAlertUI::DialogId);
        return it == UI().uiCache.end() ? nullptr
                                        : dynamic_cast<BuildSpecialAwardResultAlertUI*>(it->second.Get());
    }
    // Opens the wheel, spins it after the video and waits for the result; closes the result.
    void SpinAfterVideo() {
        BuildSpecialAwardAlertUI::Show(true);
        h->Step(0.5);
        ASSERT_TRUE(UI().IsWindowShowing(BuildSpecialAwardAlertUI::DialogId));
        h->Tap(kWheel + "/Panel/ConfirmBtnVideo");
        ASSERT_TRUE(
            Until([&] { return UI().IsWindowShowing(BuildSpecialAwardResultAlertUI::DialogId); }, 20));
        h->Step(0.6);
        ASSERT_NE(Result(), nullptr);
        outcome = Result()->tableReward;
        tip = TextAt(kResult + "/Panel/Tip");
        h->Tap(kResult + "/Panel/ConfirmBtn");
        h->Step(0.5);
        ASSERT_FALSE(UI().IsWindowShowing(BuildSpecialAwardResultAlertUI::DialogId));
    }
    SpecialTableReward outcome = SpecialTableReward::coin;
    std::string tip;
};

TEST_F(TurntableLimitTest, TheDrawAtPeriodCount33IsPlayedAndTheNextSpinPaysTheFloorPacket) {
    Boot(3);
    Script::Set("ads.playSeconds", 0.2);
    SetLottery(33, 5);
    const size_t plays = Requests(sim::server::kLotteryPlayPath);
    const size_t claims = Requests(sim::server::kUnlockFloorPath);

    // 33 draws so far: the lottery draws, spends a chance and counts the draw.
    SpinAfterVideo();
    EXPECT_EQ(Requests(sim::server::kLotteryPlayPath), plays + 1);
    EXPECT_EQ(Requests(sim::server::kUnlockFloorPath), claims);
    EXPECT_EQ(Lottery().value("draws", -1), 34);
    EXPECT_EQ(Lottery().value("free_draw", -1), 4);

    // 34 draws: the red packet of the top floor, no draw, the chances kept.
    SpinAfterVideo();
    EXPECT_EQ(Requests(sim::server::kLotteryPlayPath), plays + 1) << "no second lottery draw";
    EXPECT_EQ(Requests(sim::server::kUnlockFloorPath), claims + 1);
    EXPECT_EQ(outcome, SpecialTableReward::redPacket);
    EXPECT_EQ(tip.rfind("现金红包", 0), 0u) << tip;
    EXPECT_EQ(Lottery().value("draws", -1), 34);
    EXPECT_EQ(Lottery().value("free_draw", -1), 4);
}

}  // namespace
}  // namespace lucky
