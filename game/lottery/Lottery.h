#pragma once

#include <string>

namespace game {

// The game's side of the lucky draw: the entry into the lottery page and the flags other screens read.
// A lazily created singleton; main thread.
class Lottery {
public:
    static inline const std::string LastEnterTimestampKeyPrefix = "LOTTERY_LAST_ENTER_TIMESTAMP_";

    static Lottery& GetInstance();

    bool overCard = false;  // the flip-card page is open

    // Passes the skip-ad debug switch on as the fake-reward flag, stores the entry time of today, records
    // "Lucky_Enter_Click" {source} and opens the lottery page.
    void startLotteryActivity(const std::string& source);

private:
    Lottery() = default;
};

}  // namespace game
