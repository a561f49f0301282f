// The app's small utility classes: widgets and launch type, upgrade test and device id, mail composer,
// window insets, push switch, consent toggle, debug log switches, and the mobile analytics service.
//   launch intent extra "launch_type"  the launch type parseLaunchType answers (Script::SetLaunchIntent)
//   "upgradeUser"  bool (default false);  "deviceId"  text;  "insetTop"  int (default 0)
//   "push.on"      bool (default true): push notifications are on

#include "engine/core/Log.h"
#include "sim/android/PlatformClasses.h"
#include "sim/android/PlatformSim.h"
#include "sim/android/Script.h"

namespace sim::android {

namespace {

using engine::java::Args;
using engine::java::ClassBuilder;
using engine::java::Object;
using engine::java::Value;
using platform::Recorded;

// Registers small helper classes whose calls are recorded and answered without a real service
// behind them. A method that needs a meaningful answer takes it from the script or from the intent
// passed in; the others return what the recorder gives. No state is held here: the push switch,
// which must remember a change, writes it back to the script. RegisterAppUtilities is the way in
// and runs the groups one after another.
constexpr const char* kWidgetUtils = "com.Pelto.games.android.gameplugin.appwidget.WidgetUtils";
constexpr const char* kSdkUtils = "com.Varnel.business.utils.Utils";
constexpr const char* kEmailHelper = "com.Pelto.games.android.common.utils.EmailHelper";
constexpr const char* kInsets = "com.Pelto.games.free.stackora.android.WindowInsetsHelper";
constexpr const char* kPush = "com.Pelto.games.free.stackora.android.PushController";
constexpr const char* kConsentUtils = "com.Quorvel.util.Utils";
constexpr const char* kLotteryLog = "com.Pelto.games.android.lottery.utils.TLog";
constexpr const char* kPluginLog = "com.Pelto.games.android.gameplugin.utils.TLog";
constexpr const char* kWebDebug = "com.Pelto.games.android.common.web.WebDebugHelper";
constexpr const char* kLaunchTypeExtra = "launch_type";

// Builds the body of a static method that needs nothing beyond its record. The lambda keeps the
// two pointers, not copies of the text, so both strings must live as long as the registered class;
// literals and the constants above do.
engine::java::StaticMethodFn RecordStatic(const char* cls, const char* method) {
    return [cls, method](const Args& a) -> Value { return Recorded(cls, method, a); };
}

// The same for instance methods, with the same rule for the pointers. The receiver is ignored, so
// the record names the class and method but not the object called.
engine::java::MethodFn RecordMethod(const char* cls, const char* method) {
    return [cls, method](const Object&, const Args& a) -> Value { return Recorded(cls, method, a); };
}

void RegisterWidgetUtils() {
    ClassBuilder(kWidgetUtils)
        .StaticMethod("backToHome", {"android.app.Activity"}, RecordStatic(kWidgetUtils, "backToHome"))
        .StaticMethod("goToSetting", {"android.app.Activity"}, RecordStatic(kWidgetUtils, "goToSetting"))
        .StaticMethod("parseLaunchType", {"android.content.Intent"},
                      [](const Args& a) -> Value {
                          Recorded(kWidgetUtils, "parseLaunchType", a);
                          Object intent = a[0].AsObject();
                          // Without an intent there is nothing to read, and the answer is an empty
                          // value instead of a call on null.
                          if (!intent) return {};
                          // The extra is only read, not removed, and its value is passed on with
                          // no default put in. A launch type therefore stays on the intent, and a
                          // second parse gives it again, until clearIntentLaunchType is called.
                          return intent.CallValue("getStringExtra", {kLaunchTypeExtra});
                      })
        .StaticMethod("clearIntentLaunchType", {"android.content.Intent"},
                      [](const Args& a) -> Value {
                          Recorded(kWidgetUtils, "clearIntentLaunchType", a);
                          // Works on the very intent passed in; other intents keep their launch
                          // type. A null intent is recorded and otherwise ignored.
                          if (Object intent = a[0].AsObject())
                              intent.Call<void>("removeExtra", kLaunchTypeExtra);
                          return {};
                      })
        .Register();
    ClassBuilder(kSdkUtils)
        .StaticMethod("isUpgradeUser", {"android.app.Activity"},
                      [](const Args& a) -> Value {
                          Recorded(kSdkUtils, "isUpgradeUser", a);
                          // Looked up at each call, not at registration, so a script value changed
                          // during a run counts from the next call.
                          return platform::ScriptBool("upgradeUser", false);
                      })
        .StaticMethod("getIdentifier", {"android.app.Activity"},
                      [](const Args& a) -> Value {
                          Recorded(kSdkUtils, "getIdentifier", a);
                          // The fallback is a constant, so runs without a scripted id all report
                          // the same device.
                          return platform::ScriptString("deviceId", "sim-device-0001");
                      })
        .Register();
}

void RegisterSingletons() {
    platform::RegisterSingleton(
        ClassBuilder(kEmailHelper)
            .Method("show",
                    {"android.app.Activity", "java.lang.String", "java.lang.String", "java.lang.String"},
                    RecordMethod(kEmailHelper, "show")));
    platform::RegisterSingleton(
        ClassBuilder(kInsets).Method("getInsetTop", {}, [](const Object&, const Args& a) -> Value {
            Recorded(kInsets, "getInsetTop", a);
            return platform::ScriptInt("insetTop", 0);
        }));
    platform::RegisterSingleton(ClassBuilder(kPush)
                                    .Method("isOn", {},
                                            [](const Object&, const Args& a) -> Value {
                                                Recorded(kPush, "isOn", a);
                                                return platform::ScriptBool("push.on", true);
                                            })
                                    .Method("setOn", {"boolean"},
                                            [](const Object&, const Args& a) -> Value {
                                                Recorded(kPush, "setOn", a);
                                                // Written under the key that isOn reads, which is
                                                // what links the two methods: after setOn(false),
                                                // isOn answers false even if the script began with
                                                // true. The default of true counts only while the
                                                // key has no value.
                                                Script::Set("push.on", a[0].AsBool());
                                                return {};
                                            })
                                    .Method("requestNotificationPermissionForOPPO", {},
                                            RecordMethod(kPush, "requestNotificationPermissionForOPPO")));
    platform::RegisterSingleton(
        ClassBuilder(kWebDebug).Method("enableDebug", {"boolean"}, RecordMethod(kWebDebug, "enableDebug")));
    // Registered directly, not through RegisterSingleton like the classes above. The toggle leaves
    // a record but flips no flag here, so two calls give two records and no change of state.
    ClassBuilder(kConsentUtils)
        .Method("toggleAcceptedGdpr", {}, RecordMethod(kConsentUtils, "toggleAcceptedGdpr"))
        .Register();
    // Two classes share the short name TLog but sit in different packages, so each has a
    // DEBUG_MODE of its own; setting one leaves the other as it was.
    ClassBuilder(kLotteryLog).StaticField("DEBUG_MODE", false).Register();
    ClassBuilder(kPluginLog).StaticField("DEBUG_MODE", false).Register();
}

// The mobile analytics service: started with its app key and channel; custom events by name.
void RegisterAnalytics() {
    // The class name comes from the platform header, unlike the names above. onEvent does not
    // depend on init: an event sent before it is recorded like any other.
    ClassBuilder(platform::kAnalyticsClass)
        .StaticMethod("init", {"java.lang.String", "java.lang.String"},
                      [](const Args& a) -> Value {
                          // Checked before recording, so a refused init throws and leaves no
                          // record. Only the app key is tested: init("", "store") throws, while
                          // init("key", "") passes.
                          if (a[0].AsString().empty()) {
                              throw engine::java::Exception(
                                  platform::kAnalyticsClass, "init",
                                  "java.lang.IllegalArgumentException: empty app key");
                          }
                          return Recorded(platform::kAnalyticsClass, "init", a);
                      })
        .StaticMethod("onEvent", {"java.lang.String"}, RecordStatic(platform::kAnalyticsClass, "onEvent"))
        .Register();
}

}  // namespace

// Each group registers its own classes and uses nothing from the others, so their order is free. A
// new group takes effect only once it is called from here.
void RegisterAppUtilities() {
    RegisterWidgetUtils();
    RegisterSingletons();
    RegisterAnalytics();
}

}  // namespace sim::android
