#pragma once

#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "game/framework/TypeNames.h"

namespace game {

// A class meant as a singleton has a public constructor, so its one instance cannot be enforced.
struct SingletonError : std::logic_error {
    using std::logic_error::logic_error;
};

// Base of a class T with exactly one instance, created on first access under a per-class lock and kept
// until the process ends. T keeps its constructor private and declares `friend class TSingleton<T>;`.
template <class T>
class TSingleton {
public:
    static T& Instance() {
        std::lock_guard<std::mutex> lock(initLock);
        if (!_instance) {
            if constexpr (std::is_default_constructible_v<T>) {
                throw SingletonError(SimpleTypeName(typeid(T)) +
                                     " has at least one accesible ctor making it impossible to enforce "
                                     "singleton behaviour");
            } else {
                _instance = new T();
            }
        }
        return *_instance;
    }

protected:
    TSingleton() = default;
    ~TSingleton() = default;
    TSingleton(const TSingleton&) = delete;
    TSingleton& operator=(const TSingleton&) = delete;

private:
    static inline T* _instance = nullptr;
    static inline std::mutex initLock;
};

}  // namespace game
