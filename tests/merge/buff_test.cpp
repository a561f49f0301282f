/*
 * Checks timed buffs and the button that merges workers while a buff runs. The buff tests start a
 * manager, add time, feed it seconds through Update or the harness, then read its getters and the
 * JSON text in the settings. That text carries a buff across a restart, so several tests write or
 * delete it before looking. The button test joins board, buff manager and event listener: the buff
 * switches merging on, and each change of state is announced as an event.
 */
#include <gtest/gtest.h>

#include <locale>
#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/merge/AutoMerge.h"
#include "game/merge/AutoMergeBuffChange.h"
#include "tests/merge/MergeFixture.h"

namespace merge_test {
namespace {

using game::BuffManager;
using game::BuffType;

// The value 3, used further down as an unknown type, lies outside this list.
constexpr BuffType kAll[] = {BuffType::AutoMerge, BuffType::DoubleIncome, BuffType::SpeedUpBuilding};

class BuffTest : public MergeFixture {
protected:
    // Reads the raw saved text, not the manager's memory, so a test sees what a restart would
    // find.
    std::string Stored() const { return engine::Settings::GetString(BuffManager::AllBuffDataKey); }
};

TEST_F(BuffTest, FreshStartHasNoBuffAndTheFirstUseOfTheDayIsFree) {
    BuffManager* buffs = StartBuffs();
    for (BuffType t : kAll) {
        EXPECT_FALSE(buffs->HasBuffWithType(t));
        EXPECT_EQ(buffs->GetBuffTimeWithType(t), 0);
        // Despite its name, this is false until the buff has been started on the current day and
        // true afterwards.
        EXPECT_FALSE(buffs->BuffFirstUseToday(t));
    }
    buffs->AddBuffTimeWithType(BuffType::AutoMerge);
    EXPECT_EQ(buffs->GetBuffTimeWithType(BuffType::AutoMerge), 300);
    EXPECT_TRUE(buffs->BuffFirstUseToday(BuffType::AutoMerge));
    EXPECT_FALSE(buffs->BuffFirstUseToday(BuffType::DoubleIncome));
    // A second use adds to the time still left: 300 + 300 = 600.
    buffs->AddBuffTimeWithType(BuffType::AutoMerge);
    EXPECT_EQ(buffs->GetBuffTimeWithType(BuffType::AutoMerge), 600);
    buffs->AddBuffTimeWithType(BuffType::SpeedUpBuilding);
    EXPECT_EQ(buffs->GetBuffTimeWithType(BuffType::SpeedUpBuilding), 120);
    EXPECT_EQ(buffs->supermanTime(), 120);
    auto doc = nlohmann::json::parse(Stored());  // saved at once
    EXPECT_EQ(doc["autoMerge"]["buffTime"], 600);
    EXPECT_EQ(doc["autoMerge"]["startDate"], "20260101");
    // A buff not yet used keeps an empty start date, which matches no day.
    EXPECT_EQ(doc["doubleIncome"]["startDate"], "");
    EXPECT_EQ(doc["speedUpBuilding"]["type"], 2);

    engine::Clock::Advance(24LL * 3600 * 1000);  // past local midnight
    EXPECT_FALSE(buffs->BuffFirstUseToday(BuffType::AutoMerge));
    // Moving the clock changes the date but takes no buff time; that happens in Update, which has
    // not run here.
    EXPECT_TRUE(buffs->HasBuffWithType(BuffType::AutoMerge));
}

TEST_F(BuffTest, CountdownTakesWholeGatheredTicks) {
    BuffManager* buffs = StartBuffs();
    buffs->AddBuffTimeWithType(BuffType::DoubleIncome);
    // Model() gives const access, hence the cast. Taking 299.5 from 300 leaves 0.5 s, less than
    // one tick.
    buffs->UpdateBuffTimer(const_cast<game::BuffTypeModel&>(buffs->Model().doubleIncome), 299.5f);
    buffs->Update(0.99f);  // gathered below 1 s: no tick
    EXPECT_TRUE(buffs->HasBuffWithType(BuffType::DoubleIncome));
    buffs->Update(0.03f);  // 1.02 s in one step
    // The tick takes all the gathered time, not just one second: 0.5 - 1.02 = -0.52. The getters
    // below must hide that negative rest.
    EXPECT_NEAR(buffs->Model().doubleIncome.buffTime, -0.52f, 1e-4);
    EXPECT_FALSE(buffs->HasBuffWithType(BuffType::DoubleIncome));
    EXPECT_EQ(buffs->GetBuffTimeWithType(BuffType::DoubleIncome), 0);
    // The next tick lifts the negative rest to exactly 0, so a new use gives the full 300 and not
    // 299.48.
    buffs->Update(1.0f);
    EXPECT_EQ(buffs->Model().doubleIncome.buffTime, 0.0f);
    buffs->AddBuffTimeWithType(BuffType::DoubleIncome);
    EXPECT_EQ(buffs->GetBuffTimeWithType(BuffType::DoubleIncome), 300);

    auto& speed = const_cast<game::BuffTypeModel&>(buffs->Model().speedUpBuilding);
    // Under a second is still an active buff, though the getter drops the fraction and shows 0.
    // Test for a buff with HasBuffWithType, not with the seconds.
    speed.buffTime = 0.9f;
    EXPECT_TRUE(buffs->HasBuffWithType(BuffType::SpeedUpBuilding));
    EXPECT_EQ(buffs->GetBuffTimeWithType(BuffType::SpeedUpBuilding), 0);

    const auto other = static_cast<BuffType>(3);
    EXPECT_FALSE(buffs->HasBuffWithType(other));
    EXPECT_EQ(buffs->GetBuffTimeWithType(other), 0);
    EXPECT_FALSE(buffs->BuffFirstUseToday(other));
    // With the key removed, its return can only come from the save below.
    engine::Settings::DeleteKey(BuffManager::AllBuffDataKey);
    buffs->AddBuffTimeWithType(other);  // only saves
    EXPECT_TRUE(engine::Settings::HasKey(BuffManager::AllBuffDataKey));
}

TEST_F(BuffTest, SavedEveryFiveSecondsOfPlayAndNotCountedWhileAway) {
    BuffManager* buffs = StartBuffs();
    buffs->AddBuffTimeWithType(BuffType::DoubleIncome);
    engine::Settings::DeleteKey(BuffManager::AllBuffDataKey);
    // Stops two frames short of five seconds, so nothing may be saved yet; the next 0.1 s crosses
    // the mark.
    harness->Step(5.0 - 2 * test::Harness::kFrame);
    EXPECT_FALSE(engine::Settings::HasKey(BuffManager::AllBuffDataKey));
    harness->Step(0.1);
    ASSERT_TRUE(engine::Settings::HasKey(BuffManager::AllBuffDataKey));
    const float left = nlohmann::json::parse(Stored())["doubleIncome"]["buffTime"].get<float>();
    // Time is taken in ticks of about a second, so up to one tick may be gathered but not yet
    // taken at the save.
    EXPECT_NEAR(left, 295.0f, 1.1f);

    harness->Restart(3600);  // an hour away
    game::EventManager::Instance().Dispose();
    BuffManager* again = StartBuffs();
    // If time away counted, the hour would have used up the 295 s. The tolerance covers the
    // fraction the getter drops.
    EXPECT_NEAR(again->GetBuffTimeWithType(BuffType::DoubleIncome), left, 1.0f);
}

TEST_F(BuffTest, StoredDataIsReadWhenTheManagerIsCreated) {
    engine::Settings::SetString(BuffManager::AllBuffDataKey,
                                R"({"autoMerge":{"type":0,"buffTime":42.5,"startDate":"20260101"}})");
    BuffManager* buffs = StartBuffs();  // no frame has run yet
    EXPECT_TRUE(buffs->HasBuffWithType(BuffType::AutoMerge));
    EXPECT_EQ(buffs->GetBuffTimeWithType(BuffType::AutoMerge), 42);
    // The stored start date equals the test clock's day, so the buff counts as used today.
    EXPECT_TRUE(buffs->BuffFirstUseToday(BuffType::AutoMerge));
    EXPECT_EQ(buffs->GetBuffTimeWithType(BuffType::DoubleIncome), 0);  // a missing member
    // A missing member still gets its own type, 2, and not the zero that stands for AutoMerge.
    EXPECT_EQ(buffs->Model().speedUpBuilding.type, BuffType::SpeedUpBuilding);

    engine::Settings::SetString(BuffManager::AllBuffDataKey, "not json");
    buffs->LoadData();
    // Text that cannot be parsed clears the buffs; the 42.5 s loaded before must not survive.
    EXPECT_FALSE(buffs->HasBuffWithType(BuffType::AutoMerge));
}

TEST_F(BuffTest, BuffSaveIsInTheCLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet, so it is not deleted here. A save that followed the
    // global locale would write 12,25, which is not valid JSON.
    std::locale old = std::locale::global(std::locale(std::locale::classic(), new Comma));
    BuffManager* buffs = StartBuffs();
    const_cast<game::BuffTypeModel&>(buffs->Model().autoMerge).buffTime = 12.25f;
    buffs->SaveBuffData();
    buffs->LoadData();
    std::locale::global(old);
    EXPECT_NE(Stored().find("\"buffTime\":12.25"), std::string::npos) << Stored();
    EXPECT_FLOAT_EQ(buffs->Model().autoMerge.buffTime, 12.25f);
}

class AutoMergeTest : public MergeFixture {
protected:
    // Builds the button with its countdown below it and links the fields by hand before the first
    // Update. The countdown starts hidden, so a test can tell that the buff made it visible.
    game::AutoMerge* StartButton() {
        engine::SceneObject* button = engine::SceneObject::CreateUI("AutoMerge", canvas);
        engine::SceneObject* count = engine::SceneObject::CreateUI("CountDown", button);
        engine::SceneObject* label = engine::SceneObject::CreateUI("Text", count);
        auto* text = label->AddComponent<engine::Text>();
        auto* autoMerge = button->AddComponent<game::AutoMerge>();
        autoMerge->countDown = count;
        autoMerge->countDownText = text;
        count->SetActive(false);
        return autoMerge;
    }
};

TEST_F(AutoMergeTest, MergesOnePairEveryThreeQuartersOfASecond) {
    for (auto [index, level] : std::vector<std::pair<int, int>>{{0, 5}, {1, 6}, {2, 5}, {3, 6}})
        Place(index, level);
    Place(4, 50);
    Place(5, 50);
    Place(6, 7, true);
    Place(7, 7);
    BuffManager* buffs = StartBuffs();
    StartBoard();
    game::AutoMerge* button = StartButton();
    std::vector<bool> announced;
    game::EventManager::Instance().AddEventListener(
        game::BuildGameDefine::EVENT_AUTO_MERGE_BUFF_CHANGE, [&](const game::EventArgs* a) {
            if (auto* c = game::EventArgs::As<game::AutoMergeBuffChange>(a)) announced.push_back(c->state);
        });

    // These 0.8 s must not count towards the first merge, or the 0.7 s below would already
    // complete it.
    button->Update(0.8f);  // no buff: the state stays off, nothing is announced
    EXPECT_TRUE(announced.empty());
    buffs->AddBuffTimeWithType(BuffType::AutoMerge);
    button->Update(0.7f);
    EXPECT_EQ(LevelAt(0), 5);  // not yet 0.75 s
    // 0.7 + 0.05 reaches the interval. Slots 0 and 2 both hold level 5: the earlier slot empties
    // and the later one rises to 6.
    button->Update(0.05f);
    EXPECT_EQ(logic().GetItem(0), nullptr);
    EXPECT_EQ(LevelAt(2), 6);
    EXPECT_EQ(LevelAt(1), 6);
    EXPECT_TRUE(button->countDown->ActiveSelf());
    EXPECT_EQ(button->countDownText->GetText(), "5分0秒");
    button->Update(0.75f);  // the pair whose later worker comes first: slots 1 and 2
    EXPECT_EQ(logic().GetItem(1), nullptr);
    EXPECT_EQ(LevelAt(2), 7);
    // Slots 1, 2 and 3 all held 6, so one worker is left over.
    EXPECT_EQ(LevelAt(3), 6);
    button->Update(0.75f);  // 7 at slot 2 and 7 at slot 7, past the top-level and stationed workers
    EXPECT_EQ(logic().GetItem(2), nullptr);
    EXPECT_EQ(LevelAt(7), 8);
    EXPECT_EQ(announced, std::vector<bool>{true});  // announced once, on the change

    const_cast<game::BuffTypeModel&>(buffs->Model().autoMerge).buffTime = 0;
    button->Update(0.75f);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
    EXPECT_FALSE(button->countDown->ActiveSelf());
    // The top-level pair and the stationed worker never merged.
    EXPECT_EQ(LevelAt(4), 50);
    EXPECT_EQ(LevelAt(5), 50);
    EXPECT_EQ(LevelAt(6), 7);
}

}  // namespace
}  // namespace merge_test
