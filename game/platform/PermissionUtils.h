#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/java/JavaBridge.h"

namespace game {

// The app's permission plugin over the Java bridge: checks and requests of Android runtime permissions.
// Java failures reach the caller.
class PermissionUtils {
public:
    using PermissionsAction = std::function<void(const std::vector<std::string>& permissions)>;

    static inline const std::string ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
    static inline const std::string ACCESS_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
    static inline const std::string READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
    static inline const std::string READ_CALENDAR = "android.permission.READ_CALENDAR";
    static inline const std::string WRITE_CALENDAR = "android.permission.WRITE_CALENDAR";

    static inline const std::string JAVA_CLASS = "com.Pelto.games.android.gameplugin.utils.PermissionUtils";
    static inline const std::string JAVA_CALLBACK =
        "com.Pelto.games.android.gameplugin.utils.PermissionUtils$CheckPermissionCallback";

    static PermissionUtils& GetInstance();

    bool CheckPermission(const std::string& permission) const;
    // At least one of them is not granted.
    bool HasDeniedPermission(const std::vector<std::string>& permissions) const;
    // The system would still show the request (not refused for good).
    bool ShouldShowRequestPermissionRationale(const std::string& permission) const;
    // The Java side answers later with the names granted and/or refused; each answer reaches the
    // callbacks of this request, on the main thread.
    void StartCheckPermission(const std::vector<std::string>& permissions, PermissionsAction granted,
                              PermissionsAction denied) const;

    // One request's answer proxy. Each request has its own, so the answers of two requests in flight
    // never cross.
    class CheckPermissionCallbackProxy : public engine::java::Proxy {
    public:
        CheckPermissionCallbackProxy(PermissionsAction onGranted, PermissionsAction onDenied);
        engine::java::Value Invoke(const std::string& method, const engine::java::Args& args) override;

        PermissionsAction mOnGranted;
        PermissionsAction mOnDenied;
    };

    engine::java::Object mActivity;
    engine::java::Class mPermissionUtils;

private:
    PermissionUtils();
    engine::java::Class Plugin(const char* method) const;

    static inline std::unique_ptr<PermissionUtils> _instance;
};

}  // namespace game
