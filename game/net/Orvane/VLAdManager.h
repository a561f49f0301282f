#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/net/Orvane/VLAdListeners.h"
#include "game/net/Orvane/VLSizeModel.h"

namespace game::Orvane {

// The SDK's ad manager: one operation per ad kind and stage, forwarding to the per-kind rules.
class VLAdManager {
public:
    static VLAdManager& Instance();

    void loadRewardedVideoAd(int adSlot, std::shared_ptr<VLAdLoadListener> listener);
    void showRewardedVideoAd(int adSlot, std::shared_ptr<VLRewardedVideoAdListener> listener);
    void loadInterstitialAd(int adSlot, std::shared_ptr<VLAdLoadListener> listener);
    void showInterstitialAd(int adSlot, std::shared_ptr<VLInterstitialAdListener> listener);
    void loadNativeAd(int adSlot, std::optional<VLSizeModel> size,
                      std::shared_ptr<VLAdLoadListener> listener);
    void showNativeAd(int adSlot, const std::string& customLayoutName, float leading, float top,
                      std::optional<VLSizeModel> size, std::shared_ptr<VLNativeAdListener> listener);
    void removeNativeAd();
    bool hasCache(int adSlot);
    // The usage record "ad should show" with {"sdk_id": 1} and the event id "eventId".
    void recordADShouldShow(int adSlot);

private:
    VLAdManager() = default;
};

}  // namespace game::Orvane
