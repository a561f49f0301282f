/*
 * Drives the real-name dialog from the settings page to the simulated SDK's answer, and checks the
 * toast, the certified state, the event and what both pages show afterwards. The SDK's answer and
 * its delay are scripted before Confirm is pressed, and the game must be stepped past that delay
 * before a result is read. The fixture counts the certified event through a listener that lives as
 * long as the test. The last test covers the check of the input that comes before a request.
 */
#include <gtest/gtest.h>

#include "engine/core/MainThread.h"
#include "engine/core/Network.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ResManager.h"
#include "game/platform/RealnameCertification.h"
#include "game/platform/RealnameCertificationDialog.h"
#include "tests/platform/GameSettingsFixture.h"

namespace platform_test {
namespace {

// The listener is matched by this text, so it must stay equal to the name the game sends, or
// certifiedEvents stays at 0.
constexpr const char* kCertified = "RealnameCertification:CertificateSucc";

class CertificationTest : public GameSettingsTest {
protected:
    void SetUp() override {
        GameSettingsTest::SetUp();
        // Registered with the fixture as its owner, which lets TearDown remove it without keeping
        // the function object.
        game::EventManager::Instance().AddEventListener(
            kCertified, std::function<void()>([this] {
                ++certifiedEvents;
                eventsOnMainThread = eventsOnMainThread && engine::MainThread::IsMainThread();
            }),
            this);
    }
    void TearDown() override {
        // The event manager is a singleton that outlives the test, and the listener holds a
        // pointer to the fixture. Left registered, it could be called on a destroyed object by a
        // later test.
        game::EventManager::Instance().RemoveEventListeners(this);
        GameSettingsTest::TearDown();
    }

    // From the settings page's real-name entry to the dialog, both fields filled.
    game::RealnameCertificationDialog* OpenDialog(const std::string& name, const std::string& id) {
        OpenSettings();
        h->Tap(std::string(kDialogs) + "MySettingDialogNew/Panel/BtnRealname");
        h->Step(0.5);
        auto* root = Dialog("RealnameCertificationDialog");
        auto* dialog = root ? root->GetComponent<game::RealnameCertificationDialog>() : nullptr;
        // Null means that the dialog did not open or lacks its component; callers assert on it
        // before they touch the fields.
        if (!dialog) return nullptr;
        dialog->ifName->SetText(name);
        dialog->ifID->SetText(id);
        return dialog;
    }
    void Confirm() { h->Tap(std::string(kDialogs) + "RealnameCertificationDialog/Panel/BtnComfirm"); }
    static std::string Text(int id) { return game::ResManager::Instance().GetString(id).value_or("?"); }

    int certifiedEvents = 0;
    bool eventsOnMainThread = true;
};

TEST_F(CertificationTest, EachAnswerOfTheSdkReachesThePlayer) {
    struct Case {
        const char* answer;
        bool offline;
        bool certified;
        int toast;
    } cases[] = {
        {"success", false, true, game::BuildGameDefine::TEXT_ID_REALNAME_CERTIFICATE},
        {"refused", false, false, game::BuildGameDefine::TEXT_ID_REALNAME_CERTIFICATE_FAILED},
        {"network", false, false, game::BuildGameDefine::TEXT_ID_REALNAME_CERTIFICATE_FAILED},
        {"success", true, false, game::BuildGameDefine::TEXT_ID_REALNAME_CERTIFICATE_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.offline ? " offline" : ""));
        // The first row ends certified, which hides the real-name entry. Without this reset the
        // next row would have no button to open the dialog with.
        AntiAddictionSim::SetAuthenticated(false);
        certifiedEvents = 0;
        Script::Push("antiAddiction.auth", c.answer);
        Script::Set("antiAddiction.answerSeconds", 0.2);
        // The spaces inside both values are deliberate input: they do not block the confirm
        // button, and after a refusal the name field still shows them as typed.
        auto* dialog = OpenDialog("张 三", "1101 0519 9001 011234");
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(Showing("MySettingDialogNew/Panel/BtnRealname")) << "not certified: asked to certify";
        // The network drops after the dialog is open and before the press. This row also scripts
        // "success", yet expects the failure toast, so being offline outweighs the scripted
        // answer.
        if (c.offline) engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
        // Usage events add up over the rows, so the press is measured as a difference.
        int verified = UsageCount("Setting_Verifieddone_Click");
        Confirm();
        EXPECT_EQ(UsageCount("Setting_Verifieddone_Click"), verified + 1);
        // Half a second covers the 0.2 s the answer takes, so the result has arrived before the
        // network is set back and the checks run.
        h->Step(0.5);
        engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

        EXPECT_EQ(LastToast(), Text(c.toast));
        EXPECT_EQ(game::RealnameCertification::RealNameCertifited(), c.certified);
        EXPECT_EQ(certifiedEvents, c.certified ? 1 : 0);
        EXPECT_TRUE(eventsOnMainThread);
        EXPECT_EQ(Showing("RealnameCertificationDialog"), !c.certified);
        EXPECT_EQ(Showing("MySettingDialogNew/Panel/BtnRealname"), !c.certified)
            << "the settings page hides its entry at once after a success";
        if (!c.certified) {
            EXPECT_EQ(dialog->ifName->GetText(), "张 三") << "a refusal keeps the input";
            EXPECT_TRUE(dialog->btnComfirm->Interactable()) << "and the player may try again";
        }
        dialog->BtnClose_OnClick();
        game::MySettingNew::CloseSettingPage();
        h->Step(0.5);
    }
}

TEST_F(CertificationTest, ConfirmIsRefusedWhileARequestIsWaiting) {
    Script::Set("antiAddiction.answerSeconds", 1.0);
    auto* dialog = OpenDialog("李四", "110105199001011234");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->btnComfirm->Interactable());
    Confirm();
    // The answer takes 1.0 s, so after 0.1 s the request is still waiting.
    h->Step(0.1);
    EXPECT_FALSE(dialog->btnComfirm->Interactable());
    // The changed text is still valid once its space is removed, so the waiting request alone
    // keeps the button disabled.
    dialog->ifName->SetText("李四 ");  // typing does not wake it either
    EXPECT_FALSE(dialog->btnComfirm->Interactable());
    for (int i = 0; i < 3; ++i) {
        Confirm();
        // The direct call goes past the disabled button, so the handler itself has to refuse a
        // second request. With the taps, six more attempts are made in this loop.
        dialog->BtnComfirm_OnClick();
    }
    h->Step(1.5);
    // By now the answer has landed. One call to the SDK and one event show that the extra presses
    // were dropped, not queued for later.
    EXPECT_EQ(AntiAddictionSim::AuthenticateCount(), 1);
    EXPECT_EQ(certifiedEvents, 1);
    EXPECT_EQ(sim::android::PlatformRecord::Count("authenticateUser"), 1u);
}

TEST_F(CertificationTest, InputIsCheckedWithItsSpacesRemovedNumberFirst) {
    auto* dialog = OpenDialog("", "");
    ASSERT_NE(dialog, nullptr);
    struct Case {
        const char* name;
        const char* id;
        bool enabled;
        // With both fields empty the hint is about the number, which shows the order of the
        // checks. The last row passes with the number "1", so its form is not judged here.
        int hint;  // 0: passes
    } cases[] = {
        {"", "", false, game::BuildGameDefine::TEXT_ID_REALNAME_CERTIFICATE_INVALID_ID},
        {"   ", "110105199001011234", false,
         game::BuildGameDefine::TEXT_ID_REALNAME_CERTIFICATE_INVALID_NAME},
        {"王五", "  ", false, game::BuildGameDefine::TEXT_ID_REALNAME_CERTIFICATE_INVALID_ID},
        {" 王五", "1", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.name + "] [" + c.id + "]");
        dialog->ifName->SetText(c.name);
        dialog->ifID->SetText(c.id);
        EXPECT_EQ(dialog->btnComfirm->Interactable(), c.enabled);
        auto* label = dialog->btnComfirm->Owner()->GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(label, nullptr);
        // The label fades to half opacity together with the disabled button.
        EXPECT_FLOAT_EQ(label->GetColor().a, c.enabled ? 1.0f : 0.5f);
        EXPECT_EQ(dialog->CheckDataOK(true), c.hint == 0);
        // A passing row has no hint of its own, and the last toast would still be that of an
        // earlier row.
        if (c.hint) {
            EXPECT_EQ(LastToast(), Text(c.hint));
        }
    }
    // A press that fails the check is recorded and sends nothing.
    dialog->ifID->SetText("");
    int before = UsageCount("Setting_Verifieddone_Click");
    // Called directly, because the button is disabled with an empty number and a tap would not get
    // this far.
    dialog->BtnComfirm_OnClick();
    EXPECT_EQ(UsageCount("Setting_Verifieddone_Click"), before + 1);
    EXPECT_EQ(AntiAddictionSim::AuthenticateCount(), 0);
    // The dialog was opened once; refilling its fields does not count as showing it again.
    EXPECT_EQ(UsageCount("Setting_Name_Pop_Show"), 1);
}

}  // namespace
}  // namespace platform_test
