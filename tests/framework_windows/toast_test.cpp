/*
 * Checks the toast and info messages of InfoView along their timeline, and the colour, rectangle
 * and effect helpers of UIUtils. The toast tests show a text through the manager, advance the game
 * time and read the box's scale, alpha and text. They depend on the steps adding up, since each
 * check is aimed at one phase of growing, holding or shrinking. The helper tests mostly compare
 * results with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "game/framework/InfoView.h"
#include "game/framework/UIEffect.h"
#include "game/framework/UIUtils.h"
#include "tests/framework_windows/WindowsFixture.h"

namespace {

class ToastTest : public fwtest::WindowsTest {
protected:
    game::InfoView* view() { return ui().infoView.Get(); }
    engine::SceneObject* box() { return view()->toastBox.Get(); }
    // The x scale stands for the phase of the animation: 0 at the start, 1 while the toast holds,
    // and less than 1 again while it shrinks.
    float Scale() { return box()->GetTransform()->LocalScale().x; }
    std::string BoxText() { return view()->toastBoxText->GetText(); }
};

TEST_F(ToastTest, ManagerPlacesLoadingMaskAndToastViewOverTheTopRoot) {
    ASSERT_TRUE(ui().LoadingView);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(ui().LoadingView->Parent(), topViewRoot);
    // The last sibling under the top root, so toasts are drawn over the loading mask.
    EXPECT_EQ(view()->Owner()->SiblingIndex(), topViewRoot->ChildCount() - 1);
    EXPECT_EQ(game::InfoView::instance(), view());
    EXPECT_FALSE(ui().LoadingView->ActiveSelf());
    ui().ShowLoading(true);
    EXPECT_TRUE(ui().LoadingView->ActiveSelf());
    ui().ShowLoading(false);
    EXPECT_FALSE(ui().LoadingView->ActiveSelf());
}

TEST_F(ToastTest, ToastOfOneSecondGrowsHoldsAndIsGoneAt1_3) {
    ui().ShowToastBox("资金不足", 1);
    EXPECT_TRUE(view()->ShowingToastBox());
    EXPECT_EQ(BoxText(), "资金不足");
    // For a toast of 1 s the checks fall at 0.35 s (grown), 0.95 s (holding), 1.15 s (shrinking)
    // and 1.35 s (gone). Changing one step moves every later check.
    h.Step(0.35);
    EXPECT_NEAR(Scale(), 1, 1e-4);
    EXPECT_NEAR(box()->GetComponent<engine::CanvasGroup>()->alpha, 1, 1e-4);
    h.Step(0.6);  // 0.95 s
    EXPECT_NEAR(Scale(), 1, 1e-4);
    h.Step(0.2);  // 1.15 s: shrinking
    EXPECT_TRUE(view()->ShowingToastBox());
    EXPECT_LT(Scale(), 1);
    h.Step(0.2);  // 1.35 s
    EXPECT_FALSE(view()->ShowingToastBox());
}

TEST_F(ToastTest, SecondToastCutsTheFirstOffAtOnce) {
    ui().ShowToastBox("first", 2);
    // The first toast is then in its holding phase at full scale, so a scale of 0 right after the
    // next call can come only from a restart.
    h.Step(1.0);
    ui().ShowToastBox("second", 2);
    EXPECT_EQ(BoxText(), "second");
    EXPECT_FLOAT_EQ(Scale(), 0);  // starts again from nothing
    EXPECT_TRUE(view()->ShowingToastBox());
    h.Step(1.5);  // 2.5 s after the first: its end would have come here
    EXPECT_TRUE(view()->ShowingToastBox());
    EXPECT_NEAR(Scale(), 1, 1e-4);
    h.Step(0.9);  // 2.4 s into the second
    EXPECT_FALSE(view()->ShowingToastBox());
}

TEST_F(ToastTest, ToastDuringTheFadeOutIsNotHiddenByTheOldFade) {
    ui().ShowToastBox("first", 1);
    // At 1.15 s the first toast is already shrinking and would be gone at 1.3 s, which is 0.15 s
    // into the second. The check 0.5 s into the second lies after that point, so an old fade left
    // running would have hidden the box by then.
    h.Step(1.15);
    ui().ShowToastBox("second", 1);
    h.Step(0.5);
    EXPECT_TRUE(view()->ShowingToastBox());
    EXPECT_EQ(BoxText(), "second");
}

TEST_F(ToastTest, TextIdToastShowsOnlyAnExistingText) {
    // An id without a text opens no toast at all, not an empty box.
    ui().ShowToastBox(999999);
    EXPECT_FALSE(view()->ShowingToastBox());
}

TEST_F(ToastTest, InfoDuringAnotherInfoIsDropped) {
    ui().ShowInfo("one");
    EXPECT_TRUE(view()->Showing());
    h.Step(0.5);
    // Info messages differ from toasts here: a toast replaces the one before it, while an info
    // that arrives during another is lost and is not queued.
    ui().ShowInfo("two");
    EXPECT_EQ(view()->info->GetText(), "one");
    h.Step(1.0);  // 1.5 s: faded out at 1.3 s
    EXPECT_FALSE(view()->Showing());
    ui().ShowInfo("three");
    EXPECT_EQ(view()->info->GetText(), "three");
}

// Leading # signs are skipped, even two of them. Six digits give an opaque colour, and with eight
// the last pair is the alpha: "C8C8C880" ends in 0x80, so its alpha is 128/255. A wrong length or
// a digit that is not hexadecimal gives white.
TEST(UIUtilsTest, HexColor2Color) {
    struct Case {
        const char* code;
        engine::Color expected;
    } cases[] = {
        {"#b3a491", {0xb3 / 255.0f, 0xa4 / 255.0f, 0x91 / 255.0f, 1}},
        {"C8C8C880", {200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f}},
        {"##ffdb39", {1, 0xdb / 255.0f, 0x39 / 255.0f, 1}},
        {"ff6c4928", {1, 0x6c / 255.0f, 0x49 / 255.0f, 0x28 / 255.0f}},
        {"#12345", {1, 1, 1, 1}},  // not a colour: logged, white
        {"zz0000", {1, 1, 1, 1}},
    };
    test::LogCapture logs;
    for (const Case& c : cases) {
        engine::Color got = game::UIUtils::HexColor2Color(c.code);
        EXPECT_FLOAT_EQ(got.r, c.expected.r) << c.code;
        EXPECT_FLOAT_EQ(got.g, c.expected.g) << c.code;
        EXPECT_FLOAT_EQ(got.b, c.expected.b) << c.code;
        EXPECT_FLOAT_EQ(got.a, c.expected.a) << c.code;
    }
    // Two of the six codes are malformed and each logs one error; the four good ones must log
    // none.
    EXPECT_EQ(logs.Errors().size(), 2u);
}

TEST(UIUtilsTest, FillColorMaterialAndScreenRect) {
    auto m = game::UIUtils::GenerateNewFillColorMat(1, 0, 0, 1);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->ShaderName(), "UI/FillColorShader");
    EXPECT_EQ(m->GetColor("_Color"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(m->GetInt("_StencilComp"), 8);
    EXPECT_EQ(m->GetInt("_StencilReadMask"), 255);
    EXPECT_EQ(m->GetInt("_StencilWriteMask"), 255);

    test::Harness h;
    engine::SceneObject* o = engine::SceneObject::CreateUI("W");
    auto* rt = o->GetRectTransform();
    rt->sizeDelta = {200, 100};
    rt->SetLocalScale(engine::Vector3{2, 3, 1});
    o->GetTransform()->SetPosition({50, 60, 0});
    // The size is scaled first: 200 * 2 = 400 wide and 100 * 3 = 300 high. Half of it is then
    // taken from the position, so x = 50 - 200 = -150 and y = 60 - 150 = -90.
    engine::Rect r = game::UIUtils::RectTransformToScreenSpace(rt);
    EXPECT_FLOAT_EQ(r.width, 400);
    EXPECT_FLOAT_EQ(r.height, 300);
    EXPECT_FLOAT_EQ(r.x, -150);
    EXPECT_FLOAT_EQ(r.y, -90);
}

TEST_F(ToastTest, OutlineEffectIsAddedOnlyToDrawnWidgets) {
    engine::SceneObject* plain = engine::SceneObject::CreateUI("Plain", canvas);
    game::UIUtils::AddOutlineEff(plain, engine::Color::Black(), 2);
    // An object without a drawn widget gets no effect component; the call simply leaves it as it
    // was.
    EXPECT_EQ(plain->GetComponent<game::UIEffect>(), nullptr);

    engine::SceneObject* label = engine::SceneObject::CreateUI("Label", canvas);
    label->AddComponent<engine::Text>();
    game::UIUtils::AddOutlineEff(label, engine::Color::Black(), 2);
    game::UIUtils::AddFillColorEff(label, engine::Color{1, 0, 0, 1});
    auto* effect = label->GetComponent<game::UIEffect>();
    ASSERT_NE(effect, nullptr);
    // The outline and the fill colour share one UIEffect: the second call finds the component of
    // the first and switches on another flag in it.
    EXPECT_EQ(label->GetComponents<game::UIEffect>().size(), 1u);
    EXPECT_TRUE(effect->UseEffectOutline);
    EXPECT_TRUE(effect->UseEffectFillColor);
    EXPECT_EQ(effect->OutlineWidth, 2);
    EXPECT_TRUE(effect->needRefresh);
}

}  // namespace
