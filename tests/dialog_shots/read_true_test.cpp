// Screens that read true in the running game: an empty withdraw record list says so, and placeholder
// pictures name only what a player tells apart (backgrounds, bands and frames are plain colour).

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/text/Format.h"
#include "game/cash/CashController.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GameEventAleartUI.h"
#include "game/features/GameEventManager.h"
#include "game/framework/ParamMap.h"
#include "game/tower/BuildGameLogic.h"
#include "game/welfare/WelfarePrizeDialogs.h"
#include "sim/server/CashRoutes.h"
#include "sim/server/GameServer.h"
#include "tests/dialog_shots/ShotsFixture.h"
#include "tests/support/Probes.h"

namespace shots {
namespace {

using game::BuildGameDefine;
using Texts = std::vector<std::string>;

// Builds the draw list for the whole 1080x1920 screen and keeps the text of its Label commands, in
// list order with repeats. It reads whatever is up at the moment of the call, so a dialog must
// have opened and settled first.
std::vector<std::string> DrawnLabels() {
    std::vector<std::string> labels;
    for (const engine::DrawCommand& c : engine::DrawList::Build(1080, 1920))
        if (c.kind == engine::DrawCommand::Kind::Label) labels.push_back(c.label);
    return labels;
}

// Matches whole strings only: "rank_medal_1" is not found in a label that merely contains it.
bool Has(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Each case scripts the server's order list, opens the history and compares the texts seen under
// the Empty object. The second case guards against a notice that stays up when there are rows.
TEST_F(ShotsTest, TheWithdrawRecordsSayWhenThereAreNone) {
    const std::string records = "Canvas/DialogRoot/CashWithdrawRecordDialog/Panel/";
    struct Case {
        const char* name;
        nlohmann::ordered_json orders;
        // The texts that must be seen under Empty; an empty list means that no text may show
        // there.
        Texts empty;
    } cases[] = {
        {"no orders", nlohmann::ordered_json::array(), Texts{"暂无提现记录"}},
        {"one order",
         nlohmann::ordered_json::array({{{"amount", 30},
                                         {"status", 7},
                                         {"created_at", "2026-01-01 10:00:00"},
                                         {"updated_at", "2026-01-01 12:00:00"}}}),
         Texts{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the history opens, so that the answer is waiting when the list is asked for.
        h->Server()->ScriptNext(sim::server::kOrderListPath, sim::server::Answer::Data(c.orders));
        game::CashController::GetInstance().OpenCashHistory();
        ASSERT_TRUE(RunUntil([] { return ShowingWindow(BuildGameDefine::DIALOG_CASH_WITHDRAW_RECORD); }, 5));
        Settle();
        h->Step(0.2);  // the rows are made at the end of a frame
        EXPECT_EQ(test::SeenTextsIn(h->Find(records + "Empty")), c.empty);
        // Without closing, the next case's wait could be met at once by the window of this one.
        CloseAll();
    }
}

TEST_F(ShotsTest, BackgroundsBandsAndFramesDrawWithoutTheirSpriteNames) {
    game::UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_BUILD_GAME_RANKING_NEW,
                                              game::ParamMap{}, true);
    ASSERT_TRUE(RunUntil([] { return ShowingWindow(BuildGameDefine::DIALOG_BUILD_GAME_RANKING_NEW); }, 5));
    Settle();
    std::vector<std::string> labels = DrawnLabels();
    for (const char* backdrop : {"rank_bg_other", "rank_bg_top3", "rank_unfold_other", "rank_btn_sel"})
        EXPECT_FALSE(Has(labels, backdrop)) << backdrop;
    // Also keeps the checks above from passing on nothing: with no labels drawn at all, every
    // backdrop name would be absent too.
    EXPECT_TRUE(Has(labels, "rank_medal_1")) << "a medal is told apart by its name";
}

// Runs every event twice, once per option, each time from a fresh showing, and inspects the layout
// before the choice (the story) and after it (the results).
TEST_F(ShotsTest, EveryEventsStoryAndResultsLayOutCleanly) {
    game::GameEventManager* events = game::GameEventManager::Instance();
    ASSERT_TRUE(events && !events->eventList.empty());
    const std::string& id = BuildGameDefine::DIALOG_GAME_EVENT;
    for (size_t e = 0; e < events->eventList.size(); ++e)
        for (int option : {1, 2}) {
            // Options count from 1 and events from 0, so the first event's second option is
            // "GameEvent0-option2". Both inspections of a pass report under this one name.
            const std::string name = "GameEvent" + std::to_string(e) + "-option" + std::to_string(option);
            SCOPED_TRACE(name);
            game::UIManager::GetInstance().ShowDialog(
                id, game::ParamMap{{"eventModel", events->eventList[e]}}, true);
            ASSERT_TRUE(RunUntil([&] { return ShowingWindow(id) != nullptr; }, 5));
            h->Step(0.4);
            // The cast gives null if the window is of another type, and the assert then ends the
            // test before the pointer is used.
            auto* dialog = dynamic_cast<game::GameEventAleartUI*>(ShowingWindow(id));
            ASSERT_TRUE(dialog);
            ExpectClean(name, Inspect(dialog->Owner()));
            dialog->ChooseOption(option);
            h->Step(0.4);
            ExpectClean(name, Inspect(dialog->Owner()));
            CloseAll();
        }
}

TEST_F(ShotsTest, TheFloorBuiltDialogsProfitLineReadsTheProfitCatsProgress) {
    // The cached value counts hundredths of a percent: 1234 becomes 12.34 and reads "12.34%".
    // Dividing by 100.0 keeps the fraction; an integer division would give "12.00%".
    const int exp = game::CashProfitController::GetInstance().userExpCache();
    // At 0 the expected text would be "0.00%", which could not tell real progress from none.
    ASSERT_GT(exp, 0) << "the start-up's query brought the server's progress";
    const std::string expected = engine::Format::Compose("{0:N2}%", exp / 100.0);
    for (int showing = 1; showing <= 2; ++showing) {  // the dialog is cached: its second showing too
        SCOPED_TRACE(showing);
        auto contents = game::BuildGameLogic::Instance().GetAvailableFloorContent();
        ASSERT_FALSE(contents.empty());
        game::UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_BUILD_GAME_RESULT,
                                                  game::ParamMap{{"ID", contents[0]->id}}, true);
        ASSERT_TRUE(RunUntil([] { return ShowingWindow(BuildGameDefine::DIALOG_BUILD_GAME_RESULT); }, 5));
        h->Step(2.0);  // the panel drops in and its bar fills
        // Compares the complete list of texts, so a second text under Title fails as well as a
        // wrong figure.
        EXPECT_EQ(
            test::SeenTextsIn(h->Find("Canvas/DialogRoot/BuildGameResultDialog/Panel/CashProfitUI/Title")),
            Texts{expected});
        CloseAll();
    }
}

// Two prizes go in, and the pieces fill in the order given: "Prop" with 2 reads "x2" on Piece1,
// "P40" with 3 reads "x3" on Piece2, and Piece3 is left over.
TEST_F(ShotsTest, TheWelfareFragmentDialogSaysHowManyFragmentsWereWon) {
    // The prizes' pictures live on the game's picture host, which never answers here.
    game::WelfareFragmentGetDialog::ShowDialog({{"Prop", 2}, {"P40", 3}});
    ASSERT_TRUE(RunUntil([] { return ShowingWindow(BuildGameDefine::DIALOG_WELFARE_FRAGMENT_GET); }, 5));
    Settle();
    const std::string pieces = "Canvas/DialogRoot/WelfareFragmentGetDialog/Panel/Mask/Pieces/";
    EXPECT_EQ(test::SeenTextsIn(h->Find(pieces + "Piece1/Image")), Texts{"x2"});
    EXPECT_EQ(test::SeenTextsIn(h->Find(pieces + "Piece2/Image")), Texts{"x3"});
    // ActiveSelf reads the piece's own flag, so a hidden parent cannot make this pass; the spare
    // piece itself has to be switched off.
    EXPECT_FALSE(h->Find(pieces + "Piece3")->ActiveSelf());
}

}  // namespace
}  // namespace shots
