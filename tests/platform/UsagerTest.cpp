/*
 * Checks how usage events and ad records travel from the game to the platform's recorder: which
 * pass during the guide, how values become text or Java objects, and what happens when recording
 * fails. Each test calls the game-side helper and reads back what PlatformRecord received. Start
 * of the analytics library is covered as well, since it depends on a stored consent.
 */
#include <gtest/gtest.h>

#include "engine/java/JavaRegistry.h"
#include "game/net/KeyValuePairExt.h"
#include "game/net/Orvane/Utility.h"
#include "game/platform/UmengUtils.h"
#include "game/platform/UsageConst.h"
#include "game/platform/Usager.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/support/GuideSwitch.h"

namespace platform_test {
namespace {

using game::KeyValuePairExt;
using game::Usager;
using Pairs = std::vector<std::pair<std::string, std::string>>;

class UsagerTest : public PlatformFixture {};

// During the guide the BGuide and Net events pass and the others are dropped; the match is
// case-sensitive, so "bguide_lowercase" is dropped too. Outside the guide ordinary events pass.
TEST_F(UsagerTest, GuideFilterLetsOnlyGuideAndNetworkEventsThrough) {
    struct Case {
        const char* path;
        bool inGuide;
        bool sent;
    } cases[] = {
        {"Homepage_Show", true, false},    {"BGuide4_Redbag_Show", true, true},
        {"Net_Req", true, true},           {"Net_Resp_Failed", true, true},
        {"Homepage_Show", false, true},    {"BGuide4_Redbag_Show", false, true},
        {"bguide_lowercase", true, false},
    };
    test::GuideSwitch guide;
    for (const Case& c : cases) {
        PlatformRecord::Clear();
        // No frame runs after the switch, so Record must see the guide state at the moment of the
        // call.
        guide = c.inGuide;
        Usager::Record(c.path);
        Usager::Record(c.path, {KeyValuePairExt::Paired("k", 1)});
        // Both forms of Record are called for each path, so a path that passes gives two events
        // and a blocked one gives none.
        EXPECT_EQ(PlatformRecord::UsageEvents().size(), c.sent ? 2u : 0u)
            << c.path << " in guide " << c.inGuide;
    }
    // The ad records are never filtered.
    PlatformRecord::Clear();
    guide = true;
    Usager::RecordADFeaturePv(7);
    Usager::RecordADShown(7);
    EXPECT_EQ(AdRecords(), (std::vector<std::string>{"FeaturePv:7", "Shown:7"}));
}

TEST_F(UsagerTest, PairValuesArriveAsTextInOrder) {
    // Numbers become plain text and a bool becomes "True" with a capital letter.
    Usager::Record("Sign_Pop_Get",
                   {KeyValuePairExt::Paired("day", 5), KeyValuePairExt::Paired("double", true),
                    KeyValuePairExt::Paired("rate", 1.5f), KeyValuePairExt::Paired("from", "main")});
    // An empty list still sends a map, with no entries, while leaving the list out sends no map.
    Usager::Record("Homepage_Show", {});
    Usager::Record("Homepage_Show");
    auto events = PlatformRecord::UsageEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].pairs, (Pairs{{"day", "5"}, {"double", "True"}, {"rate", "1.5"}, {"from", "main"}}));
    EXPECT_TRUE(events[1].withMap);
    EXPECT_TRUE(events[1].pairs.empty());
    EXPECT_FALSE(events[2].withMap);
}

TEST_F(UsagerTest, FailingRecordsAreLoggedAndDropped) {
    Script::Set("usage.fail", true);
    EXPECT_NO_THROW(Usager::Record("Homepage_Show"));
    EXPECT_NO_THROW(Usager::Record("Homepage_Show", {KeyValuePairExt::Paired("k", "v")}));
    EXPECT_NO_THROW(Usager::RecordADClose(3));
    // Each of the three failing calls must log one error. The prefix test yields a bool, which
    // adds 1 for a matching line.
    size_t failures = 0;
    for (const auto& line : harness_->Logs().Errors())
        failures += line.rfind("Usage Record Method Failed!, ", 0) == 0;
    EXPECT_EQ(failures, 3u);
    EXPECT_TRUE(PlatformRecord::AnalyticsEvents().empty());
}

// Each C++ type has its own Java box: int gives Integer, int64_t gives Long and float gives Float.
// A nested dictionary becomes a nested HashMap.
TEST_F(UsagerTest, DictionaryToMapBoxesNumbersAndNestsMaps) {
    game::Orvane::Dictionary inner{{"n", int64_t{7}}};
    auto map = game::Orvane::Utility::Dictionary2Map(
        {{"sdk_id", 1}, {"inner", inner}, {"f", 0.5f}, {"s", std::string("x")}});
    auto entries = engine::java::HashMapEntries(map);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].second.AsObject().ClassName(), "java.lang.Integer");
    EXPECT_EQ(entries[0].second.AsInt(), 1);
    EXPECT_EQ(entries[1].second.AsObject().ClassName(), "java.util.HashMap");
    EXPECT_EQ(engine::java::HashMapEntries(entries[1].second.AsObject())[0].second.AsObject().ClassName(),
              "java.lang.Long");
    EXPECT_EQ(entries[2].second.AsObject().ClassName(), "java.lang.Float");
    EXPECT_EQ(entries[3].second.AsString(), "x");
    // A value type with no Java counterpart is refused with an exception, not left out of the map.
    EXPECT_THROW(game::Orvane::Utility::Dictionary2Map({{"bad", std::vector<int>{}}}), std::invalid_argument);
}

TEST_F(UsagerTest, AnalyticsStartsOnlyAfterConsent) {
    // The attempt without consent must make no init call, and must not stop the later attempt from
    // succeeding.
    game::UmengUtils::TryInit();
    EXPECT_EQ(PlatformRecord::Count("init"), 0u);
    engine::Settings::SetInt("GDPR_ACCEPTED", 1);
    game::UmengUtils::TryInit();
    auto inits = PlatformRecord::Calls("init");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].args[0].AsString(), engine::Config::GetString("analytics.appKey"));
    EXPECT_EQ(inits[0].args[1].AsString(), "desktop");
}

}  // namespace
}  // namespace platform_test
