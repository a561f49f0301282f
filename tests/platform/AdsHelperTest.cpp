/*
 * Drives the ads helper against a simulated SDK and checks which callbacks run, in which order,
 * when and on which thread. A test first scripts the cache and the outcome, as a show asks for
 * both at once, then starts the ad and moves time on with Step; Idle waits for the SDK's own UI
 * thread. Results are seen from three sides: the caller's callbacks in trace, the game-wide events
 * in adEvents, and the calls that reached the SDK in the platform record. The last tests cover the
 * icon ad, whose picture is loaded separately.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/net/AsyncImageDownload.h"
#include "game/net/Orvane/Ads.h"
#include "game/platform/AdsConst.h"
#include "game/platform/AdsHelper.h"
#include "tests/platform/PlatformFixture.h"

namespace platform_test {
namespace {

using game::AdsAction;
using game::AdsHelper;
using Strings = std::vector<std::string>;
using Actions = std::vector<AdsAction>;

// Base of all the ad tests. The events in adEvents are gathered by the fixture apart from the
// callbacks, so a test can tell what the caller heard from what the rest of the game heard.
class AdsHelperTest : public PlatformFixture {
protected:
    // A rewarded show with every callback traced.
    void ShowRewarded(int id) {
        // The loading callback carries a flag and is noted as "loading(true)" or "loading(false)";
        // the others are noted by name alone.
        AdsHelper::ShowRewardAd(id, trace.NoteBool("loading"), trace.Note("rewarded"), trace.Note("failed"),
                                trace.Note("click"), trace.Note("close"), trace.Note("show"));
    }
    // Besides the order of the calls it notes whether each one came on the main thread, which
    // callbacks that touch the scene depend on.
    Trace trace;
};

TEST_F(AdsHelperTest, FakeModeShowsAtOnceAndRewardsThenClosesLater) {
    // A show is faked when ad material is not allowed, or when the skip-ad switch is stored and
    // debug mode is on. The third row shows that the stored switch alone is not enough.
    struct Case {
        const char* name;
        bool allowMaterial;
        bool jumpAdStored;
        bool cheat;
        bool faked;
    } cases[] = {
        {"no ad material", false, false, false, true},
        {"skip-ad switch in debug mode", true, true, true, true},
        {"skip-ad switch without debug mode", true, true, false, false},
        {"real ads", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All the rows share one fixture, so the notes, the events and the platform record start
        // empty in each.
        trace = {};
        adEvents.clear();
        PlatformRecord::Clear();
        Script::Set("ads.allowRequestMaterial", c.allowMaterial);
        engine::Settings::SetInt("DEBUG_KEY_IS_JUMP_AD", c.jumpAdStored ? 1 : 0);
        SetCheat(c.cheat);
        // Nothing is cached and loads fail in all the rows, so a reward can only come from the
        // fake path.
        Cache(game::AdsConst::Ad_RedPacket, false);
        Script::Set("ads.loadFails", true);

        ShowRewarded(game::AdsConst::Ad_RedPacket);
        if (c.faked) {
            EXPECT_EQ(trace.calls, Strings{"show"});
            EXPECT_EQ(adEvents, Actions{AdsAction::Show});
            // Show is reported within the call itself. Reward and close are still missing after
            // 0.05 s and there by 0.2 s, so callers see them in a later frame, as with a real ad.
            Step(0.05);
            EXPECT_EQ(trace.calls, Strings{"show"});
            Step(0.15);
            EXPECT_EQ(trace.calls, (Strings{"show", "rewarded", "close"}));
            EXPECT_EQ(adEvents, (Actions{AdsAction::Show, AdsAction::Rewarded, AdsAction::Close}));
            // A faked show leaves no trace in the SDK: no ad records and no request for material.
            EXPECT_TRUE(AdRecords().empty());
            EXPECT_EQ(PlatformRecord::Count("requestMaterialBySourceName"), 0u);
        } else {
            // A real flow: the load is asked for (and fails here).
            Step(0.2);
            EXPECT_EQ(trace.calls, (Strings{"loading(true)", "loading(false)", "failed"}));
            EXPECT_EQ(PlatformRecord::Count("requestMaterialBySourceName"), 1u);
        }
        EXPECT_TRUE(trace.allOnMainThread);
    }
}

TEST_F(AdsHelperTest, CachedRewardedShowRunsEveryCallbackOnTheMainThreadAfterTheSdk) {
    Script::Set("ads.showOutcome", "click");
    Cache(game::AdsConst::Ad_RedPacket);
    ShowRewarded(game::AdsConst::Ad_RedPacket);
    EXPECT_EQ(trace.calls, Strings{"show"});
    EXPECT_EQ(adEvents, Actions{AdsAction::Show});
    Idle();  // the SDK has clicked, rewarded and closed on its UI thread
    // The SDK is finished by now, yet the caller has heard nothing beyond the show: its callbacks
    // are handed to the main loop with a delay that ends between 0.05 s and 0.2 s.
    Step(0.05);
    EXPECT_EQ(trace.calls, Strings{"show"});
    Step(0.15);
    EXPECT_EQ(trace.calls, (Strings{"show", "click", "rewarded", "close"}));
    // The click reaches the caller's callback only; the game-wide events have no entry for it.
    EXPECT_EQ(adEvents, (Actions{AdsAction::Show, AdsAction::Rewarded, AdsAction::Close}));
    EXPECT_TRUE(trace.allOnMainThread);
    // The records follow the ad's life from the feature's page view to the close. The reward is
    // not among them.
    EXPECT_EQ(AdRecords(), (Strings{"FeaturePv:1000126", "ShouldShow:1000126", "Shown:1000126",
                                    "Click:1000126", "Close:1000126"}));
    // The five analytics events pair up with the five records above, in the same order. The
    // click's name is the one without a leading underscore and has to match exactly.
    EXPECT_EQ(PlatformRecord::AnalyticsEvents(),
              (Strings{"_PRISMAL_FEATURE_PV", "_PRISMAL_AD_SHOULD_SHOW", "_PRISMAL_AD_SHOWN",
                       "PRISMAL_AD_CLICK", "_PRISMAL_AD_CLOSE"}));
    // The click, close and reward callbacks of the SDK arrive on its UI thread.
    for (const auto& call : PlatformRecord::Calls()) {
        // The SDK side of click and close runs on the UI thread while the trace saw only the main
        // thread, which proves that the helper switches threads in between.
        if (call.method == "recordADClick" || call.method == "recordADClose") {
            EXPECT_TRUE(call.onUiThread);
        }
    }
}

TEST_F(AdsHelperTest, UncachedRewardedShowLoadsBehindTheMaskThenShows) {
    ShowRewarded(game::AdsConst::Ad_RedPacket);
    EXPECT_EQ(trace.calls, Strings{"loading(true)"});
    // The show event waits for the load. While the mask is up nothing has been shown, so listeners
    // must not be told yet.
    EXPECT_TRUE(adEvents.empty());
    Step(0.15);  // loaded 0.1 s after the SDK's answer, then shown
    EXPECT_EQ(trace.calls, (Strings{"loading(true)", "loading(false)", "show"}));
    EXPECT_EQ(adEvents, Actions{AdsAction::Show});
    Step(0.2);
    EXPECT_EQ(trace.calls, (Strings{"loading(true)", "loading(false)", "show", "rewarded", "close"}));
    EXPECT_EQ(adEvents, (Actions{AdsAction::Show, AdsAction::Rewarded, AdsAction::Close}));
    EXPECT_TRUE(trace.allOnMainThread);
}

TEST_F(AdsHelperTest, FailedLoadHidesTheMaskThenFailsWithoutShowEvent) {
    // The key carries the ad's id, so only this ad fails to load.
    Script::Set("ads.loadFail.1000126", true);
    ShowRewarded(game::AdsConst::Ad_RedPacket);
    Step(0.2);
    EXPECT_EQ(trace.calls, (Strings{"loading(true)", "loading(false)", "failed"}));
    EXPECT_TRUE(adEvents.empty());
    // The first two records are made before the outcome of the load is known, so they stay even
    // though the ad never appears. Shown is missing.
    EXPECT_EQ(AdRecords(), (Strings{"FeaturePv:1000126", "ShouldShow:1000126"}));
}

TEST_F(AdsHelperTest, AdCachedBetweenTheTestAndTheLoadIsShownAsLoaded) {
    // The facade's cache test says no; by the load's own test the ad is there.
    Cache(game::AdsConst::Ad_RedPacket);
    // A pushed answer is used once and comes before the standing one. The first test therefore
    // gets false, and the next finds the ad cached above.
    Script::Push("ads.hasCache", false);
    ShowRewarded(game::AdsConst::Ad_RedPacket);
    // The mask goes up and down within the same call, with no frame in between and no request for
    // material.
    EXPECT_EQ(trace.calls, (Strings{"loading(true)", "loading(false)", "show"}));
    EXPECT_EQ(PlatformRecord::Count("requestMaterialBySourceName"), 0u);
    Step(0.2);
    ASSERT_FALSE(trace.calls.empty());
    EXPECT_EQ(trace.calls.back(), "close");
}

TEST_F(AdsHelperTest, ShowRefusedBySdkStillCountsTheShowThenFails) {
    // The two answers are used in the order pushed: the first sends the helper down the cached
    // path, the second makes the layer below refuse.
    Script::Push("ads.hasCache", true);   // the facade's test
    Script::Push("ads.hasCache", false);  // the ad layer's test: refused
    ShowRewarded(game::AdsConst::Ad_RedPacket);
    EXPECT_EQ(trace.calls, Strings{"show"});
    EXPECT_EQ(adEvents, Actions{AdsAction::Show});
    // Shown is recorded before the layer below has its say, so it is there although showIncentive
    // was never called.
    EXPECT_EQ(AdRecords(), (Strings{"FeaturePv:1000126", "ShouldShow:1000126", "Shown:1000126"}));
    EXPECT_EQ(PlatformRecord::Count("showIncentive"), 0u);
    Step(0.2);
    // The failure path hides the mask whether or not it was raised, so a caller's loading callback
    // has to accept false without an earlier true.
    EXPECT_EQ(trace.calls, (Strings{"show", "loading(false)", "failed"}));
}

TEST_F(AdsHelperTest, BetaServerMapsRewardedIdsOnly) {
    SetBeta(true);
    ShowRewarded(game::AdsConst::Ad_RedPacket);
    Step(0.4);
    for (const auto& call : PlatformRecord::Calls()) {
        // Collects the calls that carry a rewarded ad's id: the request, the show, and the
        // records, whose names begin with recordAD.
        if (call.method == "requestMaterialBySourceName" || call.method == "showIncentive" ||
            call.method.rfind("recordAD", 0) == 0) {
            // showIncentive has the ad's id as its second argument, the other calls as their
            // first.
            int id = call.method == "showIncentive" ? call.args[1].AsInt() : call.args[0].AsInt();
            EXPECT_EQ(id, game::AdsConst::Ad_Beta_Service) << call.method;
        }
    }
    ASSERT_FALSE(trace.calls.empty());
    EXPECT_EQ(trace.calls.back(), "close");
    PlatformRecord::Clear();
    // A native ad keeps its own id on the beta server; only rewarded ids are replaced by the test
    // ad's.
    AdsHelper::RequestNativeAd(game::AdsConst::Ad_Native);
    Idle();
    ASSERT_EQ(PlatformRecord::Count("setTemplateSize"), 1u);
    EXPECT_EQ(PlatformRecord::Calls("setTemplateSize")[0].args[0].AsInt(), game::AdsConst::Ad_Native);
    EXPECT_FLOAT_EQ(PlatformRecord::Calls("setTemplateSize")[0].args[1].AsFloat(), 960.0f);
}

TEST_F(AdsHelperTest, SimpleRewardedShowSucceedsOnCloseWithoutReward) {
    // The ad is closed without a reward, and the simple form still reports success: it looks at
    // the close, not at the reward. Callers that must tell the two apart need the full form.
    Script::Set("ads.showOutcome", "close");
    Cache(game::AdsConst::Ad_LotteryRewardVideo);
    AdsHelper::ShowSimpleRewardAd(game::AdsConst::Ad_LotteryRewardVideo, trace.Note("success"),
                                  trace.Note("failed"), trace.Note("show"));
    Step(0.2);
    EXPECT_EQ(trace.calls, (Strings{"show", "success"}));
}

TEST_F(AdsHelperTest, PreloadOfACachedAdDoesNothing) {
    Cache(game::AdsConst::Ad_spawn_video);
    // With the ad already cached the result callback is not called at all, not even with true, so
    // a caller must not wait for it.
    AdsHelper::RequestRewardAd(game::AdsConst::Ad_spawn_video, trace.NoteBool("result"));
    Step(0.2);
    EXPECT_TRUE(trace.calls.empty());
    EXPECT_EQ(PlatformRecord::Count("requestMaterialBySourceName"), 0u);

    // Two loads in flight each report to their own callback.
    AdsHelper::RequestNativeAd(game::AdsConst::Ad_Native, trace.NoteBool("native"));
    // Only the second ad is made to fail, so a mix-up of the two callbacks would show as swapped
    // results.
    Script::Set("ads.loadFail.1000402", true);
    AdsHelper::RequestNativeAd(game::AdsConst::Ad_Discover_Native, trace.NoteBool("discover"));
    Step(0.2);
    EXPECT_EQ(trace.calls, (Strings{"native(true)", "discover(false)"}));
}

TEST_F(AdsHelperTest, NativeBoxNumbers) {
    using game::Orvane::Ads;
    using game::Orvane::VLSizeModel;
    // Fractions are cut towards zero, so 10.7 gives 10 and -3.5 gives -3, not -4. A width that is
    // not positive becomes -1 and such a height -2; without a size both apply. VLSizeModel(-5,
    // 250.5) gives -1 and 250.
    struct Case {
        float left, top;
        std::optional<VLSizeModel> size;
        int x, y, w, h;
    } cases[] = {
        {10.7f, -3.5f, VLSizeModel(300.9f, 0), 10, -3, 300, -2},
        {0, 0, std::nullopt, 0, 0, -1, -2},
        {1.2f, 2.9f, VLSizeModel(-5, 250.5f), 1, 2, -1, 250},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ads::BoxCoordinate(c.left), c.x);
        EXPECT_EQ(Ads::BoxCoordinate(c.top), c.y);
        EXPECT_EQ(Ads::BoxWidth(c.size), c.w);
        EXPECT_EQ(Ads::BoxHeight(c.size), c.h);
    }
    EXPECT_EQ(Ads::StyleName(1), "full_v2");
    EXPECT_EQ(Ads::StyleName(4), "full_bottom");
    EXPECT_EQ(Ads::StyleName(7), "default");

    // A native show passes the box to the ad helper as Java ints.
    Cache(game::AdsConst::Ad_Red_Native);
    AdsHelper::ShowNativeAd(game::AdsConst::Ad_Red_Native, 10.7f, -3.5f, 300.9f, 0, trace.Note("failed"),
                            trace.Note("click"), trace.Note("show"));
    // The mark is set by the call itself, before the SDK's thread has run.
    EXPECT_TRUE(AdsHelper::IsShowingNativeAd());
    Idle();
    auto shows = PlatformRecord::Calls("showNativeAd");
    ASSERT_EQ(shows.size(), 1u);
    const auto& a = shows[0].args;
    EXPECT_EQ(a[2].AsString(), AdsHelper::kNativeLayout);
    // Arguments 3 to 6 are left, top, width and height. The height 0 passed above arrives as -2,
    // by the rule in the table.
    EXPECT_EQ((std::vector<int>{a[3].AsInt(), a[4].AsInt(), a[5].AsInt(), a[6].AsInt()}),
              (std::vector<int>{10, -3, 300, -2}));
    Step(0.2);
    EXPECT_TRUE(trace.calls.empty());  // the SDK's native listener has no shown callback
    AdsHelper::RemoveNativeAd();
    EXPECT_FALSE(AdsHelper::IsShowingNativeAd());
}

TEST_F(AdsHelperTest, UncachedNativeShowFailsLaterAndStaysMarked) {
    // Without a cached ad the SDK is not called, and the failure is reported later: not yet at
    // 0.05 s, but by 0.2 s.
    AdsHelper::ShowNativeAd(game::AdsConst::Ad_Native, 0, 0, 100, 100, trace.Note("failed"));
    EXPECT_EQ(PlatformRecord::Count("showNativeAd"), 0u);
    Step(0.05);
    EXPECT_TRUE(trace.calls.empty());
    Step(0.15);
    EXPECT_EQ(trace.calls, Strings{"failed"});
    // A failed show does not clear the mark. RemoveNativeAd does, as the test above shows, so it
    // is needed after a failure too.
    EXPECT_TRUE(AdsHelper::IsShowingNativeAd());
}

TEST_F(AdsHelperTest, InterstitialWithoutCacheFailsAtOnce) {
    AdsHelper::ShowInterstitialAd(game::AdsConst::Ad_SpecialOne, trace.Note("failed"), trace.Note("click"),
                                  trace.Note("close"), trace.Note("show"));
    // No time has passed here: unlike the native ad, the failure is reported inside the call, so
    // the callback may run before the caller's next line.
    EXPECT_EQ(trace.calls, Strings{"failed"});
    EXPECT_EQ(AdsHelper::MapVivoRewardAdSpace(5), 1000332);
}

}  // namespace
}  // namespace platform_test

namespace platform_test {
namespace {

// Gives the icon ad a holder with an image and a button, and puts the icon's picture in the image
// cache beforehand so that the tests need no network.
class IconAdTest : public AdsHelperTest {
protected:
    void SetUp() override {
        AdsHelperTest::SetUp();
        root = engine::SceneObject::CreateUI("IconAd");
        image = root->AddComponent<engine::Image>();
        button = root->AddComponent<engine::Button>();
        // The icon's picture is already in the image cache, so no download is needed.
        Script::Set("ads.iconImageUrl", kUrl);
        auto& downloader = game::AsyncImageDownload::Instance();
        // The file is stored under the name the downloader derives from the address. It has to be
        // there before the ad is shown, or the helper would try to download it.
        auto png = engine::File::ReadText(engine::Paths::SourceDir() / "tests/fixtures/tiny.png");
        ASSERT_TRUE(png);
        engine::File::WriteAtomic(downloader.path() + game::AsyncImageDownload::CacheName(kUrl), *png);
    }
    // Frames until `done` holds (the picture is read on the frame loop).
    template <class Pred>
    void StepUntil(Pred done) {
        // Running out of the 600 rounds is not reported here; the caller's next check has to catch
        // it. The sleep gives the reading of the file real time.
        for (int i = 0; i < 600 && !done(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Names under .invalid never resolve, so a download tried by mistake would fail instead of
    // reaching a real server.
    static constexpr const char* kUrl = "https://ads.sim.invalid/icon/1000203.png";
    engine::SceneObject* root = nullptr;
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(IconAdTest, IconShowsWhenItsPictureIsInAndRefreshesAfterAClick) {
    AdsHelper::ShowPemloIconAd(game::AdsConst::Ad_LotteryPemloIcon, root, true, trace.NoteBool("request"),
                               trace.Note("click"), trace.Note("show"));
    // The holder is hidden as soon as the ad is asked for and stays so until the picture is in, so
    // no empty icon is seen. An earlier icon ad is destroyed first, even when there was none.
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(PlatformRecord::Count("destroyIconAd"), 1u);
    StepUntil([&] { return !trace.calls.empty() && trace.calls.back() == "show"; });
    EXPECT_EQ(trace.calls, (Strings{"request(true)", "show"}));
    EXPECT_TRUE(root->ActiveSelf());

    button->onClick.Invoke();
    Idle();
    EXPECT_EQ(PlatformRecord::Count("clickOnCurrentIconAd"), 1u);
    EXPECT_FALSE(root->ActiveSelf());
    // The refresh comes about a second after the click: at 0.9 s there is still one fetch, at 1.1
    // s there are two, and the clicked ad has been destroyed before the new one is asked for.
    Step(0.9);
    EXPECT_EQ(PlatformRecord::Count("fetchIconAdByNet"), 1u);
    Step(0.2);
    EXPECT_EQ(PlatformRecord::Count("fetchIconAdByNet"), 2u);
    EXPECT_EQ(PlatformRecord::Count("destroyIconAd"), 2u);
}

TEST_F(IconAdTest, FailedFetchLeavesTheIconHiddenAndIdZeroIsNotDestroyed) {
    Script::Set("ads.loadFails", true);
    // With id 0 the fetch is still made, but the destroy that normally comes before it is left
    // out. DestroyIconAd(0) called directly does nothing either.
    AdsHelper::ShowPemloIconAd(0, root, false, trace.NoteBool("request"), trace.Note("click"),
                               trace.Note("show"));
    Step(0.2);
    EXPECT_EQ(trace.calls, Strings{"request(false)"});
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(PlatformRecord::Count("destroyIconAd"), 0u);
    AdsHelper::DestroyIconAd(0);
    EXPECT_EQ(PlatformRecord::Count("destroyIconAd"), 0u);
    AdsHelper::ShowPemloIconAd(5, nullptr, false);  // no holder: nothing
    // The one fetch is that of the first show; the call without a holder added none.
    EXPECT_EQ(PlatformRecord::Count("fetchIconAdByNet"), 1u);
}

}  // namespace
}  // namespace platform_test
