#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/java/JavaBridge.h"

namespace game::VLAds::AntiAddiction {

// The anti-addiction SDK's static methods through the Java bridge. The SDK answers an authentication on
// its own thread. Bridge failures reach the caller.
class AntiAddiction {
public:
    static inline const std::string JAVA_SDK = "com.zeb.game.antiaddiction.AntiAddictionSDK";
    static inline const std::string JAVA_AUTH_CALLBACK =
        "com.zeb.game.antiaddiction.AntiAddictionSDK$AuthenticateCallback";

    class AuthCallback {
    public:
        virtual ~AuthCallback() = default;
        virtual void auth(bool isAuth) = 0;
    };

    // The Java callback of an authentication. The latest request's callback is kept class-wide, so a new
    // request replaces the callback of a pending one.
    class OnAuthCallback : public engine::java::Proxy {
    public:
        explicit OnAuthCallback(std::shared_ptr<AuthCallback> cb);
        engine::java::Value Invoke(const std::string& method, const engine::java::Args& args) override;

        static std::shared_ptr<AuthCallback> callback;
    };

    AntiAddiction();

    void Initialize() {}
    void AuthenticateUser(const std::string& name, const std::string& idCard, int policyMode,
                          std::shared_ptr<AuthCallback> callback);
    bool IsAuthenticated();
    int GetAge();
    void Start(int mode);
    void Stop();
    int GetMode();
    int64_t GetTrialTime();      // seconds since the epoch
    int64_t GetDurationOfDay();  // seconds played today
    int64_t GetCurrentTime();    // seconds since the epoch
    std::string GetIdentifier();

    engine::java::Class mAntiAddictionSDK;
};

}  // namespace game::VLAds::AntiAddiction
