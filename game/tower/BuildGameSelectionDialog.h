#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/common/BigInteger.h"
#include "game/framework/UIWindow.h"
#include "game/tower/DialogRewardAd.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class FloorcontentSData;

// The choice of the next floor's content between one or two offered contents. The second choice costs a
// rewarded ad (and then earns raised income), coins, or nothing, by the A/B switch "building_ad_type"
// (0 ad, 2 free, any other value coins). Parameter: {"selection_a": row, "selection_b": row or none,
// "isEnter": bool}.
class BuildGameSelectionDialog : public UIWindow {
public:
    static constexpr int AdPlacement = 1000157;

    // Set in the template.
    std::vector<std::shared_ptr<engine::Sprite>> tickStatusIcon;  // empty box, ticked box
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnComfirm;
    engine::Ref<engine::SceneObject> selectionA;
    engine::Ref<engine::SceneObject> selectionB;
    engine::Ref<engine::Text> nameA;
    engine::Ref<engine::Text> nameB;
    engine::Ref<engine::Image> iconA;
    engine::Ref<engine::Image> iconB;
    engine::Ref<engine::Image> tickA;
    engine::Ref<engine::Image> tickB;
    engine::Ref<engine::SceneObject> comfirmButtonContent_AD;
    engine::Ref<engine::Text> comfirmButtonContent_normal;
    engine::Ref<engine::SceneObject> ad_newfloor_increase_label;

    std::shared_ptr<const FloorcontentSData> FloorChoiceA;
    std::shared_ptr<const FloorcontentSData> FloorChoiceB;  // may be none
    bool isEnter = false;
    int selection_status = 0;  // 0 choice A, 1 choice B
    BigInteger spend;          // coin price of choice B

    void SelectionA_OnClick();
    void SelectionB_OnClick();
    void btnComfirm_OnClick();
    void BtnClose_OnClick();
    void SetSelectionStatus(int s);
    void SetData(int slot, const std::shared_ptr<const FloorcontentSData>& row);

    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void OnPreShow() override;

private:
    void BuildChoiceB();
    DialogRewardAd rewardAd_;
};

}  // namespace game
