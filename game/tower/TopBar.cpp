/*
 * Keeps the cash text of the main screen current and opens the settings page from the avatar.
 * Awake finds the text and binds the tap, and Start writes the first amount. Between OnEnable and
 * OnDisable each cash event writes it again from the CashController cache.
 */
#include "game/tower/TopBar.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cash/CashController.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/features/MySettingNew.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameUtils.h"
#include "game/framework/ParamMap.h"
#include "game/framework/StringUtils.h"
#include "game/framework/UIManager.h"
#include "game/platform/Usager.h"

namespace game {

void TopBar::Describe(engine::FieldVisitor& v) {
    v("headImage", headImage);
    v("avatarButton", avatarButton);
}

void TopBar::Awake() {
    // Describe does not list cashText, so it is looked up here; if the child is missing it stays
    // null and UpdateCashAmount does nothing.
    if (engine::SceneObject* text = GameUtils::DeepFindChild(Owner(), "CashTextContainer/CashText"))
        cashText = text->GetComponent<engine::Text>();
    BindClick(avatarButton, this, &TopBar::BtnAvatarClick);
}

void TopBar::Start() {
    UpdateCashAmount();
}

void TopBar::OnEnable() {
    cashListener_ = EventManager::Instance().AddEventListener(
        BuildGameDefine::EVEENT_REFRESH_CASH_AMOUNT, [this] { UpdateCashAmount(); }, this);
}

void TopBar::OnDisable() {
    // Removal needs the id stored by OnEnable; without it, every new enable would add one more
    // listener.
    EventManager::Instance().RemoveEventListener(BuildGameDefine::EVEENT_REFRESH_CASH_AMOUNT, cashListener_);
    cashListener_ = 0;
}

void TopBar::UpdateCashAmount() {
    if (!cashText) return;
    cashText->SetText(engine::Format::Compose(
        "{0}元", StringUtils::CashMoneyToYuan(CashController::GetInstance().cashAmountCache())));
}

void TopBar::BtnAvatarClick() {
    if (GuideManager::InGuide()) return;
    ParamMap param;
    engine::SceneObject* avatar =
        headImage ? GameUtils::DeepFindChild(headImage.Get(), "AvatarIcon") : nullptr;
    // The key is set even when no avatar was found, so the anchor can be null.
    param[UIManager::AnimationAnchor] = avatar;
    param["extra_source"] = std::string("home");
    MySettingNew::ShowSettingPage(param);
    Usager::Record("Setting_Homepage_Click");
}

}  // namespace game
