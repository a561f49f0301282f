/*
 * Drives the tower's build dialogs by tapping their buttons and checks the floors, coins, workers,
 * toasts and usage events that follow. SetUp creates a small tower scene; OpenSelection takes two
 * contents from the model, opens the choice dialog with them and keeps them in `a` and `b` for
 * later comparison. A test sets its A/B switch before opening a dialog and the wallet after it,
 * because the price is read from the open dialog. Model, dialog manager and usage record are
 * shared state, so a test that loops over cases resets what it counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "game/GameRegistration.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ParamMap.h"
#include "game/merge/ShopItemDatamodel.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameSelectionDialog.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorcontentSData.h"
#include "tests/main_screen/MainScreenFixture.h"

namespace mainscreen {
namespace {

using game::BuildGameDefine;
using Row = std::shared_ptr<const game::FloorcontentSData>;

// The tower scene (without floor views is enough: the model takes the new floor) and the dialogs.
class BuildDialogsTest : public MainScreenTest {
protected:
    void SetUp() override {
        engine::SceneObject* tower = engine::SceneObject::Create("BuildGame");
        engine::SceneObject::Create("building", tower);
        engine::SceneObject::Create("AnimationRoot", tower);
        tower->AddComponent<game::BuildGame>();
        h.Frames(2);
    }

    game::BuildGameLogic& Model() { return game::BuildGameLogic::Instance(); }

    // Opens the choice dialog with the first two available contents. `withB` false passes an empty
    // std::any for the second card, while the field `b` is still filled. The result is null when
    // no window opened or it has another type, so callers assert on it before use.
    game::BuildGameSelectionDialog* OpenSelection(bool withB = true) {
        auto contents = Model().GetAvailableFloorContent();
        EXPECT_GE(contents.size(), 2u);
        a = contents[0];
        b = contents[1];
        game::ParamMap param{
            {"selection_a", a}, {"selection_b", withB ? std::any(b) : std::any()}, {"isEnter", true}};
        auto* window = ui().ShowDialog(BuildGameDefine::DIALOG_BUILD_GAME_CHOICE, param, true);
        h.Step(0.5);  // the opening animation has ended
        return dynamic_cast<game::BuildGameSelectionDialog*>(window);
    }
    void Tap(const std::string& path) { h.Tap("Canvas/DialogRoot/BuildGameSelectionDialog/Panel/" + path); }
    bool ChoiceShowing() { return ui().IsWindowShowing(BuildGameDefine::DIALOG_BUILD_GAME_CHOICE); }
    // Gives 0 when the tower has no floor, which lets a test compare a refused build with 0
    // instead of handling a null floor.
    int TopContent() {
        auto top = Model().TopFloor();
        return top ? top->floorContentID : 0;
    }

    Row a, b;
};

// One row of the card B test: the A/B switch value, the wallet relative to the price, and whether
// a floor must appear and carry the income flag.
struct ChoiceBCase {
    const char* adType;
    int coinsOverSpend;  // the wallet before the confirm: spend + this
    bool builds;
    bool flagged;
};

class ChoiceBTest : public BuildDialogsTest, public ::testing::WithParamInterface<ChoiceBCase> {};

TEST_P(ChoiceBTest, ChoiceBBuildsByItsSwitch) {
    const ChoiceBCase& c = GetParam();
    SetAb({{"building_ad_type", c.adType}});
    game::BuildGameSelectionDialog* dialog = OpenSelection();
    ASSERT_NE(dialog, nullptr);
    game::BigInteger spend = dialog->spend;
    EXPECT_GT(spend, game::BigInteger(0));
    // The wallet is set relative to the price so that the rows hold for any price. With a price of
    // 500, an offset of 0 gives 500, just enough, and -1 gives 499, one coin short.
    game::BigInteger start = spend + game::BigInteger(c.coinsOverSpend);
    Model().currency.coins = start;

    Tap("SelectionB");
    EXPECT_EQ(dialog->selection_status, 1);
    EXPECT_EQ(UsageCount("Build_Select_Type_click"), 1);
    std::string adType = c.adType;
    // Switch \"0\" shows the ad content on the confirm button. The other values use the normal
    // text: the price with its unlock wording for \"1\", the plain confirm wording for \"2\".
    EXPECT_EQ(dialog->comfirmButtonContent_AD->ActiveSelf(), adType == "0");
    std::string label = adType == "1" ? game::CurrencyManager::GetSuffix(spend) + "资金解锁" : "确定";
    if (adType != "0") {
        EXPECT_EQ(dialog->comfirmButtonContent_normal->GetText(), label);
    }
    Tap("BtnComfirm");
    h.Step(2.0);  // a rewarded ad plays and closes

    // A refused confirm must leave the tower without a floor and the dialog open; a successful one
    // puts card B's content on top and closes the dialog.
    EXPECT_EQ(TopContent(), c.builds ? b->id : 0);
    EXPECT_EQ(ChoiceShowing(), !c.builds);
    auto top = Model().TopFloor();
    // The null check makes a missing floor count as unflagged, so the row where nothing is built
    // compares false with false.
    EXPECT_EQ(top && top->hasFlag(game::FloorData::FLAG_INCOME_INCREASE), c.flagged);
    if (c.flagged) {  // saved at once
        EXPECT_NE(engine::Settings::GetString("BUILDINGS_DATA").find("INCOME_INCREASE"), std::string::npos);
    }
    bool paysCoins = adType == "1";
    // Coins are taken only under switch \"1\" and only if the floor was built. There the wallet
    // equals the price, so it ends at 0; in the other rows it keeps its starting amount.
    EXPECT_EQ(Model().currency.coins, paysCoins && c.builds ? start - spend : start);
    // Checked without a condition, so the click must be recorded, and the toast below shown, even
    // when the confirm is refused for lack of coins.
    EXPECT_EQ(LastPairs("Build_Select_Pop_Click"),
              (std::vector<std::pair<std::string, std::string>>{{"level", "1"}, {"source", "enter"}}));
    EXPECT_EQ(LastToast(), "工人等级越高，盖楼越快哦");
}

// In order: an ad builds a flagged floor; enough coins build an unflagged one; one coin too few
// builds nothing; switch \"2\" builds an unflagged floor for free.
INSTANTIATE_TEST_SUITE_P(Switch, ChoiceBTest,
                         ::testing::Values(ChoiceBCase{"0", 0, true, true}, ChoiceBCase{"1", 0, true, false},
                                           ChoiceBCase{"1", -1, false, false},
                                           ChoiceBCase{"2", 0, true, false}));

TEST_F(BuildDialogsTest, CoinChoiceNamesItsPriceAndOneContentHidesCardB) {
    SetAb({{"building_ad_type", "1"}});
    game::BuildGameSelectionDialog* dialog = OpenSelection(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->selectionB->ActiveSelf());
    EXPECT_EQ(dialog->comfirmButtonContent_normal->GetText(), "确定");
    // Card B is hidden and cannot be tapped, so its state is set directly to read the price label.
    // The status goes back to 0 before the confirm, because the test expects content `a` to be
    // built.
    dialog->SetSelectionStatus(1);
    EXPECT_EQ(dialog->comfirmButtonContent_normal->GetText(),
              game::CurrencyManager::GetSuffix(dialog->spend) + "资金解锁");
    dialog->SetSelectionStatus(0);
    Tap("BtnComfirm");
    EXPECT_EQ(TopContent(), a->id);
    EXPECT_FALSE(ChoiceShowing());
}

TEST_F(BuildDialogsTest, FreeWorkerWaitsInThePoolWithoutABoardAndTheNoticeCloses) {
    ui().ShowDialog(BuildGameDefine::DIALOG_BUILD_NO_WORKER, 2, true);
    h.Step(0.5);
    auto* text = h.Find("Canvas/DialogRoot/BuildNoWorkerNoticeUI/Panel/BtnGetWorker/ButtonText")
                     ->GetComponent<engine::Text>();
    EXPECT_EQ(text->GetText(), "领2级工人");
    h.Tap("Canvas/DialogRoot/BuildNoWorkerNoticeUI/Panel/BtnGetWorker");
    h.Step(2.0);
    // The pool must hold exactly the id of the shop's level 2 worker, the same level that was
    // passed to the dialog and appears on its button.
    auto model = game::WorkShopManager::Instance().GetBuyModelWithLevel(2);
    ASSERT_TRUE(model);
    EXPECT_EQ(Model().data->workerPool, std::vector<int>{model->id});
    EXPECT_EQ(LastToast(), "您的2级工人已发放");
    EXPECT_FALSE(ui().IsWindowShowing(BuildGameDefine::DIALOG_BUILD_NO_WORKER));
    EXPECT_EQ(UsageCount("Build_FreeWorker_Click"), 1);
}

TEST_F(BuildDialogsTest, ResultConfirmedInTheGuideLeadsTheGuideOnAndOpensNoRedPacket) {
    int guideClicks = 0;
    // The listener holds a reference to the local counter and is registered under `this`. It has
    // to be removed by that same key before the test returns, or a later event would write to a
    // dead variable.
    game::EventManager::Instance().AddEventListener(
        BuildGameDefine::EVENT_GUIDE_BUILD_COM_CLICK, [&] { ++guideClicks; }, this);
    // Switched on before the dialog is shown, so the guide is already running when it opens and
    // when it is confirmed.
    inGuide = true;
    ui().ShowDialog(BuildGameDefine::DIALOG_BUILD_GAME_RESULT, game::ParamMap{{"ID", 1}}, true);
    h.Step(1.0);  // the panel lands and the confirm button grows in
    h.Tap("Canvas/DialogRoot/BuildGameResultDialog/Panel/BtnComfirm");
    EXPECT_EQ(guideClicks, 1);
    EXPECT_FALSE(ui().IsWindowShowing(BuildGameDefine::DIALOG_BUILD_GAME_RESULT));
    EXPECT_FALSE(ui().IsWindowShowing(BuildGameDefine::DIALOG_RED_PACKET_BOX_ANIMATE));
    EXPECT_FALSE(h.Find("Canvas/DialogRoot/BuildGameResultDialog/Panel/CashProfitUI")->ActiveSelf());
    game::EventManager::Instance().RemoveEventListeners(this);
}

// A second tap on a closing dialog, or while its ad plays, grants nothing more; coins pay only for a
// floor that was started.
TEST_F(BuildDialogsTest, ADoubleConfirmBuildsAndPaysOnce) {
    struct Case {
        const char* adType;
        bool floorAlreadyBuilding;
        int floorsAfter;
        bool pays;
    } cases[] = {{"1", false, 1, true}, {"1", true, 1, false}, {"0", false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.adType) + (c.floorAlreadyBuilding ? " building" : ""));
        SetAb({{"building_ad_type", c.adType}});
        // Each case starts with an empty tower; otherwise the floor of the case before would be
        // included in the floor count.
        Model().data->Floors.clear();
        game::BuildGameSelectionDialog* dialog = OpenSelection();
        ASSERT_NE(dialog, nullptr);
        // The floor is started after the dialog opened, so the confirm meets a tower that is
        // already building: the count stays at 1 and no coins are taken.
        if (c.floorAlreadyBuilding) {
            ASSERT_TRUE(Model().NewFloor(a->id));
        }
        // Twice the price makes a second payment possible and therefore visible. With a price of
        // 500 the wallet starts at 1000 and must end at 500; paying twice would leave 0.
        game::BigInteger start = dialog->spend * game::BigInteger(2);
        Model().currency.coins = start;
        Tap("SelectionB");
        // The two taps follow each other with no time step between them, so the second arrives
        // before the dialog or ad has had its time to finish.
        Tap("BtnComfirm");
        Tap("BtnComfirm");
        h.Step(2.0);  // an ad plays and closes
        EXPECT_EQ(static_cast<int>(Model().Stroreys().size()), c.floorsAfter);
        EXPECT_EQ(Model().currency.coins, c.pays ? start - dialog->spend : start);
        EXPECT_EQ(UsageCount("Build_Select_Pop_Click"), 1);
        EXPECT_FALSE(ChoiceShowing());
        // Emptied after each case, so that the click count of 1 holds for the next case alone.
        PlatformRecord::Clear();
    }
}

TEST_F(BuildDialogsTest, ADoubleTapOnTheFreeWorkerGivesOneWorker) {
    ui().ShowDialog(BuildGameDefine::DIALOG_BUILD_NO_WORKER, 2, true);
    h.Step(0.5);
    h.Tap("Canvas/DialogRoot/BuildNoWorkerNoticeUI/Panel/BtnGetWorker");
    // The second tap comes before time is stepped on, and it must add neither a worker nor a click
    // event.
    h.Tap("Canvas/DialogRoot/BuildNoWorkerNoticeUI/Panel/BtnGetWorker");
    h.Step(2.0);
    EXPECT_EQ(Model().data->workerPool.size(), 1u);
    EXPECT_EQ(UsageCount("Build_FreeWorker_Click"), 1);
}

}  // namespace
}  // namespace mainscreen
