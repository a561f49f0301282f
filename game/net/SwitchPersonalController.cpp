/*
 * Keeps one setting through SettingsExt: the getter answers true while nothing is stored, and both
 * methods share one key.
 */
#include "game/net/SwitchPersonalController.h"

#include "game/framework/SettingsExt.h"

namespace game {

bool SwitchPersonalController::PersonalIsOpen() {
    return SettingsExt::GetBool(SWITCH_PERSONAL_IS_OPEN, true);
}

void SwitchPersonalController::SetPersonalIsOpen(bool open) {
    SettingsExt::SetBool(SWITCH_PERSONAL_IS_OPEN, open);
}

}  // namespace game
