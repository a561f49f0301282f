/*
 * Reads, compares, prints and reports the values that cross the Java bridge, and wraps a C++
 * function as a java.lang.Runnable. A typed call hands its result to one of the As readers; the
 * numeric and boolean ones unbox a copy first, then accept the kinds that widen to the wanted
 * type. A kind that does not fit throws, and the call templates in the header turn that into an
 * error naming the class and member. Equality and text form unbox too, so a boxed 5 and a plain 5
 * compare equal and print alike.
 */
#include "engine/java/JavaBridge.h"

#include <charconv>
#include <cmath>

namespace engine::java {

namespace {

std::string ArgTypes(const Args& args) {
    std::string out;
    for (const auto& a : args) {
        if (!out.empty()) out += ", ";
        out += a.TypeName();
    }
    return out;
}

// Class and member stay empty because a value does not know which call it came from;
// detail::ResultAs catches this exception and throws one that has both.
[[noreturn]] void ThrowType(const Value& v, std::string_view wanted) {
    throw Exception(
        "", "",
        "java.lang.ClassCastException: " + v.TypeName() + " cannot be read as " + std::string(wanted));
}

template <class F>
std::string FloatText(F value) {
    // NaN and infinity must leave before the formatting below: to_chars would write "nan" or
    // "inf", and the ".0" step would turn them into "nan.0" and "inf.0".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // Writes the shortest digits that read back as the same value of type F, so a float 0.1f gives
    // "0.1" and not the longer digits of its double. That fits easily in 64 characters.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, end);
    // A whole number comes out without a point: 5.0 gives "5", which becomes "5.0". Text with a
    // point or an exponent stays as it is.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

class RunnableProxy : public Proxy {
public:
    explicit RunnableProxy(std::function<void()> fn) : Proxy("java.lang.Runnable"), fn_(std::move(fn)) {}
    Value Invoke(const std::string& method, const Args& args) override {
        if (method == "run" && args.empty()) {
            // An empty function makes run() do nothing instead of throwing std::bad_function_call.
            if (fn_) fn_();
            return {};
        }
        return Proxy::Invoke(method, args);
    }

private:
    std::function<void()> fn_;
};

}  // namespace

Exception::Exception(std::string className, std::string member, const std::string& message)
    : std::runtime_error(message), className_(std::move(className)), member_(std::move(member)) {}

// Returns the exception so that the caller writes the throw. A call of run with an int and a null
// on a Runnable reads "java.lang.NoSuchMethodError: java.lang.Runnable.run(int, null)".
Exception Exception::NoSuchMethod(const std::string& className, const std::string& method, const Args& args) {
    return Exception(className, method,
                     "java.lang.NoSuchMethodError: " + className + "." + method + "(" + ArgTypes(args) + ")");
}

Exception Exception::NoSuchField(const std::string& className, const std::string& field) {
    return Exception(className, field, "java.lang.NoSuchFieldError: " + className + "." + field);
}

Exception Exception::ClassNotFound(const std::string& className, const std::string& member) {
    return Exception(className, member,
                     "java.lang.ClassNotFoundException: " + className + " (looking for " + member + ")");
}

bool Value::AsBool() const {
    Value v = Unboxed();
    if (v.GetKind() == Kind::Bool) return std::get<bool>(v.v_);
    ThrowType(*this, "boolean");
}

int32_t Value::AsInt() const {
    Value v = Unboxed();
    // There is no narrowing: a long is refused even when it would fit. The error names the type of
    // *this, so a boxed Long shows its class name and not "long".
    if (v.GetKind() == Kind::Int) return std::get<int32_t>(v.v_);
    ThrowType(*this, "int");
}

int64_t Value::AsLong() const {
    Value v = Unboxed();
    switch (v.GetKind()) {
        case Kind::Int:
            return std::get<int32_t>(v.v_);
        case Kind::Long:
            return std::get<int64_t>(v.v_);
        default:
            ThrowType(*this, "long");
    }
}

float Value::AsFloat() const {
    Value v = Unboxed();
    switch (v.GetKind()) {
        case Kind::Int:
            return static_cast<float>(std::get<int32_t>(v.v_));
        case Kind::Long:
            return static_cast<float>(std::get<int64_t>(v.v_));
        case Kind::Float:
            return std::get<float>(v.v_);
        // A double lands here too, since narrowing it to float would lose digits.
        default:
            ThrowType(*this, "float");
    }
}

double Value::AsDouble() const {
    Value v = Unboxed();
    switch (v.GetKind()) {
        case Kind::Int:
            return std::get<int32_t>(v.v_);
        case Kind::Long:
            return static_cast<double>(std::get<int64_t>(v.v_));
        case Kind::Float:
            return std::get<float>(v.v_);
        case Kind::Double:
            return std::get<double>(v.v_);
        default:
            ThrowType(*this, "double");
    }
}

std::string Value::AsString() const {
    if (IsNull()) return {};
    if (IsString()) return std::get<std::string>(v_);
    ThrowType(*this, "java.lang.String");
}

// Keeps null apart from an empty string, which AsString merges.
std::optional<std::string> Value::AsOptionalString() const {
    if (IsNull()) return std::nullopt;
    if (IsString()) return std::get<std::string>(v_);
    ThrowType(*this, "java.lang.String");
}

StringArray Value::AsStringArray() const {
    if (IsNull()) return {};
    if (GetKind() == Kind::StringArray) return std::get<StringArray>(v_);
    ThrowType(*this, "java.lang.String[]");
}

Object Value::AsObject() const {
    if (IsNull()) return {};
    if (IsObject()) return std::get<Object>(v_);
    ThrowType(*this, "java.lang.Object");
}

std::string Value::TypeName() const {
    switch (GetKind()) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "boolean";
        case Kind::Int:
            return "int";
        case Kind::Long:
            return "long";
        case Kind::Float:
            return "float";
        case Kind::Double:
            return "double";
        case Kind::String:
            return "java.lang.String";
        case Kind::StringArray:
            return "java.lang.String[]";
        case Kind::Object:
            return std::get<Object>(v_).ClassName();
    }
    return "?";
}

std::string Value::ToString() const {
    switch (GetKind()) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return std::get<bool>(v_) ? "true" : "false";
        case Kind::Int:
            return std::to_string(std::get<int32_t>(v_));
        case Kind::Long:
            return std::to_string(std::get<int64_t>(v_));
        case Kind::Float:
            return FloatText(std::get<float>(v_));
        case Kind::Double:
            return FloatText(std::get<double>(v_));
        case Kind::String:
            return std::get<std::string>(v_);
        case Kind::StringArray: {
            std::string out = "[";
            for (const auto& s : std::get<StringArray>(v_)) {
                if (out.size() > 1) out += ", ";
                out += s;
            }
            return out + "]";
        }
        case Kind::Object: {
            // A box prints as its primitive without a Java call. Other objects come back from
            // Unboxed() still as objects and are asked for their own toString.
            Value inner = Unboxed();
            if (!inner.IsObject()) return inner.ToString();
            return std::get<Object>(v_).Call<std::string>("toString");
        }
    }
    return {};
}

bool Value::operator==(const Value& other) const {
    Value a = Unboxed();
    Value b = other.Unboxed();
    // Kinds must match after unboxing and numbers do not widen here: int 5 equals a boxed Integer
    // 5 but not long 5.
    if (a.GetKind() != b.GetKind()) return false;
    return a.v_ == b.v_;
}

Value Proxy::Invoke(const std::string& method, const Args& args) {
    throw Exception::NoSuchMethod(interfaceName_, method, args);
}

Object MakeRunnable(std::function<void()> fn) {
    return Object::FromProxy(std::make_shared<RunnableProxy>(std::move(fn)));
}

Object CurrentActivity() {
    Class player = Class::ForName(kPlayerClassName);
    // Without the player class there is no activity, and callers get a null object to test instead
    // of an exception.
    if (!player) return {};
    return player.GetStatic<Object>("currentActivity");
}

namespace detail {

// Called by ResultAs when a result has the wrong kind; a string read as int32_t from a method
// "count" of class "Foo" gives "Foo.count gave java.lang.String, not int".
void ThrowResultType(const std::string& className, std::string_view member, const Value& value,
                     std::string_view wanted) {
    throw Exception(
        className, std::string(member),
        className + "." + std::string(member) + " gave " + value.TypeName() + ", not " + std::string(wanted));
}

}  // namespace detail

}  // namespace engine::java
