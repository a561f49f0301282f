#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/java/JavaBridge.h"

// The desktop backend of the Java bridge: a registry of classes by exact Java name, each with static
// methods, instance methods, constructors and static fields implemented in C++. The simulated Android side
// (sim/android) registers its classes here. Built in: java.lang.Runnable, java.util.HashMap, the boxed
// java.lang.Boolean/Integer/Long/Float/Double, android.content.Intent, android.app.Activity and the engine
// player class with its "currentActivity".
//
// Parameter types are Java type names: "boolean", "int", "long", "float", "double", "java.lang.String",
// "java.lang.String[]", "java.lang.Object" or any class or interface name. A call picks, among the methods
// of that name and argument count (the class's own first, then its superclasses'), the one whose types fit
// the arguments best: exact types, then Java's widening (int to long, float, double), null for any
// reference, subclasses, and last boxing. Implementations receive the arguments as passed and read them
// with Value's As... readers.
namespace engine::java {

// The C++ state behind a simulated Java object.
struct NativeState {
    virtual ~NativeState() = default;
};

using StaticMethodFn = std::function<Value(const Args& args)>;
using MethodFn = std::function<Value(const Object& self, const Args& args)>;
using ConstructorFn = std::function<std::shared_ptr<NativeState>(const Args& args)>;

class ClassBuilder {
public:
    explicit ClassBuilder(std::string name);
    ClassBuilder& Extends(std::string superClass);
    ClassBuilder& Implements(std::string interfaceName);
    ClassBuilder& Interface();  // an interface: proxies implement it, it cannot be constructed
    ClassBuilder& StaticMethod(std::string name, std::vector<std::string> paramTypes, StaticMethodFn fn);
    ClassBuilder& Method(std::string name, std::vector<std::string> paramTypes, MethodFn fn);
    // A class without constructors can be made with no arguments (its state is then none).
    ClassBuilder& Constructor(std::vector<std::string> paramTypes, ConstructorFn fn);
    ClassBuilder& StaticField(std::string name, Value initial);
    // Registers the class, replacing one of the same name, and returns its handle.
    Class Register();

private:
    std::shared_ptr<detail::ClassDef> def_;
};

class Registry {
public:
    static bool Has(std::string_view name);
    static void Unregister(std::string_view name);
    // Drops every registered class and restores the built-in ones (with a fresh current activity).
    static void Reset();
    static std::vector<std::string> Names();
    // Where RunOnUiThread and the activity's runOnUiThread post their work; none runs it at once.
    static void SetUiThread(std::function<void(std::function<void()>)> post);
};

// The state of a simulated object (none when it has another type or the object is null).
template <class T>
std::shared_ptr<T> StateOf(const Object& object);
std::shared_ptr<NativeState> StateOfObject(const Object& object);

// The entries of a java.util.HashMap in insertion order (empty for anything else).
std::vector<std::pair<Value, Value>> HashMapEntries(const Object& map);
// A new android.content.Intent with an action and string extras.
Object MakeIntent(std::string action, const std::vector<std::pair<std::string, Value>>& extras = {});

template <class T>
std::shared_ptr<T> StateOf(const Object& object) {
    return std::dynamic_pointer_cast<T>(StateOfObject(object));
}

}  // namespace engine::java
