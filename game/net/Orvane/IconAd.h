#pragma once

#include <memory>
#include <string>

#include "game/net/Orvane/VLAdListeners.h"

namespace game::Orvane {

// Icon ads: fetched, drawn by the game from their image address, clicked and destroyed by placement.
class IconAd {
public:
    static void fetchIconAdByNet(int adSlot, std::shared_ptr<VLAdLoadListener> listener);
    static void destroyIconAd(int adSlot);
    static std::string getCurrentIconAdImageUrl(int adSlot);
    static void clickOnCurrentIconAd(int adSlot);
};

}  // namespace game::Orvane
