/*
 * Builds the SDK's root object once and looks up the Java core class it depends on. The lookup
 * keeps its own static, apart from Instance(), so that Usage can call it while the root is still
 * being built.
 */
#include "game/net/Orvane/Orvane.h"

#include <mutex>

#include "game/net/Orvane/ABTest.h"
#include "game/net/Orvane/Ads.h"
#include "game/net/Orvane/Usage.h"

namespace game::Orvane {

namespace {
constexpr const char* kCoreClass = "com.Varnel.business.DravoCore";
}

const engine::java::Class& Orvane::getNativeCore() {
    // Looked up at the first use; a lookup that found nothing is tried again.
    static std::mutex lock;
    static engine::java::Class dravo;
    std::lock_guard guard(lock);
    if (!dravo) dravo = engine::java::Class::ForName(kCoreClass);
    return dravo;
}

Orvane& Orvane::Instance() {
    static Orvane instance;
    return instance;
}

Orvane::Orvane() {
    if (!getNativeCore()) throw engine::java::Exception::ClassNotFound(kCoreClass, "modules");
    usage = std::make_unique<::game::Orvane::Usage>();
    ads = std::make_unique<::game::Orvane::Ads>();
    abtest = std::make_unique<::game::Orvane::ABTest>();
}

// Defined here because unique_ptr needs the full types of the parts to delete them, and the header
// only declares them.
Orvane::~Orvane() = default;

}  // namespace game::Orvane
