#pragma once

#include <memory>

#include "engine/java/JavaBridge.h"

namespace game::Orvane {

class Usage;
class Ads;
class ABTest;

// The root of the maker's SDK on the game's side: the Java core class and the three parts the game uses,
// made on first use (usage, then ads, then A/B tests) and kept for the run. A bridge failure while they
// are made reaches the first user (the next use tries again).
class Orvane {
public:
    static Orvane& Instance();
    // The Java core class com.Varnel.business.DravoCore (empty when absent).
    static const engine::java::Class& getNativeCore();

    ::game::Orvane::Usage& Usage() { return *usage; }
    ::game::Orvane::Ads& Ads() { return *ads; }
    ::game::Orvane::ABTest& ABTest() { return *abtest; }

    ~Orvane();
    Orvane(const Orvane&) = delete;
    Orvane& operator=(const Orvane&) = delete;

private:
    Orvane();

    std::unique_ptr<::game::Orvane::Usage> usage;
    std::unique_ptr<::game::Orvane::Ads> ads;
    std::unique_ptr<::game::Orvane::ABTest> abtest;
};

}  // namespace game::Orvane
