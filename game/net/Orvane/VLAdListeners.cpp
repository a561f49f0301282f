#include "game/net/Orvane/VLAdListeners.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace game::Orvane {

namespace {
void Line(int adSlot, const std::string& text) {
    engine::Log::Info(std::to_string(adSlot) + text);
}
}  // namespace

void VLAdLoadListener::onSuccess() {
    Line(adSlot, " onSuccess(Fetch)");
}
void VLAdLoadListener::onFailed() {
    Line(adSlot, " onFailed");
}

void VLRewardedVideoAdListener::onShowFailed(VLAdError error) {
    Line(adSlot, " onShowFailed" + std::string(VLAdErrorName(error)));
}
void VLRewardedVideoAdListener::onReward(float amount, const std::string& currency) {
    Line(adSlot, " onRewarded: " + engine::Format::General(amount) + ", " + currency);
}
void VLRewardedVideoAdListener::onClick() {
    Line(adSlot, " onAdsClick");
}
void VLRewardedVideoAdListener::onClose() {
    Line(adSlot, " onAdsClose");
}

void VLInterstitialAdListener::onShowFailed(VLAdError error) {
    Line(adSlot, " onShowFailed" + std::string(VLAdErrorName(error)));
}
void VLInterstitialAdListener::onClick() {
    Line(adSlot, " onAdsClick");
}
void VLInterstitialAdListener::onClose() {
    Line(adSlot, " onAdsClose");
}

void VLNativeAdListener::onShowFailed(VLAdError error) {
    Line(adSlot, " onShowFailed" + std::string(VLAdErrorName(error)));
}
void VLNativeAdListener::onClick() {
    Line(adSlot, " onAdsClick");
}

}  // namespace game::Orvane
