#pragma once

#include <string>

#include "game/net/Orvane/Ads.h"
#include "game/net/Orvane/VLSizeModel.h"

namespace game::Orvane {

// The SDK's listener bases: each operation only writes its log line; the facade's listeners derive from
// them and call the base first. adSlot is the placement id, read only by the log lines.
class VLAdLoadListener : public Ads::IOnFetchCallback {
public:
    void onSuccess() override;
    void onFailed() override;
    int adSlot = 0;
};

class VLRewardedVideoAdListener : public Ads::IOnRewardCallback,
                                  public Ads::IOnClickCallback,
                                  public Ads::IOnCloseCallback {
public:
    virtual void onShowFailed(VLAdError error);
    void onReward(float amount, const std::string& currency) override;
    void onClick() override;
    void onClose() override;
    int adSlot = 0;
};

class VLInterstitialAdListener : public Ads::IOnClickCallback, public Ads::IOnCloseCallback {
public:
    virtual void onShowFailed(VLAdError error);
    void onClick() override;
    void onClose() override;
    int adSlot = 0;
};

// Native ads have no shown callback.
class VLNativeAdListener : public Ads::IOnClickCallback {
public:
    virtual void onShowFailed(VLAdError error);
    void onClick() override;
    int adSlot = 0;
};

}  // namespace game::Orvane
