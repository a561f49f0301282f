#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/net/Orvane/VLAdListeners.h"
#include "game/net/Orvane/VLSizeModel.h"

namespace game::Orvane {

// Native-ad rules: a show without a loaded ad is refused on the calling thread.
class NativeAd {
public:
    static void loadNativeAd(int adSlot, std::optional<VLSizeModel> size,
                             std::shared_ptr<VLAdLoadListener> listener);
    static void showNativeAd(int adSlot, const std::string& customLayoutName, float leading, float top,
                             std::optional<VLSizeModel> size, std::shared_ptr<VLNativeAdListener> listener);
    static void removeNativeAd();
    static bool hasCache(int adSlot);
};

}  // namespace game::Orvane
