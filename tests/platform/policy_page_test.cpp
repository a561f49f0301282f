/*
 * Walks through the agreement page behind two entries of the settings page: its stacked views, the
 * personalisation switch, the two-step alert for clearing data and the web view with the policy
 * texts. Tests tap objects by their path below the page and read the result from the page's own
 * fields and the recorded usage events. Going back leaves one level at a time, with the web view
 * in front of the page's views, so the order of taps matters in each walk.
 */
#include <gtest/gtest.h>

#include "engine/core/Config.h"
#include "engine/core/Network.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/WebView.h"
#include "game/net/CommonConfigManager.h"
#include "game/net/SwitchPersonalController.h"
#include "game/platform/PolicyWebView.h"
#include "game/platform/UserPolicyAgreement.h"
#include "tests/platform/GameSettingsFixture.h"

namespace platform_test {
namespace {

class PolicyPageTest : public GameSettingsTest {
protected:
    static constexpr const char* kPage = "Canvas/DialogRoot/UserPolicyAgreement/";

    game::UserPolicyAgreement* OpenFrom(const char* entry) {
        OpenSettings();
        h->Tap(std::string(kDialogs) + "MySettingDialogNew/Panel/" + entry);
        h->Step(0.5);
        auto* root = Dialog("UserPolicyAgreement");
        // A dialog object that exists but is hidden does not count as open and gives null, as a
        // missing one does.
        return root && root->ActiveInHierarchy() ? root->GetComponent<game::UserPolicyAgreement>() : nullptr;
    }
    void Tap(const std::string& path) {
        h->Tap(kPage + path);
        h->Step(0.1);
    }
    // A reference that is not set counts as not shown. The test looks at the view's own active
    // flag, not at its parents.
    static bool Shown(const engine::Ref<engine::SceneObject>& view) { return view && view->ActiveSelf(); }
};

TEST_F(PolicyPageTest, BothSettingsEntriesOpenThePage) {
    // Both names must match the scene objects letter for letter, including the spelling of the
    // second.
    for (const char* entry : {"BtnAgreement", "BtnAreement_b"}) {
        SCOPED_TRACE(entry);
        auto* page = OpenFrom(entry);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->titleText->GetText(), "用户协议和隐私政策");
        page->BackButtonClick();
        h->Step(0.5);
        EXPECT_FALSE(Showing("UserPolicyAgreement"));
        // The settings page is closed as well, so the second entry starts from the same state as
        // the first.
        game::MySettingNew::CloseSettingPage();
        h->Step(0.5);
    }
    // The page is the same, but BtnAgreement records under Setting_User_Click and the other entry
    // under Setting_Privacy_Click, one "enter" each.
    EXPECT_EQ(UsageValues("Setting_User_Click"), std::vector<std::string>{"enter"});
    EXPECT_EQ(UsageValues("Setting_Privacy_Click"), std::vector<std::string>{"enter"});
}

TEST_F(PolicyPageTest, ViewsStackAndStepBackOneLevelAtATime) {
    auto* page = OpenFrom("BtnAgreement");
    ASSERT_NE(page, nullptr);
    // The starting state is read rather than assumed, and the expected event follows from it: a
    // switch that was on must record "off".
    bool personal = game::SwitchPersonalController::PersonalIsOpen();

    Tap("PolicyAgreeView/List/BtnPrivacy");
    EXPECT_TRUE(Shown(page->privacyCleanView));
    // Showing the stored state in the switch must not be recorded as a choice of the player.
    EXPECT_EQ(UsageCount("Me_setting_accountSecurity_personalized_onOff"), 0) << "opening sends nothing";
    Tap("PrivacyCleanView/List/PersonalRow/SwitchPersonalToggle");
    EXPECT_EQ(game::SwitchPersonalController::PersonalIsOpen(), !personal);
    EXPECT_EQ(UsageValues("Me_setting_accountSecurity_personalized_onOff"),
              std::vector<std::string>{personal ? "off" : "on"});

    Tap("PrivacyCleanView/List/BtnCleanData");
    EXPECT_EQ(page->titleText->GetText(), "清除数据");
    // The final button stays locked until the player ticks the agreement.
    EXPECT_FALSE(page->sureCleanButton->Interactable());
    Tap("CleanDataView/AgreeRow/AgreeToggle");
    EXPECT_TRUE(page->sureCleanButton->Interactable());
    Tap("CleanDataView/SureCleanButton");
    EXPECT_TRUE(Shown(page->alertView));
    EXPECT_NE(page->alertText->GetText().find(engine::Config::GetString("app.serviceEmail")),
              std::string::npos);
    // The same button serves both steps of the alert. The first press changes its label and leaves
    // the alert open; the second one goes to the system settings and closes it.
    Tap("AlertView/Panel/BtnAlertSure");
    EXPECT_EQ(page->rightBtnText->GetText(), "去清除");
    size_t settings = PlatformRecord::Count("goToSetting");
    Tap("AlertView/Panel/BtnAlertSure");
    EXPECT_EQ(PlatformRecord::Count("goToSetting"), settings + 1);
    EXPECT_FALSE(Shown(page->alertView));
    EXPECT_TRUE(Shown(page->cleanDataView)) << "back at the clean-data view";
    EXPECT_EQ(page->rightBtnText->GetText(), "确认清除") << "the alert starts again at its first step";
    // One value per step, in order: the list entry, the button of the view, then the two presses
    // in the alert.
    EXPECT_EQ(UsageValues("Setting_Delete_Click"),
              (std::vector<std::string>{"list", "button", "pop_1", "pop_2"}));

    // A close request of the window manager and the back key only step back.
    UI().CloseDialog("SettingUI/UserPolicyAgreement");
    EXPECT_FALSE(Shown(page->cleanDataView));
    EXPECT_TRUE(Shown(page->privacyCleanView));
    EXPECT_EQ(page->titleText->GetText(), "用户协议和隐私政策");
    // Stepping back clears the tick, so a player who returns has to agree again before the button
    // unlocks.
    EXPECT_FALSE(page->agreeToggle->IsOn());
    h->Back();
    h->Step(0.5);
    // The first press leaves the view and keeps the page open; with no view left to leave, the
    // second press closes the page.
    EXPECT_FALSE(Shown(page->privacyCleanView));
    EXPECT_TRUE(Showing("UserPolicyAgreement"));
    h->Back();
    h->Step(0.5);
    EXPECT_FALSE(Showing("UserPolicyAgreement"));
}

TEST_F(PolicyPageTest, ThePrivacyPolicyOpensOnlyASecureConfiguredAddress) {
    auto* page = OpenFrom("BtnAreement_b");
    ASSERT_NE(page, nullptr);
    Tap("PolicyAgreeView/List/BtnPrivacy");
    // The accepted rows are https and plain http to the loopback address. Plain http to another
    // host is refused, and so are the file and javascript schemes.
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://policy.example.com/privacy.html", true},
        {"http://127.0.0.1:8080/privacy.html", true},
        {"http://policy.example.com/privacy.html", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        game::CommonConfigManager::GetInstance().SetCommonConfig(game::CommonConfig(c.url, 9));
        // Cleared for each row, so a refusal found in the log belongs to this address and not to
        // an earlier one.
        h->Logs().Clear();
        page->OpenPrivacyPolicy();
        auto view = game::PolicyWebView::Instance()->webView;
        ASSERT_TRUE(view);
        EXPECT_EQ(view->ShowsHtml(), !c.opened);
        if (c.opened) {
            EXPECT_EQ(view->Url(), c.url);
        } else {
            EXPECT_NE(view->Html().find("隐私政策"), std::string::npos) << "the built-in text stays";
            EXPECT_TRUE(view->Url().empty());
            EXPECT_TRUE(h->Logs().Contains("refused to open an address"));
        }
        // The web view is closed between rows, so each address is judged on a fresh opening.
        game::PolicyWebView::Instance()->OnClickBackBtn();
        h->Step(0.1);
    }
    // The user agreement is the built-in text on the content host's address.
    page->OpenUserAgreement();
    auto view = game::PolicyWebView::Instance()->webView;
    ASSERT_TRUE(view);
    // Here the view has both an address and built-in text, unlike after a refusal, where the
    // address is empty.
    EXPECT_EQ(view->Url(), game::PolicyWebView::UserAgreementAddress());
    EXPECT_NE(view->Html().find("用户协议"), std::string::npos);
}

TEST_F(PolicyPageTest, OneBackPressClosesTheWebViewAlone) {
    auto* page = OpenFrom("BtnAgreement");
    ASSERT_NE(page, nullptr);
    Tap("PolicyAgreeView/List/BtnPrivacy");
    Tap("PrivacyCleanView/List/BtnPrivacyPolicy");
    ASSERT_TRUE(game::PolicyWebView::IsShowing());
    // The first value comes from the privacy entry and the second from the policy row. There is no
    // "enter", because the page was opened through the other settings entry.
    EXPECT_EQ(UsageValues("Setting_Privacy_Click"), (std::vector<std::string>{"list_1", "list_2"}));
    h->Back();
    h->Step(0.1);
    EXPECT_FALSE(game::PolicyWebView::IsShowing());
    // The web view uses up the back press. If the press also reached the page, this view would be
    // gone too.
    EXPECT_TRUE(Shown(page->privacyCleanView));
}

}  // namespace
}  // namespace platform_test
