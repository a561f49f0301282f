/*
 * Plays the flying gift through in the running game, from the wait before a flight to the reward
 * in the player's hands. FlyingGiftTest steers the scene's GiftManager through its public fields,
 * which shortens waits and picks kinds, then taps the gift and the dialog it opens. GiftDialogTest
 * leaves the manager out and opens the same dialog with parameters of its own, counting the
 * callbacks. The outcome is read from the dialog's texts, the wallet, the server's requests and
 * the platform's records. Worker level, red packet allowance and the manager's turn are shared
 * game state, so a test sets those it depends on before a gift appears.
 */
#include <functional>
#include <string>

#include "engine/scene/Transform.h"
#include "game/cash/CashController.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/features/GiftManager.h"
#include "game/features/GiftRewardAleartUI.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ParamMap.h"
#include "game/framework/TextConst.h"
#include "game/merge/MergeItemSData.h"
#include "game/redpacket/RedPacketController.h"
#include "sim/server/GameServer.h"
#include "sim/server/RedPacketRoutes.h"
#include "tests/side_rewards/SideRewardsFixture.h"
#include "tests/support/Probes.h"

namespace side_rewards {
namespace {

using game::GiftManager;
using game::GiftType;

constexpr const char* kUfo = "Canvas/GiftManager/UFO";
// The route that claims a red packet; the tests script its failures and count its requests by this
// path.
constexpr const char* kGiftPath = "/zuv/building/gift-rain/s3/do";

class FlyingGiftTest : public SideRewardsTest {
protected:
    // The base SetUp must come first: it starts the game scene, and the manager is an object of
    // that scene.
    void SetUp() override {
        SideRewardsTest::SetUp();
        gift = GiftManager::Instance();
        ASSERT_NE(gift, nullptr) << "the game scene holds the flying gift";
    }
    // The server's flying-gift allowance as the stored common information holds it.
    static void RedPackets(int claimed, int max) {
        // Fills in just the flying-gift part and leaves the rest of the information at its
        // defaults. With claimed equal to max no red packet is left to offer.
        game::CommonInfo info;
        info.gift_rain_s3 = game::GiftInfo{};
        info.gift_rain_s3->total_num = claimed;
        info.gift_rain_s3->total_max_num = max;
        game::RedPacketController::GetInstance().SetCommonInfo(info);
    }
    bool UfoShown() const { return h->Find(kUfo)->ActiveSelf(); }
    // Starts a flight of `kind` and taps the gift.
    void TapGiftOf(GiftType kind) {
        // The kind is set directly, not chosen by CheckGiftType(), so neither the allowance nor
        // the turn matters. That call also sets currentRedPacketIndex, so a test that wants a
        // certain packet sets the index itself.
        gift->currentGiftType = kind;
        gift->AppearUFO();
        h->Step(0.2);
        h->Tap(kUfo);
        h->Step(0.5);
    }
    // Counts workers both on the merge board, where empty places are null, and in the tower's
    // worker pool, since a granted worker may land in either. The pool holds ids, so there the id
    // of the level's static row is compared.
    int WorkersOfLevel(int level) const {
        int n = 0;
        for (const auto& item : game::MergeGameLogic::Instance().data.items)
            if (item && item->StaticData() && item->StaticData()->level == level) ++n;
        for (int id : game::BuildGameLogic::Instance().data->workerPool) {
            auto row = game::MergeGameLogic::Instance().GetStaticMergItemDataByLevel(level);
            n += row && row->id == id;
        }
        return n;
    }
    GiftManager* gift = nullptr;
};

TEST_F(FlyingGiftTest, GiftsFlyFromWorkerLevelSevenAfterSixtySecondsThenEveryTwoOrThreeMinutes) {
    game::MergeGameLogic::Instance().UpdateDiscoverLevel(6);
    // The wait does not run below level 7: the 2 s at level 6 leave the timer at 59, and 1.1 s at
    // level 7 then bring it to about 60.1, past the first wait of 60 s.
    gift->timer = 59;
    h->Step(2);
    EXPECT_FALSE(UfoShown()) << "no gift below worker level 7";

    game::MergeGameLogic::Instance().UpdateDiscoverLevel(7);
    h->Step(1.1);
    ASSERT_TRUE(UfoShown());
    EXPECT_TRUE(gift->timePause);
    EXPECT_EQ(Usage("Airplane_Show").size(), 1u);
    const float timerWhileFlying = gift->timer;
    // The flight takes 40 s, so this looks just past its middle, where the gift has turned; the 20
    // s that follow end just past 40 s.
    h->Step(20.5);
    EXPECT_FLOAT_EQ(gift->timer, timerWhileFlying) << "the wait stops while a gift flies";
    EXPECT_LT(h->Find(kUfo)->GetTransform()->LocalScale().x, 0) << "mirrored after the second leg";
    h->Step(20);
    EXPECT_FALSE(UfoShown()) << "an untapped gift flies off after 40 s";
    EXPECT_FLOAT_EQ(gift->appearTime, GiftManager::UntappedAppearTime);

    // Puts the timer half a second before the end of the new wait, so that 1 s of stepping brings
    // the next gift without playing through the whole gap.
    gift->timer = GiftManager::UntappedAppearTime - 0.5f;
    h->Step(1);
    ASSERT_TRUE(UfoShown());
    h->Tap(kUfo);
    h->Step(0.5);
    EXPECT_FALSE(UfoShown());
    EXPECT_FLOAT_EQ(gift->appearTime, GiftManager::TappedAppearTime);
    EXPECT_TRUE(Showing("GiftRewardAlertUI"));
    EXPECT_EQ(Usage("Airplane_Click").size(), 1u);
}

// CheckGiftType() is called without flying anything, so the claimed count stays as set. At 0 of
// 50, red packets take every other turn and the turns between go to coins and workers alternately;
// at 50 of 50, coins and workers alternate alone.
TEST_F(FlyingGiftTest, KindsAlternateRedPacketsWithCoinsAndWorkersWhileTheServerAllowsThem) {
    struct Case {
        int claimed, max;
        std::vector<GiftType> kinds;
    } cases[] = {{0,
                  50,
                  {GiftType::RedPacket, GiftType::Money, GiftType::RedPacket, GiftType::Worker,
                   GiftType::RedPacket, GiftType::Money}},
                 {50, 50, {GiftType::Money, GiftType::Worker, GiftType::Money, GiftType::Worker}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimed);
        RedPackets(c.claimed, c.max);
        // Both fields carry the turn over from one call to the next, so they are put back for each
        // case; otherwise the second list would start wherever the first one ended.
        gift->giftIndex = 0;
        gift->normalGiftType = GiftType::Money;
        for (GiftType kind : c.kinds) {
            gift->CheckGiftType();
            EXPECT_EQ(gift->currentGiftType, kind);
        }
    }
}

TEST_F(FlyingGiftTest, EachKindGrantsItsRewardAfterTheVideo) {
    game::MergeGameLogic::Instance().UpdateDiscoverLevel(9);

    const BigInteger coins = Coins();
    // The coin gift is worth four times the base price of the worker the shop offers now; it is
    // worked out before the gift is taken, as is the wallet it is compared with.
    const BigInteger price = ShopBasePrice() * 4;
    TapGiftOf(GiftType::Money);
    EXPECT_EQ(TextIn("GiftRewardAlertUI/Panel/Info/Money/Tip"),
              "+ " + game::CurrencyManager::GetSuffix(price));
    TapIn("GiftRewardAlertUI/Panel/ConfirmBtn", 1.0);
    EXPECT_FALSE(Showing("GiftRewardAlertUI"));
    EXPECT_EQ(Coins(), coins + price);

    // With level 9 discovered, the gift holds workers of level 9 - 2 = 7. The ones already there
    // are counted first, so the check is on the four added.
    const int workers = WorkersOfLevel(7);
    TapGiftOf(GiftType::Worker);
    EXPECT_EQ(TextIn("GiftRewardAlertUI/Panel/Info/Worker/LvBG/LvText"), "7");
    TapIn("GiftRewardAlertUI/Panel/ConfirmBtn", 1.0);
    EXPECT_EQ(WorkersOfLevel(7), workers + 4) << "four workers two levels below the discovered one";

    RedPackets(0, 50);
    // Index 0 is the first packet, priced 0.15.
    gift->currentRedPacketIndex = 0;
    // Drops earlier requests, so the wait below can be ended only by this gift's claim.
    h->Server()->ClearRequests();
    TapGiftOf(GiftType::RedPacket);
    EXPECT_EQ(TextIn("GiftRewardAlertUI/Panel/Info/RedPacket/Tip"), "0.2元") << "0.15 with one decimal";
    TapIn("GiftRewardAlertUI/Panel/ConfirmBtn", 1.0);
    ASSERT_TRUE(test::RunUntil(*h, [&] { return h->Server()->LastRequest(kGiftPath).has_value(); }));
    EXPECT_EQ(Usage("Airplane_Pop_Get").size(), 3u);
}

// A red packet won with a video and then not paid stays on offer, without a second video, until paid.
TEST_F(FlyingGiftTest, AWonRedPacketWhoseClaimFailedIsOfferedAgainWithoutAnotherVideo) {
    game::MergeGameLogic::Instance().UpdateDiscoverLevel(9);
    RedPackets(0, 50);
    gift->currentRedPacketIndex = 0;
    h->Server()->ClearRequests();
    // The balance is in fen, the unit of kGiftFen, so the sum can be compared exactly once the
    // packet is paid.
    const int balance = game::CashController::GetInstance().cashAmountCache();
    // The records are cleared before the flight, because the counts of videos and confirmations at
    // the end cover the whole test.
    PlatformRecord::Clear();
    TapGiftOf(GiftType::RedPacket);
    const std::string shown = TextIn("GiftRewardAlertUI/Panel/Info/RedPacket/Tip");
    using sim::server::Answer;
    // A claim left without an answer asks once more: "no answer" drops both.
    for (const std::vector<Answer>& answers : std::vector<std::vector<Answer>>{
             {Answer::Error(1500, "服务器错误")}, {Answer::Close(), Answer::Close()}}) {
        // The first pass plays the video and has its claim refused; the second claims without a
        // video and uses up both dropped answers, its own and that of the repeated request.
        for (const Answer& answer : answers) h->Server()->ScriptNext(kGiftPath, answer);
        test::ClearToast();
        TapIn("GiftRewardAlertUI/Panel/ConfirmBtn", 0.2);
        ASSERT_TRUE(test::RunUntil(*h, [&] { return !test::LastToast().empty(); }));
        h->Step(1.1);  // the offer again, past the button's repeat guard
        EXPECT_TRUE(Showing("GiftRewardAlertUI")) << "offered again";
        EXPECT_EQ(test::LastToast(), game::TextConst::NETWORK_ERROR);
        EXPECT_EQ(TextIn("GiftRewardAlertUI/Panel/Info/RedPacket/Tip"), shown) << "the same packet";
        EXPECT_EQ(TextIn("GiftRewardAlertUI/Panel/ConfirmBtn/Text"), "领取") << "no video this time";
        EXPECT_FALSE(Dialog("GiftRewardAlertUI/Panel/ConfirmBtn/AdIcon")->ActiveSelf());
        EXPECT_EQ(game::CashController::GetInstance().cashAmountCache(), balance);
    }
    // No scripted answer is left for the route, so this claim reaches the server's normal handling
    // and is paid.
    TapIn("GiftRewardAlertUI/Panel/ConfirmBtn", 0.2);
    ASSERT_TRUE(test::RunUntil(*h, [&] {
        return game::CashController::GetInstance().cashAmountCache() == balance + sim::server::kGiftFen;
    }));
    EXPECT_EQ(PlatformRecord::Count("showIncentive"), 1u) << "one video for the packet";
    // There is a record for each of the three taps on the confirm button, although just the first
    // played a video.
    EXPECT_EQ(Usage("Airplane_Pop_Get").size(), 3u);
    h->Step(0.5);
    EXPECT_FALSE(Showing("GiftRewardAlertUI"));
    size_t claims = 0;
    for (const auto& r : h->Server()->Requests()) claims += r.path == kGiftPath;
    EXPECT_EQ(claims, 4u) << "the refused claim, the unanswered one asked again, the paid one";

    // The right to claim without a video belonged to the paid packet and must not pass to the next
    // gift, so the button has its usual text and icon again.
    TapGiftOf(GiftType::Money);
    EXPECT_EQ(TextIn("GiftRewardAlertUI/Panel/ConfirmBtn/Text"), "看视频领取")
        << "the next gift asks its video";
    EXPECT_TRUE(Dialog("GiftRewardAlertUI/Panel/ConfirmBtn/AdIcon")->ActiveSelf());
}

// The count of packets already claimed selects the price: 0 gives 0.15 and the later ones 0.1. A
// count as high as 40 still gives 0.1.
TEST_F(FlyingGiftTest, TheRedPacketPriceStaysInItsTableForAnyServerCount) {
    struct Case {
        int claimed;
        float price;
        const char* shown;
    } cases[] = {
        {0, 0.15f, "0.2元"}, {1, 0.1f, "0.1元"}, {2, 0.1f, "0.1元"}, {3, 0.1f, "0.1元"}, {40, 0.1f, "0.1元"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimed);
        RedPackets(c.claimed, 50);
        // Turn 0 is a red packet's turn while the allowance lasts. The allowance has to be stored
        // before CheckGiftType(), which takes the packet's index from it.
        gift->giftIndex = 0;
        gift->CheckGiftType();
        ASSERT_EQ(gift->currentGiftType, GiftType::RedPacket);
        // The index follows the server's count unlimited, 40 staying 40, so it is RedPacketPrice()
        // that has to keep within the table.
        EXPECT_EQ(gift->currentRedPacketIndex, c.claimed);
        EXPECT_FLOAT_EQ(gift->RedPacketPrice(), c.price);
        gift->AppearUFO();
        h->Step(0.2);
        h->Tap(kUfo);
        h->Step(0.5);
        EXPECT_EQ(TextIn("GiftRewardAlertUI/Panel/Info/RedPacket/Tip"), c.shown);
        // Gives the packet up, so the next case starts with the dialog closed and nothing won.
        TapIn("GiftRewardAlertUI/Panel/CancelBtn");
    }
}

// The dialog as any opener uses it.
class GiftDialogTest : public SideRewardsTest {
protected:
    // Opens the dialog with the case's parameters plus two callbacks that count in this fixture.
    // The counters are not reset here, so a test that opens the dialog again either clears them or
    // expects the running total.
    void Open(const game::ParamMap& extra) {
        game::ParamMap param = extra;
        param["succ_callback"] = std::function<void()>([this] { ++succ; });
        param["close_callback"] = std::function<void()>([this] { ++closed; });
        UI().ShowDialog(game::BuildGameDefine::DIALOG_GIFT_REWARD, param, true);
        h->Step(0.5);
        ASSERT_TRUE(Showing("GiftRewardAlertUI"));
    }
    // Reads the view's own active flag, so it tells which view the dialog chose.
    bool Shown(const char* view) const {
        return Dialog(std::string("GiftRewardAlertUI/Panel/Info/") + view)->ActiveSelf();
    }
    int succ = 0, closed = 0;
};

// Kinds 2 and 3 share the red packet view but differ in what they report: kind 3 has an empty
// source and a video placement of its own. The price 0.25 lies exactly halfway between two tenths
// and must show as 0.3; formatting that rounds halves to even would give 0.2.
TEST_F(GiftDialogTest, EachKindShowsItsViewAndUsesItsVideo) {
    auto worker3 = game::MergeGameLogic::Instance().GetStaticMergItemDataByLevel(3);
    ASSERT_TRUE(worker3);
    struct Case {
        game::ParamMap param;
        const char* view;
        const char* tipPath;
        std::string tip;
        const char* source;
        int placement;
    } cases[] = {
        {{{"giftType", std::string("0")}, {"price", std::string("1000")}},
         "Money",
         "Money/Tip",
         "+ 1000",
         "coin",
         1000129},
        {{{"giftType", std::string("1")}, {"level", std::string("3")}},
         "Worker",
         "Worker/Name",
         worker3->title,
         "worker",
         1000129},
        {{{"giftType", std::string("2")}, {"redpacket_price", std::string("0.25")}},
         "RedPacket",
         "RedPacket/Tip",
         "0.3元",
         "redpacket",
         1000129},
        {{{"giftType", std::string("3")}, {"redpacket_price", std::string("0.5")}},
         "RedPacket",
         "RedPacket/Tip",
         "0.5元",
         "",
         1000115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view + std::string(" ") + c.source);
        // Cleared before opening, because the show record is written as the dialog opens and is
        // compared below as the complete list.
        PlatformRecord::Clear();
        succ = 0;
        Open(c.param);
        // Checks the two other views as well, since one left active from the previous case would
        // lie over the right one.
        for (const char* view : {"Money", "Worker", "RedPacket"})
            EXPECT_EQ(Shown(view), std::string(view) == c.view);
        EXPECT_EQ(TextIn(std::string("GiftRewardAlertUI/Panel/Info/") + c.tipPath), c.tip);
        EXPECT_EQ(Usage("Airplane_Pop_Show"), (std::vector<Pairs>{{{"source", c.source}}}));
        TapIn("GiftRewardAlertUI/Panel/ConfirmBtn", 1.0);
        EXPECT_EQ(succ, 1);
        EXPECT_FALSE(Showing("GiftRewardAlertUI"));
        auto shows = PlatformRecord::Calls("showIncentive");
        ASSERT_EQ(shows.size(), 1u);
        // The second argument of the recorded call is the placement.
        EXPECT_EQ(shows[0].args[1].AsInt(), c.placement);
    }
}

TEST_F(GiftDialogTest, AFailedVideoKeepsTheOfferGivingUpRunsTheCloseCallbackAndBackRunsNeither) {
    Script::Set("ads.loadFails", true);
    Open({{"giftType", std::string("0")}, {"price", std::string("1000")}});
    TapIn("GiftRewardAlertUI/Panel/ConfirmBtn", 1.0);
    EXPECT_TRUE(UI().IsWindowShowing(game::NoticeUI::DialogId));
    EXPECT_TRUE(Showing("GiftRewardAlertUI"));
    EXPECT_EQ(succ, 0);
    // The notice about the failed video has to be closed first, so that the cancel button of the
    // offer behind it can be tapped.
    UI().CloseDialog(game::NoticeUI::DialogId);
    h->Step(0.5);
    ASSERT_TRUE(Showing("GiftRewardAlertUI"));
    TapIn("GiftRewardAlertUI/Panel/CancelBtn");
    EXPECT_FALSE(Showing("GiftRewardAlertUI"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Usage("Airplane_Pop_Giveup"), (std::vector<Pairs>{{{"source", "coin"}}}));

    Open({{"giftType", std::string("0")}, {"price", std::string("1000")}});
    h->Back();
    h->Step(0.5);
    EXPECT_FALSE(Showing("GiftRewardAlertUI"));
    // Still the 1 from the cancel button above: the back key closes the dialog without the close
    // callback and without a second give-up record.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Usage("Airplane_Pop_Giveup").size(), 1u);
}

TEST_F(GiftDialogTest, WithTheGiftAdSwitchTheBodyRisesAndTheNativeAdComesAndGoes) {
    struct Case {
        const char* value;
        float y;
        size_t shown;
    } cases[] = {{"0", 0, 0}, {"1", 200, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        nlohmann::json ab = nlohmann::json::object();
        ab["gift_ad"] = c.value;
        Script::Set("ab", ab);
        // The native ad is ready in both cases, so when none is shown with the switch at 0, the
        // switch is the reason and not a missing ad.
        Script::Set("ads.cache.1000401", true);
        PlatformRecord::Clear();
        Open({{"giftType", std::string("0")}, {"price", std::string("10")}});
        EXPECT_FLOAT_EQ(Dialog("GiftRewardAlertUI/Panel")->GetTransform()->LocalPosition().y, c.y);
        EXPECT_EQ(PlatformRecord::Count("showNativeAd"), c.shown);
        TapIn("GiftRewardAlertUI/Panel/CloseBtn");
        // Looks at the area's own flag: once the dialog is closed, a check through the hierarchy
        // would pass even if the area had been left on.
        EXPECT_FALSE(Dialog("GiftRewardAlertUI/AdArea")->ActiveSelf());
    }
}

}  // namespace
}  // namespace side_rewards
