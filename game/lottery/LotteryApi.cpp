/*
 * Sends the lucky-draw requests and spreads their answers. A request is a ServerCall with a send
 * function, usually a merge into the page info held by LotteryController, and a delivery to the
 * caller's callback, followed on success by a refresh event for listeners. A draw that needs a
 * task first runs as a chain of two such calls, with the draw sent only after the task's answer.
 * The redeem alone carries an in-flight flag, which Reset clears.
 */
#include "game/lottery/LotteryApi.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/text/Base64.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/framework/TextConst.h"
#include "game/framework/UIManager.h"
#include "game/lottery/Lottery.h"
#include "game/lottery/LotteryConst.h"
#include "game/lottery/LotteryController.h"
#include "game/net/ApiException.h"
#include "game/net/ApiServiceManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/net/ServerCall.h"
#include "game/platform/Usager.h"

namespace game {

namespace {

ApiServiceManager& Api() {
    return *ApiServiceManager::GetInstance();
}

std::string Tests() {
    return Lottery::GetRequestExpParams();
}

LotteryController& Controller() {
    return LotteryController::GetInstance();
}

// The error for an answer that came without data. Its code of -1 makes FailureText show the
// network message instead of this text.
Rx::Error NoData() {
    return Rx::Error::Of(ApiException(-1, "data is null"));
}

// A lucky-draw call as route data on the shared road. The calls have no in-flight flag (they may overlap)
// except the redeem; an answer without data reaches the delivery, which tells it as "data is null".
template <class T>
ServerCall<T> Route(const char* name, std::function<Rx::Observable<T>()> send,
                    std::function<void(const T&)> merge, bool claim = true) {
    // The claim argument is true unless a caller says otherwise; the two plain queries, QueryInfo
    // and GetLotteryNotify, pass false.
    return ServerCall<T>{.name = name,
                         .send = std::move(send),
                         .claim = claim,
                         .merge = std::move(merge),
                         .dataIgnored = true};
}

template <class T>
using Delivery = std::function<void(const CallOutcome<T>&)>;

// Delivery to a callback that takes the error: (true, data) and then the refresh event of `action`, or
// (false, none, the failure).
template <class T>
Delivery<T> DeliverWithError(std::function<void(bool, std::optional<T>, const Rx::Error&)> onSuccess,
                             std::string action) {
    return [onSuccess, action](const CallOutcome<T>& outcome) {
        // Success takes both ok and data: an ok outcome without data is delivered as (false, none,
        // NoData). The event follows the callback, so listeners run after the caller has handled
        // the result, and it is posted even when there is no callback.
        if (outcome.ok && outcome.data) {
            if (onSuccess) onSuccess(true, outcome.data, Rx::Error());
            LotteryApi::PostLotteryRefreshEvent(action);
            return;
        }
        if (onSuccess) onSuccess(false, std::nullopt, outcome.ok ? NoData() : outcome.error);
    };
}

// Delivery to a callback without the error (it is dropped).
template <class T>
Delivery<T> Deliver(std::function<void(bool, std::optional<T>)> onSuccess, std::string action) {
    return DeliverWithError<T>(
        [onSuccess](bool ok, std::optional<T> value, const Rx::Error&) {
            // The wrapper handed to DeliverWithError is never empty itself, so a missing callback
            // has to be caught here.
            if (onSuccess) onSuccess(ok, std::move(value));
        },
        std::move(action));
}

// An outcome of the draw for a chain that failed before it: the same failure.
template <class T>
CallOutcome<LotteryPlayResult> FailedBefore(const CallOutcome<T>& before) {
    CallOutcome<LotteryPlayResult> outcome;
    // An ok task without data has no error of its own, so NoData fills in; otherwise the caller
    // would get a failure without a reason.
    outcome.error = before.ok ? NoData() : before.error;
    outcome.unanswered = before.unanswered;
    return outcome;
}

void RecordTask(const std::string& taskId) {
    Usager::Record("reward_task_obtain_success", {KeyValuePairExt::Paired("type", taskId)});
}

}  // namespace

namespace {

ServerCall<LotteryTaskResult> DoTaskRoute(const std::string& task_id) {
    return Route<LotteryTaskResult>(
        "LotteryApi.DoTask", [task_id] { return Api().DoLotteryTask(task_id, Tests()); },
        [task_id](const LotteryTaskResult& result) {
            Controller().UpdatePageInfo(result);
            // Recorded in the merge, so a task claimed as the first step of a chain counts too,
            // even when the draw after it fails.
            RecordTask(task_id);
        });
}

// The draw; `alsoMerge` runs after its own merge.
ServerCall<LotteryPlayResult> PlayRoute(std::function<void(const LotteryPlayResult&)> alsoMerge = {}) {
    return Route<LotteryPlayResult>(
        "LotteryApi.Play", [] { return Api().PlayLottery(Tests()); },
        [alsoMerge](const LotteryPlayResult& result) {
            Controller().UpdatePageInfo(result);
            if (alsoMerge) alsoMerge(result);
        });
}

// The task claimed, then the draw; a task without data fails the chain.
void TaskThenPlay(const std::string& taskId, std::function<void(const LotteryPlayResult&)> alsoMerge,
                  Delivery<LotteryPlayResult> done) {
    // The claim and the draw are separate requests. If the draw fails, the claim already made is
    // not taken back, and done gets the draw's failure.
    DoTaskRoute(taskId).Run([alsoMerge, done](const CallOutcome<LotteryTaskResult>& task) {
        if (!task.ok || !task.data) return done(FailedBefore(task));
        PlayRoute(alsoMerge).Run(done);
    });
}

}  // namespace

void LotteryApi::QueryInfo(InfoResult onSuccess) {
    // This answer is set as the page info itself, while the task, draw, sign and redeem answers go
    // through UpdatePageInfo.
    Route<LotteryPageInfo>(
        "LotteryApi.QueryInfo", [] { return Api().QueryLotteryInfo(Tests()); },
        [](const LotteryPageInfo& info) { Controller().lotteryPageInfo(info); }, false)
        .Run(DeliverWithError<LotteryPageInfo>(std::move(onSuccess), LotteryConst::REFRESH_ACTION_ALL));
}

void LotteryApi::DoTask(const std::string& task_id, TaskResult onSuccess) {
    DoTaskRoute(task_id).Run(
        Deliver<LotteryTaskResult>(std::move(onSuccess), LotteryConst::REFRESH_ACTION_DAILY_TASK));
}

void LotteryApi::TryDoTask(const std::string& task_id, TaskResult onSuccess) {
    auto info = Controller().lotteryPageInfo();
    const LotteryTask* task = info ? info->FindTask(task_id) : nullptr;
    // Judged by the page info already held, so an unknown, hidden or finished task is refused
    // without a request, and so is every task while there is no page info.
    if (!task || !task->show || task->isTaskComplete()) {
        // Runs before TryDoTask returns, unlike an answer from the server, and posts no refresh
        // event since nothing has changed.
        if (onSuccess) onSuccess(false, std::nullopt);
        return;
    }
    DoTask(task_id, std::move(onSuccess));
}

void LotteryApi::Play(PlayResult onSuccess) {
    PlayRoute().Run(
        DeliverWithError<LotteryPlayResult>(std::move(onSuccess), LotteryConst::REFRESH_ACTION_PLAY));
}

void LotteryApi::DoTaskThenPlay(const std::string& taskId, PlayResult onSuccess) {
    TaskThenPlay(
        taskId, {},
        DeliverWithError<LotteryPlayResult>(std::move(onSuccess), LotteryConst::REFRESH_ACTION_PLAY));
}

void LotteryApi::DoNewUserGiftTask(const std::string& taskId, const std::string& taskName,
                                   PlayResult onSuccess) {
    auto info = Controller().lotteryPageInfo();
    auto done =
        DeliverWithError<LotteryPlayResult>(std::move(onSuccess), LotteryConst::REFRESH_ACTION_NEW_USER_TASK);
    // The gift's flag is cleared only by an answer with data.
    auto taken = [taskName](const LotteryPlayResult&) { Controller().setNewUserGiftEnable(taskName, false); };
    // The draw count alone is enough for this branch: 34 draws take it whatever the task id, while
    // 33 leave the choice to the id. Without page info only the id decides.
    if ((info && info->period_total_draw_num > 33) || taskId == LotteryTask::NEW_USER_REDPACKET) {
        // This answer is not merged into the page info.
        Route<LotteryPlayResult>(
            "LotteryApi.DoNewUserGiftTask", [] { return Api().DoLotteryNewUserRedPacketTask(Tests()); },
            taken)
            .Run(done);
    } else if (taskId == LotteryTask::NEW_USER_WELFARE) {
        // This gift takes two requests, the claim and then the draw. The flag is cleared by the
        // draw's answer, so a failed draw leaves the gift enabled.
        TaskThenPlay(
            LotteryTask::NEW_USER_WELFARE,
            [taken](const LotteryPlayResult& result) {
                Controller().UpdatePageInfo(result);
                taken(result);
            },
            done);
    }
}

void LotteryApi::Sign(SignResult onSuccess) {
    Route<LotterySignResult>(
        "LotteryApi.Sign", [] { return Api().LotterySign(Tests()); },
        [](const LotterySignResult& r) { Controller().UpdatePageInfo(r); })
        .Run(Deliver<LotterySignResult>(std::move(onSuccess), LotteryConst::REFRESH_ACTION_SIGN));
}

void LotteryApi::GetLotterySignAward(SignAwardResult onSuccess) {
    Route<LotterySignAwardResult>(
        "LotteryApi.GetLotterySignAward", [] { return Api().GetLotterySignAward(Tests()); },
        [](const LotterySignAwardResult& r) { Controller().UpdatePageInfo(r); })
        .Run(Deliver<LotterySignAwardResult>(std::move(onSuccess), LotteryConst::REFRESH_ACTION_SIGN_AWARD));
}

void LotteryApi::LotteryRedeem(const std::string& award_type, const std::string& phone,
                               const std::string& name, const std::string& address, const std::string& IDCard,
                               RedeemResult onSuccess) {
    const std::string idCard = engine::Base64Encode(IDCard);
    // Built by hand because Route sets no flag. The flag keeps a second redeem from going out
    // while one is under way; Run then returns false.
    ServerCall<LotteryRedeemResult> redeem{
        .name = "LotteryApi.LotteryRedeem",
        .flag = &IsLotteryRedeem,
        .send = [=] { return Api().LotteryRedeem(award_type, phone, name, address, idCard, Tests()); },
        .claim = true,
        .merge = [](const LotteryRedeemResult& result) { Controller().UpdatePageInfo(result); },
        .dataIgnored = true};
    bool sent = redeem.Run([onSuccess](const CallOutcome<LotteryRedeemResult>& outcome) {
        // Data is not required here, unlike in DeliverWithError: an ok answer counts as success
        // even when empty, and the callback gets no result record.
        if (!outcome.ok) {
            if (onSuccess) onSuccess(false, outcome.error);
            return;
        }
        if (onSuccess) onSuccess(true, Rx::Error());
        PostLotteryRefreshEvent(LotteryConst::REFRESH_ACTION_REDEEM);
    });
    if (!sent) engine::Log::Warning("LotteryApi.LotteryRedeem: a redeem is in flight; this one is not sent");
}

void LotteryApi::GetLotteryNotify(NotifyResult onSuccess) {
    Route<LotteryNotify>(
        "LotteryApi.GetLotteryNotify", [] { return Api().GetLotteryNotify(Tests()); }, {}, false)
        .Run([onSuccess](const CallOutcome<LotteryNotify>& outcome) {
            // An ok answer without data arrives as (true, none), so a caller has to test the value
            // as well as the flag. No refresh event follows, as the page info is untouched.
            if (onSuccess) onSuccess(outcome.ok, outcome.ok ? outcome.data : std::nullopt);
        });
}

void LotteryApi::PostLotteryRefreshEvent(const std::string& action) {
    // A local whose address goes to the listeners, so one that needs the action later has to copy
    // it.
    LotteryRefreshEventArgs args(action);
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_LOTTERY_INFO_REFRESH, nullptr, &args);
}

std::string LotteryApi::FailureText(const Rx::Error& error) {
    // Gives null for an error of another type, which then ends in the network message. A refusal
    // with code 5 and a text shows that text; code 0 or -1 does not.
    const auto* refusal = error.As<ApiException>();
    // Server codes are positive; the client's own (-1: no data, "unable do") are no refusal.
    if (refusal && refusal->errorCode > 0 && !refusal->msg.empty()) return refusal->msg;
    return TextConst::NETWORK_ERROR;
}

void LotteryApi::ShowFailure() {
    UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
}

void LotteryApi::Reset() {
    // Only clears the mark, so that the next redeem can be sent; it cancels no request already
    // under way.
    IsLotteryRedeem = false;
}

}  // namespace game
