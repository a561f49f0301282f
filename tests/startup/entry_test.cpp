/*
 * Plays the start-up flow on a headless game, from the Entry scene to the consent screen on Title
 * or, once consent is stored, straight into the game. Taps and back keys drive the scenes, while
 * the checks read the active scene, the saved settings and the platform's record of calls and
 * usage events. Boot comes first in each test, because it creates the harness that the other
 * helpers work on. The tests cover agreeing, agreeing while the consent notice fails, declining,
 * and the policy pages.
 */
#include <algorithm>

#include "engine/core/Config.h"
#include "engine/core/Network.h"
#include "engine/io/Settings.h"
#include "engine/java/JavaRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/WebView.h"
#include "game/framework/InfoView.h"
#include "game/framework/ResManager.h"
#include "game/framework/UIManager.h"
#include "game/platform/Agreement.h"
#include "game/platform/GdprManager.h"
#include "game/platform/PolicyWebView.h"
#include "tests/startup/StartupFixture.h"

namespace startup_test {
namespace {

class EntryTest : public StartupTest {
protected:
    // The Title scene with its entrance over.
    void ToTitle() {
        // Works only while no consent is stored, since with it Entry stays up with its progress
        // bar and then goes to the game. A failed ASSERT here leaves this helper alone, so the
        // calling test still runs on.
        Load("Entry");
        Step();
        ASSERT_EQ(ActiveScene(), "Title");
        Step(1.2);
    }

    // Null when the screen's object is not in the scene, so callers assert on the result before
    // they use it.
    game::Agreement* AgreementScreen() {
        engine::SceneObject* o = harness->Find("Agreement");
        return o ? o->GetComponent<game::Agreement>() : nullptr;
    }
};

TEST_F(EntryTest, FirstStartAsksForConsentWhichOpensTheGameAndLaterStartsGoStraightIn) {
    Boot(/*localServer=*/true);
    Load("Entry");
    Step();
    EXPECT_EQ(ActiveScene(), "Title");
    EXPECT_TRUE(Recorded("Welcome_Hompage_Show"));
    EXPECT_TRUE(game::StartTimeRecord::Instance().hasAgree);

    // The game scene loads behind the screen and waits.
    Step(1.2);
    // The game's data and atlas are already loaded here, so only the missing consent still holds
    // the scene back.
    EXPECT_EQ(ActiveScene(), "Title");
    EXPECT_TRUE(Recorded("Agreement_Dialog_Show"));
    EXPECT_NE(game::BuildGameLogic::Instance().data, nullptr);
    EXPECT_TRUE(game::ResManager::Instance().GetAtlas("atlas/MergeItems"));
    EXPECT_EQ(CallIndex("init"), -1) << "analytics before consent";
    EXPECT_FALSE(engine::Settings::HasKey("KEY_AGREEMENT"));

    harness->Tap("Canvas/Panel/BtnAgree");
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_EQ(engine::Settings::GetInt("KEY_AGREEMENT", -1), 4);
    EXPECT_TRUE(game::GdprManager::isGdprAccepted());
    EXPECT_EQ(engine::Settings::GetInt("GDPR_ACCEPTED", 0), 1);
    int toggle = CallIndex("toggleAcceptedGdpr");
    int analytics = CallIndex("init");
    // CallIndex gives -1 for a call that never came, and any recorded init would count as later
    // than that. This check keeps the order check below from passing without the notice.
    EXPECT_GE(toggle, 0);
    EXPECT_GT(analytics, toggle) << "the analytics start follows the SDK's consent notice";
    auto paths = UsagePaths();
    // Counted rather than looked up with Recorded, which would also pass if one tap were logged
    // twice.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "Agreement_Agree_Click"), 1);

    Step();
    EXPECT_EQ(game::UIManager::GetInstance().DialogRoot.Get(), harness->Find("Canvas/DialogRoot"));

    // The next start: no agreement screen, a progress bar up to 100 %, then the game.
    Restart(60);
    Load("Entry");
    Step();
    engine::SceneObject* bar = harness->Find("Canvas/progress");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->ActiveSelf());
    auto* label = harness->Find("Canvas/progress/Text")->GetComponent<engine::Text>();
    auto* fill = harness->Find("Canvas/progress/Fill")->GetComponent<engine::Image>();
    std::vector<std::string> labels;
    float lastFill = 0;
    // Label and fill are read before each step, so the last values kept are those of the last
    // frame before the scene changed. The limit of 300 frames turns a stalled load into a failure
    // instead of an endless loop.
    for (int i = 0; i < 300 && ActiveScene() == "Entry"; ++i) {
        labels.push_back(label->GetText());
        lastFill = fill->FillAmount();
        Step();
        EXPECT_NE(ActiveScene(), "Title");
    }
    EXPECT_EQ(ActiveScene(), "Game");
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.back(), "资源加载中 100%");
    for (const auto& text : labels) {
        size_t space = text.find(' ');
        ASSERT_NE(space, std::string::npos) << text;
        // For "资源加载中 100%" the text after the space is "100%", and stoi reads 100 and stops at the
        // percent sign.
        EXPECT_LE(std::stoi(text.substr(space + 1)), 100) << text;
    }
    EXPECT_GE(lastFill, 1.0f);
    EXPECT_NE(game::BuildGameLogic::Instance().data, nullptr);
    EXPECT_TRUE(Recorded("Welcome_Hompage_Show"));
    EXPECT_TRUE(
        RunUntil([&] { return harness->Server()->LastRequest("/zuv/common/v1/config").has_value(); }));
}

TEST_F(EntryTest, ConsentIsKeptWhenTheSdksConsentNoticeFails) {
    Boot();
    ToTitle();
    // With the Java class gone the notice has nothing to call. The stored consent, the usage event
    // and the scene change must not depend on it.
    engine::java::Registry::Unregister("com.Quorvel.util.Utils");
    harness->Tap("Canvas/Panel/BtnAgree");
    EXPECT_EQ(engine::Settings::GetInt("KEY_AGREEMENT", -1), 4);
    EXPECT_TRUE(game::GdprManager::isGdprAccepted());
    EXPECT_TRUE(Recorded("Agreement_Agree_Click"));
    EXPECT_EQ(ActiveScene(), "Game");
}

TEST_F(EntryTest, DisagreeOnlyShowsTheToast) {
    Boot(/*localServer=*/true);
    ToTitle();
    // Events up to here belong to the start and the title's entrance, so only later ones are
    // compared.
    size_t before = PlatformRecord::UsageEvents().size();

    harness->Tap("Canvas/Panel/BtnDisagree");
    Step(0.5);
    game::Agreement* screen = AgreementScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->iv);
    EXPECT_TRUE(screen->iv->ShowingToastBox());
    EXPECT_EQ(screen->iv->toastBoxText->GetText(), "您同意协议后才能使用Tovrina哦");

    std::vector<std::string> after;
    auto events = PlatformRecord::UsageEvents();
    // Events whose path starts with "Net_" are left out, and the rest must equal the list exactly,
    // so one extra event fails the test.
    for (size_t i = before; i < events.size(); ++i)
        if (events[i].path.rfind("Net_", 0) != 0) after.push_back(events[i].path);
    EXPECT_EQ(after, std::vector<std::string>{"Agreement_Disagree_Click"});
    EXPECT_FALSE(engine::Settings::HasKey("KEY_AGREEMENT"));
    EXPECT_FALSE(game::GdprManager::isGdprAccepted());
    // The extra three seconds would show a late change to the game scene.
    Step(3);
    EXPECT_EQ(ActiveScene(), "Title");
}

TEST_F(EntryTest, PolicyPagesOpenOverHttpsOnly) {
    Boot();
    engine::Config::Set("server.content", "content.jolvo.example");
    ToTitle();
    game::Agreement* screen = AgreementScreen();
    ASSERT_NE(screen, nullptr);

    harness->Tap("Canvas/Panel/BtnAgreementA");
    ASSERT_TRUE(game::PolicyWebView::IsShowing());
    // Kept past the back key on purpose: the handle tests false once its view is destroyed, which
    // is checked below.
    auto firstView = game::PolicyWebView::Instance()->webView;
    ASSERT_TRUE(firstView);
    EXPECT_TRUE(firstView->ShowsHtml());
    EXPECT_EQ(firstView->Url(), "https://content.jolvo.example/Jolvo/stackora/useragreement.html");
    EXPECT_NE(firstView->Html().find("用户协议"), std::string::npos);
    // 1920 * 0.0694 = 133.2, which gives 133 whole pixels.
    EXPECT_EQ(firstView->GetMargins().top, 133);  // no inset, plus 6.94 % of 1920

    // The back key closes the page alone; the next opening builds a fresh view.
    harness->Back();
    EXPECT_FALSE(game::PolicyWebView::IsShowing());
    EXPECT_FALSE(firstView);
    EXPECT_EQ(ActiveScene(), "Title");

    harness->Tap("Canvas/Panel/BtnAgreementB");
    auto view = game::PolicyWebView::Instance()->webView;
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->ShowsHtml());
    EXPECT_EQ(view->Url(), screen->commonConfig.url);
    EXPECT_EQ(view->Url().rfind("https://", 0), 0u);
    EXPECT_EQ(view->GetMargins().top, 133);
    harness->Back();

    // Offline the built-in text shows, with the configured address as base.
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    harness->Tap("Canvas/Panel/BtnAgreementB");
    view = game::PolicyWebView::Instance()->webView;
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->ShowsHtml());
    EXPECT_NE(view->Html().find("隐私政策"), std::string::npos);
    EXPECT_EQ(view->Url(), screen->commonConfig.url);
    harness->Back();
    // Back online before the next case, or the built-in text would show merely because the network
    // is down and the https check would prove nothing.
    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    // A policy address that is not https is never opened: the text shows, without that base.
    screen->commonConfig.url = "http://policy.example.com/privacy.html";
    harness->Tap("Canvas/Panel/BtnAgreementB");
    view = game::PolicyWebView::Instance()->webView;
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->ShowsHtml());
    EXPECT_EQ(view->Url(), "");
    // Url() tells only the current address, so the history is searched for a plain http load that
    // was replaced afterwards.
    for (const auto& load : view->History()) EXPECT_EQ(load.url.find("http://"), std::string::npos);
    EXPECT_TRUE(harness->Logs().Contains("not https"));
    EXPECT_FALSE(game::PolicyWebView::Instance()->OpenURL("javascript:alert(1)"));
    EXPECT_FALSE(game::PolicyWebView::Instance()->OpenURL("file:///etc/passwd"));
    // Plain http as such is not refused: the loopback address passes, while the policy host above
    // does not.
    EXPECT_TRUE(game::PolicyWebView::Instance()->OpenURL("http://127.0.0.1:8080/privacypolicy.html"))
        << "the local server is reached over plain http";
}

}  // namespace
}  // namespace startup_test
