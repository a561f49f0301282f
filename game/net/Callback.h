#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace game::Restwire {

// The two result actions of a callback-form call; the adapter calls exactly one of them, once, and skips
// an action that is not set.
template <class T>
class Callback {
public:
    using OnRequestSuccessDelegate = std::function<void(std::optional<T>)>;
    using OnRequestErrorDelegate = std::function<void(std::string)>;
    using ValueType = T;

    OnRequestSuccessDelegate successCB;
    OnRequestErrorDelegate errorCB;
};

template <class T>
struct IsCallback : std::false_type {};
template <class T>
struct IsCallback<Callback<T>> : std::true_type {};

}  // namespace game::Restwire
