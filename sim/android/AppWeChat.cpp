// The app's messaging-app (WeChat) module: the registered app id, the handler's start, the login (a
// one-time authorisation code) and the link share. Answers come on the UI thread; the script chooses them:
//   "wx.appId"        text: the app id the module holds at start (default: none registered)
//   "wx.installed"    bool (default true): without the app, login and share fail with -3
//   "wx.login"        queue of one-time login answers {"errCode": int, "errMsg": text}; none: a new code
//   "wx.share"        queue of one-time share answers {"errCode": int, "errMsg": text}; none: 0 (shared)
//   "wx.answerSeconds" delay of an answer on the UI thread (default 0)
// A code is "simwx-" and 32 lowercase hexadecimal digits; the local game server takes each one once.

#include <mutex>
#include <random>

#include "sim/android/PlatformRecord.h"
#include "sim/android/PlatformSim.h"
#include "sim/android/Script.h"
#include "sim/android/StartupClasses.h"
#include "sim/android/UiThread.h"

namespace sim::android {

namespace {

using engine::java::Args;
using engine::java::ClassBuilder;
using engine::java::Object;
using engine::java::Value;

constexpr const char* kConfig = "com.Pelto.games.android.wx.WXConfig";
constexpr const char* kHandler = "com.Pelto.games.android.wx.WXHandler";
constexpr const char* kLogin = "com.Pelto.games.android.wx.WXLoginController";
constexpr const char* kLoginCallback = "com.Pelto.games.android.wx.WXLoginController$LoginCallback";
constexpr const char* kShareCallback = "com.Pelto.games.android.wx.WXLoginController$ShareCallback";

constexpr int kUninstalled = -3;
constexpr int kUnknown = -100;

struct State {
    std::mutex mutex;
    std::string appId;
    std::mt19937_64 random{std::random_device{}()};
};

State& S() {
    static State s;
    return s;
}

bool ValidAppId(const std::string& id) {
    if (id.size() != 18 || id.rfind("wx", 0) != 0) return false;
    for (size_t i = 2; i < id.size(); ++i) {
        char c = id[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string NewCode() {
    static const char* digits = "0123456789abcdef";
    std::lock_guard lock(S().mutex);
    std::string code = "simwx-";
    for (int i = 0; i < 32; ++i) code += digits[S().random() % 16];
    return code;
}

struct Failure {
    int code;
    std::string message;
};

// A scripted failure of the next answer of `key`, or the module's own refusals.
std::optional<Failure> NextFailure(std::string_view key) {
    if (auto answer = Script::Next(key); answer && answer->is_object()) {
        int code = answer->value("errCode", 0);
        if (code != 0) return Failure{code, answer->value("errMsg", std::string("失败"))};
        return std::nullopt;
    }
    if (!platform::ScriptBool("wx.installed", true)) return Failure{kUninstalled, "未安装微信"};
    std::lock_guard lock(S().mutex);
    if (!ValidAppId(S().appId)) return Failure{kUnknown, "应用未注册"};
    return std::nullopt;
}

double AnswerDelay() {
    double s = platform::ScriptDouble("wx.answerSeconds", 0);
    return s > 0 ? s : 0;
}

}  // namespace

void RegisterAppWeChat() {
    {
        std::lock_guard lock(S().mutex);
        S().appId = platform::ScriptString("wx.appId", "");
    }
    ClassBuilder(kLoginCallback).Interface().Register();
    ClassBuilder(kShareCallback).Interface().Register();
    platform::RegisterSingleton(
        ClassBuilder(kConfig)
            .Method("getAppId", {},
                    [](const Object&, const Args& a) -> Value {
                        platform::Recorded(kConfig, "getAppId", a);
                        std::lock_guard lock(S().mutex);
                        if (S().appId.empty()) return {};
                        return S().appId;
                    })
            .Method("setAppId", {"java.lang.String"}, [](const Object&, const Args& a) -> Value {
                platform::Recorded(kConfig, "setAppId", a);
                std::lock_guard lock(S().mutex);
                S().appId = a[0].AsString();
                return {};
            }));
    platform::RegisterSingleton(ClassBuilder(kHandler).Method(
        "onCreate", {"android.app.Activity"},
        [](const Object&, const Args& a) -> Value { return platform::Recorded(kHandler, "onCreate", a); }));
    platform::RegisterSingleton(
        ClassBuilder(kLogin)
            .Method("login", {"android.app.Activity", kLoginCallback},
                    [](const Object&, const Args& a) -> Value {
                        platform::Recorded(kLogin, "login", a);
                        Object callback = a[1].AsObject();
                        if (!callback) return {};
                        UiThread::Post(
                            [callback] {
                                if (auto failure = NextFailure("wx.login")) {
                                    callback.Call<void>("onFailed", failure->code, failure->message);
                                } else {
                                    callback.Call<void>("onSuccess", NewCode());
                                }
                            },
                            AnswerDelay());
                        return {};
                    })
            .Method("shareToWX",
                    {"android.app.Activity", "java.lang.String", "java.lang.String", "java.lang.String",
                     "java.lang.Object", "int", kShareCallback},
                    [](const Object&, const Args& a) -> Value {
                        platform::Recorded(kLogin, "shareToWX", a);
                        Object callback = a[6].AsObject();
                        if (!callback) return {};
                        UiThread::Post(
                            [callback] {
                                auto failure = NextFailure("wx.share");
                                callback.Call<void>("onResult", failure ? failure->code : 0,
                                                    failure ? failure->message : std::string());
                            },
                            AnswerDelay());
                        return {};
                    }));
}

std::string StartupSim::WXAppId() {
    std::lock_guard lock(S().mutex);
    return S().appId;
}

void StartupSim::SetWXAppId(const std::string& appId) {
    std::lock_guard lock(S().mutex);
    S().appId = appId;
}

}  // namespace sim::android
