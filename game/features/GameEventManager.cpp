/*
 * Turns elapsed play time into random event dialogs. Update counts ticks until an event is due,
 * and StartEvent then draws a row, records it and opens the dialog; a notice that the main screen
 * has no dialog leads to StartEvent too. doEventing and isShowing carry the state: waiting, due,
 * or on screen. EndEvent has to be called when an event is over, since it alone starts the next
 * wait after Start. The static helpers turn an option row into its amount and its text.
 */
#include "game/features/GameEventManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/features/GuideManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/ParamMap.h"
#include "game/framework/StaticDataManager.h"
#include "game/framework/UIManager.h"
#include "game/merge/WorkShopManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

constexpr const char* kEvents = "GameEvents";
constexpr const char* kOptions = "GameEventOptions";

// A table already loaded is kept. A failed load is logged and swallowed here, so the game goes on
// with an empty event list, which StartEvent tolerates.
template <class Row>
void LoadTable(const char* name) {
    StaticDataManager& statics = StaticDataManager::Instance();
    if (statics.HasTable(name)) return;
    try {
        statics.LoadCSV<Row>(name);
    } catch (const StaticDataError& e) {
        engine::Log::Error(std::string("GameEventManager: ") + e.what() + "; no random events");
    }
}

}  // namespace

void GameEventManager::Awake() {
    instance_ = this;
    LoadTable<GameEventsData>(kEvents);
    LoadTable<GameEventOptionsData>(kOptions);
    eventList.clear();
    if (auto rows = StaticDataManager::Instance().getDict<GameEventsData>())
        for (const auto& row : rows->Values()) eventList.emplace_back(row);
}

void GameEventManager::Start() {
    doEventing = false;
    isShowing = false;
    eventTimer = 0;
    eventTime = kFirstEventTicks;
}

// The listener opens a due event without waiting for the next tick; StartEvent returns at once
// when none is due. It captures a bare this, so OnDisable must remove it.
void GameEventManager::OnEnable() {
    EventManager::Instance().AddEventListener(
        BuildGameDefine::EVENT_MAINUI_NO_DIALOG, [this] { StartEvent(); }, this);
}

void GameEventManager::OnDisable() {
    EventManager::Instance().RemoveEventListeners(this);
}

void GameEventManager::OnDestroy() {
    // Only the current holder clears the pointer, so destroying an older manager leaves a newer
    // one registered.
    if (instance_.Get() == this) instance_.Reset();
}

void GameEventManager::Update(float dt) {
    timer += dt;
    if (timer <= 1.0f) return;
    timer = 0;
    if (GuideManager::InGuide()) return;
    if (!doEventing) {
        // Too few floors or a disabled feature pauses the count without resetting it. Once an
        // event is due, these conditions are not tested again.
        if (BuildGameLogic::Instance().GetInBusinessFloorCount() < kMinFloorsInBusiness ||
            !ABHelper::EnableGameEvent())
            return;
        eventTimer += 1;
        // With eventTime 60 the first 59 ticks return here and the 60th makes the event due.
        if (eventTime > eventTimer) return;
        doEventing = true;
        eventTimer = 0;
    } else if (isShowing) {
        return;
    }
    if (!UIManager::GetInstance().CheckShowingDialog()) StartEvent();
}

// The list must not be empty; StartEvent checks that before drawing.
const GameEventModel& GameEventManager::RandomEvent() const {
    return eventList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(eventList.size())))];
}

void GameEventManager::StartEvent() {
    if (!doEventing || eventList.empty()) return;
    // Dropping the oldest id leaves room for one candidate. With three events shown as 4, 7, 9,
    // the queue becomes 7, 9 and only 4 can follow, so later rounds repeat the first order.
    if (usedQueue.size() >= eventList.size()) usedQueue.pop_front();
    const GameEventModel* model = nullptr;
    // The queue holds fewer ids than there are events, so a draw outside it exists unless ids repeat in
    // the table; then any event will do.
    for (int tries = 0; tries < 1000; ++tries) {
        const GameEventModel& drawn = RandomEvent();
        model = &drawn;
        if (std::find(usedQueue.begin(), usedQueue.end(), drawn.eventData->id) == usedQueue.end()) break;
    }
    // Set before ShowDialog, so that EndEvent can clear it again if the dialog fails to open; the
    // next event then waits the full 210 ticks.
    isShowing = true;
    const GameEventsData& row = *model->eventData;
    usedQueue.push_back(row.id);
    Usager::Record("Event_Pop_Show", {KeyValuePairExt::Paired("type", row.title == 1 ? "action" : "new"),
                                      KeyValuePairExt::Paired("id", row.id)});
    ParamMap param{{"eventModel", *model}};
    if (!UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_GAME_EVENT, param, true)) {
        engine::Log::Error("GameEventManager: the event dialog cannot be shown");
        EndEvent();
    }
}

void GameEventManager::EndEvent() {
    eventTime = kNextEventTicks;
    doEventing = false;
    isShowing = false;
}

std::shared_ptr<const GameEventOptionsData> GameEventManager::GetEventOptionData(int id) {
    return StaticDataManager::Instance().getDictData<GameEventOptionsData>(id);
}

BigInteger GameEventManager::GetEventOptionParam(const GameEventOptionsData& option) {
    if (option.resultParam != 1) return 0;
    // The price is looked up on each call, so the amount in the text and a later call agree only
    // while the shop offers the same model.
    auto model = WorkShopManager::Instance().GetCanBuyModel();
    if (!model) {
        engine::Log::Error("GameEventManager: the shop sells no worker; the event's amount is 0");
        return 0;
    }
    return model->GetBasePrice();
}

std::string GameEventManager::GetEventOptionDesc(const GameEventOptionsData& option) {
    if (option.resultParam != 1) return option.resultContent;
    std::string amount = engine::Format::Compose("<color=#ff4305><size=36>{0}</size></color>",
                                                 CurrencyManager::GetSuffix(GetEventOptionParam(option)));
    return engine::Format::ComposeOr(option.resultContent, option.resultContent, amount);
}

}  // namespace game
