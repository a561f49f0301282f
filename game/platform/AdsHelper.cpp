/*
 * Shows and preloads rewarded, interstitial, native and icon ads and passes the SDK's answers to
 * the game. Each real show hands the SDK a listener, which copies the caller's actions into
 * delayed work, so game code does not run inside an SDK callback. When FakeAds is true, the
 * rewarded, interstitial and native roads skip the SDK and run caller actions directly. Rewarded
 * shows need a cached ad or load one first, while interstitials need one already cached. The flag
 * for a visible native ad lives in UIManager, not here.
 */
#include "game/platform/AdsHelper.h"

#include "engine/core/Log.h"
#include "engine/java/JavaBridge.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "game/net/AsyncImageDownload.h"
#include "game/net/Orvane/IconAd.h"
#include "game/net/Orvane/VLAdManager.h"
#include "game/platform/AdsConst.h"
#include "game/platform/DebugConfig.h"
#include "game/platform/Usager.h"
#include "game/platform/WindowInsetsHelper.h"

namespace game {

namespace {

// Seconds between an SDK callback and the game's reaction to it; fake ads use the same delay, so
// their reward is not immediate either.
constexpr float kCallbackDelay = 0.1f;
constexpr float kIconRefreshDelay = 1.0f;

const char* BoolText(bool v) {
    return v ? "True" : "False";
}

void Run(const AdsHelper::Action& action) {
    // Calling an empty std::function throws, and callers may leave out any action, so optional
    // actions go through this test.
    if (action) action();
}

// Runs on the main thread after the SDK-callback delay.
void Later(std::function<void()> work) {
    DelayUtils::StartDelaySafely(std::move(work), kCallbackDelay);
}

int MapBeta(int korrimId) {
    // Applying this twice does no harm, since the beta id maps to itself.
    return DebugConfig::IsBetaService() ? AdsConst::Ad_Beta_Service : korrimId;
}

}  // namespace

// Listeners

AdsHelper::RewardAdListener::RewardAdListener(int korrimId, BoolAction loading, Action onRewardedAction,
                                              Action onFailedAction, Action onClickAction,
                                              Action onCloseAction)
    : korrimId(korrimId),
      loading(std::move(loading)),
      onRewardedAction(std::move(onRewardedAction)),
      onFailedAction(std::move(onFailedAction)),
      onClickAction(std::move(onClickAction)),
      onCloseAction(std::move(onCloseAction)) {}

void AdsHelper::RewardAdListener::onShowFailed(Orvane::VLAdError error) {
    VLRewardedVideoAdListener::onShowFailed(error);
    // The actions are captured by copy instead of through this, because the SDK may have let go of
    // the listener before the delay is over. The other listeners follow the same rule.
    Later([loading = loading, onFailed = onFailedAction] {
        // The mask comes down before the failure action runs, so a notice opened by that action is
        // not covered by it.
        if (loading) loading(false);
        Run(onFailed);
    });
}

void AdsHelper::RewardAdListener::onReward(float amount, const std::string& currency) {
    VLRewardedVideoAdListener::onReward(amount, currency);
    // Amount and currency go only to the base class; the game's action gets neither and must know
    // its own reward. The caller's action runs before the event, so event handlers see the state
    // it has already changed.
    Later([onRewarded = onRewardedAction] {
        Run(onRewarded);
        PostEvent(AdsAction::Rewarded);
    });
}

void AdsHelper::RewardAdListener::onClick() {
    VLRewardedVideoAdListener::onClick();
    // The click is recorded at once, outside the delayed work, so the record does not depend on
    // the delay running out.
    Usager::RecordADClick(korrimId);
    Later([onClick = onClickAction] { Run(onClick); });
}

void AdsHelper::RewardAdListener::onClose() {
    VLRewardedVideoAdListener::onClose();
    Usager::RecordADClose(korrimId);
    // Close and reward are separate delayed jobs, and closing does not show that a reward was
    // given.
    Later([onClose = onCloseAction] {
        Run(onClose);
        PostEvent(AdsAction::Close);
    });
}

AdsHelper::InterstitialAdListener::InterstitialAdListener(int korrimId, Action onFailedAction,
                                                          Action onClickAction, Action onCloseAction)
    : korrimId(korrimId),
      onFailedAction(std::move(onFailedAction)),
      onClickAction(std::move(onClickAction)),
      onCloseAction(std::move(onCloseAction)) {}

void AdsHelper::InterstitialAdListener::onShowFailed(Orvane::VLAdError error) {
    VLInterstitialAdListener::onShowFailed(error);
    Later([onFailed = onFailedAction] { Run(onFailed); });
}

void AdsHelper::InterstitialAdListener::onClick() {
    VLInterstitialAdListener::onClick();
    Usager::RecordADClick(korrimId);
    Later([onClick = onClickAction] { Run(onClick); });
}

void AdsHelper::InterstitialAdListener::onClose() {
    VLInterstitialAdListener::onClose();
    Usager::RecordADClose(korrimId);
    // Unlike the rewarded listener, this one posts no ads event; only the caller's action hears of
    // the close.
    Later([onClose = onCloseAction] { Run(onClose); });
}

AdsHelper::NativeAdListener::NativeAdListener(int korrimId, Action onFailedAction, Action onClickAction,
                                              Action onShowAction)
    : korrimId(korrimId),
      onFailedAction(std::move(onFailedAction)),
      onClickAction(std::move(onClickAction)),
      onShowAction(std::move(onShowAction)) {}

void AdsHelper::NativeAdListener::onShowFailed(Orvane::VLAdError error) {
    VLNativeAdListener::onShowFailed(error);
    Later([onFailed = onFailedAction] { Run(onFailed); });
}

void AdsHelper::NativeAdListener::onClick() {
    VLNativeAdListener::onClick();
    Later([onClick = onClickAction] { Run(onClick); });
}

AdsHelper::RequestListener::RequestListener(BoolAction onResult) : onResult(std::move(onResult)) {}

void AdsHelper::RequestListener::onSuccess() {
    VLAdLoadListener::onSuccess();
    // Success and failure share one action and differ only in the bool, which arrives after the
    // callback delay.
    Later([onResult = onResult] {
        if (onResult) onResult(true);
    });
}

void AdsHelper::RequestListener::onFailed() {
    VLAdLoadListener::onFailed();
    Later([onResult = onResult] {
        if (onResult) onResult(false);
    });
}

// Fake-ad test

bool AdsHelper::AllowRequestMaterial() {
    constexpr const char* kAdHelper = "com.Pelto.games.android.lottery.helper.AdHelper";
    engine::java::Class cls = engine::java::Class::ForName(kAdHelper);
    // A missing class is an error here rather than a default answer, so every show that asks
    // FakeAds throws in an app without it.
    if (!cls) throw engine::java::Exception::ClassNotFound(kAdHelper, "allowRequestMaterial");
    return cls.CallStatic<bool>("allowRequestMaterial");
}

bool AdsHelper::FakeAds() {
    // The debug setting is read only when the Java side allows requests; otherwise the answer is
    // already known.
    return !AllowRequestMaterial() || DebugConfig::IsJumpAd();
}

bool AdsHelper::EnableFakeAds() {
    // Both values are read up front, without the short cut FakeAds takes, so that the log line can
    // show each of them.
    bool allowRequestMaterial = AllowRequestMaterial();
    bool isJumpAd = DebugConfig::IsJumpAd();
    bool enableFakeAds = !allowRequestMaterial || isJumpAd;
    engine::Log::Info(std::string("AppAdsHelper, enableFakeAds=") + BoolText(enableFakeAds) +
                      ", allowRequestMaterial=" + BoolText(allowRequestMaterial) +
                      ", isJumpAd=" + BoolText(isJumpAd));
    return enableFakeAds;
}

// Rewarded

void AdsHelper::ShowRewardAd(int korrimId, Action onRewardedAction, Action onFailedAction,
                             Action onClickAction, Action onCloseAction, Action onShowAction) {
    // This form supplies UIManager's loading mask; the other lets the caller bring its own or
    // none.
    ShowRewardAd(
        korrimId, [](bool show) { UIManager::GetInstance().ShowLoading(show); }, std::move(onRewardedAction),
        std::move(onFailedAction), std::move(onClickAction), std::move(onCloseAction),
        std::move(onShowAction));
}

void AdsHelper::ShowRewardAd(int korrimId, BoolAction loading, Action onRewardedAction, Action onFailedAction,
                             Action onClickAction, Action onCloseAction, Action onShowAction) {
    // The id is mapped before anything else, so that cache test, load, show and usage records all
    // speak of the same placement.
    korrimId = MapBeta(korrimId);
    if (FakeAds()) {
        // The fake road keeps the order of a real ad: shown now, then after 0.1 seconds rewarded
        // and closed. The failure and click actions never run on it, and no usage is recorded.
        Run(onShowAction);
        PostEvent(AdsAction::Show);
        Later([onRewardedAction, onCloseAction] {
            Run(onRewardedAction);
            PostEvent(AdsAction::Rewarded);
            Run(onCloseAction);
            PostEvent(AdsAction::Close);
        });
        return;
    }
    Usager::RecordADFeaturePv(korrimId);
    // These two records count the wish to show, before it is known whether an ad is available;
    // RecordADShown follows only once the show has been handed to the SDK.
    Usager::RecordADShouldShow(korrimId);
    if (HasCache(korrimId)) {
        ShowRewardedNow(korrimId, loading, onRewardedAction, onFailedAction, onClickAction, onCloseAction,
                        onShowAction);
        return;
    }
    if (loading) loading(true);
    // Captures everything by copy, because the load answers long after this method has returned
    // and its parameters are gone.
    auto onLoaded = [=](bool ok) {
        if (loading) loading(false);
        if (!ok) {
            Run(onFailedAction);
            return;
        }
        ShowRewardedNow(korrimId, loading, onRewardedAction, onFailedAction, onClickAction, onCloseAction,
                        onShowAction);
    };
    // An ad that became cached since the test above counts as loaded: the preload would return without
    // an answer and leave the loading mask up.
    if (HasCache(korrimId)) {
        onLoaded(true);
        return;
    }
    // The listener brings the answer back through its delay, so onLoaded runs outside the SDK
    // callback.
    Orvane::VLAdManager::Instance().loadRewardedVideoAd(korrimId,
                                                        std::make_shared<RequestListener>(onLoaded));
}

void AdsHelper::ShowRewardedNow(int korrimId, const BoolAction& loading, const Action& onRewardedAction,
                                const Action& onFailedAction, const Action& onClickAction,
                                const Action& onCloseAction, const Action& onShowAction) {
    auto listener = std::make_shared<RewardAdListener>(korrimId, loading, onRewardedAction, onFailedAction,
                                                       onClickAction, onCloseAction);
    Orvane::VLAdManager::Instance().showRewardedVideoAd(korrimId, listener);
    // The show action and event follow the request to the SDK without waiting for its answer, so a
    // later onShowFailed can still arrive after them.
    Run(onShowAction);
    PostEvent(AdsAction::Show);
    Usager::RecordADShown(korrimId);
}

void AdsHelper::ShowSimpleRewardAd(int korrimId, Action onSuccess, Action onFailed, Action onShow) {
    // The empty second argument leaves the reward action unset, and onSuccess takes the place of
    // the close action: it runs when the ad is closed, not when the reward arrives. A failure
    // shows a notice before the caller's own action.
    ShowRewardAd(
        korrimId, {},
        [onFailed] {
            NoticeUI::ShowNotice(10019, 10020);
            Run(onFailed);
        },
        {}, std::move(onSuccess), std::move(onShow));
}

void AdsHelper::RequestRewardAd(int korrimId, BoolAction onResult) {
    korrimId = MapBeta(korrimId);
    // With an ad already cached onResult is not called at all, so a caller must not wait for it
    // without testing HasCache first. The native and interstitial requests behave the same way.
    if (HasCache(korrimId)) return;
    Orvane::VLAdManager::Instance().loadRewardedVideoAd(
        korrimId, std::make_shared<RequestListener>(std::move(onResult)));
}

void AdsHelper::RequestNativeAd(int korrimId, BoolAction onResult) {
    // No beta mapping happens here or for interstitials: the id is used as given.
    if (HasCache(korrimId)) return;
    Orvane::VLAdManager::Instance().loadNativeAd(korrimId, std::nullopt,
                                                 std::make_shared<RequestListener>(std::move(onResult)));
}

void AdsHelper::RequestInterstitialAd(int korrimId, BoolAction onResult) {
    if (HasCache(korrimId)) return;
    Orvane::VLAdManager::Instance().loadInterstitialAd(
        korrimId, std::make_shared<RequestListener>(std::move(onResult)));
}

bool AdsHelper::HasCache(int korrimId) {
    return Orvane::VLAdManager::Instance().hasCache(korrimId);
}

// Interstitial and native

void AdsHelper::ShowInterstitialAd(int korrimId, Action onFailedAction, Action onClickAction,
                                   Action onCloseAction, Action onShowAction) {
    if (FakeAds()) {
        Run(onShowAction);
        Later([onCloseAction] { Run(onCloseAction); });
        return;
    }
    Usager::RecordADFeaturePv(korrimId);
    Usager::RecordADShouldShow(korrimId);
    // Nothing is loaded on demand here. Without a cached ad the failure action runs at once,
    // within this call, so callers should preload with RequestInterstitialAd.
    if (!HasCache(korrimId)) {
        Run(onFailedAction);
        return;
    }
    Orvane::VLAdManager::Instance().showInterstitialAd(
        korrimId,
        std::make_shared<InterstitialAdListener>(korrimId, std::move(onFailedAction),
                                                 std::move(onClickAction), std::move(onCloseAction)));
    Usager::RecordADShown(korrimId);
}

void AdsHelper::ShowNativeAdOver(int korrimId, engine::RectTransform* area) {
    if (!area) return;
    area->Owner()->SetActive(true);
    const engine::Vector3 scale = area->LossyScale();
    const engine::Vector3 local = area->LocalPosition();
    const engine::Vector2 size = area->Size();
    // Turns a position measured from the screen's centre into a distance from its left edge. With
    // a width of 1080, scale 2 and local x of -200 this is 540 - 400 = 140. It holds only if the
    // area's local position is relative to the centre.
    const float leading = static_cast<float>(engine::Screen::Width()) * 0.5f + scale.x * local.x;
    // The scene's y grows upwards but the ad's top is measured downwards, hence the minus. With a
    // height of 1920, scale 2, local y of 300 and an inset of 60 this is 960 - 600 + 60 = 420.
    const float top = static_cast<float>(engine::Screen::Height()) * 0.5f - scale.y * local.y +
                      static_cast<float>(WindowInsetsHelper::GetInsetTop());
    // Size is scaled like the position, so a 300 wide area at scale 2 asks for 600. The show
    // action preloads the next ad for the same id.
    ShowNativeAd(korrimId, leading, top, scale.x * size.x, scale.y * size.y, {}, {},
                 [korrimId] { RequestNativeAd(korrimId); });
}

void AdsHelper::ShowNativeAd(int korrimId, float leading, float top, float width, float height,
                             Action onFailedAction, Action onClickAction, Action onShowAction) {
    // Set before the fake test, so fake ads count as showing too. In this class only
    // RemoveNativeAd and ResetFlags clear it, which means a caller has to end every show with one
    // of them.
    UIManager::isShowingNativeAd = true;
    engine::Log::Info(std::string("AdsHelper.ShowNativeAd, _isShowingNativeAd=") +
                      BoolText(UIManager::isShowingNativeAd));
    if (FakeAds()) {
        Run(onShowAction);
        return;
    }
    Orvane::VLSizeModel size(width, height);
    Usager::RecordADFeaturePv(korrimId);
    Orvane::VLAdManager::Instance().showNativeAd(
        korrimId, kNativeLayout, leading, top, size,
        std::make_shared<NativeAdListener>(korrimId, std::move(onFailedAction), std::move(onClickAction),
                                           std::move(onShowAction)));
}

void AdsHelper::RemoveNativeAd() {
    Orvane::VLAdManager::Instance().removeNativeAd();
    UIManager::isShowingNativeAd = false;
    engine::Log::Info(std::string("AdsHelper.RemoveNativeAd, _isShowingNativeAd=") +
                      BoolText(UIManager::isShowingNativeAd));
}

void AdsHelper::ResetFlags() {
    // Clears the flag alone; an ad still on screen is not removed, which is what RemoveNativeAd is
    // for.
    UIManager::isShowingNativeAd = false;
}

bool AdsHelper::IsShowingNativeAd() {
    engine::Log::Info(std::string("AdsHelper.IsShowingNativeAd, _isShowingNativeAd=") +
                      BoolText(UIManager::isShowingNativeAd));
    return UIManager::isShowingNativeAd;
}

// Icon ads

void AdsHelper::ShowPemloIconAd(int korrimId, engine::SceneObject* root, bool refreshWhenClick,
                                BoolAction onRequestResult, Action onClickAction, Action onShowAction) {
    if (!root) return;
    // Expects image and button on the root object itself; if either is missing, the longer form
    // returns without doing anything or calling any action.
    ShowPemloIconAd(korrimId, root, root->GetComponent<engine::Image>(), root->GetComponent<engine::Button>(),
                    refreshWhenClick, std::move(onRequestResult), std::move(onClickAction),
                    std::move(onShowAction));
}

void AdsHelper::ShowPemloIconAd(int korrimId, engine::SceneObject* root, engine::Image* image,
                                engine::Button* button, bool refreshWhenClick, BoolAction onRequestResult,
                                Action onClickAction, Action onShowAction) {
    if (!root || !image || !button) return;
    // An earlier icon ad under this id is dropped before a new one is fetched. Ids of zero or
    // below are not passed to the destroy call.
    if (korrimId > 0) Orvane::IconAd::destroyIconAd(korrimId);
    // Root and image stay hidden until a picture has arrived, so the player does not see an empty
    // frame or the previous ad.
    root->SetActive(false);
    image->Owner()->SetActive(false);
    // The widgets may be gone when the answer comes back.
    engine::Ref<engine::SceneObject> rootRef(root);
    engine::Ref<engine::Image> imageRef(image);
    engine::Ref<engine::Button> buttonRef(button);
    auto listener = std::make_shared<RequestListener>([=](bool ok) {
        // The caller hears the result even if the widgets have gone by then; only the drawing
        // below depends on them.
        if (onRequestResult) onRequestResult(ok);
        if (!ok) return;
        std::string url = Orvane::IconAd::getCurrentIconAdImageUrl(korrimId);
        if (!rootRef || !imageRef || !buttonRef) return;
        ProcessPemloIconAdUi(url, korrimId, rootRef.Get(), imageRef.Get(), buttonRef.Get(), refreshWhenClick,
                             onRequestResult, onClickAction, onShowAction);
    });
    Orvane::IconAd::fetchIconAdByNet(korrimId, listener);
}

void AdsHelper::ProcessPemloIconAdUi(const std::string& imageUrl, int korrimId, engine::SceneObject* root,
                                     engine::Image* image, engine::Button* button, bool refreshWhenClick,
                                     BoolAction onRequestResult, Action onClickAction, Action onShowAction) {
    // New references are taken because the download takes time too, and the scene can close
    // between the request's answer and the picture.
    engine::Ref<engine::SceneObject> rootRef(root);
    engine::Ref<engine::Image> imageRef(image);
    engine::Ref<engine::Button> buttonRef(button);
    AsyncImageDownload::Instance().SetAsyncImage(imageUrl, image, [=] {
        if (!rootRef || !imageRef || !buttonRef) return;
        rootRef->SetActive(true);
        // The same button is bound again after each refresh. Without the removal one click would
        // run the handlers of all earlier rounds as well.
        buttonRef->onClick.RemoveAllListeners();
        BindClick(buttonRef, [=] {
            Run(onClickAction);
            // The click is reported before the refresh test, so it counts whether or not a new ad
            // follows.
            Orvane::IconAd::clickOnCurrentIconAd(korrimId);
            if (!refreshWhenClick || !rootRef || !imageRef) return;
            // A refreshing icon hides itself, stops its animation and after one second starts
            // again from ShowPemloIconAd with the same arguments. onRequestResult and onShowAction
            // therefore run once more for each round that gets that far, not just once per call by
            // the game.
            rootRef->SetActive(false);
            imageRef->Owner()->SetActive(false);
            AsyncImageDownload::Instance().StopPlayAnimation(imageRef.Get());
            DelayUtils::StartDelaySafely(
                [=] {
                    // Tested again, since the widgets may have been destroyed during the
                    // one-second wait.
                    if (!rootRef || !imageRef || !buttonRef) return;
                    ShowPemloIconAd(korrimId, rootRef.Get(), imageRef.Get(), buttonRef.Get(),
                                    refreshWhenClick, onRequestResult, onClickAction, onShowAction);
                },
                kIconRefreshDelay);
        });
        Run(onShowAction);
    });
}

void AdsHelper::DestroyIconAd(int korrimId) {
    if (korrimId > 0) Orvane::IconAd::destroyIconAd(korrimId);
}

// Events

void AdsHelper::PostEvent(AdsAction action) {
    // The arguments live on this method's stack and are passed by address, so a handler must copy
    // what it needs and not keep the pointer.
    AdsEventArgs args;
    args.action = action;
    EventManager::Instance().DispatchEvent(RewardAdsActionEvent, nullptr, &args);
}

int AdsHelper::MapVivoRewardAdSpace(int /*korrimId*/) {
    return AdsConst::Ad_SpecialOne;
}

}  // namespace game
