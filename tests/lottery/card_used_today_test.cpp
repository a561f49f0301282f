// The day's good-luck card on the lottery page, against the local server's own page: the first tap of the
// play button on a day offers the card, every later tap of that day draws at once, also after a restart,
// and the next local day offers the card again.

#include "engine/core/Clock.h"
#include "game/lottery/LotteryDrawRewardDialog.h"
#include "game/lottery/LotteryGetRewardDialog.h"
#include "game/lottery/LotteryTipDialog.h"
#include "sim/server/LotteryRoutes.h"
#include "tests/lottery/LotteryPageFixture.h"

namespace lotterypage {
namespace {

using sim::android::PlatformRecord;

// 2026-01-01 00:00 in UTC+8, the harness's start, and the same day's end.
constexpr int64_t kDayOneMillis = 1767196800000;
constexpr int64_t kDayMillis = 24 * 3600 * 1000;

class CardUsedTodayTest : public LotteryPageTest {
protected:
    // The page from the main screen's entry, with what the local server answers.
    void OpenServersPage() {
        const int shown = test::UsageCount("Lucky_Page_Show");
        h->Tap("Canvas/MainUI/" + PathBelow(h->Find("Canvas/MainUI"), "BtnLottery"));
        ASSERT_TRUE(RunUntil([&] { return test::UsageCount("Lucky_Page_Show") > shown; })) << "the page";
        h->Step(0.5);
        ASSERT_NE(Page(), nullptr);
        ASSERT_TRUE(game::LotteryController::GetInstance().lotteryPageInfo())
            << "the server's page is cached";
    }

    // Taps the play button: true when the card was offered (its dialog shows), false when a draw began.
    bool TapPlay() {
        const size_t draws = Requests("play");
        const int offers = test::UsageCount("reward_good_luck_show");
        h->Tap(PathOf(PlayButton()));
        h->Step(0.5);
        const bool offered = Showing(game::LotteryDrawRewardDialog::DialogId);
        EXPECT_EQ(test::UsageCount("reward_good_luck_show") - offers, offered ? 1 : 0);
        if (!offered) {
            EXPECT_TRUE(DrawAsked(draws)) << "a draw";
        }
        EXPECT_EQ(Requests("play") - draws, offered ? 0u : 1u) << "a draw, or the card first";
        return offered;
    }

    // Until the server has the draw asked after `before` draws (its answer takes real time).
    bool DrawAsked(size_t before) {
        return RunUntil([&] { return Requests("play") > before; }, 5);
    }

    // Until the wheel has landed, then the result closed.
    void FinishDraw() {
        ASSERT_TRUE(SpinDone());
        h->Step(0.3);
        if (auto* reward = Window<game::LotteryGetRewardDialog>(game::LotteryGetRewardDialog::DialogId);
            reward && reward->windowShowing)
            reward->closeBtn->onClick.Invoke();
        if (auto* tip = Window<game::LotteryTipDialog>(game::LotteryTipDialog::DialogId);
            tip && tip->windowShowing)
            tip->closeBtn->onClick.Invoke();
        h->Step(0.5);
    }

    // Moves the fixed clock to `millis` (local midnight of day one + offset).
    static void ClockTo(int64_t millis) { engine::Clock::Advance(millis - engine::Clock::UnixMillis()); }

    static engine::SceneObject* PlayButton() {
        return Page()->Owner()->FindChild("ScrollView/Viewport/Content/Play/PlayBtn");
    }
    static std::string PathOf(const engine::SceneObject* o) {
        std::string path = o->Name();
        for (const engine::SceneObject* p = o->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
        return path;
    }
    static std::string PathBelow(const engine::SceneObject* root, std::string_view name) {
        engine::SceneObject* o = game::GameUtils::DeepFindChild(const_cast<engine::SceneObject*>(root), name);
        std::string path = o ? o->Name() : std::string(name);
        for (const engine::SceneObject* p = o ? o->Parent() : nullptr; p && p != root; p = p->Parent())
            path = p->Name() + "/" + path;
        return path;
    }
};

TEST_F(CardUsedTodayTest, TheCardIsOfferedAtTheDaysFirstDrawOnlyAndAgainTheNextDay) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // Chances enough for every draw below.
    ASSERT_TRUE(server().UpdateAccountState(sim::android::Script::ConfiguredToken(), [](Json& account) {
        sim::server::LotteryState(account, engine::Clock::UnixSeconds())["free_draw"] = 20;
    }));
    ASSERT_NO_FATAL_FAILURE(OpenServersPage());

    // Backed out of with the back key: the card counts as used, and the draw starts without the video.
    PlatformRecord::Clear();
    ASSERT_TRUE(TapPlay()) << "the day's first tap offers the card";
    h->Back();
    h->Step(0.5);
    EXPECT_FALSE(Showing(game::LotteryDrawRewardDialog::DialogId));
    EXPECT_TRUE(DrawAsked(0)) << "a draw";
    EXPECT_EQ(Requests("play"), 1u);
    EXPECT_EQ(PlatformRecord::Count("showIncentive"), 0u) << "without the video";
    ASSERT_NO_FATAL_FAILURE(FinishDraw());

    struct Case {
        const char* when;
        int64_t at;  // from day one's local midnight
        bool restart;
        bool offered;
    } cases[] = {
        {"a second tap the same day", 60'000, false, false},
        {"the same day after a restart", 3 * 3600'000, true, false},
        {"a second before midnight", kDayMillis - 1000, false, false},
        {"the next day", kDayMillis + 1000, false, true},
        {"the next day once more", kDayMillis + 60'000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        if (c.restart) {
            h->Restart((kDayOneMillis + c.at - engine::Clock::UnixMillis()) / 1000.0);
            LoadGameScene();
            Settle();
            ASSERT_NO_FATAL_FAILURE(OpenServersPage());
        } else {
            ClockTo(kDayOneMillis + c.at);
            h->Step(0.2);
        }
        const bool offered = TapPlay();
        EXPECT_EQ(offered, c.offered);
        if (offered) {
            auto* card = Window<game::LotteryDrawRewardDialog>(game::LotteryDrawRewardDialog::DialogId);
            h->Tap(PathOf(card->closeBtn->Owner()));
            h->Step(0.5);
            EXPECT_EQ(test::LastUsage("reward_good_luck_click").pairs, (test::Pairs{{"action", "close"}}));
        }
        ASSERT_NO_FATAL_FAILURE(FinishDraw());
    }
}

}  // namespace
}  // namespace lotterypage
