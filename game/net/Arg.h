#pragma once

#include <any>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/net/Callback.h"
#include "game/net/JsonMapper.h"
#include "game/net/MultipartBody.h"
#include "game/net/OrderedMap.h"

namespace game::Restwire {

// A JSON value as the object mapper writes it: records, "object" results and bodies.
using Object = nlohmann::ordered_json;
// The argument of a QueryMap parameter.
using StringMap = Utils::OrderedMap<std::string>;

// One argument of a call, as the adapter receives it in its argument array: none, a number, a text, a
// record (already written as JSON by the object mapper), a query map, a file reference, a file part, or
// anything else (a Callback, held as it is).
class Arg {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Record, Map, File, Part, Other };

    Arg() = default;
    Arg(std::nullptr_t) {}
    Arg(bool v) : v_(v) {}
    Arg(int v) : v_(static_cast<int64_t>(v)) {}
    Arg(long v) : v_(static_cast<int64_t>(v)) {}
    Arg(long long v) : v_(static_cast<int64_t>(v)) {}
    Arg(unsigned v) : v_(static_cast<int64_t>(v)) {}
    Arg(double v) : v_(v) {}
    Arg(float v) : v_(detail::FloatToDouble(v)) {}
    Arg(std::string v) : v_(std::move(v)) {}
    Arg(const char* v) {
        if (v) v_ = std::string(v);
    }
    Arg(std::string_view v) : v_(std::string(v)) {}
    Arg(StringMap v) : v_(std::move(v)) {}
    Arg(game::Restwire::FileInfo v) : v_(std::move(v)) {}
    Arg(MultipartBody v) : v_(std::move(v)) {}

    // A record already written by the object mapper.
    static Arg Record(Object value) {
        Arg a;
        a.v_ = std::move(value);
        return a;
    }
    static Arg Any(std::any value) {
        Arg a;
        a.v_ = std::move(value);
        return a;
    }

    // Packs any value: none (an empty optional), numbers, texts, maps, files, parts and callbacks as
    // themselves, JSON values and records (through the object mapper) as records.
    template <class T>
    static Arg From(const T& value) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, Arg>) {
            return value;
        } else if constexpr (detail::IsOptional<D>::value) {
            return value ? From(*value) : Arg();
        } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
            return Arg();
        } else if constexpr (std::is_same_v<D, bool> || std::is_arithmetic_v<D>) {
            if constexpr (std::is_integral_v<D> && !std::is_same_v<D, bool>) {
                return Arg(static_cast<long long>(value));
            } else {
                return Arg(value);
            }
        } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
            return Arg(std::string_view(value));
        } else if constexpr (std::is_same_v<D, StringMap> || std::is_same_v<D, game::Restwire::FileInfo> ||
                             std::is_same_v<D, MultipartBody>) {
            return Arg(value);
        } else if constexpr (IsCallback<D>::value) {
            return Any(std::any(value));
        } else {
            return Record(JsonMapper::Write(value));
        }
    }

    Kind GetKind() const { return static_cast<Kind>(v_.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    // The argument's text form: "True"/"False", decimal integers, general-format reals, the text itself,
    // a record's JSON text; none for none.
    std::optional<std::string> Text() const;
    // The value the converter writes as a body.
    Object ToObject() const;

    const std::string* AsString() const { return std::get_if<std::string>(&v_); }
    const StringMap* AsStringMap() const { return std::get_if<StringMap>(&v_); }
    const game::Restwire::FileInfo* AsFileInfo() const { return std::get_if<game::Restwire::FileInfo>(&v_); }
    const MultipartBody* AsMultipartBody() const { return std::get_if<MultipartBody>(&v_); }
    const Object* AsRecord() const { return std::get_if<Object>(&v_); }
    const std::any* AsAny() const { return std::get_if<std::any>(&v_); }

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Object, StringMap,
                 game::Restwire::FileInfo, MultipartBody, std::any>
        v_;
};

using Args = std::vector<Arg>;

}  // namespace game::Restwire
