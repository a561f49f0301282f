/*
 * Wraps the static methods of a Java SDK class and hands their results straight back; exceptions
 * are not caught here. Authentication is the exception to this direct path: its answer arrives
 * later through a Java proxy, which passes it to the callback stored under `callbackLock`.
 */
#include "game/platform/AntiAddiction/AntiAddiction.h"

#include <mutex>

namespace game::VLAds::AntiAddiction {

namespace {
std::mutex callbackLock;  // the SDK answers on its own thread
}

// One slot shared by all proxies: constructing a new one replaces the stored callback.
std::shared_ptr<AntiAddiction::AuthCallback> AntiAddiction::OnAuthCallback::callback;

AntiAddiction::OnAuthCallback::OnAuthCallback(std::shared_ptr<AuthCallback> cb)
    : engine::java::Proxy(JAVA_AUTH_CALLBACK) {
    std::lock_guard lock(callbackLock);
    callback = std::move(cb);
}

engine::java::Value AntiAddiction::OnAuthCallback::Invoke(const std::string& method,
                                                          const engine::java::Args& args) {
    if (method == "onAuthenticated" && args.size() == 1) {
        std::shared_ptr<AuthCallback> cb;
        {
            std::lock_guard lock(callbackLock);
            // Copied under the lock but called after its release, so the callback may start
            // another authentication, which takes the same non-recursive mutex, without a
            // deadlock. The copy also keeps the object alive during the call if the slot is
            // replaced.
            cb = callback;
        }
        if (cb) cb->auth(args[0].AsBool());
        return {};
    }
    // Other methods, and onAuthenticated with an argument count other than one, fall to the base
    // proxy.
    return engine::java::Proxy::Invoke(method, args);
}

// The class is looked up once here, and all later calls go through this handle.
AntiAddiction::AntiAddiction() : mAntiAddictionSDK(engine::java::Class::ForName(JAVA_SDK)) {}

void AntiAddiction::AuthenticateUser(const std::string& name, const std::string& idCard, int policyMode,
                                     std::shared_ptr<AuthCallback> callback) {
    mAntiAddictionSDK.CallStatic<void>("authenticateUser", name, idCard, engine::java::Box(policyMode),
                                       std::make_shared<OnAuthCallback>(std::move(callback)));
}

bool AntiAddiction::IsAuthenticated() {
    return mAntiAddictionSDK.CallStatic<bool>("isAuthenticated");
}

int AntiAddiction::GetAge() {
    return mAntiAddictionSDK.CallStatic<int>("getAge");
}

void AntiAddiction::Start(int mode) {
    mAntiAddictionSDK.CallStatic<void>("start", engine::java::Box(mode));
}

void AntiAddiction::Stop() {
    mAntiAddictionSDK.CallStatic<void>("stop");
}

int AntiAddiction::GetMode() {
    return mAntiAddictionSDK.CallStatic<int>("getPlayMode");
}

// The time values below are returned as Java gives them, with no unit conversion.
int64_t AntiAddiction::GetTrialTime() {
    return mAntiAddictionSDK.CallStatic<int64_t>("getTrialTime");
}

int64_t AntiAddiction::GetDurationOfDay() {
    return mAntiAddictionSDK.CallStatic<int64_t>("getPlayDurationOfDay");
}

int64_t AntiAddiction::GetCurrentTime() {
    return mAntiAddictionSDK.CallStatic<int64_t>("getCurrentTime");
}

std::string AntiAddiction::GetIdentifier() {
    return mAntiAddictionSDK.CallStatic<std::string>("getIdentifier");
}

}  // namespace game::VLAds::AntiAddiction
