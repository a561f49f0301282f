/*
 * Describes the game server's API as a table of operations and looks up its entries by name.
 * MakeDeclaration builds the table on the first call of Declaration, and Operation searches it. A
 * call on Proxy goes through Dispatch, which finds the entry with Operation and hands it, with the
 * arguments, to the adapter's Intercept. The table is constant once built, so references to its
 * entries stay valid until static objects are destroyed at exit.
 */
#include "game/net/IApiInterface.h"

#include <stdexcept>

namespace game {

using namespace Restwire;
using Methods::GetAttribute;
using Methods::PostAttribute;
using Parameters::BodyAttribute;
using Parameters::FieldAttribute;
using Parameters::QueryAttribute;

namespace {

// Body parameters share the name "req" and differ only in type: BodyParam("CashTaskReq") gives a
// parameter "req" of type "CashTaskReq" marked with BodyAttribute.
ParameterDecl BodyParam(std::string type) {
    return Param("req", std::move(type), BodyAttribute());
}
// Shared by the withdrawal, lottery and cash profit routes, so the name is spelled in one place.
// It is a query parameter even on Post routes, where it can stand beside a body, as in
// QueryWithdrawInfo.
ParameterDecl Tests() {
    return Param("tests", "string", QueryAttribute("tests"));
}

// Runs once, for the static in Declaration. A second call would build a separate table, and
// addresses of entries in the two would not match.
InterfaceDecl MakeDeclaration() {
    // The common prefix of the lottery routes: lucky + "/play" becomes
    // "/selvarn/lucky/new/building/lucky-draw-2/play". It is a std::string because + cannot join
    // two string literals.
    const std::string lucky = "/selvarn/lucky/new/building/lucky-draw-2";
    InterfaceDecl api;
    api.name = "game.IApiInterface";
    // An entry gives the operation's name, result type, HTTP method with path, and any parameters.
    // The name is the key for Operation, so a mismatch with a caller shows only at run time. Type
    // names are text too, and the compiler does not compare them with the Resp given to Dispatch.
    // HttpClientImpl sends form fields only with Post, Put and Patch, so LotteryRedeem, built from
    // FieldAttribute parameters, has to keep such a method. A parameter's name and its attribute's
    // name may differ, as with IDCard and id_card.
    api.operations = {
        Route("SendFeedbackInfo", "object", PostAttribute("/selvarn/center/feedback/commit"),
              {BodyParam("FeedbackApi.FeedbackInfoReq")}),
        Route("QueryBasicInfo", "object", PostAttribute("/zuv/center/account/basic-info/get"),
              {BodyParam("BasicInfoReq")}),
        Route("QueryCommonConfig", "CommonConfig", PostAttribute("/zuv/common/v1/config"),
              {BodyParam("CommonConfigReq")}),
        Route("QueryCommonInfo", "CommonInfo", PostAttribute("/zuv/building/common/index")),
        Route("SwitchPersonalStatus", "object", PostAttribute("/zuv/building/common/switch")),
        Route("GetWXOpenId", "WXOpenIdResp", PostAttribute("/zuv/building/wechat/code-openid"),
              {BodyParam("WXOpenIdReq")}),
        Route("GotRedPacketUnlockLevel", "GotRedPacketLevelResp",
              PostAttribute("/zuv/building/unlock-worker/do"), {BodyParam("GotRedPacketLevelReq")}),
        Route("GotRedPacketUnlockFloorLevel", "GotRedPacketLevelResp",
              PostAttribute("/zuv/building/unlock-floor/do"), {BodyParam("GotRedPacketLevelReq")}),
        Route("GotRedPacketUnlockFloorLevelV2", "GotRedPacketLevelResp",
              PostAttribute("/zuv/building/unlock-floor/v2/do"), {BodyParam("GotRedPacketLevelReq")}),
        Route("GotRedPacketNewUser", "GotRedPacketNewUserResp", PostAttribute("/zuv/building/new-user/award"),
              {BodyParam("GotRedPacketNewUserReq")}),
        Route("GotRedPacketSignIn", "GotRedPacketSignInResp", PostAttribute("/zuv/building/sign-in/do"),
              {BodyParam("GotRedPacketSignInReq")}),
        Route("GotRedPacketRain", "GotRedPacketRainResp", PostAttribute("/zuv/building/gift-rain/do")),
        Route("GotRedPacketBubble", "GotRedPacketBubbleResp", PostAttribute("/zuv/building/bubble/do"),
              {BodyParam("GotRedPacketBubbleReq")}),
        Route("GotRedPacketCountdown", "GotRedPacketCountdownResp",
              PostAttribute("/zuv/building/gift-rain/s1/do"), {BodyParam("GotRedPacketCountdownReq")}),
        Route("GotRedPacketEnergy", "GotRedPacketEnergyResp", PostAttribute("/zuv/building/gift-rain/s2/do"),
              {BodyParam("GotRedPacketEnergyReq")}),
        Route("GotRedPacketGift", "GotRedPacketGiftResp", PostAttribute("/zuv/building/gift-rain/s3/do"),
              {BodyParam("GotRedPacketGiftReq")}),
        Route("GotRedPacketFreeBox", "GotRedPacketFreeBoxResp",
              PostAttribute("/zuv/building/gift-rain/s4/do"), {BodyParam("GotRedPacketFreeBoxReq")}),
        Route("QueryWithdrawInfo", "CashWithdrawInfo", PostAttribute("/zuv/building/withdraw/info"),
              {BodyParam("CashWithdrawEncryptReq"), Tests()}),
        Route("DoCashTask", "CashTaskResp", PostAttribute("/zuv/building/active-score/do-task"),
              {BodyParam("CashTaskReq"), Tests()}),
        Route("QueryOrderList", "List`1[CashOrder]", PostAttribute("/selvarn/withdraw/open/orders"),
              {BodyParam("CashWithdrawEncryptReq"), Tests()}),
        Route("DealWithdraw", "DealWithdrawResp", PostAttribute("/zuv/building/withdraw/deal"),
              {BodyParam("CashWithdrawEncryptReq"), Tests()}),
        Route("QueryLotteryInfo", "LotteryPageInfo", GetAttribute(lucky + "/info"), {Tests()}),
        Route("DoLotteryTask", "LotteryTaskResult", GetAttribute(lucky + "/do-task"),
              {Param("task_id", "string", QueryAttribute("task_id")), Tests()}),
        Route("PlayLottery", "LotteryPlayResult", GetAttribute(lucky + "/play"), {Tests()}),
        Route("DoLotteryNewUserRedPacketTask", "LotteryPlayResult", GetAttribute(lucky + "/new-user-amount"),
              {Tests()}),
        Route("LotterySign", "LotterySignResult", GetAttribute(lucky + "/sign-in"), {Tests()}),
        Route("GetLotterySignAward", "LotterySignAwardResult", GetAttribute(lucky + "/sign-in/award"),
              {Tests()}),
        Route("LotteryRedeem", "LotteryRedeemResult", PostAttribute(lucky + "/claim"),
              {Param("award_type", "string", FieldAttribute("award_type")),
               Param("phone", "string", FieldAttribute("phone")),
               Param("name", "string", FieldAttribute("name")),
               Param("address", "string", FieldAttribute("address")),
               Param("IDCard", "string", FieldAttribute("id_card")), Tests()}),
        Route("GetLotteryNotify", "LotteryNotify", GetAttribute(lucky + "/notify"), {Tests()}),
        Route("QueryCashProfitInfo", "CashProfitInfo", PostAttribute("/zuv/building/profit-cat/info"),
              {Tests()}),
        Route("DoCashProfitTask", "CashProfitDoTaskResp", PostAttribute("/zuv/building/profit-cat/do-task"),
              {BodyParam("CashProfitDoTaskReq"), Tests()}),
        Route("GetFuCat", "CashProfitFuCatResp", PostAttribute("/zuv/building/profit-cat/compound"),
              {Tests()}),
        Route("ConvertProfitCat", "object", PostAttribute("/zuv/building/profit-cat/convert"),
              {BodyParam("CashProfitConvertReq"), Tests()}),
        Route("GetLimitAward", "CashProfitLimitResp",
              PostAttribute("/zuv/building/profit-cat/time-limit/award"),
              {BodyParam("CashProfitLimitReq"), Tests()}),
        Route("QueryWelfareCenterInfo", "WelfareCenterInfo", GetAttribute("/zuv/building/fuli/info")),
        Route("WelfareCenterSignIn", "WelfareCenterSignInResp", GetAttribute("/zuv/building/fuli/sign-in")),
        Route("DoWelfareCenterTask", "WelfareCenterTaskResp", GetAttribute("/zuv/building/fuli/do-task"),
              {Param("task_id", "string", QueryAttribute("task_id"))}),
        Route("QueryWelfareCenterHotFragment", "WelfareCenterHotTaskInfo",
              GetAttribute("/zuv/building/fuli/query_hot_fragment")),
        Route("GetWelfareCenterHotFragment", "WelfareCenterHotTaskResp",
              GetAttribute("/zuv/building/fuli/get_hot_fragment"),
              {Param("type", "string", QueryAttribute("type"))}),
        Route("WelfareCenterClaimProp", "WelfareCenterClaimPropResp",
              PostAttribute("/zuv/building/fuli/claim_prop"), {BodyParam("WelfareCenterClaimPropReq")}),
    };
    return api;
}

}  // namespace

const InterfaceDecl& IApiInterface::Declaration() {
    // A function static is initialised on first use, and C++ guards that step, so other files can
    // ask for the table during their own static initialisation and concurrent first calls still
    // build it once.
    static const InterfaceDecl api = MakeDeclaration();
    return api;
}

// The result refers into the static table, so callers can hold the reference without copying the
// entry.
const OperationDecl& IApiInterface::Operation(std::string_view name) {
    const OperationDecl* op = Declaration().Find(name);
    // Find reports an unknown name as null; throwing here means callers never have to test. The
    // name goes into the message to show which operation was asked for.
    if (!op) throw std::invalid_argument("IApiInterface has no operation " + std::string(name));
    return *op;
}

// The adapter is not checked here. Dispatch tests the Ref on each call and throws std::logic_error
// when it gives null.
IApiInterface::Proxy::Proxy(RestwireAdapter* adapter) : adapter_(adapter) {}

// May be null, since this is the same Ref that Dispatch tests before use.
RestwireAdapter* IApiInterface::Proxy::Adapter() const {
    return adapter_.Get();
}

}  // namespace game
