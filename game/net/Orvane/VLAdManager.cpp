#include "game/net/Orvane/VLAdManager.h"

#include "game/net/Orvane/Ads.h"
#include "game/net/Orvane/InterstitialAd.h"
#include "game/net/Orvane/NativeAd.h"
#include "game/net/Orvane/Orvane.h"
#include "game/net/Orvane/RewardAd.h"
#include "game/net/Orvane/Usage.h"

namespace game::Orvane {

VLAdManager& VLAdManager::Instance() {
    static VLAdManager instance;
    return instance;
}

void VLAdManager::loadRewardedVideoAd(int adSlot, std::shared_ptr<VLAdLoadListener> listener) {
    RewardAd::loadRewardedVideoAd(adSlot, std::move(listener));
}

void VLAdManager::showRewardedVideoAd(int adSlot, std::shared_ptr<VLRewardedVideoAdListener> listener) {
    RewardAd::showRewardedVideoAd(adSlot, std::move(listener));
}

void VLAdManager::loadInterstitialAd(int adSlot, std::shared_ptr<VLAdLoadListener> listener) {
    InterstitialAd::loadInterstitialAd(adSlot, std::move(listener));
}

void VLAdManager::showInterstitialAd(int adSlot, std::shared_ptr<VLInterstitialAdListener> listener) {
    InterstitialAd::showInterstitialAd(adSlot, std::move(listener));
}

void VLAdManager::loadNativeAd(int adSlot, std::optional<VLSizeModel> size,
                               std::shared_ptr<VLAdLoadListener> listener) {
    NativeAd::loadNativeAd(adSlot, size, std::move(listener));
}

void VLAdManager::showNativeAd(int adSlot, const std::string& customLayoutName, float leading, float top,
                               std::optional<VLSizeModel> size,
                               std::shared_ptr<VLNativeAdListener> listener) {
    NativeAd::showNativeAd(adSlot, customLayoutName, leading, top, size, std::move(listener));
}

void VLAdManager::removeNativeAd() {
    NativeAd::removeNativeAd();
}

bool VLAdManager::hasCache(int adSlot) {
    return Orvane::Instance().Ads().HasCache(adSlot);
}

void VLAdManager::recordADShouldShow(int adSlot) {
    Orvane::Instance().Usage().recordADShouldShow(adSlot, Dictionary{{"sdk_id", 1}}, "eventId");
}

}  // namespace game::Orvane
