// The settings screens of the running game read what they do: a switch that is off says so, and the
// privacy entry opens a page whose row names it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIManager.h"
#include "sim/android/AntiAddictionSim.h"
#include "tests/support/PastGuideGameTest.h"
#include "tests/support/Probes.h"
#include "tests/support/TowerSaves.h"

namespace mainscreen {
namespace {

using game::BuildGameDefine;
using Texts = std::vector<std::string>;

// Opened windows hang below this node, so the paths of the tests start here.
const std::string kDialogs = "Canvas/DialogRoot/";

// Reaches each settings page by taps from the main screen, so a broken entry on the way fails the
// test as well as a wrong label at its end.
class SettingsScreensTest : public test::PastGuideGameTest {
protected:
    void SetUp() override {
        // The save is written before the start so that the game finds it. A failed ASSERT in SetUp
        // keeps the test body from running.
        ASSERT_TRUE(test::SaveTowerInBusiness(1));
        StartOnMainScreen();
    }

    // Taps through to a window as a player does and waits for its opening.
    void TapTo(const std::string& path, const std::string& id) {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(h->Find(path)) << path;
        h->Tap(path);
        ASSERT_TRUE(RunUntil([&] { return game::UIManager::GetInstance().IsWindowShowing(id); }, 5)) << id;
        h->Step(0.6);
    }

    void OpenSettings() {
        TapTo("Canvas/MainUI/TopBar/headImage/AvatarIcon", BuildGameDefine::DIALOG_MY_SETTING_NEW);
    }

    // Returns the texts that can be seen, not those that merely exist, so comparing with one text
    // also fails when a second label is drawn over it.
    Texts Drawn(const std::string& path) { return test::SeenTextsIn(h->Find(path)); }
};

TEST_F(SettingsScreensTest, EverySwitchReadsOffWhenOffAndOnWhenOn) {
    OpenSettings();
    TapTo(kDialogs + "MySettingDialogNew/Panel/BtnSetting", BuildGameDefine::DIALOG_MY_SETTING_SWITCH);
    const std::string page = kDialogs + "SettingSwitchView/Panel/";
    for (const char* row : {"MusicRow/ToggleMusic", "SoundRow/ToggleSound", "PushRow/TogglePush"}) {
        SCOPED_TRACE(row);
        const std::string path = page + row;
        auto* toggle = h->Find(path)->GetComponent<engine::Toggle>();
        ASSERT_TRUE(toggle);
        // The taps below expect off and then on, so a switch that does not begin on would turn the
        // whole sequence round.
        ASSERT_TRUE(toggle->IsOn());
        EXPECT_EQ(Drawn(path), Texts{"开"});
        h->Tap(path);
        h->Step(0.2);
        EXPECT_FALSE(toggle->IsOn());
        EXPECT_EQ(Drawn(path), Texts{"关"});
        // The second tap checks that the label also changes back, not just away from its first
        // text.
        h->Tap(path);
        h->Step(0.2);
        EXPECT_TRUE(toggle->IsOn());
        EXPECT_EQ(Drawn(path), Texts{"开"});
    }
}

TEST_F(SettingsScreensTest, ThePrivacyEntryOpensAPageWhoseRowSaysPrivacyPolicyAndItsSwitchReadsOff) {
    OpenSettings();
    const std::string entry = kDialogs + "MySettingDialogNew/Panel/BtnAreement_b";
    EXPECT_EQ(Drawn(entry), Texts{"隐私政策        >"});
    TapTo(entry, BuildGameDefine::DIALOG_POLICY_AGREE);
    const std::string page = kDialogs + "UserPolicyAgreement/";
    EXPECT_EQ(Drawn(page + "PolicyAgreeView/List/BtnPrivacy"), Texts{"隐私政策        >"});

    h->Tap(page + "PolicyAgreeView/List/BtnPrivacy");
    h->Step(0.3);
    const std::string personal = page + "PrivacyCleanView/List/PersonalRow/SwitchPersonalToggle";
    // The row has to be active in the hierarchy, which shows that the tap on the list really led
    // to the page with the switch.
    ASSERT_TRUE(h->Find(personal)->ActiveInHierarchy());
    EXPECT_EQ(Drawn(personal), Texts{"开"});
    h->Tap(personal);
    h->Step(0.3);
    EXPECT_FALSE(h->Find(personal)->GetComponent<engine::Toggle>()->IsOn());
    EXPECT_EQ(Drawn(personal), Texts{"关"});

    // The clean-data tick shows only while ticked.
    h->Tap(page + "PrivacyCleanView/List/BtnCleanData");
    h->Step(0.3);
    const std::string tick = page + "CleanDataView/AgreeRow/AgreeToggle";
    // An unticked box draws no text at all, so the expected list is empty rather than holding an
    // empty text.
    EXPECT_EQ(Drawn(tick), Texts{});
    h->Tap(tick);
    h->Step(0.2);
    EXPECT_EQ(Drawn(tick), Texts{"√"});
}

TEST_F(SettingsScreensTest, ACertifiedPlayersEntriesCloseUpWhereTheRealNameEntryWas) {
    // The player is certified before the dialog opens, because the dialog has to come up without
    // the real-name entry.
    sim::android::AntiAddictionSim::SetAuthenticated(true);
    OpenSettings();
    const std::string panel = kDialogs + "MySettingDialogNew/Panel/";
    ASSERT_FALSE(h->Find(panel + "BtnRealname")->ActiveInHierarchy());
    auto rect = [&](const char* name) {
        engine::SceneObject* o = h->Find(panel + name);
        // The layout is brought up to date first; otherwise the rectangles could still be those
        // from before the entry was hidden.
        engine::Canvas::ForceUpdateCanvases();
        return engine::RectTransformUtility::ScreenRect(o->GetRectTransform(),
                                                        engine::FindCanvas(o)->EventCamera());
    };
    // Screen rectangles rise upwards: a gap is the lower row's top to the upper row's bottom.
    auto gap = [&](const char* upper, const char* lower) {
        // With the upper row's bottom at 300 and a lower row at 200 that is 60 high, the gap is
        // 300 - 260 = 40.
        return rect(upper).y - (rect(lower).y + rect(lower).height);
    };
    // A hole left by the hidden entry would make one of the two gaps larger; one unit of
    // difference is allowed for rounding.
    EXPECT_NEAR(gap("BtnSetting", "BtnFeedbackForm"), gap("BtnFeedbackForm", "BtnFeedback"), 1.0f);
}

}  // namespace
}  // namespace mainscreen
