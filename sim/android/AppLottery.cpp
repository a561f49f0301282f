// The app's Java lottery module: its init with the game's proxies, the fragment-task page, the rule
// pages (RulePage.h), the fragment query and the module's events. Every proxy call runs on the UI thread.

#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "sim/android/LotteryClasses.h"
#include "sim/android/PlatformSim.h"
#include "sim/android/RulePage.h"
#include "sim/android/Script.h"
#include "sim/android/UiThread.h"

namespace sim::android {

namespace {

using engine::java::Args;
using engine::java::ClassBuilder;
using engine::java::Object;
using engine::java::Value;

constexpr const char* kPackage = "com.Pelto.games.android.lottery.";
constexpr const char* kLottery = "com.Pelto.games.android.lottery.Lottery";
constexpr const char* kLoginHandler = "com.Pelto.games.android.lottery.DefaultLotteryLoginHandler";
constexpr const char* kLoginInterface = "com.Pelto.games.android.lottery.LotteryLoginHandler";
constexpr const char* kConsumer = "io.reactivex.functions.Consumer";
constexpr const char* kTaskBean = "com.Pelto.games.android.lottery.bean.LotteryTask";
constexpr const char* kFragmentBean = "com.Pelto.games.android.lottery.bean.LotteryFragment";
constexpr const char* kPageActivity = "com.Pelto.games.android.lottery.FragTaskActivity";

// The work that Init posts calls each of these on the game's config proxy and keeps the answer as
// text under the method's name. ConfigValid looks up "getBaseUrl", so that name has to stay in the
// list.
constexpr const char* kConfigMethods[] = {"getBaseUrl",
                                          "getBaseFragTaskUrl",
                                          "getNativeAdId",
                                          "getRewardAdId",
                                          "getSignRewardAdId",
                                          "getCardRewardAdId",
                                          "getFragTaskNativeAdId",
                                          "getFragTaskRewardAdId",
                                          "getPemloNativeAdId",
                                          "getNewUserGiftBubbleRewardAdId",
                                          "getManulSign",
                                          "enableShowCardWhenEnter",
                                          "enableResultDialogText",
                                          "getRequestExpParams",
                                          "enableLotteryPlayGuide",
                                          "getShowTutorial",
                                          "fragTaskStyle",
                                          "enableLotteryNewUserBubble"};

// Native side of the task bean: TaskBean fills it and the getters registered for the class read
// it. The defaults agree with those TaskBean uses for missing keys, so change them together.
struct TaskBeanState : engine::java::NativeState {
    std::string taskId;
    bool show = true;
    bool complete = false;
    bool extra = false;
};

// These defaults, 0 and 10, are what the consumer receives when the script has no
// "lottery.fragment" object.
struct FragmentBeanState : engine::java::NativeState {
    float userGetNum = 0;
    int minClaimNum = 10;
};

struct State {
    std::mutex mutex;
    bool initialised = false;
    // The game's proxies: init hands over all but eventCallback, which comes from
    // subscribeLotteryEvent. They can be empty, so code that calls one tests it first.
    Object config, taskHandler, lifeCycle, taskFilter, ruleHandler, adHandler, eventCallback;
    std::map<std::string, std::string> configValues;
    // Empty while no page is open. The object itself is the page's identity, by which finish tells
    // the current page from an older one.
    Object page;
    std::optional<std::string> pageSource;
    std::vector<LotteryTaskRow> rows;
    bool pageFinished = false;
    // History in call order since the last registration: the two strings given to
    // gotoRuleActivity, the second of which may be absent.
    std::vector<std::pair<std::string, std::optional<std::string>>> rulePages;
    std::vector<std::string> completed;
    int refreshCount = 0;
    bool offUiThread = false;  // a proxy call was made off the UI thread
};

State& S() {
    static State s;
    return s;
}

// Calls a proxy method on the UI thread (it is already there when posted); a failure is logged.
template <class R = void, class... A>
R CallProxy(const Object& proxy, const char* method, A&&... args) {
    // A call from another thread still goes through; it just sets the flag, which stays set until
    // the next registration, so a test can ask once at its end.
    if (!UiThread::IsUiThread()) {
        // The lock covers the flag alone and is released before the call, since a proxy may call
        // back into this module, whose methods take the same mutex.
        std::lock_guard lock(S().mutex);
        S().offUiThread = true;
    }
    return proxy.Call<R>(method, std::forward<A>(args)...);
}

template <class Fn>
void OnUi(Fn fn) {
    // The try surrounds the whole work item: a Java exception from one proxy call skips the item's
    // remaining steps, while items queued after it still run.
    UiThread::Post([fn = std::move(fn)] {
        try {
            fn();
        } catch (const engine::java::Exception& e) {
            engine::Log::Warning(std::string("Lottery (sim): ") + e.what());
        }
    });
}

// Copies one object out under the lock so that the caller can use it without the lock. The member
// pointer names the field: Get(&State::page) gives the open page, or an empty Object when there is
// none.
Object Get(Object State::*member) {
    std::lock_guard lock(S().mutex);
    return S().*member;
}

std::string ValueText(const Value& v) {
    // The kind is taken from the unboxed value, so a java.lang.Integer and an int share a case. 42
    // gives "42", true gives "true" and a null gives the text "null"; a kind without a case gives
    // "?".
    switch (v.Unboxed().GetKind()) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Bool:
            return v.AsBool() ? "true" : "false";
        case Value::Kind::Int:
        case Value::Kind::Long:
            return std::to_string(v.AsLong());
        case Value::Kind::String:
            return v.AsString();
        default:
            return "?";
    }
}

Object TaskBean(const nlohmann::json& t) {
    Object bean = Object::New(kTaskBean);
    // The registered class has no setters, so the values go straight into the native state behind
    // the new object. A task with nothing but a task_id comes out shown, not complete and without
    // extra.
    auto s = engine::java::StateOf<TaskBeanState>(bean);
    s->taskId = t.value("task_id", std::string());
    s->show = t.value("show", true);
    s->complete = t.value("complete", false);
    s->extra = t.value("extra", false);
    return bean;
}

nlohmann::json PageTasks() {
    // An empty array counts as scripted too and gives a page without rows; anything that is not an
    // array falls back to the list below.
    if (auto scripted = Script::Get("lottery.tasks"); scripted && scripted->is_array()) return *scripted;
    nlohmann::json tasks = nlohmann::json::array();
    for (const char* id : {"watch_ad", "compound_building_20", "unlock_floor_2", "unlock_floor_5"})
        tasks.push_back({{"task_id", id}, {"show", true}, {"complete", false}, {"extra", false}});
    return tasks;
}

// The page asks the game about each task, as it builds its rows.
void BuildRows() {
    // Both proxies are fetched once, so the same filter and handler serve all rows even if init
    // runs again meanwhile.
    Object filter = Get(&State::taskFilter);
    Object handler = Get(&State::taskHandler);
    std::vector<LotteryTaskRow> rows;
    for (const auto& t : PageTasks()) {
        Object bean = TaskBean(t);
        LotteryTaskRow row;
        row.taskId = t.value("task_id", std::string());
        // Without a filter a task counts as supported and visible. An unsupported task gets no row
        // at all, whereas an invisible one keeps its row with visible set to false.
        const bool supported = !filter || CallProxy<bool>(filter, "isSupportTask", bean);
        if (!supported) continue;
        row.visible = !filter || CallProxy<bool>(filter, "isTaskVisible", bean, true, Value(row.taskId));
        if (handler) {
            Object context = Get(&State::page);
            // Title and action are fetched as Value, so that a null from the handler can be kept
            // as an empty optional and told apart from an empty string.
            row.title = CallProxy<Value>(handler, "getTaskTitle", context, row.taskId).AsOptionalString();
            row.action = CallProxy<Value>(handler, "getTaskAction", context, row.taskId).AsOptionalString();
            row.ready = CallProxy<bool>(handler, "IsTaskReadyToComplete", row.taskId);
            // The answer is dropped; the call is made so that the game's handler gets this
            // question as well.
            CallProxy<Value>(handler, "getTaskCompleteAction", context, row.taskId);
        }
        rows.push_back(std::move(row));
    }
    // The rows go in after the last task has been asked, so PageRows does not see a half-built
    // list. If a proxy throws, this point is not reached and the list stays as it was, empty after
    // StartFragTaskActivity.
    std::lock_guard lock(S().mutex);
    S().rows = std::move(rows);
}

void Lifecycle(const char* method) {
    // The page handed over comes from the state, so the events of an ending page have to go out
    // before the state is cleared.
    if (Object cb = Get(&State::lifeCycle)) CallProxy(cb, method, Get(&State::page));
}

Value Init(const Args& a) {
    platform::Recorded(kLottery, "init", a);
    {
        std::lock_guard lock(S().mutex);
        // The arguments are taken by position, in the order of the signature registered for
        // "init". The context in a[0] and the login handler in a[5] are not kept.
        S().initialised = true;
        S().config = a[1].AsObject();
        S().taskHandler = a[2].AsObject();
        S().lifeCycle = a[3].AsObject();
        S().taskFilter = a[4].AsObject();
        S().ruleHandler = a[6].AsObject();
        S().adHandler = a[7].AsObject();
        // Drops the values of an earlier init at once; until the posted read below has finished,
        // ConfigValid answers false unless the script decides it.
        S().configValues.clear();
    }
    // The module reads its configuration on its own thread.
    OnUi([] {
        Object config = Get(&State::config);
        if (!config) return;
        std::map<std::string, std::string> values;
        // The answers gather in a local map without the lock, since each call enters the game's
        // code, and are then stored in one step. If one method throws, none of them is stored.
        for (const char* m : kConfigMethods) values[m] = ValueText(CallProxy<Value>(config, m));
        std::lock_guard lock(S().mutex);
        S().configValues = std::move(values);
    });
    return {};
}

// A scripted boolean decides alone. Otherwise the base URL has to begin with "http": rfind from
// position 0 can match nowhere but at the start, so text beginning with "https" passes too, while
// the "null" of a null answer fails.
bool ConfigValid() {
    if (auto scripted = Script::Get("lottery.configValid"); scripted && scripted->is_boolean())
        return scripted->get<bool>();
    std::lock_guard lock(S().mutex);
    auto it = S().configValues.find("getBaseUrl");
    return it != S().configValues.end() && it->second.rfind("http", 0) == 0;
}

Value StartFragTaskActivity(const Args& a) {
    platform::Recorded(kLottery, "startFragTaskActivity", a);
    // The page is in the state when this method returns, but its lifecycle events and rows follow
    // later on the UI thread.
    Object page = Object::New(kPageActivity);
    {
        std::lock_guard lock(S().mutex);
        S().page = page;
        // A null source is kept as an empty string, because an empty optional would make
        // OpenPageSource report that no page is open.
        S().pageSource = a[1].AsOptionalString().value_or("");
        S().pageFinished = false;
        S().rows.clear();
    }
    // The events come in Android's order for a starting activity, and before the rows are built.
    // As one work item they cannot be interleaved with other posted work, such as EndPage.
    OnUi([] {
        Lifecycle("onCreate");
        Lifecycle("onStart");
        Lifecycle("onResume");
        BuildRows();
    });
    return {};
}

Value DoGetLotteryFragment(const Args& a) {
    platform::Recorded(kLottery, "doGetLotteryFragment", a);
    Object consumer = a[2].AsObject();
    if (!consumer) return {};
    // The consumer is captured by value, so it is still there when the work runs after this call
    // has returned.
    OnUi([consumer] {
        Object bean = Object::New(kFragmentBean);
        auto s = engine::java::StateOf<FragmentBeanState>(bean);
        // The script is read when the work runs, not at the request. Keys are optional one by one:
        // an object with just user_get_num 3.5 gives 3.5 and a minimum of 10.
        if (auto f = Script::Get("lottery.fragment"); f && f->is_object()) {
            s->userGetNum = f->value("user_get_num", 0.0f);
            s->minClaimNum = f->value("min_claim_num", 10);
        }
        CallProxy(consumer, "accept", bean);
    });
    return {};
}

// The page goes away (the player left it, or the game finished it).
void EndPage() {
    Object page;
    {
        std::lock_guard lock(S().mutex);
        page = S().page;
    }
    // A second end, such as ClosePage after finish, finds no page here and sends no event twice.
    if (!page) return;
    Lifecycle("onPause");
    Lifecycle("onStop");
    Lifecycle("onDestroy");
    // Cleared after the three events, because Lifecycle reads the page from the state, and locked
    // after them, because Get takes the same mutex. pageFinished is left alone, so a test can
    // still ask for it once the page is gone; the next start clears it.
    std::lock_guard lock(S().mutex);
    S().page = {};
    S().pageSource.reset();
    S().rows.clear();
}

}  // namespace

void RegisterAppLottery() {
    {
        // The state is static, so without this reset a new registration would still hold the
        // proxies, rows and history of the run before.
        State& s = S();
        std::lock_guard lock(s.mutex);
        s.initialised = false;
        s.config = s.taskHandler = s.lifeCycle = s.taskFilter = s.ruleHandler = s.adHandler =
            s.eventCallback = {};
        s.configValues.clear();
        s.page = {};
        s.pageSource.reset();
        s.rows.clear();
        s.pageFinished = false;
        s.rulePages.clear();
        s.completed.clear();
        s.refreshCount = 0;
        s.offUiThread = false;
    }
    // Declared without methods here: the names serve the signatures of init and
    // subscribeLotteryEvent, and the login interface is also the one that the default login
    // handler implements.
    for (const char* name :
         {"LotteryConfig", "LotteryTaskHandler", "LotteryLifeCycleCallback", "LotteryTaskFilter",
          "LotteryRuleHandler", "LotteryAdHandler", "LotteryEventCallback", "LotteryLoginHandler"})
        ClassBuilder(std::string(kPackage) + name).Interface().Register();
    ClassBuilder(kConsumer).Interface().Register();
    ClassBuilder(kTaskBean)
        .Constructor({}, [](const Args&) { return std::make_shared<TaskBeanState>(); })
        .Method("getTask_id", {},
                [](const Object& self, const Args&) -> Value {
                    return engine::java::StateOf<TaskBeanState>(self)->taskId;
                })
        .Method("getShow", {},
                [](const Object& self, const Args&) -> Value {
                    return engine::java::StateOf<TaskBeanState>(self)->show;
                })
        .Method("isTaskComplete", {},
                [](const Object& self, const Args&) -> Value {
                    return engine::java::StateOf<TaskBeanState>(self)->complete;
                })
        .Method("getExtra", {},
                [](const Object& self, const Args&) -> Value {
                    return engine::java::StateOf<TaskBeanState>(self)->extra;
                })
        .Register();
    ClassBuilder(kFragmentBean)
        .Constructor({}, [](const Args&) { return std::make_shared<FragmentBeanState>(); })
        .Method("getUser_get_num", {},
                [](const Object& self, const Args&) -> Value {
                    return engine::java::StateOf<FragmentBeanState>(self)->userGetNum;
                })
        .Method("getMin_claim_num", {},
                [](const Object& self, const Args&) -> Value {
                    return engine::java::StateOf<FragmentBeanState>(self)->minClaimNum;
                })
        .Register();
    ClassBuilder(kPageActivity)
        .Extends("android.app.Activity")
        .Method("finish", {},
                [](const Object& self, const Args& a) -> Value {
                    platform::Recorded(kPageActivity, "finish", a);
                    {
                        std::lock_guard lock(S().mutex);
                        // A call on a page that was replaced or has already ended is recorded but
                        // changes nothing, so it cannot close the page that came after it.
                        if (S().page != self) return {};
                        S().pageFinished = true;
                    }
                    // Posted instead of run here, because the game may call finish from inside a
                    // callback such as onResume or doTask; the pause, stop and destroy events then
                    // follow once that callback has returned.
                    UiThread::Post(EndPage);
                    return {};
                })
        .Register();
    platform::RegisterSingleton(ClassBuilder(kLoginHandler).Implements(kLoginInterface));
    const std::string activity = "android.app.Activity";
    const std::string context = "android.content.Context";
    const std::string str = "java.lang.String";
    auto p = [](const char* name) { return std::string(kPackage) + name; };
    platform::RegisterSingleton(
        ClassBuilder(kLottery)
            .Method("init",
                    {context, p("LotteryConfig"), p("LotteryTaskHandler"), p("LotteryLifeCycleCallback"),
                     p("LotteryTaskFilter"), kLoginInterface, p("LotteryRuleHandler"), p("LotteryAdHandler")},
                    [](const Object&, const Args& a) { return Init(a); })
            .Method("subscribeLotteryEvent", {p("LotteryEventCallback")},
                    [](const Object&, const Args& a) -> Value {
                        platform::Recorded(kLottery, "subscribeLotteryEvent", a);
                        std::lock_guard lock(S().mutex);
                        // There is one slot, so a second subscription replaces the first.
                        S().eventCallback = a[0].AsObject();
                        return {};
                    })
            .Method("isConfigValid", {}, [](const Object&, const Args&) -> Value { return ConfigValid(); })
            .Method("startFragTaskActivity", {activity, str},
                    [](const Object&, const Args& a) { return StartFragTaskActivity(a); })
            .Method("doGetLotteryFragment", {str, "java.lang.Boolean", kConsumer},
                    [](const Object&, const Args& a) { return DoGetLotteryFragment(a); })
            .Method("tryCompleteTask", {str},
                    [](const Object&, const Args& a) -> Value {
                        platform::Recorded(kLottery, "tryCompleteTask", a);
                        std::lock_guard lock(S().mutex);
                        // Just noted for CompletedTasks; the rows of an open page do not change.
                        S().completed.push_back(a[0].AsString());
                        return {};
                    })
            .Method("refreshLotteryInfo", {},
                    [](const Object&, const Args& a) -> Value {
                        platform::Recorded(kLottery, "refreshLotteryInfo", a);
                        std::lock_guard lock(S().mutex);
                        ++S().refreshCount;
                        return {};
                    })
            .Method("gotoRuleActivity", {activity, str, str},
                    [](const Object&, const Args& a) -> Value {
                        platform::Recorded(kLottery, "gotoRuleActivity", a);
                        // Opened before the lock is taken, so no foreign code runs under it, and
                        // entered in the history only if Open returns without an exception.
                        RulePage::Open(a[1].AsString(), a[2].AsOptionalString());
                        std::lock_guard lock(S().mutex);
                        S().rulePages.emplace_back(a[1].AsString(), a[2].AsOptionalString());
                        return {};
                    })
            .Method("getPageInfoCacheJsonString", {}, [](const Object&, const Args&) -> Value {
                auto cached = Script::Get("lottery.pageInfoCache");
                // Without a scripted string the game gets a null, not an empty string.
                if (!cached || !cached->is_string()) return {};
                return cached->get<std::string>();
            }));
}

bool LotterySim::Initialised() {
    std::lock_guard lock(S().mutex);
    return S().initialised;
}

bool LotterySim::Subscribed() {
    std::lock_guard lock(S().mutex);
    return static_cast<bool>(S().eventCallback);
}

std::optional<std::string> LotterySim::ConfigValue(const std::string& method) {
    std::lock_guard lock(S().mutex);
    auto it = S().configValues.find(method);
    // Empty until the read posted by init has stored its values, and for a name outside
    // kConfigMethods. A null from the game is different: it is present as the text "null".
    if (it == S().configValues.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> LotterySim::OpenPageSource() {
    std::lock_guard lock(S().mutex);
    return S().pageSource;
}

std::vector<LotteryTaskRow> LotterySim::PageRows() {
    std::lock_guard lock(S().mutex);
    return S().rows;
}

bool LotterySim::PageFinished() {
    std::lock_guard lock(S().mutex);
    return S().pageFinished;
}

void LotterySim::TapTask(const std::string& taskId) {
    // The id is not compared with the page's rows, so a test can tap a task that is hidden or not
    // listed. Handler and page are looked up when the work runs.
    OnUi([taskId] {
        Object handler = Get(&State::taskHandler);
        Object page = Get(&State::page);
        if (handler) CallProxy(handler, "doTask", page, taskId);
    });
}

void LotterySim::ClosePage() {
    // Same way out as the game's own finish, except that pageFinished is not set; that tells a
    // player leaving from the game closing the page.
    UiThread::Post(EndPage);
}

void LotterySim::SpinWheel() {
    SendEvent("OnDrawWheel");
}

void LotterySim::SendEvent(const std::string& eventParam) {
    OnUi([eventParam] {
        // The subscriber is looked up when the work runs, so one that subscribes between the post
        // and the run still gets the event. With no subscriber the event is dropped.
        if (Object cb = Get(&State::eventCallback)) CallProxy(cb, "onEvent", eventParam);
    });
}

void LotterySim::PlayVideo() {
    OnUi([] {
        Object ad = Get(&State::adHandler);
        if (!ad) return;
        // The course of a video watched to its end: the reward comes after the show and before the
        // dismissal. An exception in one step skips the steps after it.
        CallProxy(ad, "onVideoAdShow");
        CallProxy(ad, "onVideoAdRewarded");
        CallProxy(ad, "onVideoAdDismissed");
    });
}

void LotterySim::TapRule() {
    OnUi([] {
        if (Object rule = Get(&State::ruleHandler)) CallProxy(rule, "goRulePage", Get(&State::page));
    });
}

std::vector<std::pair<std::string, std::optional<std::string>>> LotterySim::RulePages() {
    std::lock_guard lock(S().mutex);
    return S().rulePages;
}

std::vector<std::string> LotterySim::CompletedTasks() {
    std::lock_guard lock(S().mutex);
    return S().completed;
}

int LotterySim::RefreshCount() {
    std::lock_guard lock(S().mutex);
    return S().refreshCount;
}

bool LotterySim::ProxiesCalledOnUiThread() {
    std::lock_guard lock(S().mutex);
    // Also true when no proxy has been called yet, so a test should check as well that the calls
    // it expects took place.
    return !S().offUiThread;
}

}  // namespace sim::android
