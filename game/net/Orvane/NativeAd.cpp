/*
 * Loads, shows and removes native ads through the shared Ads object. Both load and show fill in a
 * plain listener when none is given and write the slot into it; a show then goes on only if
 * HasCache finds an ad.
 */
#include "game/net/Orvane/NativeAd.h"

#include "game/net/Orvane/Orvane.h"

namespace game::Orvane {

void NativeAd::loadNativeAd(int adSlot, std::optional<VLSizeModel> size,
                            std::shared_ptr<VLAdLoadListener> listener) {
    if (!listener) listener = std::make_shared<VLAdLoadListener>();
    // A listener holds a single slot: using the same one for slot 3 and then slot 7 leaves 7 in
    // it.
    listener->adSlot = adSlot;
    Orvane::Instance().Ads().requestAdsByNative(adSlot, size, listener);
}

void NativeAd::showNativeAd(int adSlot, const std::string& customLayoutName, float leading, float top,
                            std::optional<VLSizeModel> size, std::shared_ptr<VLNativeAdListener> listener) {
    if (!listener) listener = std::make_shared<VLNativeAdListener>();
    listener->adSlot = adSlot;
    if (!hasCache(adSlot)) {
        listener->onShowFailed(VLAdError::VLAD_ERROR_NO_CACHE);
        return;
    }
    Orvane::Instance().Ads().showAdsByNative(adSlot, customLayoutName, leading, top, size, nullptr, listener);
}

void NativeAd::removeNativeAd() {
    Orvane::Instance().Ads().removeAdsByNative();
}

bool NativeAd::hasCache(int adSlot) {
    return Orvane::Instance().Ads().HasCache(adSlot);
}

}  // namespace game::Orvane
