#pragma once

#include <string>

#include "game/framework/StaticData.h"

namespace game {

// A row of the table "rankingList": one rival of the rich list.
class RankingData : public StaticData {
public:
    int id = 0;
    std::string name;
    std::string amount;  // starting wealth, decimal
    std::string avatar;  // sprite in "atlas/Avatar"
    std::string wealth;  // title of the rival's asset
    std::string description;
    std::string rewardType;  // "Building", "Worker" or "Money"
    float spend = 0;         // price = wealth x spend
    float reward = 0;        // income bonus fraction (Building) or reward factor (Money)
    std::string image;       // sprite in "atlas/BuyReward"

    void Describe(ColumnVisitor& v) override {
        v("id", id);
        v("name", name);
        v("amount", amount);
        v("avatar", avatar);
        v("wealth", wealth);
        v("description", description);
        v("rewardType", rewardType);
        v("spend", spend);
        v("reward", reward);
        v("image", image);
    }
};

}  // namespace game
