#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "game/framework/PoolObjectBase.h"

namespace game {

// Keeps every object it made (the pool only grows) and hands out a finished one before making a new
// one. Objects live as long as the pool. Main thread only.
template <class T>
requires std::derived_from<T, PoolObjectBase> && std::default_initializable<T>
class ObjectPool {
public:
    ObjectPool() = default;

    // A reused object, else a new one.
    T* NewObject() {
        if (T* reused = TryGetRecycleObject()) return reused;
        return NewObjectInternal();
    }

    // A new object, added to the pool and then initialised.
    T* NewObjectInternal() {
        objects.push_back(std::make_unique<T>());
        T* obj = objects.back().get();
        obj->InitObject();
        return obj;
    }

    // The first object, in order of making, that is recyclable and accepts reuse, reset; else none.
    T* TryGetRecycleObject() {
        for (auto& obj : objects) {
            if (!obj->Recyclable) continue;
            if (obj->RecycleObject()) {
                obj->ResetObject();
                return obj.get();
            }
        }
        return nullptr;
    }

    // Every object's Update, in order of making, recyclable or not.
    void Update() {
        for (size_t i = 0; i < objects.size(); ++i) objects[i]->Update();
    }

    const std::vector<std::unique_ptr<T>>& GetList() const { return objects; }

private:
    std::vector<std::unique_ptr<T>> objects;
};

}  // namespace game
