#include "game/redpacket/RedCashValueManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"

namespace game {

RedCashValueManager& RedCashValueManager::Instance() {
    if (!instance_) instance_.reset(new RedCashValueManager());
    return *instance_;
}

void RedCashValueManager::DestroyInstance() {
    instance_.reset();
}

RedCashValueManager::RedCashValueManager() {
    if (!engine::Settings::HasKey(CashStartDateKey)) return;
    std::string text = engine::Settings::GetString(CashStartDateKey);
    if (auto when = engine::Format::ParseDate(text, DateFormat)) {
        startDate = engine::Clock::FromLocal(*when);
    } else {
        engine::Log::Warning("RedCashValueManager: unreadable start date '" + text + "'");
    }
}

bool RedCashValueManager::IsFirstOpen() const {
    return !engine::Settings::HasKey(CashStartDateKey);
}

bool RedCashValueManager::RedCashOutOfTime() const {
    if (!startDate) return false;
    int64_t now = engine::Clock::UnixSeconds();
    return now > *startDate + 6 * 24 * 3600;
}

}  // namespace game
