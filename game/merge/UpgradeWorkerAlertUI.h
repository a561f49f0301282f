#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"
#include "game/platform/AdsConst.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class MergeItemData;
class MergeItemUI;

// The free double level-up offer (template "ALertUI/WorkerUpgradeAlertUI"): the merged worker's level
// and a higher one, three small looping pictures and a turning light; a rewarded ad raises the worker in
// place.
class UpgradeWorkerAlertUI : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::ALERT_UI_UPGRADER_WORKER;
    static constexpr int PreloadAdId = AdsConst::Ad_auto_merge;
    static constexpr int AdId = AdsConst::Ad_worker_upgrade;
    static constexpr float FrameTime = 0.25f;

    // Set in the template.
    engine::Ref<engine::Image> bigIcon;
    engine::Ref<engine::Image> smallIcon;
    engine::Ref<engine::Text> bigLevel;
    engine::Ref<engine::Text> smallLevel;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnComfirm;
    std::vector<std::shared_ptr<engine::Sprite>> animation_icon;  // three frames or more
    std::array<int, 3> animtion_icon_index{0, 1, 2};
    std::vector<engine::Ref<engine::Image>> icons;  // the three animated images
    engine::Ref<engine::Image> lightImage;

    // The offer being shown.
    engine::Ref<MergeItemUI> uiItem;
    std::shared_ptr<MergeItemData> item;
    int itemIdx = -1;
    int originLevel = 0;
    int objectLevel = 0;
    float timer = 0;

    void updateAnimation();
    void BtnComfirm_OnClick();
    void BtnClose_OnClick();
    // The ad closed: the worker rises to the offered level.
    void UpgradeWorker();

    void OnPreShow() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
};

}  // namespace game
