#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/java/JavaBridge.h"
#include "game/net/Orvane/VLSizeModel.h"

namespace game::Orvane {

// The SDK's ads part (held by Orvane::Orvane): turns each ad operation into a Java call on the ad manager
// or the ad helper class. "UI" operations post the Java call to the Android UI thread and return at once;
// HasCache, the native template size and the icon destroy and image address run on the calling thread.
// Java callbacks come back through proxies made per call, so each result reaches its own callbacks.
class Ads {
public:
    // Game-side callbacks the Java proxies forward to (the listener bases implement them).
    class IOnFetchCallback {
    public:
        virtual ~IOnFetchCallback() = default;
        virtual void onSuccess() = 0;
        virtual void onFailed() = 0;
    };
    class IOnClickCallback {
    public:
        virtual ~IOnClickCallback() = default;
        virtual void onClick() = 0;
    };
    class IOnCloseCallback {
    public:
        virtual ~IOnCloseCallback() = default;
        virtual void onClose() = 0;
    };
    class IOnShownCallback {
    public:
        virtual ~IOnShownCallback() = default;
        virtual void onShown() = 0;
    };
    class IOnRewardCallback {
    public:
        virtual ~IOnRewardCallback() = default;
        virtual void onReward(float amount, const std::string& currency) = 0;
    };
    using FetchPtr = std::shared_ptr<IOnFetchCallback>;
    using ClickPtr = std::shared_ptr<IOnClickCallback>;
    using ClosePtr = std::shared_ptr<IOnCloseCallback>;
    using ShownPtr = std::shared_ptr<IOnShownCallback>;
    using RewardPtr = std::shared_ptr<IOnRewardCallback>;

    // Java proxies (defined in Ads.cpp).
    class OnRewardAdFetchCallback;
    class OnInterstitialAdFetchCallback;
    class OnNativeAdFetchCallback;
    class OnBannerAdFetchCallback;
    class LoadMaterialCallBack;
    class OnAdClickCallback;
    class OnAdCloseCallback;
    class OnAdRewardCallback;
    class VLBannerAdListener;
    class VLNativeAdListener;

    // Fetches the ad manager, the current activity and a VelmorAdHelper.
    Ads();

    void fetchRewardAdByNet(int id, FetchPtr fetch);
    void showAdByReward(int id, FetchPtr fetch, ClickPtr click, ClosePtr close, RewardPtr reward);
    void showAdByReward(int id, FetchPtr fetch, ClickPtr click, ClosePtr close, RewardPtr reward,
                        bool record);
    void fetchInterstitialAdByNet(int id, FetchPtr fetch);
    void showAdByInterstitial(int id, FetchPtr fetch, ClickPtr click, ClosePtr close);
    void showAdByInterstitial(int id, FetchPtr fetch, ClickPtr click, ClosePtr close, bool record);
    void fetchNativeAdByNet(int id, FetchPtr fetch);
    void fetchBannerAdByNet(int id, FetchPtr fetch);
    void Request(int id, int type);
    void Request(int id);
    void Request_With_Callback(int id, FetchPtr fetch);
    bool HasCache(int id);
    void requestAdsByBanner(int id, std::optional<VLSizeModel> size, FetchPtr fetch);
    void showAdsByBanner(int id, int type, std::optional<VLSizeModel> size, ShownPtr shown, ClickPtr click);
    void removeAdsByBanner();
    void requestAdsByNative(int id, std::optional<VLSizeModel> size, FetchPtr fetch);
    void showAdsByNative(int id, const std::string& customLayoutName, float left, float top,
                         std::optional<VLSizeModel> size, ShownPtr shown, ClickPtr click);
    void showAdsByNative(int id, int style, float left, float top, std::optional<VLSizeModel> size,
                         ShownPtr shown, ClickPtr click);
    void removeAdsByNative();
    void fetchIconAdByNet(int id, FetchPtr fetch);
    void destroyIconAd(int id);
    std::string getCurrentIconAdImageUrl(int id);
    void clickOnCurrentIconAd(int id);

    // The native box as Java ints: coordinates cut toward zero; a missing or non-positive width is -1
    // (match parent), height -2 (wrap content).
    static int BoxCoordinate(float value);
    static int BoxWidth(const std::optional<VLSizeModel>& size);
    static int BoxHeight(const std::optional<VLSizeModel>& size);
    // 1 "full_v2", 2 "feeds_banner", 3 "full_v6", 4 "full_bottom", else "default".
    static std::string StyleName(int style);

    engine::java::Object mBromar;
    engine::java::Class mVelmorPlayer;
    engine::java::Object mActivity;
    engine::java::Object mVelmorAdHelper;

private:
    void runInUiThread(std::function<void()> fn);

    engine::java::Class velmorAdHelperClass_;
};

}  // namespace game::Orvane
