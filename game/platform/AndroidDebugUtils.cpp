/*
 * Forwards each debug switch to the place that holds it: a static Java field for the two logs, a
 * singleton's method for web debugging, and LogUtil for the SDK. No state is kept here, so the
 * getters read the current Java value.
 */
#include "game/platform/AndroidDebugUtils.h"

#include "game/net/Orvane/LogUtil.h"
#include "game/platform/AndroidClassUtils.h"

namespace game {

namespace {

constexpr const char* kLotteryLog = "com.Pelto.games.android.lottery.utils.TLog";
constexpr const char* kPluginLog = "com.Pelto.games.android.gameplugin.utils.TLog";

// Turns an empty class into an exception that names the missing class, before DEBUG_MODE is
// touched.
engine::java::Class LogClass(const char* name) {
    engine::java::Class cls = AndroidClassUtils::GetClass(name);
    if (!cls) throw engine::java::Exception::ClassNotFound(name, "DEBUG_MODE");
    return cls;
}

}  // namespace

bool AndroidDebugUtils::EnableLotteryLog() {
    return LogClass(kLotteryLog).GetStatic<bool>("DEBUG_MODE");
}
void AndroidDebugUtils::SetEnableLotteryLog(bool on) {
    LogClass(kLotteryLog).SetStatic("DEBUG_MODE", on);
}
bool AndroidDebugUtils::EnableSdkGamePluginLog() {
    return LogClass(kPluginLog).GetStatic<bool>("DEBUG_MODE");
}
void AndroidDebugUtils::SetEnableSdkGamePluginLog(bool on) {
    LogClass(kPluginLog).SetStatic("DEBUG_MODE", on);
}

void AndroidDebugUtils::EnableWebDebug(bool enable) {
    AndroidClassUtils::GetKtObject("com.Pelto.games.android.common.web.WebDebugHelper")
        .Call<void>("enableDebug", enable);
}

void AndroidDebugUtils::EnableOrvaneDebug(bool enable) {
    Orvane::LogUtil::EnableLog(enable);
}

bool AndroidDebugUtils::IsDebug() {
    // When the lottery log is on, the plugin class is not looked up at all.
    return EnableLotteryLog() || EnableSdkGamePluginLog();
}

void AndroidDebugUtils::SetIsDebug(bool on) {
    // An exception ends the sequence, and the switches set before it keep their new value.
    SetEnableLotteryLog(on);
    SetEnableSdkGamePluginLog(on);
    EnableWebDebug(on);
    EnableOrvaneDebug(on);
}

}  // namespace game
