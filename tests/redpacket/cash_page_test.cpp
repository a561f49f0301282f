// The cash-value challenge in the running game: the top bar's entry, the page's first free claim, claims
// behind the video up to the daily limit, the claim dialog refreshing the page, and the rank rows.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ButtonEx.h"
#include "game/framework/GameUtils.h"
#include "game/framework/UIUtils.h"
#include "game/redpacket/RedCashPacketDialog.h"
#include "game/redpacket/RedCashRankItem.h"
#include "game/redpacket/RedCashValueManager.h"
#include "game/redpacket/RedCashValuePage.h"
#include "tests/redpacket/game_fixture.h"

namespace rpgame_test {
namespace {

using game::RedCashPacketDialog;
using game::RedCashRankItem;
using game::RedCashValueManager;
using game::RedCashValuePage;
using Pair = std::pair<std::string, std::string>;

// The fixture starts every test in the game scene with the challenge switched on. A test opens the
// page through the real top bar entry, presses its buttons, and then lets the faked video run,
// because a claim made with a button counts only once the video has closed.
class CashPageTest : public GameTest {
protected:
    void SetUp() override {
        // Scripted before the start, so the running game finds the switch on from the outset.
        Script::Set("ab", {{"has_red_cash", "1"}});
        // A fatal failure inside StartGame leaves only that function; the wrapper makes SetUp stop
        // too.
        ASSERT_NO_FATAL_FAILURE(StartGame());
    }
    static RedCashValueManager& M() { return RedCashValueManager::Instance(); }

    // Returns null when the entry is missing, so each caller asserts on the page before using it.
    // An entry that is there but hidden records a failure and is still pressed.
    RedCashValuePage* OpenFromTopBar() {
        engine::SceneObject* entry = game::GameUtils::DeepFindChild(h->Find("Canvas/MainUI"), "RedCashBtn");
        EXPECT_TRUE(entry && entry->ActiveInHierarchy()) << "the entry shows with the switch on";
        if (!entry) return nullptr;
        entry->GetComponent<engine::Button>()->Press();
        h->Frames(2);
        return Window<RedCashValuePage>(RedCashValuePage::DialogPath);
    }
    // A new run of the program `seconds` later, back into the game scene.
    void ComeBack(double seconds) {
        // A page pointer taken before the restart belongs to the earlier run, so the caller has to
        // open the page again.
        h->Restart(seconds);
        ASSERT_NO_FATAL_FAILURE(StartGame());
    }
    // Answers false for a missing entry as well as a hidden one and records no failure, which lets
    // a test check that the entry has gone.
    static bool EntryShown(test::Harness& h) {
        engine::SceneObject* entry = game::GameUtils::DeepFindChild(h.Find("Canvas/MainUI"), "RedCashBtn");
        return entry && entry->ActiveInHierarchy();
    }
    // Plays the faked video to its close.
    void Video() { h->Step(0.2); }
    static std::string MyRow(RedCashValuePage* page) {
        for (auto& row : page->_items)
            if (auto* item = row->GetComponent<RedCashRankItem>(); item && TextOf(item->nameText) == "我自己")
                return TextOf(item->valueText);
        return "<none>";
    }
};

TEST_F(CashPageTest, FirstOpeningMakesAFreeClaimAndShowsTheRankList) {
    EXPECT_TRUE(M().IsFirstOpen());
    RedCashValuePage* page = OpenFromTopBar();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Usage("Money_100_Enter_Click").size(), 1u);
    EXPECT_FALSE(M().IsFirstOpen()) << "the start date is stored";
    // Index 1 means that opening the page claimed the first table row by itself, with no video.
    EXPECT_EQ(M().currentModel.currentIndex, 1);
    auto shown = Usage("Money_100_Page_Show");
    ASSERT_EQ(shown.size(), 1u);
    // The six days count from midnight of the opening day, so on that day more than five but less
    // than six days are left, and the whole days give 5.
    EXPECT_EQ(shown[0].pairs, (std::vector<Pair>{{"num", "28.88"}, {"day", "5"}}));

    ASSERT_EQ(page->_items.size(), 10u);
    EXPECT_EQ(MyRow(page), "28.88元");
    // The gap to the goal of 100: 100 - 28.88 = 71.12.
    EXPECT_EQ(TextOf(page->sliderText), "仅差71.12元");
    h->Step(1.5);
    EXPECT_EQ(TextOf(page->cashText), "28.88<size=42>元</size>");
    EXPECT_EQ(TextOf(page->dayText), "5天后现金失效");
    EXPECT_EQ(TextOf(page->buttonText), "领更多现金");
    EXPECT_EQ(TextOf(page->bottomBtnText), "领现金冲榜");

    Press(page->cashButton);
    h->Frames(2);
    auto* dialog = Window<RedCashPacketDialog>(RedCashPacketDialog::DialogPath);
    ASSERT_NE(dialog, nullptr);
    // These are the two default masked ids, which hold until a later day draws new ones.
    EXPECT_EQ(TextOf(dialog->firstText), "用户83****67成功提现100元");
    EXPECT_EQ(TextOf(dialog->secondText), "用户88****77成功提现100元");
    EXPECT_EQ(Usage("Money_100_Cash_Click").size(), 1u);
    EXPECT_EQ(Usage("Money_100_Cash_Pop_Show").size(), 1u);
}

TEST_F(CashPageTest, ClaimsWaitForTheVideoAndStopAtTheDailyLimit) {
    RedCashValuePage* page = OpenFromTopBar();
    ASSERT_NE(page, nullptr);
    Press(page->topGetBtn);
    EXPECT_EQ(M().currentModel.currentIndex, 1) << "the claim waits for the video's close";
    Video();
    EXPECT_EQ(M().currentModel.currentIndex, 2);
    // The toast names the amount of this claim alone, while the player's row below shows the sum:
    // 28.88 + 12.66 = 41.54.
    EXPECT_EQ(Toast(), "恭喜你又获得12.66元现金");
    auto click = Usage("Money_100_Get_Click");
    ASSERT_EQ(click.size(), 1u);
    // "time" is today's count with this claim included. It is 2 because the free claim at opening
    // counts as the first.
    EXPECT_EQ(click[0].pairs, (std::vector<Pair>{{"btn", "get"}, {"time", "2"}}));
    EXPECT_EQ(MyRow(page), "41.54元");

    // Setting the count from 2 to 14 stands in for twelve more videos. The table index stays at 2,
    // so the next claim still takes row 3.
    M().todayCount = 14;
    Press(page->bottomGetBtn);
    Video();
    EXPECT_EQ(M().TodayCount(), 15);
    EXPECT_EQ(test::LastUsage("Money_100_Get_Click").pairs,
              (std::vector<Pair>{{"btn", "rank"}, {"time", "15"}}));
    EXPECT_EQ(TextOf(page->buttonText), "明日再来");
    EXPECT_EQ(TextOf(page->bottomBtnText), "明日再来");
    EXPECT_EQ(page->buttonText->GetColor(), game::UIUtils::HexColor2Color("ffffff"));
    EXPECT_FALSE(page->topGetBtn->Interactable());
    EXPECT_FALSE(page->redPacket->ActiveSelf());

    int index = M().currentModel.currentIndex;
    // Called directly because the top button no longer reacts. Running the video's time afterwards
    // would bring a wrongly started claim to light.
    page->GetCashClick(true);
    Video();
    EXPECT_EQ(M().currentModel.currentIndex, index) << "no video and no claim past the limit";

    // The last day: 20 hours left.
    M().startDate = engine::Clock::UnixSeconds() - (6 * 24 - 20) * 3600;
    // The start now lies 144 - 20 = 124 hours back. Assigning the field does not redraw the page,
    // hence the refresh, and the buttons stop promising a tomorrow that the challenge no longer
    // has.
    page->RefreshData(M().currentModel.currentValue);
    EXPECT_EQ(TextOf(page->buttonText), "今日次数已用完");
    EXPECT_EQ(TextOf(page->bottomBtnText), "今日次数已用完");
}

TEST_F(CashPageTest, AFailedVideoShowsTheNoticeAndClaimsNothing) {
    RedCashValuePage* page = OpenFromTopBar();
    ASSERT_NE(page, nullptr);
    // Scripted once the page is open, because opening it preloads an ad. Failing the loads alone
    // would leave that ad ready to play.
    Script::Set("ads.allowRequestMaterial", true);
    Script::Set("ads.loadFails", true);
    Script::Set("ads.cache.1000446", false);  // the page preloaded one
    Press(page->topGetBtn);
    h->Step(0.5);
    EXPECT_TRUE(Showing(game::NoticeUI::DialogId));
    EXPECT_EQ(M().currentModel.currentIndex, 1);
    // The one claim counted is the free one from the opening.
    EXPECT_EQ(M().TodayCount(), 1);
}

TEST_F(CashPageTest, TheDialogsClaimRefreshesThePageAndThePageDropsItsListener) {
    RedCashValuePage* page = OpenFromTopBar();
    ASSERT_NE(page, nullptr);
    Press(page->cashButton);
    h->Frames(2);
    auto* dialog = Window<RedCashPacketDialog>(RedCashPacketDialog::DialogPath);
    ASSERT_NE(dialog, nullptr);
    Press(dialog->getButton);
    Video();
    EXPECT_EQ(M().currentModel.currentIndex, 2);
    EXPECT_EQ(test::LastUsage("Money_100_Get_Click").pairs,
              (std::vector<Pair>{{"btn", "alert"}, {"time", "2"}}));
    EXPECT_EQ(MyRow(page), "41.54元") << "the page below follows the dialog's claim";
    Press(dialog->closeButton);
    h->Frames(1);
    EXPECT_FALSE(Showing(RedCashPacketDialog::DialogPath));

    auto& events = game::EventManager::Instance();
    // Other objects may listen to the same event, so the test compares the count before and after
    // instead of expecting a fixed number.
    size_t listening = events.ListenerCount(game::BuildGameDefine::EVENT_REDCASH_GET_EVENT);
    EXPECT_GE(listening, 1u);
    // The cache entry goes first, or the UI manager would keep a destroyed page under this path.
    // The immediate destroy lets the listener count be read on the next line.
    UI().uiCache.erase(RedCashValuePage::DialogPath);
    engine::SceneObject::DestroyImmediate(page->Owner());
    EXPECT_EQ(events.ListenerCount(game::BuildGameDefine::EVENT_REDCASH_GET_EVENT), listening - 1);
}

TEST_F(CashPageTest, TheChallengeRunsOverRestartsAndItsEntryGoesAfterSixDays) {
    RedCashValuePage* page = OpenFromTopBar();
    ASSERT_NE(page, nullptr);
    // The day is brought to its limit so that the zero after the restart can come only from the
    // change of date.
    M().todayCount = 14;
    Press(page->topGetBtn);
    Video();
    ASSERT_EQ(M().TodayCount(), 15);

    ASSERT_NO_FATAL_FAILURE(ComeBack(5 * 24 * 3600));  // the last day of the six
    EXPECT_TRUE(EntryShown(*h));
    EXPECT_EQ(M().TodayCount(), 0) << "a new day gives new claims";
    // A new day resets the count but not the progress through the table.
    EXPECT_EQ(M().currentModel.currentIndex, 2);
    page = OpenFromTopBar();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(M().currentModel.currentIndex, 2) << "only the first opening claims for free";
    EXPECT_EQ(TextOf(page->buttonText), "领更多现金");
    h->Step(1.5);
    EXPECT_EQ(M().GetDateStyle(), game::DateStyle::HMsecond);
    // The time in front moves with the clock, so only the fixed end of the text is matched.
    EXPECT_NE(TextOf(page->dayText).find("后现金失效"), std::string::npos) << TextOf(page->dayText);

    ASSERT_NO_FATAL_FAILURE(ComeBack(24 * 3600));
    EXPECT_TRUE(M().RedCashOutOfTime());
    EXPECT_FALSE(EntryShown(*h)) << "the top bar drops the entry once the six days are over";
}

TEST_F(CashPageTest, RankRowsShowPlaceNameAndValue) {
    RedCashValuePage* page = OpenFromTopBar();
    ASSERT_NE(page, nullptr);
    auto* item = page->_items[0]->GetComponent<RedCashRankItem>();
    ASSERT_NE(item, nullptr);
    // Places 1 and 3 carry a medal and place 4 a number. The value drops trailing zeros, so 12.0
    // reads "12元", and the player's own row has its own background.
    struct Case {
        float value;
        int place;
        bool me;
        const char* text;
        bool medal;
        const char* bg;
    } cases[] = {
        {12.5f, 1, false, "12.5元", true, "f7f7f6"},
        {12.0f, 3, true, "12元", true, "ff6c4928"},
        {12.34f, 4, false, "12.34元", false, "f7f7f6"},
    };
    // One row object takes all three cases in turn, so each update must also undo the last: the
    // third case brings back the plain background and swaps the medal for the number.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        game::CashRankValueData data;
        data.name = "王**";
        data.cashValue = c.value;
        data.isMe = c.me;
        item->UpdateItem(data, c.place);
        EXPECT_EQ(TextOf(item->valueText), c.text);
        EXPECT_EQ(TextOf(item->nameText), "王**");
        EXPECT_EQ(Shown(item->rankImage), c.medal);
        EXPECT_EQ(Shown(item->rankText), !c.medal);
        // The place is written even while a medal hides the text.
        EXPECT_EQ(TextOf(item->rankText), std::to_string(c.place));
        EXPECT_EQ(item->bgImage->GetColor(), game::UIUtils::HexColor2Color(c.bg));
    }
}

}  // namespace
}  // namespace rpgame_test
