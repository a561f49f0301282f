// What the player reads after a draw on the real page against the local server: the prize dialog shows
// the prize's picture and how many fragments were won, and the page counts fragments as whole pieces.

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/lottery/LotteryDrawRewardDialog.h"
#include "game/lottery/LotteryGetRewardDialog.h"
#include "game/lottery/LotteryMyRewardView.h"
#include "tests/lottery/LotteryPageFixture.h"

namespace lotterypage {
namespace {

class PrizeTextsTest : public LotteryPageTest {
protected:
    // The page as the server has it (no scripted answer), from the main screen's entry.
    void OpenServersPage() {
        size_t shown = test::Usage("Lucky_Page_Show").size();
        engine::SceneObject* entry = game::GameUtils::DeepFindChild(h->Find("Canvas/MainUI"), "BtnLottery");
        ASSERT_NE(entry, nullptr);
        entry->GetComponent<engine::Button>()->onClick.Invoke();
        ASSERT_TRUE(RunUntil([&] { return test::Usage("Lucky_Page_Show").size() > shown; }));
        h->Frames(2);
        ASSERT_NE(Page(), nullptr);
    }

    // A draw from the play button; the day's good-luck card, offered first, is passed over.
    void Draw() {
        Page()
            ->Owner()
            ->FindChild("ScrollView/Viewport/Content/Play/PlayBtn")
            ->GetComponent<engine::Button>()
            ->onClick.Invoke();
        h->Step(0.6);
        if (auto* card = Window<game::LotteryDrawRewardDialog>(game::LotteryDrawRewardDialog::DialogId);
            card && card->windowShowing)
            card->drawBtn->onClick.Invoke();
        ASSERT_TRUE(SpinDone());
        ASSERT_TRUE(RunUntil([] { return Showing(game::LotteryGetRewardDialog::DialogId); }, 5));
        h->Step(0.6);
    }

    static game::LotteryGetRewardDialog* Reward() {
        return Window<game::LotteryGetRewardDialog>(game::LotteryGetRewardDialog::DialogId);
    }
};

TEST_F(PrizeTextsTest, AFragmentPrizeShowsItsPictureAndCountAndThePageCountsWholePieces) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenServersPage());
    ASSERT_NO_FATAL_FAILURE(Draw());  // the local server's first spot: one phone fragment

    game::LotteryGetRewardDialog* reward = Reward();
    ASSERT_TRUE(reward);
    const std::string panel = "Canvas/DialogRoot/LotteryGetRewardDialog/Panel/";
    EXPECT_EQ(test::SeenTextsIn(h->Find(panel + "Content")), std::vector<std::string>{"恭喜获得手机碎片"});
    ASSERT_TRUE(reward->iconImage->Owner()->ActiveInHierarchy()) << "the prize's picture shows";
    ASSERT_TRUE(reward->iconImage->GetSprite());
    EXPECT_EQ(reward->iconImage->GetSprite()->name, "prize_phone_fragment")
        << "the phone fragment's own picture while the downloaded one cannot come";
    EXPECT_EQ(test::SeenTextsIn(h->Find(panel + "Count")), std::vector<std::string>{"x1"});

    reward->confirmBtn->onClick.Invoke();
    ASSERT_TRUE(RunUntil([] { return !Showing(game::LotteryGetRewardDialog::DialogId); }, 5));
    // The page's refresh, not every request: the prize pictures' downloads wait on the outside network.
    game::LotteryMyRewardView* fragments = Page()->myRewardScript.Get();
    ASSERT_TRUE(fragments);
    EXPECT_TRUE(RunUntil([&] { return fragments->leftCount->GetText() == "(1/10)"; }, 5))
        << fragments->leftCount->GetText();
    h->Step(0.5);
    EXPECT_EQ(fragments->leftCount->GetText(), "(1/10)");
    EXPECT_EQ(fragments->rightCount->GetText(), "(0/20)");
}

}  // namespace
}  // namespace lotterypage
