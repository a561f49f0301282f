// The main screen in the running game: with every entry showing at once, each lies on the screen,
// apart from the others, readable and answered; tapping an entry opens its window, in both arms of
// the A/B switches that move entries ("welfare_center", "share_location").

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIManager.h"
#include "game/lottery/Lottery.h"
#include "game/tower/BuildGameBubble.h"
#include "game/tower/BuildGameBubbleManager.h"
#include "sim/android/Script.h"
#include "tests/dialog_shots/ShotsFixture.h"
#include "tests/support/Probes.h"

namespace shots {
namespace {

using game::BuildGameDefine;
using game::UIManager;

const std::string kMain = "Canvas/MainUI/";

// Every entry of the main screen, by its path below the screen.
const std::vector<std::string> kEntries = {
    "TopBar/headImage/AvatarIcon",
    "TopBar/headImage/CashTextContainer",
    "TopBar/TopMainInfo",
    "TopBar/CoinBar",
    "TopbarLeft/Investment",
    "TopbarLeft/RedCashBtn",
    "TopbarRight/Countdown",
    "TopbarRight/TopbarLottery",
    "BtnSignIn",
    "BtnLottery",
    "WelfareIcon",
    "NewUserGiftButton",
    "CashProfit",
    "CashProfitLimitEntry/LimitCash/Container",
    "SupermanButton",
    "btnSuperman",
    "BottomBar/AutoMerge",
    "BottomBar/DoubleIncome",
    "BottomBar/SpawnButton",
    "BottomBar/WorkerMarket",
    "BottomBar/RankingMainButton",
    "BottomBar/ShareRed",
    "BottomBar/EnergyRedPacket",
    "BottomBar/TaskBar/Content",
    "SellButton",
};

// Entries that never show together: one arm of an A/B switch each.
bool Alternatives(const std::string& a, const std::string& b) {
    auto pair = [&](const char* x, const char* y) { return (a == x && b == y) || (a == y && b == x); };
    return pair("BottomBar/RankingMainButton", "BottomBar/ShareRed");
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kTouch = 1;  // edges may meet
    return a.x + kTouch < b.x + b.width && b.x + kTouch < a.x + a.width && a.y + kTouch < b.y + b.height &&
           b.y + kTouch < a.y + a.height;
}

struct EntryCase {
    std::string entry;   // below the main screen
    std::string window;  // the dialog it opens
};

class MainScreenShotsTest : public ShotsTest {
protected:
    // Taps each entry as a player does and waits for its window.
    void ExpectEachOpens(const std::vector<EntryCase>& cases) {
        for (const EntryCase& c : cases) {
            SCOPED_TRACE(c.entry);
            engine::SceneObject* o = h->Find(kMain + c.entry);
            ASSERT_TRUE(o && o->ActiveInHierarchy()) << c.entry << " is not shown";
            h->Tap(kMain + c.entry);
            EXPECT_TRUE(RunUntil([&] { return Showing(c.window); }, 5))
                << c.entry << " does not open " << c.window;
            Settle();
            CloseAll();
        }
    }
    // Shows an entry and every object above it below the screen.
    void ShowEntry(const std::string& entry) {
        for (engine::SceneObject* o = h->Find(kMain + entry); o && o->Name() != "MainUI"; o = o->Parent())
            o->SetActive(true);
    }
    static bool Showing(const std::string& id) { return UIManager::GetInstance().IsWindowShowing(id); }
};

TEST_F(MainScreenShotsTest, EveryEntryShownAtOnceLiesOnScreenApartReadableAndAnswered) {
    EXPECT_TRUE(Shot("MainScreen"));
    for (const std::string& entry : kEntries) ShowEntry(entry);
    h->Step(0.5);
    engine::SceneObject* main = h->Find("Canvas/MainUI");
    ASSERT_NE(main, nullptr);
    ExpectClean("MainScreen", Inspect(main));

    std::vector<std::pair<std::string, engine::Rect>> rects;
    for (const std::string& entry : kEntries) {
        engine::SceneObject* o = h->Find(kMain + entry);
        ASSERT_TRUE(o && o->ActiveInHierarchy()) << entry;
        auto rect = ScreenRectOf(o);
        ASSERT_TRUE(rect) << entry;
        rects.emplace_back(entry, *rect);
    }
    // The board's slots take drags and drops: no entry may cover them.
    engine::SceneObject* slots = h->Find("Canvas/MergeGame/Board/GameFiled");
    ASSERT_NE(slots, nullptr);
    rects.emplace_back("board slots", *ScreenRectOf(slots));
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            if (Alternatives(rects[i].first, rects[j].first)) continue;
            EXPECT_FALSE(Overlap(rects[i].second, rects[j].second))
                << rects[i].first << " overlaps " << rects[j].first;
        }
    EXPECT_TRUE(Shot("MainScreen-every-entry"));
}

// Both switches at the simulated service's values: the welfare center and the profit-cat entry of the
// bottom bar show, the top bar's lottery entry and the rich list do not.
TEST_F(MainScreenShotsTest, EachEntryOpensItsWindow) {
    const std::vector<EntryCase> cases = {
        {"TopBar/headImage/AvatarIcon", BuildGameDefine::DIALOG_MY_SETTING_NEW},
        {"TopBar/TopMainInfo", BuildGameDefine::ALERT_UI_ACHIEVEMENT},
        {"TopbarLeft/Investment", BuildGameDefine::DIALOG_INVESTMENT_ALTET_UI},
        {"TopbarLeft/RedCashBtn", BuildGameDefine::DIALOG_RED_CASH_VALUE_PAGE},
        {"BtnSignIn", BuildGameDefine::DIALOG_SIGN_IN_LIST_NEW},
        {"BtnLottery", BuildGameDefine::DIALOG_LOTTERY_VIEW},
        {"WelfareIcon", BuildGameDefine::DIALOG_WELFARE_CENTER},
        {"SupermanButton", UIManager::SupermanAlertUI},
        {"BottomBar/AutoMerge", UIManager::AutoMergeAlertUI},
        {"BottomBar/DoubleIncome", UIManager::DoubleInComeAlertUI},
        {"BottomBar/WorkerMarket", UIManager::WorkerShopAlertUI},
        {"BottomBar/ShareRed", BuildGameDefine::CASH_PROFIT_MAIN_PAGE},
        {"CashProfitLimitEntry/LimitCash/Container", BuildGameDefine::DIALOG_CASH_PROFIT_LIMIT_LOCKED},
    };
    ExpectEachOpens(cases);
    for (const char* hidden : {"TopbarRight/TopbarLottery", "BottomBar/RankingMainButton", "CashProfit"})
        EXPECT_FALSE(h->Find(kMain + hidden)->ActiveInHierarchy()) << hidden;
}

// The countdown red packet answers once its countdown has run out.
TEST_F(MainScreenShotsTest, TheCountdownRedPacketOpensItsPacketOnceItsTimeIsUp) {
    h->Step(65);
    Settle();
    CloseAll();
    ExpectEachOpens({{"TopbarRight/Countdown", BuildGameDefine::DIALOG_RED_PACKET_NEW}});
}

// A bubble of the tower screen opens its window when tapped where it floats.
TEST_F(MainScreenShotsTest, EachKindOfBubbleOpensItsWindowWhenTapped) {
    struct BubbleCase {
        const char* kind;
        void (game::BuildGameBubbleManager::*add)();
        std::string window;
    };
    const BubbleCase cases[] = {
        {"card", &game::BuildGameBubbleManager::AddCardBubble, BuildGameDefine::DIALOG_OVER_TURN_CARD},
        {"red packet", &game::BuildGameBubbleManager::AddRedPacketBubble,
         BuildGameDefine::DIALOG_RED_PACKET_NEW},
    };
    for (const BubbleCase& c : cases) {
        SCOPED_TRACE(c.kind);
        game::BuildGameBubbleManager* bubbles = game::BuildGameBubbleManager::Instance();
        ASSERT_NE(bubbles, nullptr);
        (bubbles->*c.add)();
        h->Step(0.5);
        game::BuildGameBubble* shown = nullptr;
        for (auto* b : h->Find("Canvas")->GetComponentsInChildren<game::BuildGameBubble>())
            if (!b->Collected() && b->currentBubbleType != game::BubbleType::Money) shown = b;
        ASSERT_NE(shown, nullptr) << "no bubble floats";
        auto rect = ScreenRectOf(shown->Owner());
        ASSERT_TRUE(rect);
        h->TapAt(rect->Center().x, rect->Center().y);
        EXPECT_TRUE(RunUntil([&] { return ShowingWindow(c.window) != nullptr; }, 5))
            << "the " << c.kind << " bubble does not open " << c.window;
        Settle();
        CloseAll();
    }
}

// The other arm of both switches: the top bar's lottery entry, the profit-cat entry of the left column
// and the rich list show.
class MainScreenOtherArmTest : public MainScreenShotsTest {
protected:
    void SetUp() override {
        sim::android::Script::Set("ab", {{"welfare_center", "0"}, {"share_location", "0"}});
        MainScreenShotsTest::SetUp();
    }
};

TEST_F(MainScreenOtherArmTest, EachEntryOpensItsWindow) {
    const std::vector<EntryCase> cases = {
        {"TopbarRight/TopbarLottery", BuildGameDefine::DIALOG_LOTTERY_VIEW},
        {"CashProfit", BuildGameDefine::CASH_PROFIT_MAIN_PAGE},
        {"BottomBar/RankingMainButton", BuildGameDefine::DIALOG_BUILD_GAME_RANKING_NEW},
    };
    EXPECT_TRUE(Shot("MainScreen-other-arm"));
    ExpectEachOpens(cases);
    for (const char* hidden : {"WelfareIcon", "BottomBar/ShareRed"})
        EXPECT_FALSE(h->Find(kMain + hidden)->ActiveInHierarchy()) << hidden;
    ExpectClean("MainScreen-other-arm", Inspect(h->Find("Canvas/MainUI")));
}

}  // namespace
}  // namespace shots
