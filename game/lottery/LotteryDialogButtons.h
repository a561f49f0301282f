#pragma once

#include <string>

#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "game/lottery/LotteryConst.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

// The buttons the lottery's tip and reward dialogs share. `Dialog` has DialogId, NeedRecord() and
// RecordClick(action).
template <class Dialog>
struct LotteryDialogButtons {
    // Closes the dialog and tells the page which kind's button was pressed.
    static void Confirm(Dialog& dialog, std::string type) {
        if (dialog.NeedRecord()) Usager::Record("Lucky_Draw_Pop_Btn_Click");
        dialog.RecordClick("click");
        UIManager::GetInstance().CloseDialog(Dialog::DialogId);
        LotteryTipClickEventArgs args(type);
        EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_LOTTERY_TIP_BUTTON_CLICK, nullptr,
                                               &args);
    }
    static void Close(Dialog& dialog) {
        UIManager::GetInstance().CloseDialog(Dialog::DialogId);
        if (dialog.NeedRecord())
            Usager::Record("Lucky_Draw_Pop_Close", {KeyValuePairExt::Paired("source", "btn")});
        dialog.RecordClick("close");
    }
    // Every close: the back key is recorded, and the page hears that the dialog is gone.
    static void Closed(Dialog& dialog, bool back) {
        if (back) {
            if (dialog.NeedRecord())
                Usager::Record("Lucky_Draw_Pop_Close", {KeyValuePairExt::Paired("source", "sys")});
            dialog.RecordClick("back");
        }
        EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_LOTTERY_DIALOG_DISMISS);
    }
};

}  // namespace game
