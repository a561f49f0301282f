// The app's own ad classes: the lottery module's ad switch and the ad debug helper.
//   "ads.allowRequestMaterial"  bool (default true): the app may request ad material

#include <atomic>

#include "sim/android/PlatformClasses.h"
#include "sim/android/PlatformSim.h"

namespace sim::android {

namespace {

using engine::java::Args;
using engine::java::ClassBuilder;
using engine::java::Value;

constexpr const char* kAdHelper = "com.Pelto.games.android.lottery.helper.AdHelper";
constexpr const char* kAdDebugHelper = "com.Pelto.games.android.common.base.ad.AdDebugHelper";

// Each switch is atomic on its own, so the getters and setters need no lock; nothing ties the
// value of one switch to another.
struct DebugSwitches {
    std::atomic<bool> fakeRewardAd{false};
    std::atomic<bool> adLogEnable{false};
    std::atomic<bool> showFakeRewardAdToast{false};
};

DebugSwitches& Switches() {
    static DebugSwitches s;
    return s;
}

// The member pointer picks the switch, so one factory serves all three getters: with
// &DebugSwitches::adLogEnable the returned function records the call and loads adLogEnable. The
// method name is captured as a bare pointer, so pass a string literal or other text that outlives
// the registration.
engine::java::StaticMethodFn Getter(std::atomic<bool> DebugSwitches::*flag, const char* method) {
    return [flag, method](const Args& a) -> Value {
        platform::Recorded(kAdDebugHelper, method, a);
        return (Switches().*flag).load();
    };
}

// Counterpart of Getter: stores the one argument that the "boolean" signature puts in a[0], and
// the getter made for the same member then returns it.
engine::java::StaticMethodFn Setter(std::atomic<bool> DebugSwitches::*flag, const char* method) {
    return [flag, method](const Args& a) -> Value {
        platform::Recorded(kAdDebugHelper, method, a);
        (Switches().*flag) = a[0].AsBool();
        return {};
    };
}

// For setters whose ids are not read back here: the call goes into the record and leaves the
// switches alone.
engine::java::StaticMethodFn RecordOnly(const char* method) {
    return [method](const Args& a) -> Value { return platform::Recorded(kAdDebugHelper, method, a); };
}

}  // namespace

void RegisterAppAds() {
    ClassBuilder(kAdHelper)
        .StaticMethod("allowRequestMaterial", {},
                      [](const Args& a) -> Value {
                          platform::Recorded(kAdHelper, "allowRequestMaterial", a);
                          // The script is asked on each call, not once at registration.
                          return platform::ScriptBool("ads.allowRequestMaterial", true);
                      })
        .Register();

    // The switches are static and outlive a reset of the registry, so a new registration clears
    // them by hand; otherwise a setFakeRewardAd(true) from an earlier run would still be answered.
    Switches().fakeRewardAd = false;
    Switches().adLogEnable = false;
    Switches().showFakeRewardAdToast = false;
    ClassBuilder(kAdDebugHelper)
        .StaticMethod("isFakeRewardAd", {}, Getter(&DebugSwitches::fakeRewardAd, "isFakeRewardAd"))
        .StaticMethod("setFakeRewardAd", {"boolean"}, Setter(&DebugSwitches::fakeRewardAd, "setFakeRewardAd"))
        .StaticMethod("isAdLogEnable", {}, Getter(&DebugSwitches::adLogEnable, "isAdLogEnable"))
        .StaticMethod("setAdLogEnable", {"boolean"}, Setter(&DebugSwitches::adLogEnable, "setAdLogEnable"))
        .StaticMethod("getShowFakeRewardAdToast", {},
                      Getter(&DebugSwitches::showFakeRewardAdToast, "getShowFakeRewardAdToast"))
        .StaticMethod("setShowFakeRewardAdToast", {"boolean"},
                      Setter(&DebugSwitches::showFakeRewardAdToast, "setShowFakeRewardAdToast"))
        .StaticMethod("setBetaServiceRewardAdId", {"int"}, RecordOnly("setBetaServiceRewardAdId"))
        .StaticMethod("setBetaServiceNativeAdId", {"int"}, RecordOnly("setBetaServiceNativeAdId"))
        .StaticMethod("setSpecialOneRewardAdId", {"int"}, RecordOnly("setSpecialOneRewardAdId"))
        .Register();
}

}  // namespace sim::android
