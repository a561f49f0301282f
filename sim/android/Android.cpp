/*
 * Brings the simulated classes, the UI thread and the outcome script up and down as one unit,
 * guarded by one flag. Install fills the Java registry before it starts the UI thread, and
 * Shutdown stops that thread before it saves the device state and resets the registry, so posted
 * work does not meet a half-built registry.
 */
#include "sim/android/Android.h"
#include "sim/android/AntiAddictionSim.h"
#include "sim/android/CashClasses.h"
#include "sim/android/LotteryClasses.h"
#include "sim/android/PlatformClasses.h"
#include "sim/android/StartupClasses.h"

#include <atomic>
#include <string>

#include "engine/core/Config.h"
#include "engine/java/JavaRegistry.h"
#include "sim/android/Classes.h"
#include "sim/android/Script.h"
#include "sim/android/UiThread.h"

namespace sim::android {

namespace {
std::atomic<bool> installed{false};
std::string loadedScriptFile;  // loaded once per run, not again at every Install
}  // namespace

void Install() {
    if (installed) return;
    std::string scriptFile = engine::Config::GetString("sim.androidScript");
    // A bad file throws here, before anything is registered, and the name is remembered after a
    // successful load, so a later Install tries the file again.
    if (!scriptFile.empty() && scriptFile != loadedScriptFile) {
        Script::LoadFile(scriptFile);
        loadedScriptFile = scriptFile;
    }
    RegisterDravoCore();
    RegisterServerLocator();
    RegisterPlatformClasses();
    RegisterStartupClasses();
    RegisterAppCash();
    RegisterAppLottery();
    RegisterAntiAddiction();
    engine::java::Registry::SetUiThread([](std::function<void()> fn) { UiThread::Post(std::move(fn)); });
    UiThread::Start();
    Script::ApplyLaunchIntent();
    installed = true;
}

void Shutdown() {
    if (!installed) return;
    UiThread::Stop();
    SaveAntiAddiction();
    engine::java::Registry::SetUiThread(nullptr);
    engine::java::Registry::Reset();
    installed = false;
}

bool IsInstalled() {
    return installed;
}

}  // namespace sim::android
