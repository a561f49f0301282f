#pragma once

namespace game {

// The side features' component classes under their type names: the guide, the offline and worker
// dialogs, the notice, the settings page, investments, the flying gift, the turntable, random events,
// the superman and the rich list.
void RegisterFeaturesComponents();

}  // namespace game
