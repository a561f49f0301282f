/*
 * Loads and shows interstitials through the shared Ads object. Loading forwards the listener as it
 * is, null included, while showing fills in a plain one if needed, writes the slot into it and
 * then asks HasCache.
 */
#include "game/net/Orvane/InterstitialAd.h"

#include "game/net/Orvane/Orvane.h"

namespace game::Orvane {

void InterstitialAd::loadInterstitialAd(int adSlot, std::shared_ptr<VLAdLoadListener> listener) {
    Orvane::Instance().Ads().Request_With_Callback(adSlot, std::move(listener));
}

void InterstitialAd::showInterstitialAd(int adSlot, std::shared_ptr<VLInterstitialAdListener> listener) {
    if (!listener) listener = std::make_shared<VLInterstitialAdListener>();
    listener->adSlot = adSlot;
    if (!hasCache(adSlot)) {
        listener->onShowFailed(VLAdError::VLAD_ERROR_NO_CACHE);
        return;
    }
    // The one listener is passed as both click and close callback; the fetch callback is left
    // null.
    Orvane::Instance().Ads().showAdByInterstitial(adSlot, nullptr, listener, listener, false);
}

bool InterstitialAd::hasCache(int adSlot) {
    return Orvane::Instance().Ads().HasCache(adSlot);
}

}  // namespace game::Orvane
