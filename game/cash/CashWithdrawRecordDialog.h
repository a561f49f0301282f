#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "game/cash/CashRecords.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// One row of the withdraw records: apply time, state and amount of an order. Added to a copy of the
// dialog's row template, whose children "Title", "Tip" and "Num" it fills.
class CashWithdrawRecordItem : public engine::Component {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Text> numText;

    // Shows the row with the order.
    void RefreshUI(const CashOrder& order);
    // 0, 1, 2, 4, 6 pending; 7 paid at `updated_at`; anything else refused.
    static std::string GetTipStr(const CashOrder& order);

    void Awake() override;
};

// The player's withdraw orders as the server keeps them, asked for at every showing. Rows are made once
// (at the end of the frame that needs them) and reused.
class CashWithdrawRecordDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_CASH_WITHDRAW_RECORD;

    engine::Ref<engine::Button> backBtn;             // "Panel/Top/BackBtn"
    engine::Ref<engine::ScrollRect> scrollRect;      // "Panel/ScrollView"
    engine::Ref<engine::SceneObject> scrollContnet;  // "Panel/ScrollView/Viewport/Content"
    engine::Ref<engine::SceneObject> itemTemp;       // "Panel/ItemTemp", inactive
    engine::Ref<engine::SceneObject> emptyTip;       // "Panel/Empty": shown when the answer has no orders
    std::vector<engine::Ref<CashWithdrawRecordItem>> itemList;
    std::vector<CashOrder> orderList;

    void OnBackBtnClick();
    // Rows for orderList: existing rows filled or hidden, missing ones made at the end of the frame.
    void RefreshUI();
    void CreateItemContent(const CashOrder& order);

    void Awake() override;

protected:
    void InitUIComponents() override;
    void OnPreShow() override;

private:
    engine::Routine MakeItem(CashOrder order);
};

}  // namespace game
