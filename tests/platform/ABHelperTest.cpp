/*
 * Checks where the A/B switches get their values and how the text is turned into a switch or a
 * number. On the production server a read goes to the simulated SDK, scripted under "ab"; on the
 * beta server it goes to stored settings with the prefix DEBUG_, which a prefetch over HTTP fills.
 * The prefetch tests run against a local server, so the answer has to be queued before the fetch
 * starts, and the fetch is followed through the log. The entry tests compare the diversions sent
 * at the start of the game with the helper's own list.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/io/Settings.h"
#include "game/platform/ABHelper.h"
#include "game/platform/ABWrapper.h"
#include "game/platform/DebugTessik.h"
#include "sim/server/GameServer.h"
#include "tests/platform/PlatformFixture.h"

namespace platform_test {
namespace {

using game::ABHelper;

class ABHelperTest : public PlatformFixture {
protected:
    // Scripts a player who has this one parameter. The value is always text, as the rules under
    // test differ in how they read that text.
    static void SetValue(const std::string& param, const std::string& value) {
        Script::Set("ab", {{param, value}});
    }
};

TEST_F(ABHelperTest, SwitchesReadTheirParameterWithTheirRule) {
    // Switches are cast to int so that one table holds them together with the numeric parameters.
    // Text switches are on for exactly "1", so "01", " 1" and "true" are off. Number switches
    // parse first, so "01" counts as 1. A switch tested against 0 is on by default, because a
    // missing value reads as 0, and "-1" turns it off.
    struct Case {
        const char* what;
        std::function<int()> read;
        const char* param;
        const char* value;  // nullptr: the player has no value
        int expected;
    } cases[] = {
        {"text switch default", [] { return int(ABHelper::EnableRedPacketAd()); }, "red_packet_ad", nullptr,
         0},
        {"text switch 1", [] { return int(ABHelper::EnableRedPacketAd()); }, "red_packet_ad", "1", 1},
        {"text switch 01", [] { return int(ABHelper::HasGiftAd()); }, "gift_ad", "01", 0},
        {"text switch blank 1", [] { return int(ABHelper::HasGiftAd()); }, "gift_ad", " 1", 0},
        {"text switch true", [] { return int(ABHelper::HasRedCash()); }, "has_red_cash", "true", 0},
        {"number == 1 default", [] { return int(ABHelper::IsNewGuideStep()); }, "guide_step_type", nullptr,
         0},
        {"number == 1", [] { return int(ABHelper::IsNewGuideStep()); }, "guide_step_type", "1", 1},
        {"number == 1 from 01", [] { return int(ABHelper::EnableBuildingLevelUp()); }, "building_level_up",
         "01", 1},
        {"number == 1 from 2", [] { return int(ABHelper::RedPacketToCash()); }, "redpacket_to_cash", "2", 0},
        {"number == 0 default", [] { return int(ABHelper::IsAchiRewardGetAd()); }, "achi_reward_get_ad",
         nullptr, 1},
        {"number == 0 negative", [] { return int(ABHelper::IsAchiRewardGetAd()); }, "achi_reward_get_ad",
         "-1", 0},
        {"number value", [] { return ABHelper::BuildingAdType(); }, "building_ad_type", "3", 3},
        {"number default", [] { return ABHelper::HasDiscoverAdType(); }, "discover_ad_type", nullptr, 0},
        {"number not a number", [] { return ABHelper::SpecialBoxType(); }, "special_box_type", "abc", 0},
        {"fixed switch", [] { return int(ABHelper::EnableSignInRedPacket()); }, "none", "0", 1},
    };
    for (const Case& c : cases) {
        // An explicit null stands for a player without a value and is not the same as scripting
        // nothing: red_packet_ad reads 0 with null here, but 1 in the next test, where the whole
        // "ab" entry is removed.
        if (c.value)
            SetValue(c.param, c.value);
        else
            Script::Set("ab", {{c.param, nullptr}});
        // Rows sharing a parameter also show that a value is read anew each time: red_packet_ad
        // gives 0 without a value and 1 right after it is scripted.
        EXPECT_EQ(c.read(), c.expected) << c.what;
    }
}

// Without a scripted value the simulated service answers as for a player in no experiment group: the
// features on, the multi-valued switches at their usual variant.
TEST_F(ABHelperTest, TheSimulatedServiceTurnsFeaturesOnByDefault) {
    Script::Remove("ab");
    struct Case {
        const char* what;
        std::function<int()> read;
        int expected;
    } cases[] = {
        {"withdraw page after red packets", [] { return int(ABHelper::RedPacketToCash()); }, 1},
        {"floor level-up", [] { return int(ABHelper::EnableBuildingLevelUp()); }, 1},
        {"red packet ad", [] { return int(ABHelper::EnableRedPacketAd()); }, 1},
        {"welfare center", [] { return int(ABHelper::EnableWelfareCenter()); }, 1},
        {"investment", [] { return int(ABHelper::HasInvestment()); }, 1},
        {"discovery ad", [] { return ABHelper::HasDiscoverAdType(); }, 1},
        {"first guide arm", [] { return int(ABHelper::IsNewGuideStep()); }, 0},
        {"achievement ad", [] { return int(ABHelper::IsAchiRewardGetAd()); }, 1},
        {"floor choice B by ad", [] { return ABHelper::BuildingAdType(); }, 0},
        {"special boxes", [] { return ABHelper::SpecialBoxType(); }, 0},
        {"free worker level-up", [] { return ABHelper::WorkerFreeLevelUpAd(); }, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.read(), c.expected) << c.what;
    // A scripted value still wins.
    SetValue("building_level_up", "0");
    // The service's default for this switch is on, as the table above shows, so a false result can
    // only come from the scripted "0".
    EXPECT_FALSE(ABHelper::EnableBuildingLevelUp());
}

TEST_F(ABHelperTest, EntryTriggersTheTwentySixDiversionsInOrder) {
    ABHelper::TriggerABWhenEntry();
    auto sent = PlatformRecord::Diversions();
    // Asserted, not just expected, because the lines below index up to entry 19 and use front and
    // back.
    ASSERT_EQ(sent.size(), 26u);
    EXPECT_EQ(sent.front(), "DIV_RANKING_BUY");
    EXPECT_EQ(sent[2], "DIV_FREEBOX_HAS_RED_PACKEAT");
    EXPECT_EQ(sent[18], "DIV_CASH_PROFIT_AD");
    // Entries 18 and 19 differ only in letter case and are two separate diversions. Merging them
    // or correcting the spelling would change both the count and the order.
    EXPECT_EQ(sent[19], "DIV_CASH_PROfit_AD");
    EXPECT_EQ(sent.back(), "DIV_SHARE_LOCATION");
    EXPECT_TRUE(std::equal(sent.begin(), sent.end(), ABHelper::DiversionNames().begin()));

    // Also against the beta server.
    PlatformRecord::Clear();
    // The record was cleared first; otherwise the 26 names of the first entry would be counted too
    // and the total would be 52.
    SetBeta(true);
    ABHelper::TriggerABWhenEntry();
    EXPECT_EQ(PlatformRecord::Diversions().size(), 26u);
}

TEST_F(ABHelperTest, BetaServerReadsStoredOverridesNotTheSdk) {
    SetValue("gift_ad", "1");
    SetBeta(true);
    // The stored key is DEBUG_ followed by the parameter's name. gift_ad has a value in the SDK
    // but no stored one, so it reads as off.
    engine::Settings::SetString("DEBUG_red_packet_ad", "1");
    EXPECT_TRUE(ABHelper::EnableRedPacketAd());
    EXPECT_FALSE(ABHelper::HasGiftAd());  // the SDK's value is not asked
    EXPECT_EQ(PlatformRecord::Count("getParamStringValue"), 0u);
}

// The beta server's prefetch of experiment parameters, against a local server standing in for the A/B
// service.
class PrefetchTest : public ABHelperTest {
protected:
    // The server is started before its address is put in the configuration, and both happen before
    // a test can start a fetch.
    void SetUp() override {
        ABHelperTest::SetUp();
        port_ = server_.Start();
        engine::Config::Set("abtest.host", server_.BaseUrl());
        SetBeta(true);
    }
    void TearDown() override {
        server_.Stop();
        ABHelperTest::TearDown();
    }
    // Scripts the answer to the next prefetch only, so each fetch needs its own call. The status
    // is 200 throughout, which leaves the body as the one thing that can fail.
    void Answer(const std::string& body) {
        server_.ScriptNext("/exp/v1/prefetch", sim::server::Answer::Raw(200, body));
    }
    // Starts the fetch and runs frames until it has logged its end.
    void FetchAndWait() {
        game::ABWrapper::GetInstance().Init();
        // Success and errors both log with this prefix, so either ends the wait. An old log line
        // would end it at once, so a test that fetches twice has to clear the log in between. The
        // answer arrives in real time, hence the 1 ms sleep; 3000 rounds bound it.
        for (int i = 0; i < 3000 && !harness_->Logs().Contains("DebugTessik.Fetch."); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(harness_->Logs().Contains("DebugTessik.Fetch."));
    }
    sim::server::GameServer server_;
    int port_ = 0;
};

TEST_F(PrefetchTest, StoresKnownParametersOnly) {
    // One known parameter comes from an experiment and one from the defaults, since both places
    // are read. The third is no known parameter and has to be dropped.
    Answer(
        R"({"result": {"exps": [{"name": "e", "config_params": {"red_packet_ad": "1", "KEY_IS_JUMP_AD": "1"}}],
               "default_params": {"gift_ad": "0"}, "is_whitelist_user": false}})");
    FetchAndWait();
    auto request = server_.LastRequest("/exp/v1/prefetch");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(request->body, "{}");
    EXPECT_EQ(request->Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request->Header("Token"), engine::Config::GetString("abtest.releaseToken"));
    EXPECT_EQ(engine::Settings::GetString("DEBUG_red_packet_ad"), "1");
    EXPECT_EQ(engine::Settings::GetString("DEBUG_gift_ad"), "0");
    // DEBUG_KEY_IS_JUMP_AD is the setting that, together with debug mode, makes the ads helper
    // fake its shows. Storing unknown names would let the answer switch that on.
    EXPECT_FALSE(engine::Settings::HasKey("DEBUG_KEY_IS_JUMP_AD"));
    EXPECT_TRUE(ABHelper::EnableRedPacketAd());
}

TEST_F(PrefetchTest, BadAnswersStoreNothing) {
    // In the first row both places give gift_ad, and the clash discards the whole answer instead
    // of letting one side win. For the page that is no JSON only the common start of the error
    // line is compared.
    struct Case {
        const char* body;
        const char* log;
    } cases[] = {
        {R"({"result": {"exps": [{"config_params": {"gift_ad": "1"}}], "default_params": {"gift_ad": "0"}}})",
         "a parameter is given twice"},
        {R"({"data": {}})", "DebugTessik.Fetch.error, response.data.result error"},
        {"", "DebugTessik.Fetch.error, response error"},
        {"<html>", "DebugTessik.Fetch.error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        server_.ClearRequests();
        harness_->Logs().Clear();
        Answer(c.body);
        FetchAndWait();
        EXPECT_FALSE(engine::Settings::HasKey("DEBUG_gift_ad"));
        EXPECT_TRUE(harness_->Logs().Contains(c.log));
    }
}

TEST_F(PrefetchTest, ProductionServerSendsNothing) {
    // The fixture's SetUp chose the beta server, so this undoes it before Init decides whether to
    // fetch. The half second gives a wrongly sent request time to arrive.
    SetBeta(false);
    game::ABWrapper::GetInstance().Init();
    Step(0.5);
    EXPECT_FALSE(server_.LastRequest("/exp/v1/prefetch"));
}

}  // namespace
}  // namespace platform_test
