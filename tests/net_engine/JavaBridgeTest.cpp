/*
 * Drives the C++ side of the Java bridge against simulated classes: lookup, overload choice,
 * fields, constructors, maps and proxies. The fixture installs the simulated platform, registers
 * the classes anew for its tests and shuts the platform down afterwards. Events from Java reach a
 * proxy on the UI thread, which posts them to the main thread's queue, so a test first waits for
 * the UI thread to go idle and then runs that queue itself. The last test leaves the fixture out
 * to check the bridge with no platform installed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/JavaRegistry.h"
#include "sim/android/Android.h"
#include "sim/android/Script.h"
#include "sim/android/UiThread.h"
#include "tests/net_engine/NetPump.h"

namespace java = engine::java;
using java::Args;
using java::Value;

namespace {

struct CounterState : java::NativeState {
    int count = 0;
};

// A small simulated Java side: overloads, fields, an INSTANCE object and a callback made on the UI thread.
void RegisterTestClasses() {
    // The pick overloads with one parameter return the name of that parameter's type, so a test
    // can read from the result which one the bridge chose.
    java::ClassBuilder("test.Overloads")
        .StaticMethod("pick", {"int"}, [](const Args&) -> Value { return "int"; })
        .StaticMethod("pick", {"long"}, [](const Args&) -> Value { return "long"; })
        .StaticMethod("pick", {"java.lang.String"}, [](const Args&) -> Value { return "String"; })
        .StaticMethod("pick", {"java.lang.Object"}, [](const Args&) -> Value { return "Object"; })
        .StaticMethod("pick", {"int", "int"},
                      [](const Args& a) -> Value { return a[0].AsInt() + a[1].AsInt(); })
        .StaticMethod("onRewarded", {"float", "java.lang.String"},
                      [](const Args&) -> Value { return "String"; })
        .StaticMethod("onRewarded", {"float", "java.lang.Object"},
                      [](const Args&) -> Value { return "Object"; })
        .StaticMethod("join", {"java.lang.String[]"},
                      [](const Args& a) -> Value {
                          std::string out;
                          for (const auto& s : a[0].AsStringArray()) out += s;
                          return out;
                      })
        .StaticMethod("nothing", {}, [](const Args&) -> Value { return {}; })
        .StaticField("DEBUG_MODE", false)
        .Register();

    java::ClassBuilder("test.Counter")
        .Constructor({},
                     [](const Args&) -> std::shared_ptr<java::NativeState> {
                         return std::make_shared<CounterState>();
                     })
        .Method("add", {"int"},
                [](const java::Object& self, const Args& a) -> Value {
                    auto s = java::StateOf<CounterState>(self);
                    s->count += a[0].AsInt();
                    return s->count;
                })
        .Register();
    // INSTANCE is created here, during registration, so test.Counter has to be registered before
    // this class.
    java::ClassBuilder("test.Counter.Holder")
        .StaticField("INSTANCE", java::Object::New("test.Counter"))
        .Register();

    java::ClassBuilder("test.Listener").Interface().Register();
    // Calls the listener back on the UI thread, once with a text and once with a number.
    java::ClassBuilder("test.Notifier")
        .StaticMethod("notifyLater", {"test.Listener"},
                      [](const Args& a) -> Value {
                          java::Object listener = a[0].AsObject();
                          // The listener is captured by value, since the posted task can run after
                          // this call and its arguments are gone. Both events are sent from one
                          // task, so the text comes before the number.
                          sim::android::UiThread::Post([listener] {
                              listener.Call<void>("onEvent", "ready");
                              listener.Call<void>("onEvent", 7);
                          });
                          return {};
                      })
        .Register();
}

class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Scripted state is reset first, so a launch intent set by one test is not seen by the
        // next.
        sim::android::Script::Reset();
        sim::android::Install();
        RegisterTestClasses();
    }
    void TearDown() override { sim::android::Shutdown(); }
};

TEST_F(JavaBridgeTest, ClassesByExactNameWithTypedResults) {
    EXPECT_FALSE(java::Class::ForName("test.overloads"));
    EXPECT_FALSE(java::Class::ForName("test.Missing"));
    java::Class c = java::Class::ForName("test.Overloads");
    ASSERT_TRUE(c);
    EXPECT_EQ(c.CallStatic<std::string>("pick", 1), "int");
    EXPECT_EQ(c.CallStatic<std::string>("pick", int64_t{1}), "long");
    EXPECT_EQ(c.CallStatic<std::string>("pick", "a"), "String");
    EXPECT_EQ(c.CallStatic<std::string>("pick", nullptr), "String");  // null fits the most specific reference
    EXPECT_EQ(c.CallStatic<std::string>("pick", 1.5), "Object");      // boxed as the last resort
    EXPECT_EQ(c.CallStatic<int32_t>("pick", 2, 3), 5);
    EXPECT_EQ(c.CallStatic<std::string>("onRewarded", 1.0f, ""), "String");
    EXPECT_EQ(c.CallStatic<std::string>("onRewarded", 1.0f, java::Object::New("java.util.HashMap")),
              "Object");
    EXPECT_EQ(c.CallStatic<std::string>("join", java::StringArray{"a", "b"}), "ab");
    EXPECT_EQ(c.CallStatic<std::optional<std::string>>("nothing"), std::nullopt);
    EXPECT_THROW(c.CallStatic<int32_t>("pick", "a"), java::Exception);  // a String is no int
}

TEST_F(JavaBridgeTest, MissingMembersThrowNamingClassAndMember) {
    java::Class c = java::Class::ForName("test.Overloads");
    try {
        // The pick overloads take one or two arguments, so three match none. The message spells
        // out the argument types the call was made with.
        c.CallStatic<void>("pick", 1, 2, 3);
        FAIL() << "no exception";
    } catch (const java::Exception& e) {
        EXPECT_EQ(e.ClassName(), "test.Overloads");
        EXPECT_EQ(e.Member(), "pick");
        EXPECT_NE(std::string(e.what()).find("test.Overloads.pick(int, int, int)"), std::string::npos)
            << e.what();
    }
    EXPECT_THROW(c.GetStatic<bool>("NO_FIELD"), java::Exception);
    EXPECT_THROW(java::Class().CallStatic<void>("x"), java::Exception);
    EXPECT_THROW(java::Object().Call<void>("x"), java::Exception);
}

TEST_F(JavaBridgeTest, StaticFieldsInstancesAndConstructors) {
    java::Class c = java::Class::ForName("test.Overloads");
    EXPECT_FALSE(c.GetStatic<bool>("DEBUG_MODE"));
    c.SetStatic("DEBUG_MODE", true);
    EXPECT_TRUE(c.GetStatic<bool>("DEBUG_MODE"));

    java::Object counter = java::Class::ForName("test.Counter.Holder").GetStatic<java::Object>("INSTANCE");
    EXPECT_EQ(counter.Call<int32_t>("add", 2), 2);
    // Calls on INSTANCE share one state, so 2 and then 3 give 5, while a newly built counter
    // starts from 0 and gives 1.
    EXPECT_EQ(counter.Call<int32_t>("add", 3), 5);
    EXPECT_EQ(java::Object::New("test.Counter").Call<int32_t>("add", 1), 1);
    EXPECT_THROW(java::Object::New("test.Counter", 1), java::Exception);
}

TEST_F(JavaBridgeTest, HashMapsAndBoxedNumbers) {
    java::Object map = java::Object::New("java.util.HashMap");
    map.Call<Value>("put", "sdk_id", 1);
    map.Call<Value>("put", "name", "x");
    // The key is already there, so its value is replaced: two keys remain after three puts, and
    // sdk_id reads 2.
    map.Call<Value>("put", "sdk_id", java::Object::New("java.lang.Integer", "2"));
    EXPECT_EQ(map.Call<int32_t>("size"), 2);
    EXPECT_EQ(map.Call<Value>("get", "sdk_id").AsInt(), 2);
    auto entries = java::HashMapEntries(map);
    // The checks by index need the entries in the order the keys were first put: sdk_id, then
    // name.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].second.TypeName(), "java.lang.Integer");  // a primitive put into the map is boxed
    EXPECT_EQ(entries[1].second.AsString(), "x");

    EXPECT_FLOAT_EQ(java::Object::New("java.lang.Float", "1.5").Call<float>("floatValue"), 1.5f);
    EXPECT_TRUE(java::Object::New("java.lang.Boolean", "TRUE").Call<bool>("booleanValue"));
    // Text that is not a whole number is refused, not cut down to 1.
    EXPECT_THROW(java::Object::New("java.lang.Integer", "1.5"), java::Exception);
    EXPECT_EQ(java::Box(5).ToString(), "5");
}

// Notes for each event its value, the thread Invoke ran on and whether the posted task ran on the
// main thread, for example "text:ready@ui>main".
class RecordingListener : public java::Proxy {
public:
    RecordingListener() : Proxy("test.Listener") {}
    Value Invoke(const std::string& method, const Args& args) override {
        // Anything but onEvent with one argument goes to the base class, which answers with the
        // exception the test below expects for onOther.
        if (method != "onEvent" || args.size() != 1) return Proxy::Invoke(method, args);
        // Taken before posting, since inside the task it would describe the main thread.
        bool onUi = sim::android::UiThread::IsUiThread();
        std::string what = args[0].IsString() ? "text:" + args[0].AsString() : "number:" + args[0].ToString();
        // The task holds a bare pointer to the listener, so its owner must keep it alive until
        // RunPending has run the task.
        engine::MainThread::Post([this, onUi, what] {
            std::lock_guard lock(mutex);
            received.push_back(what + (onUi ? "@ui" : "@other") +
                               (engine::MainThread::IsMainThread() ? ">main" : ""));
        });
        return {};
    }
    std::mutex mutex;
    std::vector<std::string> received;
};

TEST_F(JavaBridgeTest, ProxiesAreCalledBackOnTheUiThreadAndPostToTheMainThread) {
    auto listener = std::make_shared<RecordingListener>();
    java::Class::ForName("test.Notifier").CallStatic<void>("notifyLater", listener);
    // The order matters: WaitIdle lets the UI thread finish its calls, so the tasks are queued but
    // not yet run when received is checked, and RunPending then runs them on this thread.
    ASSERT_TRUE(sim::android::UiThread::WaitIdle());
    EXPECT_TRUE(listener->received.empty()) << "nothing reaches the game before the main thread runs";
    engine::MainThread::RunPending();
    EXPECT_EQ(listener->received, (std::vector<std::string>{"text:ready@ui>main", "number:7@ui>main"}));

    // A proxy method the game does not implement is a Java exception naming it.
    try {
        java::Object::FromProxy(listener).Call<void>("onOther");
        FAIL();
    } catch (const java::Exception& e) {
        EXPECT_EQ(e.ClassName(), "test.Listener");
        EXPECT_EQ(e.Member(), "onOther");
    }
}

TEST_F(JavaBridgeTest, CurrentActivityRunsOnTheUiThreadAndCarriesTheLaunchIntent) {
    // Written on the UI thread and read here, hence atomic. The lambda refers to this local, so
    // the test waits for the UI thread before reading it.
    std::atomic<bool> ranOnUi{false};
    java::Object activity = java::CurrentActivity();
    ASSERT_TRUE(activity);
    activity.Call<void>("runOnUiThread",
                        java::MakeRunnable([&] { ranOnUi = sim::android::UiThread::IsUiThread(); }));
    ASSERT_TRUE(sim::android::UiThread::WaitIdle());
    EXPECT_TRUE(ranOnUi);

    EXPECT_EQ(activity.Call<java::Object>("getIntent").Call<std::string>("getAction"),
              "android.intent.action.MAIN");
    // The activity is fetched again after the change, and its intent carries the new action and
    // extras. The default 0 for count differs from the scripted 3, so the check cannot pass on the
    // default.
    sim::android::Script::SetLaunchIntent("push", {{"launch_type", "lottery"}, {"count", 3}});
    java::Object intent = java::CurrentActivity().Call<java::Object>("getIntent");
    EXPECT_EQ(intent.Call<std::string>("getAction"), "push");
    EXPECT_EQ(intent.Call<std::optional<std::string>>("getStringExtra", "launch_type"), "lottery");
    EXPECT_EQ(intent.Call<int32_t>("getIntExtra", "count", 0), 3);
    EXPECT_EQ(intent.Call<std::optional<std::string>>("getStringExtra", "absent"), std::nullopt);
}

// Without the fixture nothing is installed here, so RunOnUiThread runs the work before it returns.
// That is why a plain bool is enough and is checked without a wait.
TEST(JavaBridgeWithoutAndroid, UiWorkRunsAtOnce) {
    bool ran = false;
    java::RunOnUiThread([&] { ran = true; });
    EXPECT_TRUE(ran);
}

}  // namespace
