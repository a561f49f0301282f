/*
 * Produces random numbers from one process-wide generator, seeded from the system on first use and
 * restarted by Seed. Value and both Range overloads draw from Next, so every draw moves the shared
 * sequence on. There is no lock around the state.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <random>

namespace engine {

namespace {

struct Generator {
    uint64_t s[4];

    explicit Generator(uint64_t seed) { SetSeed(seed); }

    // The state must not be all zero, or Next would return 0 forever. The mix is one-to-one and
    // its four inputs differ, so at most one word can be zero, even for seed 0.
    void SetSeed(uint64_t seed) {
        // splitmix64 spreads the seed over the state
        for (auto& word : s) {
            seed += 0x9e3779b97f4a7c15ULL;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word = z ^ (z >> 31);
        }
    }

    // k must be 1 to 63; a shift by 64 is undefined.
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    uint64_t Next() {
        uint64_t result = Rotl(s[1] * 5, 7) * 9;
        uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

uint64_t InitialSeed() {
    std::random_device device;
    return (uint64_t(device()) << 32) ^ device() ^
           uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

Generator& Gen() {
    static Generator gen(InitialSeed());
    return gen;
}

}  // namespace

uint64_t Random::Next() {
    return Gen().Next();
}

void Random::Seed(uint64_t seed) {
    Gen().SetSeed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the difference can overflow int: the full int range gives 4294967295.
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Takes the high half of the 128-bit product, which is below span. With span 10, a draw of
    // 2^63 gives 5.
    uint64_t pick = uint64_t((unsigned __int128)Next() * span >> 64);
    return int(int64_t(minInclusive) + int64_t(pick));
}

float Random::Value() {
    // 24 bits spread over [0,1] with both ends reachable
    return float(Next() >> 40) / float((1 << 24) - 1);
}

// The bounds may come in either order: Range(5, 1) with t = 0.25 gives 4.
float Random::Range(float minInclusive, float maxInclusive) {
    float t = Value();
    float v = minInclusive + (maxInclusive - minInclusive) * t;
    // keep rounding inside the range
    float lo = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    float hi = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace engine
