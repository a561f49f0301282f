#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// One experiment parameter sent with the lottery, cash and profit-cat requests ("tests": the JSON text
// of a list of these).
struct LotteryExperiment {
    std::string name;
    int32_t val = 0;

    LotteryExperiment() = default;
    LotteryExperiment(std::string name, int32_t val) : name(std::move(name)), val(val) {}

    template <class V>
    void Describe(V& v) {
        v("name", name);
        v("val", val);
    }
};

}  // namespace game
