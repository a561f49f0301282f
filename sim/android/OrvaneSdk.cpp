// The maker SDK's Java side: the core's module holder, the ad manager with its ad helper, the usage
// module and the A/B manager. Ads "play" for a moment on the UI thread and reward; the outcomes come from
// the script:
//   "ads.cache.<id>"        bool: an ad of that placement is loaded (a load sets it, a show takes it)
//   "ads.hasCache"          queue of one-time answers of hasCache (e.g. true then false: a show refused)
//   "ads.loadFails"         bool: every load fails; "ads.loadFail.<id>" for one placement
//   "ads.loadSeconds"       delay of a load's answer on the UI thread (default 0)
//   "ads.playSeconds"       delay between the stages of a show (default 0.01: an ad plays for a moment,
//                           so its callbacks never race the show call on the game's thread)
//   "ads.showOutcome"       "reward" (default: reward, then close), "close" (no reward), "click" (click,
//                           reward, close) or "none" (nothing comes back); "ads.show.<id>" for one placement
//   "ads.rewardAmount"      float (default 1); "ads.rewardCurrency": a string, or another value that
//                           arrives as a non-string Java object
//   "ads.nativeClick"       bool: a native ad shown is clicked
//   "ads.iconImageUrl"      the image address of an icon ad
//   "usage.fail"            bool: every call of the usage module throws
//   "ab": { "<param>": "value" }  A/B values (absent: the simulated service's own, AbDefaults; null:
//                                 no value, the caller's default)
//   "channel"               the channel code (default: configuration "app.channel", else "desktop")
//   "deviceId"              the SDK's device identifier

#include <map>
#include <mutex>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "sim/android/PlatformClasses.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/PlatformSim.h"
#include "sim/android/Script.h"
#include "sim/android/UiThread.h"

namespace sim::android {

namespace {

using engine::java::Args;
using engine::java::Class;
using engine::java::ClassBuilder;
using engine::java::Object;
using engine::java::Value;
using platform::Recorded;
using platform::ScriptBool;
using platform::ScriptDouble;
using platform::ScriptString;

constexpr const char* kCore = "com.Varnel.business.DravoCore";
constexpr const char* kModules = "com.Varnel.business.DravoCore$Modules";
constexpr const char* kBromar = "com.Varnel.business.func.bromar.BromarManager";
constexpr const char* kVelmorAdHelper = "com.Varnel.business.func.bromar.VelmorAdHelper";
constexpr const char* kUsage = "com.Varnel.business.func.usage.UsageManager";
constexpr const char* kTessik = "com.Varnel.business.func.tessik.TessikManager";
constexpr const char* kDravo = "com.Varnel.business.dravo";
constexpr const char* kAd = "com.Varnel.business.func.bromar.IncentiveMaterial";

// The manager instances that the static getters hand out. Each Register function below fills its
// own field and replaces it when run again; the mutex guards the fields, not the calls made on the
// objects.
struct Singletons {
    std::mutex mutex;
    Object bromar;
    Object usage;
    Object tessik;
};

// A function-local static, so it is built on first use and its initialisation is thread-safe.
Singletons& Objects() {
    static Singletons s;
    return s;
}

// The member pointer picks the singleton, as in Held(&Singletons::usage). The Object is copied out
// under the lock, so the caller uses it with the mutex already released. Before the matching
// Register function has run, the copy is a default-constructed Object.
Object Held(Object Singletons::*member) {
    std::lock_guard lock(Objects().mutex);
    return Objects().*member;
}

// IdKey("ads.cache.", 7) gives "ads.cache.7".
std::string IdKey(const char* prefix, int id) {
    return std::string(prefix) + std::to_string(id);
}

// The loaded state lives in the script itself rather than in a table here, so a test can preset or
// read the same flag that loads and shows change.
bool IsCached(int id) {
    return ScriptBool(IdKey("ads.cache.", id), false);
}
void SetCached(int id, bool cached) {
    Script::Set(IdKey("ads.cache.", id), cached);
}

// A boolean for the placement wins even when it is false: with "ads.loadFails" true and
// "ads.loadFail.7" false, placement 7 still loads. A value of another type is ignored and the
// general key decides.
bool LoadFails(int id) {
    auto one = Script::Get(IdKey("ads.loadFail.", id));
    if (one && one->is_boolean()) return one->get<bool>();
    return ScriptBool("ads.loadFails", false);
}

// The general outcome serves as the default of the placement's own key, and "reward" as the
// default of both.
std::string ShowOutcome(int id) {
    return ScriptString(IdKey("ads.show.", id), ScriptString("ads.showOutcome", "reward"));
}

// Negative delays become 0, so a script value of -1 means at once.
double Seconds(std::string_view key, double def = 0) {
    double s = ScriptDouble(key, def);
    return s > 0 ? s : 0;
}

double PlaySeconds() {
    return Seconds("ads.playSeconds", 0.01);
}

// Loads an ad of the placement on the UI thread and reports the outcome there.
void Load(int id, std::function<void(bool ok)> done) {
    // Whether the load fails is read when the task runs, not when it is posted, so a script change
    // made during the delay still counts.
    UiThread::Post(
        [id, done = std::move(done)] {
            bool ok = !LoadFails(id);
            // Set before the callback, so that a game which checks or shows the ad from inside the
            // callback already finds it loaded.
            if (ok) SetCached(id, true);
            // The function is empty when the caller wants no answer, as in
            // requestMaterialBySourceName without a callback.
            if (done) done(ok);
        },
        Seconds("ads.loadSeconds"));
}

void CallLater(Object target, std::string method, Args args, double delay) {
    // Listeners are optional: a null one drops its stage here without shifting the times of the
    // others.
    if (!target) return;
    // The lambda owns its copies of the target, name and arguments, because it runs after the
    // caller's frame is gone.
    UiThread::Post(
        [target, method = std::move(method), args = std::move(args)] { target.CallValue(method, args); },
        delay);
}

Value RewardCurrency() {
    auto v = Script::Get("ads.rewardCurrency");
    // An absent key and a scripted null differ: the first gives "coin", the second a null
    // currency.
    if (!v) return std::string("coin");
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number_integer()) return engine::java::Box(Value(v->get<int>()));
    if (v->is_null()) return Value();
    // Other kinds, such as fractions, booleans and objects, are passed as their JSON text, boxed.
    return engine::java::Box(Value(v->dump()));
}

// A rewarded show: the stages of the outcome, each a UI-thread post after the play time.
void PlayRewarded(int id, Object reward, Object click, Object close, Object fetch) {
    // With no ad loaded, only the fetch callback hears of it; the reward, click and close
    // listeners stay silent.
    if (!IsCached(id)) {
        CallLater(fetch, "onFailed", {}, 0);
        return;
    }
    // The ad is used up before the outcome is looked at, so even "none" needs a new load before
    // the next show.
    SetCached(id, false);
    std::string outcome = ShowOutcome(id);
    if (outcome == "none") return;
    double step = PlaySeconds();
    // The time of the next stage, moved on only by stages that take place. With a step of 0.01,
    // "reward" rewards at 0.01 and closes at 0.02, "click" clicks at 0.01, rewards at 0.02 and
    // closes at 0.03, and "close" closes at 0.01.
    double at = step;
    if (outcome == "click") {
        CallLater(click, "onMaterialClick", {}, at);
        at += step;
    }
    // Tests for "close" rather than for "reward", so "click" and any unknown outcome text are
    // rewarded too.
    if (outcome != "close") {
        auto amount = static_cast<float>(ScriptDouble("ads.rewardAmount", 1.0));
        CallLater(reward, "onRewarded", {amount, RewardCurrency()}, at);
        // Posted with the same delay as onRewarded, so the order of the two rests on the order of
        // posting; keep this line second.
        CallLater(reward, "onDismissed", {}, at);
        at += step;
    }
    CallLater(close, "onMaterialClose", {}, at);
}

// Follows the same steps as PlayRewarded but has no reward stage, so here "reward" and "close"
// look alike: both bring only onMaterialClose.
void PlayInterstitial(int id, Object click, Object close, Object fetch) {
    if (!IsCached(id)) {
        CallLater(fetch, "onFailed", {}, 0);
        return;
    }
    SetCached(id, false);
    std::string outcome = ShowOutcome(id);
    if (outcome == "none") return;
    double step = PlaySeconds();
    if (outcome == "click") CallLater(click, "onMaterialClick", {}, step);
    // The close time is fixed, click or not: with a step of 0.01 it comes at 0.02, which leaves
    // 0.01 free for the click.
    CallLater(close, "onMaterialClose", {}, 2 * step);
}

// A native ad drawn over the game: shown, and clicked when scripted.
void PlayNative(int id, Object listener) {
    // Native ads report a refusal to their one listener, with -1 as the argument, since they have
    // no separate fetch callback. The "ads.showOutcome" keys play no part in this function.
    if (!IsCached(id)) {
        CallLater(listener, "onShowFailed", {-1}, 0);
        return;
    }
    SetCached(id, false);
    CallLater(listener, "onShown", {}, 0);
    // Posted after onShown and normally delayed by the play time, so the listener learns of the ad
    // before its click.
    if (ScriptBool("ads.nativeClick", false)) CallLater(listener, "onClick", {}, PlaySeconds());
}

// Passes on whatever Recorded answers. Methods with no behaviour of their own return that to the
// game; the others drop it and give their own result.
Value Record(const char* cls, const std::string& method, const Args& a) {
    return Recorded(cls, method, a);
}

// Registers the callback types by name alone, with no methods declared; the code above and below
// calls their methods by name. A new callback type used in a signature belongs in this list.
void RegisterInterfaces() {
    for (const char* name : {
             "com.Varnel.business.func.bromar.BromarManager$OnIncentiveMaterialFetchCallback",
             "com.Varnel.business.func.bromar.BromarManager$OnPopupMaterialFetchCallback",
             "com.Varnel.business.func.bromar.BromarManager$OnEmbeddedMaterialFetchCallback",
             "com.Varnel.business.func.bromar.BromarManager$OnStripMaterialFetchCallback",
             "com.tandor.android.mediation.api.LoadMaterialCallBack",
             "com.tandor.android.mediation.api.OnMaterialClickListener",
             "com.tandor.android.mediation.api.OnMaterialCloseListener",
             "com.tandor.android.mediation.api.IIncentiveMaterialListener",
             "com.Varnel.business.ad.VLAdManager$VLBannerAdListener",
             "com.Varnel.business.ad.VLAdManager$VLNativeAdListener",
         }) {
        ClassBuilder(name).Interface().Register();
    }
    ClassBuilder(kAd).Register();
}

// Each successful fetch hands out a new object of a class without methods, so it carries neither
// the placement id nor any other state.
Object NewAd() {
    return Object::New(kAd);
}

// fetch…ByNet(int, callback): onSuccess(ad) / onFailed().
engine::java::MethodFn FetchByNet(const char* method) {
    // Only the pointer to the method name is captured, so callers must pass a string literal or
    // other text that outlives the registration.
    return [method](const Object&, const Args& a) -> Value {
        Record(kBromar, method, a);
        int id = a[0].AsInt();
        Object cb = a[1].AsObject();
        // Returns to the game at once; the answer follows on the UI thread. A null callback still
        // leaves the placement marked as loaded, because Load sets the flag itself.
        Load(id, [cb](bool ok) {
            if (!cb) return;
            if (ok)
                cb.Call<void>("onSuccess", NewAd());
            else
                cb.Call<void>("onFailed");
        });
        return {};
    };
}

void RegisterBromar() {
    const std::string fetch = "com.Varnel.business.func.bromar.BromarManager$";
    const std::string api = "com.tandor.android.mediation.api.";
    Class cls =
        ClassBuilder(kBromar)
            .Method("fetchIncentiveMaterialByNet", {"int", fetch + "OnIncentiveMaterialFetchCallback"},
                    FetchByNet("fetchIncentiveMaterialByNet"))
            .Method("fetchPopupMaterialByNet", {"int", fetch + "OnPopupMaterialFetchCallback"},
                    FetchByNet("fetchPopupMaterialByNet"))
            .Method("fetchEmbeddedMaterialByNet", {"int", fetch + "OnEmbeddedMaterialFetchCallback"},
                    FetchByNet("fetchEmbeddedMaterialByNet"))
            .Method("fetchStripMaterialByNet", {"int", fetch + "OnStripMaterialFetchCallback"},
                    FetchByNet("fetchStripMaterialByNet"))
            .Method("requestMaterialBySourceName", {"int"},
                    [](const Object&, const Args& a) -> Value {
                        Record(kBromar, "requestMaterialBySourceName", a);
                        // With no callback the game can learn the result only by asking hasCache
                        // later.
                        Load(a[0].AsInt(), nullptr);
                        return {};
                    })
            .Method("requestMaterialBySourceName", {"int", api + "LoadMaterialCallBack"},
                    [](const Object&, const Args& a) -> Value {
                        Record(kBromar, "requestMaterialBySourceName", a);
                        Object cb = a[1].AsObject();
                        Load(a[0].AsInt(), [cb](bool ok) {
                            // Unlike onSuccess of the fetch methods, onFinished brings no ad
                            // object.
                            if (cb) cb.Call<void>(ok ? "onFinished" : "onFailed");
                        });
                        return {};
                    })
            .Method("hasCache", {"int"},
                    [](const Object&, const Args& a) -> Value {
                        Record(kBromar, "hasCache", a);
                        // Each call takes one queued answer before the loaded flag is consulted.
                        // With true and false queued, the first call answers true, the second
                        // false, and the third reports the real flag. The queue does not touch
                        // that flag, so a queued true can be followed by a show that ends in
                        // onFailed.
                        if (auto answer = Script::Next("ads.hasCache"); answer && answer->is_boolean()) {
                            return answer->get<bool>();
                        }
                        return IsCached(a[0].AsInt());
                    })
            .Method(
                "setTemplateSize", {"int", "float"},
                [](const Object&, const Args& a) -> Value { return Record(kBromar, "setTemplateSize", a); })
            .Method("showIncentive",
                    {"int", api + "IIncentiveMaterialListener", api + "OnMaterialClickListener",
                     api + "OnMaterialCloseListener", fetch + "OnIncentiveMaterialFetchCallback", "boolean"},
                    [](const Object&, const Args& a) -> Value {
                        Record(kBromar, "showIncentive", a);
                        // The trailing boolean is only recorded; it does not change how the ad
                        // plays.
                        PlayRewarded(a[0].AsInt(), a[1].AsObject(), a[2].AsObject(), a[3].AsObject(),
                                     a[4].AsObject());
                        return {};
                    })
            .Method("showIncentive",
                    {"android.app.Activity", "int", api + "IIncentiveMaterialListener",
                     api + "OnMaterialClickListener", api + "OnMaterialCloseListener",
                     fetch + "OnIncentiveMaterialFetchCallback", "boolean"},
                    [](const Object&, const Args& a) -> Value {
                        Record(kBromar, "showIncentive", a);
                        // The leading activity shifts every index by one against the overload
                        // above; both end in the same playback.
                        PlayRewarded(a[1].AsInt(), a[2].AsObject(), a[3].AsObject(), a[4].AsObject(),
                                     a[5].AsObject());
                        return {};
                    })
            .Method("showMaterialByPopup",
                    {"int", api + "OnMaterialClickListener", api + "OnMaterialCloseListener",
                     fetch + "OnPopupMaterialFetchCallback", "boolean"},
                    [](const Object&, const Args& a) -> Value {
                        Record(kBromar, "showMaterialByPopup", a);
                        PlayInterstitial(a[0].AsInt(), a[1].AsObject(), a[2].AsObject(), a[3].AsObject());
                        return {};
                    })
            .Register();
    // The instance can only be made once the class is registered. The mutex is not recursive, so
    // nothing that runs under this lock may call Held.
    std::lock_guard lock(Objects().mutex);
    Objects().bromar = cls.NewObject({});
}

void RegisterVelmorAdHelper() {
    const std::string vl = "com.Varnel.business.ad.VLAdManager$";
    ClassBuilder(kVelmorAdHelper)
        .StaticMethod("showBannerAd",
                      {"int", "android.app.Activity", "int", "int", vl + "VLBannerAdListener"},
                      [](const Args& a) -> Value {
                          Record(kVelmorAdHelper, "showBannerAd", a);
                          // A banner needs no loaded ad and has no scripted failure: its listener
                          // is told at once that it is shown.
                          CallLater(a[4].AsObject(), "onShown", {}, 0);
                          return {};
                      })
        .StaticMethod("removeBannerAd", {"android.app.Activity"},
                      [](const Args& a) -> Value { return Record(kVelmorAdHelper, "removeBannerAd", a); })
        .StaticMethod("showNativeAd",
                      {"int", "android.app.Activity", "java.lang.String", "int", "int", "int", "int",
                       vl + "VLNativeAdListener"},
                      [](const Args& a) -> Value {
                          Record(kVelmorAdHelper, "showNativeAd", a);
                          // The two showNativeAd overloads order their sizes and texts
                          // differently, but both have the placement id at index 0 and the
                          // listener at index 7.
                          PlayNative(a[0].AsInt(), a[7].AsObject());
                          return {};
                      })
        .StaticMethod("showNativeAd",
                      {"int", "android.app.Activity", "int", "int", "int", "int", "java.lang.String",
                       vl + "VLNativeAdListener", "java.lang.String", "int", "int"},
                      [](const Args& a) -> Value {
                          Record(kVelmorAdHelper, "showNativeAd", a);
                          PlayNative(a[0].AsInt(), a[7].AsObject());
                          return {};
                      })
        .StaticMethod("removeNativeAd", {"android.app.Activity"},
                      [](const Args& a) -> Value { return Record(kVelmorAdHelper, "removeNativeAd", a); })
        .StaticMethod(
            "fetchIconAdByNet",
            {"int", "com.Varnel.business.func.bromar.BromarManager$OnEmbeddedMaterialFetchCallback"},
            [](const Args& a) -> Value {
                Record(kVelmorAdHelper, "fetchIconAdByNet", a);
                Object cb = a[1].AsObject();
                // Icon ads use the same load keys and loaded flag as the other kinds, so an icon
                // and a rewarded ad with the same id would share one state.
                Load(a[0].AsInt(), [cb](bool ok) {
                    if (!cb) return;
                    if (ok)
                        cb.Call<void>("onSuccess", NewAd());
                    else
                        cb.Call<void>("onFailed");
                });
                return {};
            })
        .StaticMethod("destroyIconAd", {"int"},
                      [](const Args& a) -> Value {
                          Record(kVelmorAdHelper, "destroyIconAd", a);
                          // Clears the flag that a load sets, so hasCache answers false for this
                          // id until the next load, unless an answer is queued.
                          SetCached(a[0].AsInt(), false);
                          return {};
                      })
        .StaticMethod("getCurrentIconAdImageUrl", {"int"},
                      [](const Args& a) -> Value {
                          Record(kVelmorAdHelper, "getCurrentIconAdImageUrl", a);
                          // The fallback address contains the placement id, so different
                          // placements get different images; placement 7 ends in "7.png".
                          return ScriptString("ads.iconImageUrl", "https://ads.sim.invalid/icon/" +
                                                                      std::to_string(a[0].AsInt()) + ".png");
                      })
        .StaticMethod(
            "clickOnCurrentIconAd", {"int", "android.app.Activity"},
            [](const Args& a) -> Value { return Record(kVelmorAdHelper, "clickOnCurrentIconAd", a); })
        .Register();
}

// Every call of the usage module is recorded; "usage.fail" makes it throw.
engine::java::MethodFn UsageCall(const char* method) {
    return [method](const Object&, const Args& a) -> Value {
        // Read on every call, so a test can switch the failure on and off midway. The throw comes
        // before Record, so a failing call leaves no record.
        if (ScriptBool("usage.fail", false)) {
            throw engine::java::Exception(kUsage, method,
                                          "java.lang.IllegalStateException: usage module offline");
        }
        return Record(kUsage, method, a);
    };
}

void RegisterUsage() {
    // Both record overloads are recorded under the same method name and differ only in their
    // arguments.
    Class cls = ClassBuilder(kUsage)
                    .Method("record", {"java.lang.String"}, UsageCall("record"))
                    .Method("record", {"java.lang.String", "java.util.HashMap"}, UsageCall("record"))
                    .Method("recordADFeaturePv", {"int"}, UsageCall("recordADFeaturePv"))
                    .Method("recordADShouldShow", {"int", "java.util.HashMap", "java.lang.String"},
                            UsageCall("recordADShouldShow"))
                    .Method("recordADShown", {"int", "java.lang.String", "java.lang.String"},
                            UsageCall("recordADShown"))
                    .Method("recordADClick", {"int", "java.lang.String", "java.lang.String"},
                            UsageCall("recordADClick"))
                    .Method("recordADClose", {"int", "java.lang.String", "java.lang.String"},
                            UsageCall("recordADClose"))
                    .Register();
    std::lock_guard lock(Objects().mutex);
    Objects().usage = cls.NewObject({});
}

// The values the simulated A/B service hands a player who is in no experiment group: each switch's
// feature on, and the usual variant of the multi-valued ones (special boxes, free-option text, ad for
// floor choice B, achievement ad, free worker level-up and the guide's first arm keep the game's
// default). The script's "ab" object overrides any of them.
const std::map<std::string, std::string, std::less<>>& AbDefaults() {
    static const std::map<std::string, std::string, std::less<>> values = {
        {"redpacket_to_cash", "1"},
        {"freebox_has_red_packet", "1"},
        {"cash_progress_entry", "1"},
        {"building_special_reward_type", "1"},
        {"investment_type", "1"},
        {"building_level_up", "1"},
        {"cash_sign_in_opt", "1"},
        {"welfare_center", "1"},
        {"task_get_ad", "1"},
        {"auto_double_ad", "1"},
        {"discover_ad_type", "1"},
        {"game_event_ad", "1"},
        {"gift_ad", "1"},
        {"cash_profit_ad", "1"},
        {"red_packet_ad", "1"},
        {"cash_page_cash_profit", "1"},
        {"worker_discover_cash_profit", "1"},
        {"has_red_cash", "1"},
        {"share_location", "1"},
    };
    return values;
}

// A scripted null stands for a player without a value: the caller's default.
Value AbValue(const std::string& name, const Value& fallback) {
    // The script is asked first, then AbDefaults, then the caller's default. For "gift_ad" with a
    // default of "0": no script entry gives "1", a scripted "2" gives "2", and a scripted null
    // gives "0".
    auto values = Script::Get("ab");
    if (values && values->is_object()) {
        auto it = values->find(name);
        if (it != values->end()) {
            // Must precede the conversion below, which would turn null into the text "null", and
            // must return here, or the lookup would fall through to AbDefaults.
            if (it->is_null()) return fallback;
            // Values that are not strings become their JSON text: 2 arrives as "2" and true as
            // "true".
            return it->is_string() ? it->get<std::string>() : it->dump();
        }
    }
    auto it = AbDefaults().find(name);
    return it != AbDefaults().end() ? Value(it->second) : fallback;
}

void RegisterTessik() {
    Class cls = ClassBuilder(kTessik)
                    .Method("getParamStringValue", {"java.lang.String", "java.lang.String"},
                            [](const Object&, const Args& a) -> Value {
                                Record(kTessik, "getParamStringValue", a);
                                // The default is handed over as the Value it came in, not as a
                                // string, so it returns to the game unchanged.
                                return AbValue(a[0].AsString(), a[1]);
                            })
                    .Method("triggerDiversion", {"java.lang.String"},
                            [](const Object&, const Args& a) -> Value {
                                return Record(kTessik, "triggerDiversion", a);
                            })
                    .Register();
    std::lock_guard lock(Objects().mutex);
    Objects().tessik = cls.NewObject({});
}

void RegisterDravo() {
    ClassBuilder(kDravo)
        .Method("getChannelCode", {},
                [](const Object&, const Args& a) -> Value {
                    Record(kDravo, "getChannelCode", a);
                    // Both sources are read on each call, so a channel scripted after registration
                    // still takes effect.
                    return ScriptString("channel", engine::Config::GetString("app.channel", "desktop"));
                })
        .StaticMethod("tessik", {}, [](const Args&) -> Value { return Held(&Singletons::tessik); })
        .Register();
    ClassBuilder(kModules)
        .StaticMethod("bromar", {}, [](const Args&) -> Value { return Held(&Singletons::bromar); })
        .StaticMethod("usage", {}, [](const Args&) -> Value { return Held(&Singletons::usage); })
        .Register();
}

}  // namespace

// Entry point that registers the whole family. RegisterDravo comes last, when the three instances
// its getters hand out already exist.
void RegisterOrvaneSdk() {
    RegisterInterfaces();
    RegisterBromar();
    RegisterVelmorAdHelper();
    RegisterUsage();
    RegisterTessik();
    RegisterDravo();
}

}  // namespace sim::android
