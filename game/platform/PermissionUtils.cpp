/*
 * Checks and requests Android permissions by calling static methods of a Java plugin class with
 * the activity held by a single shared instance. Checks return their result directly. A request
 * hands Java a proxy holding the caller's two callbacks; when Java answers, Invoke picks the
 * callback by method name, copies the permission names and passes both to DelayUtils, which runs
 * the callback later.
 */
#include "game/platform/PermissionUtils.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/framework/DelayUtils.h"
#include "game/platform/AndroidClassUtils.h"

namespace game {

// Created at first use, which is also when the activity and the plugin class are looked up.
PermissionUtils& PermissionUtils::GetInstance() {
    if (!_instance) _instance.reset(new PermissionUtils());
    return *_instance;
}

PermissionUtils::PermissionUtils() {
    // A missing activity is only logged, so the instance is still created and mActivity stays
    // empty.
    try {
        mActivity = AndroidClassUtils::GetVelmorActivity();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("PermissionUtils: no current activity: ") + e.what());
    }
    mPermissionUtils = AndroidClassUtils::GetClass(JAVA_CLASS);
}

engine::java::Class PermissionUtils::Plugin(const char* method) const {
    // Looked up again when the plugin was missing at creation.
    engine::java::Class cls = mPermissionUtils ? mPermissionUtils : AndroidClassUtils::GetClass(JAVA_CLASS);
    // Throws when the second lookup fails too, so the callers below can use the result untested;
    // the method name serves only the error text.
    if (!cls) throw engine::java::Exception::ClassNotFound(JAVA_CLASS, method);
    return cls;
}

bool PermissionUtils::CheckPermission(const std::string& permission) const {
    return Plugin("checkPermission").CallStatic<bool>("checkPermission", mActivity, permission);
}

bool PermissionUtils::HasDeniedPermission(const std::vector<std::string>& permissions) const {
    return Plugin("hasDeniedPermission")
        .CallStatic<bool>("hasDeniedPermission", mActivity, engine::java::StringArray(permissions));
}

bool PermissionUtils::ShouldShowRequestPermissionRationale(const std::string& permission) const {
    return Plugin("shouldShowRequestPermissionRationale")
        .CallStatic<bool>("shouldShowRequestPermissionRationale", mActivity, permission);
}

void PermissionUtils::StartCheckPermission(const std::vector<std::string>& permissions,
                                           PermissionsAction granted, PermissionsAction denied) const {
    // Shared ownership lets the proxy outlive this call, since the answer may come after it has
    // returned.
    auto proxy = std::make_shared<CheckPermissionCallbackProxy>(std::move(granted), std::move(denied));
    Plugin("startCheckPermission")
        .CallStatic<void>("startCheckPermission", mActivity, engine::java::StringArray(permissions), proxy);
}

PermissionUtils::CheckPermissionCallbackProxy::CheckPermissionCallbackProxy(PermissionsAction onGranted,
                                                                            PermissionsAction onDenied)
    : engine::java::Proxy(JAVA_CALLBACK), mOnGranted(std::move(onGranted)), mOnDenied(std::move(onDenied)) {}

engine::java::Value PermissionUtils::CheckPermissionCallbackProxy::Invoke(const std::string& method,
                                                                          const engine::java::Args& args) {
    // A copy, not a reference into the proxy, so the delayed call below does not need the proxy to
    // be alive.
    PermissionsAction callback;
    if (method == "onGranted") {
        callback = mOnGranted;
    } else if (method == "onDenied") {
        callback = mOnDenied;
    } else {
        // Methods other than the two answers go to the base proxy.
        return engine::java::Proxy::Invoke(method, args);
    }
    // The names are copied out now, because the arguments belong to this call and the callback
    // runs after it. An answer without arguments gives an empty list.
    std::vector<std::string> list = args.empty() ? std::vector<std::string>{} : args[0].AsStringArray();
    DelayUtils::StartDelaySafely(
        [callback, list] {
            // Callers may pass an empty callback; that answer is then dropped.
            if (callback) callback(list);
        },
        0);
    return {};
}

}  // namespace game
