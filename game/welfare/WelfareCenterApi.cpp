/*
 * Turns each welfare request into a ServerCall description and runs it: send issues the request,
 * merge writes the answer into the controller's store, and after raises the refresh events. The
 * page redraws from the store and not from the event, so merging has to come before the events.
 * The two queries replace a whole stored record, while the claims patch parts of one through the
 * UpdateInfo overloads.
 */
#include "game/welfare/WelfareCenterApi.h"

#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/net/ApiServiceManager.h"
#include "game/net/JsonMapper.h"
#include "game/net/ServerCall.h"
#include "game/welfare/WelfareCenterController.h"

namespace game {

namespace {

// The arguments live on this stack frame, so the pointer is good only until this function returns;
// a listener that needs the action later must copy it.
void Refresh(const std::string& action) {
    WelfareCenterInfoRefreshEventArgs args(action);
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_REFRESH_WELFARE_CENTER_INFO, nullptr,
                                           &args);
}

// This event carries a null argument pointer, so its listeners must not read arguments from it.
void RefreshHotTask() {
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_REFRESH_WELFARE_CENTER_HOT_TASK, nullptr,
                                           nullptr);
}

// Adapts a caller's callback to the outcome that Run hands over, splitting it into the flag and
// the data. The callback is moved into the lambda so that it lives until the answer comes. It
// defaults to none, and calling an empty std::function throws, hence the test.
template <class Resp>
auto Tell(WelfareCenterApi::Result<Resp> onResult) {
    return [onResult = std::move(onResult)](const CallOutcome<Resp>& outcome) {
        if (onResult) onResult(outcome.ok, outcome.data);
    };
}

// Called inside the send lambdas, so the service is looked up when a request is sent and must
// exist by then.
ApiServiceManager& Api() {
    return *ApiServiceManager::GetInstance();
}

WelfareCenterController& Cache() {
    return WelfareCenterController::GetInstance();
}

}  // namespace

// The page passes no callback and relies on the event alone. A failed query raises none, so the
// panels then keep what they last showed.
void WelfareCenterApi::QueryWelfareCenterInfo(Result<WelfareCenterInfo> onResult) {
    ServerCall<WelfareCenterInfo>{
        .name = "WelfareCenterApi.QueryWelfareCenterInfo",
        .flag = &IsQueryWelfareCenterInfo,
        .send = [] { return Api().QueryWelfareCenterInfo(); },
        .merge = [](const WelfareCenterInfo& info) { Cache().welfareCenterInfo(info); },
        .after = [] { Refresh(WelfareCenterInfoRefreshAction::ALL); }}
        .Run(Tell(std::move(onResult)));
}

// Since the info event is not raised here, this answer never sets off the page's automatic
// sign-in.
void WelfareCenterApi::QueryWelfareCenterHotFragment(Result<WelfareCenterHotTaskInfo> onResult) {
    ServerCall<WelfareCenterHotTaskInfo>{
        .name = "WelfareCenterApi.QueryWelfareCenterHotFragment",
        .flag = &IsQueryWelfareCenterHotFragment,
        .send = [] { return Api().QueryWelfareCenterHotFragment(); },
        .merge = [](const WelfareCenterHotTaskInfo& info) { Cache().welfareCenterHotTaskInfo(info); },
        .after = [] { RefreshHotTask(); }}
        .Run(Tell(std::move(onResult)));
}

// The callback runs before the refresh event, so the page asks for its prize dialog before the
// panels redraw with the new numbers.
void WelfareCenterApi::WelfareCenterSignIn(Result<WelfareCenterSignInResp> onResult) {
    ServerCall<WelfareCenterSignInResp>{
        .name = "WelfareCenterApi.WelfareCenterSignIn",
        .flag = &IsWelfareCenterSignIn,
        .send = [] { return Api().WelfareCenterSignIn(); },
        .claim = true,
        .merge = [](const WelfareCenterSignInResp& resp) { Cache().UpdateInfo(resp); },
        .after = [] { Refresh(WelfareCenterInfoRefreshAction::SIGN_IN_FRAGMENT); }}
        .Run(Tell(std::move(onResult)));
}

// One flag covers all task ids: with task "a" in flight, a call for "b" is dropped and its
// callback never runs. The id is captured by value because the request may be sent again after the
// caller's string is gone.
void WelfareCenterApi::DoWelfareCenterTask(const std::string& taskId,
                                           Result<WelfareCenterTaskResp> onResult) {
    ServerCall<WelfareCenterTaskResp>{
        .name = "WelfareCenterApi.DoWelfareCenterTask",
        .flag = &IsDoWelfareCenterTask,
        .send = [taskId] { return Api().DoWelfareCenterTask(taskId); },
        .claim = true,
        .merge = [](const WelfareCenterTaskResp& resp) { Cache().UpdateInfo(resp); },
        .after = [] { Refresh(WelfareCenterInfoRefreshAction::TASK_FRAGMENT); }}
        .Run(Tell(std::move(onResult)));
}

void WelfareCenterApi::GetWelfareCenterHotFragment(const std::string& type,
                                                   Result<WelfareCenterHotTaskResp> onResult) {
    ServerCall<WelfareCenterHotTaskResp>{
        .name = "WelfareCenterApi.GetWelfareCenterHotFragment",
        .flag = &IsGetWelfareCenterHotFragment,
        .send = [type] { return Api().GetWelfareCenterHotFragment(type); },
        .claim = true,
        .merge = [](const WelfareCenterHotTaskResp& resp) { Cache().UpdateInfo(resp); },
        .after =
            [] {
                // The answer changes both stored records. The info handler does not redraw the
                // hot-task panel and the hot-task handler redraws nothing else, so leaving out
                // either event would leave old numbers on the page.
                Refresh(WelfareCenterInfoRefreshAction::FRAGMENT);
                RefreshHotTask();
            }}
        .Run(Tell(std::move(onResult)));
}

void WelfareCenterApi::WelfareCenterClaimProp(const std::string& awardType,
                                              Result<WelfareCenterClaimPropResp> onResult) {
    // Built once and captured by copy, so a repeated send carries the same body.
    WelfareCenterClaimPropReq req{awardType};
    // The accept test stands last because designated initializers follow the member order, yet it
    // decides before merge: asking for "x" and getting "y" back leaves the store unchanged and
    // raises no event.
    ServerCall<WelfareCenterClaimPropResp>{
        .name = "WelfareCenterApi.WelfareCenterClaimProp",
        .flag = &IsWelfareCenterClaimProp,
        .send = [req] { return Api().WelfareCenterClaimProp(req); },
        .claim = true,
        .merge = [](const WelfareCenterClaimPropResp& resp) { Cache().UpdateInfo(resp); },
        .after = [] { Refresh(WelfareCenterInfoRefreshAction::FRAGMENT); },
        .accept =
            [awardType](const WelfareCenterClaimPropResp& resp) { return resp.award_type == awardType; }}
        .Run(Tell(std::move(onResult)));
}

}  // namespace game
