/*
 * Runs the dialog that grants the speed-up buff. InitUIComponents prepares the idle texts and
 * binds the buttons, OnShow sets hasAd for this showing, and Update redraws the remaining time
 * twice a second. A tap leads to Grant, directly or after a rewarded video when hasAd is set.
 * Grant does not touch the flying figure; Superman notices the buff in its own per-frame check.
 */
#include "game/features/SupermanAlertUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/MTimeUtil.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/UIManager.h"
#include "game/merge/BuffManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/Floor.h"
#include "game/welfare/TaskManager.h"

namespace game {

namespace {

constexpr int kAntiShakeMs = 1000;

// A true result also means that BuffManager exists; RefreshView relies on this when it uses the
// manager without a check.
bool SpeedUpRuns() {
    BuffManager* buffs = BuffManager::Instance();
    return buffs && buffs->HasBuffWithType(BuffType::SpeedUpBuilding);
}

}  // namespace

void SupermanAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("contentText", contentText);
    v("supetButton", supetButton);
    v("adImage", adImage);
    v("closeButton", closeButton);
}

// Order matters: the texts and the button's label have to be ready before RefreshView, which shows
// them.
void SupermanAlertUI::InitUIComponents() {
    BuffManager* buffs = BuffManager::Instance();
    // Seconds, or 120 without a manager. From 60 on they are turned into whole minutes: 45 reads
    // "45秒", 120 reads "2分钟".
    int n = buffs ? buffs->supermanTime() : 120;
    std::string unit = "秒";
    if (n >= 60) {
        unit = "分钟";
        n /= 60;
    }
    _defContent = engine::Format::Compose(
        "喊超人帮忙，大幅缩短盖楼时间，\n持续<color=#ff4305> {0} </color>{1}", n, unit);
    // Label for a tap that extends a running buff; it is built from the same number and unit as
    // the text above, so the two agree.
    _defText = engine::Format::Compose("增加{0}{1}", n, unit);
    // The click closure holds a Ref instead of this, so a call after the window is gone does
    // nothing.
    engine::Ref<SupermanAlertUI> self(this);
    if (engine::Button* b = supetButton.Get()) {
        _sureButtonText = b->Owner()->GetComponentInChildren<engine::Text>(true);
        OnAntiShakeClickListener::AddAntiShakeListener(
            b->onClick,
            [self] {
                if (self) self->OnSupermanBtnClick();
            },
            kAntiShakeMs);
    }
    BindClick(closeButton, this, &SupermanAlertUI::CloseButtonClick);
    RefreshView();
    AdsHelper::RequestRewardAd(Ad_SuperMan);
}

// Rewrites text and label together, so a buff that runs out while the dialog is open turns both
// back to the idle wording at the next refresh.
void SupermanAlertUI::RefreshView() {
    engine::Text* label = _sureButtonText.Get();
    if (SpeedUpRuns()) {
        if (engine::Text* t = contentText.Get())
            t->SetText(engine::Format::Compose(
                "超人正在帮忙，剩余<color=#ff4305>{0}</color>",
                MTimeUtil::FormatTwoWithSecond(
                    BuffManager::Instance()->GetBuffTimeWithType(BuffType::SpeedUpBuilding))));
        if (label) label->SetText(_defText);
    } else {
        if (engine::Text* t = contentText.Get()) t->SetText(_defContent);
        if (label) label->SetText("召唤超人");
    }
}

void SupermanAlertUI::OnShow() {
    Usager::Record("Super_Pop_Show", {KeyValuePairExt::Paired("statuss", SpeedUpRuns())});
    BuffManager* buffs = BuffManager::Instance();
    hasAd = buffs && buffs->BuffFirstUseToday(BuffType::SpeedUpBuilding);
    if (adImage) adImage->SetActive(hasAd);
    if (engine::Text* label = _sureButtonText.Get())
        label->SetAlignment(hasAd ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleLeft);
    // Refreshing right away spares the reopened window up to half a second of old text; the timer
    // restarts so the next refresh is a full interval later.
    _timer = 0;
    RefreshView();
}

// Counts only while the window shows. With frames of 0.2 s the sum reaches 0.6 on the third one,
// which refreshes and starts again from 0.
void SupermanAlertUI::Update(float dt) {
    if (!windowShowing) return;
    _timer += dt;
    if (_timer < kRefreshSeconds) return;
    _timer = 0;
    RefreshView();
}

// Goes by the hasAd that OnShow stored, so the tap does what the ad icon promised even if the
// daily state has changed since.
void SupermanAlertUI::OnSupermanBtnClick() {
    if (hasAd) {
        engine::Ref<SupermanAlertUI> self(this);
        // The video can outlast the window, so the reward checks the Ref before calling Grant.
        AdsHelper::ShowRewardAd(Ad_SuperMan, {}, NoticeUI::ShowVideoNotReady, {}, [self] {
            if (self) self->Grant();
        });
    } else {
        Grant();
    }
    Usager::Record("Super_Pop_Btn_Click", {KeyValuePairExt::Paired("statuss", SpeedUpRuns())});
}

// The buff is added first, so CheckSupermanConstuct can already find it. That check needs both a
// construction in progress and a top floor; the toast and the closing happen either way.
void SupermanAlertUI::Grant() {
    if (BuffManager* buffs = BuffManager::Instance()) buffs->AddBuffTimeWithType(BuffType::SpeedUpBuilding);
    TaskManager::Instance().RecordSpeedClick();
    UIManager::GetInstance().ShowToastBox("超人来帮忙盖楼啦", 2);
    if (BuildGameLogic::Instance().GetBuildingUnderConstruction())
        if (BuildGame* scene = BuildGame::Instance())
            if (Floor* top = scene->TopFloor()) top->CheckSupermanConstuct();
    UIManager::GetInstance().CloseDialog(UIManager::SupermanAlertUI);
}

void SupermanAlertUI::CloseButtonClick() {
    UIManager::GetInstance().CloseDialog(UIManager::SupermanAlertUI);
}

}  // namespace game
