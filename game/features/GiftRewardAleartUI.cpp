/*
 * Shows one offered gift and hands it over after a rewarded video. OnPreShow reads everything from
 * paramData: the type that picks the view, the amount or level to display, and the callbacks of
 * whoever opened the dialog. Confirming plays the video, then runs succ_callback and closes; the
 * two closing buttons run close_callback instead. The dialog grants nothing itself, so the reward
 * depends wholly on succ_callback. FindWidgets must have run before any of this, which is why both
 * Awake and OnPreShow call it.
 */
#include "game/features/GiftRewardAleartUI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/CurrencyManager.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/FindComponent.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/ParamMap.h"
#include "game/framework/StringUtils.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemSData.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {

constexpr int64_t kAntiShakeMs = 1000;

// A missing parameter becomes an empty string, so callers handle absent and unreadable values in
// the same way.
std::string TextParam(const std::any& param, const std::string& key) {
    return ParamGet<std::string>(param, key).value_or(std::string());
}

}  // namespace

void GiftRewardAleartUI::Awake() {
    FindWidgets();
}

void GiftRewardAleartUI::FindWidgets() {
    // The search runs once. A second run could read the label after ShowVideoSign has replaced it
    // and lose the original text.
    if (widgetsFound_) return;
    widgetsFound_ = true;
    engine::SceneObject* root = Owner();
    confirmBtn = FindComponent<engine::Button>(root, "Panel/ConfirmBtn");
    confirmText_ = FindComponent<engine::Text>(root, "Panel/ConfirmBtn/Text");
    // Keeps the label from the layout, which ShowVideoSign puts back for offers that still need a
    // video.
    if (confirmText_) confirmVideoText_ = confirmText_->GetText();
    confirmAdIcon_ = engine::Ref<engine::SceneObject>(root->FindChild("Panel/ConfirmBtn/AdIcon"));
    cancelBtn = FindComponent<engine::Button>(root, "Panel/CancelBtn");
    closeBtn = FindComponent<engine::Button>(root, "Panel/CloseBtn");
    workerView_ = engine::Ref<engine::SceneObject>(root->FindChild("Panel/Info/Worker"));
    workerImage = FindComponent<engine::Image>(root, "Panel/Info/Worker");
    workerLevelText = FindComponent<engine::Text>(root, "Panel/Info/Worker/LvBG/LvText");
    workerNameText = FindComponent<engine::Text>(root, "Panel/Info/Worker/Name");
    moneyView_ = engine::Ref<engine::SceneObject>(root->FindChild("Panel/Info/Money"));
    moneyImage = FindComponent<engine::Image>(root, "Panel/Info/Money");
    moneyText = FindComponent<engine::Text>(root, "Panel/Info/Money/Tip");
    redPacketView_ = engine::Ref<engine::SceneObject>(root->FindChild("Panel/Info/RedPacket"));
    redPacketImage = FindComponent<engine::Image>(root, "Panel/Info/RedPacket");
    redPacketText = FindComponent<engine::Text>(root, "Panel/Info/RedPacket/Tip");
    if (engine::SceneObject* area = root->FindChild("AdArea"))
        adArea = engine::Ref<engine::RectTransform>(area->GetRectTransform());
    if (engine::SceneObject* panel = root->FindChild("Panel"))
        panelRoot = engine::Ref<engine::RectTransform>(panel->GetRectTransform());
}

void GiftRewardAleartUI::InitUIComponents() {
    BindClick(closeBtn, this, &GiftRewardAleartUI::OnCloseBtnClick);
    BindClick(cancelBtn, this, &GiftRewardAleartUI::OnCloseBtnClick);
    engine::Ref<GiftRewardAleartUI> self(this);
    // Only the confirm button gets the anti-shake listener with its 1000 ms, since its handler has
    // no guard of its own against running twice.
    if (confirmBtn)
        OnAntiShakeClickListener::AddAntiShakeListener(
            confirmBtn->onClick,
            [self] {
                if (self) self->OnConfirmBtnClick();
            },
            kAntiShakeMs);
}

// Compares pointers, so passing null hides all three views.
void GiftRewardAleartUI::ShowOnly(engine::SceneObject* view) {
    for (const auto& v : {workerView_, moneyView_, redPacketView_})
        if (v) v->SetActive(v.Get() == view);
}

void GiftRewardAleartUI::OnPreShow() {
    FindWidgets();  // the first showing comes before the first activation
    // A missing or unreadable type becomes -1, which matches no branch below and is recorded with
    // an empty source.
    const int kind =
        static_cast<int>(engine::Format::ParseInt(TextParam(paramData, "giftType")).value_or(-1));
    currentGiftType = static_cast<GiftType>(kind);
    // Both red-packet types share one view; they differ in the ad placement that OnConfirmBtnClick
    // chooses.
    if (kind == 2 || kind == 3) {
        ShowOnly(redPacketView_.Get());
        const std::string price = TextParam(paramData, "redpacket_price");
        auto yuan = StringUtils::DecimalText(price, 1);
        if (!yuan)
            engine::Log::Error("GiftRewardAleartUI: the red-packet price '" + price + "' is no number");
        // An unreadable price is logged and shown as 0.0元. This affects the text alone, since the
        // claim is made by succ_callback.
        if (redPacketText) redPacketText->SetText(engine::Format::Compose("{0}元", yuan.value_or("0.0")));
    } else if (kind == 1) {
        currentLevel = static_cast<int>(engine::Format::ParseInt(TextParam(paramData, "level")).value_or(0));
        auto row = MergeGameLogic::Instance().GetStaticMergItemDataByLevel(currentLevel);
        if (!row) {
            engine::Log::Error("GiftRewardAleartUI: no worker of level " + std::to_string(currentLevel));
        } else {
            if (workerImage)
                if (GameManager* game = GameManager::Instance())
                    workerImage->SetSprite(game->GetWorkerIcon(row->icon));
            if (workerLevelText) workerLevelText->SetText(std::to_string(row->level));
            if (workerNameText) workerNameText->SetText(row->title);
            ShowOnly(workerView_.Get());
        }
    } else if (kind == 0) {
        // An unreadable price counts as 0. The value feeds the text below; GiftManager pays from
        // the price held in its own callback.
        currentPrice = BigInteger::TryParse(TextParam(paramData, "price")).value_or(BigInteger(0));
        if (moneyText)
            moneyText->SetText(engine::Format::Compose("+ {0}", CurrencyManager::GetSuffix(currentPrice)));
        ShowOnly(moneyView_.Get());
    }
    Usager::Record("Airplane_Pop_Show",
                   {KeyValuePairExt::Paired("source", GiftManager::GiftTypeName(currentGiftType))});
    // Only the exact text "1" counts. GiftManager sends it when a red packet's claim failed after
    // its video, so that the player need not watch another.
    videoWatched = TextParam(paramData, "video_watched") == "1";
    ShowVideoSign(!videoWatched);
    // Both callbacks are replaced at each showing, and an absent one becomes empty, so none is
    // left over from an earlier gift.
    succ_callback = ParamGet<std::function<void()>>(paramData, "succ_callback").value_or(nullptr);
    close_callback = ParamGet<std::function<void()>>(paramData, "close_callback").value_or(nullptr);
    if (panelRoot)
        panelRoot->SetLocalPosition(ABHelper::HasGiftAd() ? engine::Vector3{0, 200, 0} : engine::Vector3{});
}

// Without the video sign the button reads "领取" and the ad icon is hidden.
void GiftRewardAleartUI::ShowVideoSign(bool shown) {
    if (confirmText_) confirmText_->SetText(shown ? confirmVideoText_ : std::string("领取"));
    if (confirmAdIcon_) confirmAdIcon_->SetActive(shown);
}

void GiftRewardAleartUI::OnShow() {
    if (!ABHelper::HasGiftAd()) return;
    // An ad is shown here only if one is already cached; otherwise this call just requests one.
    if (AdsHelper::HasCache(NativeAdPlacement))
        AdsHelper::ShowNativeAdOver(NativeAdPlacement, adArea.Get());
    else
        AdsHelper::RequestNativeAd(NativeAdPlacement);
}

void GiftRewardAleartUI::OnConfirmBtnClick() {
    // Recorded at the tap, so it counts confirmations whether or not a video is then watched.
    Usager::Record("Airplane_Pop_Get",
                   {KeyValuePairExt::Paired("source", GiftManager::GiftTypeName(currentGiftType))});
    engine::Ref<GiftRewardAleartUI> self(this);
    // The ad can end after the window is gone, so the weak reference is tested first. The callback
    // is copied to a local so that it stays alive while it runs, even if the field is replaced
    // meanwhile.
    auto take = [self] {
        if (!self) return;
        std::function<void()> success = self->succ_callback;
        if (success) success();
        // Closing comes after the callback; the delayed new offer in GiftManager relies on this
        // order.
        UIManager::GetInstance().CloseDialog(DialogId);
    };
    if (videoWatched) return take();
    const int placement = currentGiftType == GiftType::FreeBoxRedPacket ? FreeBoxAdPlacement : AdPlacement;
    // take is passed on as a callback and not run here, so until it is called the dialog stays
    // open and the offer can be confirmed again.
    AdsHelper::ShowRewardAd(placement, {}, NoticeUI::ShowVideoNotReady, {}, take);
}

void GiftRewardAleartUI::OnCloseBtnClick() {
    // Runs before the dialog closes; the caller may have given no callback, hence the test.
    if (close_callback) close_callback();
    Usager::Record("Airplane_Pop_Giveup",
                   {KeyValuePairExt::Paired("source", GiftManager::GiftTypeName(currentGiftType))});
    UIManager::GetInstance().CloseDialog(DialogId);
}

// The ad is removed however the dialog was closed, so the argument is not used.
void GiftRewardAleartUI::OnClose(bool) {
    if (adArea) adArea->Owner()->SetActive(false);
    AdsHelper::RemoveNativeAd();
}

}  // namespace game
