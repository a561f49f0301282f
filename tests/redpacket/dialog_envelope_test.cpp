// The red-packet box of a finished floor and the envelope page.

#include "engine/scene/Transform.h"
#include "game/features/NoticeUI.h"
#include "game/redpacket/RedPacketBoxAnimateDialog.h"
#include "game/redpacket/UserRedEnvelopeUI.h"
#include "game/tower/BuildingStatus.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorcontentSData.h"
#include "tests/redpacket/dialog_fixture.h"
#include "tests/support/TowerSaves.h"

namespace rpdialog_test {
namespace {

using game::RedPacketBoxAnimateDialog;
using game::UserRedEnvelopeUI;

// Drives the way from a finished floor's box through the envelope page to the reward dialog, with
// real button presses and stepped time. The fixture first brings the tower to three floors in
// business and keeps the latest floor in level, which the expected amounts and usage records are
// built from. OpenPage takes the page kind as text: "1" shows two envelopes for a floor, "0" the
// new player's single one. An envelope's tap either opens the floor dialog at once or waits for an
// ad, and each step is checked by which windows show and what was recorded.
class EnvelopeTest : public DialogTest {
protected:
    EnvelopeTest() {
        // Three floors in business: the latest floor's packet is floor 3's.
        auto& tower = game::BuildGameLogic::Instance();
        // Adds only what is missing: with one floor already in business it adds 2, with three it
        // adds 0.
        EXPECT_TRUE(test::AddFloorsInBusiness(3 - tower.GetInBusinessFloorCount()));
        level = tower.NextFloorIndex() - 1;
    }

    UserRedEnvelopeUI* Page() { return Window<UserRedEnvelopeUI>(UserRedEnvelopeUI::DialogPath); }
    // The extra frame lets the page lay out before its fields are read.
    UserRedEnvelopeUI* OpenPage(const std::string& type) {
        Ui().ShowDialog(UserRedEnvelopeUI::DialogPath, type, true);
        h.Frames(1);
        return Page();
    }
    // Window() also finds a cached dialog that is hidden, so the showing check comes first; a null
    // result here means the dialog is not open.
    game::RedPacketDialog* FloorDialog() {
        return Showing(game::RedPacketDialog::DialogPath)
                   ? Window<game::RedPacketDialog>(game::RedPacketDialog::DialogPath)
                   : nullptr;
    }

    // A fatal assertion cannot be used in a constructor. Here it stops the test body from running
    // with a level that names no floor.
    void SetUp() override { ASSERT_GE(level, 1); }

    // The initializer runs before the constructor body, so the value computed there is the one
    // that stays.
    int level = 0;
};

TEST_F(EnvelopeTest, TheBoxWobblesForASecondThenOpensTheFloorsEnvelopes) {
    RedPacketBoxAnimateDialog::Show(false);
    h.Frames(1);
    auto* box = Window<RedPacketBoxAnimateDialog>(RedPacketBoxAnimateDialog::DialogPath);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isSpecialFloor);
    ASSERT_TRUE(box->boxIcon);
    // Both extremes start at 0, so the box has to swing past 4 degrees on each side for the two
    // checks to hold.
    float lowest = 0, highest = 0;
    for (int i = 0; i < 50; ++i) {  // 0.83 s
        h.Frames(1);
        float z = box->boxIcon->LocalEulerAngles().z;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    EXPECT_LT(lowest, -4.0f);
    EXPECT_GT(highest, 4.0f);
    EXPECT_TRUE(Showing(RedPacketBoxAnimateDialog::DialogPath));
    EXPECT_FALSE(Showing(UserRedEnvelopeUI::DialogPath));

    // 51 frames have run, about 0.85 s; this brings the time to about 1.1 s, just past the
    // one-second wobble.
    h.Step(0.25);
    EXPECT_FALSE(Showing(RedPacketBoxAnimateDialog::DialogPath));
    ASSERT_TRUE(Showing(UserRedEnvelopeUI::DialogPath));
    h.Frames(1);
    EXPECT_EQ(Page()->_type, 1);
}

TEST_F(EnvelopeTest, TheBackKeyDuringTheWobbleOpensNothing) {
    RedPacketBoxAnimateDialog::Show(true);
    h.Step(0.3);
    EXPECT_TRUE(Ui().HandleBackPress());
    EXPECT_FALSE(Showing(RedPacketBoxAnimateDialog::DialogPath));
    // 1.8 s in all, well past the moment the envelopes would have opened, so closing the box must
    // also cancel the opening that was pending.
    h.Step(1.5);
    EXPECT_FALSE(Showing(UserRedEnvelopeUI::DialogPath));
}

// Page "1": two envelopes, no video hint; the ordinary one opens the floor dialog with the row's
// doubling offer, the video one records its tap at once and opens the dialog without doubling by video
// when the ad closes.
TEST_F(EnvelopeTest, TheFloorsTwoEnvelopesOpenTheFloorDialog) {
    std::string build = std::to_string(level);
    auto* page = OpenPage("1");
    EXPECT_TRUE(Active(page->twoRedContainer));
    EXPECT_FALSE(Active(page->oneRedContainer));
    EXPECT_FALSE(Active(page->textViewVideo));
    EXPECT_EQ(page->btnOpenRedPacketImage->GetSprite(), page->btnOpenSprite);
    // The count is asserted before the first entry is read, and it also shows that opening the
    // page records the showing once.
    ASSERT_EQ(Usage("Build_RedBag_Show").size(), 1u);
    EXPECT_EQ(Usage("Build_RedBag_Show")[0].pairs, (Pairs{{"level", build}}));
    EXPECT_EQ(Usage("RedBag_Show")[0].pairs, (Pairs{{"type", "build"}, {"build", build}}));

    Press(page->btnOrdinaryEnvelope);
    EXPECT_FALSE(Showing(UserRedEnvelopeUI::DialogPath));
    game::RedPacketDialog* d = FloorDialog();
    h.Frames(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->type, Type::FloorLevel);
    EXPECT_EQ(d->grade, level);
    EXPECT_TRUE(d->enableDoubleView) << "the server's row offers doubling";
    EXPECT_EQ(test::LastUsage("RedBag_Click").pairs,
              (Pairs{{"type", "build"}, {"build", build}, {"build_source", "nomal"}}));
    d->OnBtnCloseClick();

    // Records of the first round are dropped, so that the checks below see only what the video
    // envelope causes.
    PlatformRecord::Clear();
    page = OpenPage("1");
    Press(page->btnVideoEnvelope);
    // Checked before any time passes: the tap is recorded when it happens, not when the ad ends.
    EXPECT_EQ(test::LastUsage("RedBag_Click").pairs,
              (Pairs{{"type", "build"}, {"build", build}, {"build_source", "special"}}));
    EXPECT_EQ(test::LastUsage("Build_RedBag_Show").pairs, (Pairs{{"level", build}, {"source", "super"}}));
    EXPECT_TRUE(Showing(UserRedEnvelopeUI::DialogPath)) << "the dialog waits for the ad's close";
    EXPECT_EQ(FloorDialog(), nullptr);
    // The faked ad closes after 0.1 s, so 0.2 s is enough for the page to give way to the dialog.
    h.Step(0.2);
    EXPECT_FALSE(Showing(UserRedEnvelopeUI::DialogPath));
    d = FloorDialog();
    h.Frames(1);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->enableDoubleView);
    // The video envelope shows twice the floor's amount, which is 50 fen for floor 1 and 20 more
    // for each further floor. For level 3 that is 50 + 40 = 90, doubled 180, shown as 1.80.
    EXPECT_EQ(TextOf(d->rewardText),
              "<size=78>" + engine::Format::Fixed(2 * (50 + 20 * (level - 1)) / 100.0, 2) + "</size> 元");
}

TEST_F(EnvelopeTest, AFailedVideoKeepsTheEnvelopePage) {
    // The fixture switches this setting off; here it is on together with the load failure, so the
    // tap ends in a notice instead of a played ad.
    Script::Set("ads.allowRequestMaterial", true);
    Script::Set("ads.loadFails", true);
    auto* page = OpenPage("1");
    Press(page->btnVideoEnvelope);
    h.Step(0.3);
    EXPECT_TRUE(Showing(game::NoticeUI::DialogId));
    EXPECT_TRUE(Showing(UserRedEnvelopeUI::DialogPath));
    EXPECT_EQ(FloorDialog(), nullptr);
}

// Page "0": the new player's single envelope opens the new-player dialog.
TEST_F(EnvelopeTest, TheNewPlayersEnvelopeOpensTheNewPlayerDialog) {
    auto* page = OpenPage("0");
    EXPECT_FALSE(Active(page->twoRedContainer));
    EXPECT_TRUE(Active(page->oneRedContainer));
    EXPECT_EQ(TextOf(page->oneRedTip1Text), "新人盖楼奖励");
    EXPECT_FALSE(Active(page->closeBtn));
    EXPECT_EQ(Usage("Build_RedBag_Show")[0].pairs, (Pairs{{"level", "0"}}));
    EXPECT_EQ(Usage("RedBag_Show")[0].pairs, (Pairs{{"type", "new"}}));

    Press(page->btnOneEnvelope);
    EXPECT_FALSE(Showing(UserRedEnvelopeUI::DialogPath));
    game::RedPacketDialog* d = FloorDialog();
    h.Frames(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->type, Type::NewUser);
    // 3760 fen, which is 2 * 1880.
    EXPECT_EQ(TextOf(d->rewardText), "<size=78>37.60</size> 元");
}

// Closed by the back key the page records it; closed by code it records nothing.
TEST_F(EnvelopeTest, OnlyTheBackKeyCloseIsRecorded) {
    // An empty list of pairs stands for no RedBag_Close record at all. The floor's page names its
    // floor in the record, the new player's page does not.
    struct Case {
        const char* type;
        bool back;
        Pairs recorded;
    } cases[] = {
        {"1", true, {{"type", "build"}, {"build", std::to_string(level)}, {"source", "sys"}}},
        {"0", true, {{"type", "new"}, {"source", "sys"}}},
        {"1", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.back ? " back" : " tap"));
        // Without this the records of the earlier rounds would still be there, and the last case,
        // which expects none, would fail.
        PlatformRecord::Clear();
        auto* page = OpenPage(c.type);
        h.Step(0.3);
        if (c.back)
            EXPECT_TRUE(Ui().HandleBackPress());
        else
            page->OnCloseBtnClick();
        EXPECT_FALSE(Showing(UserRedEnvelopeUI::DialogPath));
        auto closes = Usage("RedBag_Close");
        if (c.recorded.empty()) {
            EXPECT_TRUE(closes.empty());
        } else {
            ASSERT_EQ(closes.size(), 1u);
            EXPECT_EQ(closes[0].pairs, c.recorded);
        }
        h.Step(0.3);
    }
}

}  // namespace
}  // namespace rpdialog_test
