#pragma once

#include <map>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/cash/CashProfitRecords.h"
#include "game/framework/TEventDispatcher.h"
#include "game/net/InFlightFlag.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The main screen's time-limited level award: the level in play (the first unclaimed one) as locked,
// ready to start, or counting down one second per second of play with a money counter growing toward
// its award; at zero the award is claimed automatically (once per level while shown) or by a tap.
class CashProfitLimitEntry : public engine::Component {
public:
    engine::Ref<engine::SceneObject> container;                // "LimitCash"
    engine::Ref<engine::Button> btnEntry;                      // "LimitCash/Container"
    engine::Ref<engine::Text> textCashProfitLimit;             // "LimitCash/Container/Tip/Text"
    engine::Ref<engine::SceneObject> entryTitleContainer;      // "LimitCash/Container/Title"
    engine::Ref<engine::SceneObject> entryTimeTitleContainer;  // "LimitCash/Container/TimeTitle"
    engine::Ref<engine::Text> entryTimeText;                   // "LimitCash/Container/TimeTitle/Text"
    engine::Ref<engine::SceneObject> entryLimitTip;            // set in the template

    std::optional<LimitLevelAward> nextLevelAward;
    int currentLevel = 1;
    float deltaTime = 0;
    engine::Tween cashScoreSequence;  // the running money counter
    bool isScoring = false;

    // Shared by every entry: levels sent to the server at least once while shown, and a claim in flight.
    static inline std::map<int, bool> processGetLimitAwardMap;
    static inline InFlightFlag isProcessGetLimitAward{"CashProfitLimitEntry.isProcessGetLimitAward"};

    void Describe(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

    // -1: the tower's floors in business.
    void RefreshEntry(int level);
    void OnBtnEntryClick();
    void ProcessGetLimitAward(const std::optional<LimitLevelAward>& levelAward, bool isAuto);
    void UpdateLimitTime();
    void IconTipShakeAnimate();

private:
    void StopCounter();
    ListenerId limitListener_ = 0;
    ListenerId floorListener_ = 0;
};

}  // namespace game
