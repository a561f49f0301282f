#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BigInteger.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"
#include "game/platform/AdsConst.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The offline earnings: the minutes away and the coins the tower earned meanwhile, taken once with the
// close button or twice after a rewarded video. Closing it (any way) wakes the floor workers.
class OffilineAlertUI : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_OFFLINE;
    static constexpr int AdPlacement = AdsConst::Ad_offline;
    static constexpr float DoubledCoinEffectDelay = 0.3f;

    // Set in the template.
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnDouble;
    engine::Ref<engine::Text> txtOfflineTime;
    engine::Ref<engine::Text> txtOffilineAmount;
    engine::Ref<engine::Image> lightImage;

    int time = 0;       // whole minutes away, at this showing
    BigInteger amount;  // the coins offered at this showing

    // After a launch from a notification: consumes the push flag and opens the dialog when offline
    // earnings are due. Called when the dialog or page that the notification opened closes.
    static void ContinueTryShowByOutsideNotify();
    // At least 180 s away with earnings above 0.
    static bool HasOfflineEarnings();

    void BtnClose_OnClick();
    void BtnDouble_OnClick();

    void OnShow() override;
    void OnClose(bool back) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;

private:
    // The coins of this showing go to the wallet and the tower is saved at once (which restarts the
    // offline time). False when this showing was paid already.
    bool Credit(const BigInteger& coins);
    bool credited_ = false;
};

}  // namespace game
