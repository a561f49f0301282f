/*
 * Loads the UI templates from the assets folder and instantiates each one, then plays through the
 * demo scene from its first dialog to the toast after closing. The first test takes its list from
 * the folder itself, so a new template is covered without being named here. The second goes
 * through the UIManager singleton and the scene objects it fills.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Paths.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/framework/GameUtils.h"
#include "game/framework/InfoView.h"
#include "tests/framework_windows/WindowsFixture.h"

namespace fs = std::filesystem;

namespace {

// Every template under assets/UI/ (later dialogs too): it instantiates, and a window that animates its
// opening has a "Panel" to animate.
TEST(TemplatesTest, EveryUITemplateInstantiatesAndScalingWindowsHaveAPanel) {
    test::Harness h;
    fs::path root = engine::Paths::Assets() / "UI";
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Folders and files other than .json are passed over, so they do not add to the count.
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // A file UI/Cash/Page.json under the assets becomes "UI/Cash/Page": relative to the root,
        // without its extension and with forward slashes on Windows too.
        std::string path = "UI/" + fs::relative(entry.path(), root).replace_extension().generic_string();
        SCOPED_TRACE(path);
        std::shared_ptr<engine::Template> tmpl;
        ASSERT_NO_THROW(tmpl = engine::Template::LoadAsset(path));
        ASSERT_TRUE(tmpl);
        engine::SceneObject* o = nullptr;
        ASSERT_NO_THROW(o = tmpl->Instantiate());
        ++checked;
        // Templates without a window on their root object are still instantiated, but need no
        // panel.
        if (auto* window = o->GetComponent<game::UIWindow>()) {
            if (window->animationType == game::UIWindowAnimationType::scaleOnOpenClose) {
                EXPECT_NE(game::GameUtils::DeepFindChild(o, "Panel"), nullptr) << "no \"Panel\"";
            }
        }
        engine::SceneObject::DestroyImmediate(o);
    }
    // An empty folder would let the loop pass without testing anything; this lower bound turns
    // that into a failure.
    EXPECT_GE(checked, 3);
}

TEST(TemplatesTest, DemoSceneShowsADialogClosesItWithTheBackKeyAndToasts) {
    test::Harness h(test::Harness::Options{.scene = "FrameworkDemo"});
    h.Frames(2);
    game::UIManager& ui = game::UIManager::GetInstance();
    EXPECT_EQ(ui.showingWindowsName, std::vector<std::string>{"NoticeUI"});
    EXPECT_TRUE(ui.IsWindowShowing("NoticeUI"));
    engine::SceneObject* notice = h.Find("Canvas/DialogRoot/NoticeUI");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->FindChild("Panel/TitleNoImage")->GetComponent<engine::Text>()->GetText(), "欢迎");

    h.Back();
    // Half a second is enough for the closing animation, after which the notice's object is
    // inactive as well.
    h.Step(0.5);
    EXPECT_FALSE(ui.IsWindowShowing("NoticeUI"));
    EXPECT_FALSE(notice->ActiveSelf());
    EXPECT_EQ(ui.GetShowingWindowsCount(), 0);
    ASSERT_TRUE(ui.infoView);
    EXPECT_TRUE(ui.infoView->ShowingToastBox());
    EXPECT_EQ(ui.infoView->toastBoxText->GetText(), "对话框已关闭");
}

}  // namespace
