// A "规则" button in the running game opens the simulated phone's rule page: a page over the game with the
// rule's text, closed by the back key, while the game under it keeps its screen and gets no input.

#include <functional>
#include <string>

#include "engine/input/ScreenPoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/WebView.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/GameUtils.h"
#include "game/framework/UIManager.h"
#include "game/lottery/LotteryView.h"
#include "sim/android/RulePage.h"
#include "tests/welfare/WelfareFixture.h"

namespace simtest {
namespace {

using sim::android::RulePage;

// The real game scene with the welfare pictures in the download cache (nothing is fetched).
class RulePageTest : public welfare::WelfareTest {
protected:
    static game::UIManager& UI() { return game::UIManager::GetInstance(); }
    // A real tap on the named button anywhere below the window's root.
    void TapButton(const std::string& windowPath, const std::string& name) {
        engine::SceneObject* button = game::GameUtils::DeepFindChild(h->Find(windowPath), name);
        ASSERT_TRUE(button && button->ActiveInHierarchy()) << name;
        auto p = engine::ScreenCentre(button);
        ASSERT_TRUE(p);
        h->TapAt(p->x, p->y);
    }
};

TEST_F(RulePageTest, ARuleButtonOpensThePhonesRulePageWhichTheBackKeyCloses) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::string window;  // its id and its object's name under the dialog root
        std::string button;
        std::string rule;
        std::string title;
    } cases[] = {
        {"welfare center", [] { UI().ShowDialog(game::BuildGameDefine::DIALOG_WELFARE_CENTER); },
         game::BuildGameDefine::DIALOG_WELFARE_CENTER, "RulesBtn", "building_fuli", "福利中心规则"},
        {"lottery page", [] { game::LotteryView::ShowPage("main_entry"); },
         game::BuildGameDefine::DIALOG_LOTTERY_VIEW, "RuleBtn", "building_lucky_draw_2", "幸运抽奖规则"},
    };
    ASSERT_NO_FATAL_FAILURE(Boot());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_TRUE(RunUntil([&] { return UI().IsWindowShowing(c.window); }));
        h->Step(1.0);
        // What the page opened over itself (the welfare center's sign-in) is closed first.
        while (!UI().showingWindowsName.empty() && UI().showingWindowsName.back() != c.window) {
            UI().CloseDialog(UI().showingWindowsName.back());
            h->Step(0.5);
        }
        ASSERT_TRUE(UI().IsWindowShowing(c.window)) << "the page stays under what it opened";
        const std::string root = "Canvas/DialogRoot/" + c.window.substr(c.window.rfind('/') + 1);
        ASSERT_NO_FATAL_FAILURE(TapButton(root, c.button));
        h->Step(0.1);

        RulePage* page = RulePage::Showing();
        ASSERT_TRUE(page) << "the page opens over the game";
        EXPECT_EQ(page->RuleName(), c.rule);
        auto* view = page->Owner()->GetComponent<engine::WebView>();
        ASSERT_TRUE(view && view->Visible());
        EXPECT_NE(view->Page().PlainText().find(c.title), std::string::npos) << view->Page().PlainText();

        // The game under the page gets no tap: the rule button does not open a second page.
        ASSERT_NO_FATAL_FAILURE(TapButton(root, c.button));
        h->Step(0.1);
        EXPECT_EQ(RulePage::Showing(), page);

        h->Back();
        h->Step(0.3);
        EXPECT_EQ(RulePage::Showing(), nullptr) << "the back key closes the page";
        EXPECT_TRUE(UI().IsWindowShowing(c.window)) << "and only the page";
        h->Back();
        h->Step(0.6);
        EXPECT_FALSE(UI().IsWindowShowing(c.window)) << "the next back key reaches the game";
    }
}

}  // namespace
}  // namespace simtest
