/*
 * Supplies ExitTipWindow with this tip's data and leads its get button to the lottery activity.
 */
#include "game/tower/ExitTipAlertUI.h"

#include "game/common/BuildGameDefine.h"
#include "game/lottery/Lottery.h"

namespace game {

// Kind holds the dialog id and day key by reference, so both must outlive the window.
ExitTipAlertUI::ExitTipAlertUI()
    : ExitTipWindow({BuildGameDefine::DIALOG_EXIT_TIP,
                     ExitTipedKey,
                     "luck",
                     {"今天的华为P40碎片还没有领", "免费领华为手机", "不要忘了领手机哦"}}) {}

void ExitTipAlertUI::Go() {
    Lottery::GetInstance().startLotteryActivity("exit");
}

}  // namespace game
