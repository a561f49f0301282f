#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"
#include "game/platform/AdsConst.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class MergeItemSData;

// The special box's offer: three workers of a level for a rewarded video (the opener's own one through
// "succ_callback", two more through the tower's waiting pool). Opened with the map {"item": worker row
// (std::shared_ptr<const MergeItemSData>), "succ_callback", "close_callback": std::function<void()>,
// optional "animationAnchor"}, cached. The back key closes it without either callback.
class FreeWorkerAlertUI : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::ALERT_UI_GIFT_BOX;
    static constexpr int AdPlacement = AdsConst::Ad_GiftBox;
    static constexpr int PoolWorkers = 2;

    // Set in the template.
    engine::Ref<engine::Button> btnComfirm;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Image> imgMainIcon;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtContent;
    engine::Ref<engine::SceneObject> lightImage;
    engine::Ref<engine::SceneObject> x3Image;

    std::function<void()> succ_callback;
    std::function<void()> close_callback;

    void BtnComfirm_OnClick();
    void BtnClose_OnClick();

    void OnPreShow() override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;

private:
    // After the ad closed: the opener's worker, two more in the pool, the toast, the close.
    void GiveWorkers();

    std::shared_ptr<const MergeItemSData> item_;  // none when the parameter held no worker row
};

}  // namespace game
