/*
 * Shows one reward from the parameters given at opening and, for a "thanks" prize, pays its coins
 * at that moment. OnPreShow turns the parameters into fields, then RefreshUI draws them and makes
 * the payment. The button handlers hand over to LotteryDialogButtons, a template shared through
 * the dialog's type, which gets the dialog itself. btnType decides both what confirming reports
 * and which usage event RecordClick writes.
 */
#include "game/lottery/LotteryGetRewardDialog.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/lottery/LotteryConst.h"
#include "game/lottery/LotteryDialogButtons.h"
#include "game/lottery/LotteryRecords.h"
#include "game/merge/ShopItemDatamodel.h"
#include "game/merge/WorkShopManager.h"
#include "game/net/AsyncImageDownload.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

// The three sign-in kinds. NeedRecord and the branches of RecordClick rely on this set, so a new
// sign-in kind has to be added here as well as there.
bool IsSignKind(const std::string& type) {
    return type == LotteryConst::REWARD_DIALOG_SIGN_RESULT ||
           type == LotteryConst::REWARD_DIALOG_SIGN_RESULT_TO_GET_AWARD ||
           type == LotteryConst::REWARD_DIALOG_SIGN_AWARD;
}

}  // namespace

// Exposes the sprites that the template fills in, after the base window's own fields. The widgets
// are absent because Awake finds them by path.
void LotteryGetRewardDialog::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("coinSprite", coinSprite);
    v("mobileSprite", mobileSprite);
    v("tvSprite", tvSprite);
    v("amountSprite", amountSprite);
    v("prizeSprite", prizeSprite);
}

void LotteryGetRewardDialog::Awake() {
    engine::SceneObject* root = Owner();
    closeBtn = FindWidget<engine::Button>(root, "Panel/CloseBtn");
    confirmBtn = FindWidget<engine::Button>(root, "Panel/ConfirmBtn");
    confirmBtnVideo = FindWidget<engine::Button>(root, "Panel/ConfirmBtnVideo");
    confirmBtnText = FindWidget<engine::Text>(root, "Panel/ConfirmBtn/Text");
    confirmBtnVideoText = FindWidget<engine::Text>(root, "Panel/ConfirmBtnVideo/Info/Text");
    iconImage = FindWidget<engine::Image>(root, "Panel/Icon");
    contentText = FindWidget<engine::Text>(root, "Panel/Content");
    tipText = FindWidget<engine::Text>(root, "Panel/Tip");
    countText = FindWidget<engine::Text>(root, "Panel/Count");
}

void LotteryGetRewardDialog::InitUIComponents() {
    BindClick(closeBtn, this, &LotteryGetRewardDialog::OnCloseBtnClick);
    BindClick(confirmBtn, this, &LotteryGetRewardDialog::OnConfirmBtnClick);
    BindClick(confirmBtnVideo, this, &LotteryGetRewardDialog::OnConfirmBtnVideoClick);
}

// Every field is assigned again, with a default when its key is missing, so nothing carries over
// from an earlier reward.
void LotteryGetRewardDialog::OnPreShow() {
    source = ParamGet<std::string>(paramData, "source").value_or("");
    awardType = ParamGet<std::string>(paramData, "award_type").value_or("");
    titleInfo = ParamGet<std::string>(paramData, "title").value_or("");
    subTitleInfo = ParamGet<std::string>(paramData, "sub_title").value_or("");
    imageUrl = ParamGet<std::string>(paramData, "image_url").value_or("");
    // Stays empty when no number is given, which hides the counter in RefreshUI.
    awardNum = ParamGet<float>(paramData, "award_num");
    needVideo = false;
    // The caption is settled in steps, the later one winning: the default, then the video caption,
    // then "btn_text" when a "type" is given. A type without "btn_text" therefore leaves the
    // caption empty.
    btnStr = "开心收下";
    if (std::optional<bool> video = ParamGet<bool>(paramData, "need_video")) {
        needVideo = *video;
        btnStr = "看视频";
    }
    btnType.clear();
    if (std::optional<std::string> type = ParamGet<std::string>(paramData, "type")) {
        btnType = *type;
        btnStr = ParamGet<std::string>(paramData, "btn_text").value_or("");
    }
    RefreshUI();
}

// Not a plain redraw: for a "thanks" prize each call rolls a new amount and pays it, so it must
// run once per showing.
void LotteryGetRewardDialog::RefreshUI() {
    if (awardType == LotteryPrize::KIND_THANKS) {
        if (iconImage) {
            iconImage->SetSprite(coinSprite);
            iconImage->Owner()->SetActive(true);
        }
        // Stays zero when no worker is for sale; the dialog then shows and adds a zero amount.
        coinNum = BigInteger(0);
        if (std::shared_ptr<ShopItemDatamodel> model = WorkShopManager::Instance().GetCanBuyModel()) {
            coinNum = model->GetBasePrice();
            // The upper bound is exclusive, so the factor is 2, 3, 4 or 5. A base price of 100
            // pays 200, 300, 400 or 500.
            coinNum *= BigInteger(engine::Random::Range(2, 6));
        }
        if (contentText)
            contentText->SetText(engine::Format::Compose("资金奖励{0}", CurrencyManager::GetSuffix(coinNum)));
        if (tipText) tipText->SetText("");
        // Paid here and not on confirm, so the player keeps the coins however the dialog is
        // closed.
        BuildGameLogic::Instance().currency.AddClaimedCoins(coinNum);
    } else {
        if (iconImage) {
            // The prize shows at once by its own picture; the downloaded one replaces it when it arrives.
            AsyncImageDownload::Instance().SetAsyncImage(imageUrl, iconImage.Get(), nullptr);
            iconImage->SetSprite(PrizeSprite(awardType));
            iconImage->Owner()->SetActive(true);
        }
        if (contentText) contentText->SetText(titleInfo);
        if (tipText) tipText->SetText(subTitleInfo);
    }
    // An award number of 2 shows "x2"; a missing number, zero or less hides the counter. A
    // "thanks" prize never shows it, even if a number was passed.
    const bool counted = awardType != LotteryPrize::KIND_THANKS && awardNum && *awardNum > 0;
    if (countText) {
        countText->Owner()->SetActive(counted);
        if (counted) countText->SetText("x" + LotteryFragment::NumText(*awardNum));
    }
    // Exactly one of the two confirm buttons is visible, and the caption goes to the label of that
    // one.
    if (confirmBtnVideo) confirmBtnVideo->Owner()->SetActive(needVideo);
    if (confirmBtn) confirmBtn->Owner()->SetActive(!needVideo);
    engine::Ref<engine::Text> label = needVideo ? confirmBtnVideoText : confirmBtnText;
    if (label) label->SetText(btnStr);
}

// The match is exact, and an unknown or empty type falls through to the general prize picture.
std::shared_ptr<engine::Sprite> LotteryGetRewardDialog::PrizeSprite(const std::string& type) const {
    if (type == "mobile") return mobileSprite;
    if (type == "tv") return tvSprite;
    if (type == LotteryPrize::KIND_AMOUNT) return amountSprite;
    return prizeSprite;
}

bool LotteryGetRewardDialog::NeedRecord() const {
    return !IsSignKind(btnType);
}

// The source, action and kind are common to all three events; btnType picks the event's name.
void LotteryGetRewardDialog::RecordClick(const std::string& action) {
    std::vector<KeyValuePair> pairs{KeyValuePairExt::Paired("source", source),
                                    KeyValuePairExt::Paired("action", action),
                                    KeyValuePairExt::Paired("kind", awardType)};
    if (NeedRecord()) {
        Usager::Record("Fragment_Luckphone_result_pop_click", pairs);
    } else if (btnType == LotteryConst::REWARD_DIALOG_SIGN_AWARD) {
        Usager::Record("reward_sign_award_pop_click", pairs);
    } else {
        // Only the two sign result kinds get this far. "auto" is true for
        // REWARD_DIALOG_SIGN_RESULT and false for REWARD_DIALOG_SIGN_RESULT_TO_GET_AWARD.
        pairs.push_back(KeyValuePairExt::Paired("auto", btnType == LotteryConst::REWARD_DIALOG_SIGN_RESULT));
        Usager::Record("reward_sign_pop_result_click", pairs);
    }
}

void LotteryGetRewardDialog::OnConfirmBtnClick() {
    LotteryDialogButtons<LotteryGetRewardDialog>::Confirm(*this, btnType);
}

// Takes the same path as the plain button, so needVideo changes which button is seen, not what
// confirming does here.
void LotteryGetRewardDialog::OnConfirmBtnVideoClick() {
    OnConfirmBtnClick();
}

void LotteryGetRewardDialog::OnCloseBtnClick() {
    LotteryDialogButtons<LotteryGetRewardDialog>::Close(*this);
}

void LotteryGetRewardDialog::OnClose(bool back) {
    LotteryDialogButtons<LotteryGetRewardDialog>::Closed(*this, back);
}

}  // namespace game
