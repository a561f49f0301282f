/*
 * Drives login, the openid exchange, sharing and the app id check through the simulated messaging
 * app. A login yields a one-time code, GetWXOpenId trades that code at the local server for the
 * account's openid, and the cash controller already holds the openid when the caller is answered.
 * Results arrive through callbacks on later frames, so the tests step or run until a callback has
 * set a local variable.
 */
#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/MainThread.h"
#include "game/cash/CashController.h"
#include "game/platform/WXApi.h"
#include "game/platform/WXController.h"
#include "tests/startup/StartupFixture.h"

namespace startup_test {
namespace {

class WXTest : public StartupTest {
protected:
    // A login through the simulated messaging app: the code, or none when it failed.
    std::optional<std::string> LogIn(bool* onMainThread = nullptr) {
        std::optional<std::string> code;
        bool failed = false;
        game::WXController::GetInstance().Login(
            [&](const std::string& c) {
                code = c;
                if (onMainThread) *onMainThread = engine::MainThread::IsMainThread();
            },
            [&](int, const std::string&) { failed = true; });
        // Waiting for the failure as well ends the wait as soon as a login is refused; the code is
        // then still empty.
        RunUntil([&] { return code.has_value() || failed; });
        return code;
    }
};

TEST_F(WXTest, AuthorisationCodeGivesTheAccountsOpenIdOneExchangeAtATime) {
    Boot(/*localServer=*/true);
    Script::SetBetaServer(true);  // the transport logs its (masked) bodies against the beta server
    std::vector<std::string> order;

    bool loginOnMain = false;
    auto code = LogIn(&loginOnMain);
    ASSERT_TRUE(code);
    EXPECT_TRUE(loginOnMain);

    // Optionals tell "not answered yet" from "answered with false", and the checks below need
    // both.
    std::optional<bool> first, second;
    std::optional<game::WXOpenIdResp> answer;
    game::WXApi::GetWXOpenId(*code, [&](bool ok, std::optional<game::WXOpenIdResp> resp) {
        first = ok;
        answer = resp;
        // The withdraw feature has the openid before the caller hears of it.
        order.push_back("answered, stored:" + game::CashController::GetInstance().wxOpenId());
    });
    game::WXApi::GetWXOpenId(*code, [&](bool ok, std::optional<game::WXOpenIdResp> resp) {
        second = ok;
        EXPECT_FALSE(resp);
    });
    // The refusal arrives inside the second call, before another frame runs, while the first
    // exchange is still waiting.
    EXPECT_EQ(second, false) << "a second exchange in flight is refused at once";
    EXPECT_FALSE(first);
    ASSERT_TRUE(RunUntil([&] { return first.has_value(); }));
    ASSERT_TRUE(*first);
    ASSERT_TRUE(answer);
    // Copied, because the next exchange overwrites the answer and the two openids are compared.
    const std::string openid = answer->openid;
    EXPECT_EQ(openid.size(), 28u);
    EXPECT_EQ(openid[0], 'o');
    EXPECT_EQ(order, (std::vector<std::string>{"answered, stored:" + openid}));
    // Two calls were made, but one request is expected: the refused call never reached the server.
    int exchanges = 0;
    for (const auto& r : harness->Server()->Requests())
        if (r.path == "/zuv/building/wechat/code-openid") ++exchanges;
    EXPECT_EQ(exchanges, 1);

    // The same player logs in again: a new code, the same openid.
    auto again = LogIn();
    ASSERT_TRUE(again);
    EXPECT_NE(*again, *code);
    // Emptied before the next exchange, or the wait would end at once on the earlier result.
    first.reset();
    game::WXApi::GetWXOpenId(*again, [&](bool ok, std::optional<game::WXOpenIdResp> resp) {
        first = ok;
        answer = resp;
    });
    ASSERT_TRUE(RunUntil([&] { return first.has_value(); }));
    EXPECT_TRUE(*first);
    EXPECT_EQ(answer->openid, openid);

    // A code taken once is refused; the cached openid is left alone.
    order.clear();
    first.reset();
    game::WXApi::GetWXOpenId(*code, [&](bool ok, std::optional<game::WXOpenIdResp> resp) {
        first = ok;
        EXPECT_FALSE(resp);
    });
    ASSERT_TRUE(RunUntil([&] { return first.has_value(); }));
    EXPECT_FALSE(*first);
    // The callback of the first exchange is the one that writes here, so an entry would mean that
    // it ran again.
    EXPECT_TRUE(order.empty());
    // The mark is down after a refused code too, so a failure does not block the next exchange.
    EXPECT_FALSE(game::WXApi::IsGettingWXOpenId);

    // The one-time codes are never logged nor sent to the usage statistics.
    for (const std::string& c : {*code, *again}) {
        EXPECT_FALSE(harness->Logs().Contains(c));
        for (const auto& e : PlatformRecord::UsageEvents())
            for (const auto& [k, v] : e.pairs) EXPECT_EQ(v.find(c), std::string::npos) << e.path << " " << k;
    }
    // Without this check, the search for the codes would also pass if nothing had been logged.
    EXPECT_TRUE(harness->Logs().Contains("code-openid")) << "the transport did log the exchange";
}

TEST_F(WXTest, LoginFailureAndShareResultReachTheMainThread) {
    Boot();
    auto& wx = game::WXController::GetInstance();
    Script::Push("wx.login", {{"errCode", -3}, {"errMsg", "未安装微信"}});
    std::optional<int> failure;
    bool onMain = false;
    wx.Login([](const std::string&) { ADD_FAILURE() << "no code expected"; },
             [&](int code, const std::string&) {
                 failure = code;
                 onMain = engine::MainThread::IsMainThread();
             });
    Step(3 * test::Harness::kFrame);
    EXPECT_EQ(failure, game::WXController::LOGIN_WX_UNINSTALLED_ERROR);
    EXPECT_TRUE(onMain);

    std::optional<int> result;
    // Reset, since the login callback has already set it to true.
    onMain = false;
    wx.ShareToWX("https://download.example.com/tovrina", "来Tovrina，一起盖楼领现金红包", "", 0,
                 [&](int code, const std::string&) {
                     result = code;
                     onMain = engine::MainThread::IsMainThread();
                 });
    Step(3 * test::Harness::kFrame);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(onMain);
    auto shares = PlatformRecord::Calls("shareToWX");
    ASSERT_EQ(shares.size(), 1u);
    ASSERT_EQ(shares[0].args.size(), 7u);
    // This argument has to cross to the platform as a null, not as an empty string.
    EXPECT_TRUE(shares[0].args[4].IsNull());
    EXPECT_EQ(shares[0].args[5].AsInt(), 0);

    // The daily share flag holds until local midnight.
    EXPECT_FALSE(wx.TodayHasWXShare());
    wx.SetTodayHasWXShare(true);
    EXPECT_TRUE(wx.TodayHasWXShare());
    // The run starts at the beginning of a day, so 23 hours later the date is still the same. One
    // more hour makes 24, and the flag has to lapse.
    engine::Clock::Advance(23LL * 3600 * 1000);
    EXPECT_TRUE(wx.TodayHasWXShare());
    engine::Clock::Advance(3600LL * 1000);
    EXPECT_FALSE(wx.TodayHasWXShare());
}

TEST_F(WXTest, AppIdIsWrittenOnlyWhenTheModuleHoldsAnother) {
    Boot();
    auto& wx = game::WXController::GetInstance();
    sim::android::StartupSim::SetWXAppId("");  // the module holds none registered
    // Drops the calls made during the boot, so the counts below cover just the two checks.
    PlatformRecord::Clear();
    wx.CheckAppId();
    EXPECT_EQ(PlatformRecord::Count("setAppId"), 1u);
    EXPECT_EQ(sim::android::StartupSim::WXAppId(), engine::Config::GetString("wx.appId"));
    // The second check reads the id, finds the configured one and writes nothing: getAppId reaches
    // 2 while setAppId stays at 1.
    wx.CheckAppId();
    EXPECT_EQ(PlatformRecord::Count("setAppId"), 1u);
    EXPECT_EQ(PlatformRecord::Count("getAppId"), 2u);
}

}  // namespace
}  // namespace startup_test
