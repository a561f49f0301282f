/*
 * Exercises the small helpers between the game and its Java side: beta server detection, stored
 * debug switches, start-time spans, the SDK log line and calls into Java classes. A test scripts
 * what the simulated platform or the settings hold, calls the helper, then reads its return value,
 * PlatformRecord or the harness log. Some helpers keep state in shared instances, so the order of
 * calls inside a test matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/text/Format.h"
#include "game/net/DravoUtils.h"
#include "game/net/Orvane/LogUtil.h"
#include "game/platform/AdsConfigHelper.h"
#include "game/platform/AndroidDebugUtils.h"
#include "game/platform/DebugConfig.h"
#include "game/platform/EmailHelper.h"
#include "game/platform/GamePluginUtils.h"
#include "game/platform/StartTimeRecord.h"
#include "tests/platform/PlatformFixture.h"

namespace platform_test {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

class BridgeUtilsTest : public PlatformFixture {};

// The address's host must equal the server.beta value set by the fixture. Scheme, port, path and
// letter case make no difference, so the upper-case host with port 8443 still counts, while a
// longer suffix, an extra prefix or a match inside the query does not. An empty or null address is
// not beta.
TEST_F(BridgeUtilsTest, BetaServerIsTheLocatorsExactHost) {
    struct Case {
        std::optional<std::string> address;
        bool beta;
    } cases[] = {
        {"https://beta.example-game.cn", true},
        {"https://BETA.example-game.cn:8443/api", true},
        {"beta.example-game.cn", true},
        {"https://api.example-game.cn", false},
        {"https://beta.example-game.cn.evil.example", false},
        {"https://evil.example/?h=beta.example-game.cn", false},
        {"https://xbeta.example-game.cn", false},
        {"", false},
        {std::nullopt, false},
    };
    for (const Case& c : cases) {
        Script::SetServerAddress(c.address);
        EXPECT_EQ(game::DebugConfig::IsBetaService(), c.beta) << c.address.value_or("(null)");
    }
}

// A switch is on when debug mode is on and the stored number is exactly 1; a stored 2 does not
// count as true.
TEST_F(BridgeUtilsTest, StoredDebugSwitchesCountOnlyInDebugMode) {
    struct Case {
        int stored;
        bool cheat;
        bool on;
    } cases[] = {{1, true, true}, {1, false, false}, {0, true, false}, {2, true, false}};
    for (const Case& c : cases) {
        SetCheat(c.cheat);
        engine::Settings::SetInt("DEBUG_KEY_IS_JUMP_AD", c.stored);
        engine::Settings::SetInt("DEBUG_KEY_IS_DEBUG_CASH_PROPIT_LIMIT", c.stored);
        EXPECT_EQ(game::DebugConfig::IsJumpAd(), c.on) << c.stored << " " << c.cheat;
        EXPECT_EQ(game::DebugConfig::IsDebugCashPropitLimit(), c.on) << c.stored << " " << c.cheat;
    }
    // The last case left 2 in the setting, so reading 0 proves that the setter wrote it. The -1
    // default would show a missing key.
    game::DebugConfig::SetIsJumpAd(false);
    EXPECT_EQ(engine::Settings::GetInt("DEBUG_KEY_IS_JUMP_AD", -1), 0);
}

TEST_F(BridgeUtilsTest, StartSpansAreMilliseconds) {
    auto& record = game::StartTimeRecord::Instance();
    auto stamp = [] { return engine::Clock::LocalNow(); };
    // The record is a shared instance, so both flags are set before the first span is taken.
    record.hasPause = false;
    record.hasAgree = false;
    record.entryTime = stamp();
    engine::Clock::Advance(1500);
    record.homeShowTime = stamp();
    record.RecordStartTime();

    // With an agreement page the span splits in two. The page shows 1500 ms after entry, the click
    // comes 250 ms later and home 500 ms after that, so AgreeHomeShow is 500, counted from the
    // click, and not 750, counted from the page.
    record.hasAgree = true;
    record.agreeShowTime = stamp();
    engine::Clock::Advance(250);
    record.agreeClickTime = stamp();
    engine::Clock::Advance(500);
    record.homeShowTime = stamp();
    record.RecordStartTime();

    // A start with a pause in it sends nothing, so three calls leave two events.
    record.SetHasPause(true);
    record.RecordStartTime();
    record.SetHasPause(false);

    auto events = PlatformRecord::UsageEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].path, "StartTimeRecord");
    EXPECT_EQ(events[0].pairs, (Pairs{{"EntryHome", "1500"}}));
    EXPECT_EQ(events[1].pairs[0].first, "EntryAgree");
    EXPECT_EQ(events[1].pairs[0].second, "1500");
    EXPECT_EQ(events[1].pairs[1], (std::pair<std::string, std::string>{"AgreeHomeShow", "500"}));
}

TEST_F(BridgeUtilsTest, SdkLogLineFormat) {
    game::Orvane::LogUtil::LogInfo("Ads", "hello");
    // The clock is read again here, so the text matches only if both reads fall in the same
    // second.
    std::string expected =
        engine::Format::Date(engine::Clock::LocalNow(), "yyyy-MM-dd HH:mm:ss") + " I/Ads: hello";
    EXPECT_TRUE(harness_->Logs().Contains(expected)) << expected;
    EXPECT_FALSE(game::Orvane::LogUtil::EnableLog2File());
    EXPECT_EQ(game::Orvane::LogUtil::GetFileSize((harness_->DataDir() / "missing.log").string()), 0);
}

TEST_F(BridgeUtilsTest, JavaSideUtilities) {
    game::AdsConfigHelper::GetInstance().TryInitTu();
    // Collects the ad id setters with their first argument, in call order. Earlier calls may be
    // among them, so the check below compares the last three.
    std::vector<std::pair<std::string, int>> ids;
    for (const auto& call : PlatformRecord::Calls()) {
        if (call.method.find("AdId") != std::string::npos)
            ids.emplace_back(call.method, call.args[0].AsInt());
    }
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ((std::vector<std::pair<std::string, int>>(ids.end() - 3, ids.end())),
              (std::vector<std::pair<std::string, int>>{{"setBetaServiceRewardAdId", 1000035},
                                                        {"setBetaServiceNativeAdId", 0},
                                                        {"setSpecialOneRewardAdId", 0}}));
    game::AdsConfigHelper::GetInstance().SetIsFakeRewardAd(true);
    EXPECT_TRUE(game::AdsConfigHelper::GetInstance().IsFakeRewardAd());

    game::EmailHelper::Show("help@example.cn", "反馈");
    auto mails = PlatformRecord::Calls("show");
    ASSERT_EQ(mails.size(), 1u);
    ASSERT_EQ(mails[0].args.size(), 4u);
    EXPECT_TRUE(mails[0].args[3].IsNull());

    // Without a scripted intent there is no launch type, and clearing it must bring back that same
    // empty result.
    EXPECT_EQ(game::GamePluginUtils::ParseLaunchType(), std::nullopt);
    Script::SetLaunchIntent("push", {{"launch_type", "notify_lottery"}});
    EXPECT_EQ(game::GamePluginUtils::ParseLaunchType(), "notify_lottery");
    game::GamePluginUtils::ClearIntentLaunchType();
    EXPECT_EQ(game::GamePluginUtils::ParseLaunchType(), std::nullopt);

    // Switching on the plugin log also switches on IsDebug, and LogUtil's log switch follows
    // SetIsDebug in both directions.
    EXPECT_FALSE(game::AndroidDebugUtils::IsDebug());
    game::AndroidDebugUtils::SetEnableSdkGamePluginLog(true);
    EXPECT_TRUE(game::AndroidDebugUtils::IsDebug());
    game::AndroidDebugUtils::SetIsDebug(false);
    EXPECT_FALSE(game::AndroidDebugUtils::IsDebug());
    EXPECT_FALSE(game::Orvane::LogUtil::IsLogEnabled());
    game::AndroidDebugUtils::SetIsDebug(true);
    EXPECT_TRUE(game::Orvane::LogUtil::IsLogEnabled());
}

}  // namespace
}  // namespace platform_test
