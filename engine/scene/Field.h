/*
 * Turns the fields a class lists in Describe into typed JSON reads and live-tree copies. A visitor
 * receives each field as a name, an untyped address and a FieldOps table, whose functions cast the
 * address back and forward to FieldTraits<T>, where the rules for that type sit. Lists, maps,
 * optionals and nested records recurse through the same traits. Bad input throws TemplateError
 * through FieldReader::Fail. Object references are not resolved while reading: Read registers a
 * callback, so such a field must keep its address until the tree is built.
 */
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class Component;
class FieldVisitor;

// A template, scene or field that cannot be loaded; the message names the file and the field.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a field reader may ask of the template being read.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    // "UI/Foo: object 'Panel/Btn', Image.color"
    virtual std::string Where() const = 0;
    // Being noreturn, it lets the Read functions carry on after a failed check without a return of
    // their own. With the location above, "expected a number" becomes "UI/Foo: object 'Panel/Btn',
    // Image.color: expected a number".
    [[noreturn]] void Fail(std::string_view message) const {
        throw TemplateError(Where() + ": " + std::string(message));
    }
    // Resolves "@path" once the whole tree is built; `assign` gets the object (never null: a path that
    // resolves to nothing fails the load).
    virtual void DeferObject(std::string path,
                             std::function<void(SceneObject*, const std::string& where)> assign) = 0;
    // The same reader, one level deeper ("list[2]", "record.field").
    virtual std::unique_ptr<FieldReader> Nested(std::string_view name) const = 0;
};

// Maps references when a live tree is copied: objects inside the copied tree map to their copies.
class FieldCopier {
public:
    virtual ~FieldCopier() = default;
    // The result may be null or hold no object; the Copy of a Ref turns both into an empty
    // reference.
    virtual std::shared_ptr<ObjectLink> Remap(const std::shared_ptr<ObjectLink>& link) const = 0;
};

// The primary template has no body, so describing a field of an unsupported type fails at compile
// time. Enable serves specialisations picked by enable_if, such as the arithmetic one.
template <class T, class Enable = void>
struct FieldTraits;

// The pointers must lead to the very type the table was made for, since the functions cast without
// a check.
struct FieldOps {
    void (*read)(void* member, const nlohmann::json& value, FieldReader& reader);
    void (*copy)(const void* src, void* dst, const FieldCopier& copier);
};

// Makes one table per field type and returns the same one each time. The lambdas capture nothing,
// which is what lets them convert to plain function pointers.
template <class T>
const FieldOps& OpsFor() {
    static const FieldOps ops{[](void* m, const nlohmann::json& j, FieldReader& r) {
                                  FieldTraits<T>::Read(*static_cast<T*>(m), j, r);
                              },
                              [](const void* s, void* d, const FieldCopier& c) {
                                  FieldTraits<T>::Copy(*static_cast<const T*>(s), *static_cast<T*>(d), c);
                              }};
    return ops;
}

// Each serializable class lists its fields once: `void Describe(FieldVisitor& v) { v("speed", speed_); }`.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    // A virtual method cannot be a template, so the type is folded into the table here. Address
    // and table come from the same T, which keeps the casts in FieldOps valid.
    template <class T>
    void operator()(std::string_view name, T& member) {
        Visit(name, &member, OpsFor<T>());
    }
    virtual void Visit(std::string_view name, void* member, const FieldOps& ops) = 0;
};

// Reads a JSON object into a described record; unknown keys fail.
void ReadDescribed(const std::function<void(FieldVisitor&)>& describe, const nlohmann::json& value,
                   FieldReader& reader, std::initializer_list<std::string_view> ignoredKeys = {});
// Copies every described field from one record to another of the same type.
void CopyDescribed(const std::function<void(FieldVisitor&)>& describeSrc,
                   const std::function<void(FieldVisitor&)>& describeDst, const FieldCopier& copier);

// Enums are written by member name: specialise EnumNames with the member list.
template <class E>
struct EnumNames;

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    EnumNames<T>::values;
};

// Components are left out although they have Describe, so they cannot be embedded as plain
// records; fields point to them through Ref<T>.
template <class T>
concept DescribedRecord = std::is_class_v<T> && requires(T& t, FieldVisitor& v) {
    t.Describe(v);
} && !std::is_base_of_v<Component, T>;

template <class T>
concept LoadableAsset = requires(std::string_view path) {
    { T::LoadAsset(path) } -> std::convertible_to<std::shared_ptr<T>>;
};

// For values that need no remapping: the copier goes unused. Asset pointers use it too, so a copy
// shares the asset.
template <class T>
struct PlainCopy {
    static void Copy(const T& src, T& dst, const FieldCopier&) { dst = src; }
};

template <>
struct FieldTraits<bool> : PlainCopy<bool> {
    static void Read(bool& v, const nlohmann::json& j, FieldReader& r) {
        if (j.is_boolean()) {
            v = j.get<bool>();
        } else if (j.is_number_integer()) {
            // 0 is false and any other integer, such as 2 or -1, is true; 1.0 counts as a float
            // and fails.
            v = j.get<int64_t>() != 0;
        } else {
            r.Fail("expected a boolean");
        }
    }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> : PlainCopy<T> {
    static void Read(T& v, const nlohmann::json& j, FieldReader& r) {
        if (!j.is_number()) r.Fail("expected a number");
        if constexpr (std::is_integral_v<T>) {
            // The JSON library tells 3 from 3.0 by how it is written, so an integral field accepts
            // the first and rejects the second, while a float field takes both.
            if (!j.is_number_integer()) r.Fail("expected an integer");
        }
        v = j.get<T>();
    }
};

template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
    static void Read(std::string& v, const nlohmann::json& j, FieldReader& r) {
        if (!j.is_string()) r.Fail("expected a text");
        v = j.get<std::string>();
    }
};

namespace detail {
inline float ReadFloatAt(const nlohmann::json& j, size_t i, FieldReader& r) {
    if (!j[i].is_number()) r.Fail("expected numbers in the vector");
    return j[i].get<float>();
}
// Both bounds are inclusive. Call this before ReadFloatAt, which indexes without checking the
// size. Bounds 2 and 3 give "expected an array of 2 to 3 numbers"; 4 and 4 give "expected an array
// of 4 numbers".
inline void RequireArray(const nlohmann::json& j, size_t minSize, size_t maxSize, FieldReader& r) {
    if (!j.is_array() || j.size() < minSize || j.size() > maxSize)
        r.Fail("expected an array of " + std::to_string(minSize) +
               (minSize == maxSize ? "" : " to " + std::to_string(maxSize)) + " numbers");
}
}  // namespace detail

template <>
struct FieldTraits<Vector2> : PlainCopy<Vector2> {
    static void Read(Vector2& v, const nlohmann::json& j, FieldReader& r) {
        detail::RequireArray(j, 2, 2, r);
        v = {detail::ReadFloatAt(j, 0, r), detail::ReadFloatAt(j, 1, r)};
    }
};

template <>
struct FieldTraits<Vector3> : PlainCopy<Vector3> {
    static void Read(Vector3& v, const nlohmann::json& j, FieldReader& r) {
        detail::RequireArray(j, 2, 3, r);
        // The third number is optional: [3, 4] gives {3, 4, 0}.
        v = {detail::ReadFloatAt(j, 0, r), detail::ReadFloatAt(j, 1, r),
             j.size() > 2 ? detail::ReadFloatAt(j, 2, r) : 0};
    }
};

template <>
struct FieldTraits<Vector4> : PlainCopy<Vector4> {
    static void Read(Vector4& v, const nlohmann::json& j, FieldReader& r) {
        detail::RequireArray(j, 4, 4, r);
        v = {detail::ReadFloatAt(j, 0, r), detail::ReadFloatAt(j, 1, r), detail::ReadFloatAt(j, 2, r),
             detail::ReadFloatAt(j, 3, r)};
    }
};

template <>
struct FieldTraits<Rect> : PlainCopy<Rect> {
    static void Read(Rect& v, const nlohmann::json& j, FieldReader& r) {
        detail::RequireArray(j, 4, 4, r);
        v = {detail::ReadFloatAt(j, 0, r), detail::ReadFloatAt(j, 1, r), detail::ReadFloatAt(j, 2, r),
             detail::ReadFloatAt(j, 3, r)};
    }
};

template <>
struct FieldTraits<Color> : PlainCopy<Color> {
    static void Read(Color& v, const nlohmann::json& j, FieldReader& r) {
        if (j.is_string()) {
            auto c = Color::FromHex(j.get<std::string>());
            if (!c) r.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
            v = *c;
            return;
        }
        detail::RequireArray(j, 3, 4, r);
        // Without a fourth number the alpha is 1: [1, 0, 0] gives {1, 0, 0, 1}.
        v = {detail::ReadFloatAt(j, 0, r), detail::ReadFloatAt(j, 1, r), detail::ReadFloatAt(j, 2, r),
             j.size() > 3 ? detail::ReadFloatAt(j, 3, r) : 1.0f};
    }
};

template <NamedEnum E>
struct FieldTraits<E> : PlainCopy<E> {
    static void Read(E& v, const nlohmann::json& j, FieldReader& r) {
        // A number is cast straight to the enum; the name list is consulted for text only and
        // needs an exact match.
        if (j.is_number_integer()) {
            v = static_cast<E>(j.get<int>());
            return;
        }
        if (!j.is_string()) r.Fail("expected an enum member name");
        std::string name = j.get<std::string>();
        for (const auto& [n, value] : EnumNames<E>::values) {
            if (name == n) {
                v = value;
                return;
            }
        }
        r.Fail("unknown enum member '" + name + "'");
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(std::vector<T>& v, const nlohmann::json& j, FieldReader& r) {
        if (!j.is_array()) r.Fail("expected a list");
        // Clearing first means each element is read onto a fresh value. The size is set once,
        // before the loop, because a Ref element registers its own address with DeferObject and
        // later growth would move it.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            auto nested = r.Nested(std::string("[").append(std::to_string(i)).append("]"));
            // std::vector<bool> hands out proxies, not bool&, so the value goes through a local.
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                FieldTraits<bool>::Read(b, j[i], *nested);
                v[i] = b;
            } else {
                FieldTraits<T>::Read(v[i], j[i], *nested);
            }
        }
    }
    static void Copy(const std::vector<T>& src, std::vector<T>& dst, const FieldCopier& c) {
        if constexpr (std::is_same_v<T, bool>) {
            dst = src;
        } else {
            // Elements are copied one by one so that references inside them pass through the
            // copier.
            dst.resize(src.size());
            for (size_t i = 0; i < src.size(); ++i) FieldTraits<T>::Copy(src[i], dst[i], c);
        }
    }
};

template <class T>
struct FieldTraits<std::map<std::string, T>> {
    static void Read(std::map<std::string, T>& v, const nlohmann::json& j, FieldReader& r) {
        if (!j.is_object()) r.Fail("expected an object");
        v.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            auto nested = r.Nested(it.key());
            // operator[] creates the entry before it is read. std::map does not move its nodes, so
            // a Ref stored here keeps the address given to DeferObject while later keys are added.
            FieldTraits<T>::Read(v[it.key()], it.value(), *nested);
        }
    }
    static void Copy(const std::map<std::string, T>& src, std::map<std::string, T>& dst,
                     const FieldCopier& c) {
        dst.clear();
        for (const auto& [k, value] : src) FieldTraits<T>::Copy(value, dst[k], c);
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Read(std::optional<T>& v, const nlohmann::json& j, FieldReader& r) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        // Read needs an existing value to fill; emplace makes a new one even if the optional was
        // set, so nothing old shows through.
        v.emplace();
        FieldTraits<T>::Read(*v, j, r);
    }
    static void Copy(const std::optional<T>& src, std::optional<T>& dst, const FieldCopier& c) {
        if (!src) {
            dst.reset();
            return;
        }
        if (!dst) dst.emplace();
        FieldTraits<T>::Copy(*src, *dst, c);
    }
};

template <DescribedRecord T>
struct FieldTraits<T> {
    static void Read(T& v, const nlohmann::json& j, FieldReader& r) {
        ReadDescribed([&v](FieldVisitor& fv) { v.Describe(fv); }, j, r);
    }
    static void Copy(const T& src, T& dst, const FieldCopier& c) {
        // Describe is non-const because the same method also serves reading; FieldOps::copy takes
        // the source as a const pointer.
        CopyDescribed([&src](FieldVisitor& fv) { const_cast<T&>(src).Describe(fv); },
                      [&dst](FieldVisitor& fv) { dst.Describe(fv); }, c);
    }
};

namespace detail {
// Finds the component a reference names on `object`: by registered type name when given, else the
// first one of type T.
Component* FindReferencedComponent(SceneObject* object, std::string_view typeName,
                                   const std::function<Component*(SceneObject*)>& byType);
}  // namespace detail

// "@Panel/BtnClose" or "@Panel/Title:Text"; "@" alone is the template's root.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(Ref<T>& v, const nlohmann::json& j, FieldReader& r);
    // Goes through Remap so that a reference inside the copied tree leads to the copy. A null
    // link, or one without an object, gives an empty Ref. The static_cast relies on Remap
    // returning an object of the source's type.
    static void Copy(const Ref<T>& src, Ref<T>& dst, const FieldCopier& c) {
        auto link = c.Remap(src.LinkPtr());
        dst = link && link->object ? Ref<T>(static_cast<T*>(link->object)) : Ref<T>();
    }
};

// Assets by resource path: "$prefabs/floor", "$atlas/Buildings#floor_1".
template <LoadableAsset T>
struct FieldTraits<std::shared_ptr<T>> : PlainCopy<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& v, const nlohmann::json& j, FieldReader& r);
};

}  // namespace engine

#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

namespace engine {
// Defined down here because the body calls GetComponent on SceneObject, which is only
// forward-declared above. "@Panel/Title:Text" loses its "@" and splits at the last colon into path
// "Panel/Title" and type name "Text"; without a colon the type name stays empty.
template <class T>
void FieldTraits<Ref<T>>::Read(Ref<T>& v, const nlohmann::json& j, FieldReader& r) {
    if (j.is_null()) {
        v.Reset();
        return;
    }
    if (!j.is_string() || j.get<std::string>().rfind('@', 0) != 0) r.Fail("expected a reference \"@path\"");
    std::string text = j.get<std::string>().substr(1);
    std::string typeName;
    if (auto colon = text.rfind(':'); colon != std::string::npos) {
        typeName = text.substr(colon + 1);
        text = text.substr(0, colon);
    }
    // The callback may run after Read has returned, so it holds the field's address and its own
    // copy of the type name. The field must neither move nor die before then.
    Ref<T>* target = &v;
    r.DeferObject(text, [target, typeName](SceneObject* o, const std::string& where) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            *target = o;
        } else {
            // A type name can select a component of another class, so the result is checked
            // against T; a mismatch and a missing component both throw.
            Component* c = detail::FindReferencedComponent(
                o, typeName, [](SceneObject* x) -> Component* { return x->template GetComponent<T>(); });
            T* t = dynamic_cast<T*>(c);
            if (!t)
                throw TemplateError(where + ": no matching component" +
                                    (typeName.empty() ? "" : " '" + typeName + "'"));
            *target = t;
        }
    });
}

template <LoadableAsset T>
void FieldTraits<std::shared_ptr<T>>::Read(std::shared_ptr<T>& v, const nlohmann::json& j, FieldReader& r) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (!j.is_string() || j.get<std::string>().rfind('$', 0) != 0) r.Fail("expected an asset \"$path\"");
    std::string path = j.get<std::string>().substr(1);
    // Loaded at once, unlike an object reference, so a wrong path fails at this field.
    // "$prefabs/floor" asks Resources for "prefabs/floor".
    v = Resources::Load<T>(path);
    if (!v) r.Fail("asset '" + path + "' not found");
}
}  // namespace engine
