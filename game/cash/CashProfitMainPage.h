#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/TEventDispatcher.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

class UICornerImage;

// One fu-cat cell: grey without one, the owned number in its label with one or more.
class FuCatItemUI : public engine::Component {
public:
    int _num = 0;
    engine::Ref<engine::Image> fuCatItemImage;
    engine::Ref<engine::SceneObject> fuCatItemLabelView;  // "labelAmount"
    engine::Ref<engine::Text> fuCatItemLabelText;         // "labelAmount/txtAmount"
    engine::Ref<UICornerImage> labelNameView;             // "labelName"
    engine::Ref<engine::Text> fuCatItemTitleText;         // "labelName/txtName"

    void Awake() override;
    void UpdateNum(int num);
};

// The profit cat's main page: the player's profit building (or the offer of one), the progress toward
// the next, the three visible tasks and the five fu-cats with the turn-in of a full set. Everything comes
// from the caches; each showing asks the server again.
class CashProfitMainPage : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::CASH_PROFIT_MAIN_PAGE;
    static constexpr int adRewardTu = 1000252;

    std::vector<engine::Ref<engine::Image>> starArray;  // set in the template
    engine::Ref<engine::RectTransform> stars;           // set in the template
    engine::Vector2 center{};
    std::string source;

    engine::Ref<engine::Button> btnBack, btnIntroPlay, btnIntroMore, iconIntro, btnFuCatMerge;
    engine::Ref<engine::SceneObject> myProfitContainer, todayProfitContainer;
    engine::Ref<engine::Text> msgMyProfitToday, msgMyProfitTotalCash, msgMyProfitDuration,
        titleTodayProfitCat, msgTodayProfitCat, msgProfitProgressBar;
    engine::Ref<engine::Slider> profitSlider;
    engine::Ref<engine::RectTransform> taskContainer, taskListContainer, fuCatContainer, fuCatList,
        mainContainer, bg, content;
    std::vector<engine::Ref<engine::SceneObject>> taskItems;
    std::vector<engine::Ref<engine::Button>> taskItemBtns;
    std::vector<engine::Ref<engine::Text>> taskItemBtnTexts;
    std::vector<engine::Ref<engine::Text>> taskItemDescs;
    std::vector<engine::Ref<FuCatItemUI>> fuCatItemImages;

    void Describe(engine::FieldVisitor& v) override;
    void OnPreShow() override;

    void UpdateUI();
    void UpdateTodayProfit();
    void UpdateProfitProgress();
    void UpdateTaskList();
    void UpdateCats();
    void UpdateLayoutSize();
    void OnTaskClick(const std::string& taskId);
    void OnFuCatMergeClick();
    void StarAnimation();
    // The after-query step of a showing.
    void AfterQuery();

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;

private:
    bool OwnsProfitBuilding() const;
    void Close();
};

}  // namespace game
