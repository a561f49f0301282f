// The native ad over the detail page, and what the guide changes in the dialog.

#include "engine/core/Clock.h"
#include "game/platform/AdsHelper.h"
#include "tests/redpacket/dialog_fixture.h"

namespace rpdialog_test {
namespace {

// Allowed for the worker-level packet, for more kinds with the A/B switch, never during the guide; laid
// over the ad area (in screen pixels from the top left) and removed when the dialog closes.
TEST_F(DialogTest, TheDetailPageLaysTheNativeAdOverItsAdArea) {
    struct Case {
        const char* name;
        Type type;
        int grade;  // opens without a video; each row is claimed once
        const char* abRedPacketAd;
        bool guide;
        bool shown;
    } cases[] = {
        {"worker level", Type::Grade, 3, "0", false, true},
        {"countdown without the switch", Type::Countdown, 0, "0", false, false},
        {"countdown with the switch", Type::Countdown, 0, "1", false, true},
        {"worker level during the guide", Type::Grade, 2, "0", true, false},
    };
    Script::Set("ads.allowRequestMaterial", true);  // real ads: the faked ones never lay a native ad
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlatformRecord::Clear();
        Script::Set("ads.cache.1000260", true);
        Script::Set("ab.red_packet_ad", c.abRedPacketAd);
        inGuide = c.guide;
        auto* d = Open(c.type, c.grade);
        Press(d->btnOpenRedPacket);
        ASSERT_TRUE(Settle());
        h.Frames(1);
        ASSERT_TRUE(Active(d->detailContainer));
        EXPECT_EQ(game::AdsHelper::IsShowingNativeAd(), c.shown);
        EXPECT_EQ(Active(d->adArea), c.shown);
        EXPECT_EQ(d->detailContainer->GetTransform()->LocalPosition().y, c.shown ? 240.0f : 0.0f);
        if (c.shown) {
            auto shows = PlatformRecord::Calls("showNativeAd");
            ASSERT_EQ(shows.size(), 1u);
            const auto& a = shows[0].args;
            // The area: 900 × 500 at (0, -520) from the middle of a 1080 × 1920 screen.
            EXPECT_EQ((std::vector<int>{a[3].AsInt(), a[4].AsInt(), a[5].AsInt(), a[6].AsInt()}),
                      (std::vector<int>{540, 960 + 520, 900, 500}));
        }
        d->OnBtnCloseClick();
        EXPECT_FALSE(game::AdsHelper::IsShowingNativeAd());
        EXPECT_FALSE(Active(d->adArea));
        EXPECT_EQ(d->detailContainer->GetTransform()->LocalPosition().y, 0.0f);
        h.Step(1.1);
        engine::Clock::Advance(sim::server::kCountdownWaits[2] * 1000);  // the server's next countdown slot
    }
}

// In the guide's merge-worker step the first page has no close button; during the guide the older
// dialog's my-packet button is hidden and claims nothing.
TEST_F(DialogTest, TheGuideHidesTheCloseAndMyPacketButtons) {
    inGuide = true;
    inGuide.Step(game::GuideStep::mergeWorker);
    auto* d = Open(Type::Grade, 2);
    EXPECT_TRUE(d->guideRed);
    EXPECT_FALSE(Active(d->btnClose));
    d->ProcessClose();

    inGuide.Step(std::nullopt);
    d = Open(Type::Grade, 2);
    EXPECT_TRUE(Active(d->btnClose));
    d->ProcessClose();

    auto* older = Open<game::RedPacketDialog>(Type::NewUser, 0, false, 1880);
    EXPECT_FALSE(Active(older->btnPacket));
    older->ProcessDetailMyPacket();
    h.Step(0.3);
    EXPECT_TRUE(Bodies(sim::server::kNewUserAwardPath).empty());
    EXPECT_TRUE(Showing(game::RedPacketDialog::DialogPath));
}

}  // namespace
}  // namespace rpdialog_test
