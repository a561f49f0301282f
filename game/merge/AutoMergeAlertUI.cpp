/*
 * Supplies the texts, ids and task hook with which BuffAlertUI runs the auto-merge dialog.
 */
#include "game/merge/AutoMergeAlertUI.h"

#include "game/welfare/TaskManager.h"

namespace game {

const BuffAlertUI::Settings& AutoMergeAlertUI::GetSettings() const {
    // Filled by position, so the values must keep the field order of Settings; two swapped strings
    // would still compile.
    static const Settings settings{
        DialogId,
        BuffType::AutoMerge,
        "开启工人自动合成，持续<color=#ff4305>{0}</color>分钟",
        "自动合成已开启，剩余<color=#ff4305>{0}</color>",
        AdId,
        "AutoMerge_Dialog_Show",
        "AutoMerge_Dialog_Btn_Click",
        "AutoMerge_Dialog_Close_Click",
        [] { TaskManager::Instance().RecordAutoMerge(); },
        "自动合成 已开启",
        BtnFly::autoMerge,
    };
    return settings;
}

}  // namespace game
