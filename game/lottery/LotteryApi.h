#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/lottery/LotteryRecords.h"
#include "game/net/InFlightFlag.h"
#include "game/net/Observable.h"

namespace game {

// The lucky draw's server calls, on the shared server-call road (game/net/ServerCall.h). Each answer with
// data is merged into LotteryController's cached page info first (in the frame it arrives), then the
// callback runs (on the main thread), then "Event:LotteryInfoRefresh" announces the action. An answer
// without data, or without a field its record marks required, fails: the callbacks with an error get
// ApiException(-1, "data is null") or the reading error. A failed call leaves the cache alone and passes
// the error on where the callback takes one. Every claim carries a request id; unanswered, it asks the
// server once more with that id before it fails. Calls may overlap; only the redeem refuses a second one
// while the first is in flight (nothing is sent, no callback). Callbacks may be empty.
class LotteryApi {
public:
    using InfoResult =
        std::function<void(bool ok, std::optional<LotteryPageInfo> info, const Rx::Error& error)>;
    using TaskResult = std::function<void(bool ok, std::optional<LotteryTaskResult> result)>;
    using PlayResult =
        std::function<void(bool ok, std::optional<LotteryPlayResult> result, const Rx::Error& error)>;
    using SignResult = std::function<void(bool ok, std::optional<LotterySignResult> result)>;
    using SignAwardResult = std::function<void(bool ok, std::optional<LotterySignAwardResult> result)>;
    using RedeemResult = std::function<void(bool ok, const Rx::Error& error)>;
    using NotifyResult = std::function<void(bool ok, std::optional<LotteryNotify> notice)>;

    // A redeem is in flight.
    static inline InFlightFlag IsLotteryRedeem{"LotteryApi.IsLotteryRedeem"};

    // The whole page info is stored; REFRESH_ACTION_ALL.
    static void QueryInfo(InfoResult onSuccess = nullptr);
    // Usage "reward_task_obtain_success" {type}; REFRESH_ACTION_DAILY_TASK.
    static void DoTask(const std::string& task_id, TaskResult onSuccess = nullptr);
    // DoTask only when the cached page info has that task shown and not complete; otherwise (false, none)
    // at once and nothing is sent.
    static void TryDoTask(const std::string& task_id, TaskResult onSuccess = nullptr);
    // REFRESH_ACTION_PLAY.
    static void Play(PlayResult onSuccess = nullptr);
    // The task claimed (as DoTask, without its callback and refresh), then the draw; REFRESH_ACTION_PLAY.
    static void DoTaskThenPlay(const std::string& taskId, PlayResult onSuccess = nullptr);
    // A new-user gift bubble: "new-user-amount" for "new_user_redpacket" (or a page past 33 draws), the
    // task-then-play chain for "new_user_welfare"; other ids send nothing and never call back. The gift's
    // flag is cleared only by a success with data. REFRESH_ACTION_NEW_USER_TASK.
    static void DoNewUserGiftTask(const std::string& taskId, const std::string& taskName,
                                  PlayResult onSuccess = nullptr);
    // REFRESH_ACTION_SIGN.
    static void Sign(SignResult onSuccess = nullptr);
    // REFRESH_ACTION_SIGN_AWARD.
    static void GetLotterySignAward(SignAwardResult onSuccess = nullptr);
    // The ID card goes as Base64 of its UTF-8 bytes. (true) and REFRESH_ACTION_REDEEM on any success, with
    // or without data; (false, error) on failure.
    static void LotteryRedeem(const std::string& award_type, const std::string& phone,
                              const std::string& name, const std::string& address, const std::string& IDCard,
                              RedeemResult onSuccess = nullptr);
    // The notice as it came (none too); no refresh.
    static void GetLotteryNotify(NotifyResult onSuccess = nullptr);

    // "Event:LotteryInfoRefresh" with the action, no sender.
    static void PostLotteryRefreshEvent(const std::string& action);

    // What the player is told of a failed call: the server's own message when it refused, else the
    // network toast (never the text of an answer that came without its data).
    static std::string FailureText(const Rx::Error& error);
    // The toast of a failed call whose callback carries no error.
    static void ShowFailure();

    // Forgets the in-flight redeem (a new run in tests).
    static void Reset();
};

}  // namespace game
