#pragma once

#include <string>

#include "game/redpacket/RedPacketDialogBase.h"

namespace game {

// The older red-packet dialog, of the kinds NewUser, FloorLevel and FloorLevelCloud
// ("ALertUI/RedPacketDialog"). Its my-packet button shows outside the guide.
class RedPacketDialog : public RedPacketDialogBase {
public:
    static inline const std::string DialogPath = "ALertUI/RedPacketDialog";

    void Describe(engine::FieldVisitor& v) override;

protected:
    const std::string& DialogId() const override { return DialogPath; }
    std::string SloganToCash() const override {
        return "<color=#FFFFFF><size=24>满0.3元就能提现哦</size></color>";
    }
    std::string SloganUnlock() const override {
        return "<color=#FFFFFF><size=24>解锁工人和建筑都能领红包</size></color>";
    }
    std::string AmountFormat() const override { return "<size=78>{0}</size> 元"; }
    float BgMiddleStartY() const override { return 30; }
    float BgMiddleEndY() const override { return 70; }
    bool ShowsMyPacketButton() const override;
    // The got-it label is set in the template; the second later button is the direct child path
    // "DetailContainer/laterButton".
    void BindVariantWidgets() override;
    bool NativeAdNeedsActiveDialog() const override { return false; }
    // The Bubble, Countdown and Energy claims go out without doubling.
    bool SendsDoubleForCappedKinds() const override { return false; }
};

}  // namespace game
