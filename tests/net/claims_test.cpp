// Claims on the one server-call road against the local server: request ids the server remembers, the
// one question after a lost answer, the flags of a new run.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/net/WebRequest.h"
#include "game/cash/CashApi.h"
#include "game/cash/CashProfitApi.h"
#include "game/cash/CashProfitLimitEntry.h"
#include "game/net/ApiServiceManager.h"
#include "game/net/RequestId.h"
#include "game/net/ServerCall.h"
#include "game/welfare/WelfareCenterApi.h"
#include "sim/android/Script.h"
#include "sim/server/WelfareRoutes.h"
#include "tests/net/NetFixture.h"
#include "tests/support/GameState.h"

namespace {

using game::Restwire::Object;
using nettest::NetFixture;
using sim::server::Answer;
using Json = nlohmann::json;

class ClaimsTest : public NetFixture {
protected:
    engine::WebRequest::Ptr SignIn(const std::string& token, const std::string& id) {
        auto request = engine::WebRequest::Get(Base() + sim::server::kWelfareSignInPath);
        request->SetRequestHeader("Cookie", "auth_token=" + token);
        request->SetRequestHeader(game::RequestId::HEADER, id);
        return request->Send();
    }
    int SignIns(const std::string& token) {
        auto state = server.AccountState(token);
        if (!state || !state->contains("welfare")) return 0;
        return (*state)["welfare"]["sign_in"].value("total_sign_in_num", 0);
    }
    static int Code(const engine::WebRequest::Ptr& r) {
        return Json::parse(r->Text()).value("error_code", -1);
    }
};

// A repeat of an id, at once or later, gets the first answer and changes nothing; another id is a new
// claim; the same id of another account is that account's own.
TEST_F(ClaimsTest, TheServerRunsARequestIdOncePerAccount) {
    const std::string token = sim::android::Script::ConfiguredToken();
    server.ScriptNext(sim::server::kWelfareSignInPath, Answer::Normal().Delay(0.3));
    auto first = SignIn(token, "id-1");
    auto racing = SignIn(token, "id-1");
    ASSERT_TRUE(RunUntil([&] { return first->IsDone() && racing->IsDone(); }));
    auto later = SignIn(token, "id-1");
    auto other = SignIn(token, "id-2");
    ASSERT_TRUE(RunUntil([&] { return later->IsDone() && other->IsDone(); }));
    EXPECT_EQ(Code(first), 0);
    EXPECT_EQ(racing->Text(), first->Text()) << "the repeat waited for the first answer";
    EXPECT_EQ(later->Text(), first->Text());
    EXPECT_EQ(Code(other), sim::server::kWelfareSignedToday);
    EXPECT_EQ(SignIns(token), 1);

    server.AddAccount("second-player");
    auto theirs = SignIn("second-player", "id-1");
    ASSERT_TRUE(RunUntil([&] { return theirs->IsDone(); }));
    EXPECT_EQ(Code(theirs), 0);
    EXPECT_EQ(SignIns("second-player"), 1);
}

// A claim whose answer is lost asks once more with its id and reports what the server did; a query is
// not asked again; a success without the fields the record requires is a failure.
TEST_F(ClaimsTest, AClaimAsksOnceAfterALostAnswerAndASuccessMustHoldItsFields) {
    struct Case {
        const char* name;
        Answer answer;
        bool ok;
        size_t requests;
    };
    const Case cases[] = {
        {"taken, answer lost", Answer::Normal().Drop(), true, 2},
        {"never reached the route", Answer::Close(), true, 2},
        {"empty success", Answer::Data(Json::object()), false, 1},
        {"refused", Answer::Error(sim::server::kWelfareSignedToday, "今日已签到"), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.UpdateAccountState(sim::android::Script::ConfiguredToken(),
                                  [](auto& account) { account.erase("welfare"); });
        server.ClearRequests();
        server.ScriptNext(sim::server::kWelfareSignInPath, c.answer);
        std::optional<bool> ok;
        game::WelfareCenterApi::WelfareCenterSignIn([&](bool success, auto) { ok = success; });
        ASSERT_TRUE(RunUntil([&] { return ok.has_value(); }));
        EXPECT_EQ(*ok, c.ok);
        EXPECT_EQ(server.Requests().size(), c.requests);
        EXPECT_EQ(SignIns(sim::android::Script::ConfiguredToken()), c.ok ? 1 : 0);
        EXPECT_FALSE(game::WelfareCenterApi::IsWelfareCenterSignIn);
    }

    server.ClearRequests();
    server.ScriptNext(sim::server::kWelfareInfoPath, Answer::Close());
    std::optional<bool> queried;
    game::WelfareCenterApi::QueryWelfareCenterInfo([&](bool success, auto) { queried = success; });
    ASSERT_TRUE(RunUntil([&] { return queried.has_value(); }));
    EXPECT_FALSE(*queried);
    ASSERT_EQ(server.Requests().size(), 1u) << "a query is not asked again";
    EXPECT_FALSE(server.Requests()[0].Header(game::RequestId::HEADER)) << "and carries no id";
}

// Every flag of every call enters one list: a new run clears them all, none kept by hand.
TEST_F(ClaimsTest, ANewRunClearsEveryInFlightFlag) {
    game::InFlightFlag own("ClaimsTest.own");
    for (game::InFlightFlag* flag :
         {&own, &game::WelfareCenterApi::IsWelfareCenterClaimProp, &game::CashApi::IsDealWithdraw,
          &game::CashProfitApi::IsGetFuCat, &game::CashProfitLimitEntry::isProcessGetLimitAward})
        *flag = true;
    EXPECT_EQ(game::InFlightFlag::Raised().size(), 5u);
    test::ResetGameProcess();
    EXPECT_TRUE(game::InFlightFlag::Raised().empty());
}

}  // namespace
