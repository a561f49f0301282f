/*
 * Drives the main screen's widget for the current time-limited award. RefreshEntry picks the next
 * award from the controller's info and sets up the widget for its state; events, enabling and
 * claim replies all lead back to it. While an award is counting down, Update lowers the remaining
 * seconds about once a second, and UpdateLimitTime shows them and runs a money counter as a tween.
 * When that counter completes at zero it claims the award through ProcessGetLimitAward, which a
 * tap can also call. The claim guards are static, so they are shared by all instances.
 */
#include "game/cash/CashProfitLimitEntry.h"
#include "game/features/GuideManager.h"

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cash/CashProfitApi.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/EventManager.h"
#include "game/framework/MTimeUtil.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

void CashProfitLimitEntry::Describe(engine::FieldVisitor& v) {
    v("entryLimitTip", entryLimitTip);
}

void CashProfitLimitEntry::Awake() {
    // The container is a child, so hiding it leaves this component enabled: it keeps its listeners
    // and can show the container again when an award turns up.
    container = Owner()->FindChild("LimitCash");
    engine::SceneObject* c = container.Get();
    if (!c) return;
    if (engine::SceneObject* o = c->FindChild("Container")) btnEntry = o->GetComponent<engine::Button>();
    if (engine::SceneObject* o = c->FindChild("Container/Tip/Text"))
        textCashProfitLimit = o->GetComponent<engine::Text>();
    entryTitleContainer = c->FindChild("Container/Title");
    entryTimeTitleContainer = c->FindChild("Container/TimeTitle");
    if (engine::SceneObject* o = c->FindChild("Container/TimeTitle/Text"))
        entryTimeText = o->GetComponent<engine::Text>();
}

void CashProfitLimitEntry::Start() {
    BindClick(btnEntry, this, &CashProfitLimitEntry::OnBtnEntryClick);
    Owner()->SetActive(true);
}

void CashProfitLimitEntry::OnEnable() {
    cashScoreSequence = engine::Tween();
    EventManager& events = EventManager::Instance();
    limitListener_ = events.AddEventListener(
        BuildGameDefine::EVENT_CASH_PROFIT_CHANGE_LIMIT_INFO, [this] { RefreshEntry(-1); }, this);
    floorListener_ = events.AddEventListener(
        BuildGameDefine::EVENT_BUILDGAME_Floor_DONE, [this] { RefreshEntry(-1); }, this);
    // Changes announced while the widget was disabled were missed, so the state is read afresh.
    RefreshEntry(-1);
}

void CashProfitLimitEntry::OnDisable() {
    EventManager& events = EventManager::Instance();
    events.RemoveEventListener(BuildGameDefine::EVENT_CASH_PROFIT_CHANGE_LIMIT_INFO, limitListener_);
    events.RemoveEventListener(BuildGameDefine::EVENT_BUILDGAME_Floor_DONE, floorListener_);
    limitListener_ = floorListener_ = 0;
    // Forgetting the levels already tried lets the next showing make one automatic claim for each
    // of them again.
    processGetLimitAwardMap.clear();
    // A counter cut short would otherwise keep the next showing from starting one.
    StopCounter();
}

// Stops the counter both by its handle and by its target, which is this component. Clearing
// isScoring lets UpdateLimitTime start a new one.
void CashProfitLimitEntry::StopCounter() {
    if (cashScoreSequence) cashScoreSequence.Kill();
    engine::TweenManager::Kill(this);
    isScoring = false;
}

void CashProfitLimitEntry::RefreshEntry(int level) {
    auto info = CashProfitController::GetInstance().cashProfitLimitInfo();
    if (!info || !info->level_award) {
        SetShown(container, false);
        return;
    }
    nextLevelAward = info->FindNextLevelAward();
    if (!nextLevelAward) {
        SetShown(container, false);
        return;
    }
    if (level == -1) level = BuildGameLogic::Instance().GetInBusinessFloorCount();
    // The level is at least 1: a tower with no floor in business counts as level 1, and 3 floors
    // give level 3.
    currentLevel = level < 2 ? 1 : level;
    engine::Text* tip = textCashProfitLimit.Get();
    // 16 is the size for the running counter. The two short labels below raise it to 20, so it has
    // to be set back on each refresh.
    if (tip) tip->SetFontSize(16);
    switch (nextLevelAward->GetState(currentLevel)) {
        case LimitState::LOCKED:
            SetShown(container, true);
            if (tip) {
                tip->SetFontSize(20);
                tip->SetText(engine::Format::Compose("{0}层领分红", nextLevelAward->level));
            }
            SetShown(entryLimitTip, true);
            SetShown(entryTitleContainer, false);
            SetShown(entryTimeTitleContainer, false);
            break;
        case LimitState::UNLOCK:
            SetShown(container, true);
            if (tip) {
                tip->SetFontSize(20);
                tip->SetText("领分红");
            }
            SetShown(entryLimitTip, true);
            SetShown(entryTitleContainer, true);
            SetShown(entryTimeTitleContainer, false);
            break;
        case LimitState::DOING:
            SetShown(container, true);
            // Clears the label of the earlier state. The counter's next step writes the money into
            // the same text.
            if (tip) tip->SetText("");
            SetShown(entryLimitTip, false);
            SetShown(entryTitleContainer, false);
            SetShown(entryTimeTitleContainer, true);
            UpdateLimitTime();
            break;
        case LimitState::GOT:
            break;
    }
}

void CashProfitLimitEntry::OnBtnEntryClick() {
    if (GuideManager::InGuide() || !nextLevelAward || currentLevel <= 0) return;
    CashProfitController& controller = CashProfitController::GetInstance();
    const std::string levelText = std::to_string(nextLevelAward->level);
    switch (nextLevelAward->GetState(currentLevel)) {
        case LimitState::DOING:
            // During the countdown a tap does nothing; at zero it claims. The claim counts as
            // manual, so an automatic attempt that failed before does not block it.
            if (nextLevelAward->remainSeconds() == 0) ProcessGetLimitAward(nextLevelAward, false);
            break;
        case LimitState::UNLOCK:
            controller.ShowCashProfitLimitUnlockDialog(false, nextLevelAward);
            Usager::Record("Time_Money_Enter_Click", {KeyValuePairExt::Paired("get", "yes"),
                                                      KeyValuePairExt::Paired("level", levelText)});
            break;
        case LimitState::LOCKED:
            controller.ShowCashProfitLimitLockedDialog(nextLevelAward->level);
            Usager::Record("Time_Money_Enter_Click", {KeyValuePairExt::Paired("get", "no"),
                                                      KeyValuePairExt::Paired("level", levelText)});
            break;
        case LimitState::GOT:
            break;
    }
}

// Claims one award from the server. It does nothing without an award, for one already granted, or
// while another claim is in flight. An automatic claim is also dropped if this level has been sent
// before, which keeps a failing claim from being repeated whenever a counter completes.
void CashProfitLimitEntry::ProcessGetLimitAward(const std::optional<LimitLevelAward>& levelAward,
                                                bool isAuto) {
    if (!levelAward || levelAward->award || isProcessGetLimitAward) return;
    // Copied because the argument can be a reference to nextLevelAward, which a refresh may
    // replace before the reply arrives.
    const int level = levelAward->level;
    if (isAuto && processGetLimitAwardMap.count(level)) return;
    processGetLimitAwardMap[level] = true;
    isProcessGetLimitAward = true;
    engine::Ref<CashProfitLimitEntry> self(this);
    CashProfitApi::GetLimitAward(
        level, levelAward->needDoubleAward(),
        [self, level, isAuto](bool ok, const std::optional<CashProfitLimitResp>& resp) {
            // Cleared before anything else and without testing `self`: the flag is shared, so it
            // must be released even if this entry is gone.
            isProcessGetLimitAward = false;
            if (ok && resp) {
                auto info = CashProfitController::GetInstance().cashProfitLimitInfo();
                // Relies on the info already marking this level as claimed, or the same level
                // would be announced as the next one. After claiming level 3 with level 5 still
                // open, the dialog gets isLast false, next level 5 and done level 3; with nothing
                // left it gets true and 0.
                auto next = info ? info->FindNextLevelAward() : std::nullopt;
                CashProfitController::GetInstance().ShowCashProfitLimitResultDialog(
                    resp->GetAwardCashYuan(), !next, next ? next->level : 0, level);
                if (self) self->RefreshEntry(-1);
            } else {
                // An automatic claim is not tried again for this level until the entry is shown again;
                // a tap still claims it.
                if (!isAuto && self) self->RefreshEntry(-1);
                UIManager::GetInstance().ShowToastBox("请求失败，稍后再试", 2);
            }
        });
}

void CashProfitLimitEntry::UpdateLimitTime() {
    if (!nextLevelAward) return;
    const int remain = nextLevelAward->remainSeconds();
    // Comes before the guard below, because the time must change on each tick while the counter is
    // already running.
    if (entryTimeText) entryTimeText->SetText(MTimeUtil::FormatTwoWithSecond(remain));
    if (nextLevelAward->GetTotalSeconds() <= 0 || isScoring) return;
    isScoring = true;
    const int level = nextLevelAward->level;
    // The counter's steps save their value per level, so it resumes where it stopped instead of
    // starting again at zero.
    const float from = static_cast<float>(LimitLevelAward::GetLastCashScore(level));
    // The counter works in ten-thousandths of a yuan to give four decimals. An amount of 50 ends
    // at 5000 and reads 0.5000; doubled, it ends at 10000 and reads 1.0000.
    const float to =
        static_cast<float>(nextLevelAward->amount * (nextLevelAward->needDoubleAward() ? 2 : 1) * 100);
    engine::Log::Info(engine::Format::Compose(
        "CashProfitLimitEntry.UpdateLimitTime, isScoring={0}, cashScore={1}, totalCashFenMuti100={2}, "
        "remainSeconds={3}",
        isScoring, from, to, remain));
    // The tween outlives this call, so its getter and setter share one value on the heap.
    auto value = std::make_shared<float>(from);
    engine::Ref<engine::Text> tip = textCashProfitLimit;
    engine::Ref<CashProfitLimitEntry> self(this);
    cashScoreSequence =
        engine::Tweens::To([value] { return *value; },
                           [value, tip, level](float v) {
                               *value = v;
                               if (tip) tip->SetText(engine::Format::Compose("{0:F4}元", v / 10000.0f));
                               LimitLevelAward::UpdateLastCashScore(level, static_cast<int>(v));
                           },
                           to, static_cast<float>(remain), this)
            .OnComplete([self, level] {
                DelayUtils::StartDelaySafely(
                    [self, level] {
                        // Things may have changed during the 1.2 second delay, so the award is
                        // claimed just when the same level is still current and its time is up.
                        if (!self) return;
                        auto award = self->nextLevelAward;
                        if (award && award->level == level && award->remainSeconds() == 0)
                            self->ProcessGetLimitAward(award, true);
                        // Released even if nothing was claimed. If the tween finished ahead of the
                        // countdown, the next tick starts a new counter for the seconds that
                        // remain.
                        self->isScoring = false;
                    },
                    1.2f);
            });
}

void CashProfitLimitEntry::Update(float dt) {
    deltaTime += dt;
    // Frame times add up here, so the rest of the method runs at most once a second.
    if (deltaTime < 1) return;
    deltaTime = 0;
    if (!nextLevelAward || currentLevel <= 0 || nextLevelAward->GetState(currentLevel) != LimitState::DOING)
        return;
    const int level = nextLevelAward->level;
    // The countdown is changed through the controller, which holds the award info that
    // RefreshEntry reads from.
    CashProfitController::GetInstance().UpdateCashProfitLimitInfo(
        level, [](LimitLevelAward& award) { award.SetRemainSeconds(award.remainSeconds() - 1); });
    UpdateLimitTime();
}

void CashProfitLimitEntry::IconTipShakeAnimate() {
    engine::SceneObject* tip = entryLimitTip.Get();
    if (!tip) return;
    engine::Transform* t = tip->GetTransform();
    engine::Tweens::NewSequence()
        .SetTarget(tip)
        .Append(engine::Tweens::LocalRotate(t, {0, 0, 8}, 0.2f))
        .Append(engine::Tweens::LocalRotate(t, {0, 0, -8}, 0.2f))
        .SetLoops(-1);
}

}  // namespace game
