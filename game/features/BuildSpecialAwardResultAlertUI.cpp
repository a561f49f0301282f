/*
 * Shows what the wheel landed on, sends a copy of the prize icon flying to a target that depends
 * on the outcome, and pays a coin prize when it closes. OnShow reads the two parameters into
 * members; RefreshUI then resets the widgets, picks the target and fixes the coin amount in
 * coinReward_, which OnClose credits. Since the dialog is cached, a showing has to undo what the
 * previous flight left behind. The flight is decoration: closing before or during it does not
 * change the payment.
 */
#include "game/features/BuildSpecialAwardResultAlertUI.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/common/CurrencyManager.h"
#include "game/features/BuildSpecialAwardAlertUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/EffectManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/GameUtils.h"
#include "game/framework/ParamMap.h"
#include "game/framework/SelfCall.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

// The amount comes from rewardNum for red packets and fragments and from `coins` for the coin
// prize, while whole prizes read 1. A rewardNum of 1.5 gives "1.50" for a red packet and "1.5" for
// fragments.
std::string BuildSpecialAwardResultAlertUI::TipText(SpecialTableReward reward, float rewardNum,
                                                    const BigInteger& coins) {
    const double num = engine::Format::FloatAsDouble(rewardNum);
    switch (reward) {
        case SpecialTableReward::redPacket:
            return engine::Format::Compose("现金红包{0}元", engine::Format::Fixed(num, 2));
        case SpecialTableReward::huaweiP40:
            return engine::Format::Compose("P40手机*{0}", "1");
        case SpecialTableReward::xiaomiTV:
            return engine::Format::Compose("小米电视*{0}", "1");
        case SpecialTableReward::huaweiP40Fragment:
            return engine::Format::Compose("P40手机碎片*{0}", engine::Format::Fixed(num, 1));
        case SpecialTableReward::xiaomiTVFragment:
            return engine::Format::Compose("小米电视碎片*{0}", engine::Format::Fixed(num, 1));
        case SpecialTableReward::coin:
            return engine::Format::Compose("资金 {0}", CurrencyManager::GetSuffix(coins));
    }
    return "";
}

void BuildSpecialAwardResultAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("iconSprites", iconSprites);
}

void BuildSpecialAwardResultAlertUI::InitUIComponents() {
    engine::SceneObject* root = Owner();
    btnClose = FindComponent<engine::Button>(root, "Panel/CloseBtn");
    btnConfirm = FindComponent<engine::Button>(root, "Panel/ConfirmBtn");
    iconImage = FindComponent<engine::Image>(root, "Panel/Icon");
    tipText = FindComponent<engine::Text>(root, "Panel/Tip");
    flyImage = FindComponent<engine::Image>(root, "Panel/FlyImage");
    touchAreaLeft = GameUtils::DeepFindChild(root, "TouchAreaLeft");
    touchAreaRight = GameUtils::DeepFindChild(root, "TouchAreaRight");
    touchMask = GameUtils::DeepFindChild(root, "Mask");
    // Either button just closes; a coin prize is paid in OnClose, so it does not matter which one
    // was pressed.
    BindClick(btnClose, this, &BuildSpecialAwardResultAlertUI::CloseClick);
    BindClick(btnConfirm, this, &BuildSpecialAwardResultAlertUI::CloseClick);
}

void BuildSpecialAwardResultAlertUI::CloseClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

void BuildSpecialAwardResultAlertUI::OnShow() {
    // A missing parameter falls back to a red packet of 0, for which nothing is credited on close.
    tableReward =
        ParamGet<SpecialTableReward>(paramData, "table_reward").value_or(SpecialTableReward::redPacket);
    rewardNum = ParamGet<float>(paramData, "reward_num").value_or(0.0f);
    RefreshUI();
}

void BuildSpecialAwardResultAlertUI::RefreshUI() {
    // The enum value is the index into the template's list, so the order of the sprites must
    // follow SpecialTableReward. A value past the end gives a null sprite instead of an
    // out-of-range read.
    const auto index = static_cast<size_t>(tableReward);
    std::shared_ptr<engine::Sprite> sprite = index < iconSprites.size() ? iconSprites[index] : nullptr;
    if (engine::Image* icon = iconImage.Get()) icon->SetSprite(sprite);
    if (engine::Image* fly = flyImage.Get()) {
        // Comes before the resets, because a flight still running would write its own position,
        // scale and alpha over them.
        engine::TweenManager::Kill(fly->Owner());
        fly->SetSprite(sprite);
        // A finished flight leaves the icon transparent, at a fifth of its size and at the target,
        // so alpha, scale and position return to their starting values.
        engine::Color c = fly->GetColor();
        c.a = 1;
        fly->SetColor(c);
        engine::Transform* node = fly->GetTransform();
        node->SetLocalScale(1.0f);
        if (iconImage) node->SetPosition(iconImage->GetTransform()->Position());
        fly->Owner()->SetActive(false);
    }
    SetShown(touchAreaLeft, false);
    SetShown(touchAreaRight, false);
    SetShown(touchMask, false);
    // Chosen now because Fly reads it 0.8 s later. All three candidates were hidden just before,
    // as the target of an earlier outcome could still be showing.
    TouchArea = tableReward == SpecialTableReward::redPacket ? touchAreaLeft
                : tableReward == SpecialTableReward::coin    ? touchMask
                                                             : touchAreaRight;
    const int level = BuildSpecialAwardAlertUI::TopFloorLevel();
    Usager::Record(
        "Build_Lucky_Result_Show",
        {KeyValuePairExt::Paired("type", tableReward == SpecialTableReward::redPacket ? "red" : "lucky"),
         KeyValuePairExt::Paired("num", engine::Format::General(rewardNum)),
         KeyValuePairExt::Paired("level", std::to_string(level))});
    SetShown(TouchArea, true);
    // Read once and kept, so the amount in the tip is the amount credited, even if the tower's
    // figure changes while the dialog is open.
    coinReward_ = BuildGameLogic::Instance().GetBuildingSpecialCoinRewardNum();
    if (engine::Text* tip = tipText.Get()) tip->SetText(TipText(tableReward, rewardNum, coinReward_));
    DelayUtils::StartDelaySafely(SelfCall(this, &BuildSpecialAwardResultAlertUI::Fly), 0.8f);
}

void BuildSpecialAwardResultAlertUI::Fly() {
    engine::Image* fly = flyImage.Get();
    // The delay may outlast the dialog, so a closed one starts no flight.
    if (!fly || !TouchArea || !Visible()) return;
    engine::SceneObject* o = fly->Owner();
    engine::Transform* node = o->GetTransform();
    o->SetActive(true);
    engine::Ref<engine::SceneObject> ref(o);
    // Move and scale run together for 1.5 s, then the fade takes 0.25 s, so the icon is switched
    // off after 1.75 s. The callback checks a Ref because the object may be gone by then.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Move(node, TouchArea->GetTransform()->Position(), 1.5f)
                    .SetEase(engine::Ease::InOutCubic))
        .Join(engine::Tweens::Scale(node, 0.2f, 1.5f).SetEase(engine::Ease::InOutCubic))
        .Append(engine::UiTweens::Fade(fly, 0, 0.25f))
        .OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
}

// The event goes out for every outcome, which is why it precedes the early return. The flag is
// ignored: the back key pays the same as a button.
void BuildSpecialAwardResultAlertUI::OnClose(bool) {
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_BUILDGAME_FLOOR_CLOUD_MOVE);
    if (tableReward != SpecialTableReward::coin) return;
    BuildGameLogic& tower = BuildGameLogic::Instance();
    tower.currency.AddCoins(coinReward_);
    if (EffectManager* effects = EffectManager::instance()) effects->PlayCoinEff(0.3f);
    tower.ShowCointToast(coinReward_);
}

}  // namespace game
