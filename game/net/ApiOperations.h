/*
 * Gives a class a typed method for each server call when it derives from ApiOperations with itself
 * as Sender. A method packs its parameters into Restwire::Args and passes them with its name to
 * Send, which casts to Sender and calls Dispatch there. No state is held here, and nothing checks
 * the name or the argument order at compile time: both have to agree with the operation declared
 * for the route, as the arguments are matched by position.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/net/Arg.h"
#include "game/net/CommonConfig.h"
#include "game/net/FeedbackApi.h"
#include "game/net/Observable.h"

namespace game {

// The records of the feature calls; each belongs to its feature (defined there, in namespace game, with a
// Describe listing its fields, or nlohmann's to_json / from_json).
struct CashOrder;
// Naming a type as a default template argument doesn't need its definition, so these declarations
// suffice to parse the class below.
struct CashProfitConvertReq;
struct CashProfitDoTaskReq;
struct CashProfitDoTaskResp;
struct CashProfitFuCatResp;
struct CashProfitInfo;
struct CashProfitLimitReq;
struct CashProfitLimitResp;
struct CashTaskReq;
struct CashTaskResp;
// Shared by QueryWithdrawInfo, QueryOrderList and DealWithdraw, so a change to it reaches all
// three.
struct CashWithdrawEncryptReq;
struct CashWithdrawInfo;
struct CommonInfo;
struct DealWithdrawResp;
struct GotRedPacketBubbleReq;
struct GotRedPacketBubbleResp;
struct GotRedPacketCountdownReq;
struct GotRedPacketCountdownResp;
struct GotRedPacketEnergyReq;
struct GotRedPacketEnergyResp;
struct GotRedPacketFreeBoxReq;
struct GotRedPacketFreeBoxResp;
struct GotRedPacketGiftReq;
struct GotRedPacketGiftResp;
// The default request of all three unlock calls, which share their response type too.
struct GotRedPacketLevelReq;
struct GotRedPacketLevelResp;
struct GotRedPacketNewUserReq;
struct GotRedPacketNewUserResp;
struct GotRedPacketRainResp;
struct GotRedPacketSignInReq;
struct GotRedPacketSignInResp;
struct LotteryNotify;
struct LotteryPageInfo;
// The default result of DoLotteryNewUserRedPacketTask as well as of PlayLottery.
struct LotteryPlayResult;
struct LotteryRedeemResult;
struct LotterySignAwardResult;
struct LotterySignResult;
struct LotteryTaskResult;
struct WXOpenIdReq;
struct WXOpenIdResp;
struct WelfareCenterClaimPropReq;
struct WelfareCenterClaimPropResp;
struct WelfareCenterHotTaskInfo;
struct WelfareCenterHotTaskResp;
struct WelfareCenterInfo;
struct WelfareCenterSignInResp;
struct WelfareCenterTaskResp;

// The forty operations of the game server's API (IApiInterface), each packing its arguments in
// declaration order and handing them, with its own name, to Sender::Dispatch<Resp>. Every operation
// returns a cold observable of its result (absent when the envelope holds no "data"). The record types
// are template parameters defaulting to the route table's records, so a record need only be complete
// where the operation is called; tests may pass plain JSON (Restwire::Object) instead.
template <class Sender>
class ApiOperations {
public:
    // type_identity_t keeps Req out of template argument deduction: a plain call uses the default
    // record and converts the argument to it if needed. Another type has to be spelled out, and
    // Resp with it because it comes first, as in SendFeedbackInfo<Restwire::Object,
    // Restwire::Object>(json).
    template <class Resp = Restwire::Object, class Req = FeedbackApi::FeedbackInfoReq>
    Rx::Observable<Resp> SendFeedbackInfo(const std::type_identity_t<Req>& req) {
        return Send<Resp>("SendFeedbackInfo", {Restwire::Arg::From(req)});
    }
    // With Resp left at its default the caller gets "data" as plain JSON, with no record to check
    // its fields.
    template <class Resp = Restwire::Object, class Req = BasicInfoReq>
    Rx::Observable<Resp> QueryBasicInfo(const std::type_identity_t<Req>& req) {
        return Send<Resp>("QueryBasicInfo", {Restwire::Arg::From(req)});
    }
    template <class Resp = CommonConfig, class Req = CommonConfigReq>
    Rx::Observable<Resp> QueryCommonConfig(const std::type_identity_t<Req>& req) {
        return Send<Resp>("QueryCommonConfig", {Restwire::Arg::From(req)});
    }
    // The empty braces make an empty Args, which fits only a route without parameters;
    // AdapterBase::ParseRestParameters throws when the counts differ.
    template <class Resp = CommonInfo>
    Rx::Observable<Resp> QueryCommonInfo() {
        return Send<Resp>("QueryCommonInfo", {});
    }
    template <class Resp = Restwire::Object>
    Rx::Observable<Resp> SwitchPersonalStatus() {
        return Send<Resp>("SwitchPersonalStatus", {});
    }
    template <class Resp = WXOpenIdResp, class Req = WXOpenIdReq>
    Rx::Observable<Resp> GetWXOpenId(const std::type_identity_t<Req>& req) {
        return Send<Resp>("GetWXOpenId", {Restwire::Arg::From(req)});
    }
    // This and the next two methods have the same types, so only the name string tells them apart.
    // A copied method that kept the old name would compile and call the wrong operation.
    template <class Resp = GotRedPacketLevelResp, class Req = GotRedPacketLevelReq>
    Rx::Observable<Resp> GotRedPacketUnlockLevel(const std::type_identity_t<Req>& req) {
        return Send<Resp>("GotRedPacketUnlockLevel", {Restwire::Arg::From(req)});
    }
    template <class Resp = GotRedPacketLevelResp, class Req = GotRedPacketLevelReq>
    Rx::Observable<Resp> GotRedPacketUnlockFloorLevel(const std::type_identity_t<Req>& req) {
        return Send<Resp>("GotRedPacketUnlockFloorLevel", {Restwire::Arg::From(req)});
    }
    template <class Resp = GotRedPacketLevelResp, class Req = GotRedPacketLevelReq>
    Rx::Observable<Resp> GotRedPacketUnlockFloorLevelV2(const std::type_identity_t<Req>& req) {
        return Send<Resp>("GotRedPacketUnlockFloorLevelV2", {Restwire::Arg::From(req)});
    }
    template <class Resp = GotRedPacketNewUserResp, class Req = GotRedPacketNewUserReq>
    Rx::Observable<Resp> GotRedPacketNewUser(const std::type_identity_t<Req>& req) {
        return Send<Resp>("GotRedPacketNewUser", {Restwire::Arg::From(req)});
    }
    template <class Resp = GotRedPacketSignInResp, class Req = GotRedPacketSignInReq>
    Rx::Observable<Resp> GotRedPacketSignIn(const std::type_identity_t<Req>& req) {
        return Send<Resp>("GotRedPacketSignIn", {Restwire::Arg::From(req)});
    }
    // Alone among the GotRedPacket calls it sends no request record, so there is only Resp to
    // replace.
    template <class Resp = GotRedPacketRainResp>
    Rx::Observable<Resp> GotRedPacketRain() {
        return Send<Resp>("GotRedPacketRain", {});
    }
    template <class Resp = GotRedPacketBubbleResp, class Req = GotRedPacketBubbleReq>
    Rx::Observable<Resp> GotRedPacketBubble(const std::type_identity_t<Req>& req) {
        return Send<Resp>("GotRedPacketBubble", {Restwire::Arg::From(req)});
    }
    template <class Resp = GotRedPacketCountdownResp, class Req = GotRedPacketCountdownReq>
    Rx::Observable<Resp> GotRedPacketCountdown(const std::type_identity_t<Req>& req) {
        return Send<Resp>("GotRedPacketCountdown", {Restwire::Arg::From(req)});
    }
    template <class Resp = GotRedPacketEnergyResp, class Req = GotRedPacketEnergyReq>
    Rx::Observable<Resp> GotRedPacketEnergy(const std::type_identity_t<Req>& req) {
        return Send<Resp>("GotRedPacketEnergy", {Restwire::Arg::From(req)});
    }
    template <class Resp = GotRedPacketGiftResp, class Req = GotRedPacketGiftReq>
    Rx::Observable<Resp> GotRedPacketGift(const std::type_identity_t<Req>& req) {
        return Send<Resp>("GotRedPacketGift", {Restwire::Arg::From(req)});
    }
    template <class Resp = GotRedPacketFreeBoxResp, class Req = GotRedPacketFreeBoxReq>
    Rx::Observable<Resp> GotRedPacketFreeBox(const std::type_identity_t<Req>& req) {
        return Send<Resp>("GotRedPacketFreeBox", {Restwire::Arg::From(req)});
    }
    // Two arguments here: the record is first and tests second, and the braces must keep that
    // order because the route assigns each argument's usage by position. The string is passed on
    // unchanged, also when empty.
    template <class Resp = CashWithdrawInfo, class Req = CashWithdrawEncryptReq>
    Rx::Observable<Resp> QueryWithdrawInfo(const std::type_identity_t<Req>& req, const std::string& tests) {
        return Send<Resp>("QueryWithdrawInfo", {Restwire::Arg::From(req), Restwire::Arg(tests)});
    }
    template <class Resp = CashTaskResp, class Req = CashTaskReq>
    Rx::Observable<Resp> DoCashTask(const std::type_identity_t<Req>& req, const std::string& tests) {
        return Send<Resp>("DoCashTask", {Restwire::Arg::From(req), Restwire::Arg(tests)});
    }
    // The default result is a list, so "data" is read as a sequence of CashOrder rather than a
    // single record. The element type has to be complete once the call is instantiated.
    template <class Resp = std::vector<CashOrder>, class Req = CashWithdrawEncryptReq>
    Rx::Observable<Resp> QueryOrderList(const std::type_identity_t<Req>& req, const std::string& tests) {
        return Send<Resp>("QueryOrderList", {Restwire::Arg::From(req), Restwire::Arg(tests)});
    }
    // Takes the same request type as QueryWithdrawInfo and QueryOrderList; the operation name and
    // the result type separate the calls.
    template <class Resp = DealWithdrawResp, class Req = CashWithdrawEncryptReq>
    Rx::Observable<Resp> DealWithdraw(const std::type_identity_t<Req>& req, const std::string& tests) {
        return Send<Resp>("DealWithdraw", {Restwire::Arg::From(req), Restwire::Arg(tests)});
    }
    // Without a request record there is no Req parameter; a test replaces just the result, as in
    // QueryLotteryInfo<Restwire::Object>("1").
    template <class Resp = LotteryPageInfo>
    Rx::Observable<Resp> QueryLotteryInfo(const std::string& tests) {
        return Send<Resp>("QueryLotteryInfo", {Restwire::Arg(tests)});
    }
    // Both parameters are strings, so swapped arguments compile; task_id has to come first.
    template <class Resp = LotteryTaskResult>
    Rx::Observable<Resp> DoLotteryTask(const std::string& task_id, const std::string& tests) {
        return Send<Resp>("DoLotteryTask", {Restwire::Arg(task_id), Restwire::Arg(tests)});
    }
    template <class Resp = LotteryPlayResult>
    Rx::Observable<Resp> PlayLottery(const std::string& tests) {
        return Send<Resp>("PlayLottery", {Restwire::Arg(tests)});
    }
    // Returns the same record type as PlayLottery, so one handler can take both results.
    template <class Resp = LotteryPlayResult>
    Rx::Observable<Resp> DoLotteryNewUserRedPacketTask(const std::string& tests) {
        return Send<Resp>("DoLotteryNewUserRedPacketTask", {Restwire::Arg(tests)});
    }
    template <class Resp = LotterySignResult>
    Rx::Observable<Resp> LotterySign(const std::string& tests) {
        return Send<Resp>("LotterySign", {Restwire::Arg(tests)});
    }
    template <class Resp = LotterySignAwardResult>
    Rx::Observable<Resp> GetLotterySignAward(const std::string& tests) {
        return Send<Resp>("GetLotterySignAward", {Restwire::Arg(tests)});
    }
    // Six strings in a row give the compiler nothing to tell them apart. A new or moved parameter
    // has to change in the signature, in the braces and in the route declaration alike, or, for
    // example, phone would arrive as name.
    template <class Resp = LotteryRedeemResult>
    Rx::Observable<Resp> LotteryRedeem(const std::string& award_type, const std::string& phone,
                                       const std::string& name, const std::string& address,
                                       const std::string& IDCard, const std::string& tests) {
        return Send<Resp>("LotteryRedeem",
                          {Restwire::Arg(award_type), Restwire::Arg(phone), Restwire::Arg(name),
                           Restwire::Arg(address), Restwire::Arg(IDCard), Restwire::Arg(tests)});
    }
    template <class Resp = LotteryNotify>
    Rx::Observable<Resp> GetLotteryNotify(const std::string& tests) {
        return Send<Resp>("GetLotteryNotify", {Restwire::Arg(tests)});
    }
    template <class Resp = CashProfitInfo>
    Rx::Observable<Resp> QueryCashProfitInfo(const std::string& tests) {
        return Send<Resp>("QueryCashProfitInfo", {Restwire::Arg(tests)});
    }
    template <class Resp = CashProfitDoTaskResp, class Req = CashProfitDoTaskReq>
    Rx::Observable<Resp> DoCashProfitTask(const std::type_identity_t<Req>& req, const std::string& tests) {
        return Send<Resp>("DoCashProfitTask", {Restwire::Arg::From(req), Restwire::Arg(tests)});
    }
    template <class Resp = CashProfitFuCatResp>
    Rx::Observable<Resp> GetFuCat(const std::string& tests) {
        return Send<Resp>("GetFuCat", {Restwire::Arg(tests)});
    }
    // The record is sent, but the result stays plain JSON by default, as for SendFeedbackInfo.
    template <class Resp = Restwire::Object, class Req = CashProfitConvertReq>
    Rx::Observable<Resp> ConvertProfitCat(const std::type_identity_t<Req>& req, const std::string& tests) {
        return Send<Resp>("ConvertProfitCat", {Restwire::Arg::From(req), Restwire::Arg(tests)});
    }
    template <class Resp = CashProfitLimitResp, class Req = CashProfitLimitReq>
    Rx::Observable<Resp> GetLimitAward(const std::type_identity_t<Req>& req, const std::string& tests) {
        return Send<Resp>("GetLimitAward", {Restwire::Arg::From(req), Restwire::Arg(tests)});
    }
    // From here on the calls take no tests string; adding one in the braces alone would break the
    // argument count of the route.
    template <class Resp = WelfareCenterInfo>
    Rx::Observable<Resp> QueryWelfareCenterInfo() {
        return Send<Resp>("QueryWelfareCenterInfo", {});
    }
    template <class Resp = WelfareCenterSignInResp>
    Rx::Observable<Resp> WelfareCenterSignIn() {
        return Send<Resp>("WelfareCenterSignIn", {});
    }
    template <class Resp = WelfareCenterTaskResp>
    Rx::Observable<Resp> DoWelfareCenterTask(const std::string& task_id) {
        return Send<Resp>("DoWelfareCenterTask", {Restwire::Arg(task_id)});
    }
    template <class Resp = WelfareCenterHotTaskInfo>
    Rx::Observable<Resp> QueryWelfareCenterHotFragment() {
        return Send<Resp>("QueryWelfareCenterHotFragment", {});
    }
    // The string isn't checked here, so empty or unknown values are passed on as they are.
    template <class Resp = WelfareCenterHotTaskResp>
    Rx::Observable<Resp> GetWelfareCenterHotFragment(const std::string& type) {
        return Send<Resp>("GetWelfareCenterHotFragment", {Restwire::Arg(type)});
    }
    template <class Resp = WelfareCenterClaimPropResp, class Req = WelfareCenterClaimPropReq>
    Rx::Observable<Resp> WelfareCenterClaimProp(const std::type_identity_t<Req>& req) {
        return Send<Resp>("WelfareCenterClaimProp", {Restwire::Arg::From(req)});
    }

private:
    // The cast is valid only when Sender really derives from ApiOperations<Sender>, and Dispatch
    // must be accessible from this base. The operation names are string literals and outlive the
    // observable, but args refers to a temporary that ends with the caller's return statement, so
    // whatever is needed at subscription has to be copied.
    template <class Resp>
    Rx::Observable<Resp> Send(std::string_view operation, const Restwire::Args& args) {
        // The word template is needed because Dispatch is a member of a dependent type; without it
        // the < would be parsed as less-than.
        return static_cast<Sender*>(this)->template Dispatch<Resp>(operation, args);
    }
};

}  // namespace game
