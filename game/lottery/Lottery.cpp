/*
 * Joins the game to a Java lottery module in both directions. Calls out go through mLottery under
 * GuardedJavaCall, and without the module they do nothing or give an empty answer. Calls in arrive
 * at the nested proxies' Invoke, which picks a branch by method name and passes what it does not
 * know to Proxy::Invoke. Answers that depend on game state come from a snapshot behind a mutex.
 * GetInstance has to run first, since Init hands the module its proxies.
 */
#include "game/lottery/Lottery.h"

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/OffilineAlertUI.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/EventManager.h"
#include "game/lottery/LotteryApi.h"
#include "game/lottery/LotteryView.h"
#include "game/net/JsonMapper.h"
#include "game/net/KeyValuePairExt.h"
#include "game/net/ServerUtils.h"
#include "game/platform/AdsConfigHelper.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/AndroidClassUtils.h"
#include "game/platform/DebugConfig.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/welfare/TaskHelper.h"

namespace game {

namespace {

using engine::java::Args;
using engine::java::Object;
using engine::java::Value;

std::unique_ptr<Lottery>& Slot() {
    static std::unique_ptr<Lottery> instance;
    return instance;
}

// A call on the module; a bridge failure is logged and ignored.
template <class R, class... A>
std::optional<R> CallModule(const Object& module, const char* method, A&&... args) {
    // An absent module and a failed call both give nullopt, so a caller needs one fallback for the
    // two, as isConfigValid has with false.
    if (!module) return std::nullopt;
    return GuardedJavaCall(std::string("Lottery.") + method, [&]() -> std::optional<R> {
        return module.Call<R>(method, std::forward<A>(args)...);
    });
}

template <class... A>
void CallModuleVoid(const Object& module, const char* method, A&&... args) {
    if (!module) return;
    GuardedJavaCall(std::string("Lottery.") + method,
                    [&] { module.Call<void>(method, std::forward<A>(args)...); });
}

void PostEvent(AdsAction action) {
    // The event arguments are built inside the posted work because listeners get a pointer to
    // them; a local of PostEvent would be gone by then.
    engine::MainThread::Post([action] {
        AdsEventArgs args;
        args.action = action;
        EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_REWARD_ADS_ACTION, nullptr, &args);
    });
}

// Work of a proxy, moved to the main thread; it reaches the instance only while it lives.
void OnMain(std::function<void(Lottery&)> fn) {
    engine::MainThread::Post([fn = std::move(fn)] {
        // Tested when the work runs, not when it is posted: if DestroyInstance came in between,
        // GetInstance alone would build a new Lottery just for late work.
        if (Lottery::HasInstance()) fn(Lottery::GetInstance());
    });
}

std::string ArgText(const Args& args, size_t i) {
    // A missing or non-string argument reads as an empty string, so the proxies can compare the
    // result without checking first.
    if (i >= args.size() || !args[i].IsString()) return {};
    return args[i].AsString();
}

}  // namespace

// The slot is filled before Init runs, so HasInstance is already true for a proxy that the module
// calls during its own init.
Lottery& Lottery::GetInstance() {
    if (!Slot()) {
        Slot().reset(new Lottery());
        Slot()->Init();
    }
    return *Slot();
}

void Lottery::DestroyInstance() {
    Slot().reset();
}

bool Lottery::HasInstance() {
    return static_cast<bool>(Slot());
}

// Only looks up the Java objects. The application context is asked for only when there is an
// activity, and an object that is not found leaves its member empty for later code to test.
Lottery::Lottery() {
    GuardedJavaCall("Lottery", [this] {
        mActivity = AndroidClassUtils::GetVelmorActivity();
        if (mActivity) mApp = mActivity.Call<Object>("getApplicationContext");
    });
    mLottery = AndroidClassUtils::KtObjectOrNone(JavaClassName);
    mDefaultLotteryLoginHandler = AndroidClassUtils::KtObjectOrNone(LoginHandlerClassName);
}

// Undoes only what Init got as far as registering; without the module drawListener_ is never set.
Lottery::~Lottery() {
    if (snapshotHook_) engine::Engine::RemoveHook(snapshotHook_);
    if (drawListener_)
        EventManager::Instance().RemoveEventListener(BuildGameDefine::EVENT_LOTTERY_DRAW, drawListener_);
}

void Lottery::Init() {
    // Taken before the module's init, so a proxy called from there finds real numbers instead of
    // the defaults.
    RefreshSnapshot();
    // The hook captures nothing and asks HasInstance each frame, so it holds no pointer to a
    // Lottery that may be gone.
    snapshotHook_ = engine::Engine::AddHook(engine::Engine::Phase::Render, [] {
        if (HasInstance()) GetInstance().RefreshSnapshot();
    });
    // Without the module the snapshot is still refreshed every frame, but no proxy is handed over
    // and no draw listener is added.
    if (!mLottery) return;
    GuardedJavaCall("Lottery.Init", [this] {
        // The order of the arguments is that of the Java init method. If this call throws, the
        // event subscription after it is skipped too.
        mLottery.Call<void>("init", mApp, std::make_shared<LotteryConfig>(),
                            std::make_shared<LotteryTaskHandler>(),
                            std::make_shared<LotteryLifeCycleCallback>(),
                            std::make_shared<LotteryTaskFilter>(), mDefaultLotteryLoginHandler,
                            std::make_shared<LotteryRuleHandler>(), std::make_shared<LotteryAdHandler>());
        mLottery.Call<void>("subscribeLotteryEvent", std::make_shared<LotteryEventCallback>());
    });
    // Last step of a draw's path: the module reports "OnDrawWheel" to LotteryEventCallback, that
    // posts EVENT_LOTTERY_DRAW, and the listener sets hasLottery.
    drawListener_ = EventManager::Instance().AddEventListener(
        BuildGameDefine::EVENT_LOTTERY_DRAW, [](const EventManager::Sender& sender, const EventArgs* args) {
            if (HasInstance()) GetInstance().HasDoLotteryed(sender, args);
        });
}

// The day is part of the key, so after local midnight the value reads as empty again without any
// reset.
std::string Lottery::LastEnterTimestamp() {
    return engine::Settings::GetString(LastEnterTimestampKeyPrefix + GetSimpleDate());
}

void Lottery::LastEnterTimestamp(const std::string& value) {
    engine::Settings::SetString(LastEnterTimestampKeyPrefix + GetSimpleDate(), value);
}

// Kept in the settings, so the last stored count outlives a run and can be shown before the module
// answers again; 0 until one is stored.
float Lottery::MobileFragmentCount() {
    return engine::Settings::GetFloat(KEY_MOBILE_FRAGMENT_COUNT, 0);
}

void Lottery::MobileFragmentCount(float value) {
    engine::Settings::SetFloat(KEY_MOBILE_FRAGMENT_COUNT, value);
}

int Lottery::MobileFragmentMax() {
    return engine::Settings::GetInt(KEY_MOBILE_FRAGMENT_MAX, 0);
}

void Lottery::MobileFragmentMax(int value) {
    engine::Settings::SetInt(KEY_MOBILE_FRAGMENT_MAX, value);
}

std::string Lottery::GetSimpleDate() {
    return engine::Format::Date(engine::Clock::LocalNow(), "yyyy-MM-dd");
}

std::string Lottery::GetRequestExpParams() {
    return "[]";
}

void Lottery::QuaryLotteryInfoData() {
    LotteryApi::QueryInfo([](bool ok, const std::optional<LotteryPageInfo>& info, const Rx::Error&) {
        // A failed query, or one without tasks, leaves both counters as they were. The instance is
        // tested again because it may have been destroyed while the request ran.
        if (!ok || !info || !info->tasks || !HasInstance()) return;
        Lottery& self = GetInstance();
        for (const auto& task : *info->tasks) {
            if (task.task_id != LotteryTask::WELFARE_CARD) continue;
            // The server's numbers replace the local ones, including what CardRewardGeted has
            // added. With max_num 10 and user_current_num 4, NeedCreateCardBubble stays true until
            // six more rewards are taken.
            self.cardMaxCount = task.max_num;
            self.currentCardCount = task.user_current_num;
        }
    });
}

void Lottery::startLotteryActivity(const std::string& source) {
    AdsConfigHelper::GetInstance().SetIsFakeRewardAd(DebugConfig::IsJumpAd());
    // Saved before the page opens, so code run by ShowPage reads this entry and not an earlier
    // one.
    LastEnterTimestamp(engine::Format::Date(engine::Clock::LocalNow(), "yyyy-MM-dd HH:mm:ss"));
    Usager::Record("Lucky_Enter_Click", {KeyValuePairExt::Paired("source", source)});
    LotteryView::ShowPage(source);
}

void Lottery::startFragTaskActivity(const std::string& source) {
    AdsConfigHelper::GetInstance().SetIsFakeRewardAd(DebugConfig::IsJumpAd());
    // This page belongs to the module, unlike the game view that startLotteryActivity shows, so it
    // opens only when the module's configuration is valid.
    if (isConfigValid()) CallModuleVoid(mLottery, "startFragTaskActivity", mActivity, source);
}

void Lottery::doGetLotteryFragment(const std::string& type, bool forceUpdate) {
    if (!isConfigValid()) return;
    // Returns no numbers itself: they arrive through the callback's accept, which stores them in
    // the settings. The flag crosses as a boxed Java object, not as a primitive.
    CallModuleVoid(mLottery, "doGetLotteryFragment", type, engine::java::Box(Value(forceUpdate)),
                   std::make_shared<GetLotteryFragmentCallback>());
}

void Lottery::tryCompleteTask(const std::string& taskId) {
    CallModuleVoid(mLottery, "tryCompleteTask", taskId);
}

void Lottery::refreshLotteryInfo() {
    CallModuleVoid(mLottery, "refreshLotteryInfo");
}

void Lottery::gotoRuleActivity(const std::string& name, const std::optional<std::string>& source) {
    // A missing source goes over as an empty Value, which keeps it distinct from a source that is
    // an empty string.
    CallModuleVoid(mLottery, "gotoRuleActivity", mActivity, name, source ? Value(*source) : Value());
}

bool Lottery::isConfigValid() {
    return CallModule<bool>(mLottery, "isConfigValid").value_or(false);
}

std::optional<LotteryPageInfo> Lottery::GetLotteryInfoCache() {
    if (!mLottery) return std::nullopt;
    std::optional<std::string> text = GuardedJavaCall("Lottery.getPageInfoCacheJsonString", [this] {
        Value v = mLottery.Call<Value>("getPageInfoCacheJsonString");
        return v.IsString() ? std::optional<std::string>(v.AsString()) : std::nullopt;
    });
    if (!text || text->empty()) return std::nullopt;
    JsonErrors errors;
    auto info = JsonMapper::Parse<LotteryPageInfo>(*text, errors);
    // A single read error drops the whole record, so callers never get a page info that is only
    // partly filled.
    if (errors.Any()) {
        engine::Log::Warning("Lottery.GetLotteryInfoCache: the module's page info reads badly: " +
                             errors.lastMessage);
        return std::nullopt;
    }
    return info;
}

void Lottery::HasDoLotteryed(const std::any&, const EventArgs*) {
    hasLottery = true;
}

// Gives a copy made under the lock, so a proxy can go on using it without holding the lock while
// the main thread refreshes.
Lottery::Snapshot Lottery::snapshot() const {
    std::lock_guard lock(snapshotMutex_);
    return snapshot_;
}

// Gathers the game state first, then writes the fields together under the second lock, so a proxy
// sees the old numbers or the new ones but no mix. The floor index is -1 while there is no game
// logic or no floor in business.
void Lottery::RefreshSnapshot() {
    auto top = BuildGameLogic::HasInstance() ? BuildGameLogic::Instance().TopFloorInBusiness() : nullptr;
    const int topFloorIndex = top ? top->floorIndex : -1;
    const int merges = TaskHelper::GetTaskProgress(TaskHelper::KEY_MERGE_WORKER);
    // The server is chosen once a run.
    std::string baseUrl;
    {
        std::lock_guard lock(snapshotMutex_);
        // Asked for only while no address is stored; an empty answer is not kept, so the next
        // frame asks again.
        if (snapshot_.baseUrl.empty()) baseUrl = ServerUtils::GetUrlWithSuffix("");
    }
    std::lock_guard lock(snapshotMutex_);
    if (!baseUrl.empty()) snapshot_.baseUrl = std::move(baseUrl);
    snapshot_.topFloorIndex = topFloorIndex;
    snapshot_.todayMergeCount = merges;
}

// --- proxies (the module's thread) ---

Value Lottery::LotteryConfig::Invoke(const std::string& method, const Args& args) {
    // The methods answered below take no arguments; the same name with arguments goes to the base
    // proxy.
    if (!args.empty()) return Proxy::Invoke(method, args);
    if (method == "getBaseUrl" || method == "getBaseFragTaskUrl") {
        // The path brings its own leading slash: a base of "B" gives
        // "B/selvarn/lucky/new/building/". Without an instance only the path is returned.
        std::string base = HasInstance() ? GetInstance().snapshot().baseUrl : std::string();
        return base + (method == "getBaseUrl" ? "/selvarn/lucky/new/building/" : "/zuv/building/fragments/");
    }
    if (method == "getNativeAdId" || method == "getFragTaskNativeAdId" || method == "getFragTaskRewardAdId" ||
        method == "fragTaskStyle")
        return 0;
    if (method == "getRewardAdId") return 1000179;
    if (method == "getSignRewardAdId") return 1000180;
    if (method == "getCardRewardAdId") return 1000181;
    if (method == "getPemloNativeAdId") return 1000203;
    if (method == "getNewUserGiftBubbleRewardAdId") return 1000236;
    if (method == "getManulSign" || method == "enableLotteryNewUserBubble") return true;
    if (method == "enableShowCardWhenEnter" || method == "enableResultDialogText" ||
        method == "enableLotteryPlayGuide" || method == "getShowTutorial")
        return false;
    if (method == "getRequestExpParams") return GetRequestExpParams();
    return Proxy::Invoke(method, args);
}

Value Lottery::LotteryTaskHandler::Invoke(const std::string& method, const Args& args) {
    // One copy serves the whole call, so a task's readiness and its text rest on the same numbers.
    // Without an instance the defaults apply: no floor in business and no merges.
    const Snapshot s = HasInstance() ? GetInstance().snapshot() : Snapshot{};
    if (method == "IsTaskReadyToComplete" && args.size() == 1)
        return LotteryTask::IsTaskReadyToComplete(ArgText(args, 0), s.topFloorIndex, s.todayMergeCount);
    if (method == "doTask" && args.size() == 2) {
        const std::string taskId = ArgText(args, 1);
        Object activity = args[0].IsObject() ? args[0].AsObject() : Object();
        // The module gets its empty answer without waiting for this work, so the id and the
        // activity are captured by value to last until it runs.
        OnMain([taskId, activity](Lottery& self) {
            engine::Log::Info("Lottery.LotteryTaskHandler.doTask, taskId=" + taskId);
            if (taskId != UNLOCK_FLOOR_LEVEL_2 && taskId != UNLOCK_FLOOR_LEVEL_5 &&
                taskId != UNLOCK_FLOOR_LEVEL_8 && taskId != COMPOUND_20)
                return;
            // Judged here on the main thread, without the snapshot's numbers. A ready task is
            // completed through the module; for one that still has to be played, the activity
            // passed in, if any, is finished.
            if (LotteryTask::IsTaskReadyToComplete(taskId)) {
                self.tryCompleteTask(taskId);
            } else if (activity) {
                GuardedJavaCall("Lottery.LotteryTaskHandler.doTask", [&] { activity.Call<void>("finish"); });
            }
        });
        return {};
    }
    if (method == "getTaskTitle" && args.size() == 2) {
        const std::string taskId = ArgText(args, 1);
        // WATCH_AD has a title here but no entry in getTaskAction. For an id outside its list each
        // of the two methods returns an empty Value.
        if (taskId == WATCH_AD || taskId == COMPOUND_20 || taskId == UNLOCK_FLOOR_LEVEL_2 ||
            taskId == UNLOCK_FLOOR_LEVEL_5 || taskId == UNLOCK_FLOOR_LEVEL_8)
            return LotteryTask::TaskTitle(taskId, s.todayMergeCount);
        return {};
    }
    if (method == "getTaskAction" && args.size() == 2) {
        const std::string taskId = ArgText(args, 1);
        if (taskId == COMPOUND_20 || taskId == UNLOCK_FLOOR_LEVEL_2 || taskId == UNLOCK_FLOOR_LEVEL_5 ||
            taskId == UNLOCK_FLOOR_LEVEL_8)
            return LotteryTask::TaskAction(
                taskId, LotteryTask::IsTaskReadyToComplete(taskId, s.topFloorIndex, s.todayMergeCount));
        return {};
    }
    if (method == "getTaskCompleteAction" && args.size() == 2) return {};
    return Proxy::Invoke(method, args);
}

Value Lottery::LotteryLifeCycleCallback::Invoke(const std::string& method, const Args& args) {
    if (method == "onCreate" || method == "onStart" || method == "onResume" || method == "onPause") return {};
    if (method == "onStop") {
        // Every stop of the module's page asks for the fragment numbers again with forceUpdate
        // set, so the settings catch up with what was done there.
        OnMain([](Lottery& self) { self.doGetLotteryFragment("mobile", true); });
        return {};
    }
    if (method == "onDestroy") {
        // Gives the offline alert another try 0.1 s after the page is destroyed; no Lottery
        // instance is needed for it.
        DelayUtils::StartDelaySafely([] { OffilineAlertUI::ContinueTryShowByOutsideNotify(); }, 0.1f);
        return {};
    }
    return Proxy::Invoke(method, args);
}

Value Lottery::LotteryTaskFilter::Invoke(const std::string& method, const Args& args) {
    if (method == "isSupportTask" && args.size() == 1) {
        // The Java reads here serve only the log, so a failure is swallowed and the answer stays
        // true for every task.
        try {
            Object task = args[0].AsObject();
            engine::Log::Info("Lottery.LotteryTaskFilter.isSupportTask, taskId=" +
                              task.Call<std::string>("getTask_id"));
        } catch (const std::exception&) {
        }
        return true;
    }
    if (method == "isTaskVisible" && args.size() == 3) {
        try {
            Object task = args[0].AsObject();
            const std::string id = task.Call<std::string>("getTask_id");
            const bool show = task.Call<bool>("getShow");
            // This value and the next are only logged, yet a throw from either read reaches the
            // catch below and makes the task visible.
            const bool complete = task.Call<bool>("isTaskComplete");
            const bool extra = task.Call<bool>("getExtra");
            engine::Log::Info(engine::Format::Compose(
                "Lottery.LotteryTaskFilter.isTaskVisible, taskId={0}, show={1}, isTaskComplete={2}, "
                "extra={3}, "
                "isFromInfo={4}, taskTargetId={5}",
                id, show, complete, extra, !args[1].IsNull() && args[1].AsBool(), ArgText(args, 2)));
            return show;
        } catch (const std::exception&) {
            return true;
        }
    }
    return Proxy::Invoke(method, args);
}

Value Lottery::LotteryRuleHandler::Invoke(const std::string& method, const Args& args) {
    if (method == "goRulePage") {
        OnMain([](Lottery& self) { self.gotoRuleActivity(RULE_LUCKY_DRAW, std::nullopt); });
        return {};
    }
    return Proxy::Invoke(method, args);
}

// Turns the three ad callbacks into the Show, Rewarded and Close actions of one game event. A call
// with arguments matches none of them and goes to the base proxy.
Value Lottery::LotteryAdHandler::Invoke(const std::string& method, const Args& args) {
    if (args.empty()) {
        if (method == "onVideoAdShow") {
            engine::Log::Info("Lottery.LotteryAdHandler.onVideoAdShow");
            PostEvent(AdsAction::Show);
            return {};
        }
        if (method == "onVideoAdRewarded") {
            engine::Log::Info("Lottery.LotteryAdHandler.onVideoAdRewarded");
            PostEvent(AdsAction::Rewarded);
            return {};
        }
        if (method == "onVideoAdDismissed") {
            engine::Log::Info("Lottery.LotteryAdHandler.onVideoAdDismissed");
            PostEvent(AdsAction::Close);
            return {};
        }
    }
    return Proxy::Invoke(method, args);
}

Value Lottery::LotteryEventCallback::Invoke(const std::string& method, const Args& args) {
    if (method == "onEvent" && args.size() == 1) {
        const std::string eventParam = ArgText(args, 0);
        engine::Log::Info("Lottery.LotteryEventCallback, eventParam=" + eventParam);
        if (eventParam == "OnDrawWheel")
            engine::MainThread::Post([] {
                // Sender and arguments are both null, so a listener of this event must not read
                // them.
                EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_LOTTERY_DRAW, nullptr, nullptr);
            });
        return {};
    }
    return Proxy::Invoke(method, args);
}

Value Lottery::GetLotteryFragmentCallback::Invoke(const std::string& method, const Args& args) {
    if (method != "accept" || args.size() != 1) return Proxy::Invoke(method, args);
    try {
        Object bean = args[0].AsObject();
        // Both numbers are read before posting, so the main thread gets two plain values and never
        // touches the Java object.
        const float count = bean.Call<float>("getUser_get_num");
        const int max = bean.Call<int>("getMin_claim_num");
        engine::MainThread::Post([count, max] {
            MobileFragmentCount(count);
            MobileFragmentMax(max);
            engine::Log::Info(engine::Format::Compose(
                "Lottery.GetLotteryFragmentCallback, MobileFragmentCount={0}, MobileFragmentMax={1}",
                MobileFragmentCount(), MobileFragmentMax()));
        });
    } catch (const std::exception& e) {
        // The stored numbers stay as they were, and the module still gets a normal return.
        engine::Log::Warning(std::string("Lottery.GetLotteryFragmentCallback.error, ") + e.what());
    }
    return {};
}

}  // namespace game
