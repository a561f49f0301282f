#pragma once

#include <string>

#include "game/redpacket/RedPacketDialogBase.h"

namespace game {

// The red-packet dialog of the kinds Grade, SignIn, Bubble, Rain, Countdown, FloorLevelS1, FloorLevelS2
// and Energy ("ALertUI/RedPacketNewDialog").
class RedPacketNewDialog : public RedPacketDialogBase {
public:
    static inline const std::string DialogPath = "ALertUI/RedPacketNewDialog";

protected:
    const std::string& DialogId() const override { return DialogPath; }
    std::string SloganToCash() const override { return "满0.3元就能提现哦"; }
    std::string SloganUnlock() const override { return "解锁工人和建筑都能领红包"; }
    std::string AmountFormat() const override { return "<size=100>{0}</size> 元"; }
    float BgMiddleStartY() const override { return 140; }
    float BgMiddleEndY() const override { return 180; }
    bool ShowsMyPacketButton() const override { return false; }
    // The got-it label is the first text on the got-it button or below it; the second later button is
    // found anywhere below the dialog.
    void BindVariantWidgets() override;
    bool NativeAdNeedsActiveDialog() const override { return true; }
    bool SendsDoubleForCappedKinds() const override { return true; }
};

}  // namespace game
