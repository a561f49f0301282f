/*
 * Runs a buff dialog from the Settings its subclass returns. InitUIComponents prepares the texts
 * and the button, OnShow decides whether this showing costs a video, and Update keeps the text in
 * step with the buff. A press goes through Activate to AddReward, either directly or from the
 * reward callback of the ad, and AddReward adds the time and closes the dialog. The buff time
 * itself stays in BuffManager, which is asked afresh each time and may be absent.
 */
#include "game/merge/BuffAlertUI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/MTimeUtil.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/UIManager.h"
#include "game/merge/BuffManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"

namespace game {

namespace {
constexpr int kDefaultBuffSeconds = 300;
}  // namespace

void BuffAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("contentText", contentText);
    v("sureButton", sureButton);
    v("lightImage", lightImage);
    v("adImage", adImage);
    v("panel", panel);
    v("adArea", adArea);
    v("closeButton", closeButton);
}

bool BuffAlertUI::BuffRunning() const {
    BuffManager* buffs = BuffManager::Instance();
    return buffs && buffs->HasBuffWithType(GetSettings().buff);
}

// Whole minutes that one activation adds, cut down by integer division: 300 s gives 5. The default
// counts only while there is no manager, so the texts can still be composed.
int BuffAlertUI::Minutes() const {
    BuffManager* buffs = BuffManager::Instance();
    int seconds = kDefaultBuffSeconds;
    if (buffs) seconds = GetSettings().buff == BuffType::DoubleIncome ? buffs->doubleTime : buffs->autoTime;
    return seconds / 60;
}

void BuffAlertUI::InitUIComponents() {
    const Settings& s = GetSettings();
    // Composed once here because the length of an activation is constant; UpdateViewData then only
    // chooses between the finished strings.
    _defContent = engine::Format::Compose(s.defContentFormat, Minutes());
    _defText = engine::Format::Compose("增加{0}分钟", Minutes());
    if (engine::Button* button = sureButton.Get()) {
        _sureButtonText = button->Owner()->GetComponentInChildren<engine::Text>(true);
        OnAntiShakeClickListener::AddAntiShakeListener(
            button->onClick, [this] { Activate(); }, 1000);
    }
    BindClick(closeButton, this, &BuffAlertUI::CloseButtonClick);
    UpdateViewData();
    if (engine::Image* light = lightImage.Get())
        engine::Tweens::Rotate(light->GetTransform(), {0, 0, 360}, 3.0f, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    // Asked for as soon as the dialog is set up, ahead of a possible press that needs the video.
    AdsHelper::RequestRewardAd(s.adId);
}

void BuffAlertUI::OnShow() {
    const Settings& s = GetSettings();
    // HasAdShowAd may have moved the panel up to PanelAdY during an earlier showing, so it goes
    // back to its rest height before anything else; x and z are kept.
    if (engine::RectTransform* p = panel.Get()) {
        engine::Vector3 local = p->LocalPosition();
        p->SetLocalPosition({local.x, PanelRestY, local.z});
    }
    BuffManager* buffs = BuffManager::Instance();
    // BuffFirstUseToday is true once time has been added today, so the first activation of the day
    // gives false and is free. The result is kept for the whole showing: the ad icon, the caption
    // alignment and Activate all depend on it.
    hasAd = buffs && buffs->BuffFirstUseToday(s.buff);
    Usager::Record(s.showUsage, {KeyValuePairExt::Paired("type", BuffRunning())});
    if (engine::Image* image = adImage.Get()) image->Owner()->SetActive(hasAd);
    if (engine::Text* caption = _sureButtonText.Get())
        caption->SetAlignment(hasAd ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleLeft);
    _timer = 0;
    UpdateViewData();
    // A native ad already in the cache is shown at once; otherwise this only requests one, and the
    // panel stays at rest.
    if (ABHelper::HasAutoDoubleAd()) {
        if (AdsHelper::HasCache(NativeAdId))
            HasAdShowAd();
        else
            AdsHelper::RequestNativeAd(NativeAdId);
    }
}

void BuffAlertUI::UpdateViewData() {
    const Settings& s = GetSettings();
    BuffManager* buffs = BuffManager::Instance();
    // BuffRunning() is true only when a manager exists, which is why buffs can be used below
    // without its own null check.
    if (BuffRunning()) {
        if (engine::Text* text = contentText.Get())
            text->SetText(engine::Format::Compose(
                s.runningFormat, MTimeUtil::FormatTwoWithSecond(buffs->GetBuffTimeWithType(s.buff))));
        if (engine::Text* caption = _sureButtonText.Get()) caption->SetText(_defText);
    } else {
        if (engine::Text* text = contentText.Get()) text->SetText(_defContent);
        if (engine::Text* caption = _sureButtonText.Get()) caption->SetText("立即开启");
    }
}

void BuffAlertUI::Update(float dt) {
    _timer += dt;
    if (_timer <= RefreshInterval) return;
    _timer = 0;
    UpdateViewData();
}

void BuffAlertUI::HasAdShowAd() {
    // A hidden dialog must neither slide its panel nor put an ad over the screen.
    if (!Owner()->ActiveSelf()) return;
    if (engine::RectTransform* p = panel.Get()) engine::Tweens::LocalMoveY(p, PanelAdY, 0.3f);
    AdsHelper::ShowNativeAdOver(NativeAdId, adArea.Get());
}

void BuffAlertUI::Activate() {
    const Settings& s = GetSettings();
    if (hasAd) {
        // The callback can run after the dialog is gone, so it holds a Ref and tests it instead of
        // capturing this.
        engine::Ref<BuffAlertUI> self(this);
        AdsHelper::ShowRewardAd(s.adId, {}, NoticeUI::ShowVideoNotReady, {}, [self] {
            if (self) self->AddReward();
        });
    } else {
        AddReward();
    }
    Usager::Record(s.buttonUsage, {KeyValuePairExt::Paired("type", BuffRunning())});
}

void BuffAlertUI::AddReward() {
    const Settings& s = GetSettings();
    BuffManager* buffs = BuffManager::Instance();
    // Without a manager no time can be added, so the dialog closes with no task recorded and no
    // toast.
    if (!buffs) {
        engine::Log::Error("BuffAlertUI: no buff manager in the scene");
        Close(false);
        return;
    }
    buffs->AddBuffTimeWithType(s.buff);
    // An empty std::function throws when called, so a dialog without a task may leave recordTask
    // unset.
    if (s.recordTask) s.recordTask();
    UIManager::GetInstance().ShowToastBox(s.toast, 2);
    if (MainUI* main = MainUI::instance.Get()) main->FlyBtnShow(s.fly);
    Close(false);
}

void BuffAlertUI::CloseButtonClick() {
    Close(false);
    Usager::Record(GetSettings().closeUsage);
}

void BuffAlertUI::OnClose(bool) {
    // Runs on each close, whether or not this showing got as far as displaying a native ad.
    AdsHelper::RemoveNativeAd();
}

}  // namespace game
