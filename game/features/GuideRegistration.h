#pragma once

namespace game {

// Registers the guide's component classes and answers the tower's, the board's and the platform's
// questions about the guide (their Neighbours entries) from GuideManager::Instance(). Idempotent.
void RegisterGuide();

}  // namespace game
