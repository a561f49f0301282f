/*
 * Maps booleans onto the integer settings store; the default is turned into 1 or 0 the same way.
 */
#include "game/framework/SettingsExt.h"

#include "engine/io/Settings.h"

namespace game {

bool SettingsExt::GetBool(std::string_view key, bool defaultValue) {
    return engine::Settings::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SettingsExt::SetBool(std::string_view key, bool value) {
    engine::Settings::SetInt(key, value ? 1 : 0);
}

}  // namespace game
