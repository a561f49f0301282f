/*
 * Exercises the queue that carries work from any thread to the main one, together with the clock
 * its delays depend on. Each test posts closures, moves time by hand where needed, and calls
 * RunPending to execute what is due. Queue and clock are static, so the fixture clears both before
 * and after each test, and binds the test's own thread as the main thread.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

using engine::MainThread;
using engine::Time;

namespace {

class MainThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::BindToCurrentThread();
        MainThread::Clear();
        Time::Reset();
    }
    void TearDown() override {
        MainThread::Clear();
        Time::Reset();
    }
};

TEST_F(MainThreadTest, PostsFromAnotherThreadRunOnTheMainThreadInOrder) {
    std::vector<int> ran;
    bool allOnMain = true;
    bool posterIsMain = true;
    std::thread poster([&] {
        posterIsMain = MainThread::IsMainThread();
        // The counter is captured by value because the closures run after the loop has ended; the
        // other captures refer to locals that outlive RunPending.
        for (int i = 0; i < 100; ++i)
            MainThread::Post([&, i] {
                allOnMain = allOnMain && MainThread::IsMainThread();
                ran.push_back(i);
            });
    });
    // Joining first guarantees that all 100 posts are queued and that posterIsMain can be read
    // without a race.
    poster.join();
    EXPECT_FALSE(posterIsMain);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(MainThread::PendingCount(), 100u);
    MainThread::RunPending();
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i);
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST_F(MainThreadTest, DelaysAreMeasuredOnRealTime) {
    std::vector<char> ran;
    // Two items share the same delay, which shows that a tie keeps the order of posting.
    MainThread::Post([&] { ran.push_back('d'); }, 0.5);
    MainThread::Post([&] { ran.push_back('a'); });
    MainThread::Post([&] { ran.push_back('e'); }, 0.5);
    MainThread::RunPending();
    EXPECT_EQ(ran, std::vector<char>{'a'});

    Time::SetTimeScale(0);  // game time stopped: real time still counts
    Time::BeginFrame(0.3f);
    MainThread::Post([&] { ran.push_back('b'); });
    MainThread::RunPending();
    EXPECT_EQ(ran, (std::vector<char>{'a', 'b'}));

    // Real time is now 0.3 + 0.25 = 0.55, past the 0.5 delay, so 'd' and 'e' are due and run ahead
    // of the newer 'c'.
    Time::AdvanceRealtime(0.25);  // paused time counts too
    MainThread::Post([&] { ran.push_back('c'); });
    MainThread::RunPending();
    EXPECT_EQ(ran, (std::vector<char>{'a', 'b', 'd', 'e', 'c'}));  // post order among due items
}

TEST_F(MainThreadTest, PostsDuringARunWaitAndExceptionsAreLogged) {
    std::vector<int> ran;
    std::vector<std::string> errors;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view msg) {
        if (level == engine::LogLevel::Error) errors.emplace_back(msg);
    });
    MainThread::Post([&] {
        ran.push_back(1);
        // An item posted by a running item waits for the next RunPending, so 3 appears only after
        // the second call.
        MainThread::Post([&] { ran.push_back(3); });
    });
    MainThread::Post([] { throw std::runtime_error("boom"); });
    MainThread::Post([&] { ran.push_back(2); });
    MainThread::RunPending();
    // The sink refers to the local vector, so it must be removed before that goes out of scope.
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    MainThread::RunPending();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadTest, ClearDropsPendingItems) {
    int ran = 0;
    MainThread::Post([&] {
        ++ran;
        // Clearing from inside a running item also drops the rest of the current batch, so the
        // counter stays at 1.
        MainThread::Clear();
    });
    MainThread::Post([&] { ++ran; });
    MainThread::Post([&] { ++ran; }, 1.0);
    MainThread::RunPending();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

}  // namespace
