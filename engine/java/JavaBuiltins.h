#pragma once

#include "engine/java/JavaRegistry.h"

// The Java platform classes the desktop backend provides itself (see JavaRegistry.h).
namespace engine::java {

// The state of a boxed java.lang.Boolean, Integer, Long, Float or Double.
struct BoxState : NativeState {
    explicit BoxState(Value v) : value(std::move(v)) {}
    Value value;
};

void RegisterBuiltinClasses();

}  // namespace engine::java
