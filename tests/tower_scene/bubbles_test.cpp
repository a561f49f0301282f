/*
 * Runs the bubble manager in the tower scene and checks when red-packet, money and card bubbles
 * appear, what a touch does and what is recorded. The tests set the conditions through stored
 * red-packet info and scripted switches, start the scene, advance time with h.Step and call the
 * pointer handlers directly. Allowances have to be stored before the moment they are meant to
 * affect. Waiting times are counted in ticks slightly longer than a second, so the steps leave
 * some margin.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/input/PointerEventData.h"
#include "engine/io/Settings.h"
#include "game/common/BuildGameDefine.h"
#include "game/lottery/Lottery.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGameBubble.h"
#include "game/tower/BuildGameBubbleManager.h"
#include "tests/tower_scene/TowerSceneFixture.h"

namespace towertest {
namespace {

using game::BigInteger;
using game::BubbleType;
using game::BuildGameBubble;
using game::BuildGameBubbleManager;

class BubblesTest : public TowerSceneTest {
protected:
    // The floors must exist before the scene's first frame, so they are built here and each test
    // calls Start itself.
    BubblesTest() { BuildTower(2); }
    static BuildGameBubbleManager& Manager() { return *BuildGameBubbleManager::Instance(); }
    // Stores the info as the controller's common info. Only the day's limit is ever reached: 3 of
    // 3 means used up, while the total stays at 0 of 10.
    static void Allowance(int todayNum, int dayMax = 3) {
        nlohmann::json info = {
            {"uid", "u1"},
            {"bubble_award",
             {{"day_max_num", dayMax}, {"today_num", todayNum}, {"total_max_num", 10}, {"total_num", 0}}}};
        engine::Settings::SetString(game::RedPacketController::KEY_RED_PACKET_COMMON_INFO, info.dump());
    }
    static void Touch(BuildGameBubble* b) {
        engine::PointerEventData e;
        b->OnPointerClick(e);
    }
    // A cached window standing in for a dialog of a later feature.
    void StandIn(const std::string& id) {
        engine::SceneObject* o = engine::SceneObject::CreateUI(id, h.Find("Canvas/DialogRoot"));
        // Inactive, like a window not opened yet, so that showing it later is the work of the code
        // under test.
        o->SetActive(false);
        Ui().uiCache[id] = o->AddComponent<game::UIWindow>();
    }
};

TEST_F(BubblesTest, RedPacketBubbleComesAfterTwentyTicksAndTwentySeconds) {
    Allowance(0);
    Start();
    h.Step(19.5);
    EXPECT_FALSE(Manager().redPacketBubble);
    // Makes 21.1 seconds in all. Each tick ends on a frame just after its second, so twenty of
    // them take a little more than 20 seconds.
    h.Step(1.6);
    ASSERT_TRUE(Manager().redPacketBubble);
    EXPECT_EQ(Manager().redPacketBubble->currentBubbleType, BubbleType::RedPacket);
    EXPECT_TRUE(Manager().redPacketBubble->Owner()->ActiveSelf());
    EXPECT_EQ(Usage("RedBag_Bubble_Show").size(), 1u);

    // Collected: the next one needs 90 ticks.
    Touch(Manager().redPacketBubble.Get());
    EXPECT_FALSE(Manager().redPacketBubble);
    h.Step(85);
    EXPECT_FALSE(Manager().redPacketBubble);
    h.Step(7.5);  // a tick is the first frame past 1 s
    EXPECT_TRUE(Manager().redPacketBubble);
}

TEST_F(BubblesTest, NoRedPacketBubbleWhenTodaysAllowanceIsUsedUp) {
    Allowance(3, 3);
    Start();
    // Well past the 21.1 seconds that suffice when the allowance is open.
    h.Step(25);
    EXPECT_FALSE(Manager().redPacketBubble);
}

// The day's count of bubble red packets rises only when the red-packet dialog really opened.
TEST_F(BubblesTest, TheDailyCountRisesOnlyWhenTheDialogOpens) {
    Allowance(0);
    Start();
    EXPECT_EQ(Manager().BubbleRedPacketTodayNum(), 0);
    h.Step(21.1);
    ASSERT_TRUE(Manager().redPacketBubble);
    Allowance(3, 3);  // used up meanwhile: no red-packet dialog opens
    Touch(Manager().redPacketBubble.Get());
    EXPECT_FALSE(Ui().IsWindowShowing(game::BuildGameDefine::DIALOG_RED_PACKET_NEW));
    EXPECT_EQ(Manager().bubbleRedPacketTodayNum(), 0);
    // The click is recorded although no dialog opened and the count stayed at 0.
    EXPECT_EQ(Usage("RedBag_Bubble_Click").size(), 1u);

    Allowance(0);
    StandIn(game::BuildGameDefine::DIALOG_RED_PACKET_NEW);
    // Shortens the wait for the next bubble, which would otherwise take 90 ticks after a touch.
    Manager().redPacketTime = 1;
    h.Step(2.1);
    ASSERT_TRUE(Manager().redPacketBubble);
    Touch(Manager().redPacketBubble.Get());
    EXPECT_TRUE(Ui().IsWindowShowing(game::BuildGameDefine::DIALOG_RED_PACKET_NEW));
    EXPECT_EQ(Manager().bubbleRedPacketTodayNum(), 1);
    EXPECT_EQ(Manager().BubbleRedPacketTodayNum(), 1);

    // A new day starts again at 0 on its first read.
    engine::Clock::Advance(24LL * 3600 * 1000);
    EXPECT_EQ(Manager().BubbleRedPacketTodayNum(), 0);
}

// However often a money bubble is touched, it pays out once.
TEST_F(BubblesTest, AMoneyBubbleIsCollectedOnce) {
    Start();
    Scene().SetEnabled(false);  // no income meanwhile
    Manager().AddBubble(BigInteger(1000), nullptr);
    ASSERT_EQ(Manager().bubbleQueue.size(), 1u);
    // The plain pointer stays usable after the bubble has left the queue, because the pool keeps
    // the object for reuse.
    BuildGameBubble* b = Manager().bubbleQueue[0].Get();
    BigInteger coins = Model().currency.coins;
    Touch(b);
    Touch(b);
    engine::PointerEventData e;
    b->OnPointerEnter(e);
    EXPECT_TRUE(Manager().bubbleQueue.empty());
    // Gives the payment time to arrive. The queue is already empty right after the touch, but the
    // coins are only compared here.
    h.Step(10);
    EXPECT_EQ(Model().currency.coins, coins + BigInteger(1000));
    EXPECT_FALSE(b->Owner()->ActiveSelf());
    EXPECT_TRUE(b->free);
    EXPECT_EQ(Usage("Income_Bubble_Click").size(), 1u);

    // A hidden bubble is reused.
    Manager().AddBubble(BigInteger(5), nullptr);
    EXPECT_EQ(Manager().bubbleQueue[0].Get(), b);
    EXPECT_EQ(Manager().bubblePool.size(), 1u);
}

TEST_F(BubblesTest, AnEleventhMoneyBubblePushesTheOldestOut) {
    Start();
    Scene().SetEnabled(false);
    BigInteger coins = Model().currency.coins;
    // Each bubble is worth its own number, so a gain of exactly 1 proves that the first one was
    // pushed out, and that it was paid rather than lost.
    for (int i = 1; i <= 11; ++i) Manager().AddBubble(BigInteger(i), nullptr);
    EXPECT_EQ(Manager().bubbleQueue.size(), 10u);
    h.Step(10);
    EXPECT_EQ(Model().currency.coins, coins + BigInteger(1));
    // The pool counts every bubble object, the one pushed out included, while the queue holds ten.
    EXPECT_EQ(Manager().bubblePool.size(), 11u);
}

TEST_F(BubblesTest, CardBubbleEveryFortyFiveTicksOnlyWithTheWelfareCenterOff) {
    ASSERT_TRUE(game::Lottery::GetInstance().NeedCreateCardBubble())
        << "ten card bubbles before any page info";
    sim::android::Script::Set("ab", {{"welfare_center", "1"}});
    Start();
    // More than 45 ticks pass with the welfare center on, and no bubble comes.
    h.Step(47);
    EXPECT_FALSE(Manager().cardBubble);
    sim::android::Script::Set("ab", {{"welfare_center", "0"}});
    // Switching the center off does not release a bubble at once: 44 seconds later there is still
    // none, and it comes within the next 2.1.
    h.Step(44);
    EXPECT_FALSE(Manager().cardBubble);
    h.Step(2.1);
    ASSERT_TRUE(Manager().cardBubble);
    Touch(Manager().cardBubble.Get());
    EXPECT_TRUE(Manager().cardBubble);  // until the flip-card view closes
    EXPECT_EQ(Usage("Card_Drop_Click").size(), 1u);
    // Sent by hand in place of the view's closing. Unlike the red-packet bubble, which goes on
    // touch, this one waits for the event.
    game::EventManager::Instance().DispatchEvent(game::BuildGameDefine::EVENT_OVERTURN_CARD_CLOSE);
    EXPECT_FALSE(Manager().cardBubble);
}

}  // namespace
}  // namespace towertest
