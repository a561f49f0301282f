#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/framework/EventArgs.h"
#include "game/net/InFlightFlag.h"
#include "game/net/JsonMapper.h"
#include "game/redpacket/CommonInfo.h"

namespace game {

// Request records of the claims (JSON bodies, fields in this order).
struct GotRedPacketLevelReq {
    int unlock_num = 0;
    bool is_double = false;
    bool is_halve = false;  // opened without an ad (worker-level claim only)

    template <class V>
    void Describe(V& v) {
        v("unlock_num", unlock_num);
        v("is_double", is_double);
        v("is_halve", is_halve);
    }
};

struct GotRedPacketNewUserReq {
    bool is_double = false;

    template <class V>
    void Describe(V& v) {
        v("is_double", is_double);
    }
};

struct GotRedPacketSignInReq {
    bool is_double = false;
    std::string day;

    template <class V>
    void Describe(V& v) {
        v("is_double", is_double);
        v("day", day);
    }
};

// The bodies of these claims are empty JSON objects.
struct GotRedPacketEmptyReq {
    template <class V>
    void Describe(V&) {}
};
struct GotRedPacketBubbleReq : GotRedPacketEmptyReq {};
struct GotRedPacketCountdownReq : GotRedPacketEmptyReq {};
struct GotRedPacketEnergyReq : GotRedPacketEmptyReq {};
struct GotRedPacketGiftReq : GotRedPacketEmptyReq {};
struct GotRedPacketFreeBoxReq : GotRedPacketEmptyReq {};

// Response records; amounts in fen. Every field is read by its claim, so an answer must hold them all.
struct GotRedPacketLevelResp {
    int amount = 0;  // the balance after the claim
    int incr_amount = 0;

    template <class V>
    void Describe(V& v) {
        v("amount", amount, kRequired);
        v("incr_amount", incr_amount, kRequired);
    }
};

struct GotRedPacketNewUserResp {
    int current_amount = 0;  // the balance after the claim
    int incr_amount = 0;

    template <class V>
    void Describe(V& v) {
        v("current_amount", current_amount, kRequired);
        v("incr_amount", incr_amount, kRequired);
    }
};

struct GotRedPacketSignInResp {
    int current_amount = 0;
    int incr_amount = 0;
    int period_num = 0;
    int total_num = 0;
    int continuous_num = 0;

    template <class V>
    void Describe(V& v) {
        v("current_amount", current_amount, kRequired);
        v("incr_amount", incr_amount, kRequired);
        v("period_num", period_num, kRequired);
        v("total_num", total_num, kRequired);
        v("continuous_num", continuous_num, kRequired);
    }
};

struct GotRedPacketBubbleResp {
    int current_amount = 0;
    int incr_amount = 0;
    int today_num = 0;
    int total_num = 0;

    template <class V>
    void Describe(V& v) {
        v("current_amount", current_amount, kRequired);
        v("incr_amount", incr_amount, kRequired);
        v("today_num", today_num, kRequired);
        v("total_num", total_num, kRequired);
    }
};

// The answer of the kinds capped in total: five separate records with the same fields.
struct GotRedPacketCappedResp {
    int current_amount = 0;
    int incr_amount = 0;
    int total_num = 0;

    template <class V>
    void Describe(V& v) {
        v("current_amount", current_amount, kRequired);
        v("incr_amount", incr_amount, kRequired);
        v("total_num", total_num, kRequired);
    }
};
struct GotRedPacketRainResp : GotRedPacketCappedResp {};
struct GotRedPacketCountdownResp : GotRedPacketCappedResp {};
struct GotRedPacketEnergyResp : GotRedPacketCappedResp {};
struct GotRedPacketGiftResp : GotRedPacketCappedResp {};
struct GotRedPacketFreeBoxResp : GotRedPacketCappedResp {};

// The payload of "Event:QueryCommonInfoComplete".
class QueryCommonInfoCompleteEventArgs : public EventArgs {
public:
    bool success = false;
};

// How a claim ended. It reads as a bool: true when the packet is the player's (paid now or before).
class ClaimEnd {
public:
    enum Kind {
        Paid,            // with the answer's record
        AlreadyClaimed,  // paid before (an earlier try whose answer was lost): no record
        Refused,         // the server said no; the same claim will not succeed
        Failed,          // no answer that tells what happened
    };
    ClaimEnd(Kind kind) : kind(kind) {}  // NOLINT(google-explicit-constructor): a kind is an end
    operator bool() const { return kind == Paid || kind == AlreadyClaimed; }
    Kind kind;
};

// The red packets' server calls, on the shared server-call road (game/net/ServerCall.h); main thread only.
//
// Each operation has a busy flag, set while its request is in flight; the flags are independent. A claim
// carries a request id and is never sent twice by the transport; when no answer comes it asks the server
// once more with the same id, so a late answer is told as what the server did.
// A claim reports through onResult (may be empty): (Paid, the answer) after the answer's counters were
// copied into the stored common information and its balance into CashController's cache. The server's
// "already claimed" (ERR_ALREADY_CLAIMED) reads as claimed: (AlreadyClaimed, none), and the stored
// common information and the balance are asked for again. Any other failure, (Refused, none) for the
// server's refusal and (Failed, none) else, leaves the store, the balance and the other flags as they
// were. A success answer without data, or without a field its record needs, counts as a failure.
//
// Dropped calls: a claim made while the same claim is in flight sends nothing and never calls its
// onResult. Every claim returns false exactly then, so a caller that shows a busy state (a loading mask)
// ends it at once on false; on true, onResult comes exactly once (possibly already inside the call).
class RedPacketApi {
public:
    template <class Resp>
    using Result = std::function<void(ClaimEnd end, std::optional<Resp> resp)>;

    // The server's answer to a claim of a row, award or day it paid before.
    static constexpr int32_t ERR_ALREADY_CLAIMED = 4003;

    static inline const std::string EVENT_QUERY_COMMON_INFO_COMPLETE = "Event:QueryCommonInfoComplete";

    static inline InFlightFlag IsQueryCommonInfo{"RedPacketApi.IsQueryCommonInfo"};
    static inline InFlightFlag IsGotRedPacketUnlockLevel{"RedPacketApi.IsGotRedPacketUnlockLevel"};
    static inline InFlightFlag IsGotRedPacketUnlockFloorLevel{"RedPacketApi.IsGotRedPacketUnlockFloorLevel"};
    static inline InFlightFlag IsGotRedPacketUnlockFloorLevelV2{
        "RedPacketApi.IsGotRedPacketUnlockFloorLevelV2"};
    static inline InFlightFlag IsGotRedPacketNewUser{"RedPacketApi.IsGotRedPacketNewUser"};
    static inline InFlightFlag IsGotRedPacketBubble{"RedPacketApi.IsGotRedPacketBubble"};
    static inline InFlightFlag IsGotRedPacketSignIn{"RedPacketApi.IsGotRedPacketSignIn"};
    static inline InFlightFlag IsGotRedPacketRain{"RedPacketApi.IsGotRedPacketRain"};
    static inline InFlightFlag IsGotRedPacketCountdown{"RedPacketApi.IsGotRedPacketCountdown"};
    static inline InFlightFlag IsGotRedPacketEnergy{"RedPacketApi.IsGotRedPacketEnergy"};
    static inline InFlightFlag IsGotRedPacketGift{"RedPacketApi.IsGotRedPacketGift"};
    static inline InFlightFlag IsGotRedPacketFreeBox{"RedPacketApi.IsGotRedPacketFreeBox"};

    // Refreshes the stored common information and the user id; then onResult and
    // "Event:QueryCommonInfoComplete" (also after a failure, which leaves the stored record). Dropped
    // (false, nothing called, no event) while a query is in flight.
    using InfoResult = std::function<void(bool success, std::optional<CommonInfo> info)>;
    static bool QueryCommonInfo(InfoResult onResult = {});
    // For a player waiting on it: asks for the common information (or waits for the query in flight)
    // until one succeeds, at most 1 + kCommonInfoRetries times, waiting 2 s, 4 s, 8 s... between. Each
    // failure shows the network-error toast. onDone(true) after a success, onDone(false) after the last
    // failure.
    static constexpr int kCommonInfoRetries = 3;
    static void QueryCommonInfoForPlayer(std::function<void(bool arrived)> onDone, int attempt = 0);

    // Worker level: marks the unlock_worker row; isHalve when opened without an ad.
    static bool GotRedPacketUnlockLevel(int unlockLevel, bool enableDouble, bool isHalve,
                                        Result<GotRedPacketLevelResp> onResult = {});
    // Floor: marks the unlock_floor row.
    static bool GotRedPacketUnlockFloorLevel(int unlockLevel, bool enableDouble,
                                             Result<GotRedPacketLevelResp> onResult = {});
    // Construction stage sX (1, 2) of a floor: sends and marks the row unlockLevel x 10 + sX.
    static bool GotRedPacketUnlockFloorLevelV2(int unlockLevel, int sX, bool enableDouble,
                                               Result<GotRedPacketLevelResp> onResult = {});
    static bool GotRedPacketNewUser(bool enableDouble, Result<GotRedPacketNewUserResp> onResult = {});
    // enableDouble is not sent: the server decides.
    static bool GotRedPacketBubble(bool enableDouble, Result<GotRedPacketBubbleResp> onResult = {});
    // Without a day: (Failed, none) at once, nothing sent, the flag untouched (returns true). Signing
    // today's day also dispatches "Event:MainUI_RedDot_SignIn" and reports the cash task daily_use_app.
    static bool GotRedPacketSignIn(const std::optional<std::string>& day, bool enableDouble,
                                   Result<GotRedPacketSignInResp> onResult = {});
    static bool GotRedPacketRain(Result<GotRedPacketRainResp> onResult = {});
    static bool GotRedPacketCountdown(bool enableDouble, Result<GotRedPacketCountdownResp> onResult = {});
    static bool GotRedPacketEnergy(bool enableDouble, Result<GotRedPacketEnergyResp> onResult = {});
    static bool GotRedPacketGift(Result<GotRedPacketGiftResp> onResult = {});
    static bool GotRedPacketFreeBox(Result<GotRedPacketFreeBoxResp> onResult = {});

    // Whether any claim (of any kind) is in flight; the common-information query is no claim.
    static bool AnyClaimInFlight();
    // Clears every busy flag (a new run in tests).
    static void ResetFlags();
};

}  // namespace game
