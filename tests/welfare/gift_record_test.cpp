/*
 * Runs the new-user gift, the prize dialogs and the welfare record list on a booted game, pressing
 * their buttons through the windows that UIManager holds in uiCache. Script values a test needs
 * are set before Boot; after that it waits with RunUntil or steps frames until a window can be
 * read. Windows are found by dialog id and read through their public fields, so a showing has to
 * come before each lookup. Outcomes are checked on the active state of scene objects, the recorded
 * usage events and the requests counted by the local server.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/features/NoticeUI.h"
#include "game/framework/UIManager.h"
#include "game/welfare/WelfareCenter.h"
#include "game/welfare/WelfareNewerRewardDialog.h"
#include "game/welfare/WelfarePrizeDialogs.h"
#include "game/welfare/WelfareRecordDialog.h"
#include "sim/server/CashRoutes.h"
#include "tests/support/Probes.h"
#include "tests/welfare/WelfareFixture.h"

namespace welfare {
namespace {

using game::UIManager;
using sim::server::Answer;

class GiftRecordTest : public WelfareTest {
protected:
    static UIManager& UI() { return UIManager::GetInstance(); }
    // Reads the cache, not the list of open windows, so a closed window can still come back from
    // here. Gives null when the id is absent, its entry is empty or the window is not a W; many
    // callers dereference the result at once and rely on having shown the window first.
    template <class W>
    static W* Window(const std::string& id) {
        auto it = UI().uiCache.find(id);
        if (it == UI().uiCache.end() || !it->second) return nullptr;
        return dynamic_cast<W*>(it->second.Get());
    }
    static bool Showing(const std::string& id) { return UI().IsWindowShowing(id); }
    template <class C>
    static bool Shown(const engine::Ref<C>& c) {
        // An empty reference counts as hidden.
        return c && c->Owner()->ActiveInHierarchy();
    }
    bool Shown(std::string_view path) const {
        engine::SceneObject* o = h->Find(path);
        return o && o->ActiveInHierarchy();
    }
    // A failed ASSERT_TRUE leaves only Press, as a fatal gtest failure returns from the function
    // it is in. The calling test goes on with the failure recorded.
    static void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }
};

// The main screen's gift: one video for the hot fragments, then into the welfare center; the gift goes
// once the task is used up.
TEST_F(GiftRecordTest, TheNewUserGiftPaysFragmentsForOneVideoAndLeadsIntoTheCenter) {
    // The switch has to be on before Boot, because the start-up decides whether the button shows;
    // with "0" it stays hidden.
    Script::Set("ab", {{"welfare_center", "1"}});
    Script::Set("ads.playSeconds", 0.2);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/MainUI/NewUserGiftButton"); }));
    h->Find("Canvas/MainUI/NewUserGiftButton")
        ->GetComponentInChildren<engine::Button>(true)
        ->onClick.Invoke();
    using game::WelfareNewerRewardDialog;
    ASSERT_TRUE(RunUntil([] { return Showing(WelfareNewerRewardDialog::DialogId); }));
    // A window can count as showing before its first frames have run, so two pass before its
    // button is pressed.
    h->Frames(2);
    EXPECT_EQ(test::Usage("NewGift_Enter_Click").size(), 1u);
    EXPECT_EQ(test::Usage("NewGift_Page_Show").size(), 1u);

    // The offer closes at once; the claim follows the video.
    Press(Window<WelfareNewerRewardDialog>(WelfareNewerRewardDialog::DialogId)->confirmBtnVideo);
    EXPECT_FALSE(Showing(WelfareNewerRewardDialog::DialogId));
    EXPECT_EQ(test::Usage("NewGift_Page_Click")[0].pairs[0],
              (std::pair<std::string, std::string>{"btn", "get"}));
    using game::WelfareNewerGetRewardDialog;
    ASSERT_TRUE(RunUntil([] { return Showing(WelfareNewerGetRewardDialog::DialogId); }));
    ASSERT_TRUE(Settle());
    h->Frames(2);
    auto* result = Window<WelfareNewerGetRewardDialog>(WelfareNewerGetRewardDialog::DialogId);
    ASSERT_EQ(result->itemCpts.size(), 3u);
    const std::vector<std::string> names = {"华为P40碎片", "智能手表碎片", "充电宝碎片"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shown(result->itemCpts[i]));
        EXPECT_EQ(result->itemCpts[i]->nameText->GetText(), names[i]);
    }
    EXPECT_EQ(test::Usage("NewGift_Get_Pop_Show").size(), 1u);
    EXPECT_FALSE(Shown("Canvas/MainUI/NewUserGiftButton")) << "the task is used up";

    Press(result->confirmBtn);
    // No frame is stepped after the press, so both the close and the opening of the center have to
    // happen within the click.
    EXPECT_FALSE(Showing(WelfareNewerGetRewardDialog::DialogId));
    EXPECT_TRUE(Showing(game::WelfareCenter::DialogId));
    EXPECT_EQ(test::Usage("NewGift_Get_Pop_Click").size(), 1u);
}

// Without an ad the notice shows, nothing is claimed, and the offer is gone all the same; cancel only
// closes.
TEST_F(GiftRecordTest, WithoutAVideoTheGiftClaimsNothing) {
    Script::Set("ab", {{"welfare_center", "1"}});
    Script::Set("ads.loadFails", true);
    Boot();
    using game::WelfareNewerRewardDialog;
    WelfareNewerRewardDialog::ShowDialog();
    h->Frames(2);
    Press(Window<WelfareNewerRewardDialog>(WelfareNewerRewardDialog::DialogId)->confirmBtnVideo);
    EXPECT_FALSE(Showing(WelfareNewerRewardDialog::DialogId));
    ASSERT_TRUE(RunUntil([] { return Showing(game::NoticeUI::DialogId); }));
    // Five more frames give a late claim time to reach the server; a count of zero read straight
    // after the notice would prove little.
    h->Frames(5);
    EXPECT_EQ(Requests(sim::server::kWelfareDoTaskPath), 0u);
    // Closing the offer does not use up the task; only a claim does.
    EXPECT_TRUE(ctl().HasNewUserTask());

    WelfareNewerRewardDialog::ShowDialog();
    h->Frames(2);
    Press(Window<WelfareNewerRewardDialog>(WelfareNewerRewardDialog::DialogId)->cancelBtn);
    EXPECT_FALSE(Showing(WelfareNewerRewardDialog::DialogId));
    // Pressing the video button logs this event too, with "get", so the cancel is read from the
    // last event and not from index 0.
    EXPECT_EQ(test::LastUsage("NewGift_Page_Click").pairs[0],
              (std::pair<std::string, std::string>{"btn", "quit"}));
}

// The prize dialogs show a tile per prize, three at most, and hide the rest.
TEST_F(GiftRecordTest, EachPrizeDialogShowsOneTilePerPrizeUpToThree) {
    Boot();
    // Adds each bool as 0 or 1. The generic parameter lets one lambda take the itemCpts of all
    // four dialog classes.
    auto shownTiles = [](const auto& tiles) {
        size_t n = 0;
        for (const auto& tile : tiles) n += Shown(tile);
        return n;
    };
    // Hides the dialog's class behind two functions, so that one loop can drive all four. shown
    // looks its window up anew at each call and dereferences it unchecked, so show and a few
    // frames must come first.
    struct Dialog {
        std::string id;
        std::function<void(const std::vector<game::WelfareCenterPrize>&)> show;
        std::function<size_t()> shown;
    };
    const std::vector<Dialog> dialogs = {
        {game::WelfareFragmentGetDialog::DialogId,
         [](const auto& p) { game::WelfareFragmentGetDialog::ShowDialog(p); },
         [&] {
             return shownTiles(
                 Window<game::WelfareFragmentGetDialog>(game::WelfareFragmentGetDialog::DialogId)->itemCpts);
         }},
        {game::WelfareSignSuccessDialog::DialogId,
         [](const auto& p) { game::WelfareSignSuccessDialog::ShowDialog(p); },
         [&] {
             return shownTiles(
                 Window<game::WelfareSignSuccessDialog>(game::WelfareSignSuccessDialog::DialogId)->itemCpts);
         }},
        {game::WelfareGiftBoxDialog::DialogId,
         [](const auto& p) { game::WelfareGiftBoxDialog::ShowDialog(p); },
         [&] {
             return shownTiles(
                 Window<game::WelfareGiftBoxDialog>(game::WelfareGiftBoxDialog::DialogId)->itemCpts);
         }},
        {game::WelfareNewerGetRewardDialog::DialogId,
         [](const auto& p) { game::WelfareNewerGetRewardDialog::ShowDialog(p); },
         [&] {
             return shownTiles(
                 Window<game::WelfareNewerGetRewardDialog>(game::WelfareNewerGetRewardDialog::DialogId)
                     ->itemCpts);
         }},
    };
    // The order one, none, five matters when a window is reused: zero must hide the tile left from
    // one, and five must bring tiles back. For five the expected count is min(5, 3) = 3.
    for (const Dialog& d : dialogs)
        for (size_t prizes : {size_t{1}, size_t{0}, size_t{5}}) {
            SCOPED_TRACE(d.id + " with " + std::to_string(prizes));
            // The parentheses pick the count-and-value constructor: five gives five equal prizes,
            // zero an empty list.
            d.show(std::vector<game::WelfareCenterPrize>(prizes, game::WelfareCenterPrize{"Watch", 2}));
            h->Frames(2);
            EXPECT_EQ(d.shown(), std::min<size_t>(prizes, 3));
            UI().CloseDialog(d.id);
            h->Frames(2);
        }
    // A gift tile shows the name without a count.
    auto* box = Window<game::WelfareGiftBoxDialog>(game::WelfareGiftBoxDialog::DialogId);
    // The dialog is closed by now, but its cached window keeps the tile of the last showing. The 2
    // passed with "Watch" must not turn up in the text.
    EXPECT_EQ(box->itemCpts[0]->nameText->GetText(), "智能手表碎片");
}

// The record rows follow the order list of each showing: missing rows are made a frame later, surplus
// ones hidden.
TEST_F(GiftRecordTest, TheRecordRowsFollowEachShowingsOrders) {
    Boot();
    // The day is a "0" followed by i + 1, so n = 3 ends in 01, 02 and 03. Keep n at nine or less,
    // or the day gets three digits.
    auto orders = [](int n) {
        Json list = Json::array();
        for (int i = 0; i < n; ++i)
            list.push_back(
                Json{{"id", std::to_string(i)}, {"created_at", "2026-12-0" + std::to_string(i + 1)}});
        return list;
    };
    using game::WelfareRecordDialog;
    // The answer is scripted before the dialog opens, because opening it asks for the orders.
    // recordList must match n exactly, which tells the new answer from the last one, while
    // itemList may be longer since older rows stay.
    auto show = [&](int n) {
        server().ScriptNext(sim::server::kOrderListPath, Answer::Data(orders(n)));
        UI().ShowDialog(WelfareRecordDialog::DialogId);
        ASSERT_TRUE(RunUntil([&] {
            auto* d = Window<WelfareRecordDialog>(WelfareRecordDialog::DialogId);
            return d && d->recordList.size() == static_cast<size_t>(n) &&
                   d->itemList.size() >= static_cast<size_t>(n);
        }));
        h->Frames(2);
    };
    // rows is the size itemList must have afterwards: the largest order count shown so far.
    struct Showing_ {
        int orders;
        size_t rows;
    };
    // Three orders make three rows, five add two more, and two orders leave five rows with the
    // last three hidden.
    for (const Showing_& c : std::vector<Showing_>{{3, 3}, {5, 5}, {2, 5}}) {
        SCOPED_TRACE(c.orders);
        show(c.orders);
        auto* dialog = Window<WelfareRecordDialog>(WelfareRecordDialog::DialogId);
        ASSERT_EQ(dialog->itemList.size(), c.rows);
        for (size_t i = 0; i < c.rows; ++i) {
            SCOPED_TRACE(i);
            // For {2, 5}, rows 0 and 1 must show and rows 2 to 4 must not. The text of a hidden
            // row is not checked, as it may belong to an earlier showing.
            const bool used = i < static_cast<size_t>(c.orders);
            EXPECT_EQ(Shown(dialog->itemList[i]), used);
            if (used) {
                EXPECT_EQ(dialog->itemList[i]->titleText->GetText(),
                          "申请时间：2026-12-0" + std::to_string(i + 1));
            }
        }
        Press(dialog->backBtn);
        h->Frames(2);
        EXPECT_FALSE(Showing(WelfareRecordDialog::DialogId));
    }
}

}  // namespace
}  // namespace welfare
