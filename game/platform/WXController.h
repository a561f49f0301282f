#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/java/JavaBridge.h"

namespace game {

// Drives the app's messaging-app (WeChat) module: registers the app id, asks the messaging app for a
// login (a one-time authorisation code) and shares links into it. The Android side answers on its own
// thread; every answer reaches the caller's action on the main thread. The authorisation code is handed
// to the action only: it is never logged. A missing module makes login and share do nothing.
class WXController {
public:
    using LoginSuccess = std::function<void(const std::string& authCode)>;
    using ResultAction = std::function<void(int errorCode, const std::string& errMsg)>;

    static constexpr int LOGIN_VERIFICATION_CODE_ERROR = 5001;
    static constexpr int LOGIN_NETWORK_ERROR = -1;
    static constexpr int LOGIN_SERVER_ERROR = -2;
    static constexpr int LOGIN_WX_UNINSTALLED_ERROR = -3;
    static constexpr int LOGIN_WX_UNAUTH_ERROR = -4;
    static constexpr int LOGIN_UNKOWN_ERROR = -100;

    static inline const std::string KEY_TODAY_HAS_WX_SHARE = "KEY_TODAY_HAS_WX_SHARE_";
    static inline const std::string JAVA_CONFIG = "com.Pelto.games.android.wx.WXConfig";
    static inline const std::string JAVA_HANDLER = "com.Pelto.games.android.wx.WXHandler";
    static inline const std::string JAVA_LOGIN_CONTROLLER = "com.Pelto.games.android.wx.WXLoginController";

    // The app's id on the messaging app's open platform (configuration "wx.appId").
    static std::string APP_ID();

    // Made on first use: takes the activity and the module's three objects, then CheckAppId and OnCreate.
    static WXController& GetInstance();

    void init();
    // The module's app id; empty when the config object or its answer is missing.
    std::string AppId() const;
    void SetAppId(const std::string& appId);
    // Writes APP_ID when the module holds another id.
    void CheckAppId();
    void OnCreate();

    void Login(LoginSuccess onSuccess, ResultAction onFailed);
    // A result code of 0 is a successful share.
    void ShareToWX(const std::string& url, const std::string& title, const std::string& description, int type,
                   ResultAction onResult);

    // The player shared today (the stored int "KEY_TODAY_HAS_WX_SHARE_" + today's "yyyy-MM-dd").
    bool TodayHasWXShare() const;
    void SetTodayHasWXShare(bool shared);

    class LoginCallback : public engine::java::Proxy {
    public:
        LoginCallback(LoginSuccess onSuccess, ResultAction onFailed);
        engine::java::Value Invoke(const std::string& method, const engine::java::Args& args) override;

        LoginSuccess onActionSuccess;
        ResultAction onActionFailed;
    };

    class ShareCallback : public engine::java::Proxy {
    public:
        explicit ShareCallback(ResultAction onResult);
        engine::java::Value Invoke(const std::string& method, const engine::java::Args& args) override;

        ResultAction onResultAction;
    };

    engine::java::Object mActivity;
    engine::java::Object mWXConfig;
    engine::java::Object mWXHandler;
    engine::java::Object mWXLoginController;

private:
    WXController();

    static inline std::unique_ptr<WXController> _instance;
};

}  // namespace game
