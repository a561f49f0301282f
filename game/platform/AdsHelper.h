#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/framework/EventArgs.h"
#include "game/net/Orvane/VLAdListeners.h"

namespace engine {
class SceneObject;
class Image;
class Button;
class RectTransform;
}  // namespace engine

namespace game {

enum class AdsAction { Show = 0, Rewarded = 1, Close = 2 };

// The payload of "Event:RewardAdsAction".
class AdsEventArgs : public EventArgs {
public:
    AdsAction action = AdsAction::Show;
};

// The game's ad facade: rewarded, interstitial, native and icon ads by placement id (`korrimId`). Called
// on the main thread; every callback runs on the main thread, those of the SDK 0.1 s after its event.
// Ads are faked (the show callback at once, rewarded then close 0.1 s later) when the app's Java side
// allows no ad material or the skip-ad debug switch is on. Against the beta server every rewarded ad
// uses 1000035. Each stage of a rewarded ad is announced on "Event:RewardAdsAction".
class AdsHelper {
public:
    using Action = std::function<void()>;
    using BoolAction = std::function<void(bool)>;

    static inline const std::string RewardAdsActionEvent = "Event:RewardAdsAction";

    // The listeners handed to the SDK, one per call: each SDK callback writes the base log line, makes its
    // usage record at once and runs the rest on the main thread 0.1 s later.
    class RewardAdListener : public Orvane::VLRewardedVideoAdListener {
    public:
        RewardAdListener(int korrimId, BoolAction loading, Action onRewardedAction, Action onFailedAction,
                         Action onClickAction, Action onCloseAction);
        void onShowFailed(Orvane::VLAdError error) override;
        void onReward(float amount, const std::string& currency) override;
        void onClick() override;
        void onClose() override;

        int korrimId;
        BoolAction loading;
        Action onRewardedAction;
        Action onFailedAction;
        Action onClickAction;
        Action onCloseAction;
    };

    class InterstitialAdListener : public Orvane::VLInterstitialAdListener {
    public:
        InterstitialAdListener(int korrimId, Action onFailedAction, Action onClickAction,
                               Action onCloseAction);
        void onShowFailed(Orvane::VLAdError error) override;
        void onClick() override;
        void onClose() override;

        int korrimId;
        Action onFailedAction;
        Action onClickAction;
        Action onCloseAction;
    };

    class NativeAdListener : public Orvane::VLNativeAdListener {
    public:
        NativeAdListener(int korrimId, Action onFailedAction, Action onClickAction, Action onShowAction);
        void onShowFailed(Orvane::VLAdError error) override;
        void onClick() override;

        int korrimId;
        Action onFailedAction;
        Action onClickAction;
        Action onShowAction;
    };

    class RequestListener : public Orvane::VLAdLoadListener {
    public:
        explicit RequestListener(BoolAction onResult);
        void onSuccess() override;
        void onFailed() override;

        BoolAction onResult;
    };

    // The rewarded flow with the dialog manager's loading mask as the loading callback.
    static void ShowRewardAd(int korrimId, Action onRewardedAction = {}, Action onFailedAction = {},
                             Action onClickAction = {}, Action onCloseAction = {}, Action onShowAction = {});
    // Not cached: loading(true), a load, loading(false), then the show or onFailedAction.
    static void ShowRewardAd(int korrimId, BoolAction loading, Action onRewardedAction, Action onFailedAction,
                             Action onClickAction, Action onCloseAction, Action onShowAction);
    // Success follows the close of the ad; a failure first shows the notice 10019/10020.
    static void ShowSimpleRewardAd(int korrimId, Action onSuccess = {}, Action onFailed = {},
                                   Action onShow = {});

    // Preloads unless one is cached (then onResult is not called).
    static void RequestRewardAd(int korrimId, BoolAction onResult = {});
    static void RequestNativeAd(int korrimId, BoolAction onResult = {});
    static void RequestInterstitialAd(int korrimId, BoolAction onResult = {});
    static bool HasCache(int korrimId);

    static void ShowInterstitialAd(int korrimId, Action onFailedAction = {}, Action onClickAction = {},
                                   Action onCloseAction = {}, Action onShowAction = {});
    // The box in screen pixels, top measured from the top edge.
    static void ShowNativeAd(int korrimId, float leading, float top, float width, float height,
                             Action onFailedAction = {}, Action onClickAction = {}, Action onShowAction = {});
    // Shows `area` and the native ad over its screen box (the window's top inset included); when the ad
    // shows, the next one is requested. Nothing without an area.
    static void ShowNativeAdOver(int korrimId, engine::RectTransform* area);
    static void RemoveNativeAd();
    static bool IsShowingNativeAd();
    // A new process: no native ad showing. Calls nothing on the Java side.
    static void ResetFlags();

    // The icon ad drawn into the root's own image and bound to its own button.
    static void ShowPemloIconAd(int korrimId, engine::SceneObject* root, bool refreshWhenClick,
                                BoolAction onRequestResult = {}, Action onClickAction = {},
                                Action onShowAction = {});
    static void ShowPemloIconAd(int korrimId, engine::SceneObject* root, engine::Image* image,
                                engine::Button* button, bool refreshWhenClick,
                                BoolAction onRequestResult = {}, Action onClickAction = {},
                                Action onShowAction = {});
    static void ProcessPemloIconAdUi(const std::string& imageUrl, int korrimId, engine::SceneObject* root,
                                     engine::Image* image, engine::Button* button, bool refreshWhenClick,
                                     BoolAction onRequestResult, Action onClickAction, Action onShowAction);
    static void DestroyIconAd(int korrimId);

    // Ads are faked now; writes one log line.
    static bool EnableFakeAds();
    static bool AllowRequestMaterial();
    static void PostEvent(AdsAction action);
    static int MapVivoRewardAdSpace(int korrimId);

    static constexpr const char* kNativeLayout = "layout_custom_native_ad_300_250";

private:
    static bool FakeAds();
    static void ShowRewardedNow(int korrimId, const BoolAction& loading, const Action& onRewardedAction,
                                const Action& onFailedAction, const Action& onClickAction,
                                const Action& onCloseAction, const Action& onShowAction);
};

}  // namespace game
