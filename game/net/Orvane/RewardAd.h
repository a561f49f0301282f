#pragma once

#include <memory>

#include "game/net/Orvane/VLAdListeners.h"

namespace game::Orvane {

// Rewarded-video rules: a show without a loaded ad is refused on the calling thread.
class RewardAd {
public:
    static void loadRewardedVideoAd(int adSlot, std::shared_ptr<VLAdLoadListener> listener);
    // An absent listener is replaced by a plain one. No cached ad: onShowFailed(VLAD_ERROR_NO_CACHE) at
    // once and no Java call.
    static void showRewardedVideoAd(int adSlot, std::shared_ptr<VLRewardedVideoAdListener> listener);
    static bool hasCache(int adSlot);
};

}  // namespace game::Orvane
