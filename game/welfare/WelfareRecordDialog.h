#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/cash/CashRecords.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// A row of the welfare record list: the application time of a withdraw order. Added to a copy of the
// dialog's row template ("Title", "Tip", "Name", "Image").
class WelfareRecordItem : public engine::Component {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> iconImage;

    void RefreshUI(const CashOrder& order);

    void Awake() override;
};

// The player's withdraw orders, asked for before each showing; rows are made at the end of the frame
// that needs them and kept, a shorter list hides the surplus.
class WelfareRecordDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_WELFARE_RECROD;

    engine::Ref<engine::Button> backBtn;             // "Panel/Top/BackBtn"
    engine::Ref<engine::ScrollRect> scrollRect;      // "Panel/ScrollView"
    engine::Ref<engine::SceneObject> scrollContnet;  // "Viewport/Content" under the scroll view
    engine::Ref<engine::SceneObject> itemTemp;       // "Panel/ItemTemp"
    std::vector<engine::Ref<WelfareRecordItem>> itemList;
    std::vector<CashOrder> recordList;

    void RefreshUI();
    void CreateItemContent(const CashOrder& order);
    void OnBackBtnClick();

    void Awake() override;
    void OnPreShow() override;
    void OnShow() override {}
    void OnClose(bool) override {}

protected:
    void InitUIComponents() override;

private:
    engine::Routine CreateItem(CashOrder order);
};

}  // namespace game
