/*
 * Bridges debug settings to static methods of a Java class looked up once by name. The getters and
 * setters pass a Java method name to Read or Write, which test the class handle first, so the
 * settings live on the Java side and nothing is cached here.
 */
#include "game/platform/AdsConfigHelper.h"

#include "game/platform/AdsConst.h"

namespace game {

AdsConfigHelper& AdsConfigHelper::GetInstance() {
    static AdsConfigHelper _instance;
    return _instance;
}

AdsConfigHelper::AdsConfigHelper()
    : adDebugHelperClass(
          engine::java::Class::ForName("com.Pelto.games.android.common.base.ad.AdDebugHelper")) {
    // The ids are sent during the first GetInstance call, after the class handle has been
    // initialised, which TryInitTu depends on.
    TryInitTu();
}

bool AdsConfigHelper::Read(const char* method) {
    // False can mean either "off" or "no such class"; callers cannot tell which.
    return adDebugHelperClass ? adDebugHelperClass.CallStatic<bool>(method) : false;
}

void AdsConfigHelper::Write(const char* method, bool on) {
    if (adDebugHelperClass) adDebugHelperClass.CallStatic<void>(method, on);
}

bool AdsConfigHelper::IsFakeRewardAd() {
    return Read("isFakeRewardAd");
}
void AdsConfigHelper::SetIsFakeRewardAd(bool on) {
    Write("setFakeRewardAd", on);
}
bool AdsConfigHelper::isAdLogEnable() {
    return Read("isAdLogEnable");
}
void AdsConfigHelper::SetIsAdLogEnable(bool on) {
    Write("setAdLogEnable", on);
}
bool AdsConfigHelper::showFakeRewardAdToast() {
    return Read("getShowFakeRewardAdToast");
}
void AdsConfigHelper::SetShowFakeRewardAdToast(bool on) {
    Write("setShowFakeRewardAdToast", on);
}

void AdsConfigHelper::TryInitTu() {
    if (!adDebugHelperClass) return;
    adDebugHelperClass.CallStatic<void>("setBetaServiceRewardAdId", AdsConst::Ad_Beta_Service);
    adDebugHelperClass.CallStatic<void>("setBetaServiceNativeAdId", 0);
    adDebugHelperClass.CallStatic<void>("setSpecialOneRewardAdId", 0);
}

}  // namespace game
