// The screen checks find what a player would meet on a window built with each fault (a tap that changes
// nothing among them), and pass over what a player never sees (a row scrolled out of its mask, a
// greyed-out button).

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/framework/ButtonEx.h"
#include "game/framework/UIManager.h"
#include "game/platform/Usager.h"
#include "tests/dialog_shots/ShotsFixture.h"

namespace shots {
namespace {

// Builds a throwaway window of deliberate faults and near misses under the running game's dialog
// root, then asserts what Inspect lists for it and which paths WhatATapChanges returns. The
// fixture's helpers make the widgets, the tests step the game so that components get a frame, and
// the findings are then matched by path. Names matches by prefix, because a finding may carry more
// text after the path. Exact totals stand beside these matches, so that a finding on an object no
// test names fails too.
bool Names(const std::vector<std::string>& findings, const std::string& path) {
    return std::any_of(findings.begin(), findings.end(),
                       [&](const std::string& f) { return f.rfind(path, 0) == 0; });
}

class ChecksTest : public ShotsTest {
protected:
    // A full-screen window under the dialog root.
    engine::SceneObject* Window() {
        // Anchors on the parent's two corners with no extra size give the window the parent's
        // whole rectangle, so the positions used in the tests count from the middle of the screen.
        engine::SceneObject* window = engine::SceneObject::CreateUI("Probe", h->Find("Canvas/DialogRoot"));
        auto* rt = window->GetRectTransform();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        return window;
    }
    static engine::SceneObject* Widget(engine::SceneObject* parent, const std::string& name,
                                       engine::Vector2 at, engine::Vector2 size) {
        engine::SceneObject* o = engine::SceneObject::CreateUI(name, parent);
        o->GetRectTransform()->anchoredPosition = at;
        o->GetRectTransform()->sizeDelta = size;
        return o;
    }
    static engine::Text* Label(engine::SceneObject* o, const std::string& text, int size) {
        auto* t = o->AddComponent<engine::Text>();
        t->SetText(text);
        t->SetFontSize(size);
        return t;
    }
    // With `answered` false the button has no listener at all, which is either the fault under
    // test or a blank to which a test adds its own listener. The empty listener added otherwise
    // satisfies Inspect but changes nothing on the screen.
    static engine::Button* Tappable(engine::SceneObject* o, bool answered) {
        o->AddComponent<engine::Image>();
        auto* b = o->AddComponent<engine::Button>();
        if (answered) b->onClick.AddListener([] {});
        return b;
    }
};

TEST_F(ChecksTest, EachFaultIsFoundAndWhatNoPlayerSeesIsPassedOver) {
    engine::SceneObject* w = Window();
    Label(Widget(w, "Fits", {0, 600}, {400, 80}), "领取奖励", 40);
    // Thirteen characters at size 40 need about 520 units of width. In a box 200 wide that makes
    // three lines, about 120 high, against a height of 60.
    Label(Widget(w, "TooLong", {0, 500}, {200, 60}), "这段文字太长放不下这个小框", 40);
    Label(Widget(w, "Wrapped", {0, 400}, {200, 60}), "这段文字折行之后高度不够", 40);
    Tappable(Widget(w, "Answered", {0, 200}, {300, 100}), true);
    // The button is 300 wide and centred at 700, so it spans 550 to 850, while the right edge of a
    // 1080-wide screen lies at 540.
    Tappable(Widget(w, "OffRight", {700, 0}, {300, 100}), true);
    Tappable(Widget(w, "Dead", {0, -200}, {300, 100}), false);
    // It has no listener either, but a button that is not interactable takes no tap and so must
    // stay out of the dead ones.
    Tappable(Widget(w, "Greyed", {0, -350}, {300, 100}), false)->SetInteractable(false);
    engine::SceneObject* ex = Widget(w, "SoundOnly", {0, -500}, {300, 100});
    ex->AddComponent<engine::Image>();
    ex->AddComponent<game::ButtonEx>()->SoundType = game::ButtonExSoundType::CommonClick;
    // The mask reaches 60 below its centre, while the two rows at -400 start well below that. Each
    // row carries a fault of its own, a missing listener or a text too long for its box, so it
    // would be reported if clipping were ignored.
    engine::SceneObject* list = Widget(w, "List", {0, -700}, {600, 120});
    list->AddComponent<engine::Image>();
    list->AddComponent<engine::Mask>();
    Tappable(Widget(list, "ScrolledAway", {0, -400}, {300, 100}), false);
    Label(Widget(list, "ScrolledAwayText", {0, -400}, {100, 30}), "看不见的长长的一行字", 40);
    engine::SceneObject* re = Widget(w, "Rewired", {0, -850}, {300, 60});
    re->AddComponent<engine::Image>();
    auto* rewired = re->AddComponent<game::ButtonEx>();
    rewired->AnimationType = game::ButtonExAnimationType::ClickScale;
    h->Step(0.1);                           // the game button's own listeners join on its first frame
    // This drops the button's own listeners as well, so the single one added next is a real
    // answer. A check that merely allowed for the button's own listeners in a count could mistake
    // it for one of them.
    rewired->onClick.RemoveAllListeners();  // as a feature that clears and wires it again
    rewired->onClick.AddListener([] {});

    const Findings f = Inspect(w);
    // Matching by prefix makes "List/ScrolledAway" stand for "List/ScrolledAwayText" too.
    for (const char* clean : {"Fits", "Answered", "Greyed", "List/ScrolledAway", "Rewired"}) {
        SCOPED_TRACE(clean);
        EXPECT_FALSE(Names(f.offScreen, clean) || Names(f.overflow, clean) || Names(f.deadButton, clean));
    }
    EXPECT_TRUE(Names(f.overflow, "TooLong"));
    EXPECT_TRUE(Names(f.overflow, "Wrapped"));
    EXPECT_TRUE(Names(f.offScreen, "OffRight"));
    EXPECT_FALSE(Names(f.deadButton, "OffRight"));
    EXPECT_TRUE(Names(f.deadButton, "Dead"));
    EXPECT_TRUE(Names(f.deadButton, "SoundOnly")) << "a click sound alone answers nothing";
    // One off screen, two overflowing and two dead: a sixth finding fails here even on an object
    // without an expectation above.
    EXPECT_EQ(f.offScreen.size() + f.overflow.size() + f.deadButton.size(), 5u)
        << ::testing::PrintToString(f.offScreen) << ::testing::PrintToString(f.overflow)
        << ::testing::PrintToString(f.deadButton);
}

TEST_F(ChecksTest, ATextUnderALaterPictureAndALineBeginningWithPunctuationAreFound) {
    engine::SceneObject* w = Window();
    Label(Widget(w, "Under", {0, 600}, {400, 80}), "领取奖励", 40);
    // The sticker spans -200 to -40 and the text box -200 to 200. Being created later under the
    // same parent, it is drawn over the left part of the letters.
    Widget(w, "Sticker", {-120, 600}, {160, 80})->AddComponent<engine::Image>();
    Label(Widget(w, "Beside", {0, 400}, {400, 80}), "领取奖励", 40);
    // This picture starts at 250, past the text box's right edge at 200.
    Widget(w, "Apart", {300, 400}, {100, 80})->AddComponent<engine::Image>();
    engine::SceneObject* panel = Widget(w, "Panel", {0, 200}, {400, 100});
    // A parent's picture is drawn before its children, so it lies behind the label and hides
    // nothing.
    panel->AddComponent<engine::Image>();
    Label(Widget(panel, "OnPanel", {0, 0}, {400, 80}), "领取奖励", 40);
    engine::SceneObject* faint = Widget(w, "Faint", {0, 0}, {400, 80});
    Label(faint, "领取奖励", 40);
    // The glass lies over the whole text and is drawn after it, but at an alpha of 0.2 the letters
    // still show through.
    Widget(w, "Glass", {0, 0}, {400, 80})->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.2f});
    engine::SceneObject* toggle = Widget(w, "Switch", {0, -200}, {160, 80});
    toggle->AddComponent<engine::Image>();
    Label(Widget(toggle, "Off", {0, 0}, {160, 80}), "关", 36);
    engine::SceneObject* mark = Widget(toggle, "Mark", {0, 0}, {160, 80});
    auto* markImage = mark->AddComponent<engine::Image>();
    Label(Widget(mark, "On", {0, 0}, {160, 80}), "开", 36);
    // The mark hides the "Off" label completely when it is drawn. As the toggle's graphic it comes
    // and goes with the switch, so that cover must not be reported.
    toggle->AddComponent<engine::Toggle>()->graphic = markImage;
    // One character of size 40 fills a line of 40, so the full stop has to start the second line
    // and no character can be spared to go with it.
    auto* narrow = Label(Widget(w, "Narrow", {0, -400}, {40, 100}), "好。", 40);
    narrow->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    // Three characters take 120 of the 125 units, which would leave the full stop alone on the
    // second line. The character before it moves down too, giving two lines of two, so nothing is
    // reported.
    auto* wide = Label(Widget(w, "Kept", {0, -600}, {125, 100}), "请稍候。", 40);
    wide->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    h->Step(0.1);

    const Findings f = Inspect(w);
    EXPECT_TRUE(Names(f.covered, "Under under Sticker"));
    for (const char* clean : {"Beside", "Panel/OnPanel", "Faint", "Switch/Off"}) {
        SCOPED_TRACE(clean);
        EXPECT_FALSE(Names(f.covered, clean));
    }
    EXPECT_EQ(f.covered.size(), 1u) << ::testing::PrintToString(f.covered);
    EXPECT_EQ(f.badBreak, std::vector<std::string>{"Narrow \"好。\""})
        << "a line never begins with a full stop when a character can come down with it";
}

// A listener is not an answer: the tap must change what a player sees.
TEST_F(ChecksTest, ATapAnswersOnlyWhenItChangesWhatAPlayerSees) {
    // Looking from the canvas instead of the window brings the toast into view, and is why the
    // expected paths begin with "DialogRoot/Probe".
    engine::SceneObject* canvas = h->Find("Canvas");
    engine::SceneObject* w = Window();
    engine::SceneObject* hint = Widget(w, "Hint", {0, 700}, {300, 80});
    Label(hint, "已领取", 40);
    hint->SetActive(false);
    engine::Text* caption = Label(Widget(w, "Caption", {0, 500}, {300, 80}), "开始", 40);
    engine::Button* nothing = Tappable(Widget(w, "Nothing", {0, 200}, {300, 100}), true);
    engine::Button* shows = Tappable(Widget(w, "Shows", {0, 50}, {300, 100}), false);
    shows->onClick.AddListener([hint] { hint->SetActive(true); });
    engine::Button* relabels = Tappable(Widget(w, "Relabels", {0, -100}, {300, 100}), false);
    relabels->onClick.AddListener([caption] { caption->SetText("继续"); });
    engine::Button* toasts = Tappable(Widget(w, "Toasts", {0, -250}, {300, 100}), false);
    toasts->onClick.AddListener([] { game::UIManager::GetInstance().ShowToastBox("明天再来"); });
    engine::SceneObject* strip = Widget(w, "Strip", {0, -400}, {300, 60});
    strip->AddComponent<engine::Image>();
    engine::Button* moves = Tappable(Widget(w, "Moves", {0, -480}, {300, 60}), false);
    moves->onClick.AddListener([strip] { strip->GetRectTransform()->anchoredPosition = {-200, -400}; });
    engine::Button* records = Tappable(Widget(w, "Records", {300, 200}, {200, 100}), false);
    records->onClick.AddListener([] { game::Usager::Record("Probe_Click"); });
    engine::Button* closes = Tappable(Widget(w, "Closes", {0, -550}, {300, 100}), false);
    // This button has to be tapped last, since it hides the window with the other buttons on it.
    closes->onClick.AddListener([w] { w->SetActive(false); });
    h->Step(0.1);

    EXPECT_FALSE(Names(Inspect(w).deadButton, "Nothing")) << "it has a listener";
    using Paths = std::vector<std::string>;
    EXPECT_EQ(WhatATapChanges(*h, *nothing, canvas), Paths{})
        << "a listener that does nothing answers nothing";
    // The taps share one window and their effects stay, so each listener touches a different
    // object and the exact list shows that no earlier change leaks into a later one.
    EXPECT_EQ(WhatATapChanges(*h, *shows, canvas), Paths{"DialogRoot/Probe/Hint"});
    EXPECT_EQ(WhatATapChanges(*h, *relabels, canvas), Paths{"DialogRoot/Probe/Caption"});
    EXPECT_NE(WhatATapChanges(*h, *toasts, canvas), Paths{});
    EXPECT_EQ(WhatATapChanges(*h, *moves, canvas), Paths{"DialogRoot/Probe/Strip"})
        << "a strip moved is seen";
    EXPECT_EQ(WhatATapChanges(*h, *records, canvas), Paths{}) << "a usage event alone is not seen";
    EXPECT_NE(WhatATapChanges(*h, *closes, canvas), Paths{});
    EXPECT_FALSE(w->ActiveInHierarchy());
}

}  // namespace
}  // namespace shots
