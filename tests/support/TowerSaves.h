#pragma once

namespace test {

// Adds `floors` floors in business on top of the loaded tower, each with the first content on offer, as
// a player who built them. False when the tables offer no more floors. The caller saves.
bool AddFloorsInBusiness(int floors);

// A player's stored tower of `floors` floors in business: loads the tower, adds them, works out the
// construction times and saves.
bool SaveTowerInBusiness(int floors);

}  // namespace test
