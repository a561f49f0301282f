/*
 * Offers a worker for a rewarded video and hands out the workers when the ad reports back.
 * OnPreShow loads the worker row and the opener's two callbacks from the parameter. Confirming
 * leads through the ad to GiveWorkers, which uses up the offer, while the close button runs the
 * close callback instead. Both of these ends clear both callbacks, so at most one of them runs for
 * a showing.
 */
#include "game/features/FreeWorkerAlertUI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/ParamMap.h"
#include "game/framework/SoundManager.h"
#include "game/framework/Spin.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeItemSData.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {

constexpr int64_t kAntiShakeMs = 1000;

// The row may be stored through a pointer to const or to non-const. These are distinct types to
// std::any, so each gets its own attempt; null means neither was found.
std::shared_ptr<const MergeItemSData> ItemOf(const std::any& param) {
    if (auto row = ParamGet<std::shared_ptr<const MergeItemSData>>(param, "item")) return *row;
    if (auto row = ParamGet<std::shared_ptr<MergeItemSData>>(param, "item")) return *row;
    return nullptr;
}

// An absent key yields an empty function, so the result must be tested before it is called.
std::function<void()> CallbackOf(const std::any& param, const std::string& key) {
    auto callback = ParamGet<std::function<void()>>(param, key);
    return callback ? *callback : nullptr;
}

}  // namespace

void FreeWorkerAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("btnComfirm", btnComfirm);
    v("btnClose", btnClose);
    v("imgMainIcon", imgMainIcon);
    v("txtLevel", txtLevel);
    v("txtContent", txtContent);
    v("lightImage", lightImage);
    v("x3Image", x3Image);
}

void FreeWorkerAlertUI::InitUIComponents() {
    engine::Ref<FreeWorkerAlertUI> self(this);
    if (engine::Button* button = btnComfirm.Get())
        OnAntiShakeClickListener::AddAntiShakeListener(
            button->onClick,
            [self] {
                if (self) self->BtnComfirm_OnClick();
            },
            kAntiShakeMs);
    BindClick(btnClose, this, &FreeWorkerAlertUI::BtnClose_OnClick);
    if (engine::SceneObject* light = lightImage.Get()) SpinForever(light->GetTransform());
    // Asked for ahead of the confirm press, to give the video time to load.
    AdsHelper::RequestRewardAd(AdPlacement);
}

void FreeWorkerAlertUI::OnPreShow() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySound(SoundManager::SOUND_KEY_MERGE_ITEM_DISCOVER);
    item_ = ItemOf(paramData);
    succ_callback = CallbackOf(paramData, "succ_callback");
    close_callback = CallbackOf(paramData, "close_callback");
    // Without a row the dialog still opens, its icon and texts untouched, and confirming merely
    // closes it.
    if (!item_) {
        engine::Log::Error("FreeWorkerAlertUI: the parameter holds no worker row under \"item\"");
    } else {
        if (engine::Image* icon = imgMainIcon.Get()) {
            GameManager* manager = GameManager::Instance();
            icon->SetSprite(manager ? manager->GetWorkerIcon(item_->icon)
                                    : GameManager::WorkerIcon(item_->icon));
        }
        if (engine::Text* text = txtLevel.Get()) text->SetText(std::to_string(item_->level));
        if (engine::Text* text = txtContent.Get()) text->SetText(item_->title);
    }
    Usager::Record("Worker_Auto_Special_Pop");
    if (engine::SceneObject* mark = x3Image.Get()) mark->SetActive(true);
}

void FreeWorkerAlertUI::BtnComfirm_OnClick() {
    if (!item_) {
        UIManager::GetInstance().CloseDialog(DialogId);  // nothing to give
        return;
    }
    // Recorded before the ad starts, so it counts presses and not videos watched.
    Usager::Record("Worker_Auto_Special_Btn",
                   {KeyValuePairExt::Paired("level", std::to_string(item_->level))});
    engine::Ref<FreeWorkerAlertUI> self(this);
    AdsHelper::ShowRewardAd(AdPlacement, {}, NoticeUI::ShowVideoNotReady, {}, [self] {
        if (self) self->GiveWorkers();
    });
}

void FreeWorkerAlertUI::GiveWorkers() {
    // Row and callback move to locals and the members are cleared before anything is given. A
    // second call, even one made from inside succ(), finds item_ empty and cannot pay twice.
    std::shared_ptr<const MergeItemSData> item = item_;
    std::function<void()> succ = std::move(succ_callback);
    succ_callback = nullptr;
    close_callback = nullptr;
    if (!item) return;  // this offer was paid already
    item_ = nullptr;
    if (succ) succ();
    BuildGameLogic& tower = BuildGameLogic::Instance();
    // Two on top of the opener's own one from succ() make three; if no succ_callback was passed,
    // only these two are given.
    for (int i = 0; i < PoolWorkers; ++i) tower.AddWorkerToPool(item->id);
    UIManager::GetInstance().ShowToastBox(engine::Format::Compose("您的{0}级工人已发放", item->level), 2);
    UIManager::GetInstance().CloseDialog(DialogId);
}

void FreeWorkerAlertUI::BtnClose_OnClick() {
    // Taken out of the member before the call, so a callback that leads back here does not run
    // twice.
    std::function<void()> callback = std::move(close_callback);
    close_callback = nullptr;
    succ_callback = nullptr;
    if (callback) callback();
    UIManager::GetInstance().CloseDialog(DialogId);
    Usager::Record("Worker_Auto_Special_Close");
}

}  // namespace game
