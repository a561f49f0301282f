#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// The bridge to the phone's Java side, shaped like JNI: classes by exact Java name, static and instance
// calls with typed results, static fields, constructors, and proxies through which game classes implement
// Java interfaces. On the desktop the backend is a registry of simulated classes (JavaRegistry.h); an
// Android build would put JNI behind the same API. Calls may come from any thread; the Java side calls
// proxies back on its own UI thread.
namespace engine::java {

class Value;
class Proxy;
using Args = std::vector<Value>;
using StringArray = std::vector<std::string>;

namespace detail {
struct ObjectImpl;
struct ClassDef;
// The arguments of a call, each moved or converted into place once (defined below Value).
template <class... A>
Args MakeArgs(A&&... args);
}  // namespace detail

// The engine player class; its static field "currentActivity" holds the current activity, which offers
// runOnUiThread(java.lang.Runnable), getIntent() and setIntent(android.content.Intent).
inline constexpr std::string_view kPlayerClassName = "com.towergame.engine.GamePlayer";

// A failure on the Java side: a missing class, method or field, a wrong argument or result type, or an
// exception the Java code threw. The message names the class and the member.
class Exception : public std::runtime_error {
public:
    Exception(std::string className, std::string member, const std::string& message);
    const std::string& ClassName() const { return className_; }
    const std::string& Member() const { return member_; }

    static Exception NoSuchMethod(const std::string& className, const std::string& method, const Args& args);
    static Exception NoSuchField(const std::string& className, const std::string& field);
    static Exception ClassNotFound(const std::string& className, const std::string& member);

private:
    std::string className_;
    std::string member_;
};

// A Java object reference (shared; empty is Java's null).
class Object {
public:
    Object() = default;
    static Object Null() { return {}; }

    // new className(args...); a missing class or constructor throws Exception.
    template <class... A>
    static Object New(std::string_view className, A&&... args);
    template <class... A>
    static Object New(const class Class& cls, A&&... args);

    bool IsNull() const { return !impl_; }
    explicit operator bool() const { return impl_ != nullptr; }
    std::string ClassName() const;  // empty for null
    // True when the object's class is `typeName`, extends it or implements it ("java.lang.Object" always).
    bool IsInstanceOf(std::string_view typeName) const;
    bool IsProxy() const;
    std::shared_ptr<Proxy> AsProxy() const;  // null unless a proxy
    // The same Java object (proxies: the same game object).
    bool operator==(const Object& other) const;

    // Calls an instance method; R is void, Value, bool, int32_t, int64_t, float, double, std::string
    // (null reads as empty), std::optional<std::string>, StringArray or Object.
    template <class R = void, class... A>
    R Call(std::string_view method, A&&... args) const;
    Value CallValue(std::string_view method, const Args& args) const;

    static Object FromProxy(std::shared_ptr<Proxy> proxy);
    const std::shared_ptr<detail::ObjectImpl>& Impl() const { return impl_; }
    explicit Object(std::shared_ptr<detail::ObjectImpl> impl) : impl_(std::move(impl)) {}

private:
    std::shared_ptr<detail::ObjectImpl> impl_;
};

// A value crossing the bridge: null, a primitive, a string, a string array or an object.
class Value {
public:
    enum class Kind { Null, Bool, Int, Long, Float, Double, String, StringArray, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : v_(v) {}
    Value(int v) : v_(static_cast<int32_t>(v)) {}
    Value(long v) : v_(static_cast<int64_t>(v)) {}
    Value(long long v) : v_(static_cast<int64_t>(v)) {}
    Value(float v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(const char* v) : v_(std::string(v ? v : "")) {
        if (!v) v_ = std::monostate{};
    }
    Value(std::string v) : v_(std::move(v)) {}
    Value(std::string_view v) : v_(std::string(v)) {}
    Value(StringArray v) : v_(std::move(v)) {}
    Value(Object v) {
        if (v) v_ = std::move(v);
    }
    template <class T>
    requires std::is_base_of_v<Proxy, T> Value(std::shared_ptr<T> proxy)
        : Value(Object::FromProxy(std::move(proxy))) {}
    // An optional string: none is null.
    Value(std::optional<std::string> v) {
        if (v) v_ = std::move(*v);
    }

    Kind GetKind() const { return static_cast<Kind>(v_.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    // Readers for the Java side's implementations and for results. Numbers widen as in Java (int to long,
    // float, double) and boxed objects unbox; anything else throws Exception.
    bool AsBool() const;
    int32_t AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;  // null reads as empty
    std::optional<std::string> AsOptionalString() const;
    StringArray AsStringArray() const;  // null reads as empty
    Object AsObject() const;            // null reads as a null object

    // The primitive inside a boxed number or boolean, else the value itself.
    Value Unboxed() const;
    // The Java type of the value: "null", "int", "java.lang.String", "java.lang.String[]", a class name.
    std::string TypeName() const;
    // Java's text form: "true", "5", "1.5", the string itself, "null", "[a, b]".
    std::string ToString() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, StringArray, Object> v_;
};

// A Java class handle; empty when the class does not exist.
class Class {
public:
    Class() = default;
    static Class ForName(std::string_view name);

    bool IsNull() const { return !def_; }
    explicit operator bool() const { return def_ != nullptr; }
    std::string Name() const;

    template <class R = void, class... A>
    R CallStatic(std::string_view method, A&&... args) const;
    Value CallStaticValue(std::string_view method, const Args& args) const;

    template <class R>
    R GetStatic(std::string_view field) const;
    Value GetStaticValue(std::string_view field) const;
    void SetStatic(std::string_view field, Value value) const;  // the field must exist

    template <class... A>
    Object New(A&&... args) const {
        return NewObject(detail::MakeArgs(std::forward<A>(args)...));
    }
    Object NewObject(const Args& args) const;

    const std::shared_ptr<const detail::ClassDef>& Def() const { return def_; }
    explicit Class(std::shared_ptr<const detail::ClassDef> def) : def_(std::move(def)) {}

private:
    std::shared_ptr<const detail::ClassDef> def_;
};

// A game class implementing a Java interface by name. Pass it (held by shared_ptr) wherever the Java side
// expects the interface; the Java side calls Invoke with the method name and the arguments, usually on
// its UI thread, so an implementation posts its work to the main thread. Overloads arrive under the same
// name and are told apart by the count and types of the arguments.
class Proxy {
public:
    explicit Proxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~Proxy() = default;
    const std::string& InterfaceName() const { return interfaceName_; }
    // The default throws Exception naming the interface and the method.
    virtual Value Invoke(const std::string& method, const Args& args);

private:
    std::string interfaceName_;
};

// A java.lang.Runnable whose run() calls `fn`.
Object MakeRunnable(std::function<void()> fn);
// Runs `fn` on the Java side's UI thread (at once when the backend has none).
void RunOnUiThread(std::function<void()> fn);
// The engine player class's "currentActivity" (null when the class is missing).
Object CurrentActivity();
// A boxed java.lang.Boolean, Integer, Long, Float or Double for a primitive (other values unchanged).
Value Box(const Value& primitive);

namespace detail {
template <class R>
R ResultAs(Value value, const std::string& className, std::string_view member);

template <class... A>
Args MakeArgs(A&&... args) {
    Args out;
    out.reserve(sizeof...(A));
    (out.emplace_back(std::forward<A>(args)), ...);
    return out;
}

}  // namespace detail

template <class R, class... A>
R Object::Call(std::string_view method, A&&... args) const {
    Value result = CallValue(method, detail::MakeArgs(std::forward<A>(args)...));
    return detail::ResultAs<R>(std::move(result), ClassName(), method);
}

template <class... A>
Object Object::New(std::string_view className, A&&... args) {
    Class cls = Class::ForName(className);
    if (!cls) throw Exception::ClassNotFound(std::string(className), "<init>");
    return cls.NewObject(detail::MakeArgs(std::forward<A>(args)...));
}

template <class... A>
Object Object::New(const Class& cls, A&&... args) {
    return cls.NewObject(detail::MakeArgs(std::forward<A>(args)...));
}

template <class R, class... A>
R Class::CallStatic(std::string_view method, A&&... args) const {
    Value result = CallStaticValue(method, detail::MakeArgs(std::forward<A>(args)...));
    return detail::ResultAs<R>(std::move(result), Name(), method);
}

template <class R>
R Class::GetStatic(std::string_view field) const {
    return detail::ResultAs<R>(GetStaticValue(field), Name(), field);
}

namespace detail {

[[noreturn]] void ThrowResultType(const std::string& className, std::string_view member, const Value& value,
                                  std::string_view wanted);

template <class R>
constexpr std::string_view ResultLabel() {
    if constexpr (std::is_same_v<R, bool>)
        return "boolean";
    else if constexpr (std::is_same_v<R, int32_t>)
        return "int";
    else if constexpr (std::is_same_v<R, int64_t>)
        return "long";
    else if constexpr (std::is_same_v<R, float>)
        return "float";
    else if constexpr (std::is_same_v<R, double>)
        return "double";
    else if constexpr (std::is_same_v<R, StringArray>)
        return "java.lang.String[]";
    else if constexpr (std::is_same_v<R, Object>)
        return "java.lang.Object";
    else
        return "java.lang.String";
}

template <class R>
R ResultAs(Value value, const std::string& className, std::string_view member) {
    try {
        if constexpr (std::is_void_v<R>) {
            return;
        } else if constexpr (std::is_same_v<R, Value>) {
            return value;
        } else if constexpr (std::is_same_v<R, bool>) {
            return value.AsBool();
        } else if constexpr (std::is_same_v<R, int32_t>) {
            return value.AsInt();
        } else if constexpr (std::is_same_v<R, int64_t>) {
            return value.AsLong();
        } else if constexpr (std::is_same_v<R, float>) {
            return value.AsFloat();
        } else if constexpr (std::is_same_v<R, double>) {
            return value.AsDouble();
        } else if constexpr (std::is_same_v<R, std::string>) {
            return value.AsString();
        } else if constexpr (std::is_same_v<R, std::optional<std::string>>) {
            return value.AsOptionalString();
        } else if constexpr (std::is_same_v<R, StringArray>) {
            return value.AsStringArray();
        } else if constexpr (std::is_same_v<R, Object>) {
            return value.AsObject();
        } else {
            static_assert(sizeof(R) == 0, "unsupported Java result type");
        }
    } catch (const Exception&) {
        if constexpr (!std::is_void_v<R> && !std::is_same_v<R, Value>) {
            ThrowResultType(className, member, value, ResultLabel<R>());
        }
        throw;
    }
}

}  // namespace detail

}  // namespace engine::java
