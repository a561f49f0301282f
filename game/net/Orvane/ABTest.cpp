/*
 * Obtains the SDK's A/B manager once, at construction, and forwards parameter lookups and
 * diversion triggers to that object over the Java bridge.
 */
#include "game/net/Orvane/ABTest.h"

namespace game::Orvane {

ABTest::ABTest() {
    engine::java::Class dravo = engine::java::Class::ForName("com.Varnel.business.dravo");
    // A missing class ends construction here, before the static call needs it.
    if (!dravo) throw engine::java::Exception::ClassNotFound("com.Varnel.business.dravo", "tessik");
    mABTestManager = dravo.CallStatic<engine::java::Object>("tessik");
}

std::string ABTest::GetParamStringValue(const std::string& paramName, const std::string& defaultValue) {
    return mABTestManager.Call<std::string>("getParamStringValue", paramName, defaultValue);
}

void ABTest::triggerDiversion(const std::string& diversion) {
    mABTestManager.Call<void>("triggerDiversion", diversion);
}

}  // namespace game::Orvane
