/*
 * Checks the event bus, which calls listeners by event name, and the singleton template. The bus
 * is one instance for the whole process, so the fixture empties it around each test; listeners
 * append to a vector in the fixture, and its order and length show who was called. The owner test
 * adds a harness, because a destroyed scene object disappears only when a frame ends. The
 * singleton tests race two threads for one instance and provoke the error for a class with a
 * public constructor.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/framework/EventManager.h"
#include "game/framework/StaticDataManager.h"
#include "game/framework/TSingleton.h"
#include "tests/support/Harness.h"

using game::EventArgs;
using game::EventManager;

namespace {

// The bus passes a base pointer only; the listener gets back to n through EventArgs::As.
class NumberArgs : public EventArgs {
public:
    int n = 0;
};

class EventBusTest : public ::testing::Test {
protected:
    // Emptying the bus afterwards matters as much as before: the listeners capture this, and the
    // fixture is gone once the test ends.
    void SetUp() override { Bus().Dispose(); }
    void TearDown() override { Bus().Dispose(); }
    static EventManager& Bus() { return EventManager::Instance(); }
    std::vector<std::string> calls;
    // A listener that records its name.
    game::ListenerId Add(const std::string& event, std::string name) {
        return Bus().AddEventListener(event, [this, name] { calls.push_back(name); });
    }
};

TEST_F(EventBusTest, CallsInOrderWithSenderAndArguments) {
    const int sender = 7;
    NumberArgs args;
    args.n = 42;
    Add("Building:FloorDone", "A");
    // The sender arrives as the exact type that was sent, here const int* because the variable is
    // const; any_cast to int* would throw.
    Bus().AddEventListener("Building:FloorDone", [&](const EventManager::Sender& s, const EventArgs* e) {
        calls.push_back("B " + std::to_string(*std::any_cast<const int*>(s)) + " " +
                        std::to_string(EventArgs::As<NumberArgs>(e)->n));
    });
    Add("Building:FloorDone", "C");
    Bus().DispatchEvent("Building:FloorDone", &sender, &args);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B 7 42", "C"}));
}

TEST_F(EventBusTest, NamesAreComparedExactly) {
    Add("Event:RefreshCashAmount", "A");
    // These two names differ from the registered one in the case of a single letter each, and that
    // is enough to reach nobody.
    Bus().DispatchEvent("Event:RefreshCashamount");
    Bus().DispatchEvent("event:RefreshCashAmount");
    EXPECT_TRUE(calls.empty());
    Bus().DispatchEvent("Event:RefreshCashAmount");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventBusTest, ListenerAddedTwiceIsCalledTwice) {
    std::function<void()> listener = [this] { calls.push_back("L"); };
    auto first = Bus().AddEventListener("E", listener);
    auto second = Bus().AddEventListener("E", listener);
    Bus().DispatchEvent("E");
    EXPECT_EQ(calls.size(), 2u);
    // The same function was registered under two ids, so removing one id leaves the other
    // registration in place.
    Bus().RemoveEventListener("E", second);
    calls.clear();
    Bus().DispatchEvent("E");
    EXPECT_EQ(calls.size(), 1u);
    Bus().RemoveEventListener("E", first);
    EXPECT_EQ(Bus().ListenerCount("E"), 0u);
}

TEST_F(EventBusTest, ChangesDuringADispatchApplyToTheNextOne) {
    struct Case {
        const char* name;
        std::vector<std::string> first, second;
    } cases[] = {
        {"B removes C", {"A", "B", "C"}, {"A", "B"}},
        {"B adds D", {"A", "B", "C"}, {"A", "B", "C", "D"}},
        {"B removes itself", {"A", "B", "C"}, {"A", "C"}},
    };
    for (const Case& c : cases) {
        Bus().Dispose();
        calls.clear();
        std::string which = c.name;
        game::ListenerId idB = 0, idC = 0;
        // Lets B change the listeners in its first call only, so the second dispatch shows the
        // effect of exactly one change.
        bool done = false;
        Add("E", "A");
        // idB and idC are captured by reference because both get their values after this lambda is
        // made; C is not even registered yet.
        idB = Bus().AddEventListener("E", [&, which] {
            calls.push_back("B");
            if (done) return;
            done = true;
            if (which == "B removes C") Bus().RemoveEventListener("E", idC);
            if (which == "B adds D") Add("E", "D");
            if (which == "B removes itself") Bus().RemoveEventListener("E", idB);
        });
        idC = Add("E", "C");
        // A running dispatch keeps to the listeners it began with: C is still called after B
        // removed it, and D, added by B, waits. The dispatch after it sees the change.
        Bus().DispatchEvent("E");
        EXPECT_EQ(calls, c.first) << c.name;
        calls.clear();
        Bus().DispatchEvent("E");
        EXPECT_EQ(calls, c.second) << c.name;
    }
}

TEST_F(EventBusTest, AFailingListenerStopsTheDispatch) {
    Add("E", "A");
    Bus().AddEventListener("E", [] { throw std::runtime_error("boom"); });
    Add("E", "C");
    // The exception leaves DispatchEvent and reaches the caller; C, registered behind the failing
    // listener, is not called.
    EXPECT_THROW(Bus().DispatchEvent("E"), std::runtime_error);
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
}

TEST_F(EventBusTest, UnknownNamesAndIdsAreIgnored) {
    EXPECT_NO_THROW(Bus().DispatchEvent("Nobody:Listens"));
    EXPECT_NO_THROW(Bus().RemoveEventListener("Nobody:Listens", 12345));
    auto id = Add("E", "A");
    // An id that does not belong to the event must leave A registered.
    Bus().RemoveEventListener("E", id + 1000);
    Bus().DispatchEvent("E");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventBusTest, OwnersRemoveTheirListenersAndDestroyedOwnersAreSilent) {
    test::Harness h;
    // An owner can be a plain object, whose address is the key for removing its listeners, or a
    // scene object, whose destruction silences them without a removal call.
    struct Plain {
    } plain;
    engine::SceneObject* screen = engine::SceneObject::Create("Screen");
    Bus().AddEventListener(
        "E", [this] { calls.push_back("plain"); }, &plain);
    Bus().AddEventListener(
        "F", [this] { calls.push_back("plain F"); }, &plain);
    Bus().AddEventListener(
        "E", [this] { calls.push_back("screen"); }, screen);
    Add("E", "free");

    Bus().DispatchEvent("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "screen", "free"}));

    calls.clear();
    // Works across event names: the listeners of plain on E and on F both go.
    Bus().RemoveEventListeners(&plain);
    engine::SceneObject::Destroy(screen);
    Bus().DispatchEvent("E");  // destruction takes effect at the end of the frame
    EXPECT_EQ(calls, (std::vector<std::string>{"screen", "free"}));
    h.Frames(1);
    calls.clear();
    Bus().DispatchEvent("E");
    Bus().DispatchEvent("F");
    EXPECT_EQ(calls, std::vector<std::string>{"free"});
    // The listener of the destroyed screen is no longer counted, so only the one without an owner
    // is left.
    EXPECT_EQ(Bus().ListenerCount("E"), 1u);
    EXPECT_EQ(Bus().ListenerCount("F"), 0u);
}

// Keeps its constructor private and befriends the base, as the template demands. The counter is
// atomic because a faulty Instance could run the constructor on two threads at once.
class Counted : public game::TSingleton<Counted> {
public:
    static inline std::atomic<int> constructed{0};

private:
    friend class game::TSingleton<Counted>;
    Counted() {
        ++constructed;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // widen the race
    }
};

// Has the public constructor for which Instance must throw.
class Open : public game::TSingleton<Open> {
public:
    Open() = default;
};

TEST(SingletonTest, TwoRacingThreadsGetOneInstance) {
    Counted* a = nullptr;
    Counted* b = nullptr;
    std::thread t1([&] { a = &Counted::Instance(); });
    std::thread t2([&] { b = &Counted::Instance(); });
    t1.join();
    t2.join();
    // Both joins come first, so the writes to a and b are finished and visible here.
    EXPECT_EQ(a, b);
    EXPECT_EQ(Counted::constructed.load(), 1);

    game::StaticDataManager* s1 = nullptr;
    game::StaticDataManager* s2 = nullptr;
    std::thread t3([&] { s1 = &game::StaticDataManager::Instance(); });
    std::thread t4([&] { s2 = &game::StaticDataManager::Instance(); });
    t3.join();
    t4.join();
    // Only equality is checked, which also holds if an earlier test has already made this
    // instance.
    EXPECT_EQ(s1, s2);
}

TEST(SingletonTest, APublicConstructorFailsEveryAccess) {
    // The second round shows that a failed access leaves nothing behind that would let the next
    // one succeed.
    for (int i = 0; i < 2; ++i) {
        try {
            Open::Instance();
            ADD_FAILURE() << "no error";
        } catch (const game::SingletonError& e) {
            EXPECT_STREQ(
                e.what(),
                "Open has at least one accesible ctor making it impossible to enforce singleton behaviour");
        }
    }
}

}  // namespace
