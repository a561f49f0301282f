#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

// The object mapper for server records (and any record kept as JSON text).
//
// A record lists its fields once, in declaration order, in a member template:
//     template <class V> void Describe(V& v) { v("phone_num", phone_num); v("content", content); }
// Writing gives a JSON object with those keys in that order, absent values (empty optionals) as null.
// Reading fills the fields present in the JSON: a missing key keeps the field's default (a field listed
// as `v("amount", amount, kRequired)` must be present and not null, else it is an error), unknown keys are
// ignored, and an error (a value of the wrong kind, null for a number) is recorded and reading goes on, so
// the caller sees every error and keeps the last message. Supported fields: bool, integers, floats,
// std::string, enums (as integers), std::optional, std::vector, std::map with text keys,
// nlohmann::json / ordered_json (any value), records with Describe, and types with nlohmann's
// to_json / from_json.
namespace game {

// The reading errors of one read; the last message is kept.
struct JsonErrors {
    int count = 0;
    std::string lastMessage;
    void Add(std::string message) {
        ++count;
        lastMessage = std::move(message);
    }
    bool Any() const { return count > 0; }
};

class JsonMapper;

// Marks a record field that an answer must hold (see Describe above).
struct RequiredField {};
inline constexpr RequiredField kRequired{};

namespace detail {

struct DescribeProbe {
    template <class F>
    void operator()(const char*, F&) {}
    template <class F>
    void operator()(const char*, F&, RequiredField) {}
};

template <class T>
concept HasDescribe = requires(T& t, DescribeProbe& p) {
    t.Describe(p);
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
constexpr bool IsJsonValue = std::is_same_v<T, nlohmann::json> || std::is_same_v<T, nlohmann::ordered_json>;

std::string TypeNameOf(const std::type_info& type);
std::string Describe(const nlohmann::ordered_json& value);  // the value as the messages quote it
std::string ConvertError(const nlohmann::ordered_json& value, std::string_view type, const std::string& path);
std::string KindError(const nlohmann::ordered_json& value, std::string_view type, const std::string& path);
std::string RequiredError(std::string_view key, const std::string& path);
std::string JoinPath(const std::string& path, std::string_view key);
std::string IndexPath(const std::string& path, size_t index);
double FloatToDouble(float v);
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

template <class T>
std::string TypeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, int32_t>)
        return "int";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "long";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else
        return TypeNameOf(typeid(T));
}

struct WriteVisitor;
struct ReadVisitor;

}  // namespace detail

class JsonMapper {
public:
    template <class T>
    static nlohmann::ordered_json Write(const T& value) {
        using D = std::decay_t<T>;
        if constexpr (detail::IsJsonValue<D>) {
            return nlohmann::ordered_json(value);
        } else if constexpr (detail::IsOptional<D>::value) {
            return value ? Write(*value) : nlohmann::ordered_json(nullptr);
        } else if constexpr (std::is_same_v<D, bool>) {
            return value;
        } else if constexpr (std::is_same_v<D, float>) {
            return detail::FloatToDouble(value);
        } else if constexpr (std::is_arithmetic_v<D>) {
            return value;
        } else if constexpr (std::is_enum_v<D>) {
            return static_cast<std::underlying_type_t<D>>(value);
        } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (detail::IsVector<D>::value) {
            auto out = nlohmann::ordered_json::array();
            for (const auto& item : value) out.push_back(Write(item));
            return out;
        } else if constexpr (detail::IsStringMap<D>::value) {
            auto out = nlohmann::ordered_json::object();
            for (const auto& [k, v] : value) out[k] = Write(v);
            return out;
        } else if constexpr (detail::HasDescribe<D>) {
            return WriteRecord(value);
        } else {
            nlohmann::ordered_json out = value;  // nlohmann's to_json
            return out;
        }
    }

    // Reads `value` into `out`, adding each error to `errors`; `path` names the value in messages.
    template <class T>
    static void Read(const nlohmann::ordered_json& value, T& out, JsonErrors& errors,
                     const std::string& path = {}) {
        using detail::ConvertError;
        using detail::KindError;
        if constexpr (detail::IsJsonValue<T>) {
            out = T(value);
        } else if constexpr (detail::IsOptional<T>::value) {
            if (value.is_null()) {
                out.reset();
            } else {
                typename T::value_type item{};
                JsonErrors local;
                Read(value, item, local, path);
                if (local.Any()) {
                    errors.count += local.count;
                    errors.lastMessage = local.lastMessage;
                } else {
                    out = std::move(item);
                }
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            if (value.is_boolean()) {
                out = value.get<bool>();
            } else if (value.is_number_integer()) {
                out = value.get<int64_t>() != 0;
            } else if (value.is_string() &&
                       (value.get<std::string>() == "true" || value.get<std::string>() == "True")) {
                out = true;
            } else if (value.is_string() &&
                       (value.get<std::string>() == "false" || value.get<std::string>() == "False")) {
                out = false;
            } else {
                errors.Add(ConvertError(value, "bool", path));
            }
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            using I = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>;
            using N = typename I::type;
            std::optional<int64_t> n;
            bool unsignedTooBig = false;
            if (value.is_number_unsigned()) {
                uint64_t u = value.get<uint64_t>();
                if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                    n = static_cast<int64_t>(u);
                } else if constexpr (std::is_unsigned_v<N> && sizeof(N) == 8) {
                    out = static_cast<T>(u);
                    return;
                } else {
                    unsignedTooBig = true;
                }
            } else if (value.is_number_integer()) {
                n = value.get<int64_t>();
            } else if (value.is_number_float()) {
                double d = value.get<double>();
                if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.2e18)
                    n = static_cast<int64_t>(d);
            } else if (value.is_string()) {
                n = detail::ParseInteger(value.get<std::string>());
            }
            bool fits = n && !unsignedTooBig;
            if (fits) {
                if constexpr (std::is_signed_v<N>) {
                    fits = *n >= static_cast<int64_t>(std::numeric_limits<N>::min()) &&
                           *n <= static_cast<int64_t>(std::numeric_limits<N>::max());
                } else {
                    fits = *n >= 0 &&
                           static_cast<uint64_t>(*n) <= static_cast<uint64_t>(std::numeric_limits<N>::max());
                }
            }
            if (fits) {
                out = static_cast<T>(static_cast<N>(*n));
            } else {
                errors.Add(ConvertError(value, detail::TypeName<T>(), path));
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            std::optional<double> d;
            if (value.is_number())
                d = value.get<double>();
            else if (value.is_string())
                d = detail::ParseReal(value.get<std::string>());
            if (d) {
                out = static_cast<T>(*d);
            } else {
                errors.Add(ConvertError(value, detail::TypeName<T>(), path));
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (value.is_string()) {
                out = value.get<std::string>();
            } else if (value.is_null()) {
                out.clear();
            } else if (value.is_boolean()) {
                out = value.get<bool>() ? "True" : "False";
            } else if (value.is_number()) {
                out = value.dump();
            } else {
                errors.Add(KindError(value, "string", path));
            }
        } else if constexpr (detail::IsVector<T>::value) {
            if (value.is_null()) {
                out.clear();
            } else if (!value.is_array()) {
                errors.Add(KindError(value, detail::TypeName<T>(), path));
            } else {
                T items;
                items.reserve(value.size());
                for (size_t i = 0; i < value.size(); ++i) {
                    typename T::value_type item{};
                    Read(value[i], item, errors, detail::IndexPath(path, i));
                    items.push_back(std::move(item));
                }
                out = std::move(items);
            }
        } else if constexpr (detail::IsStringMap<T>::value) {
            if (value.is_null()) {
                out.clear();
            } else if (!value.is_object()) {
                errors.Add(KindError(value, detail::TypeName<T>(), path));
            } else {
                T items;
                for (auto it = value.begin(); it != value.end(); ++it) {
                    typename T::mapped_type item{};
                    Read(it.value(), item, errors, detail::JoinPath(path, it.key()));
                    items.emplace(it.key(), std::move(item));
                }
                out = std::move(items);
            }
        } else if constexpr (detail::HasDescribe<T>) {
            if (value.is_null()) return;  // a null record leaves the default
            if (!value.is_object()) {
                errors.Add(KindError(value, detail::TypeName<T>(), path));
                return;
            }
            ReadRecord(value, out, errors, path);
        } else {
            try {
                if constexpr (requires(const nlohmann::ordered_json& j, T& t) { from_json(j, t); }) {
                    from_json(value, out);
                } else {
                    nlohmann::json plain = value;
                    out = plain.get<T>();
                }
            } catch (const std::exception& e) {
                errors.Add(std::string(e.what()) + " Path '" + path + "'.");
            }
        }
    }

    // The whole text as a T: a parse error or any reading error gives the last message in `errors`.
    template <class T>
    static std::optional<T> Parse(std::string_view text, JsonErrors& errors) {
        auto root = ParseText(text, errors);
        if (!root) return std::nullopt;
        T out{};
        Read(*root, out, errors);
        if (errors.Any()) return std::nullopt;
        return out;
    }

    // Containers nested deeper than this are refused by ParseText, so no reader, copy or message of an
    // outside value recurses further.
    static constexpr int kMaxDepth = 256;
    static inline const std::string kTooDeepMessage = "The JSON is nested deeper than 256 levels.";

    // Parses JSON text; a syntax error or nesting deeper than kMaxDepth is recorded (with the parser's
    // message) and gives none.
    static std::optional<nlohmann::ordered_json> ParseText(std::string_view text, JsonErrors& errors);

private:
    template <class T>
    static nlohmann::ordered_json WriteRecord(const T& value);
    template <class T>
    static void ReadRecord(const nlohmann::ordered_json& value, T& out, JsonErrors& errors,
                           const std::string& path);
};

namespace detail {

struct WriteVisitor {
    nlohmann::ordered_json& out;
    template <class F>
    void operator()(const char* key, F& field) {
        out[key] = JsonMapper::Write(field);
    }
    template <class F>
    void operator()(const char* key, F& field, RequiredField) {
        (*this)(key, field);
    }
};

struct ReadVisitor {
    const nlohmann::ordered_json& in;
    JsonErrors& errors;
    const std::string& path;
    template <class F>
    void operator()(const char* key, F& field) {
        auto it = in.find(key);
        if (it == in.end()) return;
        JsonMapper::Read(*it, field, errors, JoinPath(path, key));
    }
    template <class F>
    void operator()(const char* key, F& field, RequiredField) {
        if (auto it = in.find(key); it == in.end() || it->is_null()) {
            errors.Add(RequiredError(key, path));
            return;
        }
        (*this)(key, field);
    }
};

}  // namespace detail

template <class T>
nlohmann::ordered_json JsonMapper::WriteRecord(const T& value) {
    auto out = nlohmann::ordered_json::object();
    detail::WriteVisitor v{out};
    const_cast<T&>(value).Describe(v);  // the write visitor only reads the fields
    return out;
}

template <class T>
void JsonMapper::ReadRecord(const nlohmann::ordered_json& value, T& out, JsonErrors& errors,
                            const std::string& path) {
    detail::ReadVisitor v{value, errors, path};
    out.Describe(v);
}

}  // namespace game
