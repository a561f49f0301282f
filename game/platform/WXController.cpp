/*
 * Bridges the game to the Android module through Java objects that the constructor fetches once
 * and the other methods reuse. Calls go out through those objects after an app id check. Login and
 * share answers come back through two proxies, which match the Java method's name and argument
 * count, copy the arguments and queue the caller's action with DelayUtils. An object that could
 * not be fetched stays empty, and the methods test for that before they use it. The daily share
 * mark is separate from the module and lives in Settings.
 */
#include "game/platform/WXController.h"

#include <exception>

#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/framework/DelayUtils.h"
#include "game/platform/AndroidClassUtils.h"

namespace game {

namespace {

constexpr const char* kLoginCallback = "com.Pelto.games.android.wx.WXLoginController$LoginCallback";
constexpr const char* kShareCallback = "com.Pelto.games.android.wx.WXLoginController$ShareCallback";

// The module's singleton, or none (logged) when the app lacks it.
engine::java::Object ModuleObject(const std::string& className) {
    try {
        engine::java::Class cls = AndroidClassUtils::GetClass(className);
        // An empty class and an exception both end in an empty object, so callers need just one
        // test.
        if (!cls) return {};
        return cls.GetStatic<engine::java::Object>("INSTANCE");
    } catch (const std::exception& e) {
        engine::Log::Warning("WXController: " + className + ": " + e.what());
        return {};
    }
}

// The local date is part of the key, so a new day reads a key that has not been written yet and
// the mark falls back to 0 without a reset step.
std::string ShareKey() {
    return WXController::KEY_TODAY_HAS_WX_SHARE +
           engine::Format::Date(engine::Clock::LocalNow(), "yyyy-MM-dd");
}

}  // namespace

std::string WXController::APP_ID() {
    return engine::Config::GetString("wx.appId");
}

WXController& WXController::GetInstance() {
    if (!_instance) {
        // The constructor is private, so std::make_unique could not call it.
        _instance.reset(new WXController());
        // Set first, so that the checks below find the instance.
        _instance->CheckAppId();
        _instance->OnCreate();
    }
    return *_instance;
}

WXController::WXController() {
    try {
        // A failure here leaves mActivity empty but does not stop construction; the module's
        // objects are still fetched below.
        mActivity = AndroidClassUtils::GetVelmorActivity();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("WXController: no current activity: ") + e.what());
    }
    mWXConfig = ModuleObject(JAVA_CONFIG);
    mWXHandler = ModuleObject(JAVA_HANDLER);
    mWXLoginController = ModuleObject(JAVA_LOGIN_CONTROLLER);
}

void WXController::init() {
    CheckAppId();
    OnCreate();
}

std::string WXController::AppId() const {
    if (!mWXConfig) return {};
    return mWXConfig.Call<std::optional<std::string>>("getAppId").value_or("");
}

void WXController::SetAppId(const std::string& appId) {
    if (mWXConfig) mWXConfig.Call<void>("setAppId", appId);
}

// Can be repeated freely: once the ids match, nothing is written. Without a config object AppId
// gives an empty string and SetAppId does nothing.
void WXController::CheckAppId() {
    std::string wanted = APP_ID();
    if (AppId() != wanted) SetAppId(wanted);
}

void WXController::OnCreate() {
    // The id has to be in the module before its onCreate runs.
    CheckAppId();
    if (mWXHandler) mWXHandler.Call<void>("onCreate", mActivity);
}

void WXController::Login(LoginSuccess onSuccess, ResultAction onFailed) {
    CheckAppId();
    // Neither action is called on this path, so a caller must not count on an answer.
    if (!mWXLoginController) return;
    mWXLoginController.Call<void>("login", mActivity,
                                  std::make_shared<LoginCallback>(std::move(onSuccess), std::move(onFailed)));
}

void WXController::ShareToWX(const std::string& url, const std::string& title, const std::string& description,
                             int type, ResultAction onResult) {
    CheckAppId();
    if (!mWXLoginController) return;
    mWXLoginController.Call<void>("shareToWX", mActivity, url, title, description, nullptr, type,
                                  std::make_shared<ShareCallback>(std::move(onResult)));
}

bool WXController::TodayHasWXShare() const {
    return engine::Settings::GetInt(ShareKey(), 0) == 1;
}

void WXController::SetTodayHasWXShare(bool shared) {
    engine::Settings::SetInt(ShareKey(), shared ? 1 : 0);
}

WXController::LoginCallback::LoginCallback(LoginSuccess onSuccess, ResultAction onFailed)
    : engine::java::Proxy(kLoginCallback),
      onActionSuccess(std::move(onSuccess)),
      onActionFailed(std::move(onFailed)) {}

namespace {

// Hands a Java (code, message) answer to the main thread.
void PostResult(const WXController::ResultAction& action, const engine::java::Args& args) {
    // The arguments are copied out before queuing, so the queued action does not depend on args
    // after Invoke has returned.
    int errorCode = args[0].AsInt();
    std::string errMsg = args[1].AsString();
    DelayUtils::StartDelaySafely(
        [action, errorCode, errMsg] {
            if (action) action(errorCode, errMsg);
        },
        0);
}

}  // namespace

engine::java::Value WXController::LoginCallback::Invoke(const std::string& method,
                                                        const engine::java::Args& args) {
    // The Android side calls on its own thread: the game hears it on the main thread.
    if (method == "onSuccess" && args.size() == 1) {
        // A copy of the action, not a reference to this proxy, goes into the queue, so it can
        // still run if the proxy is gone by then.
        LoginSuccess action = onActionSuccess;
        std::string code = args[0].AsString();
        DelayUtils::StartDelaySafely(
            [action, code] {
                if (action) action(code);
            },
            0);
        return {};
    }
    if (method == "onFailed" && args.size() == 2) {
        PostResult(onActionFailed, args);
        return {};
    }
    // Other names, and known names with another argument count, go to the base class; onFailed
    // with one argument ends up here.
    return engine::java::Proxy::Invoke(method, args);
}

WXController::ShareCallback::ShareCallback(ResultAction onResult)
    : engine::java::Proxy(kShareCallback), onResultAction(std::move(onResult)) {}

engine::java::Value WXController::ShareCallback::Invoke(const std::string& method,
                                                        const engine::java::Args& args) {
    // Success and failure arrive through this one method; the code tells them apart.
    if (method == "onResult" && args.size() == 2) {
        PostResult(onResultAction, args);
        return {};
    }
    return engine::java::Proxy::Invoke(method, args);
}

}  // namespace game
