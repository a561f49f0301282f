/*
 * Fills a dialog from a worker row and, on closing, passes that row's level to whatever follows.
 * In both dialogs OnPreShow reads paramData through FillFromParam and keeps the returned level in
 * the `level` field; OnClose reads it back and gives it to HandOnLevel. That field is the only
 * link between showing and closing, so the fill has to come first. The ad variant also hides its
 * ad area at both ends and removes the native ad before handing on.
 */
#include "game/features/WorkerDiscoverAleartUI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cash/BuildGameCashProfitUI.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/SoundManager.h"
#include "game/framework/Spin.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemSData.h"
#include "game/merge/WorkShopManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {

constexpr int kFuCatLevel = 4;

// Works without a GameManager instance too: the static lookup then takes the place of the
// instance's own.
std::shared_ptr<engine::Sprite> WorkerSprite(const std::string& icon) {
    if (GameManager* manager = GameManager::Instance()) return manager->GetWorkerIcon(icon);
    return GameManager::WorkerIcon(icon);
}

// "解锁" and the text id's format with the worker's name; the bare name when the text is missing or
// malformed.
std::string TitleText(const std::string& name) {
    const int id = BuildGameDefine::TEXT_ID_WORKER_DISCOVER_CONTENT;
    std::optional<std::string> format = GameManager::GetString(id);
    if (!format) {
        engine::Log::Warning(std::string("WorkerDiscoverAleartUI: no text ").append(std::to_string(id)));
        return "解锁" + name;
    }
    if (auto text = engine::Format::TryCompose(*format, name)) return "解锁" + *text;
    engine::Log::Error(
        std::string("WorkerDiscoverAleartUI: text ").append(std::to_string(id)).append(" is no format"));
    return "解锁" + name;
}

// The id is copied into the listener, so a later click does not depend on the caller's string
// still being there.
void CloseOnClick(const engine::Ref<engine::Button>& button, const std::string& dialogId) {
    BindClick(button, [dialogId] { UIManager::GetInstance().CloseDialog(dialogId); });
}

}  // namespace

// ---- shared ----

std::shared_ptr<const MergeItemSData> WorkerDiscoverCommon::Row(const std::any& param) {
    // any_cast matches the exact type only, so a pointer to a non-const row needs its own test.
    // The pointer form gives null on a mismatch instead of throwing; an empty parameter, and one
    // that holds a null pointer, therefore also end up as no row.
    if (const auto* row = std::any_cast<std::shared_ptr<const MergeItemSData>>(&param)) return *row;
    if (const auto* row = std::any_cast<std::shared_ptr<MergeItemSData>>(&param)) return *row;
    return nullptr;
}

// Each widget may be null and is then skipped, but the sound and the usage record go out
// regardless.
int WorkerDiscoverCommon::Fill(const MergeItemSData& row, engine::Image* icon, engine::Text* levelText,
                               engine::Text* title, engine::Text* content) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySound(SoundManager::SOUND_KEY_MERGE_ITEM_DISCOVER);
    if (icon) icon->SetSprite(WorkerSprite(row.icon));
    if (levelText) levelText->SetText(std::to_string(row.level));
    if (title) title->SetText(TitleText(row.title));
    if (content) content->SetText(engine::Format::Compose("打败了全国{0}%的老板", row.pk));
    // The cast comes before the division, so fractions survive: a cached value of 2500 is recorded
    // as 0.25. The level in the record is asked from MergeGameLogic, while the returned one is the
    // row's.
    const float progress = static_cast<float>(CashProfitController::GetInstance().userExpCache()) / 10000.0f;
    Usager::Record("NewWorker_Pop_Show",
                   {KeyValuePairExt::Paired("level", MergeGameLogic::Instance().DiscoverLevel()),
                    KeyValuePairExt::Paired("progress", progress)});
    return row.level;
}

int WorkerDiscoverCommon::FillFromParam(const std::any& param, const char* dialog, engine::Image* icon,
                                        engine::Text* levelText, engine::Text* title, engine::Text* content) {
    std::shared_ptr<const MergeItemSData> row = Row(param);
    if (!row) {
        engine::Log::Error(std::string(dialog) + ": the parameter is no worker row");
        // Fill is not reached here, so the widgets keep their earlier content. HandOnLevel takes 0
        // as nothing to hand on.
        return 0;
    }
    return Fill(*row, icon, levelText, title, content);
}

void WorkerDiscoverCommon::SpinLight(engine::Image* light) {
    if (light) SpinForever(light->GetTransform());
}

// The order of the tests decides what wins. Level 4 with its switch on goes to the profit cat even
// during the guide; with the switch off it falls through to the guide test and then to the red
// packet like other levels. The ad dialog passes false for `plainDialog`, so it skips the direct
// guide step and reaches the guide only through the packet's callback.
void WorkerDiscoverCommon::HandOnLevel(int level, bool plainDialog) {
    if (level <= 0) return;  // the showing had no worker row
    if (level == kFuCatLevel && ABHelper::EnableWorkerDiscoverCashProfit()) {
        CashProfitController::GetInstance().TryGetFuCat(WorkShopManager::Instance().GetBasePrice(level),
                                                        level, nullptr);
        return;
    }
    if (plainDialog && GuideManager::InGuide() && ABHelper::IsNewGuideStep()) {
        if (GuideManager* guide = GuideManager::Instance()) guide->LevelUpClick();
        return;
    }
    // Without a packet to open, the guide's merge step goes on as after a restart.
    RedPacketController::GetInstance().TryShowGradeRedPacketDialog(level, [] {
        // The guide is looked up when the callback runs, not when the dialog closes, so a guide
        // that is gone or finished by then is left alone.
        if (GuideManager* guide = GuideManager::Instance(); guide && GuideManager::InGuide())
            guide->LevelUpClick();
    });
}

// ---- plain dialog ----

void WorkerDiscoverAleartUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("btnComfirm", btnComfirm);
    v("btnClose", btnClose);
    v("imgMainIcon", imgMainIcon);
    v("txtLevel", txtLevel);
    v("txtTitle", txtTitle);
    v("txtContent", txtContent);
    v("lightImage", lightImage);
    v("cashProfit", cashProfit);
    v("pemloIcon", pemloIcon);
}

// Both buttons get the same close action, so confirming has no result of its own; what follows is
// decided in OnClose.
void WorkerDiscoverAleartUI::InitUIComponents() {
    CloseOnClick(btnClose, DialogId);
    CloseOnClick(btnComfirm, DialogId);
    WorkerDiscoverCommon::SpinLight(lightImage.Get());
}

void WorkerDiscoverAleartUI::OnPreShow() {
    // Assigned on each showing, also with 0, so a bad parameter cannot leave the previous
    // showing's level behind for OnClose.
    level = WorkerDiscoverCommon::FillFromParam(paramData, "WorkerDiscoverAleartUI", imgMainIcon.Get(),
                                                txtLevel.Get(), txtTitle.Get(), txtContent.Get());
    if (BuildGameCashProfitUI* panel = cashProfit.Get()) panel->Refresh();
    engine::SceneObject* holder = pemloIcon.Get();
    if (!holder) return;
    // Both branches set the holder's state, because the dialog is reused and an earlier showing
    // may have left it the other way round.
    if (ABHelper::HasDiscoverAdType() == 2) {
        holder->SetActive(true);
        AdsHelper::ShowPemloIconAd(IconAdPlacement, holder, true, {},
                                   [] { Usager::Record("Benefit_Pemlo_Click"); });
    } else {
        holder->SetActive(false);
    }
}

// The flag is ignored: the level is handed on the same way whatever its value.
void WorkerDiscoverAleartUI::OnClose(bool) {
    WorkerDiscoverCommon::HandOnLevel(level, true);
}

// ---- dialog with native ad ----

void WorkerDiscoverAleartUIAd::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("btnClose", btnClose);
    v("imgMainIcon", imgMainIcon);
    v("txtLevel", txtLevel);
    v("txtTitle", txtTitle);
    v("txtContent", txtContent);
    v("lightImage", lightImage);
    v("adArea", adArea);
}

void WorkerDiscoverAleartUIAd::InitUIComponents() {
    CloseOnClick(btnClose, DialogId);
    WorkerDiscoverCommon::SpinLight(lightImage.Get());
}

void WorkerDiscoverAleartUIAd::OnPreShow() {
    level = WorkerDiscoverCommon::FillFromParam(paramData, "WorkerDiscoverAleartUIAd", imgMainIcon.Get(),
                                                txtLevel.Get(), txtTitle.Get(), txtContent.Get());
    // Hidden before the cache is asked, so a reused dialog does not start with the area left
    // visible. With an ad in the cache it is placed at once; otherwise this method only requests
    // one.
    if (engine::RectTransform* area = adArea.Get()) area->Owner()->SetActive(false);
    if (AdsHelper::HasCache(NativeAdPlacement))
        ShowNativeAd();
    else
        AdsHelper::RequestNativeAd(NativeAdPlacement);
}

void WorkerDiscoverAleartUIAd::ShowNativeAd() {
    AdsHelper::ShowNativeAdOver(NativeAdPlacement, adArea.Get());
}

void WorkerDiscoverAleartUIAd::OnClose(bool) {
    // The ad is cleared away before the level is handed on, since that step may bring up something
    // else, such as the red packet dialog.
    if (engine::RectTransform* area = adArea.Get()) area->Owner()->SetActive(false);
    AdsHelper::RemoveNativeAd();
    WorkerDiscoverCommon::HandOnLevel(level, false);
}

}  // namespace game
