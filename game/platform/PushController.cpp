/*
 * Forwards the push switch and the notification permission request to a Java object that is asked
 * for again on each call, so no state is kept on this side.
 */
#include "game/platform/PushController.h"

#include "game/platform/AndroidClassUtils.h"

namespace game {

namespace {
engine::java::Object Controller() {
    return AndroidClassUtils::GetKtObject("com.Pelto.games.free.stackora.android.PushController");
}
}  // namespace

bool PushController::IsOn() {
    return Controller().Call<bool>("isOn");
}
void PushController::SetIsOn(bool on) {
    Controller().Call<void>("setOn", on);
}
void PushController::RequestNotificationPermissionForOPPO() {
    Controller().Call<void>("requestNotificationPermissionForOPPO");
}

}  // namespace game
