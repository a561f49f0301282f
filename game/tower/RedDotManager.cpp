/*
 * Counts ticks for three of the dots and shows a dot once its condition holds and fewer than two
 * others are on. Update drives Tick, which adds to the counters and then offers the dots a place
 * in order of priority. The events from OnEnable end in Clear, which drops a dot's flag so that
 * Tick passes it over from then on.
 */
#include "game/tower/RedDotManager.h"

#include "engine/scene/SceneObject.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/framework/EventManager.h"
#include "game/merge/BuffManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

bool BuffRunning(BuffType type) {
    // Without a BuffManager the buff counts as not running, so the counters in Tick go on.
    BuffManager* buffs = BuffManager::Instance();
    return buffs && buffs->HasBuffWithType(type);
}

}  // namespace

void RedDotManager::Describe(engine::FieldVisitor& v) {
    v("autoMergeRedDot", autoMergeRedDot);
    v("doubleRedDot", doubleRedDot);
    v("marketRedDot", marketRedDot);
    v("signInRedDot", signInRedDot);
}

void RedDotManager::Start() {
    // RedDotCanShow counts over this array, so a dot left out of it would not count towards the
    // limit.
    redDotArray = {autoMergeRedDot, doubleRedDot, marketRedDot, signInRedDot};
    autoMergeShow = doubleShow = marketShow = signInShow = true;
    for (const auto& dot : redDotArray)
        if (dot) dot->SetActive(false);
    timer = activeTimer = doubleTimer = marketTimer = 0;
}

void RedDotManager::OnEnable() {
    EventManager& events = EventManager::Instance();
    events.AddEventListener(
        BuildGameDefine::EVENT_MAINUI_REDDOT_AUTOMERGE, [this] { OnAutoMergeClick(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_MAINUI_REDDOT_DOUBLE, [this] { OnDoubleClick(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_MAINUI_REDDOT_MARKET, [this] { OnMarketClick(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_MAINUI_REDDOT_SIGN_IN, [this] { OnSignInClick(); }, this);
}

void RedDotManager::OnDisable() {
    EventManager::Instance().RemoveEventListeners(this);
}

void RedDotManager::Update(float dt) {
    // The guide freezes timer and the counters without resetting them.
    if (GuideManager::InGuide()) return;
    timer += dt;
    if (timer <= 1) return;
    timer = 0;
    Tick();
}

void RedDotManager::Tick() {
    // Counters grow by one per tick and are not reset when a buff starts: 6 ticks before a buff
    // and 5 after it make 11, enough for the double dot.
    if (BuildGameLogic::Instance().GetInBusinessFloorCount() >= 1 && !BuffRunning(BuffType::DoubleIncome))
        doubleTimer += 1;
    if (MergeGameLogic::Instance().DiscoverLevel() >= 5) marketTimer += 1;
    if (!BuffRunning(BuffType::AutoMerge)) activeTimer += 1;

    auto hidden = [](const engine::Ref<engine::SceneObject>& dot) { return dot && !dot->ActiveSelf(); };
    // The order of these checks is the priority, since each dot shown here is already counted for
    // the next. A dot that is already on is not pushed out by a higher one.
    if (signInShow && hidden(signInRedDot)) {
        auto today = RedPacketController::GetInstance().QuerySignRedPacketTodayDetail();
        if (today && today->enableSign()) SetRedDotState(signInRedDot, true);
    }
    // More than 10 means the 11th counted tick. A dot refused for lack of room is tried again on
    // the next tick, as its counter stays past the limit.
    if (doubleShow && hidden(doubleRedDot) && doubleTimer > 10) SetRedDotState(doubleRedDot, true);
    if (marketShow && hidden(marketRedDot) && marketTimer > 15) SetRedDotState(marketRedDot, true);
    if (autoMergeShow && hidden(autoMergeRedDot) && activeTimer > 15) SetRedDotState(autoMergeRedDot, true);
}

void RedDotManager::SetRedDotState(const engine::Ref<engine::SceneObject>& dot, bool needShow) {
    if (!dot) return;
    dot->SetActive(needShow && RedDotCanShow(dot));
}

bool RedDotManager::RedDotCanShow(const engine::Ref<engine::SceneObject>& dot) const {
    int shown = 0;
    for (const auto& other : redDotArray) {
        if (!other || other == dot || !other->ActiveSelf()) continue;
        // The second other dot refuses the place: with sign-in and double on, market gets false;
        // with sign-in alone it gets true.
        if (++shown > 1) return false;
    }
    return true;
}

void RedDotManager::Clear(bool& flag, const engine::Ref<engine::SceneObject>& dot) {
    // Only Start sets the flag again, so repeated events do nothing.
    if (!flag) return;
    flag = false;
    if (dot) dot->SetActive(false);
}

void RedDotManager::OnAutoMergeClick() {
    Clear(autoMergeShow, autoMergeRedDot);
}
void RedDotManager::OnDoubleClick() {
    Clear(doubleShow, doubleRedDot);
}
void RedDotManager::OnMarketClick() {
    Clear(marketShow, marketRedDot);
}
void RedDotManager::OnSignInClick() {
    Clear(signInShow, signInRedDot);
}

}  // namespace game
