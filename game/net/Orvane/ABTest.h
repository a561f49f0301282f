#pragma once

#include <string>

#include "engine/java/JavaBridge.h"

namespace game::Orvane {

// The SDK's A/B test module (held by Orvane::Orvane). Values travel as texts.
class ABTest {
public:
    // The A/B manager from the static tessik() of com.Varnel.business.dravo.
    ABTest();

    // The player's value of the parameter; the SDK answers the default when the player has none.
    std::string GetParamStringValue(const std::string& paramName, const std::string& defaultValue);
    void triggerDiversion(const std::string& diversion);

    engine::java::Object mABTestManager;
};

}  // namespace game::Orvane
