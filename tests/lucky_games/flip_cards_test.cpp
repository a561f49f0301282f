// The flip-card page on the game scene: opened by the tower's card bubble, free once a day and after a
// video later that day, a pick that reports the task and draws, the cards' faces, and the retry of a
// failed draw.

#include "engine/core/Clock.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/lottery/Lottery.h"
#include "game/lottery/OverturnCard.h"
#include "game/lottery/OverturnCardView.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameBubble.h"
#include "game/tower/BuildGameBubbleManager.h"
#include "game/tower/GameManager.h"
#include "tests/lucky_games/LuckyGamesFixture.h"

namespace lucky {
namespace {

using game::CardState;
using game::OverturnCard;
using game::OverturnCardView;

const std::string kPage = "Canvas/DialogRoot/OverturnCardView";
const std::string kTask = "/selvarn/lucky/new/building/lucky-draw-2/do-task";
const std::string kPlay = "/selvarn/lucky/new/building/lucky-draw-2/play";

class FlipCardsTest : public LuckyGamesTest {
protected:
    OverturnCardView* Page() {
        engine::SceneObject* o = h->Find(kPage);
        return o && !o->IsDestroying() ? o->GetComponent<OverturnCardView>() : nullptr;
    }
    OverturnCard* Card(int i) { return Page() ? Page()->cardArray[static_cast<size_t>(i)].Get() : nullptr; }
    std::string CardTitle(int i) {
        return TextAt(kPage + "/Cards/Card" + std::to_string(i) + "/Back/BackTitle");
    }
    void OpenPage() {
        UI().ShowDialog(game::BuildGameDefine::DIALOG_OVER_TURN_CARD, {}, false);
        h->Step(0.1);
        ASSERT_NE(Page(), nullptr);
    }
    size_t RewardedShows(int id) {
        size_t n = 0;
        for (const auto& call : sim::android::PlatformRecord::Calls("showIncentive"))
            n += call.args.size() > 1 && call.args[1].AsInt() == id;
        return n;
    }
    // Start, then wait for the cards to take taps (after the video when one is due).
    void StartGame() {
        h->Tap(kPage + "/StartButton");
        ASSERT_TRUE(Until([&] { return Page() && Page()->_step == OverturnCardView::STEP_CHOOSE; }));
    }
    void Pick(int i) { h->Tap(kPage + "/Cards/Card" + std::to_string(i)); }
    bool WaitFinally() {
        bool done = Until([&] { return Page() && Page()->_step == OverturnCardView::STEP_FINALLY; });
        h->Step(2.5);  // the other cards turn 1.5 s later
        return done;
    }
    static Json TaskAnswer(int current) {
        return {
            {"free_draw", 1},
            {"task",
             {{"task_id", "welfare_card"}, {"max_num", 10}, {"user_current_num", current}, {"show", true}}}};
    }
    static Json PlayAnswer(const std::string& kind, const std::string& awardType) {
        return {{"free_draw", 0},
                {"prize",
                 {{"award_num", 1},
                  {"award_type", awardType},
                  {"id", 7},
                  {"image", ""},
                  {"intro", "手机碎片"},
                  {"kind", kind}}}};
    }
    void ScriptPick(const std::string& kind, const std::string& awardType) {
        Server().ScriptNext(kTask, Answer::Data(TaskAnswer(1)));
        Server().ScriptNext(kPlay, Answer::Data(PlayAnswer(kind, awardType)));
    }
};

// The bubble opens the page; home → choose → finally; the first game of a day starts free, the next one
// that day after the video, and the first one of the next day free again.
TEST_F(FlipCardsTest, TheFirstGameOfADayIsFreeLaterOnesNeedAVideo) {
    Boot(2);
    h->Step(47);  // the card bubble comes 45 ticks after the tower starts
    game::BuildGameBubbleManager* bubbles = game::BuildGameBubbleManager::Instance();
    ASSERT_TRUE(bubbles && bubbles->cardBubble);
    engine::PointerEventData tap;
    bubbles->cardBubble->OnPointerClick(tap);
    h->Step(0.1);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->_step, OverturnCardView::STEP_HOME);
    EXPECT_TRUE(game::Lottery::GetInstance().overCard);
    EXPECT_FALSE(Active(kPage + "/StartButton/AdImage")) << "the first game of the day is free";

    StartGame();  // the local server's own task and draw from here on
    EXPECT_EQ(RewardedShows(OverturnCardView::AdPlacement), 0u);
    EXPECT_TRUE(Active(kPage + "/Finger"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Active(kPage + "/Cards/Card" + std::to_string(i) + "/Front/FlipText"));

    Pick(1);
    ASSERT_TRUE(WaitFinally());
    auto task = Server().LastRequest(kTask);
    ASSERT_TRUE(task);
    EXPECT_NE(task->query.find("task_id=welfare_card"), std::string::npos);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Card(i)->mCardState, CardState::Back) << "card " << i;
    EXPECT_NE(CardTitle(1), "") << "the prize is named";
    EXPECT_EQ(test::Usage("Card_FlipCard_ResultFinally_Show").size(), 1u);
    EXPECT_FALSE(Active(kPage + "/Finger"));
    EXPECT_TRUE(Active(kPage + "/OkButton"));
    EXPECT_FALSE(Active(kPage + "/CancleButton"));
    EXPECT_EQ(engine::Settings::GetString("overTurnDateKey"), engine::Format::Today());

    h->Tap(kPage + "/OkButton");
    h->Step(0.1);
    EXPECT_EQ(Page(), nullptr);
    EXPECT_FALSE(game::Lottery::GetInstance().overCard);
    EXPECT_FALSE(bubbles->cardBubble) << "the tower forgets its bubble";
    EXPECT_EQ(test::Usage("Card_FlipCard_Confirm_Click").size(), 1u);

    // The same day: the video first.
    OpenPage();
    EXPECT_TRUE(Active(kPage + "/StartButton/AdImage"));
    StartGame();
    EXPECT_EQ(RewardedShows(OverturnCardView::AdPlacement), 1u);
    h->Tap(kPage + "/CancleButton");
    h->Step(0.1);
    EXPECT_EQ(Page(), nullptr);
    auto closes = test::Usage("Card_FlipCard_close");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(Pair(closes[0], "source"), "choose");

    // The next day: free again.
    engine::Clock::Advance(24LL * 3600 * 1000);
    OpenPage();
    EXPECT_FALSE(Active(kPage + "/StartButton/AdImage"));
    StartGame();
    EXPECT_EQ(RewardedShows(OverturnCardView::AdPlacement), 1u);
}

// The prize decides the faces: the picked card shows it, the first other card the phone-fragment
// teaser unless the prize is the phone's fragment, the rest coin amounts; "thanks" credits the picked card's
// coins (and only those); an "amount" prize has no bubble and flies to the left target.
TEST_F(FlipCardsTest, ThePrizeDecidesTheFacesAndOnlyThePickedCoinsAreCredited) {
    Boot(2);
    game::BuildGame::Instance()->SetEnabled(false);  // no income meanwhile
    const std::string piece =
        game::GameManager::GetString(game::BuildGameDefine::TEXT_ID_OVERTURN_CARD_PIECE).value();
    const std::string noPiece =
        game::GameManager::GetString(game::BuildGameDefine::TEXT_ID_OVERTURN_CARD_NO_PIECE).value();
    struct Case {
        std::string kind, awardType;
        bool teaser;  // card 1 (the first other one) shows the teaser
        std::string pop;
        std::string target;
    } cases[] = {
        {"fragment", "mobile", false, piece, "TouchArea"},
        {"fragment", "tv", true, piece, "TouchArea"},
        {"amount", "amount", true, "", "TouchAreaLeft"},
        {"thanks", "thanks", true, noPiece, "TouchArea"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + "/" + c.awardType);
        OpenPage();
        ScriptPick(c.kind, c.awardType);
        StartGame();
        const game::BigInteger before = game::BuildGameLogic::Instance().currency.coins;
        Pick(0);
        ASSERT_TRUE(WaitFinally());
        const bool thanks = c.kind == "thanks";
        if (thanks) {
            EXPECT_EQ(CardTitle(0), "资金奖励 " + game::CurrencyManager::GetSuffix(Card(0)->coinNum));
            EXPECT_EQ(game::BuildGameLogic::Instance().currency.coins, before + Card(0)->coinNum);
        } else {
            EXPECT_EQ(CardTitle(0), "手机碎片*1");
            EXPECT_EQ(game::BuildGameLogic::Instance().currency.coins, before);
        }
        EXPECT_EQ(CardTitle(1), c.teaser ? "P30手机碎片 * 1"
                                         : "资金奖励 " + game::CurrencyManager::GetSuffix(Card(1)->coinNum));
        EXPECT_EQ(CardTitle(2), "资金奖励 " + game::CurrencyManager::GetSuffix(Card(2)->coinNum));
        EXPECT_EQ(Active(kPage + "/TopPop"), !c.pop.empty());
        if (!c.pop.empty()) {
            EXPECT_EQ(TextAt(kPage + "/TopPop/PopText"), c.pop);
        }
        EXPECT_TRUE(Active(kPage + "/" + c.target));
        h->Tap(kPage + "/OkButton");
        h->Step(0.1);
        ASSERT_EQ(Page(), nullptr);
    }
}

// While a pick is processed the other cards take no taps; a draw that failed after the task was reported
// is tried again by the next tap on the picked card, without reporting the task a second time.
TEST_F(FlipCardsTest, APickWhoseDrawFailedIsTriedAgainWithoutReportingTheTaskAgain) {
    Boot(2);
    OpenPage();
    StartGame();
    Server().ScriptNext(kTask, Answer::Data(TaskAnswer(1)).Delay(0.3));
    Server().ScriptNext(kPlay, Answer::Error(1, "稍后再试"));
    Server().ScriptNext(kPlay, Answer::Data(PlayAnswer("fragment", "tv")));
    const int cardsBefore = game::Lottery::GetInstance().currentCardCount;
    Pick(0);
    ASSERT_TRUE(Page()->fliping);
    Pick(2);  // taken by nothing
    ASSERT_TRUE(Until([&] { return Requests(kPlay) == 1 && !Page()->fliping; }));
    h->Step(0.5);
    EXPECT_EQ(Page()->_step, OverturnCardView::STEP_CHOOSE);
    EXPECT_EQ(Card(0)->mCardState, CardState::Front);
    EXPECT_TRUE(Card(0)->canFlip());
    EXPECT_FALSE(Card(1)->canFlip());
    EXPECT_FALSE(Card(2)->canFlip());

    Pick(0);
    ASSERT_TRUE(WaitFinally());
    EXPECT_EQ(Requests(kTask), 1u) << "the task was counted once";
    EXPECT_EQ(Requests(kPlay), 2u);
    EXPECT_EQ(Page()->selectCard.Get(), Card(0));
    EXPECT_EQ(game::Lottery::GetInstance().currentCardCount, cardsBefore + 1);
}

// A draw refused for want of free draws closes the page as the cancel button does.
TEST_F(FlipCardsTest, ADrawRefusedForWantOfDrawsClosesThePage) {
    Boot(2);
    OpenPage();
    StartGame();
    Server().ScriptNext(kTask, Answer::Data(TaskAnswer(1)));
    Server().ScriptNext(kPlay, Answer::Error(2040, "抽奖次数不足"));
    Pick(1);
    ASSERT_TRUE(Until([&] { return Page() == nullptr; }));
    auto closes = test::Usage("Card_FlipCard_close");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(Pair(closes[0], "source"), "choose");
    EXPECT_FALSE(game::Lottery::GetInstance().overCard);
}

}  // namespace
}  // namespace lucky
