/*
 * Tests the offer to raise a freshly merged worker by watching an ad. Equal drops count down
 * doubleLevelUpStepCount until the dialog appears, and the ad's end then raises the worker that
 * the offer was made for. DropPair produces one counted drop, and OpenOffer shortens the countdown
 * to reach the dialog with a single one. The tests then vary what happens during the ad: success,
 * failure, or the worker being replaced.
 */
#include <gtest/gtest.h>

#include "game/common/BuildGameDefine.h"
#include "game/features/NoticeUI.h"
#include "game/merge/UpgradeWorkerAlertUI.h"
#include "tests/merge_views/MergeViewsFixture.h"

namespace merge_views_test {
namespace {

using game::UpgradeWorkerAlertUI;

class UpgradeTest : public MergeViewsFixture {
protected:
    static bool Showing(const std::string& id) { return game::UIManager::GetInstance().IsWindowShowing(id); }
    // Null until the dialog has been shown once, as it is looked up in the UI manager's cache.
    static UpgradeWorkerAlertUI* Dialog() {
        auto& cache = game::UIManager::GetInstance().uiCache;
        auto it = cache.find(UpgradeWorkerAlertUI::DialogId);
        return it == cache.end() ? nullptr : dynamic_cast<UpgradeWorkerAlertUI*>(it->second.Get());
    }
    // Two workers of that level at 0 and 1, views built; then the drop of 0 on 1.
    void DropPair(int level) {
        // The merged worker of the drop before may still be in slot 1, so both slots are emptied
        // first.
        board->DeleteItem(0);
        board->DeleteItem(1);
        Place(0, level);
        Place(1, level);
        board->RefreshGameboard();
        // The drag works on views, which need this frame to follow the new data.
        h->Frames(1);
        DragSlot(0, 1);
    }
    // A merge of two level-5 workers whose drop makes the offer due (discovered level 12: target 8).
    void OpenOffer() {
        logic().data.DiscoverLevel = 12;
        StartBoard();
        // One step left, so the next equal drop brings the offer.
        logic().doubleLevelUpStepCount = 1;
        DropPair(5);
        h->Step(0.4);  // the dialog's first frame and its opening
        ASSERT_TRUE(Showing(UpgradeWorkerAlertUI::DialogId));
    }
};

TEST_F(UpgradeTest, TheOfferComesAtTheTenthEqualDropThenAfterFifteenToTwenty) {
    logic().data.DiscoverLevel = 12;
    const int top = logic().maxWorkerLevel;
    StartBoard();
    int drops = 0;
    // Returns how many drops this call needed, or -1 if the limit was reached. The outer drops
    // count runs on over both calls, so the top-level pair comes only once, at the fifth drop.
    auto dropUntilOffer = [&](int limit) {
        for (int i = 1; i <= limit; ++i) {
            ++drops;
            // A refused top-level drop counts as well.
            DropPair(drops == 5 ? top : 1);
            h->Frames(2);
            if (drops == 5) {
                // The fu-cat draw's result is closed first.
                EXPECT_FALSE(FuCatResult().empty());
                game::UIManager::GetInstance().CloseDialog("CashProfit/CashProfitMergeResultAlertUI");
                h->Step(0.3);
            }
            if (Showing(UpgradeWorkerAlertUI::DialogId)) return i;
        }
        return -1;
    };
    EXPECT_EQ(dropUntilOffer(12), 10);
    // The offer has already set the next countdown, which the second round must match exactly. Its
    // limit of 25 lies above the largest value of 20.
    const int next = logic().doubleLevelUpStepCount;
    EXPECT_GE(next, 15);
    EXPECT_LE(next, 20);
    game::UIManager::GetInstance().CloseDialog(UpgradeWorkerAlertUI::DialogId);
    h->Step(0.3);
    EXPECT_EQ(dropUntilOffer(25), next);
}

TEST_F(UpgradeTest, TheAdRaisesTheWorkerInPlaceAndMarksTheBoard) {
    OpenOffer();
    UpgradeWorkerAlertUI* dialog = Dialog();
    // Two level-5 workers have merged into level 6 in slot 1, and the offer is to go from 6 to 8.
    EXPECT_EQ(dialog->originLevel, 6);
    EXPECT_EQ(dialog->objectLevel, 8);
    EXPECT_EQ(dialog->bigLevel->GetText(), "8");
    EXPECT_EQ(dialog->smallLevel->GetText(), "6");
    // Kept to show that the ad changes this very item and does not put a new one in its place.
    auto item = logic().GetItem(1);
    // Writing the merge now means the save found pending below belongs to the raise.
    logic().SaveGame(true);  // the merge itself is written
    int changes = 0;
    game::EventManager::Instance().AddEventListener(game::BuildGameDefine::EVENT_BOARD_WORKER_CHANGE,
                                                    [&] { ++changes; });

    Tap(dialog->btnComfirm->Owner());
    h->Step(0.5);
    EXPECT_EQ(ShownAds(), (std::vector<int>{UpgradeWorkerAlertUI::AdId}));
    EXPECT_EQ(logic().GetItem(1), item) << "raised in place";
    EXPECT_EQ(LevelAt(1), 8);
    EXPECT_EQ(View(1)->itemLevelTxt->GetText(), "8");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Showing(UpgradeWorkerAlertUI::DialogId));
    // The board's next periodic save writes the new level.
    EXPECT_TRUE(logic().shouldSave);
    // Long enough for the periodic save to come round, after which the stored game must contain
    // the level-8 id.
    h->Step(5.1);
    EXPECT_NE(engine::Settings::GetString("merge_game_data").find("\"ID\":\"" + std::to_string(Id(8)) + "\""),
              std::string::npos);
}

TEST_F(UpgradeTest, AFailedAdLeavesTheWorkerAndTheDialog) {
    OpenOffer();
    // Set only after the offer is open, so just the ad of this tap fails.
    FailAds();
    Tap(Dialog()->btnComfirm->Owner());
    h->Step(0.5);
    EXPECT_EQ(LevelAt(1), 6);
    EXPECT_TRUE(Showing(UpgradeWorkerAlertUI::DialogId));
    EXPECT_TRUE(Showing(game::NoticeUI::DialogId));
}

TEST_F(UpgradeTest, AWorkerGoneDuringTheAdIsNotRaised) {
    OpenOffer();
    Script::Set("ads.playSeconds", 0.5);
    Tap(Dialog()->btnComfirm->Owner());
    // The replacement has the same slot and the same level 6, so only the identity of the item can
    // tell that the offered worker is gone.
    board->DeleteItem(1);  // sold, merged or sent while the ad plays
    Place(1, 6);
    h->Step(2.0);
    EXPECT_EQ(LevelAt(1), 6);
    // The dialog closes even though nobody was raised.
    EXPECT_FALSE(Showing(UpgradeWorkerAlertUI::DialogId));
}

TEST_F(UpgradeTest, TheThreePicturesCycleTheirFramesInStep) {
    OpenOffer();
    UpgradeWorkerAlertUI* dialog = Dialog();
    // With the timer at zero, each step of 0.25 seconds below is one whole frame change.
    dialog->timer = 0;
    dialog->animtion_icon_index = {0, 1, 2};
    // Every index moves on by one and wraps after 2: 0, 1, 2 becomes 1, 2, 0, and the third change
    // is back at the start.
    const std::array<std::array<int, 3>, 3> expected{{{1, 2, 0}, {2, 0, 1}, {0, 1, 2}}};
    for (const auto& e : expected) {
        h->Step(0.25);
        EXPECT_EQ(dialog->animtion_icon_index, e);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(dialog->icons[k]->GetSprite(), dialog->animation_icon[e[k]]);
    }
}

}  // namespace
}  // namespace merge_views_test
