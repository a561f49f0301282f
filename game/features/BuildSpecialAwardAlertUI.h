#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/TurntableReward.h"
#include "game/framework/UIWindow.h"
#include "game/platform/AdsConst.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// The lucky turntable: a six-sector wheel spun for free or after a rewarded video. The outcome is known
// before the wheel turns: coins locally, a red packet or prize fragments from the server (the floor red
// packet of the top floor in business, or one lottery draw). After the spin the result dialog opens.
// Cached; widgets are found by their paths below the dialog's root.
class BuildSpecialAwardAlertUI : public UIWindow {
public:
    static inline const std::string DialogId = BuildGameDefine::DIALOG_BUILD_SPECIAL_AWARD;
    static constexpr int AdPlacement = AdsConst::Ad_RedPacket;
    // Draws in the period above this go to the red-packet branch.
    static constexpr int kPeriodDrawLimit = 33;

    engine::Ref<engine::Button> btnClose;              // "Panel/CloseBtn"
    engine::Ref<engine::Button> confirmBtnVideo;       // "Panel/ConfirmBtnVideo"
    engine::Ref<engine::Button> confirmBtn;            // "Panel/ConfirmBtn"
    engine::Ref<engine::Button> normalBtn;             // "Panel/NormalBtn"
    engine::Ref<engine::Button> specialBtnVideo;       // "Panel/SpecialBtnVideo"
    engine::Ref<engine::RectTransform> turnTableRect;  // "Panel/TurnTable"
    SpecialTableReward tableReward = SpecialTableReward::redPacket;
    float rewardNum = 0;  // yuan of a red packet, fragments of a fragment prize
    bool isRequesting = false;
    bool isShowing = false;  // the wheel turns
    bool isSpecialFloor = true;
    std::vector<engine::Ref<engine::Button>> useButtons;  // the spin buttons of the current layout

    // Opens the wheel (cached) with the flag as its parameter.
    static void Show(bool isSpecialFloor);
    // The outcome of a lottery prize. Only "amount" is cash; "thanks", a free draw and a fragment of
    // another prize become the local coin prize, so nothing that is not cash shows as a cash win.
    static SpecialTableReward CheckTurnTableReward(const std::string& kind, const std::string& award_type);
    // The sector (1 to 6) the outcome lands on; a coin lands on 2 or 5 at random.
    static int SectorOf(SpecialTableReward reward);
    // "floorIndex" of the highest floor in business; 0 when none is in business.
    static int TopFloorLevel();

    void OnBtnCloseClick();
    void OnNormalBtnClick();
    void OnBtnConfirmClick();
    // Lands on coins and spins (bindable in the template).
    void CoinGetReward();

    void OnShow() override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;

private:
    void RefreshUI();
    void DoDraw();
    void RedPacketBranch();
    void PrizeBranch();
    // A request ended without a spin: the buttons stay and the back key closes the wheel again.
    void EndRequest();
    void StartTurnTable();
    void OpenResultLater();
    void OpenResult();
    void RecordClick(const std::string& btn) const;
};

}  // namespace game
