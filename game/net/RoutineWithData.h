#pragma once

#include <any>
#include <utility>

namespace game::Restwire::Utils {

// What a routine hands back: a transport's sending routine stores its result here (its last "yielded"
// value); none until it does.
class RoutineWithData {
public:
    void Yield(std::any value) { result = std::move(value); }
    std::any result;
};

}  // namespace game::Restwire::Utils
