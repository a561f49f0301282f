#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/merge/BuffDataModel.h"

namespace game {

// The three timed buffs (auto-merge, double income, the superman speed-up): their seconds left, counted
// down with frame time only, stored under "AllBuffDataKey" every 5 s and after each activation. The
// model is loaded when the manager is created, so a query before its first frame is answered.
class BuffManager : public engine::Component {
public:
    static inline const std::string AllBuffDataKey = "AllBuffDataKey";

    // The scene's manager, or none.
    static BuffManager* Instance() { return _instance.Get(); }

    const int autoTime = 300;
    const int doubleTime = 300;
    // One superman activation, the duration its dialog announces.
    const int speedupTime = 120;
    int supermanTime() const { return speedupTime; }

    bool HasBuffWithType(BuffType type) const;
    // Seconds left cut toward zero; 0 for a type outside the three.
    int GetBuffTimeWithType(BuffType type) const;
    // Adds the type's duration, stamps today and saves; for another type only saves.
    void AddBuffTimeWithType(BuffType type);
    // Time was already added today.
    bool BuffFirstUseToday(BuffType type) const;

    void LoadData();
    BuffDataModel InitBuffDataModel() const;
    void SaveBuffData() const;
    void UpdateBuffTimer(BuffTypeModel& model, float timer) const;

    const BuffDataModel& Model() const { return _buffModel; }

    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    BuffTypeModel* Find(BuffType type);
    const BuffTypeModel* Find(BuffType type) const;
    int Duration(BuffType type) const;

    BuffDataModel _buffModel;
    float _timer = 0;
    float _saveTimer = 0;

    static inline engine::Ref<BuffManager> _instance;
};

}  // namespace game
