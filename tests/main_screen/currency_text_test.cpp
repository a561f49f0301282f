/*
 * Checks how coin amounts are turned into text, how the counter on screen moves to a new balance,
 * and whether the longest amounts fit their labels. The counter tests set the balance in the
 * shared BuildGameLogic and let frames pass; the counter picks up the change by itself and writes
 * to the Text on the same object. Watch collects the texts shown on the way, which makes the
 * separate steps of a roll testable. The formatting test needs no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/UIManager.h"
#include "game/merge/WorkerShopAlertUI.h"
#include "game/tower/CurrencyText.h"
#include "tests/main_screen/MainScreenFixture.h"

namespace mainscreen {
namespace {

class CurrencyTextTest : public MainScreenTest {
protected:
    void SetUp() override {
        // The balance is set to 0 before the counter exists, because the tests expect the
        // placeholder text to stay until the first change.
        game::BuildGameLogic::Instance().currency.coins = game::BigInteger(0);
        engine::SceneObject* o = engine::SceneObject::CreateUI("Coins", canvas);
        text = o->AddComponent<engine::Text>();
        text->SetText("template");
        counter = o->AddComponent<game::CurrencyText>();
        h.Frames(3);
    }
    void SetCoins(int64_t coins) {
        game::BuildGameLogic::Instance().currency.coins = game::BigInteger(coins);
    }
    // Every text shown over `seconds`, repeats dropped.
    std::vector<std::string> Watch(double seconds) {
        // The list starts with the text shown before any frame runs, so the first entry is the old
        // value and the steps follow it. Only neighbouring repeats are dropped: a text that comes
        // back later is listed again.
        std::vector<std::string> seen{text->GetText()};
        // Assumes 60 frames per second: 0.2 s gives 12 frames and 1.5 s gives 90.
        int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            h.Frames(1);
            if (seen.back() != text->GetText()) seen.push_back(text->GetText());
        }
        return seen;
    }

    engine::Text* text = nullptr;
    game::CurrencyText* counter = nullptr;
};

TEST(CurrencyTextFormat, DigitsInGroupsOfThreeAlsoIntoReusedBuffers) {
    // The sign is not counted as a digit: -999 gets no comma, while -1234 gets one after the 1.
    // The last row has 30 digits, more than a 64-bit integer can hold.
    struct Case {
        const char* value;
        const char* text;
    } cases[] = {{"0", "0"},
                 {"7", "7"},
                 {"999", "999"},
                 {"1000", "1,000"},
                 {"123456789", "123,456,789"},
                 {"-1234", "-1,234"},
                 {"-999", "-999"},
                 {"123456789012345678901234567890", "123,456,789,012,345,678,901,234,567,890"}};
    std::string digits;
    // The buffer starts filled and is never cleared between cases, so the formatter has to replace
    // its content rather than append to it.
    std::string out = "left over from before";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        game::BigInteger v = game::BigInteger::Parse(c.value);
        EXPECT_EQ(game::CurrencyText::FormatLong(v), c.text);
        game::CurrencyText::FormatLongInto(v, digits, out);  // longer and shorter than the one before
        EXPECT_EQ(out, c.text);
    }
}

TEST_F(CurrencyTextTest, LongCounterRollsAndEndsOnTheBalance) {
    EXPECT_EQ(text->GetText(), "template");  // a balance that has been 0 since creation changes nothing
    SetCoins(1000);
    EXPECT_EQ(Watch(0.2), (std::vector<std::string>{"template", "1,000"}));  // the first value at once
    // A rise of 7 is smaller than the 20 steps of a roll, so the counter moves by 1 and shows each
    // number in between.
    SetCoins(1007);
    EXPECT_EQ(Watch(0.6), (std::vector<std::string>{"1,000", "1,001", "1,002", "1,003", "1,004", "1,005",
                                                    "1,006", "1,007"}));
    // Mend: a rise that the 20 steps do not divide ends on the balance, not 5 short of it.
    SetCoins(1052);
    std::vector<std::string> roll = Watch(1.5);
    // The start text plus 20 steps make 21 entries. The rise is 45, and 45 / 20 gives whole steps
    // of 2: entry 1 is 1007 + 2 = 1009 and entry 19 is 1007 + 38 = 1045. The last step goes
    // straight to 1052, where another 2 would give 1047.
    ASSERT_EQ(roll.size(), 21u);
    EXPECT_EQ(roll[1], "1,009");
    EXPECT_EQ(roll[19], "1,045");
    EXPECT_EQ(roll.back(), "1,052");
    SetCoins(10);
    roll = Watch(0.2);
    ASSERT_FALSE(roll.empty());
    EXPECT_EQ(roll.back(), "10");  // a fall jumps
    SetCoins(0);
    roll = Watch(0.2);
    ASSERT_FALSE(roll.empty());
    EXPECT_EQ(roll.back(), "0");
    SetCoins(123456789);
    EXPECT_EQ(Watch(0.2), (std::vector<std::string>{"0", "123,456,789"}));  // first after 0: at once
}

TEST_F(CurrencyTextTest, ShortCounterUsesUnitsAndPopsOncePerChange) {
    counter->currencyType = game::CurrencyType::Short;
    SetCoins(123456);
    h.Frames(3);
    EXPECT_EQ(text->GetText(), game::CurrencyManager::GetSuffix(game::BigInteger(123456)));
    // The change starts exactly one tween on the label. It is over after 1.5 s, and the further
    // frames with an unchanged balance must not start another.
    EXPECT_EQ(engine::TweenManager::TweensOf(text->GetTransform()).size(), 1u);
    h.Step(1.5);
    EXPECT_TRUE(engine::TweenManager::TweensOf(text->GetTransform()).empty());
    h.Frames(6);
    EXPECT_TRUE(engine::TweenManager::TweensOf(text->GetTransform()).empty());
}

// The main screen's coin counters show every amount the game reaches whole on one line, at a readable
// size: the top bar's exact count (from 0 on) and the worker shop's unit form.
TEST_F(MainScreenTest, CoinTextsFitTheLongestAmounts) {
    // Set before the screen is built, so the first case shows that a new screen writes 0 instead
    // of keeping its placeholder.
    game::BuildGameLogic::Instance().currency.coins = game::BigInteger(0);
    BuildScreen();
    game::UIWindow* window = game::UIManager::GetInstance().ShowDialog(game::WorkerShopAlertUI::DialogId);
    ASSERT_TRUE(window);
    auto* shop = window->Owner()->GetComponent<game::WorkerShopAlertUI>();
    ASSERT_TRUE(shop);
    h.Step(0.5);
    // The 20-digit amount is beyond 64 bits. The last one has 40 digits: 9876 followed by twelve
    // groups of three, shortened to 9876.5 and the unit for those twelve groups.
    struct Case {
        const char* coins;
        std::string text;
        engine::SceneObject* label;
    } cases[] = {
        {"0", "0", Part("TopBar/CoinBar/CoinText")},
        {"9999999", "9,999,999", Part("TopBar/CoinBar/CoinText")},
        {"10000000", "10,000,000", Part("TopBar/CoinBar/CoinText")},
        {"98765432109876543210", "98,765,432,109,876,543,210", Part("TopBar/CoinBar/CoinText")},
        {"9876543210987654321098765432109876543210", "9876.5ff",
         shop->Owner()->FindChild("TopBar/Coins/CoinText")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        ASSERT_TRUE(c.label);
        game::BuildGameLogic::Instance().currency.coins = game::BigInteger::Parse(c.coins);
        shop->RefreshCoin();
        h.Step(1.5);  // a rise rolls for 1 s
        auto* text = c.label->GetComponent<engine::Text>();
        EXPECT_EQ(text->GetText(), c.text);
        // Both checks are needed: the width shows that the text fits on one line, and the size
        // shows that it was not shrunk below 18 to get there.
        EXPECT_LE(text->PreferredWidth(), text->GetRectTransform()->GetRect().width);
        EXPECT_GE(text->FittedFontSize(), 18);
    }
}

}  // namespace
}  // namespace mainscreen
