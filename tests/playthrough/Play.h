#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace playthrough {

// One run of the real program on the play's data folder, and what it left behind.
struct Session {
    int status = -1;
    std::string output;          // the console
    nlohmann::json server;       // the player's account state on the local game server
    std::filesystem::path data;  // a copy of the data folder as the run left it

    // A stored setting of that data folder as text; `def` when unset.
    std::string Setting(const std::string& key, const std::string& def = "") const;
    int SettingInt(const std::string& key, int def = 0) const;
    // Whether the console holds the script line "script: " + line.
    bool Printed(const std::string& line) const;
    // The text of the state line "feature: ..." of a "state" step (the first block, or the last one), with
    // the feature's name left out; empty when not printed.
    std::string State(const std::string& feature, bool last = true) const;
};

// The text of a state line up to `end` (the whole line when it is not there).
std::string Before(const std::string& line, const std::string& end);

// The scripted play of the whole game: assets/scripts/whole-game.json on 2027-01-04 at 10:00, then
// assets/scripts/whole-game-next-day.json a day later and whole-game-third-day.json (the lucky draw's
// redeem, the tower's floors 6 to 10 and the flying gift) on the third morning, on the same data folder.
// Played once a process.
struct Play {
    Session day1, day2, day3;
};
const Play& PlayTheWholeGame();

// What each feature's road left on the server and in the phone's store, one group a file.
void CheckCashAndWelfare(const Play& play);
void CheckLuckyAndSideFeatures(const Play& play);

}  // namespace playthrough
