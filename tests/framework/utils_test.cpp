/*
 * Pins the results of the small game helpers: object lookup, number, time and money texts, input
 * checks, shuffling, settings and the cheat marker file. Most tests walk a table of inputs and
 * expected results and print the input on failure, so a new rule usually means a new row. The
 * expected texts are exact, including odd forms that callers may already show. Clock, network and
 * settings are shared by the whole process, so the tests that change them set them again before
 * they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/core/Network.h"
#include "engine/core/Random.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/GameUtils.h"
#include "game/framework/GlobalConstants.h"
#include "game/framework/MTimeUtil.h"
#include "game/framework/SettingsExt.h"
#include "game/framework/StringUtils.h"
#include "tests/support/Harness.h"

using engine::SceneObject;
using game::GameUtils;

namespace {

TEST(GameUtilsTest, DeepFindChildPrefersNearerAndEarlierNodes) {
    test::Harness h;
    // Root
    //   A            (inactive)
    //     Target     "A/Target"
    //     B
    //       Deep
    //   C
    //     Target     "C/Target"
    //   Target       direct child, after A and C
    //   TopBar/headImage/CashTextContainer
    SceneObject* root = SceneObject::Create("Root");
    // The tree holds three nodes named Target so that the search order shows: a direct child beats
    // deeper ones even though A and C were created before it.
    SceneObject* a = SceneObject::Create("A", root);
    SceneObject* aTarget = SceneObject::Create("Target", a);
    SceneObject* b = SceneObject::Create("B", a);
    SceneObject* deep = SceneObject::Create("Deep", b);
    SceneObject* c = SceneObject::Create("C", root);
    SceneObject::Create("Target", c);
    SceneObject* direct = SceneObject::Create("Target", root);
    SceneObject* bar = SceneObject::Create("TopBar", root);
    SceneObject* cash = SceneObject::Create("CashTextContainer", SceneObject::Create("headImage", bar));
    // A is switched off before the lookups, so finding Deep below it shows that inactive branches
    // are searched too.
    a->SetActive(false);

    // A name may be a path, and the path may start at any depth: Root has no child B, yet "B/Deep"
    // is found from A. A path that matches only in part, such as "A/Missing", gives null.
    struct Case {
        const char* name;
        SceneObject* found;
    } cases[] = {{"Target", direct},
                 {"Deep", deep},
                 {"B/Deep", deep},
                 {"TopBar/headImage/CashTextContainer", cash},
                 {"CashTextContainer", cash},
                 {"Missing", nullptr},
                 {"A/Missing", nullptr}};
    for (const Case& cs : cases) EXPECT_EQ(GameUtils::DeepFindChild(root, cs.name), cs.found) << cs.name;
    // Without the direct child, the one under the earlier child wins.
    SceneObject::DestroyImmediate(direct);
    EXPECT_EQ(GameUtils::DeepFindChild(root, "Target"), aTarget);
    EXPECT_EQ(GameUtils::DeepFindChild(root->GetTransform(), "Deep"), deep->GetTransform());
    // The cast selects the SceneObject overload, because the function also accepts a transform. A
    // null root gives null instead of failing.
    EXPECT_EQ(GameUtils::DeepFindChild(static_cast<SceneObject*>(nullptr), "Deep"), nullptr);
}

TEST(GameUtilsTest, NumberToChinese) {
    // Zero digits leave no 零 behind, so 101 reads 一百一; only 0 itself reads 零. A tens digit of 1
    // drops its 一, so 15 is 十五 and 110 is 一百十.
    struct Case {
        int n;
        const char* text;
    } cases[] = {{0, "零"},
                 {7, "七"},
                 {10, "十"},
                 {11, "十一"},
                 {15, "十五"},
                 {20, "二十"},
                 {21, "二十一"},
                 {25, "二十五"},
                 {100, "一百"},
                 {101, "一百一"},
                 {105, "一百五"},
                 {110, "一百十"},
                 {123, "一百二十三"},
                 {1001, "一千一"},
                 {123456, "十二万三千四百五十六"},
                 {12345678, "一二百三十四万五千六百七十八"}};
    for (const Case& c : cases) EXPECT_EQ(GameUtils::NumberToChinese(c.n), c.text) << c.n;
    // The positive counterpart of INT32_MIN does not fit in 32 bits, so plain negation would
    // overflow. Only a non-empty text is required here, not a given wording.
    EXPECT_FALSE(GameUtils::NumberToChinese(INT32_MIN).empty());  // no overflow
}

TEST(GameUtilsTest, PhoneNumbers) {
    // True means the number is accepted. Matching starts at the first character, so a leading
    // space fails, while text after a complete number is let through. Ten digits are too few.
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {{"13812345678", true},   {"15912345678", true},    {"16612345678", true},
                 {"18612345678", true},   {"17712345678", false},   {"19912345678", false},
                 {"1381234567", false},   {"13812345678abc", true}, {"113812345678", true},
                 {"1,12345678901", true}, {" 13812345678", false},  {"", false}};
    for (const Case& c : cases) EXPECT_EQ(GameUtils::isPhoneNumIllegal(c.text), c.ok) << c.text;
}

TEST(GameUtilsTest, IdentityCardNumbers) {
    // The last character is checked against a weighted sum of the first 17 digits. For
    // 11010119900307447 the sum is 214, which leaves 5 when divided by 11; 5 maps to the check
    // digit 7, so a final 7 passes and 8 fails. X stands for the value ten and may appear, in
    // either case, only in the last place.
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"11010519491231002x", true},  {"11010519491231002X", true},
        {"440304199001011233", true},  {"510100200002290016", true},   // a leap day
        {"110101199003074477", true},  {"110101199003074478", false},  // wrong check character
        {"11010119900307447", false},                                  // 17 characters
        {"010101199003074477", false},                                 // a leading zero
        {"990101199003074477", false},                                 // no such province
        {"110101199013074477", false},                                 // month 13
        {"510100200102290016", false},                                 // no 29 February in 2001
        {"1101011990030744X7", false}, {"11010119900307447a", false},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtils::CheckIDCard18(c.text), c.ok) << c.text;
}

TEST(GameUtilsTest, ChineseText) {
    // Every character has to qualify, so "中a" fails both checks, and the empty text passes both.
    // The two ranges differ: the full-width comma is in GB2312 but is no ideograph, while 龥 is an
    // ideograph outside GB2312.
    struct Case {
        const char* text;
        bool chinese, gb2312;
    } cases[] = {{"", true, true},    {"中文", true, true}, {"中a", false, false},
                 {"，", false, true}, {"龥", true, false},  {"😀", false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtils::IsChinese(c.text), c.chinese) << c.text;
        EXPECT_EQ(GameUtils::IsChineseGB2312(c.text), c.gb2312) << c.text;
    }
}

TEST(GameUtilsTest, ShuffleOfNoneOrOneDrawsNothing) {
    std::vector<int> empty, one{5};
    // The first number after the seed is noted, then the generator is seeded again. Had either
    // shuffle drawn a number, the next draw would be the second of the sequence and differ from
    // the noted one.
    engine::Random::Seed(99);
    uint64_t expected = engine::Random::Next();
    engine::Random::Seed(99);
    GameUtils::Shuffle(empty);
    GameUtils::Shuffle(one);
    EXPECT_EQ(engine::Random::Next(), expected);
    EXPECT_EQ(one, std::vector<int>{5});

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    GameUtils::Shuffle(many);
    // Sorting removes the random order, so the check is that no element is lost or doubled, not
    // that the order changed.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(GameUtilsTest, UnixTimeIsWholeSecondsBeyond2038) {
    engine::Clock::SetFixed(4102444800999);  // 2100-01-01 00:00:00.999 UTC
    engine::Clock::SetUtcOffsetMinutes(8 * 60);
    // The 999 ms are cut off, not rounded up. The result is above 2147483647, so it needs a type
    // wider than 32 bits.
    EXPECT_EQ(GameUtils::GetNowUnixTimeStamp(), 4102444800);
    engine::DateTime local = GameUtils::GetDateTimeFromTimeStamp(4102444800);
    EXPECT_EQ(std::vector<int>({local.year, local.month, local.day, local.hour}),
              std::vector<int>({2100, 1, 1, 8}));
    // Clears both the fixed offset and the fixed time, which would otherwise stay in force for
    // later tests in the process.
    engine::Clock::SetUtcOffsetMinutes(std::nullopt);
    engine::Clock::UseSystem();
}

TEST(GameUtilsTest, NetworkAvailableUnlessNotReachable) {
    using engine::NetworkReachability;
    for (auto [r, ok] : {std::pair{NetworkReachability::NotReachable, false},
                         std::pair{NetworkReachability::ReachableViaCarrierDataNetwork, true},
                         std::pair{NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        engine::Network::SetReachability(r);
        EXPECT_EQ(GameUtils::NetworkAvailable(), ok);
    }
    engine::Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(GameUtilsTest, XmlAttributes) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<frame sprite="a" duration="0.25" bad="x" sprite2="b"/>)"));
    pugi::xml_node node = doc.first_child();
    EXPECT_EQ(GameUtils::TryGetValueFromAttr(node, "sprite"), "a");
    // Attribute names are case-sensitive, and a missing one gives nullopt rather than an empty
    // text.
    EXPECT_EQ(GameUtils::TryGetValueFromAttr(node, "Sprite"), std::nullopt);
    EXPECT_FLOAT_EQ(GameUtils::TryGetFloatValueFromAttr(node, "duration", 1), 0.25f);
    // A value that is no number falls back to the default, just as a missing attribute does.
    EXPECT_FLOAT_EQ(GameUtils::TryGetFloatValueFromAttr(node, "bad", 1), 1);
    EXPECT_FLOAT_EQ(GameUtils::TryGetFloatValueFromAttr(node, "missing", 2), 2);
}

TEST(GameUtilsTest, DoNextFrameRunsAtTheEndOfTheFrameOnItsComponent) {
    test::Harness h;
    SceneObject* host = SceneObject::Create("Host");
    auto* component = host->AddComponent<engine::Component>();
    int ran = 0;
    GameUtils::DoNextFrame(component, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    h.Frames(1);
    EXPECT_EQ(ran, 1);
    GameUtils::DoNextFrame(component, [&] { ++ran; });
    // Switching the host off after the request drops the pending action, so the count stays at 1.
    host->SetActive(false);
    h.Frames(2);
    EXPECT_EQ(ran, 1);
}

TEST(TimeTextTest, Countdowns) {
    // FormatTwoWithSecond shows minutes and seconds below one hour, then hours and minutes.
    // FormatTwoTime never carries minutes into hours: 3725 s is 62:05. FormatTime never carries
    // hours into days: 90000 s is 25:00:00. FormatDayTime splits everything: 90061 s is one day,
    // hour, minute and second, so 01:01:01:01.
    struct Case {
        int seconds;
        const char* twoWithSecond;
        const char* hm;
        const char* twoTime;
        const char* time;
        const char* dayTime;
    } cases[] = {
        {0, "0分0秒", "0分钟", "00:00", "00:00:00", "00:00:00:00"},
        {59, "0分59秒", "0分钟", "00:59", "00:00:59", "00:00:00:59"},
        {65, "1分5秒", "1分钟", "01:05", "00:01:05", "00:00:01:05"},
        {600, "10分0秒", "10分钟", "10:00", "00:10:00", "00:00:10:00"},
        {3599, "59分59秒", "59分钟", "59:59", "00:59:59", "00:00:59:59"},
        {3600, "1时0分", "1小时0分钟", "60:00", "01:00:00", "00:01:00:00"},
        {3660, "1时1分", "1小时1分钟", "61:00", "01:01:00", "00:01:01:00"},
        {3725, "1时2分", "1小时2分钟", "62:05", "01:02:05", "00:01:02:05"},
        {6000, "1时40分", "1小时40分钟", "100:00", "01:40:00", "00:01:40:00"},
        {36000, "10时0分", "10小时0分钟", "600:00", "10:00:00", "00:10:00:00"},
        {90000, "1时0分", "1小时0分钟", "1500:00", "25:00:00", "01:01:00:00"},  // days are not shown
        {90061, "1时1分", "1小时1分钟", "1501:01", "25:01:01", "01:01:01:01"},
        {864000, "0分0秒", "0分钟", "14400:00", "240:00:00", "10:00:00:00"},
        {-5, "0分0秒", "0分钟", "00:00", "00:00:00", "00:00:00:00"},  // negative reads as 0
    };
    // FormatDayTime is called on an object, unlike the other formatters, which are static.
    game::MTimeUtil util;
    for (const Case& c : cases) {
        EXPECT_EQ(game::MTimeUtil::FormatTwoWithSecond(c.seconds), c.twoWithSecond) << c.seconds;
        EXPECT_EQ(game::MTimeUtil::FormatHm(c.seconds), c.hm) << c.seconds;
        EXPECT_EQ(game::MTimeUtil::FormatTwoTime(c.seconds), c.twoTime) << c.seconds;
        EXPECT_EQ(game::MTimeUtil::FormatTime(c.seconds), c.time) << c.seconds;
        EXPECT_EQ(util.FormatDayTime(c.seconds), c.dayTime) << c.seconds;
    }
}

TEST(TimeTextTest, YuanTexts) {
    // Amounts are whole fen, 100 to the yuan. The second text drops trailing zeros and then a bare
    // point: 1230 gives 12.3 and 100 gives 1. The largest row has ten significant digits, more
    // than a float can hold.
    struct Case {
        int fen;
        const char* yuan;
        const char* noneZero;
    } cases[] = {{0, "0.00", "0"},        {5, "0.05", "0.05"},
                 {30, "0.30", "0.3"},     {100, "1.00", "1"},
                 {150, "1.50", "1.5"},    {1200, "12.00", "12"},
                 {1230, "12.30", "12.3"}, {1234, "12.34", "12.34"},
                 {-250, "-2.50", "-2.5"}, {1999999999, "19999999.99", "19999999.99"}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::StringUtils::CashMoneyToYuan(c.fen), c.yuan) << c.fen;
        EXPECT_EQ(game::StringUtils::CashMoneyNoneZero(c.fen), c.noneZero) << c.fen;
    }
    // Trimming zeros without a point would turn 100 into 1.
    EXPECT_EQ(game::StringUtils::ToNoneZero(100.0f, "F0"), "100");  // no point: nothing trimmed
    EXPECT_EQ(game::StringUtils::ToNoneZero(2.5f, "0.000"), "2.5");
}

// Decimal texts keep their digits: halves round away from zero, as written, not as a double holds them.
TEST(TimeTextTest, DecimalTextsRoundTheirOwnDigits) {
    // The double nearest to 0.15 lies just below it and would round to 0.1; working on the digits
    // gives 0.2. A carry may lengthen the number, as in 9.95 to 10.0, and a negative value that
    // rounds to zero loses its sign. Exponents are applied before rounding: 1.5e-01 is 0.15 and
    // also gives 0.2.
    struct Case {
        const char* text;
        int decimals;
        const char* shown;
    } cases[] = {{"0.15", 1, "0.2"},    {"0.149", 1, "0.1"},  {"0.25", 1, "0.3"},   {"0.1", 1, "0.1"},
                 {"9.95", 1, "10.0"},   {"3", 2, "3.00"},     {"-2.55", 1, "-2.6"}, {"-0.04", 1, "0.0"},
                 {"1.5e-01", 1, "0.2"}, {"2E3", 0, "2000"},   {"4e-05", 1, "0.0"},  {".5", 0, "1"},
                 {"+0.125", 2, "0.13"}, {"007.10", 2, "7.10"}};
    for (const Case& c : cases)
        EXPECT_EQ(game::StringUtils::DecimalText(c.text, c.decimals), std::optional<std::string>(c.shown))
            << c.text;
    // The whole text must be a number: a leading blank, a trailing unit or an exponent without
    // digits gives nullopt, not a partial result.
    for (const char* bad : {"", ".", "-", "abc", "1.2.3", "1e", "0.1元", " 1"})
        EXPECT_EQ(game::StringUtils::DecimalText(bad, 1), std::nullopt) << bad;
}

TEST(SettingsExtTest, BooleansAsOneAndZero) {
    engine::Settings::DeleteAll();
    EXPECT_TRUE(game::SettingsExt::GetBool("never", true));
    EXPECT_FALSE(game::SettingsExt::GetBool("never", false));
    game::SettingsExt::SetBool("k", true);
    EXPECT_EQ(engine::Settings::GetInt("k"), 1);
    EXPECT_TRUE(game::SettingsExt::GetBool("k", false));
    game::SettingsExt::SetBool("k", false);
    // The default of 7 shows that false is stored as a real 0 and the key is not merely absent.
    EXPECT_EQ(engine::Settings::GetInt("k", 7), 0);
    engine::Settings::SetInt("k", 2);
    // Only 1 reads as true. A stored 2 gives false even with a default of true, because the
    // default serves only keys that were never saved.
    EXPECT_FALSE(game::SettingsExt::GetBool("k", true));
    engine::Settings::DeleteAll();
}

TEST(CheatTest, MarkerFileMustHoldExactlyTheConfiguredCode) {
    test::Harness h;
    EXPECT_EQ(engine::Config::GetString("debug.code"), "58473690");
    auto file = engine::Paths::PersistentData() / "debug";
    struct Case {
        const char* name;
        std::optional<std::string> content;
        bool cheat;
    } cases[] = {{"no file", std::nullopt, false},
                 {"exact code", "58473690", true},
                 {"code and a line break", "58473690\n", false},
                 {"other code", "12345678", false},
                 {"empty", "", false}};
    for (const Case& c : cases) {
        // Removing the file first keeps one case's content from leaking into the next, and leaves
        // none at all for the "no file" case.
        std::filesystem::remove(file);
        // Binary mode keeps the line break as one byte on every platform. The temporary stream
        // closes at the end of this statement, so the content is on disk before Cheat() is called.
        if (c.content) std::ofstream(file, std::ios::binary) << *c.content;
        EXPECT_EQ(game::framework::GlobalConstants::Cheat(), c.cheat) << c.name;
    }
    EXPECT_FALSE(game::framework::GlobalConstants::isDebug());
    // Without a configured code the file turns nothing on.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "";
    engine::Config::Set("debug.code", "");
    EXPECT_FALSE(game::framework::GlobalConstants::Cheat());
}

}  // namespace
