#pragma once

#include "engine/java/JavaBridge.h"

namespace game {

// The game's ad debug settings, handed to the app's Java ad debug class (which plays the lottery's and
// the withdraw page's ads). Every operation does nothing (reads give false) when that class is absent.
class AdsConfigHelper {
public:
    static AdsConfigHelper& GetInstance();

    bool IsFakeRewardAd();
    void SetIsFakeRewardAd(bool on);
    bool isAdLogEnable();
    void SetIsAdLogEnable(bool on);
    bool showFakeRewardAdToast();
    void SetShowFakeRewardAdToast(bool on);
    // Passes the beta-server placement ids: rewarded 1000035, native 0, special one 0.
    void TryInitTu();

    engine::java::Class adDebugHelperClass;

private:
    AdsConfigHelper();
    bool Read(const char* method);
    void Write(const char* method, bool on);
};

}  // namespace game
