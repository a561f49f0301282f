/*
 * Shows one message dialog whose wording, layout and button follow from a type string in the
 * opening parameters. Awake finds the widgets by path, OnPreShow copies the parameters into
 * fields, and RefreshUI turns those fields into one of three layouts plus a plain or a video
 * button. Clicks and closing are handed to the LotteryDialogButtons template, which works on this
 * dialog as its argument.
 */
#include "game/lottery/LotteryTipDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/lottery/LotteryConst.h"
#include "game/lottery/LotteryDialogButtons.h"
#include "game/net/AsyncImageDownload.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

void LotteryTipDialog::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    // Only the two sprites are visited here, because the widget references are found by path in
    // Awake.
    v("noChanceSprite", noChanceSprite);
    v("thanksSprite", thanksSprite);
}

void LotteryTipDialog::Awake() {
    engine::SceneObject* root = Owner();
    // An object without a RectTransform gives an empty reference here, and SetMainState then
    // leaves the size alone.
    if (engine::SceneObject* o = root->FindChild("Panel/Main"))
        mainRect =
            engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(o->GetTransform()));
    closeBtn = FindWidget<engine::Button>(root, "Panel/Main/CloseBtn");
    confirmBtn = FindWidget<engine::Button>(root, "Panel/Main/ConfirmBtn");
    confirmBtnVideo = FindWidget<engine::Button>(root, "Panel/Main/ConfirmBtnVideo");
    confirmBtnText = FindWidget<engine::Text>(root, "Panel/Main/ConfirmBtn/Text");
    // The video button's label sits one level deeper, under "Info", unlike the plain button's.
    confirmBtnVideoText = FindWidget<engine::Text>(root, "Panel/Main/ConfirmBtnVideo/Info/Text");
    bigBg = FindWidget<engine::SceneObject>(root, "Panel/BgBig");
    smallBg = FindWidget<engine::SceneObject>(root, "Panel/BgSmall");
    oneRoot = FindWidget<engine::SceneObject>(root, "Panel/One");
    twoRoot = FindWidget<engine::SceneObject>(root, "Panel/Two");
    threeRoot = FindWidget<engine::SceneObject>(root, "Panel/Three");
    oneTipText = FindWidget<engine::Text>(root, "Panel/One/Tip");
    oneIconImage = FindWidget<engine::Image>(root, "Panel/One/Icon");
    twoTipText = FindWidget<engine::Text>(root, "Panel/Two/Tip1");
    twoTip21Text = FindWidget<engine::Text>(root, "Panel/Two/Tip2_1");
    twoTip22Text = FindWidget<engine::Text>(root, "Panel/Two/Tip2_2");
    threeTip1Text = FindWidget<engine::Text>(root, "Panel/Three/Tip1");
    threeTip2Text = FindWidget<engine::Text>(root, "Panel/Three/Tip2");
    threeTip3Text = FindWidget<engine::Text>(root, "Panel/Three/Tip3");
    threeIconImage = FindWidget<engine::Image>(root, "Panel/Three/Icon");
}

void LotteryTipDialog::InitUIComponents() {
    BindClick(closeBtn, this, &LotteryTipDialog::OnCloseBtnClick);
    BindClick(confirmBtn, this, &LotteryTipDialog::OnConfirmBtnClick);
    BindClick(confirmBtnVideo, this, &LotteryTipDialog::OnConfirmBtnVideoClick);
}

// Every field read here gets a default when its parameter is missing, so nothing of an earlier tip
// remains if the same object is shown again. RefreshUI has to come last, since it reads these
// fields.
void LotteryTipDialog::OnPreShow() {
    source = ParamGet<std::string>(paramData, "source").value_or("");
    tipType = ParamGet<std::string>(paramData, "type").value_or("");
    tipExtra = ParamGet<int>(paramData, "extra_num").value_or(0);
    imageUrl = ParamGet<std::string>(paramData, "image_url").value_or("");
    btnBack = ParamGet<bool>(paramData, "btn_back").value_or(true);
    tipTitleStr.clear();
    tipContentStr.clear();
    // The subtitle counts only together with a title: without "title" both texts stay empty, even
    // if "sub_title" was passed.
    if (std::optional<std::string> title = ParamGet<std::string>(paramData, "title")) {
        tipTitleStr = *title;
        tipContentStr = ParamGet<std::string>(paramData, "sub_title").value_or("");
    }
    // The close button and canBack follow one flag, so a tip without its close button also has
    // canBack false. A missing "btn_back" means it can be closed.
    if (closeBtn) closeBtn->Owner()->SetActive(btnBack);
    canBack = btnBack;
    RefreshUI();
}

// Each branch must pick one layout and one button state. A type that matches no branch changes
// neither, so the dialog keeps whatever it showed before.
void LotteryTipDialog::RefreshUI() {
    if (tipType == LotteryConst::TIPS_NO_CHANCE) {
        ShowOneRoot("今日抽奖次数已达上限，明天再来吧", noChanceSprite);
        SetBtnState(false, "我知道了");
    } else if (tipType == LotteryConst::TIPS_TASK_GUIDE) {
        // The empty second text selects the one-line form of this layout.
        ShowTwoRoot("完成每日任务获得抽奖机会", "");
        SetBtnState(false, "去做任务");
    } else if (tipType == LotteryConst::TIPS_RESULT_THANKS) {
        ShowOneRoot("谢谢参与，下次中奖概率会更高哦", thanksSprite);
        // With "extra_num" 1 the player gets the video button that offers another draw; with 0, or
        // without the parameter, only the plain one.
        if (tipExtra > 0)
            SetBtnState(true, "观看视频，再抽一次");
        else
            SetBtnState(false, "我知道了");
    } else if (tipType == LotteryConst::TIPS_FRAGMENT_LACK) {
        // tipExtra is the number lacking: 3 gives "碎片不足3枚" as the second line.
        ShowThreeRoot("碎片不足", engine::Format::Compose("碎片不足{0}枚", tipExtra),
                      "每日参与任务可获得抽奖机会哦~", imageUrl);
        SetBtnState(false, "我知道了");
    } else if (tipType == LotteryConst::TIPS_LOTTERY_MAINTAIN ||
               tipType == LotteryConst::TIPS_LOTTERY_MAINTAIN_CAN_CANCEL) {
        // The wording comes from the caller. A title without a subtitle falls back to the one-line
        // form.
        ShowTwoRoot(tipTitleStr, tipContentStr);
        SetBtnState(false, "我知道了");
    }
}

void LotteryTipDialog::ShowOneRoot(const std::string& tipStr,
                                   const std::shared_ptr<engine::Sprite>& iconSprite) {
    SetShown(oneRoot, true);
    SetShown(twoRoot, false);
    SetShown(threeRoot, false);
    SetText(oneTipText, tipStr);
    if (oneIconImage) oneIconImage->SetSprite(iconSprite);
    SetMainState(true);
}

void LotteryTipDialog::ShowTwoRoot(const std::string& tip1Str, const std::string& tip2Str) {
    SetShown(oneRoot, false);
    SetShown(twoRoot, true);
    SetShown(threeRoot, false);
    // Tip1 and the pair Tip2_1 and Tip2_2 are alternatives, so exactly one of the two forms is
    // switched on.
    bool single = tip2Str.empty();
    if (twoTipText) twoTipText->Owner()->SetActive(single);
    if (twoTip21Text) twoTip21Text->Owner()->SetActive(!single);
    if (twoTip22Text) twoTip22Text->Owner()->SetActive(!single);
    if (single) {
        SetText(twoTipText, tip1Str);
    } else {
        SetText(twoTip21Text, tip1Str);
        SetText(twoTip22Text, tip2Str);
    }
    SetMainState(false);
}

void LotteryTipDialog::ShowThreeRoot(const std::string& tip1Str, const std::string& tip2Str,
                                     const std::string& tip3Str, const std::string& url) {
    SetShown(oneRoot, false);
    SetShown(twoRoot, false);
    SetShown(threeRoot, true);
    SetText(threeTip1Text, tip1Str);
    SetText(threeTip2Text, tip2Str);
    SetText(threeTip3Text, tip3Str);
    if (threeIconImage) {
        // Hidden before the download is started, so that a callback that runs at once is not
        // undone by a later hide.
        threeIconImage->Owner()->SetActive(false);
        // The callback holds its own reference to the icon and tests it when the picture arrives,
        // so it never reaches through the dialog, which may be gone by then.
        engine::Ref<engine::Image> icon = threeIconImage;
        AsyncImageDownload::Instance().SetAsyncImage(url, icon.Get(), [icon] {
            if (icon) icon->Owner()->SetActive(true);
        });
    }
    SetMainState(true);
}

// The first argument of SetSizeWithCurrentAnchors selects the width when true and the height when
// false. The frame becomes 584 by 572 when big and 584 by 392 when small.
void LotteryTipDialog::SetMainState(bool isBig) {
    SetShown(bigBg, isBig);
    SetShown(smallBg, !isBig);
    if (mainRect) {
        mainRect->SetSizeWithCurrentAnchors(true, kMainWidth);
        mainRect->SetSizeWithCurrentAnchors(false, isBig ? kBigHeight : kSmallHeight);
    }
}

// Just one of the two buttons is shown, and only its label is written; the hidden button keeps its
// former text.
void LotteryTipDialog::SetBtnState(bool needVideo, const std::string& btnText) {
    if (confirmBtnVideo) confirmBtnVideo->Owner()->SetActive(needVideo);
    if (confirmBtn) confirmBtn->Owner()->SetActive(!needVideo);
    SetText(needVideo ? confirmBtnVideoText : confirmBtnText, btnText);
}

bool LotteryTipDialog::NeedRecord() const {
    return tipType != LotteryConst::TIPS_LOTTERY_MAINTAIN &&
           tipType != LotteryConst::TIPS_LOTTERY_MAINTAIN_CAN_CANCEL;
}

void LotteryTipDialog::RecordClick(const std::string& action) {
    if (!NeedRecord()) return;
    // The thanks tip has an event of its own, which carries the extra number; the other recorded
    // kinds share one event and are told apart by "type".
    if (tipType == LotteryConst::TIPS_RESULT_THANKS) {
        Usager::Record(
            "Fragment_Luckphone_result_pop_click",
            {KeyValuePairExt::Paired("source", source), KeyValuePairExt::Paired("action", action),
             KeyValuePairExt::Paired("kind", "thanks"), KeyValuePairExt::Paired("extra", tipExtra)});
    } else {
        Usager::Record("reward_tips_result_pop_click",
                       {KeyValuePairExt::Paired("source", source), KeyValuePairExt::Paired("action", action),
                        KeyValuePairExt::Paired("type", tipType)});
    }
}

void LotteryTipDialog::OnConfirmBtnClick() {
    LotteryDialogButtons<LotteryTipDialog>::Confirm(*this, tipType);
}

// Both buttons confirm with the same tipType, so the type alone does not tell which was pressed.
// LotteryView decides from the state of the video task whether an ad follows.
void LotteryTipDialog::OnConfirmBtnVideoClick() {
    OnConfirmBtnClick();
}

void LotteryTipDialog::OnCloseBtnClick() {
    LotteryDialogButtons<LotteryTipDialog>::Close(*this);
}

void LotteryTipDialog::OnClose(bool back) {
    LotteryDialogButtons<LotteryTipDialog>::Closed(*this, back);
}

}  // namespace game
