/*
 * Owns the seconds left of each buff and answers the queries of the buttons and dialogs. Awake
 * registers the instance and loads the model, Update counts it down about once a second and saves
 * it periodically, and AddBuffTimeWithType is where an activation enters. Time passes only through
 * Update, so a buff does not run down while the game is closed.
 */
#include "game/merge/BuffManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"

namespace game {

void BuffManager::Awake() {
    _instance = this;
    LoadData();
}

void BuffManager::OnDestroy() {
    // If another manager has registered itself in the meantime, its registration must survive the
    // destruction of this one.
    if (_instance.Get() == this) _instance.Reset();
}

BuffTypeModel* BuffManager::Find(BuffType type) {
    switch (type) {
        case BuffType::AutoMerge:
            return &_buffModel.autoMerge;
        case BuffType::DoubleIncome:
            return &_buffModel.doubleIncome;
        case BuffType::SpeedUpBuilding:
            return &_buffModel.speedUpBuilding;
    }
    return nullptr;
}

const BuffTypeModel* BuffManager::Find(BuffType type) const {
    // The cast only reuses the switch above; nothing is written, and the result is const again for
    // the caller.
    return const_cast<BuffManager*>(this)->Find(type);
}

int BuffManager::Duration(BuffType type) const {
    switch (type) {
        case BuffType::AutoMerge:
            return autoTime;
        case BuffType::DoubleIncome:
            return doubleTime;
        case BuffType::SpeedUpBuilding:
            return speedupTime;
    }
    return 0;
}

bool BuffManager::HasBuffWithType(BuffType type) const {
    const BuffTypeModel* m = Find(type);
    return m && m->buffTime > 0;
}

// Cuts fractions, so with 0.6 s left this returns 0 while HasBuffWithType still says true. Ask
// that method, not this one, whether a buff runs.
int BuffManager::GetBuffTimeWithType(BuffType type) const {
    const BuffTypeModel* m = Find(type);
    if (!m || m->buffTime <= 0) return 0;
    return static_cast<int>(m->buffTime);
}

void BuffManager::AddBuffTimeWithType(BuffType type) {
    if (BuffTypeModel* m = Find(type)) {
        m->startDate = engine::Format::Today();
        // Time stacks: activating with 40 s left gives 340 s for a 300 s buff.
        m->buffTime += static_cast<float>(Duration(type));
    }
    SaveBuffData();
}

bool BuffManager::BuffFirstUseToday(BuffType type) const {
    const BuffTypeModel* m = Find(type);
    return m && !m->startDate.empty() && m->startDate == engine::Format::Today();
}

void BuffManager::LoadData() {
    std::string stored = engine::Settings::GetString(AllBuffDataKey);
    if (stored.empty()) {
        _buffModel = InitBuffDataModel();
        return;
    }
    if (auto model = BuffDataModel::FromJson(stored)) {
        _buffModel = *model;
    } else {
        // Unreadable text is not fatal: all three buffs restart at 0 s with no date, and the next
        // save overwrites it.
        engine::Log::Warning("BuffManager: the stored buffs cannot be read; they start afresh");
        _buffModel = InitBuffDataModel();
    }
}

BuffDataModel BuffManager::InitBuffDataModel() const {
    return BuffDataModel(BuffTypeModel(BuffType::AutoMerge, 0), BuffTypeModel(BuffType::DoubleIncome, 0),
                         BuffTypeModel(BuffType::SpeedUpBuilding, 0));
}

void BuffManager::SaveBuffData() const {
    engine::Settings::SetString(AllBuffDataKey, _buffModel.ToJson());
}

// The last step may go below zero: 0.4 s less 1.0 s leaves -0.6, which queries already treat as
// off, and the next step sets it to 0.
void BuffManager::UpdateBuffTimer(BuffTypeModel& model, float timer) const {
    if (model.buffTime > 0)
        model.buffTime -= timer;
    else
        model.buffTime = 0;
}

void BuffManager::Update(float dt) {
    _saveTimer += dt;
    // The save comes before this frame's countdown, so the stored time can be slightly higher than
    // the time in memory.
    if (_saveTimer > 5.0f) {
        _saveTimer = 0;
        SaveBuffData();
    }
    _timer += dt;
    if (_timer < 1.0f) return;
    // Subtracts the time really gathered, not a fixed second, so 1.25 s since the last step costs
    // 1.25 s. _timer may be cleared only after all three have used it.
    UpdateBuffTimer(_buffModel.autoMerge, _timer);
    UpdateBuffTimer(_buffModel.doubleIncome, _timer);
    UpdateBuffTimer(_buffModel.speedUpBuilding, _timer);
    _timer = 0;
}

}  // namespace game
