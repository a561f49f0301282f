#pragma once

namespace game {

// Registers the component classes of the withdraw road under their type names and fills the entries
// that the start-up road and the tower scene ask of the cash controller. Idempotent.
void RegisterCashComponents();
// The profit cat's pages, dialogs and main-screen entries (part of RegisterCashComponents).
void RegisterCashProfitComponents();

}  // namespace game
