/*
 * Checks the listener list behind UI callbacks: listeners run in the order they were added, and
 * the id from AddListener is what removes one again. Most of the care goes into changes made while
 * Invoke is running, by removal, by adding, by a nested call or by an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Event.h"

using engine::Event;

TEST(UiEvent, InvokesInOrderAndRemovesById) {
    Event<int> e;
    std::vector<std::string> calls;
    int a = e.AddListener([&](int v) { calls.push_back(std::string("a").append(std::to_string(v))); });
    e.AddListener([&](int v) { calls.push_back(std::string("b").append(std::to_string(v))); });
    e.Invoke(1);
    EXPECT_TRUE(e.RemoveListener(a));
    // An id works once: removing it again, or an id that was not handed out, returns false and
    // leaves the other listeners alone.
    EXPECT_FALSE(e.RemoveListener(a));
    EXPECT_FALSE(e.RemoveListener(12345));
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    e.RemoveAllListeners();
    e.Invoke(3);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(e.ListenerCount(), 0);
}

TEST(UiEvent, ChangesDuringInvoke) {
    Event<> e;
    std::vector<std::string> calls;
    int second = 0;
    int first = e.AddListener([&] {
        calls.push_back("first");
        e.RemoveListener(second);                          // later in this invoke: not called
        e.AddListener([&] { calls.push_back("added"); });  // from the next invoke on
    });
    // The first listener captures this variable by reference, so it sees the id assigned here, not
    // the initial 0.
    second = e.AddListener([&] { calls.push_back("second"); });
    e.AddListener([&] {
        calls.push_back("third");
        e.RemoveListener(first);  // already ran in this invoke
    });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "added"}));

    // A listener clearing everything, then a nested invoke: nothing runs twice or after the clear.
    Event<> f;
    int runs = 0;
    f.AddListener([&] {
        ++runs;
        f.RemoveAllListeners();
        f.Invoke();
    });
    f.AddListener([&] { ++runs; });
    f.Invoke();
    // The nested Invoke finds no listeners, and the outer one must skip the second listener
    // although it was there when the call began.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(f.ListenerCount(), 0);
}

TEST(UiEvent, ThrowingListenerLeavesEventUsable) {
    Event<> e;
    int runs = 0;
    int bad = e.AddListener([] { throw std::runtime_error("boom"); });
    e.AddListener([&] { ++runs; });
    EXPECT_THROW(e.Invoke(), std::runtime_error);
    e.RemoveListener(bad);
    e.Invoke();
    // A total of one shows that the throw ended the first Invoke before this listener's turn, and
    // that the second Invoke ran normally.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(e.ListenerCount(), 1);
}
