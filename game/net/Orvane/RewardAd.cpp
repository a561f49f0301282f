/*
 * Loads and shows rewarded videos through the shared Ads object. A show first settles the listener
 * and its slot, then asks HasCache, so a refusal reaches a listener that already holds the slot.
 */
#include "game/net/Orvane/RewardAd.h"

#include "game/net/Orvane/Orvane.h"

namespace game::Orvane {

void RewardAd::loadRewardedVideoAd(int adSlot, std::shared_ptr<VLAdLoadListener> listener) {
    Orvane::Instance().Ads().Request_With_Callback(adSlot, std::move(listener));
}

void RewardAd::showRewardedVideoAd(int adSlot, std::shared_ptr<VLRewardedVideoAdListener> listener) {
    if (!listener) listener = std::make_shared<VLRewardedVideoAdListener>();
    listener->adSlot = adSlot;
    if (!hasCache(adSlot)) {
        listener->onShowFailed(VLAdError::VLAD_ERROR_NO_CACHE);
        return;
    }
    // The same listener is passed for the click, the close and the reward.
    Orvane::Instance().Ads().showAdByReward(adSlot, nullptr, listener, listener, listener, false);
}

bool RewardAd::hasCache(int adSlot) {
    return Orvane::Instance().Ads().HasCache(adSlot);
}

}  // namespace game::Orvane
