/*
 * Drives the two buff dialogs, the double-income button and the coin rain on a started board, then
 * checks the buff time, ad calls, usage events and texts that result. BuffDialogTest opens a
 * dialog by id and presses its buttons. DoubleIncomeTest builds on it and also sends the
 * buff-change event by hand, so the rain can be tested without a running buff. Simulated time is
 * advanced explicitly, and the length of a step is chosen against the timer or fall time it has to
 * outlast or stay within.
 */
#include <gtest/gtest.h>

#include "sim/android/UiThread.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Format.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/NoticeUI.h"
#include "game/framework/MTimeUtil.h"
#include "game/merge/AutoMergeAlertUI.h"
#include "game/merge/DoubleInComeAlertUI.h"
#include "game/merge/DoubleIncome.h"
#include "game/merge/DoubleIncomeBuffChange.h"
#include "game/merge/DoubleIncomeEffect.h"
#include "game/tower/BuildingStatus.h"
#include "game/tower/FloorData.h"
#include "tests/merge_views/MergeViewsFixture.h"

namespace merge_views_test {
namespace {

using game::BuffType;

class BuffDialogTest : public MergeViewsFixture {
protected:
    void SetUp() override { StartBoard(); }
    // Gives the window 0.3 s to open before handing it over. The cast yields null when the window
    // behind the id is not a D, which is why the first test asserts the pointer before using it.
    template <class D>
    D* Open(const std::string& id) {
        auto* w = game::UIManager::GetInstance().ShowDialog(id, {}, true);
        h->Step(0.3);
        return dynamic_cast<D*>(w);
    }
    static bool Showing(const std::string& id) { return game::UIManager::GetInstance().IsWindowShowing(id); }
    static std::string Caption(game::BuffAlertUI* d) { return d->_sureButtonText->GetText(); }
};

TEST_F(BuffDialogTest, TheFirstActivationOfTheDayIsFreeThenAnAdIsNeeded) {
    const std::string id = game::AutoMergeAlertUI::DialogId;
    auto* dialog = Open<game::AutoMergeAlertUI>(id);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->adImage->Owner()->ActiveSelf());
    EXPECT_EQ(dialog->_sureButtonText->Alignment(), engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(dialog->contentText->GetText(), "开启工人自动合成，持续<color=#ff4305>5</color>分钟");
    EXPECT_EQ(Caption(dialog), "立即开启");
    EXPECT_EQ(UsageFields("AutoMerge_Dialog_Show"), (std::vector<std::vector<std::string>>{{"type=False"}}));

    dialog->sureButton->Press();
    // The five minutes promised in the text are 300 s. No time has passed since the press, so the
    // full amount must still be there.
    EXPECT_EQ(buffs->GetBuffTimeWithType(BuffType::AutoMerge), 300);
    EXPECT_EQ(AutoMergeRecords(), 1);
    EXPECT_EQ(LastToast(), "自动合成 已开启");
    EXPECT_FALSE(Showing(id));
    EXPECT_TRUE(ShownAds().empty());
    // On this free path the show event carried type=False, while the click event carries
    // type=True.
    EXPECT_EQ(UsageFields("AutoMerge_Dialog_Btn_Click"),
              (std::vector<std::vector<std::string>>{{"type=True"}}));

    // This step and the 0.3 s inside Open take the buff from 300 s to about 298 s, so the
    // countdown has visibly started when the dialog is read again.
    h->Step(1.2);
    dialog = Open<game::AutoMergeAlertUI>(id);
    EXPECT_TRUE(dialog->adImage->Owner()->ActiveSelf());
    EXPECT_EQ(dialog->_sureButtonText->Alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(Caption(dialog), "增加5分钟");
    // Composed anew on each call, because the remaining time keeps falling and a stored string
    // would be out of date after the next step.
    auto runningText = [&] {
        return engine::Format::Compose(
            "自动合成已开启，剩余<color=#ff4305>{0}</color>",
            game::MTimeUtil::FormatTwoWithSecond(buffs->GetBuffTimeWithType(BuffType::AutoMerge)));
    };
    // About 298 s reads as 4 minutes 58. Matching just the minutes and the tens digit leaves room
    // for a second more or less.
    EXPECT_EQ(dialog->contentText->GetText().rfind("自动合成已开启，剩余<color=#ff4305>4分5", 0), 0u);
    h->Step(1.2);
    EXPECT_EQ(dialog->contentText->GetText(), runningText()) << "refreshed while shown";

    dialog->sureButton->Press();
    // Read after the press and before the step: the ad's reward arrives during the step, so this
    // is still the time without it.
    const int before = buffs->GetBuffTimeWithType(BuffType::AutoMerge);
    h->Step(0.5);
    EXPECT_EQ(ShownAds(), (std::vector<int>{game::AutoMergeAlertUI::AdId}));
    // The ad adds 300 s while the half-second step may count one off, hence 299. With 297 s
    // before, at least 596 s must remain.
    EXPECT_GE(buffs->GetBuffTimeWithType(BuffType::AutoMerge), before + 299);
    EXPECT_EQ(AutoMergeRecords(), 2);
    EXPECT_FALSE(Showing(id));
}

TEST_F(BuffDialogTest, AFailedAdAddsNoTime) {
    const std::string id = game::DoubleInComeAlertUI::DialogId;
    buffs->AddBuffTimeWithType(BuffType::DoubleIncome);  // the free one of today is used
    FailAds();
    auto* dialog = Open<game::DoubleInComeAlertUI>(id);
    ASSERT_TRUE(dialog->hasAd);
    const int before = buffs->GetBuffTimeWithType(BuffType::DoubleIncome);
    dialog->sureButton->Press();
    h->Step(0.5);
    EXPECT_EQ(ShownAds(), (std::vector<int>{game::DoubleInComeAlertUI::AdId}));
    // Not an equality, since the running buff may lose a second during the step.
    EXPECT_LE(buffs->GetBuffTimeWithType(BuffType::DoubleIncome), before);
    // The buff time added directly at the start leaves no record either, so a count above 0 could
    // come only from the failed ad.
    EXPECT_EQ(DoubleIncomeRecords(), 0);
    // A success closes the dialog; a failure leaves it open and shows a notice as well.
    EXPECT_TRUE(Showing(id));
    EXPECT_TRUE(Showing(game::NoticeUI::DialogId));
}

TEST_F(BuffDialogTest, TheDoubleIncomeDialogAddsItsBuff) {
    const std::string id = game::DoubleInComeAlertUI::DialogId;
    auto* dialog = Open<game::DoubleInComeAlertUI>(id);
    EXPECT_EQ(dialog->contentText->GetText(), "使店铺产生的收入翻倍，持续<color=#ff4305> 5 </color>分钟");
    // Closing without activating must not use up the free activation: the second opening below
    // still grants the buff without an ad.
    dialog->closeButton->Press();
    EXPECT_FALSE(Showing(id));
    EXPECT_EQ(UsageFields("Doublecoins_Dialog_Close_Click").size(), 1u);
    dialog = Open<game::DoubleInComeAlertUI>(id);
    // Calls the click handler directly. No step follows, so the 300 s must be granted within the
    // call itself.
    dialog->DoubleInComeClick();
    EXPECT_EQ(buffs->GetBuffTimeWithType(BuffType::DoubleIncome), 300);
    EXPECT_EQ(DoubleIncomeRecords(), 1);
    EXPECT_EQ(LastToast(), "双倍收益 已开启");
}

TEST_F(BuffDialogTest, TheNativeAdIsLaidUnderThePanelWhenCached) {
    SetAb("auto_double_ad", "1");
    // With false the ad counts as not cached, so this first opening may not show it. The call
    // further down leaves the argument out and makes the ad available.
    CacheAd(game::BuffAlertUI::NativeAdId, false);
    const std::string id = game::AutoMergeAlertUI::DialogId;
    auto* dialog = Open<game::AutoMergeAlertUI>(id);
    EXPECT_EQ(PlatformRecord::Count("showNativeAd"), 0u) << "not cached: only asked for";
    EXPECT_FALSE(dialog->adArea->Owner()->ActiveSelf());
    dialog->closeButton->Press();
    h->Step(0.3);

    CacheAd(game::BuffAlertUI::NativeAdId);
    dialog = Open<game::AutoMergeAlertUI>(id);
    ASSERT_EQ(PlatformRecord::Count("showNativeAd"), 1u);
    EXPECT_TRUE(dialog->adArea->Owner()->ActiveSelf());
    EXPECT_NEAR(dialog->panel->LocalPosition().y, game::BuffAlertUI::PanelAdY, 0.5);
    const auto args = PlatformRecord::Calls("showNativeAd")[0].args;
    const engine::Vector3 local = dialog->adArea->LocalPosition();
    const engine::Vector2 size = dialog->adArea->Size();
    EXPECT_EQ(args[0].AsInt(), game::BuffAlertUI::NativeAdId);
    // Converts from a local position with its origin in the centre and y pointing up to one
    // measured from the top left with y pointing down. A local position of (100, 200) becomes
    // (640, 760). The tolerance of 1 absorbs rounding to whole numbers.
    EXPECT_NEAR(args[3].AsInt(), 540 + local.x, 1.0);
    EXPECT_NEAR(args[4].AsInt(), 960 - local.y, 1.0);
    EXPECT_NEAR(args[5].AsInt(), size.x, 1.0);
    EXPECT_NEAR(args[6].AsInt(), size.y, 1.0);
    dialog->closeButton->Press();
    ASSERT_TRUE(sim::android::UiThread::WaitIdle());  // the removal runs on the Android side's thread
    // The dialog was closed twice, and the first close counts too although no ad was on show then.
    EXPECT_EQ(PlatformRecord::Count("removeNativeAd"), 2u) << "every close removes it";
}

// The double-income button and its coin rain.
class DoubleIncomeTest : public BuffDialogTest {
protected:
    game::DoubleIncome* Button() const {
        return Part<game::DoubleIncome>(std::string(kBottomBar) + "DoubleIncome");
    }
    game::DoubleIncomeEffect* Rain() const { return Part<game::DoubleIncomeEffect>("Canvas/CoinRain"); }
    // Sends the event without touching the buff manager. The change object lives on this stack
    // frame, so a listener has to read it during the dispatch and must not keep the pointer.
    static void Announce(bool state) {
        game::DoubleIncomeBuffChange change;
        change.state = state;
        game::EventManager::Instance().DispatchEvent(game::BuildGameDefine::EVENT_DOUBLE_INCOME_BUFF_CHANGE,
                                                     nullptr, &change);
    }
};

TEST_F(DoubleIncomeTest, TheButtonTakesTapsOnlyWithAFloorInBusiness) {
    auto* button = Button();
    h->Step(0.6);
    EXPECT_FALSE(button->button->Interactable());
    auto floor = tower().NewFloor(101);
    ASSERT_TRUE(floor);
    // The status is written straight into the floor and no event is sent, so the button has to
    // notice it by itself within the next 0.6 s.
    floor->status = game::BuildingStatus::InBusiness;
    h->Step(0.6);
    EXPECT_TRUE(button->button->Interactable());
    int dots = 0;
    game::EventManager::Instance().AddEventListener(game::BuildGameDefine::EVENT_MAINUI_REDDOT_DOUBLE,
                                                    [&] { ++dots; });
    Tap(button->Owner());
    EXPECT_TRUE(Showing(game::DoubleInComeAlertUI::DialogId));
    EXPECT_EQ(dots, 1);
    EXPECT_EQ(UsageFields("Doublecoins_Homepage_Click"),
              (std::vector<std::vector<std::string>>{{"type=False"}}));
}

TEST_F(DoubleIncomeTest, ARestoredRunningBuffIsAnnouncedWithinHalfASecond) {
    buffs->AddBuffTimeWithType(BuffType::DoubleIncome);
    h->Restart();
    LoadSaves();
    std::vector<bool> states;
    // Registered after the restart and before the scene loads, so an announcement made during
    // loading is recorded too.
    game::EventManager::Instance().AddEventListener(
        game::BuildGameDefine::EVENT_DOUBLE_INCOME_BUFF_CHANGE, [&](const game::EventArgs* a) {
            if (auto* c = game::EventArgs::As<game::DoubleIncomeBuffChange>(a)) states.push_back(c->state);
        });
    engine::SceneManager::LoadSceneNow("Game");
    auto* button = Button();
    // The manager has to be fetched again after the restart; the countdown check below reads its
    // time.
    buffs = game::BuffManager::Instance();
    h->Step(0.55);
    // Comparing the whole list also proves that the buff is announced once and not repeated.
    EXPECT_EQ(states, std::vector<bool>{true});
    EXPECT_TRUE(button->countDown->ActiveSelf());
    EXPECT_EQ(button->countDownText->GetText(),
              game::MTimeUtil::FormatTwoWithSecond(buffs->GetBuffTimeWithType(BuffType::DoubleIncome)));
}

TEST_F(DoubleIncomeTest, TheCoinRainReusesFinishedCoins) {
    auto* rain = Rain();
    Announce(true);
    h->Step(1.5);
    // 1.5 s is shorter than the 2 s fall, so no coin can have finished yet and those counted were
    // newly made.
    const int early = rain->CreatedCount();
    EXPECT_GE(early, 5);
    // A finished coin (each falls for 2 s) is taken before a new one is made.
    ASSERT_TRUE(test::StepUntil(
        *h, [&] { return !rain->effectFreePool.empty(); }, 1.5));
    // No time passes between these readings and CreateItem, so a change in either number comes
    // from that call alone.
    const int made = rain->CreatedCount();
    const size_t free = rain->effectFreePool.size();
    rain->CreateItem();
    EXPECT_EQ(rain->CreatedCount(), made);
    EXPECT_EQ(rain->effectFreePool.size(), free - 1);
    // Stopped: no new coins, and those in flight land.
    Announce(false);
    const int total = rain->CreatedCount();
    // Slightly longer than one fall, so even a coin started just before the stop has landed.
    h->Step(2.1);
    EXPECT_EQ(rain->CreatedCount(), total);
    // Each coin ever made must be back in the pool; a smaller number would mean that one was lost
    // on the way.
    EXPECT_EQ(static_cast<int>(rain->effectFreePool.size()), total);
    for (const auto& image : rain->effectFreePool) EXPECT_NEAR(image->GetColor().a, 0.0f, 1e-4);
}

TEST_F(DoubleIncomeTest, ARainEnabledAfterTheBuffStartedWaitsForTheNextChange) {
    auto* rain = Rain();
    // While inactive the rain misses the event, and being enabled again does not make it look up
    // the current state.
    rain->Owner()->SetActive(false);
    Announce(true);
    rain->Owner()->SetActive(true);
    h->Step(1.0);
    EXPECT_EQ(rain->CreatedCount(), 0);
    // The state is the same as before; hearing the event while active is enough to start the
    // coins.
    Announce(true);
    h->Step(1.0);
    EXPECT_GT(rain->CreatedCount(), 0);
}

}  // namespace
}  // namespace merge_views_test
