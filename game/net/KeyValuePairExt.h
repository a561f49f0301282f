#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace game {

// One pair of a usage event: a text key and a value of any kind. Values are held as std::string, bool,
// int32_t, int64_t, float or double (Paired normalises the other integer and text types to these), so a
// reader of the pair only has to know those six.
using KeyValuePair = std::pair<std::string, std::any>;

class KeyValuePairExt {
public:
    template <class V>
    static KeyValuePair Paired(std::string key, V&& value) {
        return {std::move(key), Normalise(std::forward<V>(value))};
    }

    // The value's text: integers in decimal, booleans "True"/"False", floats in the general format, text
    // as it is; an empty value gives "" and any other kind "<type>".
    static std::string ToText(const std::any& value);

private:
    template <class V>
    static std::any Normalise(V&& value) {
        using D = std::decay_t<V>;
        if constexpr (std::is_same_v<D, std::any>) {
            return std::forward<V>(value);
        } else if constexpr (std::is_same_v<D, bool>) {
            return value;
        } else if constexpr (std::is_convertible_v<V, std::string_view> &&
                             !std::is_same_v<D, std::nullptr_t>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_enum_v<D>) {
            return static_cast<int32_t>(value);
        } else if constexpr (std::is_integral_v<D> && sizeof(D) <= sizeof(int32_t) && std::is_signed_v<D>) {
            return static_cast<int32_t>(value);
        } else if constexpr (std::is_integral_v<D>) {
            return static_cast<int64_t>(value);
        } else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
            return value;
        } else if constexpr (std::is_floating_point_v<D>) {
            return static_cast<double>(value);
        } else {
            return std::any(std::forward<V>(value));
        }
    }
};

}  // namespace game
