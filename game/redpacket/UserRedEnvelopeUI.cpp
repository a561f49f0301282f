/*
 * Runs the envelope page from its opening to the red-packet dialog that follows it. OnShow turns
 * the opening parameter into _type, and that value then picks the visible container, the usage
 * records and the dialog. An ordinary tap goes straight to AddReward, while a video tap gets there
 * only from the ad's callback; AddReward closes the page and asks RedPacketController for the
 * dialog. The flower effect is switched on in OnShow and off in OnClose, so the two must stay
 * paired.
 */
#include "game/redpacket/UserRedEnvelopeUI.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/GuideManager.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EffectManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/GameUtils.h"
#include "game/framework/Spin.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

using P = KeyValuePairExt;

void Spin(const engine::Ref<engine::Image>& image) {
    if (image) SpinForever(image->Owner()->GetTransform());
}

}  // namespace

void UserRedEnvelopeUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("lightImage", lightImage);
    v("lightImageNew", lightImageNew);
    v("btnOpenSprite", btnOpenSprite);
    v("btnOpenNoViewSprite", btnOpenNoViewSprite);
    v("btnOrdinaryEnvelope", btnOrdinaryEnvelope);
    v("btnVideoEnvelope", btnVideoEnvelope);
    v("btnOneEnvelope", btnOneEnvelope);
}

int UserRedEnvelopeUI::FloorLevel() const {
    return BuildGameLogic::Instance().NextFloorIndex() - 1;
}

void UserRedEnvelopeUI::InitUIComponents() {
    engine::SceneObject* root = Owner();
    twoRedContainer = GameUtils::DeepFindChild(root, "TwoRedContainer");
    oneRedContainer = GameUtils::DeepFindChild(root, "OneRedContainer");
    textViewVideo = GameUtils::DeepFindChild(root, "TextViewVideo");
    btnOpenRedPacketImage = FindComponent<engine::Image>(root, "TwoRedContainer/red2/Image");
    oneRedTip1Text = FindComponent<engine::Text>(root, "Panel/OneRedContainer/red2/Tip1");
    oneRedTip2Text = FindComponent<engine::Text>(root, "Panel/OneRedContainer/red2/Tip2");
    closeBtn = FindComponent<engine::Button>(root, "Panel/OneRedContainer/CloseBtn");
    oneRedBtnOpenRedPacketImage = FindComponent<engine::Image>(root, "Panel/OneRedContainer/red2/Image");

    // The ordinary and the single envelope share a handler, which tells them apart by _type.
    BindClick(btnOrdinaryEnvelope, this, &UserRedEnvelopeUI::RedEnvelopeTopClick);
    BindClick(btnOneEnvelope, this, &UserRedEnvelopeUI::RedEnvelopeTopClick);
    BindClick(btnVideoEnvelope, this, &UserRedEnvelopeUI::RedEnvelopeBottomClick);
    BindClick(closeBtn, this, &UserRedEnvelopeUI::OnCloseBtnClick);

    Spin(lightImage);
    Spin(lightImageNew);
    // Requested while the page is being set up, so that a video has time to load before the
    // envelope is tapped.
    AdsHelper::RequestRewardAd(kRewardAdId);
}

void UserRedEnvelopeUI::DestroyUIComponents() {
    // RemoveAllListeners clears listeners added elsewhere too, not just the ones bound in
    // InitUIComponents.
    for (auto* button :
         {btnOrdinaryEnvelope.Get(), btnVideoEnvelope.Get(), btnOneEnvelope.Get(), closeBtn.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

void UserRedEnvelopeUI::OnShow() {
    // Reset first, because a page object that is shown again still holds the type of its last
    // opening.
    _type = 0;
    std::optional<std::string> param;
    // The parameter may be a std::string or a string literal, which std::any stores as const
    // char*. The pointer form of any_cast gives null for another type instead of throwing.
    if (const std::string* text = std::any_cast<std::string>(&paramData))
        param = *text;
    else if (const char* const* chars = std::any_cast<const char*>(&paramData); chars && *chars)
        param = *chars;
    if (const std::string* text = param ? &*param : nullptr) {
        int value = 0;
        auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        // The whole text has to be a number: "1" gives 1, while "1a" stops before the end and is
        // shown as 0.
        if (error == std::errc() && end == text->data() + text->size())
            _type = value;
        else
            engine::Log::Error("UserRedEnvelopeUI: the page type '" + *text + "' is not a number; showing 0");
    } else {
        engine::Log::Error("UserRedEnvelopeUI: opened without its page type; showing 0");
    }
    if (twoRedContainer) twoRedContainer->SetActive(_type != 0);
    if (oneRedContainer) oneRedContainer->SetActive(_type == 0);
    if (_type != 0) {
        if (btnOpenRedPacketImage) btnOpenRedPacketImage->SetSprite(btnOpenSprite);
        if (textViewVideo) textViewVideo->SetActive(false);
    }
    if (oneRedTip1Text) oneRedTip1Text->SetText("新人盖楼奖励");
    if (oneRedTip2Text)
        oneRedTip2Text->SetText("最高领<b><color=#fcff17><size=48>100</size></color></b> 元，可提现");
    if (closeBtn) closeBtn->Owner()->SetActive(false);
    if (oneRedBtnOpenRedPacketImage) oneRedBtnOpenRedPacketImage->SetSprite(btnOpenNoViewSprite);

    bool guide = GuideManager::InGuide();
    int build = FloorLevel();
    // The floor is reported only for type 1; the new player's envelope sends level 0.
    Usager::Record("Build_RedBag_Show", {P::Paired("level", _type == 1 ? build : 0)});
    if (_type == 1) {
        Usager::Record("RedBag_Show", {P::Paired("type", "build"), P::Paired("build", build)});
        if (guide) Usager::Record("BGuide_BuildRed_Show");
    } else if (_type == 0) {
        Usager::Record("RedBag_Show", {P::Paired("type", "new")});
        if (guide) Usager::Record("BGuide_NewRed_Show");
    }
    if (EffectManager* e = EffectManager::instance()) e->ControlFlowerEffect(true);
    AdsHelper::RequestNativeAd(kNativeAdId);
}

void UserRedEnvelopeUI::RedEnvelopeTopClick() {
    // Copied before AddReward, which closes the page, so the records below describe the envelope
    // that was tapped.
    int type = _type;
    int build = FloorLevel();
    AddReward(false);
    Usager::Record("Build_RedBag_Show",
                   {P::Paired("level", type == 1 ? build : 0), P::Paired("source", "ordinary")});
    if (type == 1) {
        Usager::Record("RedBag_Click", {P::Paired("type", "build"), P::Paired("build", build),
                                        P::Paired("build_source", "nomal")});
        if (GuideManager::InGuide()) Usager::Record("BGuide_BuildRed_Open2");
    } else if (type == 0) {
        Usager::Record("RedBag_Click", {P::Paired("type", "new")});
    }
}

void UserRedEnvelopeUI::RedEnvelopeBottomClick() {
    // The ad can outlast the page, so the callback holds a reference and tests it, along with
    // windowShowing, before using the page.
    engine::Ref<UserRedEnvelopeUI> self(this);
    AdsHelper::ShowRewardAd(
        kRewardAdId, {}, [] { NoticeUI::ShowNotice(10019, 10020, nullptr, nullptr); }, {},
        [self] {
            // The page left meanwhile (back key): nothing to open.
            if (self && self->windowShowing) self->AddReward(true);
        },
        {});
    // Sent after the call that shows the ad and not from the reward callback, so it counts taps
    // and not finished videos.
    int build = FloorLevel();
    Usager::Record("Build_RedBag_Show",
                   {P::Paired("level", _type == 1 ? build : 0), P::Paired("source", "super")});
    if (_type == 1) {
        Usager::Record("RedBag_Click", {P::Paired("type", "build"), P::Paired("build", build),
                                        P::Paired("build_source", "special")});
        if (GuideManager::InGuide()) Usager::Record("BGuide_BuildRed_Open1");
    }
}

void UserRedEnvelopeUI::AddReward(bool doub) {
    int type = _type;
    Close(false);
    // The second argument is the reverse of doub: false after the video, true for the ordinary
    // envelope. For another type doub has no effect.
    if (type == 1)
        RedPacketController::GetInstance().TryShowFloorLevelRedPacketDialog(FloorLevel(), !doub);
    else
        RedPacketController::GetInstance().TryShowNewUserRedPacketDialog();
}

void UserRedEnvelopeUI::OnClose(bool back) {
    UIWindow::OnClose(back);
    // Only a close by the back key is recorded; AddReward and the close button call Close with
    // false.
    if (back) {
        if (_type == 1)
            Usager::Record("RedBag_Close", {P::Paired("type", "build"), P::Paired("build", FloorLevel()),
                                            P::Paired("source", "sys")});
        else if (_type == 0)
            Usager::Record("RedBag_Close", {P::Paired("type", "new"), P::Paired("source", "sys")});
    }
    if (EffectManager* e = EffectManager::instance()) e->ControlFlowerEffect(false);
}

void UserRedEnvelopeUI::OnCloseBtnClick() {
    Close(false);
}

}  // namespace game
