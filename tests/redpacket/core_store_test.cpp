// The common-information records' tests and the store under "KEY_RED_PACKET_COMMON_INFO".

#include "tests/redpacket/core_fixture.h"

namespace rpcore {
namespace {

// Tests plain record structs directly, then the controller's store, in which one JSON text in
// Settings backs every read. StoreInfo puts text there, commonInfo() hands out a copy of the
// parsed record, and SetCommonInfo writes a record back. Whatever cannot be read as a record comes
// out as an empty optional. The store tests share the controller and Settings, so the order of
// writes and reads inside a test matters.
TEST(CommonInfoRecords, StageRowsAreKeyedByFloorTimesTenPlusStage) {
    game::ActInfo act;
    act.reward_list =
        std::vector<game::ActRewardInfo>{{12, false, 100, 0}, {122, true, 30, 0}, {121, false, 20, 0}};
    // 12 * 10 + 2 = 122. Plain floor rows and stage rows share one list, so floor 12 finds the row
    // 12 while floor 12 with stage 2 finds the row 122. Stage 3 would need a row 123, which is not
    // in the list.
    EXPECT_EQ(game::ActInfo::ToUnlockNumV2(12, 2), 122);
    auto row = act.FindActRewardInfoV2(12, 2);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->unlock_num, 122);
    EXPECT_EQ(row->amount, 30);
    EXPECT_EQ(act.FindActRewardInfo(12)->amount, 100);
    EXPECT_FALSE(act.FindActRewardInfoV2(12, 3));
    // The list itself is optional; a lookup without one must come back empty instead of reading
    // through it.
    act.reward_list.reset();
    EXPECT_FALSE(act.FindActRewardInfo(12));
}

TEST(CommonInfoRecords, ClaimedAndCapTests) {
    game::ActRewardInfo row;
    row.amount = 500;
    EXPECT_FALSE(row.HasGot());  // 0 is unclaimed whatever the amount
    // A negative value counts as claimed too, so the test is for non-zero, not for a positive
    // amount.
    row.user_get_amount = -1;
    EXPECT_TRUE(row.HasGot());

    struct Case {
        int dayMax, today, totalMax, total;
        bool canGet;
    };
    // Both caps must have room. 0 of 5 today and 0 of 10 in total passes; 5 of 5 today fails
    // although the total is 1 of 100; 3 of 3 in total fails although today is 1 of 5; caps of 0
    // leave no room even with nothing claimed.
    for (const Case& c : {Case{5, 0, 10, 0, true}, Case{5, 5, 100, 1, false}, Case{5, 1, 3, 3, false},
                          Case{0, 0, 0, 0, false}}) {
        game::BubbleRewardInfo b{c.dayMax, c.today, c.totalMax, c.total};
        EXPECT_EQ(b.CanGet(), c.canGet) << c.dayMax << "/" << c.today << "/" << c.totalMax << "/" << c.total;
    }
    game::RainInfo rain;
    EXPECT_FALSE(rain.EnableGot());  // a cap of 0
    rain.total_max_num = 1;
    EXPECT_TRUE(rain.EnableGot());
    game::NewUserRewardInfo award{1880, 0};
    EXPECT_FALSE(award.HasGot());
}

class StoreTest : public CoreTest {};

TEST_F(StoreTest, AbsentOrEmptyIsNoneAndWritingNoneKeepsTheRecord) {
    EXPECT_FALSE(rp().commonInfo());
    engine::Settings::SetString(RedPacketController::KEY_RED_PACKET_COMMON_INFO, "");
    EXPECT_FALSE(rp().commonInfo());
    EXPECT_EQ(rp().signInContinuousNum(), 0);

    StoreInfo({{"uid", "u7"}, {"sign_in", {{"continuous_num", 4}}}});
    // An empty optional is ignored, not written as a deletion, so the uid and the sign-in count
    // stored above must survive.
    rp().SetCommonInfo(std::nullopt);
    ASSERT_TRUE(rp().commonInfo());
    EXPECT_EQ(rp().commonInfo()->uid, "u7");
    EXPECT_EQ(rp().signInContinuousNum(), 4);
}

TEST_F(StoreTest, ReadsAreIndependentCopiesAndUnreadableTextIsNone) {
    StoreInfo({{"uid", "u1"}, {"gift_rain_s1", Capped(1, 3)}});
    auto a = rp().commonInfo();
    auto b = rp().commonInfo();
    ASSERT_TRUE(a && b);
    // Changing one copy must reach neither the other copy nor the stored text; only SetCommonInfo
    // writes.
    a->gift_rain_s1->total_num = 3;
    EXPECT_EQ(b->gift_rain_s1->total_num, 1);
    EXPECT_EQ(rp().commonInfo()->gift_rain_s1->total_num, 1);

    engine::Settings::SetString(RedPacketController::KEY_RED_PACKET_COMMON_INFO, "{\"uid\":");
    EXPECT_FALSE(rp().commonInfo());
    // This is valid JSON, but a string stands where an object belongs. One member of the wrong
    // type makes the whole record empty, not just that member.
    StoreInfo({{"uid", "u1"}, {"gift_rain_s1", "many"}});
    EXPECT_FALSE(rp().commonInfo());
}

// The record is parsed once per stored text: every change of the text, however it is made, is read.
TEST_F(StoreTest, AReadFollowsEveryChangeOfTheStoredText) {
    const std::string& key = RedPacketController::KEY_RED_PACKET_COMMON_INFO;
    StoreInfo({{"uid", "a"}});
    ASSERT_TRUE(rp().commonInfo());
    EXPECT_EQ(rp().CachedCommonInfo()->uid, "a");
    // Equal addresses show that both calls return a reference to the same object while the text
    // stays unchanged.
    EXPECT_EQ(&rp().CachedCommonInfo(), &rp().CachedCommonInfo());
    StoreInfo({{"uid", "b"}});
    EXPECT_EQ(rp().commonInfo()->uid, "b");
    engine::Settings::DeleteKey(key);
    EXPECT_FALSE(rp().commonInfo());
    // The same text as before the deletion is stored again, and it must be read again after the
    // empty result in between.
    StoreInfo({{"uid", "b"}});
    EXPECT_EQ(rp().commonInfo()->uid, "b");
    engine::Settings::DeleteAll();
    EXPECT_FALSE(rp().commonInfo());
    // The key now holds an integer, not text, which reads as no record.
    engine::Settings::SetInt(key, 7);
    EXPECT_FALSE(rp().commonInfo());
    StoreInfo({{"uid", "c"}, {"sign_in", {{"continuous_num", 2}}}});
    EXPECT_EQ(rp().signInContinuousNum(), 2);
    game::CommonInfo renamed;
    renamed.uid = "d";
    rp().SetCommonInfo(renamed);
    EXPECT_EQ(rp().commonInfo()->uid, "d");
}

TEST_F(StoreTest, WritingBackKeepsMembersTheGameDoesNotRead) {
    Json info = {{"uid", "u1"},
                 {"server_extra", {{"a", 1}}},
                 {"gift_rain_s2", {{"total_max_num", 30}, {"total_num", 2}, {"next_refresh", "tomorrow"}}}};
    StoreInfo(info);
    auto read = rp().commonInfo();
    ASSERT_TRUE(read);
    // Only this count changes, 2 to 3; next_refresh and server_extra must come through the write
    // untouched.
    read->gift_rain_s2->total_num = 3;
    rp().SetCommonInfo(read);

    Json stored = StoredInfo();
    EXPECT_EQ(stored["gift_rain_s2"]["total_num"], 3);
    EXPECT_EQ(stored["gift_rain_s2"]["next_refresh"], "tomorrow");
    EXPECT_EQ(stored["server_extra"]["a"], 1);
    EXPECT_FALSE(stored.contains("gift_rain"));  // absent stays absent, not null
    EXPECT_EQ(rp().commonInfo()->gift_rain_s2->total_num, 3);
}

}  // namespace
}  // namespace rpcore
