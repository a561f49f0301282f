#include "game/welfare/WelfareCenterApi.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/net/ApiServiceManager.h"
#include "game/net/JsonMapper.h"
#include "game/welfare/WelfareCenterController.h"

namespace game {

namespace {

void Refresh(const std::string& action) {
    WelfareCenterInfoRefreshEventArgs args(action);
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_REFRESH_WELFARE_CENTER_INFO, nullptr,
                                           &args);
}

void RefreshHotTask() {
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_REFRESH_WELFARE_CENTER_HOT_TASK, nullptr,
                                           nullptr);
}

// One call: refused while the same call runs; the flag cleared before either ending runs; `merge` stores
// the answer, then the callback, then `after` sends the events.
template <class Resp, class Send, class Merge, class After>
void Call(const char* name, bool& flag, Send send, WelfareCenterApi::Result<Resp> onResult, Merge merge,
          After after) {
    if (flag) return;
    flag = true;
    auto fail = [&flag, onResult, name](const Rx::Error& error) {
        flag = false;
        engine::Log::Warning(std::string(name) + " failed: " + error.Message());
        if (onResult) onResult(false, std::nullopt);
    };
    try {
        send().Subscribe(
            [&flag, onResult, merge, after, fail, name](std::optional<Resp> resp) {
                if (!resp) {
                    fail(Rx::Error::Of(std::runtime_error(std::string(name) + ": the answer holds no data")));
                    return;
                }
                flag = false;
                merge(*resp);
                if (onResult) onResult(true, resp);
                after();
            },
            fail);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(name) + ": " + e.what());
        fail(Rx::Error::Current());
    }
}

ApiServiceManager& Api() {
    return *ApiServiceManager::GetInstance();
}

}  // namespace

void WelfareCenterApi::QueryWelfareCenterInfo(Result<WelfareCenterInfo> onResult) {
    Call<WelfareCenterInfo>(
        "WelfareCenterApi.QueryWelfareCenterInfo", IsQueryWelfareCenterInfo,
        [] { return Api().QueryWelfareCenterInfo(); }, std::move(onResult),
        [](const WelfareCenterInfo& info) { WelfareCenterController::GetInstance().welfareCenterInfo(info); },
        [] { Refresh(WelfareCenterInfoRefreshAction::ALL); });
}

void WelfareCenterApi::QueryWelfareCenterHotFragment(Result<WelfareCenterHotTaskInfo> onResult) {
    Call<WelfareCenterHotTaskInfo>(
        "WelfareCenterApi.QueryWelfareCenterHotFragment", IsQueryWelfareCenterHotFragment,
        [] { return Api().QueryWelfareCenterHotFragment(); }, std::move(onResult),
        [](const WelfareCenterHotTaskInfo& info) {
            WelfareCenterController::GetInstance().welfareCenterHotTaskInfo(info);
        },
        [] { RefreshHotTask(); });
}

void WelfareCenterApi::WelfareCenterSignIn(Result<WelfareCenterSignInResp> onResult) {
    Call<WelfareCenterSignInResp>(
        "WelfareCenterApi.WelfareCenterSignIn", IsWelfareCenterSignIn,
        [] { return Api().WelfareCenterSignIn(); }, std::move(onResult),
        [](const WelfareCenterSignInResp& resp) { WelfareCenterController::GetInstance().UpdateInfo(resp); },
        [] { Refresh(WelfareCenterInfoRefreshAction::SIGN_IN_FRAGMENT); });
}

void WelfareCenterApi::DoWelfareCenterTask(const std::string& taskId,
                                           Result<WelfareCenterTaskResp> onResult) {
    Call<WelfareCenterTaskResp>(
        "WelfareCenterApi.DoWelfareCenterTask", IsDoWelfareCenterTask,
        [taskId] { return Api().DoWelfareCenterTask(taskId); }, std::move(onResult),
        [](const WelfareCenterTaskResp& resp) { WelfareCenterController::GetInstance().UpdateInfo(resp); },
        [] { Refresh(WelfareCenterInfoRefreshAction::TASK_FRAGMENT); });
}

void WelfareCenterApi::GetWelfareCenterHotFragment(const std::string& type,
                                                   Result<WelfareCenterHotTaskResp> onResult) {
    Call<WelfareCenterHotTaskResp>(
        "WelfareCenterApi.GetWelfareCenterHotFragment", IsGetWelfareCenterHotFragment,
        [type] { return Api().GetWelfareCenterHotFragment(type); }, std::move(onResult),
        [](const WelfareCenterHotTaskResp& resp) { WelfareCenterController::GetInstance().UpdateInfo(resp); },
        [] {
            Refresh(WelfareCenterInfoRefreshAction::FRAGMENT);
            RefreshHotTask();
        });
}

void WelfareCenterApi::WelfareCenterClaimProp(Result<WelfareCenterClaimPropResp> onResult) {
    Call<WelfareCenterClaimPropResp>(
        "WelfareCenterApi.WelfareCenterClaimProp", IsWelfareCenterClaimProp,
        [] { return Api().WelfareCenterClaimProp(WelfareCenterClaimPropReq{}); }, std::move(onResult),
        [](const WelfareCenterClaimPropResp& resp) {
            WelfareCenterController::GetInstance().UpdateInfo(resp);
        },
        [] { Refresh(WelfareCenterInfoRefreshAction::FRAGMENT); });
}

void WelfareCenterApi::Reset() {
    IsQueryWelfareCenterInfo = false;
    IsQueryWelfareCenterHotFragment = false;
    IsWelfareCenterSignIn = false;
    IsDoWelfareCenterTask = false;
    IsGetWelfareCenterHotFragment = false;
    IsWelfareCenterClaimProp = false;
}

}  // namespace game
