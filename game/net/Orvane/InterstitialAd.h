#pragma once

#include <memory>

#include "game/net/Orvane/VLAdListeners.h"

namespace game::Orvane {

// Interstitial rules: a show without a loaded ad is refused on the calling thread.
class InterstitialAd {
public:
    static void loadInterstitialAd(int adSlot, std::shared_ptr<VLAdLoadListener> listener);
    static void showInterstitialAd(int adSlot, std::shared_ptr<VLInterstitialAdListener> listener);
    static bool hasCache(int adSlot);
};

}  // namespace game::Orvane
