/*
 * Passes icon-ad calls on to the shared Ads object, which Orvane::Instance() builds on first use.
 * Nothing is checked on the way: the slot and even a null listener arrive there unchanged.
 */
#include "game/net/Orvane/IconAd.h"

#include "game/net/Orvane/Orvane.h"

namespace game::Orvane {

void IconAd::fetchIconAdByNet(int adSlot, std::shared_ptr<VLAdLoadListener> listener) {
    Orvane::Instance().Ads().fetchIconAdByNet(adSlot, std::move(listener));
}

void IconAd::destroyIconAd(int adSlot) {
    Orvane::Instance().Ads().destroyIconAd(adSlot);
}

std::string IconAd::getCurrentIconAdImageUrl(int adSlot) {
    return Orvane::Instance().Ads().getCurrentIconAdImageUrl(adSlot);
}

void IconAd::clickOnCurrentIconAd(int adSlot) {
    Orvane::Instance().Ads().clickOnCurrentIconAd(adSlot);
}

}  // namespace game::Orvane
