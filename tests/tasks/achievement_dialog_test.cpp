// The achievement dialog opened from the main screen's title, its title strip, its task items and the
// achievement reward dialog.

#include "engine/input/ScreenPoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/welfare/AchievementAlertUI.h"
#include "game/welfare/AchievementCompleteAlertUI.h"
#include "game/welfare/AchievementTaskItem.h"
#include "game/welfare/AchievementTopItem.h"
#include "sim/android/PlatformRecord.h"
#include "sim/server/CashProfitRoutes.h"
#include "sim/server/GameServer.h"
#include "tests/tasks/TasksFixture.h"

namespace taskstest {
namespace {

using game::AchievementAlertUI;
using game::AchievementCompleteAlertUI;
using game::AchievementTaskItem;
using sim::android::PlatformRecord;

constexpr const char* kDialog = "Canvas/DialogRoot/AchievementAlertUI";
constexpr const char* kRewardDialog = "Canvas/DialogRoot/AchievementCompleteAlertUI";
constexpr const char* kTitleEntry = "Canvas/MainUI/TopBar/TopMainInfo/AchiName";

// StripPosition gives the x of the strip for current title a of n, and StripMoveTarget the x an
// arrow leads to. Both count in slots and go negative as the strip moves left.
TEST(AchievementStripTest, TheStripSitsAtTheCurrentTitlesSlotAndItsArrowsStayInside) {
    // Three titles fit in the view, so the strip has n - 3 slots to travel: 2600 / (13 - 3) = 260,
    // and with 40 titles 2600 / 37.
    const float w = 2600;  // 13 titles: ten slots of 260
    const float step = -260;
    struct Place {
        int a, n;
        float x;
    } places[] = {{0, 13, 0},
                  {1, 13, 0},
                  {2, 13, step},
                  {5, 13, 4 * step},
                  {9, 13, 8 * step},
                  {12, 13, 9 * step},
                  {12, 40, -w / 37 * 9},
                  // Three titles or fewer fill the view and never move.
                  {0, 3, 0},
                  {2, 3, 0},
                  {1, 2, 0},
                  {0, 1, 0},
                  {0, 0, 0}};
    // The current title has one title to its left where there is room: a = 5 gives 4 slots, while
    // a = 0 and a = 1 both stay at 0. For a = 12 the place is 9 slots, with 13 titles as with 40.
    for (const Place& p : places) {
        SCOPED_TRACE(testing::Message() << "a=" << p.a << " n=" << p.n);
        EXPECT_FLOAT_EQ(AchievementAlertUI::StripPosition(p.a, p.n, w), p.x);
    }
    struct Move {
        const char* name;
        float x;
        bool left;
        int n;
        float to;
    } moves[] = {
        {"right from slot 0", 0, false, 13, step},
        {"left from slot 3", 3 * step, true, 13, 2 * step},
        {"left at slot 0 stays", 0, true, 13, 0},
        {"right at the last slot stays", -w, false, 13, -w},
        {"halfway between 2 and 3 rounds to 2", 2.5f * step, false, 13, 3 * step},
        {"halfway between 3 and 4 rounds to 4", 3.5f * step, false, 13, 5 * step},
        {"three titles", 0, false, 3, 0},
        {"two titles", 0, true, 2, 0},
    };
    // The x is first rounded to a slot, halves going to the even one, and then moved by one. From
    // 2.5 slots (-650) it rounds to 2 and goes right to 3 (-780); from 3.5 it rounds to 4 and goes
    // to 5. The last slot of 13 titles is 10, at -2600, where the right arrow has no effect.
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        EXPECT_FLOAT_EQ(AchievementAlertUI::StripMoveTarget(m.x, m.left, m.n, w), m.to);
    }
}

// Looks the dialog and its items up anew on each call, so the helpers follow items that were
// rebuilt. Those that read items or tasks use the dialog without a null check, so Open has to come
// first.
class AchievementDialogTest : public TasksTest {
protected:
    AchievementAlertUI* Dialog() const {
        engine::SceneObject* o = h->Find(kDialog);
        return o ? o->GetComponent<AchievementAlertUI>() : nullptr;
    }
    // A failed ASSERT here leaves this helper and not the test that called it.
    void Open() {
        h->Tap(kTitleEntry);
        ASSERT_TRUE(StepUntil([] { return UI().IsWindowShowing(AchievementAlertUI::DialogId); }));
        h->Step(0.5);
    }
    // Null for an index past the end and for an empty entry.
    AchievementTaskItem* Item(size_t k) const {
        auto& items = Dialog()->_items;
        return k < items.size() && items[k] ? items[k]->GetComponent<AchievementTaskItem>() : nullptr;
    }
    // A real tap on the reward button of task item k.
    void TapReward(size_t k) {
        auto p = engine::ScreenCentre(Item(k)->rewardButton->Owner());
        ASSERT_TRUE(p);
        h->TapAt(p->x, p->y);
        h->Step(0.5);
    }
    // Looks at the whole chain of parents, not just the object's own flag; a null component counts
    // as not shown.
    static bool Shown(const engine::Component* c) { return c && c->Owner()->ActiveInHierarchy(); }
    static game::BigInteger Coins() { return game::BuildGameLogic::Instance().currency.coins; }
    // Counts the requests the local server received for this task. The quotes around the id keep a
    // longer id that merely starts with it from matching.
    size_t CatTasks(const std::string& id) const {
        size_t n = 0;
        for (const auto& r : h->Server()->Requests())
            n += r.path == sim::server::kProfitDoTaskPath &&
                 r.body.find("\"" + id + "\"") != std::string::npos;
        return n;
    }
    // Without a key every event of the path counts. With one, an event needs a pair with that key
    // and value, and counts once however many pairs match.
    static int Usage(const std::string& path, const std::string& key = {}, const std::string& value = {}) {
        int n = 0;
        for (const auto& e : PlatformRecord::UsageEvents()) {
            if (e.path != path) continue;
            bool match = key.empty();
            for (const auto& [k, v] : e.pairs) match = match || (k == key && v == value);
            n += match;
        }
        return n;
    }
    // The index of the current title's task of that type text.
    size_t TaskOf(const std::string& type) const {
        // The index found here also serves for `_items`, which the tests read in the same order. A
        // miss fails the test but still returns 0.
        const auto& tasks = Dialog()->taskModels;
        for (size_t k = 0; k < tasks.size(); ++k)
            if (tasks[k].taskData->type == type) return k;
        ADD_FAILURE() << "no task " << type;
        return 0;
    }
};

TEST_F(AchievementDialogTest, TheTitleOpensTheTitlesAndTasksAndTheRewardDialogPaysOnceOrTwice) {
    Boot();
    StartGame();
    // Set before the dialog opens, so that its items are built from this amount: 20000 of 5000 is
    // a progress of 4, well past complete.
    game::BuildGameLogic::Instance().currency.coins = game::BigInteger(20000);
    Open();
    AchievementAlertUI* dialog = Dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Usage("Title_Page_Show", "from", "main_entry"), 1);
    ASSERT_EQ(dialog->_items.size(), 4u) << "the first title's tasks";
    EXPECT_EQ(dialog->_topItems.size(), Achievements().achiArray.size());
    // Four tasks do not use the fixed height meant for three; the next test meets that height with
    // a title of three tasks.
    EXPECT_NE(dialog->panelRect->Size().y, AchievementAlertUI::ThreeTasksHeight);

    // The first title is current, the others future silhouettes.
    auto* first = dialog->_topItems[0]->GetComponent<game::AchievementTopItem>();
    auto* second = dialog->_topItems[1]->GetComponent<game::AchievementTopItem>();
    EXPECT_EQ(first->achiText->GetText(), "·初来乍到·");
    EXPECT_TRUE(Shown(first->borderImage.Get()));
    EXPECT_TRUE(Shown(first->achiImage.Get()));
    EXPECT_FALSE(Shown(second->achiImage.Get()));
    EXPECT_TRUE(Shown(second->profileImage.Get()));

    // 20000 coins finish the 5000-coin task only.
    const size_t money = TaskOf("Money");
    for (size_t k = 0; k < dialog->_items.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Item(k)->rewardButton->Interactable(), k == money);
        EXPECT_TRUE(Shown(Item(k)->moneyText.Get()));
        EXPECT_FALSE(Shown(Item(k)->rewardedText.Get()));
    }
    // 万 stands for ten thousand, so 20000 becomes 2万 while 5000 is below that unit and stays in
    // digits. The amount is not cut down to the target.
    EXPECT_EQ(Item(money)->progressText->GetText(), "2万/5000") << "both in the coin text form";
    EXPECT_TRUE(Shown(Item(TaskOf("UnlockWorker"))->workImage.Get()));
    EXPECT_FALSE(Shown(Item(TaskOf("UnlockWorker"))->leftImage.Get()));

    // By default the reward goes through the reward dialog; the video doubles it exactly.
    const game::BigInteger reward = dialog->taskModels[money].reward;
    // The payment is checked as an exact difference from here, which holds only as long as no
    // other income arrives during the steps below.
    const game::BigInteger before = Coins();
    TapReward(money);
    ASSERT_TRUE(UI().IsWindowShowing(AchievementCompleteAlertUI::DialogId));
    auto* content = h->Find(std::string(kRewardDialog) + "/Panel/Content")->GetComponent<engine::Text>();
    EXPECT_EQ(content->GetText(), std::string("+").append(game::CurrencyManager::GetSuffix(reward)));
    EXPECT_EQ(Usage("Title_Task_Click", "task", "Money"), 1);
    EXPECT_EQ(Usage("Title_Task_Pop_Show", "task", "Money"), 1);
    h->Tap(std::string(kRewardDialog) + "/Panel/SureButton");
    // The window stays until the video is over, so its end is awaited and not expected after a
    // fixed step.
    ASSERT_TRUE(StepUntil([] { return !UI().IsWindowShowing(AchievementCompleteAlertUI::DialogId); }, 5));
    h->Step(0.5);
    EXPECT_EQ(Coins(), before + reward * 2);
    EXPECT_EQ(Usage("Title_Task_Pop_Double"), 1);
    EXPECT_TRUE(Achievements().GetAchiTaskRewarded(dialog->taskModels[money].id));
    EXPECT_FALSE(Shown(Item(money)->moneyText.Get()));
    EXPECT_TRUE(Shown(Item(money)->rewardedText.Get()));
    EXPECT_FALSE(Item(money)->rewardButton->Interactable());
    EXPECT_EQ(Achievements().currentAchiId, 10001) << "three tasks still wait";

    // The single reward of the next finished task.
    for (int i = 0; i < 10; ++i) Tasks().RecordBuyWorker();
    h->Tap(std::string(kDialog) + "/Panel/CloseButton");
    h->Step(0.5);
    Open();
    const size_t buy = TaskOf("Buy");
    // The dialog is looked up again here instead of using the pointer from the first opening.
    const game::BigInteger buyReward = Dialog()->taskModels[buy].reward;
    const game::BigInteger before2 = Coins();
    TapReward(buy);
    h->Tap(std::string(kRewardDialog) + "/Panel/GetButton");
    h->Step(0.5);
    EXPECT_FALSE(UI().IsWindowShowing(AchievementCompleteAlertUI::DialogId));
    EXPECT_EQ(Coins(), before2 + buyReward);
    EXPECT_EQ(Usage("Title_Task_Pop_Get"), 1);

    // A rewarded task shows its mark after a restart even with its progress below 1.
    Restart();
    StartGame();
    // Set after the scene has loaded the tower. With no coins the progress is 0 of 5000, so the
    // mark can only come from the stored reward.
    game::BuildGameLogic::Instance().currency.coins = game::BigInteger(0);
    Open();
    EXPECT_TRUE(Shown(Item(TaskOf("Money"))->rewardedText.Get()));
    EXPECT_FALSE(Item(TaskOf("Money"))->rewardButton->Interactable());
}

// Taking the reward that completes a title has to store the next title's id and rebuild the items,
// the strip and the panel height while the dialog stays open.
TEST_F(AchievementDialogTest, TheLastRewardOfATitleMovesTheDialogToTheNextTitle) {
    Boot();
    // Rewards taken at once; the rich-list title keeps its ranking tasks.
    sim::android::Script::Set("ab", {{"achi_reward_get_ad", "1"}, {"share_location", "0"}});
    StartGame();
    game::AchievemrntManager& a = Achievements();
    // Marks all tasks but Money as rewarded, which leaves Money as the last one. Marking alone
    // does not move to the next title.
    for (const auto& task : a.currentAchi->achiTasks)
        if (task.taskData->type != "Money") a.RecordAchiTaskRewarded(task.id);
    game::BuildGameLogic::Instance().currency.coins = game::BigInteger(6000);
    Open();
    const size_t money = TaskOf("Money");
    const game::BigInteger reward = Dialog()->taskModels[money].reward;
    TapReward(money);
    EXPECT_FALSE(UI().IsWindowShowing(AchievementCompleteAlertUI::DialogId)) << "no reward dialog";
    EXPECT_EQ(Coins(), game::BigInteger(6000) + reward);
    // The source is the title current at the time of recording, so 10002 shows that the move came
    // first.
    EXPECT_EQ(Usage("Title_Task_Click", "source", "10002"), 1) << "recorded after the move";

    EXPECT_EQ(a.currentAchiId, 10002);
    EXPECT_EQ(engine::Settings::GetInt(game::AchievemrntManager::CurrentAchiIdKey), 10002);
    h->Step(0.5);
    AchievementAlertUI* dialog = Dialog();
    ASSERT_EQ(dialog->taskModels.size(), 3u);
    EXPECT_EQ(dialog->_items.size(), 3u) << "the items are built again for the next title";
    EXPECT_FLOAT_EQ(dialog->panelRect->Size().y, AchievementAlertUI::ThreeTasksHeight);
    auto* first = dialog->_topItems[0]->GetComponent<game::AchievementTopItem>();
    EXPECT_TRUE(Shown(first->comImage.Get())) << "the first title is passed";
    // Waits for the first request and then runs another second, so that a second one sent by
    // mistake would be counted too.
    ASSERT_TRUE(StepUntil([this] { return CatTasks("cat_new_title") > 0; }, 5));
    h->Step(1.0);
    EXPECT_EQ(CatTasks("cat_new_title"), 1u);

    // The next title's two tasks bring back the template's height.
    const float threeTasks = dialog->panelRect->Size().y;
    // The rewards are only recorded here, without a tap; the event below is what makes the open
    // dialog look again and go on to 10003.
    for (const auto& task : a.currentAchi->achiTasks) a.RecordAchiTaskRewarded(task.id);
    game::EventManager::Instance().DispatchEvent(game::BuildGameDefine::EVEENT_ACHIEVEMENT_REWARDED, nullptr);
    h->Step(0.5);
    EXPECT_EQ(a.currentAchiId, 10003);
    EXPECT_EQ(dialog->_items.size(), 2u);
    EXPECT_GT(dialog->panelRect->Size().y, threeTasks);
}

TEST_F(AchievementDialogTest, TheArrowsMoveTheStrip) {
    Boot();
    StartGame();
    Open();
    engine::RectTransform* strip = Dialog()->topContent.Get();
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, 0);
    // Takes the slot from the strip's real width. The 13 has to match the number of titles in the
    // shipped table, as the slot is the width divided by n - 3, here a tenth.
    const float step = AchievementAlertUI::StripMoveTarget(0, false, 13, strip->GetRect().width);
    ASSERT_LT(step, 0);
    h->Tap(std::string(kDialog) + "/Panel/RightButton");
    h->Step(0.5);
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, step);
    // The first tap goes back to slot 0; the second finds the strip there and must leave it in
    // place.
    h->Tap(std::string(kDialog) + "/Panel/LeftButton");
    h->Step(0.5);
    h->Tap(std::string(kDialog) + "/Panel/LeftButton");
    h->Step(0.5);
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, 0);
}

}  // namespace
}  // namespace taskstest
