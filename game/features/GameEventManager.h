#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/common/BigInteger.h"
#include "game/features/GameEventModel.h"

namespace game {

// Decides when a random event is due and which one: counts one-second ticks of eligible play (no guide,
// at least two floors in business), 60 before the first event and 210 after each one closes, then opens
// the event dialog as soon as no dialog shows. Events are drawn so that none repeats before all have
// shown. Lives on the game lifecycle's object. Main thread.
class GameEventManager : public engine::Component {
public:
    static constexpr float kFirstEventTicks = 60;
    static constexpr float kNextEventTicks = 210;
    static constexpr int kMinFloorsInBusiness = 2;

    // The scene's manager, or none.
    static GameEventManager* Instance() { return instance_.Get(); }

    std::vector<GameEventModel> eventList;  // one per "GameEvents" row, in table order
    std::deque<int> usedQueue;              // ids of the latest events, oldest first
    float timer = 0;
    bool doEventing = false;  // an event is due
    bool isShowing = false;   // the event dialog is open
    float eventTimer = 0;
    float eventTime = kFirstEventTicks;

    // Opens a due event: one not among the recent ones, recorded and shown in the event dialog.
    void StartEvent();
    // The dialog closed: the next event comes 210 ticks later.
    void EndEvent();
    const GameEventModel& RandomEvent() const;

    // The option row of that id, or none (logged).
    static std::shared_ptr<const GameEventOptionsData> GetEventOptionData(int id);
    // The option's coins: the base price of the worker the shop sells now when resultParam is 1, else 0.
    static BigInteger GetEventOptionParam(const GameEventOptionsData& option);
    // The result text, with the highlighted amount in "{0}" when resultParam is 1.
    static std::string GetEventOptionDesc(const GameEventOptionsData& option);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    static inline engine::Ref<GameEventManager> instance_;
};

}  // namespace game
