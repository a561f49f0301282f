#include "game/common/SaveBackup.h"

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"

namespace game {

std::string SaveBackup::Keep(const std::string& backupKey, std::string_view text) {
    std::string key = backupKey;
    // The same text kept before is not kept again.
    if (engine::Settings::HasKey(key) && engine::Settings::GetString(key) == text) return key;
    if (engine::Settings::HasKey(key)) key.append("_").append(std::to_string(engine::Clock::UnixSeconds()));
    engine::Settings::SetString(key, text);
    return key;
}

}  // namespace game
