/*
 * Supplies the texts, ids and task hook with which BuffAlertUI runs the double-income dialog.
 */
#include "game/merge/DoubleInComeAlertUI.h"

#include "game/welfare/TaskManager.h"

namespace game {

const BuffAlertUI::Settings& DoubleInComeAlertUI::GetSettings() const {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference. Values go by position, in the field order of Settings.
    static const Settings settings{
        DialogId,
        BuffType::DoubleIncome,
        "使店铺产生的收入翻倍，持续<color=#ff4305> {0} </color>分钟",
        "双倍收益生效中，剩余<color=#ff4305>{0}</color>",
        AdId,
        "Doublecoins_Dialog_Show",
        "Doublecoins_Dialog_Btn_Click",
        "Doublecoins_Dialog_Close_Click",
        [] { TaskManager::Instance().RecordDoubleIncome(); },
        "双倍收益 已开启",
        BtnFly::doubleIncome,
    };
    return settings;
}

}  // namespace game
