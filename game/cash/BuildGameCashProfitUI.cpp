/*
 * Shows progress toward the next profit building as an animated bar with a percentage, and opens
 * the main page on a tap. Refresh is the centre: it reads the cached experience, stores the
 * fraction in progress and starts the tween. While enabled, the panel listens for experience
 * changes and refreshes on each one. Widgets are found by child name on first need, whichever of
 * Awake and Refresh comes first.
 */
#include "game/cash/BuildGameCashProfitUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cash/CashProfitController.h"
#include "game/cash/CashProfitStars.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

void BuildGameCashProfitUI::Describe(engine::FieldVisitor& v) {
    // Only the template-set references are visited; the other widgets come from FindWidgets.
    v("starArray", starArray);
    v("stars", stars);
    v("center", center);
}

void BuildGameCashProfitUI::Awake() {
    FindWidgets();
}

void BuildGameCashProfitUI::FindWidgets() {
    if (widgetsFound_) return;
    // Set before the search so that the click handler is bound once; a child that is not found is
    // not searched for again.
    widgetsFound_ = true;
    engine::SceneObject* root = Owner();
    btn = FindComponent<engine::Button>(root, "Bg");
    iconImage = FindComponent<engine::Image>(root, "Icon");
    titleText = FindComponent<engine::Text>(root, "Title");
    slider = FindComponent<engine::Slider>(root, "Slider");
    tipText = FindComponent<engine::Text>(root, "Tip");
    if (tipText) tipText->SetText("到达100%直接送现金，先到先得");
    BindClick(btn, this, &BuildGameCashProfitUI::OnBtnClick);
}

void BuildGameCashProfitUI::OnEnable() {
    expListener_ = EventManager::Instance().AddEventListener(
        BuildGameDefine::EVENT_CASH_PROFIT_CHANGE_USER_EXP, [this] { Refresh(); }, this);
    // Without a reference object the stars take the origin as their base point. The progress
    // passed on is the one the last Refresh stored.
    engine::Vector3 c = center ? center->GetTransform()->LocalPosition() : engine::Vector3{};
    FlyProgressStars(starArray, stars.Get(), {c.x - 50, c.y}, -100, 100, -100, 100, progress);
}

void BuildGameCashProfitUI::OnDisable() {
    // Balances the registration in OnEnable, so that repeated showing does not pile up listeners.
    EventManager::Instance().RemoveEventListener(BuildGameDefine::EVENT_CASH_PROFIT_CHANGE_USER_EXP,
                                                 expListener_);
    expListener_ = 0;
}

void BuildGameCashProfitUI::Refresh() {
    if (GuideManager::InGuide()) {
        Owner()->SetActive(false);
        return;
    }
    Owner()->SetActive(true);
    FindWidgets();
    // 10000 experience is a full bar: 2500 gives 0.25, shown as "25.00%".
    progress = static_cast<float>(CashProfitController::GetInstance().userExpCache()) / 10000.0f;
    if (!slider) return;
    // The tween is keyed by the slider. An earlier one still running would write to the same bar
    // and title, so it is ended first.
    engine::TweenManager::Kill(slider.Get());
    slider->SetValue(0);
    // The tween may outlive the widgets, so it holds Refs and tests them at each step instead of
    // capturing this.
    engine::Tweens::To([s = engine::Ref<engine::Slider>(slider)] { return s ? s->Value() : 0.0f; },
                       [s = engine::Ref<engine::Slider>(slider), t = titleText](float v) {
                           if (s) s->SetValue(v);
                           if (t) t->SetText(engine::Format::Compose("{0:N2}%", v * 100.0f));
                       },
                       progress, 1.2f, slider.Get())
        .SetDelay(0.2f);
}

void BuildGameCashProfitUI::OnBtnClick() {
    CashProfitController::GetInstance().ShowCashProfitMainPage("dialog_bottom");
    Usager::Record("MoneyBuild_Enter_Click", {KeyValuePairExt::Paired("source", "dialog_bottom")});
}

}  // namespace game
