// The claims of the welfare center and the WeChat binding when the server fails them, in the running
// game: the player is told, and nothing is paid or shown as paid.

#include <functional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "game/cash/CashApi.h"
#include "game/cash/CashController.h"
#include "game/cash/CashRecords.h"
#include "game/framework/TextConst.h"
#include "game/framework/UIManager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/welfare/WelfareCenter.h"
#include "game/welfare/WelfareCenterApi.h"
#include "game/welfare/WelfareMyReward.h"
#include "game/welfare/WelfareNewerRewardDialog.h"
#include "game/welfare/WelfarePrizeDialogs.h"
#include "sim/android/Script.h"
#include "sim/server/CashRoutes.h"
#include "sim/server/GameServer.h"
#include "sim/server/WelfareRoutes.h"
#include "tests/support/PastGuideGameTest.h"
#include "tests/support/Probes.h"

namespace side_rewards {
namespace {

using game::UIManager;
using game::WelfareCenterApi;
using Json = nlohmann::ordered_json;
using sim::server::Answer;

// Requests() compares this text whole with the recorded paths, so it must be exactly the route the
// game asks; with any other text the wait in the test would run out.
constexpr const char* kOpenIdPath = "/zuv/building/wechat/code-openid";

// The helpers are public: the roads below use them.
class ClaimFailuresTest : public test::PastGuideGameTest {
public:
    test::Harness& harness() { return *h; }
    // Loads the game scene with videos cut to 0.05 s and waits until the calls made at the start
    // are answered. A failed assertion leaves this function alone, which is why the test wraps the
    // call in ASSERT_NO_FATAL_FAILURE.
    void Boot() {
        sim::android::Script::Set("ads.playSeconds", 0.05);
        LoadGameScene();
        h->Frames(2);
        ASSERT_TRUE(Settle());
    }
    // Waits until none of the welfare and cash calls listed here is under way; false when the time
    // runs out first. With nothing under way it is true at once, so a caller that has just opened
    // something steps some frames first to let the calls start.
    bool Settle() {
        return RunUntil([] {
            return !WelfareCenterApi::IsQueryWelfareCenterInfo &&
                   !WelfareCenterApi::IsQueryWelfareCenterHotFragment &&
                   !WelfareCenterApi::IsWelfareCenterSignIn && !WelfareCenterApi::IsDoWelfareCenterTask &&
                   !WelfareCenterApi::IsWelfareCenterClaimProp && !game::CashApi::IsQueryCashTask &&
                   !game::CashApi::IsQueryWithdrawInfo;
        });
    }
    sim::server::GameServer& server() { return *h->Server(); }
    // Counts requests with exactly this path among those the server has recorded; adding the
    // comparison adds 1 for a match.
    size_t Requests(std::string_view path) {
        size_t n = 0;
        for (const auto& r : server().Requests()) n += r.path == path;
        return n;
    }
    static bool Showing(const std::string& id) { return UIManager::GetInstance().IsWindowShowing(id); }
    // Looks the window up in the UI cache, not among those on screen; Showing() answers that. Null
    // both when the id is not cached and when the cached object is not a W.
    template <class W>
    static W* Window(const std::string& id) {
        auto& cache = UIManager::GetInstance().uiCache;
        auto it = cache.find(id);
        return it == cache.end() ? nullptr : dynamic_cast<W*>(it->second.Get());
    }
    // The welfare page shown with its own calls answered; its sign-in dialog closed.
    void OpenWelfarePage() {
        game::WelfareCenter::ShowWelfareCenter();
        h->Frames(2);
        ASSERT_TRUE(Settle());
        // An answer may start a further call on a following frame, so after the first settled
        // moment two frames pass and the wait is repeated.
        h->Frames(2);
        ASSERT_TRUE(Settle());
        UIManager::GetInstance().CloseDialog(game::WelfareSignSuccessDialog::DialogId);
        h->Frames(2);
    }
};

// One claim and how to judge it. The callbacks take the plain fixture because ClaimRoadTest, which
// needs Road as its parameter, can be declared only after it.
struct Road {
    const char* name;
    const char* path;                               // the claim's route, which fails
    const char* toast;                              // what the player is told
    std::function<void(ClaimFailuresTest&)> setUp;  // before the failure is scripted
    // Runs once per kind of failure in the same game, so it must work again after an earlier claim
    // has failed.
    std::function<void(ClaimFailuresTest&)> claim;
    std::function<bool(ClaimFailuresTest&)> paid;  // what a paid claim shows
};

class ClaimRoadTest : public ClaimFailuresTest, public ::testing::WithParamInterface<Road> {};

// Fails the claim in two ways one after the other, and after both expects the road's toast, no
// sign of payment and an unchanged wallet.
TEST_P(ClaimRoadTest, AFailedClaimIsToldAndPaysNothing) {
    const Road& road = GetParam();
    ASSERT_NO_FATAL_FAILURE(Boot());
    if (road.setUp) {
        ASSERT_NO_FATAL_FAILURE(road.setUp(*this));
    }
    // Read after setUp, so that coins moved by the preparation do not count as a payment.
    const game::BigInteger coins = game::BuildGameLogic::Instance().currency.coins;
    // A claim left without an answer asks the server once more: "no answer" drops both.
    const std::vector<std::vector<Answer>> failures = {{Answer::Error(1500, "服务器错误")},
                                                       {Answer::Close(), Answer::Close()}};
    for (const std::vector<Answer>& answers : failures) {
        SCOPED_TRACE(answers.size() > 1 ? "no answer" : "refused");
        // The wait below looks for a request and a toast; leftovers from the setup or the previous
        // pass would end it before this claim had failed.
        server().ClearRequests();
        test::ClearToast();
        for (const Answer& answer : answers) server().ScriptNext(road.path, answer);
        h->Step(1.1);  // past the buttons' repeat guard
        road.claim(*this);
        ASSERT_TRUE(RunUntil([&] { return Requests(road.path) > 0 && !test::LastToast().empty(); }))
            << "requests " << Requests(road.path) << ", toast " << test::LastToast();
        // Two more frames give a reward dialog opened in error the time to show before paid()
        // looks for it.
        h->Frames(2);
        EXPECT_EQ(test::LastToast(), road.toast);
        EXPECT_FALSE(road.paid(*this));
        EXPECT_EQ(game::BuildGameLogic::Instance().currency.coins, coins);
    }
}

const Road kRoads[] = {
    {"WelfareSignInOnOpening", sim::server::kWelfareSignInPath, "网络异常，请检查网络连接", nullptr,
     [](ClaimFailuresTest& t) {
         UIManager::GetInstance().CloseDialog(game::WelfareCenter::DialogId);  // the next showing tries again
         t.harness().Frames(2);
         game::WelfareCenter::ShowWelfareCenter();
     },
     [](ClaimFailuresTest&) { return ClaimFailuresTest::Showing(game::WelfareSignSuccessDialog::DialogId); }},
    {"NewUserGift", sim::server::kWelfareDoTaskPath, "网络异常，请检查网络连接", nullptr,
     [](ClaimFailuresTest& t) {
         game::WelfareNewerRewardDialog::ShowDialog();
         t.harness().Frames(2);
         auto* offer = ClaimFailuresTest::Window<game::WelfareNewerRewardDialog>(
             game::WelfareNewerRewardDialog::DialogId);
         // A failed assertion returns from this lambda, not from the test; the claim then sends
         // nothing and the wait in the test fails as well.
         ASSERT_TRUE(offer && offer->confirmBtnVideo);
         offer->confirmBtnVideo->Press();
     },
     [](ClaimFailuresTest&) {
         // The offer pressed above is WelfareNewerRewardDialog; the sign of payment is the
         // separate WelfareNewerGetRewardDialog.
         return ClaimFailuresTest::Showing(game::WelfareNewerGetRewardDialog::DialogId);
     }},
    {"WelfareRedeem", sim::server::kWelfareClaimPropPath, "网络异常，请检查网络连接",
     [](ClaimFailuresTest& t) {
         // The 100 fragments go into the server's account before the page opens, so the page's own
         // queries already find them and its row can be redeemed.
         ASSERT_TRUE(t.server().UpdateAccountState(sim::android::Script::ConfiguredToken(), [](Json& a) {
             for (auto& f : sim::server::WelfareState(a, engine::Clock::UnixSeconds())["fragment"])
                 if (f["award_type"] == "P40") f["user_get_num"] = 100;
         }));
         ASSERT_NO_FATAL_FAILURE(t.OpenWelfarePage());
     },
     [](ClaimFailuresTest&) {
         auto* page = ClaimFailuresTest::Window<game::WelfareCenter>(game::WelfareCenter::DialogId);
         ASSERT_TRUE(page && page->myReward);
         // Returning the void call ends the lambda at the first P40 row, so FAIL is reached only
         // when no row matched.
         for (const auto& row : page->myReward->_items)
             if (row && row->model.award_type == "P40") return row->MyRewardItemClick();
         FAIL() << "no row of P40";
     },
     [](ClaimFailuresTest&) { return ClaimFailuresTest::Showing(game::WelfareFragmentGetDialog::DialogId); }},
    {"WeChatBinding", kOpenIdPath, "网络异常，请检查网络连接", nullptr,
     [](ClaimFailuresTest&) {
         // A withdrawal to WeChat by a player with no open id yet leads to the binding call, which
         // is the one that fails here.
         game::CashWithdrawGood good;
         good.show = true;
         good.goods_id = 1;
         good.bank = game::CashWithdrawGood::BANK_ORIGIN_WXPAY;
         good.amount = 30;
         game::CashController::GetInstance().DealCashWithdrawGood(good, std::nullopt);
     },
     [](ClaimFailuresTest& t) {
         // Coins say nothing about a binding, so an open id that was kept, or a withdrawal sent on
         // in spite of the failure, counts as paid. The test clears the recorded requests before
         // each pass, so the count belongs to this claim.
         return !game::CashController::GetInstance().wxOpenId().empty() ||
                t.Requests(sim::server::kDealWithdrawPath) > 0;
     }},
};

INSTANTIATE_TEST_SUITE_P(Claims, ClaimRoadTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             // The name becomes part of the test's name, so googletest needs it
                             // unique among the roads and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace side_rewards
