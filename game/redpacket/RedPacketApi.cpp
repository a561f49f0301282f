/*
 * Sends the red-packet requests to the server and carries the answers into the stored common
 * record and the cached cash balance. Each claim function builds its request and a ClaimKind, and
 * the Claim template turns both into a ServerCall that merges the answer before the caller hears
 * of it. QueryCommonInfo replaces the whole stored record, while a claim changes just its own
 * part. The calls have separate in-flight flags, which AnyClaimInFlight and ResetFlags go through.
 */
#include "game/redpacket/RedPacketApi.h"

#include <array>
#include <exception>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/cash/CashController.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/EventManager.h"
#include "game/framework/TextConst.h"
#include "game/framework/UIManager.h"
#include "game/net/ApiException.h"
#include "game/net/ApiServiceManager.h"
#include "game/net/JsonMapper.h"
#include "game/net/ServerCall.h"
#include "game/redpacket/RedPacketController.h"

namespace game {

namespace {

// The direct caller is told first, then the event goes out. It is sent on failure too, because
// QueryCommonInfoForPlayer waits for it to decide on a retry. The arguments live on the stack, so
// a listener must not keep the pointer.
void FinishQuery(bool success, const std::optional<CommonInfo>& info,
                 const RedPacketApi::InfoResult& onResult) {
    if (onResult) onResult(success, info);
    QueryCommonInfoCompleteEventArgs args;
    args.success = success;
    EventManager::Instance().DispatchEvent(RedPacketApi::EVENT_QUERY_COMMON_INFO_COMPLETE, nullptr, &args);
}

// How one claim differs from the others: its route data on the shared road.
template <class Resp>
struct ClaimKind {
    const char* name;
    // Points to the static flag of this kind, the same one that ClaimFlags lists.
    InFlightFlag* busy;
    // Copies the answer's counters into the stored record; false when the record lacks the kind's
    // sub-record (then nothing is written back).
    std::function<bool(CommonInfo&, const Resp&)> copy;
    // Reads the new balance from the answer; a function because the level answers call it amount
    // and the others current_amount.
    std::function<int(const Resp&)> balance;
};

// An answer that says the packet was paid before: the store and the balance are the server's again.
void RefreshAfterAlreadyClaimed() {
    // An answer of this sort is not merged, so the counters and the balance are fetched again with
    // two separate queries.
    RedPacketApi::QueryCommonInfo();
    CashController::GetInstance().QueryCashWithdrawInfo();
}

template <class Resp>
ClaimEnd EndOf(const CallOutcome<Resp>& outcome) {
    // The order matters: an already-claimed answer is an error with a code as well, so it must be
    // picked out before the codes are looked at. Of the rest, code 3 would be Refused, while 0 or
    // -1 would be Failed.
    if (outcome.ok) return ClaimEnd::Paid;
    if (outcome.claimedBefore) return ClaimEnd::AlreadyClaimed;
    // The client's own codes (below 1) are no answer of the server.
    return outcome.ErrorCode() > 0 ? ClaimEnd::Refused : ClaimEnd::Failed;
}

// The eleven claims on the road: the answer's counters and balance are written in the frame it arrives,
// then the caller hears how the claim ended.
template <class Resp, class Send>
bool Claim(ClaimKind<Resp> kind, Send send, RedPacketApi::Result<Resp> onResult) {
    // Kind and send are copied into the call, since the answer arrives after this function has
    // returned.
    return ServerCall<Resp>{.name = kind.name,
                            .flag = kind.busy,
                            .send = send,
                            .claim = true,
                            .merge =
                                [copy = kind.copy, balance = kind.balance](const Resp& resp) {
                                    RedPacketController& controller = RedPacketController::GetInstance();
                                    // Without a stored record, or without the kind's part of it,
                                    // nothing is written back; the next QueryCommonInfo brings the
                                    // counters.
                                    if (auto info = controller.commonInfo(); info && copy(*info, resp))
                                        controller.SetCommonInfo(info);
                                    // Stands outside the condition above, so the balance is
                                    // updated even when the record could not be.
                                    CashController::GetInstance().UpdateCashAmountCache(balance(resp));
                                },
                            .claimedCodes = {RedPacketApi::ERR_ALREADY_CLAIMED}}
        .Run([onResult](const CallOutcome<Resp>& outcome) {
            const ClaimEnd end = EndOf(outcome);
            // The refresh is started before the caller is told, so it happens even when no
            // callback was given.
            if (end.kind == ClaimEnd::AlreadyClaimed) RefreshAfterAlreadyClaimed();
            // The answer is handed over for Paid alone; for any other end the caller gets none and
            // must test before reading it.
            if (onResult) onResult(end, end.kind == ClaimEnd::Paid ? outcome.data : std::nullopt);
        });
}

// Marks the first row of `key` as claimed with the credited amount.
bool MarkRow(std::optional<ActInfo>& activity, int key, int incrAmount) {
    // False means that the activity itself is missing. A missing list or an unknown key still
    // gives true, and the record is then written back with no row changed.
    if (!activity) return false;
    if (activity->reward_list) {
        for (ActRewardInfo& row : *activity->reward_list) {
            if (row.unlock_num == key) {
                // This is the amount from the answer, so with doubling or halving it may differ
                // from what the caller expected.
                row.user_get_amount = incrAmount;
                break;
            }
        }
    }
    return true;
}

template <class Info, class Resp>
bool CopyTotal(std::optional<Info>& record, const Resp& resp) {
    if (!record) return false;
    // The server's total replaces the stored one instead of being added to it: a stored 4 and an
    // answer of 7 leave 7.
    record->total_num = resp.total_num;
    return true;
}

int LevelBalance(const GotRedPacketLevelResp& r) {
    return r.amount;
}

template <class Resp>
int CurrentBalance(const Resp& r) {
    return r.current_amount;
}

ApiServiceManager& Manager() {
    // The pointer is followed without a test, so the service manager must exist before the first
    // request is sent.
    return *ApiServiceManager::GetInstance();
}

}  // namespace

// The same read function serves three steps: accept uses it to turn down an answer that does not
// fit, merge to get the user id, and the final callback to build the record for the caller.
bool RedPacketApi::QueryCommonInfo(InfoResult onResult) {
    // The record is stored as the server sent it, so members this game does not read are kept.
    auto read = [](const Restwire::Object& answer) -> std::optional<CommonInfo> {
        if (!answer.is_object()) return std::nullopt;
        JsonErrors errors;
        CommonInfo info;
        JsonMapper::Read(answer, info, errors);
        // One unreadable member is enough to reject the whole answer, so a half-filled record does
        // not reach the store.
        if (errors.Any()) {
            engine::Log::Warning("RedPacketApi.QueryCommonInfo: unreadable answer, " + errors.lastMessage);
            return std::nullopt;
        }
        return info;
    };
    return ServerCall<Restwire::Object>{
        .name = "RedPacketApi.QueryCommonInfo",
        .flag = &IsQueryCommonInfo,
        .send = [] { return Manager().QueryCommonInfo<Restwire::Object>(); },
        .merge =
            [read](const Restwire::Object& answer) {
                RedPacketController& controller = RedPacketController::GetInstance();
                // The result is used without a test, which relies on accept having turned down
                // answers that read cannot parse.
                controller.SetUserId(read(answer)->uid);
                engine::Settings::SetString(RedPacketController::KEY_RED_PACKET_COMMON_INFO, answer.dump());
            },
        .accept = [read](const Restwire::Object& answer) { return read(answer).has_value(); }}
        .Run([onResult, read](const CallOutcome<Restwire::Object>& outcome) {
            // By now merge has stored the answer, so listeners of the completion event find the
            // new record in the settings.
            FinishQuery(outcome.ok, outcome.ok ? read(*outcome.data) : std::nullopt, onResult);
        });
}

// Keeps asking until the record arrives or the retries are used up, and calls onDone once at the
// end. Attempts count from 0, so there is one query more than kCommonInfoRetries.
void RedPacketApi::QueryCommonInfoForPlayer(std::function<void(bool arrived)> onDone, int attempt) {
    // The end of this query, or of the one already in flight, comes as the completion event.
    auto listener = std::make_shared<ListenerId>(0);
    *listener = EventManager::Instance().AddEventListener(
        EVENT_QUERY_COMMON_INFO_COMPLETE, [listener, onDone, attempt](const EventArgs* args) {
            // Each attempt hears one completion. A retry adds a listener of its own, so leaving
            // this one in place would make one event count twice.
            EventManager::Instance().RemoveEventListener(EVENT_QUERY_COMMON_INFO_COMPLETE, *listener);
            const auto* end = EventArgs::As<QueryCommonInfoCompleteEventArgs>(args);
            // Missing arguments, or ones of another type, count as a failure.
            if (end && end->success) {
                if (onDone) onDone(true);
                return;
            }
            UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
            if (attempt >= kCommonInfoRetries) {
                engine::Log::Warning("RedPacketApi: the common information did not come; giving up");
                if (onDone) onDone(false);
                return;
            }
            // The wait doubles with each attempt: 2 seconds after attempt 0, 4 after attempt 1, 8
            // after attempt 2.
            DelayUtils::StartDelaySafely([onDone, attempt] { QueryCommonInfoForPlayer(onDone, attempt + 1); },
                                         2.0f * static_cast<float>(1 << attempt));
        });
    // Sent after the listener is in place, so that even an end reported at once is heard. The
    // return value is ignored because the event tells the outcome.
    QueryCommonInfo();
}

bool RedPacketApi::GotRedPacketUnlockLevel(int unlockLevel, bool enableDouble, bool isHalve,
                                           Result<GotRedPacketLevelResp> onResult) {
    // The level serves twice, in the request and as the key of the row to mark in unlock_worker.
    // The lambdas take copies because the answer comes later.
    GotRedPacketLevelReq req{unlockLevel, enableDouble, isHalve};
    ClaimKind<GotRedPacketLevelResp> kind{"RedPacketApi.GotRedPacketUnlockLevel", &IsGotRedPacketUnlockLevel,
                                          [unlockLevel](CommonInfo& info, const GotRedPacketLevelResp& r) {
                                              return MarkRow(info.unlock_worker, unlockLevel, r.incr_amount);
                                          },
                                          LevelBalance};
    return Claim(
        kind, [req] { return Manager().GotRedPacketUnlockLevel(req); }, std::move(onResult));
}

bool RedPacketApi::GotRedPacketUnlockFloorLevel(int unlockLevel, bool enableDouble,
                                                Result<GotRedPacketLevelResp> onResult) {
    // The third value is the halving flag of GotRedPacketUnlockLevel; floor claims send false.
    GotRedPacketLevelReq req{unlockLevel, enableDouble, false};
    ClaimKind<GotRedPacketLevelResp> kind{"RedPacketApi.GotRedPacketUnlockFloorLevel",
                                          &IsGotRedPacketUnlockFloorLevel,
                                          [unlockLevel](CommonInfo& info, const GotRedPacketLevelResp& r) {
                                              return MarkRow(info.unlock_floor, unlockLevel, r.incr_amount);
                                          },
                                          LevelBalance};
    return Claim(
        kind, [req] { return Manager().GotRedPacketUnlockFloorLevel(req); }, std::move(onResult));
}

bool RedPacketApi::GotRedPacketUnlockFloorLevelV2(int unlockLevel, int sX, bool enableDouble,
                                                  Result<GotRedPacketLevelResp> onResult) {
    // Rows of unlock_floor_v2 are keyed by level and sX combined. The key is computed once so that
    // the request and the marked row cannot differ.
    int key = ActInfo::ToUnlockNumV2(unlockLevel, sX);
    GotRedPacketLevelReq req{key, enableDouble, false};
    ClaimKind<GotRedPacketLevelResp> kind{"RedPacketApi.GotRedPacketUnlockFloorLevelV2",
                                          &IsGotRedPacketUnlockFloorLevelV2,
                                          [key](CommonInfo& info, const GotRedPacketLevelResp& r) {
                                              return MarkRow(info.unlock_floor_v2, key, r.incr_amount);
                                          },
                                          LevelBalance};
    return Claim(
        kind, [req] { return Manager().GotRedPacketUnlockFloorLevelV2(req); }, std::move(onResult));
}

bool RedPacketApi::GotRedPacketNewUser(bool enableDouble, Result<GotRedPacketNewUserResp> onResult) {
    GotRedPacketNewUserReq req{enableDouble};
    ClaimKind<GotRedPacketNewUserResp> kind{"RedPacketApi.GotRedPacketNewUser", &IsGotRedPacketNewUser,
                                            [](CommonInfo& info, const GotRedPacketNewUserResp& r) {
                                                if (!info.new_user_award) return false;
                                                // The credited amount itself is stored here, not a
                                                // counter or a yes/no mark.
                                                info.new_user_award->got_award = r.incr_amount;
                                                return true;
                                            },
                                            CurrentBalance<GotRedPacketNewUserResp>};
    return Claim(
        kind, [req] { return Manager().GotRedPacketNewUser(req); }, std::move(onResult));
}

// The doubling argument is not part of this request, which is sent with default values. Unlike the
// claims that use CopyTotal, the answer updates a daily counter besides the total.
bool RedPacketApi::GotRedPacketBubble(bool /*enableDouble*/, Result<GotRedPacketBubbleResp> onResult) {
    ClaimKind<GotRedPacketBubbleResp> kind{"RedPacketApi.GotRedPacketBubble", &IsGotRedPacketBubble,
                                           [](CommonInfo& info, const GotRedPacketBubbleResp& r) {
                                               if (!info.bubble_award) return false;
                                               info.bubble_award->today_num = r.today_num;
                                               info.bubble_award->total_num = r.total_num;
                                               return true;
                                           },
                                           CurrentBalance<GotRedPacketBubbleResp>};
    return Claim(
        kind, [] { return Manager().GotRedPacketBubble(GotRedPacketBubbleReq{}); }, std::move(onResult));
}

bool RedPacketApi::GotRedPacketSignIn(const std::optional<std::string>& day, bool enableDouble,
                                      Result<GotRedPacketSignInResp> onResult) {
    // With no day there is nothing to send: the callback hears Failed before this function
    // returns, the in-flight flag is not touched, and the result is still true.
    if (!day) {
        if (onResult) onResult(ClaimEnd::Failed, std::nullopt);
        return true;
    }
    GotRedPacketSignInReq req{enableDouble, *day};
    ClaimKind<GotRedPacketSignInResp> kind{
        "RedPacketApi.GotRedPacketSignIn", &IsGotRedPacketSignIn,
        [signedDay = *day](CommonInfo& info, const GotRedPacketSignInResp& r) {
            if (!info.sign_in) return false;
            SignInInfo& signIn = *info.sign_in;
            signIn.period_num = r.period_num;
            signIn.continuous_num = r.continuous_num;
            signIn.total_num = r.total_num;
            if (signIn.sign_in_days) {
                for (SignInfoDetail& d : *signIn.sign_in_days) {
                    // Days are compared as text, so the caller must pass the string exactly as it
                    // stands in the record.
                    if (d.day != signedDay) continue;
                    d.status = SignInfoDetail::STATUS_SIGNED;
                    // Signing for another day marks its row but leaves the red dot and the daily
                    // task alone. The event goes out from within the copy step, before Claim hands
                    // the record to SetCommonInfo.
                    if (d.is_today) {
                        EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_MAINUI_REDDOT_SIGN_IN,
                                                               nullptr, nullptr);
                        CashController::GetInstance().AddDoCashTask(
                            CashController::CashTaskType::daily_use_app);
                    }
                    break;
                }
            }
            // True even when no row matched, because the three counters above have changed and
            // must be written back.
            return true;
        },
        CurrentBalance<GotRedPacketSignInResp>};
    return Claim(
        kind, [req] { return Manager().GotRedPacketSignIn(req); }, std::move(onResult));
}

// Takes no request object, and its total goes to gift_rain, the one without a suffix.
bool RedPacketApi::GotRedPacketRain(Result<GotRedPacketRainResp> onResult) {
    ClaimKind<GotRedPacketRainResp> kind{
        "RedPacketApi.GotRedPacketRain", &IsGotRedPacketRain,
        [](CommonInfo& info, const GotRedPacketRainResp& r) { return CopyTotal(info.gift_rain, r); },
        CurrentBalance<GotRedPacketRainResp>};
    return Claim(
        kind, [] { return Manager().GotRedPacketRain(); }, std::move(onResult));
}

// The next four claims differ in their request and in the part of the record they update:
// countdown uses gift_rain_s1, energy s2, gift s3 and free box s4. A wrong pairing would overwrite
// the total of another packet. The doubling argument is not sent.
bool RedPacketApi::GotRedPacketCountdown(bool /*enableDouble*/, Result<GotRedPacketCountdownResp> onResult) {
    ClaimKind<GotRedPacketCountdownResp> kind{
        "RedPacketApi.GotRedPacketCountdown", &IsGotRedPacketCountdown,
        [](CommonInfo& info, const GotRedPacketCountdownResp& r) { return CopyTotal(info.gift_rain_s1, r); },
        CurrentBalance<GotRedPacketCountdownResp>};
    return Claim(
        kind, [] { return Manager().GotRedPacketCountdown(GotRedPacketCountdownReq{}); },
        std::move(onResult));
}

// As with the countdown, the doubling argument does not reach the request.
bool RedPacketApi::GotRedPacketEnergy(bool /*enableDouble*/, Result<GotRedPacketEnergyResp> onResult) {
    ClaimKind<GotRedPacketEnergyResp> kind{
        "RedPacketApi.GotRedPacketEnergy", &IsGotRedPacketEnergy,
        [](CommonInfo& info, const GotRedPacketEnergyResp& r) { return CopyTotal(info.gift_rain_s2, r); },
        CurrentBalance<GotRedPacketEnergyResp>};
    return Claim(
        kind, [] { return Manager().GotRedPacketEnergy(GotRedPacketEnergyReq{}); }, std::move(onResult));
}

bool RedPacketApi::GotRedPacketGift(Result<GotRedPacketGiftResp> onResult) {
    ClaimKind<GotRedPacketGiftResp> kind{
        "RedPacketApi.GotRedPacketGift", &IsGotRedPacketGift,
        [](CommonInfo& info, const GotRedPacketGiftResp& r) { return CopyTotal(info.gift_rain_s3, r); },
        CurrentBalance<GotRedPacketGiftResp>};
    return Claim(
        kind, [] { return Manager().GotRedPacketGift(GotRedPacketGiftReq{}); }, std::move(onResult));
}

bool RedPacketApi::GotRedPacketFreeBox(Result<GotRedPacketFreeBoxResp> onResult) {
    ClaimKind<GotRedPacketFreeBoxResp> kind{
        "RedPacketApi.GotRedPacketFreeBox", &IsGotRedPacketFreeBox,
        [](CommonInfo& info, const GotRedPacketFreeBoxResp& r) { return CopyTotal(info.gift_rain_s4, r); },
        CurrentBalance<GotRedPacketFreeBoxResp>};
    return Claim(
        kind, [] { return Manager().GotRedPacketFreeBox(GotRedPacketFreeBoxReq{}); }, std::move(onResult));
}

namespace {
// The busy flags of the claims.
const std::array<InFlightFlag*, 11>& ClaimFlags() {
    // A new claim needs its flag added here and the array size raised in all three places;
    // otherwise AnyClaimInFlight overlooks it and ResetFlags leaves it set.
    static const std::array<InFlightFlag*, 11> flags = {&RedPacketApi::IsGotRedPacketUnlockLevel,
                                                        &RedPacketApi::IsGotRedPacketUnlockFloorLevel,
                                                        &RedPacketApi::IsGotRedPacketUnlockFloorLevelV2,
                                                        &RedPacketApi::IsGotRedPacketNewUser,
                                                        &RedPacketApi::IsGotRedPacketBubble,
                                                        &RedPacketApi::IsGotRedPacketSignIn,
                                                        &RedPacketApi::IsGotRedPacketRain,
                                                        &RedPacketApi::IsGotRedPacketCountdown,
                                                        &RedPacketApi::IsGotRedPacketEnergy,
                                                        &RedPacketApi::IsGotRedPacketGift,
                                                        &RedPacketApi::IsGotRedPacketFreeBox};
    return flags;
}
}  // namespace

// The common-info query has a flag too but is not in the list, so a running query alone gives
// false.
bool RedPacketApi::AnyClaimInFlight() {
    for (InFlightFlag* flag : ClaimFlags())
        if (*flag) return true;
    return false;
}

void RedPacketApi::ResetFlags() {
    // Cleared separately because ClaimFlags does not hold it. Resetting frees the flags and
    // cancels no request.
    IsQueryCommonInfo = false;
    for (InFlightFlag* flag : ClaimFlags()) *flag = false;
}

}  // namespace game
