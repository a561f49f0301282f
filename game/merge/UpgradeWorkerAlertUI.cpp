/*
 * Runs a dialog that raises one worker on the merge board in return for a rewarded ad. OnPreShow
 * reads the offer from the parameter map into fields, and UpgradeWorker uses those fields once the
 * ad reports back. Because the board can change in between, the worker is looked up again before
 * anything is altered. Update meanwhile drives a small picture loop that is independent of the
 * offer.
 */
#include "game/merge/UpgradeWorkerAlertUI.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/ParamMap.h"
#include "game/framework/SoundManager.h"
#include "game/framework/UIManager.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemData.h"
#include "game/merge/MergeItemUI.h"
#include "game/merge/MergeViewParams.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"

namespace game {

void UpgradeWorkerAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("bigIcon", bigIcon);
    v("smallIcon", smallIcon);
    v("bigLevel", bigLevel);
    v("smallLevel", smallLevel);
    v("btnClose", btnClose);
    v("btnComfirm", btnComfirm);
    v("animation_icon", animation_icon);
    v("icons", icons);
    v("lightImage", lightImage);
}

void UpgradeWorkerAlertUI::InitUIComponents() {
    BindClick(btnClose, this, &UpgradeWorkerAlertUI::BtnClose_OnClick);
    if (engine::Button* button = btnComfirm.Get())
        OnAntiShakeClickListener::AddAntiShakeListener(
            button->onClick, [this] { BtnComfirm_OnClick(); }, 1000);
    // Linear easing keeps the speed even across the point where one 360 degree turn of three
    // seconds ends and the next begins.
    if (engine::Image* light = lightImage.Get())
        engine::Tweens::Rotate(light->GetTransform(), {0, 0, 360}, 3.0f, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    AdsHelper::RequestRewardAd(PreloadAdId);
}

void UpgradeWorkerAlertUI::OnPreShow() {
    const ParamMap* map = AsParamMap(paramData);
    // The previous offer is cleared first, so a show without a parameter map leaves no worker to
    // upgrade: item stays null and UpgradeWorker then only closes the dialog.
    item = nullptr;
    uiItem.Reset();
    itemIdx = -1;
    originLevel = objectLevel = 0;
    if (map) {
        // Each missing entry falls back to a neutral value: null for the worker and the pictures,
        // -1 for the index, 0 for the levels.
        item = ParamGet<std::shared_ptr<MergeItemData>>(*map, "Item").value_or(nullptr);
        itemIdx = ParamNumber(*map, "ItemIndex").value_or(-1);
        originLevel = ParamNumber(*map, "OriginLevel").value_or(0);
        objectLevel = ParamNumber(*map, "ObjectLevel").value_or(0);
        uiItem = ParamGet<engine::Ref<MergeItemUI>>(*map, "uiItem").value_or(engine::Ref<MergeItemUI>());
        using SpritePtr = std::shared_ptr<engine::Sprite>;
        if (engine::Image* image = bigIcon.Get())
            image->SetSprite(ParamGet<SpritePtr>(*map, "ObjectSprite").value_or(nullptr));
        if (engine::Image* image = smallIcon.Get())
            image->SetSprite(ParamGet<SpritePtr>(*map, "OriginSprite").value_or(nullptr));
    }
    if (engine::Text* text = bigLevel.Get()) text->SetText(std::to_string(objectLevel));
    if (engine::Text* text = smallLevel.Get()) text->SetText(std::to_string(originLevel));
    // The loop restarts from its first arrangement and is drawn at once; otherwise the images
    // would keep their old frames until the first step in Update.
    animtion_icon_index = {0, 1, 2};
    timer = 0;
    updateAnimation();
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySound(SoundManager::SOUND_KEY_MERGE_ITEM_DISCOVER);
    Usager::Record("Free_Upgrade_Show");
}

void UpgradeWorkerAlertUI::updateAnimation() {
    // Both the image list and the frame list come from the template, so their sizes are checked
    // here; a missing image or frame leaves that place unchanged.
    for (size_t k = 0; k < icons.size() && k < animtion_icon_index.size(); ++k) {
        engine::Image* image = icons[k].Get();
        const int frame = animtion_icon_index[k];
        if (image && frame >= 0 && frame < static_cast<int>(animation_icon.size()))
            image->SetSprite(animation_icon[frame]);
    }
}

void UpgradeWorkerAlertUI::Update(float dt) {
    timer += dt;
    if (timer < FrameTime) return;
    // Time beyond FrameTime is dropped, so a long frame moves the loop by one step and does not
    // make it catch up.
    timer = 0;
    // The three indices turn together, from 0, 1, 2 to 1, 2, 0, so the images always show
    // different frame numbers. Frames after the third in animation_icon are not reached.
    for (int& index : animtion_icon_index) index = (index + 1) % 3;
    updateAnimation();
}

void UpgradeWorkerAlertUI::BtnComfirm_OnClick() {
    engine::Ref<UpgradeWorkerAlertUI> self(this);
    AdsHelper::ShowRewardAd(AdId, {}, NoticeUI::ShowVideoNotReady, {}, [self] {
        if (self) self->UpgradeWorker();
    });
    Usager::Record("Free_Upgrade_Btn");
}

void UpgradeWorkerAlertUI::UpgradeWorker() {
    MergeGameLogic& logic = MergeGameLogic::Instance();
    // The worker may have left the board while the ad played (merged, sold, sent): nothing to raise.
    const int index = item ? logic.IndexOfItem(item) : -1;
    if (index >= 0 && item->type == MergeItemType::TYPE_WOKRER) {
        // The number of steps is the difference of the two offered levels: from 5 to 7 Upgrade is
        // called twice. A refused step ends the loop, and the steps already made stay.
        for (int i = originLevel; i < objectLevel; ++i)
            if (!item->Upgrade()) break;
        // The record changed in place: the board's next save must write it.
        logic.shouldSave = true;
        // The stored view is used only if it still shows this very worker. Otherwise the slot at
        // the index just found is redrawn, since the view may be gone or hold another item.
        if (MergeItemUI* view = uiItem.Get(); view && view->data == item) {
            view->RefreshUI();
        } else if (MergeGame* board = MergeGame::Instance()) {
            if (ItemSlotUI* slot = board->GetSlotUIFromIndex(index)) slot->RefreshUI();
        }
        EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_BOARD_WORKER_CHANGE, nullptr);
    }
    if (!UIManager::GetInstance().CloseDialog(DialogId)) Close(false);
}

void UpgradeWorkerAlertUI::BtnClose_OnClick() {
    Usager::Record("Free_Upgrade_Close");
    if (!UIManager::GetInstance().CloseDialog(DialogId)) Close(false);
}

}  // namespace game
