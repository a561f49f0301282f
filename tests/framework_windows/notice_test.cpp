/*
 * Opens the notice dialog through NoticeUI::ShowNotice and checks which layout shows, when the
 * callback runs and how the window is cached. The tests read the widgets of the instance kept in
 * the manager's uiCache, so they can still inspect it after the dialog has closed. Frames or short
 * steps of game time separate opening, pressing and checking, because binding and closing are not
 * all done in the same call. Buttons are pressed either through the bound fields or by their path
 * in the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ResManager.h"
#include "game/framework/StaticDataManager.h"
#include "tests/framework_windows/WindowsFixture.h"

using game::NoticeUI;

namespace {

class NoticeTest : public fwtest::WindowsTest {
protected:
    // Gives nullptr before the first cached notice and also when the cached window is of another
    // type. A closed notice is still returned, so a non-null result does not mean that the dialog
    // is showing.
    NoticeUI* Notice() {
        auto it = ui().uiCache.find("NoticeUI");
        return it == ui().uiCache.end() ? nullptr : dynamic_cast<NoticeUI*>(it->second.Get());
    }
    // Reads the flag of the label's own object, not that of its parents. A label can therefore
    // count as shown inside a closed dialog.
    bool Shown(const engine::Ref<engine::Text>& label) { return label->Owner()->ActiveSelf(); }
    std::shared_ptr<engine::Sprite> Icon() {
        auto s = std::make_shared<engine::Sprite>();
        // The name is the mark by which the test recognises this sprite on the dialog again.
        s->name = "worker_3";
        return s;
    }
};

TEST_F(NoticeTest, IconLayoutThenPlainLayoutWithoutAStaleIcon) {
    NoticeUI::ShowNotice("标题", "内容", Icon());
    NoticeUI* n = Notice();
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(Shown(n->title));
    EXPECT_TRUE(Shown(n->content));
    EXPECT_FALSE(Shown(n->titleNoImage));
    EXPECT_FALSE(Shown(n->contentNoImage));
    EXPECT_TRUE(n->mainIcon->Owner()->ActiveSelf());
    EXPECT_EQ(n->mainIcon->GetSprite()->name, "worker_3");
    EXPECT_EQ(n->title->GetText(), "标题");
    EXPECT_EQ(n->content->GetText(), "内容");

    NoticeUI::ShowNotice("second", "plain");  // replaces the open one in place
    EXPECT_EQ(Notice(), n);
    EXPECT_FALSE(Shown(n->title));
    // Without an icon the other pair of labels takes over. The first pair and the icon must be
    // switched off explicitly, because the same instance still holds them from the notice before.
    EXPECT_TRUE(Shown(n->titleNoImage));
    EXPECT_TRUE(Shown(n->contentNoImage));
    EXPECT_FALSE(n->mainIcon->Owner()->ActiveSelf());
    EXPECT_EQ(n->titleNoImage->GetText(), "second");
    EXPECT_EQ(n->contentNoImage->GetText(), "plain");
    // A single entry shows that replacing the text of an open notice does not list the window
    // twice.
    EXPECT_EQ(ui().showingWindowsName, std::vector<std::string>{"NoticeUI"});
}

// Only the confirm button runs the callback, after the dialog has closed; a later notice without a
// callback runs nothing.
TEST_F(NoticeTest, ConfirmClosesFirstThenRunsTheCallback) {
    std::vector<std::string> seen;
    NoticeUI::ShowNotice("t", "c", nullptr, [&] {
        // The string is chosen at the moment the callback runs, so it records whether the window
        // still counted as showing then.
        seen.emplace_back(ui().IsWindowShowing("NoticeUI") ? "called while open" : "called after close");
    });
    // The widgets are bound on the frame after the first show, so the button is pressed one frame
    // later.
    h.Frames(1);
    NoticeUI* n = Notice();
    n->btnComfirm->Press();
    EXPECT_EQ(seen, std::vector<std::string>{"called after close"});

    h.Step(0.5);
    NoticeUI::ShowNotice("t", "c");
    h.Frames(1);
    n->btnComfirm->Press();
    // The size stays at 1: the cached dialog has dropped the callback of the notice before.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FALSE(ui().IsWindowShowing("NoticeUI"));
}

TEST_F(NoticeTest, CloseButtonAndBackKeyNeverRunTheCallback) {
    int calls = 0;
    struct Case {
        const char* name;
        bool byBackKey;
    } cases[] = {{"close button", false}, {"back key", true}};
    for (const Case& c : cases) {
        NoticeUI::ShowNotice("t", "c", nullptr, [&] { ++calls; });
        h.Step(0.3);
        if (c.byBackKey) {
            EXPECT_TRUE(ui().HandleBackPress());
        } else {
            Notice()->btnClose->Press();
        }
        EXPECT_FALSE(ui().IsWindowShowing("NoticeUI")) << c.name;
        // The window stops counting as showing at once, but its object may stay active while it
        // closes. The inactive flag is therefore checked 0.3 s later.
        h.Step(0.3);
        EXPECT_FALSE(Notice()->Owner()->ActiveSelf()) << c.name;
    }
    EXPECT_EQ(calls, 0);
}

// The text-id form looks both texts up and passes the icon and the callback on.
TEST_F(NoticeTest, TextIdFormPassesIconAndCallbackOn) {
    // The texts are looked up in the I18N table, which another test may have loaded already.
    if (!game::StaticDataManager::Instance().HasTable("I18N")) game::ResManager::Instance().LoadI18NTable();
    auto title = game::ResManager::Instance().GetString(10019);
    auto content = game::ResManager::Instance().GetString(10020);
    // Both results are dereferenced below, so the test has to stop here if an id has no text.
    ASSERT_TRUE(title && content);
    int calls = 0;
    NoticeUI::ShowNotice(10019, 10020, Icon(), [&] { ++calls; });
    NoticeUI* n = Notice();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->title->GetText(), *title);
    EXPECT_EQ(n->content->GetText(), *content);
    EXPECT_TRUE(n->mainIcon->Owner()->ActiveSelf());
    h.Frames(1);
    n->btnComfirm->Press();
    EXPECT_EQ(calls, 1);
}

TEST_F(NoticeTest, TappingTheTemplatesButtons) {
    int calls = 0;
    NoticeUI::ShowNotice("t", "c", nullptr, [&] { ++calls; });
    h.Step(0.3);
    h.Tap("Canvas/DialogRoot/NoticeUI/Panel/BtnClose");
    EXPECT_FALSE(ui().IsWindowShowing("NoticeUI"));
    EXPECT_EQ(calls, 0);
    h.Step(0.3);
    NoticeUI::ShowNotice("t", "c", nullptr, [&] { ++calls; });
    h.Step(0.3);
    // Cleared after the second opening, so the counts cover the confirm tap alone: one click and
    // one closing sound.
    engine::AudioLog::Clear();
    h.Tap("Canvas/DialogRoot/NoticeUI/Panel/BtnComfirm");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine::AudioLog::Count("btn_click"), 1);
    EXPECT_EQ(engine::AudioLog::Count("window_close"), 1);
}

TEST_F(NoticeTest, NoticeOpensOnTopAndIsCached) {
    NoticeUI::ShowNotice("a", "b");
    NoticeUI* first = Notice();
    h.Frames(1);
    first->btnClose->Press();
    h.Step(0.3);
    NoticeUI::ShowNotice("c", "d");
    EXPECT_EQ(Notice(), first);
    // The last sibling stands above the others, so a reopened cached notice must be moved to the
    // end again.
    EXPECT_EQ(first->Owner()->SiblingIndex(), dialogRoot->ChildCount() - 1);
}

}  // namespace
