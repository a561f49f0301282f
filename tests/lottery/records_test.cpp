/*
 * Checks the rules that the lottery's records work out from their own data: what the draw button
 * offers, where a win lands on the board, when fragments can be redeemed and what the task texts
 * say. The tests build records by hand and call their methods directly, without booting the game
 * or opening the page. Two marks live outside the records, the day's used card and a gift's taken
 * state, so the tests concerned reset or set them through the settings, the controller or the
 * gift.
 */
#include "engine/scene/SceneObject.h"
#include "game/lottery/LotteryBubble.h"
#include "game/lottery/LotteryRecords.h"
#include "tests/lottery/LotteryFixture.h"

namespace lottery {
namespace {

using game::DRAW_STATUS;
using game::LotteryHelper;
using game::LotteryItem;
using game::LotteryPageInfo;
using game::LotteryTask;

class RecordsTest : public LotteryTest {};

// A task counts as open while done is below max: 1 of 5 is open, 5 of 5 is finished. Tasks are
// visible unless the last argument says otherwise.
LotteryTask Task(const std::string& id, const std::string& type, int done, int max, bool show = true) {
    LotteryTask t;
    t.task_id = id;
    t.task_type = type;
    t.user_current_num = done;
    t.max_num = max;
    t.show = show;
    return t;
}

TEST_F(RecordsTest, TheDrawButtonOffersTheCardOncePerDayThenChancesThenTasks) {
    struct Case {
        const char* name;
        std::optional<int> cardProbability;  // none: no card
        bool cardUsedToday;
        int freeDraw;
        std::optional<std::vector<LotteryTask>> tasks;
        DRAW_STATUS expected;
    };
    // The rows go down the order of choice, each closing the earlier options to reach its own. A
    // card at 99 is passed over and the 2 free draws decide. In the hidden-task row the video is
    // used up at 5 of 5 and the open task is not shown, so nothing is left.
    const std::vector<Case> cases = {
        {"a sure card", 100, false, 0, std::nullopt, DRAW_STATUS::USE_CARD},
        {"a card below 100 never", 99, false, 2, std::nullopt, DRAW_STATUS::HAS_CHANCE},
        {"the card used today", 100, true, 1, std::nullopt, DRAW_STATUS::HAS_CHANCE},
        {"no chance, the video open", std::nullopt, false, 0, std::vector{Task("watch_ad", "daily", 1, 5)},
         DRAW_STATUS::VIDEO_TASK},
        {"no video task, a daily task open", std::nullopt, false, 0,
         std::vector{Task("compound_building_20", "daily", 0, 1)}, DRAW_STATUS::OTHER_TASK},
        {"a hidden open daily task does not count", std::nullopt, false, 0,
         std::vector{Task("watch_ad", "daily", 5, 5), Task("x", "daily", 0, 1, false)},
         DRAW_STATUS::NO_CHANCE},
        {"no tasks at all", std::nullopt, false, 0, std::nullopt, DRAW_STATUS::NO_CHANCE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The used mark is stored in the settings and outlives a round. Without this, the row that
        // uses the card would affect the rows after it.
        engine::Settings::DeleteKey(LotteryController::KEY_LAST_USE_LOTTERY_CARD);
        if (c.cardUsedToday) ctl().usedCardToday(true);
        LotteryPageInfo info;
        if (c.cardProbability) info.show_win_prize_card = game::LotteryCard{true, *c.cardProbability};
        info.free_draw = c.freeDraw;
        info.tasks = c.tasks;
        EXPECT_EQ(info.getDrawStatus(), c.expected);
    }
}

TEST_F(RecordsTest, GuardedLookupsOnListsShorterThanTheViews) {
    // The sites are out of order, 3 at index 0 and 1 at index 1, so a lookup that just took the id
    // minus one would give 0 for site 1 and fail.
    std::optional<std::vector<LotteryItem>> board = std::vector<LotteryItem>{{"", "", 0, 3}, {"", "", 0, 1}};
    auto won = [](int site) { return std::optional<LotteryItem>(LotteryItem{"", "", 0, site}); };
    EXPECT_EQ(LotteryHelper::getFinishIndex(board, won(1)), 1);
    // Site 5 is not on this board and still gives index 1, while the equally absent site 7 gives
    // -1.
    EXPECT_EQ(LotteryHelper::getFinishIndex(board, won(5)), 1) << "the phone spot is the special one";
    EXPECT_EQ(LotteryHelper::getFinishIndex(board, won(7)), -1);
    EXPECT_EQ(LotteryHelper::getFinishIndex(std::nullopt, won(1)), -1);
    EXPECT_EQ(LotteryHelper::getFinishIndex(board, std::nullopt), -1);
    EXPECT_NE(LotteryHelper::At(board, 1), nullptr);
    EXPECT_EQ(LotteryHelper::At(board, 2), nullptr);
    // -1 is what getFinishIndex gives for no match, so its result can be passed on to At and
    // yields null.
    EXPECT_EQ(LotteryHelper::At(board, -1), nullptr);
    // The type is spelled out because it cannot be deduced from nullopt.
    EXPECT_EQ(LotteryHelper::At<LotteryItem>(std::nullopt, 0), nullptr);
}

TEST_F(RecordsTest, FragmentsSignInAndTaskTexts) {
    game::LotteryFragment f;
    f.min_claim_num = 10;
    f.user_get_num = 9.5f;
    EXPECT_EQ(f.getRedeemStatus(), game::REDEEM_STATUS::NOT_REDEEM);
    // The limit is inclusive: 9.5 of 10 is too few, exactly 10 is enough. A claimed prize then
    // outranks the count, which is still 10.
    f.user_get_num = 10.0f;
    EXPECT_EQ(f.getRedeemStatus(), game::REDEEM_STATUS::WAIT_REDEEM);
    f.claim_prize_num = 1;
    EXPECT_EQ(f.getRedeemStatus(), game::REDEEM_STATUS::HAS_REDEEM);

    struct Case {
        const char* id;
        int top;
        int merges;
        bool ready;
        std::string title;
        std::string action;
    };
    // Floor 5 is ready with top 5 but not with 4, and 19 merges of 20 are too few. An unknown id
    // counts as ready, with an empty title and a general action text.
    for (const Case& c :
         {Case{"unlock_floor_5", 5, 0, true, "修建5层建筑", "领取"},
          Case{"unlock_floor_5", 4, 0, false, "修建5层建筑", "去修建"},
          Case{"unlock_floor_2", -1, 0, false, "修建2层建筑", "去修建"},
          Case{"compound_building_20", -1, 19, false, "合成工人20次(19/20)", "去合成"},
          Case{"watch_ad", -1, 0, true, "观看视频", "领取"}, Case{"other", -1, 0, true, "", "去领取"}}) {
        SCOPED_TRACE(std::string(c.id) + " top " + std::to_string(c.top));
        const bool ready = LotteryTask::IsTaskReadyToComplete(c.id, c.top, c.merges);
        EXPECT_EQ(ready, c.ready);
        EXPECT_EQ(LotteryTask::TaskTitle(c.id, c.merges), c.title);
        EXPECT_EQ(LotteryTask::TaskAction(c.id, ready), c.action);
    }
    // A finished daily task points to tomorrow, and a finished one-time task says it was claimed.
    EXPECT_EQ(Task("watch_ad", "daily", 5, 5).getTaskCompleteAction(), "明日再来");
    EXPECT_EQ(Task("unlock_floor_2", "once", 1, 1).getTaskCompleteAction(), "已领取");
}

TEST_F(RecordsTest, AGiftBubbleShowsItsTakenMarkOnceItsGiftIsTaken) {
    auto gifts = LotteryConst::newUserGifts();
    ASSERT_EQ(gifts.size(), 5u);
    EXPECT_EQ(gifts[0].taskId, "new_user_welfare");
    EXPECT_EQ(gifts[4].taskName, "new_user_redpacket_1");
    auto* bubble = engine::SceneObject::Create("Bubble")->AddComponent<game::LotteryBubble>();
    engine::SceneObject* mark = engine::SceneObject::Create("Done");
    bubble->comImage = engine::Ref<engine::SceneObject>(mark);
    bubble->UpdateBubble(gifts[3]);
    EXPECT_FALSE(mark->ActiveSelf());
    gifts[3].enable(false);
    // Taking the gift through its record is visible to the controller under the gift's name, so
    // the state is shared and not kept in this copy alone.
    EXPECT_FALSE(ctl().isNewUserGiftEnable("new_user_redpacket_0"));
    bubble->UpdateBubble(gifts[3]);
    EXPECT_TRUE(mark->ActiveSelf());
    ASSERT_TRUE(bubble->giftTask);
    EXPECT_EQ(bubble->giftTask->taskName, "new_user_redpacket_0");
}

}  // namespace
}  // namespace lottery
