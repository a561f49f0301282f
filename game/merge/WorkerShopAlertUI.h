#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The worker shop dialog ("ALertUI/WorkerShopAlertUI"): one row per worker level, built once 0.25 s
// after the first opening and bound again at every showing, the coin balance, and top and bottom bars
// that slide in and out.
class WorkerShopAlertUI : public UIWindow {
public:
    static inline const std::string DialogId = "ALertUI/WorkerShopAlertUI";
    static constexpr float RowsDelay = 0.25f;
    static constexpr float BarTime = 0.25f;

    // Set in the template.
    engine::Ref<engine::SceneObject> workItem;  // the row template
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::SceneObject> contentParent;  // the layout of the rows
    engine::Ref<engine::RectTransform> topImageRect;
    engine::Ref<engine::RectTransform> bottomImageRect;
    engine::Ref<engine::Button> closeButton;  // runs CloseButtonClick

    engine::Routine InitData();
    void RefreshData();
    void RefreshCoin();
    void PlayMyOpenAnimation();
    void PlayMyCloseAnimation();
    void CloseButtonClick();

    const std::vector<engine::Ref<engine::SceneObject>>& Items() const { return _items; }

    void OnShow() override;
    void OnClose(bool back) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _items;
};

}  // namespace game
