// The forty routes against the local game server: method, path and where body, query and fields go; the
// envelope outcomes with their usage events; the cookie and the beta header.

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Network.h"
#include "engine/scene/SceneObject.h"
#include "game/net/ApiConverterImpl.h"
#include "game/net/ApiException.h"
#include "game/net/ApiRequestInterceptor.h"
#include "game/net/ApiServiceManager.h"
#include "game/net/CommonConfig.h"
#include "game/net/WebRequestImpl.h"
#include "sim/android/Script.h"
#include "tests/net/NetFixture.h"

namespace {

using game::ApiServiceManager;
using game::Restwire::Object;
using nettest::NetFixture;
using sim::server::Answer;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Sends real requests through the API manager to the local server, then compares three records:
// what the server received, what the observer was told, and which usage events and log lines were
// left. AllRoutes is the central table; its rows pair a call with the request expected from it, in
// the order of the interface declaration. The later tests take single calls through refusals,
// broken answers, a lost network and the beta server. They share the manager, the server's request
// list and the platform record, so a test clears the record before counting events.
const std::string kCashTests =
    R"([{"name":"DIV_BUILDING_ACTIVE_SCORE_AWARD","val":2},{"name":"DIV_BUILDING_WITHDRAW_GOODS_BY_AD","val":4}])";
const std::string kLotteryTests = "[]";
// A std::string rather than a character array, so that the table can append the endings with +.
const std::string kLucky = "/selvarn/lucky/new/building/lucky-draw-2";

// One row of the table. The call is stored as a function of the manager, so the table can be built
// before any manager is asked for.
struct RouteCase {
    std::string op;
    std::string method;
    std::string path;
    std::function<game::Rx::Observable<Object>(ApiServiceManager&)> call;
    // An absent body and an empty object differ: the first expects nothing uploaded, the second
    // expects an upload that parses to {}.
    std::optional<Object> body;  // the JSON uploaded; none: no upload
    // Names and values as they read after decoding, in the order they must appear in the address.
    Fields query;
    Fields fields;
};

// The rows follow the order of IApiInterface::Declaration(), because the test matches the two by
// index. A new route needs its row at the same position, and the two counts of 40 raised.
std::vector<RouteCase> AllRoutes() {
    using M = ApiServiceManager;
    // Object::object() is {}, not null; a null request is uploaded as an empty body, which the
    // server refuses.
    const Object empty = Object::object();
    const Object level = {{"unlock_num", 12}, {"is_double", true}, {"is_halve", false}};
    const Object encrypted = {{"data", ""}, {"sign_type", "aes"}};
    // The text handed to the call is also the text expected back once the server has decoded the
    // query.
    const Fields cash = {{"tests", kCashTests}};
    const Fields lottery = {{"tests", kLotteryTests}};
    std::vector<RouteCase> r = {
        {"SendFeedbackInfo",
         "POST",
         "/selvarn/center/feedback/commit",
         [](M& m) {
             // The null title must be uploaded as null, not left out; the expected body lists it
             // as well.
             return m.SendFeedbackInfo<Object, Object>(
                 {{"phone_num", ""}, {"content", "c"}, {"title", nullptr}});
         },
         Object{{"phone_num", ""}, {"content", "c"}, {"title", nullptr}},
         {},
         {}},
        {"QueryBasicInfo",
         "POST",
         "/zuv/center/account/basic-info/get",
         [](M& m) { return m.QueryBasicInfo<Object, game::BasicInfoReq>({}); },
         empty,
         {},
         {}},
        {"QueryCommonConfig",
         "POST",
         "/zuv/common/v1/config",
         [](M& m) {
             // With Object named as the request type, the braces build a JSON object with one key.
             return m.QueryCommonConfig<Object, Object>({{"key", "policy"}});
         },
         Object{{"key", "policy"}},
         {},
         {}},
        {"QueryCommonInfo",
         "POST",
         "/zuv/building/common/index",
         [](M& m) { return m.QueryCommonInfo<Object>(); },
         std::nullopt,
         {},
         {}},
        {"SwitchPersonalStatus",
         "POST",
         "/zuv/building/common/switch",
         [](M& m) { return m.SwitchPersonalStatus<Object>(); },
         std::nullopt,
         {},
         {}},
        {"GetWXOpenId",
         "POST",
         "/zuv/building/wechat/code-openid",
         [](M& m) {
             // The code is one of the values later searched for in the usage events, where it must
             // not appear in clear.
             return m.GetWXOpenId<Object, Object>({{"code", "wx-code"}});
         },
         Object{{"code", "wx-code"}},
         {},
         {}},
        {"GotRedPacketUnlockLevel",
         "POST",
         "/zuv/building/unlock-worker/do",
         [level](M& m) { return m.GotRedPacketUnlockLevel<Object, Object>(level); },
         level,
         {},
         {}},
        {"GotRedPacketUnlockFloorLevel",
         "POST",
         "/zuv/building/unlock-floor/do",
         [level](M& m) { return m.GotRedPacketUnlockFloorLevel<Object, Object>(level); },
         level,
         {},
         {}},
        {"GotRedPacketUnlockFloorLevelV2",
         "POST",
         "/zuv/building/unlock-floor/v2/do",
         [level](M& m) { return m.GotRedPacketUnlockFloorLevelV2<Object, Object>(level); },
         level,
         {},
         {}},
        {"GotRedPacketNewUser",
         "POST",
         "/zuv/building/new-user/award",
         [](M& m) {
             return m.GotRedPacketNewUser<Object, Object>({{"is_double", true}});
         },
         Object{{"is_double", true}},
         {},
         {}},
        {"GotRedPacketSignIn",
         "POST",
         "/zuv/building/sign-in/do",
         [](M& m) {
             // A boolean and a number must keep their JSON types: the comparison would not accept
             // "3" for 3.
             return m.GotRedPacketSignIn<Object, Object>({{"is_double", false}, {"day", 3}});
         },
         Object{{"is_double", false}, {"day", 3}},
         {},
         {}},
        {"GotRedPacketRain",
         "POST",
         "/zuv/building/gift-rain/do",
         [](M& m) { return m.GotRedPacketRain<Object>(); },
         std::nullopt,
         {},
         {}},
        {"GotRedPacketBubble",
         "POST",
         "/zuv/building/bubble/do",
         [empty](M& m) { return m.GotRedPacketBubble<Object, Object>(empty); },
         empty,
         {},
         {}},
        {"GotRedPacketCountdown",
         "POST",
         "/zuv/building/gift-rain/s1/do",
         [empty](M& m) { return m.GotRedPacketCountdown<Object, Object>(empty); },
         empty,
         {},
         {}},
        {"GotRedPacketEnergy",
         "POST",
         "/zuv/building/gift-rain/s2/do",
         [empty](M& m) { return m.GotRedPacketEnergy<Object, Object>(empty); },
         empty,
         {},
         {}},
        {"GotRedPacketGift",
         "POST",
         "/zuv/building/gift-rain/s3/do",
         [empty](M& m) { return m.GotRedPacketGift<Object, Object>(empty); },
         empty,
         {},
         {}},
        {"GotRedPacketFreeBox",
         "POST",
         "/zuv/building/gift-rain/s4/do",
         [empty](M& m) { return m.GotRedPacketFreeBox<Object, Object>(empty); },
         empty,
         {},
         {}},
        {"QueryWithdrawInfo",
         "POST",
         "/zuv/building/withdraw/info",
         [encrypted](M& m) { return m.QueryWithdrawInfo<Object, Object>(encrypted, kCashTests); },
         encrypted,
         cash,
         {}},
        {"DoCashTask",
         "POST",
         "/zuv/building/active-score/do-task",
         [](M& m) {
             // The record becomes the JSON body while the tests text goes into the query, so one
             // POST carries both.
             return m.DoCashTask<Object, Object>({{"task_id", 2}}, kCashTests);
         },
         Object{{"task_id", 2}},
         cash,
         {}},
        {"QueryOrderList",
         "POST",
         "/selvarn/withdraw/open/orders",
         [encrypted](M& m) { return m.QueryOrderList<Object, Object>(encrypted, kCashTests); },
         encrypted,
         cash,
         {}},
        {"DealWithdraw",
         "POST",
         "/zuv/building/withdraw/deal",
         [](M& m) {
             return m.DealWithdraw<Object, Object>({{"data", "c2VjcmV0"}, {"sign_type", "aes"}}, kCashTests);
         },
         Object{{"data", "c2VjcmV0"}, {"sign_type", "aes"}},
         cash,
         {}},
        {"QueryLotteryInfo",
         "GET",
         kLucky + "/info",
         [](M& m) { return m.QueryLotteryInfo<Object>(kLotteryTests); },
         std::nullopt,
         lottery,
         {}},
        {"DoLotteryTask",
         "GET",
         kLucky + "/do-task",
         [](M& m) { return m.DoLotteryTask<Object>("watch&ad=1", kLotteryTests); },
         std::nullopt,
         {{"task_id", "watch&ad=1"}, {"tests", kLotteryTests}},
         {}},
        {"PlayLottery",
         "GET",
         kLucky + "/play",
         [](M& m) { return m.PlayLottery<Object>(kLotteryTests); },
         std::nullopt,
         lottery,
         {}},
        {"DoLotteryNewUserRedPacketTask",
         "GET",
         kLucky + "/new-user-amount",
         [](M& m) { return m.DoLotteryNewUserRedPacketTask<Object>(kLotteryTests); },
         std::nullopt,
         lottery,
         {}},
        {"LotterySign",
         "GET",
         kLucky + "/sign-in",
         [](M& m) { return m.LotterySign<Object>(kLotteryTests); },
         std::nullopt,
         lottery,
         {}},
        {"GetLotterySignAward",
         "GET",
         kLucky + "/sign-in/award",
         [](M& m) { return m.GetLotterySignAward<Object>(kLotteryTests); },
         std::nullopt,
         lottery,
         {}},
        {"LotteryRedeem",
         "POST",
         kLucky + "/claim",
         [](M& m) {
             // Five plain arguments become form fields under the names given below, in this order,
             // with the tests text still in the query. The Chinese text and the space in the
             // address check that the form encoding can be undone without loss.
             return m.LotteryRedeem<Object>("phone_fragment", "13800138000", "张三", "北京市 1号",
                                            "110101199001011234", kLotteryTests);
         },
         std::nullopt,
         lottery,
         {{"award_type", "phone_fragment"},
          {"phone", "13800138000"},
          {"name", "张三"},
          {"address", "北京市 1号"},
          {"id_card", "110101199001011234"}}},
        {"GetLotteryNotify",
         "GET",
         kLucky + "/notify",
         [](M& m) { return m.GetLotteryNotify<Object>(kLotteryTests); },
         std::nullopt,
         lottery,
         {}},
        {"QueryCashProfitInfo",
         "POST",
         "/zuv/building/profit-cat/info",
         [](M& m) { return m.QueryCashProfitInfo<Object>(kCashTests); },
         std::nullopt,
         cash,
         {}},
        {"DoCashProfitTask",
         "POST",
         "/zuv/building/profit-cat/do-task",
         [](M& m) {
             // This task id is text, whereas DoCashTask sends a number under the same key; both
             // pass through unchanged.
             return m.DoCashProfitTask<Object, Object>({{"task_id", "cat_use_app"}}, kCashTests);
         },
         Object{{"task_id", "cat_use_app"}},
         cash,
         {}},
        {"GetFuCat",
         "POST",
         "/zuv/building/profit-cat/compound",
         [](M& m) { return m.GetFuCat<Object>(kCashTests); },
         std::nullopt,
         cash,
         {}},
        {"ConvertProfitCat",
         "POST",
         "/zuv/building/profit-cat/convert",
         [](M& m) {
             return m.ConvertProfitCat<Object, Object>({{"source", 1}}, kCashTests);
         },
         Object{{"source", 1}},
         cash,
         {}},
        {"GetLimitAward",
         "POST",
         "/zuv/building/profit-cat/time-limit/award",
         [](M& m) {
             return m.GetLimitAward<Object, Object>({{"level", 2}, {"enable_double", true}}, kCashTests);
         },
         Object{{"level", 2}, {"enable_double", true}},
         cash,
         {}},
        {"QueryWelfareCenterInfo",
         "GET",
         "/zuv/building/fuli/info",
         [](M& m) { return m.QueryWelfareCenterInfo<Object>(); },
         std::nullopt,
         {},
         {}},
        {"WelfareCenterSignIn",
         "GET",
         "/zuv/building/fuli/sign-in",
         [](M& m) { return m.WelfareCenterSignIn<Object>(); },
         std::nullopt,
         {},
         {}},
        {"DoWelfareCenterTask",
         "GET",
         "/zuv/building/fuli/do-task",
         [](M& m) { return m.DoWelfareCenterTask<Object>("daily_1"); },
         std::nullopt,
         {{"task_id", "daily_1"}},
         {}},
        {"QueryWelfareCenterHotFragment",
         "GET",
         "/zuv/building/fuli/query_hot_fragment",
         [](M& m) { return m.QueryWelfareCenterHotFragment<Object>(); },
         std::nullopt,
         {},
         {}},
        {"GetWelfareCenterHotFragment",
         "GET",
         "/zuv/building/fuli/get_hot_fragment",
         [](M& m) { return m.GetWelfareCenterHotFragment<Object>("phone#1"); },
         std::nullopt,
         {{"type", "phone#1"}},
         {}},
        {"WelfareCenterClaimProp",
         "POST",
         "/zuv/building/fuli/claim_prop",
         [empty](M& m) { return m.WelfareCenterClaimProp<Object, Object>(empty); },
         empty,
         {},
         {}},
    };
    return r;
}

// Adds nothing to the fixture; it gives these tests their own suite name.
class RoutesTest : public NetFixture {};

TEST_F(RoutesTest, EveryRouteGoesWhereTheTableSays) {
    auto routes = AllRoutes();
    // Fatal on purpose: the loops below index the table, the declaration and the outcomes with the
    // same i.
    ASSERT_EQ(routes.size(), 40u);
    ASSERT_EQ(game::IApiInterface::Declaration().operations.size(), 40u);
    test::LogCapture logs;
    // Shared pointers, because the outcomes are filled in while frames run and are read after all
    // calls have ended.
    std::vector<std::shared_ptr<nettest::Outcome<Object>>> outcomes;
    for (size_t i = 0; i < routes.size(); ++i) {
        EXPECT_EQ(game::IApiInterface::Declaration().operations[i].name, routes[i].op);
        // The answer carries the operation's name. With forty calls under way together, finding
        // that name in the outcome proves that an answer reached its own caller and not a
        // neighbour. This works because no two rows share a path.
        server.ScriptNext(routes[i].path, Answer::Data({{"route", routes[i].op}}));
        outcomes.push_back(nettest::Subscribe(routes[i].call(*ApiServiceManager::GetInstance())));
    }
    // Waits for the slowest call; one that never ends makes the wait fail before any outcome is
    // read.
    ASSERT_TRUE(RunUntil([&] {
        for (auto& o : outcomes)
            if (!o->done) return false;
        return true;
    }));
    EXPECT_TRUE(logs.Contains("WebRequest cannot send form fields together with a body"));

    auto netReq = Usage("Net_Req");
    // One event for each call, so neither a missing nor a doubled report goes unseen.
    EXPECT_EQ(netReq.size(), 40u);
    for (size_t i = 0; i < routes.size(); ++i) {
        const auto& c = routes[i];
        SCOPED_TRACE(c.op);
        ASSERT_TRUE(outcomes[i]->completed) << outcomes[i]->error.Message();
        EXPECT_EQ((*outcomes[i]->value)["route"], c.op);
        auto rec = server.LastRequest(c.path);
        ASSERT_TRUE(rec);
        EXPECT_EQ(rec->method, c.method);
        // Compared after decoding and in order. For DoLotteryTask the value "watch&ad=1" must come
        // back whole; sent raw, it would split into task_id=watch and a second parameter ad=1.
        EXPECT_EQ(rec->QueryParams(), c.query);
        // A raw # would be the worst of these: it starts the fragment, so "phone#1" would reach
        // the server as "phone".
        EXPECT_EQ(rec->query.find_first_of("\"[]{} #"), std::string::npos) << rec->query;  // all encoded
        // The order of the branches matters: a row with form fields has no JSON body listed, and
        // would otherwise fall through to the check for an empty upload.
        if (!c.fields.empty()) {
            EXPECT_EQ(rec->FormFields(), c.fields);
        } else if (c.body) {
            // Both sides are compared as parsed JSON, so key order and spacing do not matter here.
            EXPECT_EQ(Object::parse(rec->body), *c.body) << rec->body;
        } else {
            EXPECT_EQ(rec->body, "");
        }
        EXPECT_EQ(rec->Cookie("auth_token"), sim::android::Script::ConfiguredToken());
        // This server is not the beta one, so the time header must be missing from every request.
        EXPECT_FALSE(rec->Header("X-TS-Millisec"));
    }
    // Personal fields never reach the usage statistics in clear.
    for (const auto& e : netReq) {
        // An event without the pair reads as empty text, which passes: there is then nothing to
        // leak.
        auto bodyString = Pair(e, "body_string").value_or("");
        // The last entry is the percent-encoded form of 张, the first character of the name, so a
        // form body reported without masking is caught in its encoded form too.
        for (const char* secret : {"13800138000", "张三", "110101199001011234", "wx-code", "%E5%BC%A0"})
            EXPECT_EQ(bodyString.find(secret), std::string::npos) << bodyString;
    }
}

TEST_F(RoutesTest, TheFirstFiveRoutesAgainstTheServer) {
    auto& m = *ApiServiceManager::GetInstance();
    // Set before the query goes out; the version 5 and the address must come back in the typed
    // config below.
    server.SetPolicy(Base() + "/Jolvo/stackora/privacypolicy.html", 5);
    game::CommonConfigReq req;
    // The version is sent without its dots: "1.10.2" arrives as "1102" in the body checked below.
    req.source = game::CommonConfigReqSource("com.towergame.test", "1.10.2");
    req.key = "policy";
    req.group = 1;
    auto config = nettest::Subscribe(m.QueryCommonConfig(req));
    auto basic = nettest::Subscribe(m.QueryBasicInfo(game::BasicInfoReq{}));
    // Just the content is filled in. The exact body below shows what the untouched fields send: an
    // empty phone_num and a null title.
    game::FeedbackApi::FeedbackInfoReq feedback;
    feedback.content = "按钮没反应";
    auto sent = nettest::Subscribe(m.SendFeedbackInfo(feedback));
    auto info = nettest::Subscribe(m.QueryCommonInfo<Object>());
    auto sw = nettest::Subscribe(m.SwitchPersonalStatus());
    // The five calls overlap, and the wait ends when the last is done; their results are then read
    // in any order.
    ASSERT_TRUE(
        RunUntil([&] { return config->done && basic->done && sent->done && info->done && sw->done; }));
    ASSERT_TRUE(config->completed) << config->error.Message();
    EXPECT_EQ(config->value->version, 5);
    EXPECT_EQ(config->value->url, Base() + "/Jolvo/stackora/privacypolicy.html");
    // Parsed before comparing, so this checks keys and values but not their order.
    EXPECT_EQ(
        Object::parse(server.LastRequest("/zuv/common/v1/config")->body),
        Object::parse(
            R"({"source":{"app_name":"com.towergame.test","version":"1102"},"key":"policy","group":1})"));
    EXPECT_TRUE(basic->completed) << basic->error.Message();
    EXPECT_TRUE(sent->completed) << sent->error.Message();
    EXPECT_EQ(server.LastRequest("/selvarn/center/feedback/commit")->body,
              R"({"phone_num":"","content":"按钮没反应","title":null})");
    EXPECT_TRUE(info->completed) << info->error.Message();
    EXPECT_TRUE(info->value->is_object());
    EXPECT_TRUE(sw->completed) << sw->error.Message();

    // An empty body where the server wants a JSON object: the server's error code reaches the caller.
    auto refused = nettest::Subscribe(m.QueryBasicInfo<Object, Object>(nullptr));
    // Nothing is scripted for this call, so code 1002 is the server's own verdict on the empty
    // body.
    ASSERT_TRUE(RunUntil([&] { return refused->done; }));
    ASSERT_TRUE(refused->error.Is<game::ApiException>());
    EXPECT_EQ(refused->error.As<game::ApiException>()->errorCode, 1002);
}

TEST_F(RoutesTest, EnvelopeOutcomesAndTheirUsageEvents) {
    auto& m = *ApiServiceManager::GetInstance();
    const std::string path = "/zuv/building/common/index";
    const std::string url = Base() + path;
    // Clearing the platform record first means the events counted afterwards belong to this call
    // alone. The answer is scripted before the subscription, and the outcome is returned once the
    // call has ended, whichever way it ended.
    auto run = [&](Answer answer) {
        sim::android::PlatformRecord::Clear();
        server.ScriptNext(path, std::move(answer));
        auto out = nettest::Subscribe(m.QueryCommonInfo<Object>());
        EXPECT_TRUE(RunUntil([&] { return out->done; }));
        return out;
    };

    // Of the two texts in the scripted error the first is empty, and "r" is the one that reaches
    // the caller as msg.
    auto api = run(Answer::Error(5, "", "r"));
    ASSERT_TRUE(api->error.Is<game::ApiException>());
    EXPECT_EQ(api->error.As<game::ApiException>()->errorCode, 5);
    EXPECT_EQ(api->error.As<game::ApiException>()->msg, "r");
    EXPECT_EQ(api->error.Message(), "ApiException errorCode = 5, msg = r");
    auto req = Usage("Net_Req");
    ASSERT_EQ(req.size(), 1u);
    // The whole list is compared, order included: the full address comes first, then a body text
    // that is empty because this route uploads nothing.
    EXPECT_EQ(req[0].pairs,
              (std::vector<std::pair<std::string, std::string>>{{"api", url}, {"body_string", ""}}));
    auto failed = Usage("Net_Resp_Failed");
    ASSERT_EQ(failed.size(), 1u);
    // The failure event puts the code and message in front and then repeats the two pairs of the
    // request event, so both can be matched to the same call.
    EXPECT_EQ(failed[0].pairs,
              (std::vector<std::pair<std::string, std::string>>{
                  {"qel_resp_code", "5"}, {"qel_resp_msg", "r"}, {"api", url}, {"body_string", ""}}));

    auto none = run(Answer::Error(5, "", ""));
    EXPECT_EQ(none->error.As<game::ApiException>()->msg, "");
    // The pair must be there with an empty value; a pair left out of the event would not equal "".
    EXPECT_EQ(Pair(Usage("Net_Resp_Failed").at(0), "qel_resp_msg"), "");

    // Not an envelope (an error page with status 500, or plain text): a plain failure, code -1.
    for (Answer page :
         {Answer::Raw(500, "<html><body>Internal error</body></html>", {{"Content-Type", "text/html"}}),
          Answer::Malformed("<html>busy</html>"), Answer::Empty(),
          Answer::Raw(502, R"({"message":"bad gateway"})", {{"Content-Type", "application/json"}})}) {
        // The last page is valid JSON with status 502 but has no error_code, so being readable
        // JSON is not enough to count as an envelope.
        auto plain = run(page);
        ASSERT_TRUE(plain->error);
        EXPECT_FALSE(plain->error.Is<game::ApiException>());
        // A failed call must not hand over a value first; the observer hears the error alone.
        EXPECT_FALSE(plain->gotValue);
        ASSERT_EQ(Usage("Net_Resp_Failed").size(), 1u);
        // The code -1 stands where the server gave no error code of its own, so such failures can
        // be told from refusals like 5 above.
        EXPECT_EQ(Pair(Usage("Net_Resp_Failed")[0], "qel_resp_code"), "-1");
        // The event and the observer carry the same text, so a statistic can be matched with what
        // the caller saw.
        EXPECT_EQ(Pair(Usage("Net_Resp_Failed")[0], "qel_resp_msg"), plain->error.Message());
    }

    // Success without data: an absent value, then the end; no failure event.
    auto empty =
        run(Answer::Raw(200, R"({"error_code":0,"msg":"ok"})", {{"Content-Type", "application/json"}}));
    EXPECT_TRUE(empty->completed);
    // gotValue records that the observer was called with a value, even an absent one. Without it,
    // an absent value could not be told from a call that merely completed.
    EXPECT_TRUE(empty->gotValue);
    EXPECT_FALSE(empty->value);
    EXPECT_TRUE(Usage("Net_Resp_Failed").empty());

    // The connection closes mid-answer: a network failure.
    auto closed = run(Answer::Close());
    ASSERT_TRUE(closed->error);
    EXPECT_FALSE(closed->error.Is<game::ApiException>());
    EXPECT_EQ(Pair(Usage("Net_Resp_Failed").at(0), "qel_resp_code"), "-1");

    // No network: "Net_Req" still, then "Net_Resp_Failed" -1 with the web request's text.
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    // Cleared by hand because this call goes without the run helper: there is no server answer to
    // script.
    sim::android::PlatformRecord::Clear();
    auto offline = nettest::Subscribe(m.QueryCommonInfo<Object>());
    ASSERT_TRUE(RunUntil([&] { return offline->done; }));
    ASSERT_TRUE(offline->error);
    // The request is reported although it cannot leave the device, so each failure event still has
    // its request event.
    ASSERT_EQ(Usage("Net_Req").size(), 1u);
    ASSERT_EQ(Usage("Net_Resp_Failed").size(), 1u);
    EXPECT_EQ(Pair(Usage("Net_Resp_Failed")[0], "qel_resp_code"), "-1");
    EXPECT_EQ(Pair(Usage("Net_Resp_Failed")[0], "qel_resp_msg"), offline->error.Message());
    // Needed beside the comparison above, which two empty texts would also pass.
    EXPECT_FALSE(offline->error.Message().empty());
}

TEST_F(RoutesTest, CookieAlwaysAndTheBetaHeaderOnlyAgainstBeta) {
    const std::string path = "/zuv/building/common/index";
    auto* first = ApiServiceManager::GetInstance();
    // Asking twice gives the same object; the test relies on this later, when it has to destroy
    // the first manager to get another.
    EXPECT_EQ(ApiServiceManager::GetInstance(), first);
    EXPECT_EQ(first->Owner()->Name(), "ApiServiceManager");

    // With no token the cookie is still sent, as "auth_token=" with nothing after it, and the
    // server answers with code 1001 instead of the connection failing.
    sim::android::Script::SetToken(std::nullopt);
    auto anonymous = nettest::Subscribe(first->QueryCommonInfo<Object>());
    ASSERT_TRUE(RunUntil([&] { return anonymous->done; }));
    auto rec = server.LastRequest(path);
    EXPECT_EQ(rec->Header("Cookie"), "auth_token=");
    EXPECT_EQ(anonymous->error.As<game::ApiException>()->errorCode, 1001);
    EXPECT_FALSE(rec->Header("X-TS-Millisec"));

    // Against the beta server: the manager made after its scene object is gone takes the beta address,
    // sends the time header and writes its debug lines, with personal fields and tokens masked.
    sim::android::Script::SetToken(sim::android::Script::ConfiguredToken());
    // The order counts: switch to beta, destroy the old manager, then ask for a new one. Asking
    // before the destruction would return the first manager with its old address.
    UseBetaServer(true);
    engine::SceneObject::DestroyImmediate(first->Owner());
    auto* beta = ApiServiceManager::GetInstance();
    // The same local server under the name localhost, with the same port, so its request list
    // still shows what was sent.
    EXPECT_EQ(beta->BaseUrl(), "http://localhost:" + std::to_string(server.Port()));
    // Started after the new manager exists, so the capture covers the call under test and not the
    // set-up.
    test::LogCapture logs;
    server.ScriptNext(
        "/zuv/building/wechat/code-openid",
        Answer::Data({{"access_token", "AT-secret"}, {"refresh_token", "RT-secret"}, {"openid", "o1"}}));
    auto wx = nettest::Subscribe(beta->GetWXOpenId<Object, Object>({{"code", "wx-code-123"}}));
    ASSERT_TRUE(RunUntil([&] { return wx->done; }));
    ASSERT_TRUE(wx->completed) << wx->error.Message();
    // Masking touches the log, not the data: the caller still receives the real token.
    EXPECT_EQ((*wx->value)["access_token"], "AT-secret");
    rec = server.LastRequest("/zuv/building/wechat/code-openid");
    EXPECT_EQ(rec->Cookie("auth_token"), sim::android::Script::ConfiguredToken());
    ASSERT_TRUE(rec->Header("X-TS-Millisec"));
    // The window of 60000 also fixes the unit: a stamp in seconds would be about a thousand times
    // too small and fail the lower bound.
    int64_t stamp = std::stoll(*rec->Header("X-TS-Millisec"));
    EXPECT_LE(stamp, engine::Clock::UnixMillis());
    EXPECT_GT(stamp, engine::Clock::UnixMillis() - 60000);
    // Without this check the search for secrets below could pass on an empty log. The openid is
    // not masked, so its value shows that the answer was written.
    EXPECT_TRUE(logs.Contains("o1"));  // the debug lines are on
    for (const char* secret : {"AT-secret", "RT-secret", "wx-code-123", "auth_token="})
        EXPECT_FALSE(logs.Contains(secret)) << secret;
}

// A RestAdapter over the game's transport, converter and interceptor, for routes the game does not have.
class TransportAdapter : public game::Restwire::RestAdapter {
public:
    // Static because AddComponent creates the adapter without arguments: both values have to be
    // set before the component is added. The pointer is not owned, so the declaration must outlive
    // the adapter's use.
    static inline const game::Restwire::InterfaceDecl* api = nullptr;
    static inline std::string base;

protected:
    // The interceptor, transport and converter are the game's classes, so these tests exercise the
    // real path with a different set of routes.
    std::shared_ptr<game::Restwire::RequestInterceptor> SetIntercepter() override {
        return std::make_shared<game::ApiRequestInterceptor>();
    }
    std::shared_ptr<game::Restwire::HttpImpl::HttpImplement> SetHttpImpl() override {
        return std::make_shared<game::Restwire::HttpImpl::WebRequestImpl>();
    }
    // Copies the two static values into the adapter, which is how the test's local declaration and
    // server address take effect.
    void SetRestAPI() override {
        baseUrl = base;
        iRestInterface = api;
    }
    std::shared_ptr<game::Restwire::Converter::Converter> SetConvertImpl() override {
        return std::make_shared<game::ApiConverterImpl>();
    }
};

TEST_F(RoutesTest, MethodMapping) {
    using namespace game::Restwire;
    // A local declaration with one route for each of the four methods the game's own interface has
    // no use for.
    InterfaceDecl api;
    api.name = "test.Methods";
    api.operations = {
        Route("Put", "object", Methods::PutAttribute("/m/put"),
              {Param("req", "Foo", Parameters::BodyAttribute())}),
        Route("Delete", "object", Methods::DeleteAttribute("/m/delete")),
        Route("Head", "object", Methods::HeadAttribute("/m/head")),
        Route("Patch", "object", Methods::PatchAttribute("/m/patch")),
    };
    TransportAdapter::api = &api;
    TransportAdapter::base = Base();
    auto* adapter = engine::SceneObject::Create("Methods")->AddComponent<TransportAdapter>();
    server.ScriptNext("/m/put", Answer::Data({{"ok", 1}}));
    server.ScriptNext("/m/delete", Answer::Data({{"ok", 2}}));
    // The record with a = 1 must arrive as {"a":1}. Operations are looked up by name, so the names
    // here have to match the declaration above.
    auto put = nettest::Subscribe(adapter->SendRequest<Object>(*api.Find("Put"), {Arg::Record({{"a", 1}})}));
    auto del = nettest::Subscribe(adapter->SendRequest<Object>(*api.Find("Delete"), {}));
    auto head = nettest::Subscribe(adapter->SendRequest<Object>(*api.Find("Head"), {}));
    // PATCH is left out of this wait, as it is tested separately below.
    ASSERT_TRUE(RunUntil([&] { return put->done && del->done && head->done; }));
    EXPECT_TRUE(put->completed) << put->error.Message();
    EXPECT_EQ(server.LastRequest("/m/put")->method, "PUT");
    EXPECT_EQ(server.LastRequest("/m/put")->body, R"({"a":1})");
    EXPECT_TRUE(del->completed) << del->error.Message();
    EXPECT_EQ(server.LastRequest("/m/delete")->method, "DELETE");
    EXPECT_EQ(server.LastRequest("/m/head")->method, "HEAD");
    EXPECT_TRUE(head->error);  // a HEAD answer has no body to read

    // PATCH fails when subscribed, before anything is recorded or sent.
    sim::android::PlatformRecord::Clear();
    auto patch = nettest::Subscribe(adapter->SendRequest<Object>(*api.Find("Patch"), {}));
    // Checked without running a frame: the error has to arrive during the subscription itself.
    ASSERT_TRUE(patch->done);
    EXPECT_NE(patch->error.Message().find("PATCH"), std::string::npos);
    EXPECT_TRUE(Usage("Net_Req").empty());
    // A few frames give a wrongly queued request the chance to reach the server before its absence
    // is checked.
    harness->Frames(3);
    EXPECT_FALSE(server.LastRequest("/m/patch"));

    // A request object of another kind: nothing is sent, nothing recorded, the observer hears nothing.
    auto sink = std::make_shared<HttpImpl::ObserverSink<Object>>(std::make_shared<game::Rx::Observer<Object>>(
        [](std::optional<Object>) { ADD_FAILURE(); }, [](const game::Rx::Error&) { ADD_FAILURE(); },
        [] { ADD_FAILURE(); }));
    // The request is handed over as plain text where the transport needs its own request type. All
    // three handlers of the sink report a test failure, so silence is the one outcome that passes.
    HttpImpl::WebRequestImpl().RxSendRequest(sink, std::make_shared<game::ApiConverterImpl>(),
                                             std::string("other"));
    // The handlers could also fire late, so frames are run before the test ends and the record is
    // checked.
    harness->Frames(3);
    EXPECT_TRUE(Usage("Net_Req").empty());
}

}  // namespace
