#pragma once

#include <cstdint>

namespace engine {

// One seedable generator (xoshiro256**), used on the main thread. Same seed, same sequence.
class Random {
public:
    static int Range(int minInclusive, int maxExclusive);  // returns min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0,1], both ends included
    static void Seed(uint64_t seed);
    static uint64_t Next();  // raw 64 random bits
};

}  // namespace engine
