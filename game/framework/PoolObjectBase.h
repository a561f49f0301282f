#pragma once

namespace game {

// A reusable plain object handed out by ObjectPool. It owns its scene object and marks itself
// Recyclable when it has finished.
class PoolObjectBase {
public:
    virtual ~PoolObjectBase() = default;

    bool Recyclable = false;

    // First set-up of a new object (create its scene object, then reset it).
    virtual void InitObject() = 0;
    // Prepares the object for a new use.
    virtual void ResetObject() = 0;
    // Asked only while Recyclable: true when the object accepts to be reused now.
    virtual bool RecycleObject() = 0;
    // The per-frame step, called through ObjectPool::Update.
    virtual void Update() = 0;
};

}  // namespace game
