// The desktop backend of the Java bridge: classes from the registry, implemented in C++.

#include <algorithm>
#include <atomic>
#include <climits>
#include <map>
#include <mutex>
#include <shared_mutex>

#include "engine/core/Log.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/JavaBuiltins.h"
#include "engine/java/JavaRegistry.h"

namespace engine::java {

namespace detail {

// Only one of the two functions is set: staticFn for entries in staticMethods, fn for those in
// methods. Resolve picks the list, so its caller knows which one to call.
struct MethodDef {
    std::string name;
    std::vector<std::string> params;
    StaticMethodFn staticFn;
    MethodFn fn;
};

struct ConstructorDef {
    std::vector<std::string> params;
    ConstructorFn fn;
};

// Superclass and interfaces are held by name and looked up through Find at each use, so classes
// may be registered in any order and a replaced superclass takes effect at once.
struct ClassDef {
    std::string name;
    std::string superName;
    std::vector<std::string> interfaces;
    bool isInterface = false;
    std::vector<MethodDef> staticMethods;
    std::vector<MethodDef> methods;
    std::vector<ConstructorDef> constructors;
    // Mutable because a registered class is shared as const while its static field values still
    // change; this mutex guards those values.
    mutable std::mutex fieldMutex;
    mutable std::map<std::string, Value, std::less<>> fields;
};

// What an Object handle points to: either a class instance (cls, perhaps state) or a proxy with
// cls left null. Code here therefore tests proxy before it uses cls.
struct ObjectImpl {
    std::shared_ptr<const ClassDef> cls;
    std::shared_ptr<NativeState> state;
    std::shared_ptr<Proxy> proxy;
};

}  // namespace detail

namespace {

using detail::ClassDef;
using detail::MethodDef;
using detail::ObjectImpl;

// The largest int, so the strict "cost < bestCost" tests, which start from it, can never select a
// candidate that does not fit.
constexpr int kNoMatch = INT_MAX;

struct RegistryState {
    std::shared_mutex mutex;
    std::map<std::string, std::shared_ptr<const ClassDef>, std::less<>> classes;
    // Recursive because Register calls EnsureBuiltins, which locks it again on the thread that is
    // installing.
    std::recursive_mutex builtinMutex;  // held while the built-in classes are (re)installed
    std::atomic<bool> builtinsReady{false};
    // Read and written only with builtinMutex held, so it needs no atomic.
    bool installing = false;
    std::mutex uiMutex;
    std::function<void(std::function<void()>)> uiPost;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

void EnsureBuiltins();

std::shared_ptr<const ClassDef> Find(std::string_view name) {
    // Must come before the lock below: Register takes the same mutex exclusively, and a
    // shared_mutex cannot be locked again by the thread that holds it.
    EnsureBuiltins();
    auto& s = State();
    std::shared_lock lock(s.mutex);
    auto it = s.classes.find(name);
    // The shared_ptr is copied under the lock, so the caller's definition outlives a later
    // Unregister or Reset.
    return it == s.classes.end() ? nullptr : it->second;
}

void EnsureBuiltins() {
    auto& s = State();
    // The acquire pairs with the release store below: a thread that sees true also sees the
    // finished installation, without touching the mutex.
    if (s.builtinsReady.load(std::memory_order_acquire)) return;
    // Other threads wait here until the classes are there; the installing thread passes (re-entry).
    std::lock_guard lock(s.builtinMutex);
    // Checked again under the lock: a thread that waited finds the work done, and the installing
    // thread returns here instead of recursing.
    if (s.builtinsReady || s.installing) return;
    s.installing = true;
    RegisterBuiltinClasses();
    s.installing = false;
    s.builtinsReady.store(true, std::memory_order_release);
}

// Whether class `cls` is, extends or implements `type` (interfaces may extend interfaces).
bool ClassIs(const std::shared_ptr<const ClassDef>& cls, std::string_view type, int depth = 0) {
    // A name that is not registered arrives as null and matches nothing. The depth limit ends the
    // walk when classes name each other in a circle.
    if (!cls || depth > 32) return false;
    if (cls->name == type) return true;
    for (const auto& i : cls->interfaces) {
        // Compared by name before the lookup, so a declared interface matches even when it is not
        // registered itself.
        if (i == type) return true;
        if (ClassIs(Find(i), type, depth + 1)) return true;
    }
    if (!cls->superName.empty()) return ClassIs(Find(cls->superName), type, depth + 1);
    return false;
}

// Empty for a kind that is not primitive; Box relies on that to pass such values through.
std::string_view BoxNameOf(Value::Kind k) {
    switch (k) {
        case Value::Kind::Bool:
            return "java.lang.Boolean";
        case Value::Kind::Int:
            return "java.lang.Integer";
        case Value::Kind::Long:
            return "java.lang.Long";
        case Value::Kind::Float:
            return "java.lang.Float";
        case Value::Kind::Double:
            return "java.lang.Double";
        default:
            return {};
    }
}

bool IsPrimitive(Value::Kind k) {
    return k == Value::Kind::Bool || k == Value::Kind::Int || k == Value::Kind::Long ||
           k == Value::Kind::Float || k == Value::Kind::Double;
}

// How well an argument fits a parameter type; kNoMatch when it does not.
int Cost(const std::string& type, const Value& arg) {
    using K = Value::Kind;
    K k = arg.GetKind();
    if (type == "boolean") return k == K::Bool ? 0 : kNoMatch;
    if (type == "int") return k == K::Int ? 0 : kNoMatch;
    // Widening costs more than an exact fit and narrowing is refused: an Int argument prefers
    // f(long) at 1 over f(float) at 2, while a Long never fits an int parameter.
    if (type == "long") return k == K::Long ? 0 : k == K::Int ? 1 : kNoMatch;
    if (type == "float") return k == K::Float ? 0 : (k == K::Int || k == K::Long) ? 2 : kNoMatch;
    if (type == "double") {
        if (k == K::Double) return 0;
        if (k == K::Float) return 1;
        return (k == K::Int || k == K::Long) ? 2 : kNoMatch;
    }
    // Placed after the primitive types, so null never fits those. With f(String) and f(Object),
    // null costs 1 and 2 and picks the String overload.
    if (k == K::Null) return type == "java.lang.Object" ? 2 : 1;
    if (type == "java.lang.String") return k == K::String ? 0 : kNoMatch;
    if (type == "java.lang.String[]") return k == K::StringArray ? 0 : kNoMatch;
    if (IsPrimitive(k)) {
        // Boxing, the last resort.
        if (type == BoxNameOf(k)) return 3;
        if (type == "java.lang.Number" && k != K::Bool) return 4;
        if (type == "java.lang.Object") return 5;
        return kNoMatch;
    }
    // Reached by strings, string arrays and objects; at 2 it loses to an exact type or a supertype
    // that fits more closely.
    if (type == "java.lang.Object") return 2;
    if (k != K::Object) return kNoMatch;
    Object o = arg.AsObject();
    // The exact class or, for a proxy, its own interface costs 0; any other supertype costs 1.
    if (o.ClassName() == type) return 0;
    return o.IsInstanceOf(type) ? 1 : kNoMatch;
}

// Sums the costs of all arguments: (long, Object) called with an Int and a String gives 1 + 2 = 3.
// Two empty lists give 0.
int TotalCost(const std::vector<std::string>& params, const Args& args) {
    if (params.size() != args.size()) return kNoMatch;
    int total = 0;
    for (size_t i = 0; i < params.size(); ++i) {
        int c = Cost(params[i], args[i]);
        // Leaves before adding, since a sum that includes INT_MAX would overflow.
        if (c == kNoMatch) return kNoMatch;
        total += c;
    }
    return total;
}

bool IsPrimitiveType(const std::string& type) {
    return type == "boolean" || type == "int" || type == "long" || type == "float" || type == "double";
}

// The arguments as the method receives them: primitives passed for reference parameters are boxed.
Args Adapt(const std::vector<std::string>& params, const Args& args) {
    Args adapted = args;
    for (size_t i = 0; i < params.size() && i < adapted.size(); ++i) {
        // Only boxing is done here. An Int that was accepted for a long parameter still arrives as
        // an Int, so the method body has to allow for that kind.
        if (IsPrimitive(adapted[i].GetKind()) && !IsPrimitiveType(params[i])) adapted[i] = Box(adapted[i]);
    }
    return adapted;
}

// The best-fitting method of that name in the class and its superclasses.
const MethodDef* Resolve(const std::shared_ptr<const ClassDef>& cls, std::string_view name, const Args& args,
                         bool isStatic) {
    int depth = 0;
    // Follows superclasses only; interfaces are not searched for methods. The depth limit stops a
    // circular chain.
    for (auto c = cls; c && depth < 32; c = c->superName.empty() ? nullptr : Find(c->superName), ++depth) {
        const MethodDef* best = nullptr;
        int bestCost = kNoMatch;
        for (const auto& m : isStatic ? c->staticMethods : c->methods) {
            if (m.name != name) continue;
            int cost = TotalCost(m.params, args);
            // Strictly less, so among equally good overloads the one registered first wins.
            if (cost < bestCost) {
                best = &m;
                bestCost = cost;
            }
        }
        // The nearest class with a fitting overload decides, even if a superclass fits better: for
        // a String argument, f(Object) here at cost 2 hides an inherited f(String) at cost 0.
        if (best) return best;
    }
    return nullptr;
}

// The class of the chain that declares the field (field names never change after registration; values
// change under their class's lock).
std::shared_ptr<const ClassDef> FieldOwner(const std::shared_ptr<const ClassDef>& cls,
                                           std::string_view field) {
    int depth = 0;
    for (auto c = cls; c && depth < 32; c = c->superName.empty() ? nullptr : Find(c->superName), ++depth) {
        // A field in a subclass hides one of the same name above it. The owner is returned rather
        // than the value, because the caller must lock that class's fieldMutex, not the one of the
        // class it asked.
        if (c->fields.find(field) != c->fields.end()) return c;
    }
    return nullptr;
}

// Runs a call of a simulated member; a failure inside it that names no member is given the class and member.
template <class F>
Value Guarded(const std::string& className, std::string_view member, F&& call) {
    try {
        return call();
    } catch (const Exception& e) {
        // A failure that already names a class comes from a deeper call and is passed on
        // unchanged, so the innermost place is what gets reported.
        if (!e.ClassName().empty()) throw;
        // For class "a.B", member "f" and message "x" the new text reads "a.B.f: x".
        throw Exception(className, std::string(member),
                        className + "." + std::string(member) + ": " + e.what());
    }
}

}  // namespace

// Object

std::string Object::ClassName() const {
    if (!impl_) return {};
    if (impl_->proxy) return impl_->proxy->InterfaceName();
    return impl_->cls ? impl_->cls->name : std::string();
}

bool Object::IsInstanceOf(std::string_view typeName) const {
    if (!impl_) return false;
    // Answered before the chain is walked, so it holds for each non-null object whether or not its
    // class names a superclass.
    if (typeName == "java.lang.Object") return true;
    if (impl_->proxy) {
        const std::string& iface = impl_->proxy->InterfaceName();
        // The direct comparison lets a proxy match its own interface even when that interface is
        // not registered.
        return iface == typeName || ClassIs(Find(iface), typeName);
    }
    return ClassIs(impl_->cls, typeName);
}

bool Object::IsProxy() const {
    return impl_ && impl_->proxy;
}

std::shared_ptr<Proxy> Object::AsProxy() const {
    return impl_ ? impl_->proxy : nullptr;
}

bool Object::operator==(const Object& other) const {
    if (impl_ == other.impl_) return true;
    if (!impl_ || !other.impl_) return false;
    // FromProxy makes a new ObjectImpl on each call, so two handles to one proxy differ in impl_
    // and are compared by proxy. Testing for non-null first keeps two plain objects, both without
    // a proxy, from being equal.
    return impl_->proxy && impl_->proxy == other.impl_->proxy;
}

Object Object::FromProxy(std::shared_ptr<Proxy> proxy) {
    if (!proxy) return {};
    auto impl = std::make_shared<ObjectImpl>();
    impl->proxy = std::move(proxy);
    return Object(std::move(impl));
}

Value Object::CallValue(std::string_view method, const Args& args) const {
    if (!impl_)
        throw Exception("", std::string(method),
                        "java.lang.NullPointerException: " + std::string(method) + " on null");
    // A proxy receives every call, including toString, equals and hashCode; the fallbacks below
    // are not applied to it.
    if (impl_->proxy) return impl_->proxy->Invoke(std::string(method), args);
    // Looked up before the fallbacks, so a class or superclass that registers its own toString,
    // equals or hashCode overrides them.
    if (const MethodDef* m = Resolve(impl_->cls, method, args, false))
        return m->fn(*this, Adapt(m->params, args));
    // What every Java object answers.
    if (method == "toString" && args.empty()) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "@%zx", reinterpret_cast<size_t>(impl_.get()));
        return ClassName() + buffer;
    }
    // The kind test comes first, so an argument that is not an object gives false and AsObject is
    // not called.
    if (method == "equals" && args.size() == 1) return args[0].IsObject() && args[0].AsObject() == *this;
    if (method == "hashCode" && args.empty())
        return static_cast<int32_t>(reinterpret_cast<size_t>(impl_.get()));
    throw Exception::NoSuchMethod(ClassName(), std::string(method), args);
}

// Value (backend part)

Value Value::Unboxed() const {
    if (!IsObject()) return *this;
    // An object whose state is not a BoxState is returned as it is.
    if (auto box = StateOf<BoxState>(std::get<Object>(v_))) return box->value;
    return *this;
}

Value Box(const Value& primitive) {
    std::string_view name = BoxNameOf(primitive.GetKind());
    // Strings, arrays, null and objects have no box class and come back unchanged.
    if (name.empty()) return primitive;
    return Object::New(name, primitive);
}

// Class

Class Class::ForName(std::string_view name) {
    // An unknown name does not throw here: it gives a Class without a definition, and the calls,
    // field accesses and NewObject made on it throw ClassNotFound.
    return Class(Find(name));
}

std::string Class::Name() const {
    return def_ ? def_->name : std::string();
}

Value Class::CallStaticValue(std::string_view method, const Args& args) const {
    if (!def_) throw Exception::ClassNotFound("", std::string(method));
    const MethodDef* m = Resolve(def_, method, args, true);
    if (!m) throw Exception::NoSuchMethod(def_->name, std::string(method), args);
    // Adapt runs inside the guard too, so a failure while boxing is also reported. The name given
    // is that of the class called, even when the method is inherited.
    return Guarded(def_->name, method, [&] { return m->staticFn(Adapt(m->params, args)); });
}

Value Class::GetStaticValue(std::string_view field) const {
    if (!def_) throw Exception::ClassNotFound("", std::string(field));
    auto owner = FieldOwner(def_, field);
    if (!owner) throw Exception::NoSuchField(def_->name, std::string(field));
    std::lock_guard lock(owner->fieldMutex);
    // The value is copied out before the lock is released. The find cannot miss, since FieldOwner
    // has just found the name.
    return owner->fields.find(field)->second;
}

void Class::SetStatic(std::string_view field, Value value) const {
    if (!def_) throw Exception::ClassNotFound("", std::string(field));
    auto owner = FieldOwner(def_, field);
    // Assigning never creates a field; it must have been declared with StaticField in this class
    // or a superclass.
    if (!owner) throw Exception::NoSuchField(def_->name, std::string(field));
    std::lock_guard lock(owner->fieldMutex);
    owner->fields.find(field)->second = std::move(value);
}

Object Class::NewObject(const Args& args) const {
    if (!def_) throw Exception::ClassNotFound("", "<init>");
    if (def_->isInterface)
        throw Exception(def_->name, "<init>",
                        "java.lang.InstantiationException: " + def_->name + " is an interface");
    auto impl = std::make_shared<ObjectImpl>();
    impl->cls = def_;
    // With no constructor registered the class acts as if it had one without parameters, and the
    // object has no state. Superclass constructors are not consulted.
    if (def_->constructors.empty()) {
        if (!args.empty()) throw Exception::NoSuchMethod(def_->name, "<init>", args);
        return Object(std::move(impl));
    }
    const detail::ConstructorDef* best = nullptr;
    int bestCost = kNoMatch;
    for (const auto& c : def_->constructors) {
        int cost = TotalCost(c.params, args);
        if (cost < bestCost) {
            best = &c;
            bestCost = cost;
        }
    }
    if (!best) throw Exception::NoSuchMethod(def_->name, "<init>", args);
    // Guarded has to return a Value, so the constructor's real result goes into impl by capture
    // and an empty Value is returned. The constructor function receives only the arguments, not
    // the object being built.
    Guarded(def_->name, "<init>", [&] {
        impl->state = best->fn(Adapt(best->params, args));
        return Value();
    });
    return Object(std::move(impl));
}

// Registry

ClassBuilder::ClassBuilder(std::string name) : def_(std::make_shared<ClassDef>()) {
    def_->name = std::move(name);
}

ClassBuilder& ClassBuilder::Extends(std::string superClass) {
    // A second call replaces the superclass, whereas Implements adds to its list.
    def_->superName = std::move(superClass);
    return *this;
}

ClassBuilder& ClassBuilder::Implements(std::string interfaceName) {
    def_->interfaces.push_back(std::move(interfaceName));
    return *this;
}

ClassBuilder& ClassBuilder::Interface() {
    def_->isInterface = true;
    return *this;
}

ClassBuilder& ClassBuilder::StaticMethod(std::string name, std::vector<std::string> paramTypes,
                                         StaticMethodFn fn) {
    def_->staticMethods.push_back(MethodDef{std::move(name), std::move(paramTypes), std::move(fn), {}});
    return *this;
}

ClassBuilder& ClassBuilder::Method(std::string name, std::vector<std::string> paramTypes, MethodFn fn) {
    def_->methods.push_back(MethodDef{std::move(name), std::move(paramTypes), {}, std::move(fn)});
    return *this;
}

ClassBuilder& ClassBuilder::Constructor(std::vector<std::string> paramTypes, ConstructorFn fn) {
    // Once any constructor is added, NewObject no longer accepts an empty argument list unless one
    // without parameters is added too.
    def_->constructors.push_back(detail::ConstructorDef{std::move(paramTypes), std::move(fn)});
    return *this;
}

ClassBuilder& ClassBuilder::StaticField(std::string name, Value initial) {
    // Declaring the same name twice keeps the later value.
    def_->fields[std::move(name)] = std::move(initial);
    return *this;
}

Class ClassBuilder::Register() {
    // The built-ins go in first, so a class registered under a built-in name replaces it instead
    // of being overwritten when they are installed later.
    EnsureBuiltins();
    // Shared with the builder, not copied. Methods and fields must be added before this point,
    // because lookups read the definition without a lock.
    std::shared_ptr<const ClassDef> def = def_;
    auto& s = State();
    {
        std::unique_lock lock(s.mutex);
        // Replaces a class of the same name; existing objects and Class handles keep the
        // definition they were made with.
        s.classes[def->name] = def;
    }
    return Class(def);
}

bool Registry::Has(std::string_view name) {
    return Find(name) != nullptr;
}

void Registry::Unregister(std::string_view name) {
    EnsureBuiltins();
    auto& s = State();
    std::unique_lock lock(s.mutex);
    // Found first and erased by iterator, since before C++23 map::erase does not accept a
    // string_view as key. A built-in removed this way stays away until Reset.
    auto it = s.classes.find(name);
    if (it != s.classes.end()) s.classes.erase(it);
}

void Registry::Reset() {
    auto& s = State();
    {
        // builtinMutex is taken before mutex, the same order as when EnsureBuiltins leads to
        // Register; the reverse order could deadlock.
        std::lock_guard installLock(s.builtinMutex);
        std::unique_lock lock(s.mutex);
        s.classes.clear();
        s.builtinsReady = false;
    }
    // Called after the block has released both locks, because Register needs the registry mutex
    // exclusively. The UI post function is left as it was.
    EnsureBuiltins();
}

std::vector<std::string> Registry::Names() {
    EnsureBuiltins();
    auto& s = State();
    std::shared_lock lock(s.mutex);
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, def] : s.classes) names.push_back(name);
    return names;
}

void Registry::SetUiThread(std::function<void(std::function<void()>)> post) {
    auto& s = State();
    std::lock_guard lock(s.uiMutex);
    s.uiPost = std::move(post);
}

std::shared_ptr<NativeState> StateOfObject(const Object& object) {
    // Null for an empty handle, for a proxy and for an object whose class has no constructor.
    return object.Impl() ? object.Impl()->state : nullptr;
}

void RunOnUiThread(std::function<void()> fn) {
    if (!fn) return;
    std::function<void(std::function<void()>)> post;
    {
        auto& s = State();
        std::lock_guard lock(s.uiMutex);
        // Copied so that it runs without uiMutex held; a post function that runs the work at once
        // may then lead back into RunOnUiThread or SetUiThread without deadlock.
        post = s.uiPost;
    }
    if (post) {
        post(std::move(fn));
        return;
    }
    // With no UI thread set, the work runs right here on the calling thread. A std::exception is
    // logged and goes no further, so the caller does not learn of it.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Java UI work threw: ") + e.what());
    }
}

}  // namespace engine::java
