/*
 * Hands the status request to ServerCall as a claim under the in-flight flag; the answer's data is
 * ignored and no local setting changes here.
 */
#include "game/net/SwitchPersonalApi.h"

#include "game/net/ApiServiceManager.h"
#include "game/net/ServerCall.h"

namespace game {

void SwitchPersonalApi::SwitchPersonalStatus() {
    ServerCall<Restwire::Object>{
        .name = "SwitchPersonalApi.SwitchPersonalStatus",
        .flag = &IsSwitchPersonalStatus,
        .send = [] { return ApiServiceManager::GetInstance()->SwitchPersonalStatus(); },
        .claim = true,
        .dataIgnored = true}
        .Run(nullptr);
}

}  // namespace game
