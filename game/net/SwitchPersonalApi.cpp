#include "game/net/SwitchPersonalApi.h"

#include "engine/core/Log.h"
#include "game/net/ApiServiceManager.h"

namespace game {

void SwitchPersonalApi::SwitchPersonalStatus() {
    if (IsSwitchPersonalStatus) return;
    IsSwitchPersonalStatus = true;
    try {
        ApiServiceManager::GetInstance()->SwitchPersonalStatus().Subscribe(
            [](std::optional<Restwire::Object>) { IsSwitchPersonalStatus = false; },
            [](const Rx::Error&) { IsSwitchPersonalStatus = false; });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SwitchPersonalApi.SwitchPersonalStatus: ") + e.what());
        IsSwitchPersonalStatus = false;
    }
}

}  // namespace game
