/*
 * Holds the fixed values of the tower game in a class without instance state; CurrencyManager
 * takes its two setting keys and its starting amount from here.
 */
#pragma once

#include <string>

namespace game {

// The tower game's constants: atlas paths, stored-setting keys of the tower and the wallet, timings.
// (The framework's debug switches are framework::GlobalConstants.)
class GlobalConstants {
public:
    // Objects carry no data, as the members are static.
    GlobalConstants() = default;

    static inline const std::string RES_KEY_BUILDING = "atlas/Buildings";
    static inline const std::string RES_KEY_MERGE = "atlas/MergeItems";
    static inline const std::string RES_KEY_AVATAR = "atlas/Avatar";
    static inline const std::string RES_KEY_ACHI = "atlas/Achievement";
    static inline const std::string RES_KEY_BUY_REWARD = "atlas/BuyReward";
    static inline const std::string RES_KEY_BUILDING_LEVEL = "atlas/BuildingsLevel";

    // The text of a key ties the game to saves already written: with another text here
    // CurrencyManager would find no amount and start again from INIT_COIN_COUNT.
    static inline const std::string CURRENCY_DATA_KEY = "COINS_DATA";
    static inline const std::string CURRENCY_TOTAL_KEY = "COINS_TOTAL";
    static inline const std::string BUILDING_DATA_KEY = "BUILDINGS_DATA";
    static inline const std::string WORKER_DATA_KEY = "WORKERS_DATA";
    // The key is used as spelled; existing saves are found only under the same letters.
    static inline const std::string WORKER_POOL_DATA_KEY = "WOEKERS_POOL_DATA";

    static constexpr float CAM_DEFAULT_SIZE = 7.3f;
    static constexpr int MAX_WORKER_ALLOW = 3;
    static constexpr int OFFLINE_COUNT_TIME = 180;
    static constexpr int OFFLINE_COUNT_MAX_TIME = 1200;
    // Used for the balance and for the lifetime total alike, and also in place of a stored amount
    // that ReadStored refuses.
    static constexpr int INIT_COIN_COUNT = 50000;
    static constexpr int SPEED_UP_BY_CLICK_TIME_IN_SEC = 1;
    static constexpr int ANIMATION_BIRDS_TIMINIG = 10;
    static constexpr int ANIMATION_CARS_TIMINIG = 8;
    static constexpr int SUPERMAN_TIMER_AFTER_APPSTART = 20;
    static constexpr int SUPERMAN_TIMER = 100;
    static constexpr int SUPERMAN_CHANCE_TIMER = 10;
};

}  // namespace game
