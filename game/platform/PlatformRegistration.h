#pragma once

namespace game {

// The platform's component classes under their type names: the agreement screen, the policy pages and
// the permission and certification dialogs.
void RegisterPlatformComponents();
// What the layers below ask of the platform: the dialog manager whether a native ad is on screen, the
// server client the beta switch, the usage recorder and the SDK's token.
void HandDownPlatformServices();

}  // namespace game
