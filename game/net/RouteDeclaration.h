#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The route markers of an API interface, written down as data: C++ has no run-time attributes, so each
// operation of an interface is declared once with its result, its HTTP-method marker and path, its header
// lines, its multipart marker and one marker per parameter. The route model (RestMethodInfo) parses these
// declarations exactly as it would parse the markers.
namespace game::Restwire {

namespace Methods {

enum class Method : int32_t { Get = 0, Post = 1, Put = 2, Delete = 3, Head = 4, Patch = 5 };

// An HTTP-method marker (a value marker tagged with its method) carrying the route's path.
struct RestMethodAttribute {
    Methods::Method Method = Methods::Method::Get;
    std::optional<std::string> Value;
};

inline RestMethodAttribute GetAttribute(std::optional<std::string> path) {
    return {Method::Get, std::move(path)};
}
inline RestMethodAttribute PostAttribute(std::optional<std::string> path) {
    return {Method::Post, std::move(path)};
}
inline RestMethodAttribute PutAttribute(std::optional<std::string> path) {
    return {Method::Put, std::move(path)};
}
inline RestMethodAttribute DeleteAttribute(std::optional<std::string> path) {
    return {Method::Delete, std::move(path)};
}
inline RestMethodAttribute HeadAttribute(std::optional<std::string> path) {
    return {Method::Head, std::move(path)};
}
inline RestMethodAttribute PatchAttribute(std::optional<std::string> path) {
    return {Method::Patch, std::move(path)};
}

// Header lines "name: value" of an operation or of the interface; none for an absent array.
struct HeadersAttribute {
    std::vector<std::optional<std::string>> Headers;
    HeadersAttribute() = default;
    HeadersAttribute(std::optional<std::vector<std::optional<std::string>>> lines)
        : Headers(lines ? std::move(*lines) : std::vector<std::optional<std::string>>{}) {}
};

}  // namespace Methods

namespace Parameters {

enum class Kind { Path, Body, Query, QueryMap, Field, Header, Part, OtherValue };

// A parameter marker; `Value` is the wire name where the role has one.
struct ParameterAttribute {
    Parameters::Kind Kind;
    std::string Value;
};

inline ParameterAttribute PathAttribute(std::string name) {
    return {Kind::Path, std::move(name)};
}
inline ParameterAttribute BodyAttribute() {
    return {Kind::Body, {}};
}
inline ParameterAttribute QueryAttribute(std::string name) {
    return {Kind::Query, std::move(name)};
}
inline ParameterAttribute QueryMapAttribute() {
    return {Kind::QueryMap, {}};
}
inline ParameterAttribute FieldAttribute(std::string name) {
    return {Kind::Field, std::move(name)};
}
inline ParameterAttribute HeaderAttribute(std::string name) {
    return {Kind::Header, std::move(name)};
}
inline ParameterAttribute PartAttribute() {
    return {Kind::Part, {}};
}
// Some other value marker, which records nothing.
inline ParameterAttribute ValueAttribute(std::string text) {
    return {Kind::OtherValue, std::move(text)};
}

}  // namespace Parameters

// What a declared type is, as far as the route model cares.
enum class TypeKind { Other, Text, Callback, FileInfo, MultipartBody, Observable, Void };

struct ParameterDecl {
    std::string name;
    std::string type;  // as the signature writes it ("string", "CommonConfigReq", "Callback`1[Foo]")
    TypeKind kind = TypeKind::Other;
    std::vector<Parameters::ParameterAttribute> markers;
};

struct OperationDecl {
    std::string name;
    TypeKind resultKind = TypeKind::Observable;
    std::string resultType;  // for an observable, its type argument ("CommonConfig", "object")
    std::vector<Methods::RestMethodAttribute> methodMarkers;
    std::vector<Methods::HeadersAttribute> headers;
    bool multipart = false;
    std::vector<ParameterDecl> parameters;

    // The result type, the name and the parameter types, as the cache key:
    // "IObservable`1[CommonConfig] QueryCommonConfig(CommonConfigReq)".
    std::string Signature() const;
};

struct InterfaceDecl {
    std::string name;  // full name ("game.IApiInterface")
    bool isInterface = true;
    std::vector<std::string> extends;  // interfaces it extends
    std::vector<Methods::HeadersAttribute> headers;
    std::vector<OperationDecl> operations;  // in declaration order

    // The operation of that name (names are unique), or nullptr.
    const OperationDecl* Find(std::string_view operationName) const;
};

// Shorthands for writing route tables.
inline ParameterDecl Param(std::string name, std::string type, Parameters::ParameterAttribute marker) {
    TypeKind kind = type == "string" ? TypeKind::Text : TypeKind::Other;
    return {std::move(name), std::move(type), kind, {std::move(marker)}};
}
OperationDecl Route(std::string name, std::string resultType, Methods::RestMethodAttribute method,
                    std::vector<ParameterDecl> parameters = {});

}  // namespace game::Restwire
