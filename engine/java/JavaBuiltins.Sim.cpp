// Java platform classes of the desktop backend: Runnable, HashMap, the boxed numbers, Intent, Activity and
// the engine player class.

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "engine/java/JavaBuiltins.h"

namespace engine::java {

namespace {

// Entries stay in insertion order and are searched from the front, so a key needs equality but no
// hash, and a lookup takes time in proportion to the size. The mutex guards the list, because
// calls may come from several threads.
struct HashMapState : NativeState {
    std::mutex mutex;
    std::vector<std::pair<Value, Value>> entries;
};

// An empty optional in action is Java's null, which differs from an empty string. Extras keep the
// kind they were stored with, and the typed getters check it.
struct IntentState : NativeState {
    std::mutex mutex;
    std::optional<std::string> action;
    std::vector<std::pair<std::string, Value>> extras;
};

struct ActivityState : NativeState {
    std::mutex mutex;
    Object intent;
    bool finished = false;
};

// Callers pass the text as they received it, before trimming or removing a sign, so the message
// quotes the whole input.
Exception NumberFormat(const std::string& boxName, const std::string& text) {
    return Exception(boxName, "<init>",
                     "java.lang.NumberFormatException: For input string: \"" + text + "\"");
}

// Reads a decimal integer that must fill the whole text and fit the type. Spaces are not trimmed,
// so " 5" is refused.
template <class I>
I ParseInteger(const std::string& boxName, const std::string& text) {
    std::string_view digits(text);
    // from_chars takes a minus sign but no plus, so "+7" is read as "7".
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    I value{};
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Three failures meet here: no digits at all, a value out of range such as "2147483648" for
    // int32_t, and text left over, as in "12a", where reading stops at the 'a'.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw NumberFormat(boxName, text);
    return value;
}

// Trims control characters and spaces at both ends, drops one type suffix and lets strtod read the
// rest: " 2.5F " becomes "2.5F", then "2.5", and gives 2.5.
double ParseFloating(const std::string& boxName, const std::string& text) {
    std::string t(text);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.pop_back();
    size_t start = 0;
    while (start < t.size() && static_cast<unsigned char>(t[start]) <= ' ') ++start;
    t = t.substr(start);
    if (!t.empty() && (t.back() == 'f' || t.back() == 'F' || t.back() == 'd' || t.back() == 'D'))
        t.pop_back();
    // Java's spellings of the special values are matched exactly, before strtod sees the text.
    if (t == "NaN") return std::nan("");
    if (t == "Infinity" || t == "+Infinity") return HUGE_VAL;
    if (t == "-Infinity") return -HUGE_VAL;
    // strtod also knows names such as "inf" and "nan" in mixed case, which Java refuses; an 'i' or
    // 'n' has no place in a number, so it is enough to look for those letters. Empty text must be
    // caught here as well, since strtod would return 0 with end at the end of the text.
    if (t.empty() || t.find_first_of("iInN") != std::string::npos) throw NumberFormat(boxName, text);
    char* end = nullptr;
    errno = 0;
    // A number too large for a double, such as "1e999", is accepted and becomes infinity.
    double v = std::strtod(t.c_str(), &end);
    // strtod stops at the first character it cannot use, so "1.5x" leaves end before the 'x' and
    // is refused.
    if (end != t.c_str() + t.size()) throw NumberFormat(boxName, text);
    return v;
}

// Text other than "true", in upper or lower case, is false, and nothing throws. The length test
// also refuses "true " with its trailing space.
bool ParseBoolean(const std::string& text) {
    if (text.size() != 4) return false;
    std::string lower;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower == "true";
}

// The primitive of the box class `name` read from text.
Value ParseBox(const std::string& name, const std::string& text) {
    if (name == "java.lang.Integer") return ParseInteger<int32_t>(name, text);
    if (name == "java.lang.Long") return ParseInteger<int64_t>(name, text);
    if (name == "java.lang.Float") return static_cast<float>(ParseFloating(name, text));
    if (name == "java.lang.Double") return ParseFloating(name, text);
    // Boolean is the remaining box class; RegisterBox is called with the four numeric names above
    // and this one.
    return ParseBoolean(text);
}

// The primitive of the box class `name` from a primitive argument (widening as Java does).
Value ConvertBox(const std::string& name, const Value& v) {
    // The stored kind must match the box class, since equality and the xxxValue methods depend on
    // it. The reader takes care of that: new Long with an int 5 stores an int64_t 5, while new
    // Integer with a long throws.
    if (name == "java.lang.Integer") return v.AsInt();
    if (name == "java.lang.Long") return v.AsLong();
    if (name == "java.lang.Float") return v.AsFloat();
    if (name == "java.lang.Double") return v.AsDouble();
    return v.AsBool();
}

// Registers one box class with its constructors, valueOf and parse methods, and readers. The
// lambdas hold copies of `name` because the registered class keeps them after this function
// returns.
void RegisterBox(const std::string& name, const std::string& primitive, const std::string& parseName) {
    auto fromValue = [name](const Args& a) -> std::shared_ptr<NativeState> {
        return std::make_shared<BoxState>(ConvertBox(name, a[0]));
    };
    auto fromText = [name](const Args& a) -> std::shared_ptr<NativeState> {
        // A null string reads as empty, so the numeric boxes throw NumberFormatException for it
        // and Boolean stores false.
        return std::make_shared<BoxState>(ParseBox(name, a[0].AsString()));
    };
    // Serves both valueOf overloads: the type of the argument decides between the constructor for
    // the primitive and the one for text.
    auto valueOf = [name](const Args& a) -> Value { return Object::New(name, a[0]); };
    // Returns the primitive in the box. No lock is taken, since none of the methods registered
    // here changes it after construction.
    auto read = [](const Object& self) { return StateOf<BoxState>(self)->value; };
    ClassBuilder b(name);
    if (name != "java.lang.Boolean") b.Extends("java.lang.Number");
    b.Constructor({primitive}, fromValue)
        .Constructor({"java.lang.String"}, fromText)
        .StaticMethod("valueOf", {primitive}, valueOf)
        .StaticMethod("valueOf", {"java.lang.String"}, valueOf)
        .StaticMethod(parseName, {"java.lang.String"},
                      [name](const Args& a) -> Value { return ParseBox(name, a[0].AsString()); })
        .Method("toString", {},
                [read](const Object& self, const Args&) -> Value { return read(self).ToString(); })
        .Method("equals", {"java.lang.Object"},
                [read](const Object& self, const Args& a) -> Value {
                    // The class must match as well as the value, so Integer 5 does not equal Long
                    // 5. Testing IsObject first makes null or a plain primitive give false, where
                    // AsObject would throw on the primitive.
                    return a[0].IsObject() && a[0].AsObject().ClassName() == self.ClassName() &&
                           a[0].Unboxed() == read(self);
                })
        .Method("hashCode", {}, [read](const Object& self, const Args&) -> Value {
            // Hashes the text form and cuts the result to Java's 32-bit int, so two boxes that
            // print alike share a hash.
            return static_cast<int32_t>(std::hash<std::string>{}(read(self).ToString()));
        });
    // Boolean has no numeric readers, because AsInt, AsLong, AsFloat and AsDouble throw on a bool.
    if (name == "java.lang.Boolean") {
        b.Method("booleanValue", {},
                 [read](const Object& self, const Args&) -> Value { return read(self).AsBool(); });
    } else {
        b.Method("intValue", {},
                 [read](const Object& self, const Args&) -> Value {
                     Value v = read(self);
                     // The cast cuts the fraction toward zero: a Double 2.7 gives 2 and -2.7 gives
                     // -2.
                     return v.GetKind() == Value::Kind::Int ? v.AsInt() : static_cast<int32_t>(v.AsDouble());
                 })
            .Method("longValue", {},
                    [read](const Object& self, const Args&) -> Value {
                        Value v = read(self);
                        // Floating values are cut toward zero through double. Int and long go
                        // through AsLong instead, because a double cannot hold every integer
                        // beyond 2^53 exactly.
                        return v.GetKind() == Value::Kind::Float || v.GetKind() == Value::Kind::Double
                                   ? static_cast<int64_t>(v.AsDouble())
                                   : v.AsLong();
                    })
            .Method("floatValue", {},
                    [read](const Object& self, const Args&) -> Value { return read(self).AsFloat(); })
            .Method("doubleValue", {},
                    [read](const Object& self, const Args&) -> Value { return read(self).AsDouble(); });
    }
    b.Register();
}

// Keys are compared with Value's equality, which unboxes, so a plain int 1 and an Integer 1 are
// the same key. Each method locks the state of its map for itself; a caller that needs two steps
// to act as one, such as containsKey and then put, must add its own lock.
void RegisterHashMap() {
    ClassBuilder("java.util.Map").Interface().Register();
    auto state = [](const Object& self) { return StateOf<HashMapState>(self); };
    ClassBuilder("java.util.HashMap")
        .Implements("java.util.Map")
        .Constructor(
            {}, [](const Args&) -> std::shared_ptr<NativeState> { return std::make_shared<HashMapState>(); })
        .Method("put", {"java.lang.Object", "java.lang.Object"},
                [state](const Object& self, const Args& a) -> Value {
                    auto s = state(self);
                    std::lock_guard lock(s->mutex);
                    for (auto& [k, v] : s->entries) {
                        if (k == a[0]) {
                            // `v` refers to the stored value, so the old one has to be copied
                            // before it is overwritten.
                            Value old = v;
                            v = a[1];
                            return old;
                        }
                    }
                    s->entries.emplace_back(a[0], a[1]);
                    // Null reports that the key was new, though replacing a stored null returns
                    // null as well.
                    return {};
                })
        .Method("get", {"java.lang.Object"},
                [state](const Object& self, const Args& a) -> Value {
                    auto s = state(self);
                    std::lock_guard lock(s->mutex);
                    for (auto& [k, v] : s->entries) {
                        if (k == a[0]) return v;
                    }
                    // A missing key and a key mapped to null look the same here; containsKey tells
                    // them apart.
                    return {};
                })
        .Method("containsKey", {"java.lang.Object"},
                [state](const Object& self, const Args& a) -> Value {
                    auto s = state(self);
                    std::lock_guard lock(s->mutex);
                    for (auto& [k, v] : s->entries) {
                        if (k == a[0]) return true;
                    }
                    return false;
                })
        .Method("remove", {"java.lang.Object"},
                [state](const Object& self, const Args& a) -> Value {
                    auto s = state(self);
                    std::lock_guard lock(s->mutex);
                    for (auto it = s->entries.begin(); it != s->entries.end(); ++it) {
                        if (it->first == a[0]) {
                            // Copied first, because erase destroys the entry that `it` points to.
                            Value old = it->second;
                            s->entries.erase(it);
                            return old;
                        }
                    }
                    return {};
                })
        .Method("size", {},
                [state](const Object& self, const Args&) -> Value {
                    auto s = state(self);
                    std::lock_guard lock(s->mutex);
                    // Java's size() is an int, and Value has no constructor for size_t.
                    return static_cast<int32_t>(s->entries.size());
                })
        .Method("isEmpty", {},
                [state](const Object& self, const Args&) -> Value {
                    auto s = state(self);
                    std::lock_guard lock(s->mutex);
                    return s->entries.empty();
                })
        .Method("clear", {},
                [state](const Object& self, const Args&) -> Value {
                    auto s = state(self);
                    std::lock_guard lock(s->mutex);
                    s->entries.clear();
                    return {};
                })
        .Method("toString", {},
                [state](const Object& self, const Args&) -> Value {
                    // The entries are copied under the lock and printed after it is released.
                    // Printing an object calls its own toString, which may use this same map, and
                    // a std::mutex cannot be locked twice by one thread.
                    std::vector<std::pair<Value, Value>> entries;
                    {
                        auto s = state(self);
                        std::lock_guard lock(s->mutex);
                        entries = s->entries;
                    }
                    std::string out = "{";
                    for (const auto& [k, v] : entries) {
                        // The text starts as "{", so a length above 1 means an entry is already
                        // there. Two entries give "{a=1, b=null}".
                        if (out.size() > 1) out += ", ";
                        out += k.ToString() + "=" + v.ToString();
                    }
                    return out + "}";
                })
        .Register();
}

void RegisterIntent() {
    auto state = [](const Object& self) { return StateOf<IntentState>(self); };
    // One body for the four putExtra overloads. A key that exists is replaced even by another
    // kind: after 1 and then "x" under the same key, getIntExtra returns its default.
    auto put = [state](const Object& self, const Args& a) -> Value {
        auto s = state(self);
        std::lock_guard lock(s->mutex);
        std::string key = a[0].AsString();
        for (auto& [k, v] : s->extras) {
            if (k == key) {
                v = a[1];
                // Returning the intent itself allows chained calls, as in Java.
                return self;
            }
        }
        s->extras.emplace_back(key, a[1]);
        return self;
    };
    // Returns a copy taken under the lock, so the getters can look at it after the lock is gone.
    // nullopt means the key is absent; a stored null still counts as present for hasExtra.
    auto extra = [state](const Object& self, const std::string& key) -> std::optional<Value> {
        auto s = state(self);
        std::lock_guard lock(s->mutex);
        for (auto& [k, v] : s->extras) {
            if (k == key) return v;
        }
        return std::nullopt;
    };
    ClassBuilder("android.content.Intent")
        .Constructor(
            {}, [](const Args&) -> std::shared_ptr<NativeState> { return std::make_shared<IntentState>(); })
        .Constructor({"java.lang.String"},
                     [](const Args& a) -> std::shared_ptr<NativeState> {
                         auto s = std::make_shared<IntentState>();
                         s->action = a[0].AsOptionalString();
                         return s;
                     })
        .Method("getAction", {},
                [state](const Object& self, const Args&) -> Value {
                    auto s = state(self);
                    std::lock_guard lock(s->mutex);
                    return Value(s->action);
                })
        .Method("setAction", {"java.lang.String"},
                [state](const Object& self, const Args& a) -> Value {
                    auto s = state(self);
                    std::lock_guard lock(s->mutex);
                    s->action = a[0].AsOptionalString();
                    return self;
                })
        .Method("putExtra", {"java.lang.String", "java.lang.String"}, put)
        .Method("putExtra", {"java.lang.String", "int"}, put)
        .Method("putExtra", {"java.lang.String", "long"}, put)
        .Method("putExtra", {"java.lang.String", "boolean"}, put)
        .Method("hasExtra", {"java.lang.String"},
                [extra](const Object& self, const Args& a) -> Value {
                    return extra(self, a[0].AsString()).has_value();
                })
        .Method("getStringExtra", {"java.lang.String"},
                [extra](const Object& self, const Args& a) -> Value {
                    auto v = extra(self, a[0].AsString());
                    // A missing key or an extra of another kind gives null, not an exception.
                    return v && v->IsString() ? *v : Value();
                })
        .Method("getIntExtra", {"java.lang.String", "int"},
                [extra](const Object& self, const Args& a) -> Value {
                    auto v = extra(self, a[0].AsString());
                    // The kind must be exactly int: an extra put as long 5 and read with default
                    // -1 gives -1.
                    return v && v->GetKind() == Value::Kind::Int ? *v : a[1];
                })
        .Method("getBooleanExtra", {"java.lang.String", "boolean"},
                [extra](const Object& self, const Args& a) -> Value {
                    auto v = extra(self, a[0].AsString());
                    return v && v->GetKind() == Value::Kind::Bool ? *v : a[1];
                })
        .Method("removeExtra", {"java.lang.String"},
                [state](const Object& self, const Args& a) -> Value {
                    auto s = state(self);
                    std::lock_guard lock(s->mutex);
                    std::string key = a[0].AsString();
                    // Does nothing when the key is absent.
                    std::erase_if(s->extras, [&](const auto& e) { return e.first == key; });
                    return {};
                })
        .Register();
}

// The order here matters, because objects are created while classes are being registered:
// Application and Activity must each be registered before Object::New asks for them.
void RegisterActivity() {
    auto state = [](const Object& self) { return StateOf<ActivityState>(self); };
    ClassBuilder("android.content.Context").Register();
    ClassBuilder("android.app.Application").Extends("android.content.Context").Register();
    // One application object is made here and captured below, so getApplicationContext returns the
    // same one for each activity.
    Object application = Object::New("android.app.Application");
    ClassBuilder("android.app.Activity")
        .Extends("android.content.Context")
        .Constructor({},
                     [](const Args&) -> std::shared_ptr<NativeState> {
                         auto s = std::make_shared<ActivityState>();
                         // A new activity starts with a launch intent, so getIntent has an object
                         // to return before setIntent is called. This needs the Intent class to be
                         // registered.
                         s->intent = MakeIntent("android.intent.action.MAIN");
                         return s;
                     })
        .Method("runOnUiThread", {"java.lang.Runnable"},
                [](const Object&, const Args& a) -> Value {
                    Object runnable = a[0].AsObject();
                    // Checked before posting, so that the caller gets the exception and not the UI
                    // thread later.
                    if (!runnable)
                        throw Exception("android.app.Activity", "runOnUiThread",
                                        "java.lang.NullPointerException: runOnUiThread(null)");
                    // This is the free function of the namespace, not the Java method being
                    // defined. Capturing the object by value keeps the Runnable alive until it has
                    // run.
                    RunOnUiThread([runnable] { runnable.Call<void>("run"); });
                    return {};
                })
        .Method("getIntent", {},
                [state](const Object& self, const Args&) -> Value {
                    auto s = state(self);
                    std::lock_guard lock(s->mutex);
                    // Hands out a reference to the stored intent, not a copy of its contents, so
                    // extras added through it are seen by the next caller.
                    return s->intent;
                })
        .Method("setIntent", {"android.content.Intent"},
                [state](const Object& self, const Args& a) -> Value {
                    auto s = state(self);
                    std::lock_guard lock(s->mutex);
                    // A null argument is accepted and leaves the activity without an intent.
                    s->intent = a[0].AsObject();
                    return {};
                })
        .Method("getApplicationContext", {},
                [application](const Object&, const Args&) -> Value { return application; })
        .Method("finish", {},
                [state](const Object& self, const Args&) -> Value {
                    if (auto s = state(self)) {
                        std::lock_guard lock(s->mutex);
                        // Just a mark in the state: the intent and the player's currentActivity
                        // stay as they are.
                        s->finished = true;
                    }
                    return {};
                })
        .Register();
    // The activity is created once, at registration, and CurrentActivity() finds it through this
    // field.
    ClassBuilder(std::string(kPlayerClassName))
        .StaticField("currentActivity", Object::New("android.app.Activity"))
        .Register();
}

}  // namespace

// Intent must come before Activity: registering the player class creates an activity, whose
// constructor calls MakeIntent, and that would throw ClassNotFound if Intent were not yet known.
void RegisterBuiltinClasses() {
    ClassBuilder("java.lang.Runnable").Interface().Register();
    ClassBuilder("java.lang.Number").Register();
    RegisterBox("java.lang.Integer", "int", "parseInt");
    RegisterBox("java.lang.Long", "long", "parseLong");
    RegisterBox("java.lang.Float", "float", "parseFloat");
    RegisterBox("java.lang.Double", "double", "parseDouble");
    RegisterBox("java.lang.Boolean", "boolean", "parseBoolean");
    RegisterHashMap();
    RegisterIntent();
    RegisterActivity();
}

// Returns a snapshot in insertion order, so the caller can walk it without a lock while the map
// changes. An object without hash map state gives an empty list.
std::vector<std::pair<Value, Value>> HashMapEntries(const Object& map) {
    auto s = StateOf<HashMapState>(map);
    if (!s) return {};
    std::lock_guard lock(s->mutex);
    return s->entries;
}

// Goes through the string constructor, so an empty action is stored as an empty string and not as
// null.
Object MakeIntent(std::string action, const std::vector<std::pair<std::string, Value>>& extras) {
    Object intent = Object::New("android.content.Intent", std::move(action));
    for (const auto& [key, value] : extras) {
        auto s = StateOf<IntentState>(intent);
        std::lock_guard lock(s->mutex);
        // Writes to the state directly, so kinds without a putExtra overload, such as float, can
        // be stored too. Keys are not compared, so they should be distinct: lookups stop at the
        // first match.
        s->extras.emplace_back(key, value);
    }
    return intent;
}

}  // namespace engine::java
