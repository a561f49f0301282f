/*
 * Checks how an object pool chooses between handing out an old object and making a new one. The
 * pooled test class writes its callbacks into a journal reached through a global pointer, which
 * the fixture aims at its own vector while a test runs. The journal, the counters in each object
 * and the pool's list together show who was asked, reset or made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/framework/ObjectPool.h"

namespace {

// Bird writes through this unchecked, so it must point at a vector before a pool makes or asks
// one.
std::vector<std::string>* journal = nullptr;

// Accepts reuse only when `accept` is set.
class Bird : public game::PoolObjectBase {
public:
    // Restarted at 0 before a pool is filled, so an object's number equals its index in the pool's
    // list.
    static inline int made = 0;
    int number = made++;
    bool accept = true;
    int resets = 0;
    int updates = 0;

    void InitObject() override { journal->push_back("init " + std::to_string(number)); }
    void ResetObject() override { ++resets; }
    bool RecycleObject() override {
        journal->push_back("asked " + std::to_string(number));
        return accept;
    }
    void Update() override { ++updates; }
};

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &log;
        Bird::made = 0;
    }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> log;
    game::ObjectPool<Bird> pool;
};

TEST_F(PoolTest, FirstObjectIsMadeAndInitialisedOnce) {
    Bird* b = pool.NewObject();
    ASSERT_EQ(pool.GetList().size(), 1u);
    EXPECT_EQ(pool.GetList()[0].get(), b);
    EXPECT_EQ(log, std::vector<std::string>{"init 0"});
    // A new object is initialised but not reset; a reset belongs to reuse.
    EXPECT_EQ(b->resets, 0);
}

TEST_F(PoolTest, HandsOutTheFirstRecyclableObjectThatAccepts) {
    struct Case {
        const char* name;
        std::vector<bool> recyclable, accept;
        int expected;  // index handed out; -1: a new object
    } cases[] = {
        {"second of three", {false, true, true}, {true, true, true}, 1},
        {"refusal skipped", {false, true, true}, {true, false, true}, 2},
        {"none qualifies", {true, false, false}, {false, true, true}, -1},
        {"none recyclable", {false, false, false}, {true, true, true}, -1},
    };
    for (const Case& c : cases) {
        game::ObjectPool<Bird> p;
        Bird::made = 0;
        for (size_t i = 0; i < c.recyclable.size(); ++i) {
            // Makes an object without looking for one to reuse. NewObject could hand out an
            // earlier recyclable object here and leave the pool too short.
            Bird* b = p.NewObjectInternal();
            b->Recyclable = c.recyclable[i];
            b->accept = c.accept[i];
        }
        // Drops the init entries from the filling, so the journal covers the one NewObject call
        // under test.
        log.clear();
        Bird* got = p.NewObject();
        if (c.expected < 0) {
            EXPECT_EQ(p.GetList().size(), c.recyclable.size() + 1) << c.name;
            ASSERT_FALSE(p.GetList().empty());
            EXPECT_EQ(got, p.GetList().back().get()) << c.name;
        } else {
            EXPECT_EQ(got, p.GetList()[c.expected].get()) << c.name;
            EXPECT_EQ(got->resets, 1) << c.name;
            EXPECT_EQ(p.GetList().size(), c.recyclable.size()) << c.name;
        }
        // Only recyclable objects are asked, in order of making.
        for (size_t i = 0; i < c.recyclable.size(); ++i) {
            bool asked = std::find(log.begin(), log.end(), "asked " + std::to_string(i)) != log.end();
            // Asking stops at the object handed out. With "refusal skipped", 1 and 2 are asked and
            // 0 is not, as it is not recyclable; without a match, every recyclable object is
            // asked.
            bool shouldAsk = c.recyclable[i] && (c.expected < 0 || static_cast<int>(i) <= c.expected);
            EXPECT_EQ(asked, shouldAsk) << c.name << " object " << i;
        }
    }
}

TEST_F(PoolTest, UpdateReachesEveryObject) {
    pool.NewObject()->Recyclable = true;
    // Now one object is free and one in use; Update must reach both.
    pool.NewObjectInternal();
    pool.Update();
    for (const auto& b : pool.GetList()) EXPECT_EQ(b->updates, 1);
}

}  // namespace
