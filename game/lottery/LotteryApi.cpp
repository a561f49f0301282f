#include "game/lottery/LotteryApi.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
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

Rx::Error NoData() {
    return Rx::Error::Of(ApiException(-1, "data is null"));
}

std::string Base64(const std::string& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) |
                     uint32_t(uint8_t(bytes[i + 2]));
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    if (size_t left = bytes.size() - i; left > 0) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (left == 2) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += left == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// The source with `merge` run on every answer that carries data, before it is passed on.
template <class T, class Merge>
Rx::Observable<T> Merged(std::function<Rx::Observable<T>()> send, Merge merge) {
    return Rx::Observable<T>::Create([send, merge](const typename Rx::Observable<T>::ObserverPtr& observer) {
        return send().Subscribe(
            [observer, merge](std::optional<T> value) {
                if (value) merge(*value);
                observer->OnNext(std::move(value));
            },
            [observer](const Rx::Error& error) { observer->OnError(error); },
            [observer] { observer->OnCompleted(); });
    });
}

void Warn(const char* name, const Rx::Error& error) {
    engine::Log::Warning(std::string("LotteryApi.") + name + " failed: " + error.Message());
}

// Delivery to a callback that takes the error.
template <class T>
void Deliver(const char* name, const Rx::Observable<T>& source,
             std::function<void(bool, std::optional<T>, const Rx::Error&)> onSuccess, std::string action) {
    try {
        source.Subscribe(
            [name, onSuccess, action](std::optional<T> value) {
                if (!value) {
                    Warn(name, NoData());
                    if (onSuccess) onSuccess(false, std::nullopt, NoData());
                    return;
                }
                if (onSuccess) onSuccess(true, std::move(value), Rx::Error());
                LotteryApi::PostLotteryRefreshEvent(action);
            },
            [name, onSuccess](const Rx::Error& error) {
                Warn(name, error);
                if (onSuccess) onSuccess(false, std::nullopt, error);
            });
    } catch (const std::exception&) {
        Rx::Error error = Rx::Error::Current();
        Warn(name, error);
        if (onSuccess) onSuccess(false, std::nullopt, error);
    }
}

// Delivery to a callback without the error (it is dropped).
template <class T>
void Deliver(const char* name, const Rx::Observable<T>& source,
             std::function<void(bool, std::optional<T>)> onSuccess, std::string action) {
    Deliver<T>(
        name, source,
        [onSuccess](bool ok, std::optional<T> value, const Rx::Error&) {
            if (onSuccess) onSuccess(ok, std::move(value));
        },
        std::move(action));
}

void RecordTask(const std::string& taskId) {
    Usager::Record("reward_task_obtain_success", {KeyValuePairExt::Paired("type", taskId)});
}

}  // namespace

Rx::Observable<LotteryPageInfo> LotteryApi::QueryInfoObservable() {
    return Merged<LotteryPageInfo>([] { return Api().QueryLotteryInfo(Tests()); },
                                   [](const LotteryPageInfo& info) { Controller().lotteryPageInfo(info); });
}

Rx::Observable<LotteryTaskResult> LotteryApi::DoTaskObservable(const std::string& task_id) {
    return Merged<LotteryTaskResult>([task_id] { return Api().DoLotteryTask(task_id, Tests()); },
                                     [task_id](const LotteryTaskResult& result) {
                                         Controller().UpdatePageInfo(result);
                                         RecordTask(task_id);
                                     });
}

Rx::Observable<LotteryPlayResult> LotteryApi::PlayObservable() {
    return Merged<LotteryPlayResult>(
        [] { return Api().PlayLottery(Tests()); },
        [](const LotteryPlayResult& result) { Controller().UpdatePageInfo(result); });
}

Rx::Observable<LotteryPlayResult> LotteryApi::DoNewUserRedPacketTaskObservable() {
    return Merged<LotteryPlayResult>(
        [] { return Api().DoLotteryNewUserRedPacketTask(Tests()); },
        [](const LotteryPlayResult& result) { Controller().UpdatePageInfo(result); });
}

Rx::Observable<LotteryPlayResult> LotteryApi::DoTaskThenPlayObservable(const std::string& taskId) {
    using PlayObserver = Rx::Observable<LotteryPlayResult>::ObserverPtr;
    return Rx::Observable<LotteryPlayResult>::Create([taskId](const PlayObserver& observer) {
        auto play = std::make_shared<Rx::Disposable>();
        Rx::Disposable task = DoTaskObservable(taskId).Subscribe(
            [observer, play](std::optional<LotteryTaskResult> result) {
                if (!result) {
                    observer->OnError(NoData());
                    return;
                }
                *play = PlayObservable().Subscribe(
                    [observer](std::optional<LotteryPlayResult> value) {
                        observer->OnNext(std::move(value));
                    },
                    [observer](const Rx::Error& error) { observer->OnError(error); },
                    [observer] { observer->OnCompleted(); });
            },
            [observer](const Rx::Error& error) { observer->OnError(error); });
        return Rx::Disposable([task, play]() mutable {
            task.Dispose();
            play->Dispose();
        });
    });
}

void LotteryApi::QueryInfo(InfoResult onSuccess) {
    Deliver<LotteryPageInfo>("QueryInfo", QueryInfoObservable(), std::move(onSuccess),
                             LotteryConst::REFRESH_ACTION_ALL);
}

void LotteryApi::DoTask(const std::string& task_id, TaskResult onSuccess) {
    Deliver<LotteryTaskResult>("DoTask", DoTaskObservable(task_id), std::move(onSuccess),
                               LotteryConst::REFRESH_ACTION_DAILY_TASK);
}

void LotteryApi::TryDoTask(const std::string& task_id, TaskResult onSuccess) {
    auto info = Controller().lotteryPageInfo();
    const LotteryTask* task = info ? info->FindTask(task_id) : nullptr;
    if (!task || !task->show || task->isTaskComplete()) {
        if (onSuccess) onSuccess(false, std::nullopt);
        return;
    }
    DoTask(task_id, std::move(onSuccess));
}

void LotteryApi::Play(PlayResult onSuccess) {
    Deliver<LotteryPlayResult>("Play", PlayObservable(), std::move(onSuccess),
                               LotteryConst::REFRESH_ACTION_PLAY);
}

void LotteryApi::DoTaskThenPlay(const std::string& taskId, PlayResult onSuccess) {
    Deliver<LotteryPlayResult>("DoTaskThenPlay", DoTaskThenPlayObservable(taskId), std::move(onSuccess),
                               LotteryConst::REFRESH_ACTION_PLAY);
}

void LotteryApi::DoNewUserGiftTask(const std::string& taskId, const std::string& taskName,
                                   PlayResult onSuccess) {
    auto info = Controller().lotteryPageInfo();
    Rx::Observable<LotteryPlayResult> source;
    if ((info && info->period_total_draw_num > 33) || taskId == LotteryTask::NEW_USER_REDPACKET) {
        // This answer is not merged into the page info.
        source = Merged<LotteryPlayResult>(
            [] { return Api().DoLotteryNewUserRedPacketTask(Tests()); },
            [taskName](const LotteryPlayResult&) { Controller().setNewUserGiftEnable(taskName, false); });
    } else if (taskId == LotteryTask::NEW_USER_WELFARE) {
        source =
            Merged<LotteryPlayResult>([] { return DoTaskThenPlayObservable(LotteryTask::NEW_USER_WELFARE); },
                                      [taskName](const LotteryPlayResult& result) {
                                          Controller().UpdatePageInfo(result);
                                          Controller().setNewUserGiftEnable(taskName, false);
                                      });
    } else {
        return;
    }
    Deliver<LotteryPlayResult>("DoNewUserGiftTask", source, std::move(onSuccess),
                               LotteryConst::REFRESH_ACTION_NEW_USER_TASK);
}

void LotteryApi::Sign(SignResult onSuccess) {
    auto source =
        Merged<LotterySignResult>([] { return Api().LotterySign(Tests()); },
                                  [](const LotterySignResult& r) { Controller().UpdatePageInfo(r); });
    Deliver<LotterySignResult>("Sign", source, std::move(onSuccess), LotteryConst::REFRESH_ACTION_SIGN);
}

void LotteryApi::GetLotterySignAward(SignAwardResult onSuccess) {
    auto source = Merged<LotterySignAwardResult>(
        [] { return Api().GetLotterySignAward(Tests()); },
        [](const LotterySignAwardResult& r) { Controller().UpdatePageInfo(r); });
    Deliver<LotterySignAwardResult>("GetLotterySignAward", source, std::move(onSuccess),
                                    LotteryConst::REFRESH_ACTION_SIGN_AWARD);
}

void LotteryApi::LotteryRedeem(const std::string& award_type, const std::string& phone,
                               const std::string& name, const std::string& address, const std::string& IDCard,
                               RedeemResult onSuccess) {
    if (IsLotteryRedeem) {
        engine::Log::Warning("LotteryApi.LotteryRedeem: a redeem is in flight; this one is not sent");
        return;
    }
    IsLotteryRedeem = true;
    auto fail = [onSuccess](const Rx::Error& error) {
        IsLotteryRedeem = false;
        Warn("LotteryRedeem", error);
        if (onSuccess) onSuccess(false, error);
    };
    try {
        Api()
            .LotteryRedeem(award_type, phone, name, address, Base64(IDCard), Tests())
            .Subscribe(
                [onSuccess](std::optional<LotteryRedeemResult> result) {
                    IsLotteryRedeem = false;
                    if (result) Controller().UpdatePageInfo(*result);
                    if (onSuccess) onSuccess(true, Rx::Error());
                    PostLotteryRefreshEvent(LotteryConst::REFRESH_ACTION_REDEEM);
                },
                fail);
    } catch (const std::exception&) {
        fail(Rx::Error::Current());
    }
}

void LotteryApi::GetLotteryNotify(NotifyResult onSuccess) {
    try {
        Api().GetLotteryNotify(Tests()).Subscribe(
            [onSuccess](std::optional<LotteryNotify> notice) {
                if (onSuccess) onSuccess(true, std::move(notice));
            },
            [onSuccess](const Rx::Error& error) {
                Warn("GetLotteryNotify", error);
                if (onSuccess) onSuccess(false, std::nullopt);
            });
    } catch (const std::exception&) {
        Warn("GetLotteryNotify", Rx::Error::Current());
        if (onSuccess) onSuccess(false, std::nullopt);
    }
}

void LotteryApi::PostLotteryRefreshEvent(const std::string& action) {
    LotteryRefreshEventArgs args(action);
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_LOTTERY_INFO_REFRESH, nullptr, &args);
}

std::string LotteryApi::FailureText(const Rx::Error& error) {
    const auto* refusal = error.As<ApiException>();
    // Server codes are positive; the client's own (-1: no data, "unable do") are no refusal.
    if (refusal && refusal->errorCode > 0 && !refusal->msg.empty()) return refusal->msg;
    return TextConst::NETWORK_ERROR;
}

void LotteryApi::ShowFailure() {
    UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
}

void LotteryApi::Reset() {
    IsLotteryRedeem = false;
}

}  // namespace game
