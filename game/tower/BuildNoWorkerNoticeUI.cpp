/*
 * Offers a worker of the required level in return for a rewarded ad. OnShow reads the level from
 * the window parameter, fills in the icon and texts and requests the ad; a tap then plays it
 * through rewardAd_, and its callback runs AddReward. The level stays in workerLevel between these
 * steps, so the texts, the shop lookup and the toast agree. The worker is delivered before the
 * toast appears and the dialog closes.
 */
#include "game/tower/BuildNoWorkerNoticeUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemType.h"
#include "game/merge/WorkShopManager.h"
#include "game/platform/ABHelper.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {

// The parameter's text form as an int; 0 when it has none.
int LevelOf(const std::any& param) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, and it
    // matches exact types only, so int and int64_t need separate tests. The text "7" gives 7; an
    // empty parameter falls through to 0.
    if (const int* v = std::any_cast<int>(&param)) return *v;
    if (const int64_t* v = std::any_cast<int64_t>(&param)) return static_cast<int>(*v);
    if (const std::string* v = std::any_cast<std::string>(&param))
        if (auto n = engine::Format::ParseInt(*v)) return static_cast<int>(*n);
    return 0;
}

}  // namespace

void BuildNoWorkerNoticeUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("contentImage", contentImage);
    v("contentText", contentText);
    v("buttonText", buttonText);
    v("btnGetWorker", btnGetWorker);
    v("btnClose", btnClose);
}

void BuildNoWorkerNoticeUI::InitUIComponents() {
    BindClick(btnGetWorker, this, &BuildNoWorkerNoticeUI::GetWorkerClick);
    BindClick(btnClose, this, [](BuildNoWorkerNoticeUI& notice) {
        // A second tap while the notice is already closing must not ask for the close again.
        if (notice.Visible()) UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_BUILD_NO_WORKER);
    });
}

void BuildNoWorkerNoticeUI::OnShow() {
    // Read first, because the icon and both texts below are built from it, and AddReward uses it
    // later.
    workerLevel = LevelOf(paramData);
    GameManager* manager = GameManager::Instance();
    if (contentImage)
        contentImage->SetSprite(manager ? manager->GetWorkerIconWithLevel(workerLevel) : nullptr);
    if (contentText)
        contentText->SetText(engine::Format::Compose(
            "新楼层需要<color=#ff4305><b>{0}</b></color>级工人才能修建哦", workerLevel));
    if (buttonText) buttonText->SetText(engine::Format::Compose("领{0}级工人", workerLevel));
    Usager::Record("Build_FreeWorker_Show");
    AdsHelper::RequestRewardAd(AdPlacement);
}

void BuildNoWorkerNoticeUI::GetWorkerClick() {
    // A closing notice, or one whose video still plays, takes no taps.
    if (!Visible() || rewardAd_.Pending()) return;
    // The callback runs after the ad, when the notice may be gone. It therefore captures a Ref and
    // tests it, not a bare `this`.
    engine::Ref<BuildNoWorkerNoticeUI> self(this);
    rewardAd_.Show(AdPlacement, [self] {
        if (self) self->AddReward();
    });
}

void BuildNoWorkerNoticeUI::AddReward() {
    // Recorded when the reward callback arrives, not at the tap, so an ad that ends without a
    // reward adds no such event.
    Usager::Record("Build_FreeWorker_Click");
    auto model = WorkShopManager::Instance().GetBuyModelWithLevel(workerLevel);
    // Without a shop row there is no id to hand out, so the notice closes without the toast that
    // announces a delivery.
    if (!model) {
        engine::Log::Error("BuildNoWorkerNoticeUI.AddReward: no shop row for worker level " +
                           std::to_string(workerLevel));
        UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_BUILD_NO_WORKER);
        return;
    }
    MergeGame* board = MergeGame::Instance();
    // A missing board counts like a full one: both send the worker to the pool, so the reward is
    // not lost.
    if (board && board->HasEmptySlot()) {
        board->SpawnItem(MergeItemType::TYPE_WOKRER, model->id, false);
        // The discovery level is raised before the discovery dialog is requested.
        if (model->itemModel) MergeGameLogic::Instance().UpdateDiscoverLevel(model->itemModel->level);
        UIManager::GetInstance().ShowDialog(ABHelper::HasDiscoverAdType() == 1
                                                ? BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER_AD
                                                : BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER,
                                            model->itemModel, true);
    } else {
        BuildGameLogic::Instance().AddWorkerToPool(model->id);
    }
    UIManager::GetInstance().ShowToastBox(engine::Format::Compose("您的{0}级工人已发放", workerLevel), 2);
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_BUILD_NO_WORKER);
}

}  // namespace game
