/*
 * Checks how UIManager opens, lists, orders and closes windows, mostly with TestWindow objects
 * that record the calls they receive. ShowDialog puts a window's id in the showing list and its
 * object under the dialog root; HandleBackPress and CloseDialog then work from that list and from
 * the cache. Tests that run a table of cases reset the manager and empty the dialog root before
 * each case, as the state is shared. Several checks depend on time, because binding takes a frame
 * and scaling windows stay active while they shrink.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Paths.h"
#include "engine/world/AudioSource.h"
#include "game/framework/EventManager.h"
#include "game/framework/ParamMap.h"
#include "game/platform/AdsHelper.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "tests/framework_windows/WindowsFixture.h"

using fwtest::TestWindow;
using game::UIWindowAnimationType;
using Strings = std::vector<std::string>;

namespace {

class UIManagerTest : public fwtest::WindowsTest {
protected:
    // A native ad shown or removed through the ad facade and the simulated Android side.
    static void NativeAd(bool showing) {
        if (showing) {
            // The script value under "ads.cache.1000042" has to be set before the ad is asked for,
            // so that the simulated side has an ad to show.
            sim::android::Script::Set(std::string("ads.cache.").append(std::to_string(kNativeAdId)), true);
            game::AdsHelper::ShowNativeAd(kNativeAdId, 0, 0, 300, 250);
        } else {
            game::AdsHelper::RemoveNativeAd();
        }
    }
    static constexpr int kNativeAdId = 1000042;
};

// The back key by the state of the last listed window "B", with a showing window "A" below it.
TEST_F(UIManagerTest, BackKeyTable) {
    // The states differ in how B is prepared before the key is pressed. The conditions in the loop
    // below turn each value into setup calls, so a new value needs its own branch there as well as
    // a row in the table.
    enum class Top {
        NoneListed,
        CannotBack,
        HoldRunning,
        KeepsBackKey,
        Closes,
        ClosedItself,
        ClosedItselfAlone,
        Destroyed
    };
    // Two rows are easily confused. When B was closed by code, the press goes on to A and closes
    // it, so the result is true. When B was destroyed, its entry is dropped and the press ends
    // there: A stays open and the result is false.
    struct Case {
        const char* name;
        Top top;
        bool result;
        Strings listedAfter;
        bool aShowing;
        bool bShowing;
        Strings bCloses;  // "back"/"code" for each OnClose of B
        int bSystemBacks;
    } cases[] = {
        {"none listed", Top::NoneListed, false, {}, false, false, {}, 0},
        {"showing, canBack false", Top::CannotBack, true, {"A", "B"}, true, true, {}, 1},
        {"hold running", Top::HoldRunning, true, {"A", "B"}, true, true, {}, 0},
        {"handleBackKey true", Top::KeepsBackKey, true, {"A", "B"}, true, true, {}, 0},
        {"may close", Top::Closes, true, {"A"}, true, false, {"back"}, 0},
        {"closed itself: the one below closes", Top::ClosedItself, true, {}, false, false, {"code"}, 0},
        {"closed itself, nothing below", Top::ClosedItselfAlone, false, {}, false, false, {"code"}, 0},
        {"destroyed", Top::Destroyed, false, {"A"}, true, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager outlives a case, so its list and cache are reset before the old windows are
        // destroyed.
        ui().InitUI(dialogRoot, topViewRoot);
        // Runs from the last child down, because destroying a child shortens the list and shifts
        // the ones behind it.
        for (int i = dialogRoot->ChildCount() - 1; i >= 0; --i)
            engine::SceneObject::DestroyImmediate(dialogRoot->Child(i));
        TestWindow* a = AddWindow("A");
        TestWindow* b = AddWindow("B");
        // The Ref turns false once the object is destroyed, while the raw pointer b would dangle.
        // The checks on B below are guarded by it.
        engine::Ref<TestWindow> bRef(b);
        // A is opened first so that it lies below B. It stays closed in the two cases that need
        // nothing underneath.
        if (c.top != Top::NoneListed && c.top != Top::ClosedItselfAlone) ui().ShowDialog("A");
        if (c.top == Top::CannotBack) b->canBack = false;
        // A hold of 5 s cannot run out within the single frame before the key press.
        if (c.top == Top::HoldRunning) {
            b->canbackDelay = true;
            b->backDelayTime = 5;
        }
        if (c.top == Top::KeepsBackKey) b->keepBackKey = true;
        if (c.top != Top::NoneListed) ui().ShowDialog("B");
        h.Frames(1);
        if (c.top == Top::ClosedItself || c.top == Top::ClosedItselfAlone) b->Close(false);
        if (c.top == Top::Destroyed) engine::SceneObject::DestroyImmediate(b->Owner());

        // A result of true means that the press was used up, even when no window closed, as with a
        // running hold or a window that keeps the key.
        EXPECT_EQ(ui().HandleBackPress(), c.result);
        EXPECT_EQ(Listed(), c.listedAfter);
        EXPECT_EQ(a->Visible(), c.aShowing);
        EXPECT_EQ(a->Owner()->ActiveSelf(), c.aShowing);
        if (bRef) {
            EXPECT_EQ(b->Visible(), c.bShowing);
            Strings closes;
            for (bool back : b->closes) closes.push_back(back ? "back" : "code");
            EXPECT_EQ(closes, c.bCloses);
            EXPECT_EQ(b->systemBacks, c.bSystemBacks);
        }
    }
}

TEST_F(UIManagerTest, BackKeyHoldEndsAfterItsTime) {
    TestWindow* a = AddWindow("A");
    a->canbackDelay = true;
    a->backDelayTime = 0.5f;
    ui().ShowDialog("A");
    h.Step(0.4);
    // At 0.4 s the hold of 0.5 s is still running: the press is taken but closes nothing. At 0.6 s
    // the same press closes the window.
    EXPECT_TRUE(ui().HandleBackPress());
    EXPECT_TRUE(a->Visible());
    h.Step(0.2);
    EXPECT_TRUE(ui().HandleBackPress());
    EXPECT_FALSE(a->Visible());
    EXPECT_EQ(a->closes, std::vector<bool>{true});
}

TEST_F(UIManagerTest, ShowingListABAThenThreeBackKeys) {
    TestWindow* a = AddWindow("A");
    TestWindow* b = AddWindow("B");
    ui().ShowDialog("A");
    ui().ShowDialog("B");
    ui().ShowDialog("A");
    // The list holds openings, not windows, so A stands in it twice although there is one A
    // object. Showing it again also moves that object to the top.
    EXPECT_EQ(Listed(), (Strings{"A", "B", "A"}));
    EXPECT_EQ(a->Owner()->SiblingIndex(), dialogRoot->ChildCount() - 1);

    EXPECT_TRUE(ui().HandleBackPress());
    EXPECT_FALSE(a->Visible());
    EXPECT_EQ(Listed(), (Strings{"A", "B"}));
    EXPECT_TRUE(ui().HandleBackPress());
    EXPECT_FALSE(b->Visible());
    EXPECT_EQ(Listed(), (Strings{"A"}));
    // The first press already closed A, so the entry that remains refers to a hidden window. The
    // press removes it and reports false, since there was nothing to close.
    EXPECT_FALSE(ui().HandleBackPress());
    EXPECT_TRUE(Listed().empty());
}

TEST_F(UIManagerTest, ShowingTheLastWindowAgainAddsNoEntry) {
    TestWindow* a = AddWindow("A");
    ui().ShowDialog("A");
    ui().ShowDialog("A");
    EXPECT_EQ(Listed(), (Strings{"A"}));
    // The repeated call adds no entry but still runs the pre-show step, so new parameters can
    // reach a window that is already open.
    EXPECT_EQ(a->preShows, 2);
}

// Where a window opens: behind the others while a native ad shows, or for the "show behind" ids while a
// page of the check list is listed; "NoticeUI" never goes behind for that rule.
TEST_F(UIManagerTest, PlacementBehindOrOnTop) {
    struct Case {
        const char* name;
        bool nativeAd;
        // Both windows are created in advance under the dialog root, and this one is shown before
        // the ad appears. Its own position therefore does not depend on the ad.
        std::string below;  // listed first
        std::string id;     // then shown
        bool behind;
    } cases[] = {
        {"plain", false, "A", "B", false},
        {"native ad showing", true, "A", "B", true},
        {"native ad showing, notice", true, "A", "NoticeUI", true},
        {"result dialog over withdraw page", false, "Cash/WithdrawCashPage",
         "BuildGameUI/BuildGameResultDialog", true},
        {"limit result over welfare", false, "WelfareCenter/WelfareCenter",
         "CashProfit/CashProfitLimitResultDialog", true},
        {"limit result over profit page", false, "CashProfit/CashProfitMainPage",
         "CashProfit/CashProfitLimitResultDialog", true},
        {"result dialog without a check page", false, "A", "BuildGameUI/BuildGameResultDialog", false},
        {"notice over withdraw page", false, "Cash/WithdrawCashPage", "NoticeUI", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui().InitUI(dialogRoot, topViewRoot);
        for (int i = dialogRoot->ChildCount() - 1; i >= 0; --i)
            engine::SceneObject::DestroyImmediate(dialogRoot->Child(i));
        TestWindow* below = AddWindow(c.below);
        TestWindow* shown = AddWindow(c.id);
        ui().ShowDialog(c.below);
        NativeAd(c.nativeAd);
        // CheckShowFirst covers the rule about window ids alone. With a native ad showing the
        // window goes behind as well, but this function still answers false in those rows.
        EXPECT_EQ(ui().CheckShowFirst(c.id), !c.nativeAd && c.behind);
        ui().ShowDialog(c.id);
        // The ad is removed before the checks, so it cannot influence the next case. The place was
        // settled when the window was shown and does not change now.
        NativeAd(false);
        // The list and the sibling order must agree. Behind means first in the list and sibling
        // index 0, on top means last in the list and index 1.
        Strings expected = c.behind ? Strings{c.id, c.below} : Strings{c.below, c.id};
        EXPECT_EQ(Listed(), expected);
        EXPECT_EQ(shown->Owner()->SiblingIndex(), c.behind ? 0 : 1);
        EXPECT_EQ(below->Owner()->SiblingIndex(), c.behind ? 1 : 0);
        // Both windows are showing, so the highest index is 1 whichever of them is in front.
        EXPECT_EQ(ui().GetMaxSiblingIndexFromShowingWin(), 1);
    }
}

TEST_F(UIManagerTest, WindowOpenedBehindIsReachedLastByTheBackKey) {
    TestWindow* a = AddWindow("A");
    TestWindow* b = AddWindow("B");
    ui().ShowDialog("A");
    NativeAd(true);
    ui().ShowDialog("B");
    NativeAd(false);
    h.Frames(1);
    // One call each on the Android side shows that the ad really was up while B opened and gone
    // afterwards.
    EXPECT_EQ(sim::android::PlatformRecord::Count("showNativeAd"), 1u);
    EXPECT_EQ(sim::android::PlatformRecord::Count("removeNativeAd"), 1u);
    // B was opened later but stands before A in the list. The back key works from the end of the
    // list, so A closes first.
    EXPECT_TRUE(ui().HandleBackPress());
    EXPECT_FALSE(a->Visible());
    EXPECT_TRUE(b->Visible());
    EXPECT_TRUE(ui().HandleBackPress());
    EXPECT_FALSE(b->Visible());
}

TEST_F(UIManagerTest, OnShowOncePerActivationOneFrameAfterTheFirstShow) {
    TestWindow* a = AddWindow("A");
    ui().ShowDialog("A");
    EXPECT_EQ(a->preShows, 1);
    EXPECT_EQ(a->shows, 0);  // the widgets are bound on the next frame
    h.Frames(1);
    EXPECT_EQ(a->shows, 1);
    EXPECT_TRUE(a->UIComponentsInited());
    ui().ShowDialog("A");  // already showing: no new activation
    h.Frames(1);
    EXPECT_EQ(a->shows, 1);
    // The pre-show step runs on every ShowDialog call, whereas OnShow runs once per activation.
    EXPECT_EQ(a->preShows, 2);

    ui().CloseDialog("A");
    ui().ShowDialog("A");  // a later activation: at once, inside Show
    EXPECT_EQ(a->shows, 2);
    // Another frame makes sure that the immediate OnShow is not followed by a delayed second one.
    h.Frames(1);
    EXPECT_EQ(a->shows, 2);
}

// Mend: closing a window that is not showing does nothing (no sound, no second OnClose).
TEST_F(UIManagerTest, ClosingTwiceClosesOnce) {
    TestWindow* a = AddWindow("A");
    ui().ShowDialog("A");
    h.Frames(1);
    engine::AudioLog::Clear();
    a->Close(false);
    a->Close(false);
    // The answer is true although the window is closed already: its id is in the cache. An id that
    // was not cached gives false.
    EXPECT_TRUE(ui().CloseDialog("A"));
    EXPECT_EQ(a->closes, std::vector<bool>{false});
    // Three requests to close leave one OnClose and one sound. The first Close changes the state,
    // and the later ones find nothing showing.
    EXPECT_EQ(engine::AudioLog::Count("window_close"), 1);
    EXPECT_FALSE(a->Owner()->ActiveSelf());
}

TEST_F(UIManagerTest, BackKeyCloseIsRefusedWhileTheWindowMayNotGoBack) {
    TestWindow* a = AddWindow("A");
    ui().ShowDialog("A");
    // canBack and m_canBackDelay each block a close by the back key on their own, so they are
    // tried one at a time. A refused close must not reach OnClose, which is why the record ends
    // with the single entry from code.
    a->canBack = false;
    a->Close(true);
    EXPECT_TRUE(a->Visible());
    a->canBack = true;
    a->m_canBackDelay = false;
    a->Close(true);
    EXPECT_TRUE(a->Visible());
    a->Close(false);  // code may always close it
    EXPECT_FALSE(a->Visible());
    EXPECT_TRUE(a->closes == std::vector<bool>{false});
}

TEST_F(UIManagerTest, MissingTemplateShowsNothing) {
    int before = dialogRoot->ChildCount();
    EXPECT_EQ(ui().ShowDialog("NoSuch/Dialog"), nullptr);
    EXPECT_TRUE(Listed().empty());
    // A failed load must not leave an empty entry in the cache, which a later lookup would take
    // for a window.
    EXPECT_FALSE(ui().uiCache.contains("NoSuch/Dialog"));
    EXPECT_EQ(dialogRoot->ChildCount(), before);
    // False here, since an id that never made it into the cache cannot be closed.
    EXPECT_FALSE(ui().CloseDialog("NoSuch/Dialog"));
}

// Mend: a template whose root has no window is logged and gives none; nothing stays under the root.
TEST_F(UIManagerTest, TemplateWithoutWindowGivesNone) {
    test::TempDir assets;
    std::filesystem::create_directories(assets.Path() / "UI");
    // The root carries an Image but no window component, so the template loads and instantiates
    // and is refused after that.
    std::ofstream(assets.Path() / "UI" / "Bare.json")
        << R"({"name": "Bare", "rect": {}, "components": [{"type": "Image"}]})";
    auto original = engine::Paths::Assets();
    engine::Paths::SetAssets(assets.Path());
    game::UIWindow* shown = ui().ShowDialog("Bare");
    // Restored directly after the call and before the checks, because the assets path is global
    // and later tests load the real templates from it.
    engine::Paths::SetAssets(original);

    EXPECT_EQ(shown, nullptr);
    EXPECT_TRUE(h.Logs().Contains("has no UIWindow"));
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(ui().uiCache.contains("Bare"));
    // One frame gives a deferred destruction the chance to run before the children are counted.
    h.Frames(1);
    EXPECT_EQ(dialogRoot->ChildCount(), 0);
    EXPECT_EQ(ui().GetShowingWindowsCount(), 0);
}

TEST_F(UIManagerTest, NoDialogRootShowsNothing) {
    // The manager accepts a null root and logs it. Later calls must then return nullptr without
    // touching the root.
    ui().InitUI(nullptr, topViewRoot);
    EXPECT_TRUE(h.Logs().Contains("Error: Dialog root is null"));
    EXPECT_EQ(ui().ShowDialog("NoticeUI"), nullptr);
    EXPECT_EQ(ui().GetShowingWindowsCount(), 0);
}

// "Event:MainUI_No_Dialog" follows a close only when no direct child of the dialog root is active
// right after it: a window still shrinking counts, and so does one without a "Panel".
TEST_F(UIManagerTest, NoDialogEventAndShowingCount) {
    struct Case {
        const char* name;
        UIWindowAnimationType animation;
        bool panel;
        bool event;
        int countAfterClose;
        int countLater;
    } cases[] = {
        {"none", UIWindowAnimationType::none, false, true, 0, 0},
        {"scale with panel", UIWindowAnimationType::scaleOnOpenClose, true, false, 1, 0},
        {"scale without panel", UIWindowAnimationType::scaleOnOpenClose, false, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui().InitUI(dialogRoot, topViewRoot);
        for (int i = dialogRoot->ChildCount() - 1; i >= 0; --i)
            engine::SceneObject::DestroyImmediate(dialogRoot->Child(i));
        int events = 0;
        // The listener captures a variable of this loop pass by reference, so it has to be removed
        // by its id before the pass ends.
        auto id =
            game::EventManager::Instance().AddEventListener("Event:MainUI_No_Dialog", [&] { ++events; });
        TestWindow* a = AddWindow("A", c.animation, c.panel);
        ui().ShowDialog("A");
        h.Step(0.3);
        EXPECT_EQ(ui().GetShowingWindowsCount(), 1);
        EXPECT_TRUE(ui().CheckShowingDialog());
        EXPECT_TRUE(ui().IsWindowShowing("A"));
        EXPECT_TRUE(ui().CloseDialog("A"));
        // Two measures part here. IsWindowShowing turns false at the moment of closing, while
        // GetShowingWindowsCount goes by active objects and may still count the window.
        EXPECT_FALSE(ui().IsWindowShowing("A"));
        EXPECT_FALSE(a->Visible());
        EXPECT_EQ(events, c.event ? 1 : 0);
        EXPECT_EQ(ui().GetShowingWindowsCount(), c.countAfterClose);
        h.Step(0.3);
        EXPECT_EQ(ui().GetShowingWindowsCount(), c.countLater);
        game::EventManager::Instance().RemoveEventListener("Event:MainUI_No_Dialog", id);
    }
}

TEST_F(UIManagerTest, PanelGrowsFromTheAnchorAndShrinksBackToIt) {
    TestWindow* a = AddWindow("A", UIWindowAnimationType::scaleOnOpenClose, true);
    engine::Transform* panel = a->Owner()->FindChild("Panel")->GetTransform();
    // Puts the panel's rest position at the origin, so that the distances measured below come from
    // the anchor alone.
    panel->SetPosition({0, 0, 0});
    engine::SceneObject* anchor = engine::SceneObject::CreateUI("Anchor", canvas);
    anchor->GetTransform()->SetPosition({300, -500, 0});

    ui().ShowDialog("A", game::ParamMap{{game::UIManager::AnimationAnchor, anchor}});
    EXPECT_EQ(a->TryGetTargetAnimationAnchor(), anchor->GetTransform());
    // The panel jumps to the anchor at a tenth of its size inside ShowDialog, before any time has
    // passed.
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 0.1f);
    EXPECT_FLOAT_EQ(panel->Position().x, 300);
    h.Step(0.3);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 1);
    EXPECT_NEAR(panel->Position().x, 0, 1e-3);
    EXPECT_NEAR(panel->Position().y, 0, 1e-3);

    ui().CloseDialog("A");
    h.Step(0.1);
    EXPECT_TRUE(a->Owner()->ActiveSelf());
    // After 0.1 s of closing the panel is on its way back to the anchor at x = 300, and the object
    // has to stay active so that the movement is seen.
    EXPECT_GT(panel->Position().x, 1);
    h.Step(0.2);
    EXPECT_FALSE(a->Owner()->ActiveSelf());
    EXPECT_NEAR(panel->Position().x, 0, 1e-3);  // back at rest for the next opening
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 0.1f);
}

TEST_F(UIManagerTest, AnchorThatIsNotASceneObjectAnimatesInPlace) {
    TestWindow* a = AddWindow("A", UIWindowAnimationType::scaleOnOpenClose, true);
    ui().ShowDialog("A", game::ParamMap{{game::UIManager::AnimationAnchor, std::string("button")}});
    // The anchor's value has the wrong type here, and in the next call the whole parameter is no
    // map. Both give no anchor and must not throw.
    EXPECT_EQ(a->TryGetTargetAnimationAnchor(), nullptr);
    ui().ShowDialog("A", std::string("not a map"));
    EXPECT_EQ(a->TryGetTargetAnimationAnchor(), nullptr);
}

// A window shown again while its close animation runs stays up, with its panel at rest, and is shown
// anew (its OnShow reads the new parameters).
TEST_F(UIManagerTest, ShowingAgainDuringTheCloseAnimationKeepsTheWindow) {
    TestWindow* a = AddWindow("A", UIWindowAnimationType::scaleOnOpenClose, true);
    engine::Transform* panel = a->Owner()->FindChild("Panel")->GetTransform();
    // Taken before the first opening, because ShowDialog moves the panel to the anchor. Reading it
    // later would store a point on the way.
    engine::Vector3 rest = panel->Position();
    engine::SceneObject* anchor = engine::SceneObject::CreateUI("Anchor", canvas);
    anchor->GetTransform()->SetPosition({300, -500, 0});
    game::ParamMap param{{game::UIManager::AnimationAnchor, anchor}};
    ui().ShowDialog("A", param);
    h.Step(0.3);
    ui().CloseDialog("A");
    // Stops in the middle of the closing animation: the window no longer counts as visible, but
    // its object is still active.
    h.Step(0.1);
    const int shows = a->shows;
    ui().ShowDialog("A", param);
    // Compared with the count taken before the call: the window had been closed, so this is a new
    // activation and OnShow runs at once.
    EXPECT_EQ(a->shows, shows + 1);
    // Waits well past the end of the interrupted closing animation. If it were still running, it
    // would have hidden the window or left the panel small and off its place.
    h.Step(0.4);
    EXPECT_EQ(a->shows, shows + 1);
    EXPECT_TRUE(a->Owner()->ActiveSelf());
    EXPECT_TRUE(a->Visible());
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 1);
    EXPECT_NEAR(panel->Position().x, rest.x, 1e-3);
    EXPECT_NEAR(panel->Position().y, rest.y, 1e-3);
}

TEST_F(UIManagerTest, UncachedWindowsAreNewInstancesAndCannotBeClosedById) {
    // With false as the last argument the instance stays out of the cache, so each call builds
    // another window.
    game::UIWindow* first = ui().ShowDialog("NoticeUI", {}, false);
    ASSERT_NE(first, nullptr);
    game::UIWindow* second = ui().ShowDialog("NoticeUI", {}, false);
    EXPECT_NE(first, second);
    // CloseDialog finds windows through the cache, so it reports false and both instances stay
    // listed. Such a window has to be closed through its own pointer.
    EXPECT_FALSE(ui().CloseDialog("NoticeUI"));
    // Two entries with the same name in a row, unlike for a cached window, because these are two
    // different objects.
    EXPECT_EQ(Listed(), (Strings{"NoticeUI", "NoticeUI"}));
}

}  // namespace
