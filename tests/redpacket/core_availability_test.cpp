// Which red packets are offered for a scripted common information, and what the launches pass their
// dialogs.

#include <any>

#include "engine/core/Clock.h"
#include "tests/redpacket/core_fixture.h"

namespace rpcore {
namespace {

// The new-user launch and the floor launches open the old dialog, the cloud variant included; the
// other launches tested here open the new one.
constexpr const char* kNewDialog = "ALertUI/RedPacketNewDialog";
constexpr const char* kOldDialog = "ALertUI/RedPacketDialog";

// The tests store a common information of their own and then ask the controller, so what is
// offered follows from that record together with the controller's own counts.
class AvailabilityTest : public CoreTest {};

TEST_F(AvailabilityTest, EachKindFollowsItsRecord) {
    // A case pairs a stored record with one question to the controller. Several cases put a valid
    // row under the wrong record or level, to show that each kind reads only its own.
    struct Case {
        const char* name;
        Json info;
        std::function<bool()> offered;
        bool expected;
    };
    auto newUser = [] { return rp().QueryNewUserRedPacket().has_value(); };
    // The false argument asks without forcing a query, so the answer rests on the stored record
    // alone.
    auto grade3 = [] { return rp().QueryGradeRedPacket(3, false).has_value(); };
    auto floor5 = [] { return rp().QueryFloorLevelRedPacket(5, false).has_value(); };
    // A stage's row number is the floor followed by the stage: floor 5 has row 51 for stage 1 and
    // row 52 for stage 2.
    auto stage1 = [] { return rp().QueryFloorLevelS1RedPacket(5, false).has_value(); };
    auto stage2 = [] { return rp().QueryFloorLevelS2RedPacket(5, false).has_value(); };
    auto bubble = [] { return rp().QueryBubbleRedPacket().has_value(); };
    auto countdown = [] { return rp().QueryCountdownRedPacket().has_value(); };
    auto energy = [] { return rp().QueryEnergyRedPacket().has_value(); };
    auto gift = [] { return rp().QueryGiftRedPacket().has_value(); };
    auto freeBox = [] { return rp().QueryFreeBoxRedPacket().has_value(); };
    auto rain = [] { return rp().QueryRainRedPacket().has_value(); };
    // Row 51 is open and row 52 is taken. Row 5 is there as a decoy, since its number is the plain
    // floor.
    Json stages = Activity(true, Json::array({Row(5, 90), Row(51, 40), Row(52, 40, 40)}));

    // A third number in Row marks it as taken, and 1 out of 90 is enough. The bubble has two caps:
    // 4 of 5 today and 8 of 9 in all is still open, while 5 of 5 today closes it although 95
    // remain in all. Capped gives the used number and then the cap, so 2 of 3 is open, 3 of 3 is
    // not, and a cap of 0 never opens.
    const Case cases[] = {
        {"new user open", {{"new_user_award", {{"amount", 1880}, {"got_award", 0}}}}, newUser, true},
        {"new user taken", {{"new_user_award", {{"amount", 1880}, {"got_award", 1880}}}}, newUser, false},
        {"new user absent", {{"uid", "u"}}, newUser, false},
        {"grade open", {{"unlock_worker", Activity(true, Json::array({Row(3, 60)}))}}, grade3, true},
        {"grade activity off",
         {{"unlock_worker", Activity(false, Json::array({Row(3, 60)}))}},
         grade3,
         false},
        {"grade taken", {{"unlock_worker", Activity(true, Json::array({Row(3, 60, 60)}))}}, grade3, false},
        {"grade other level", {{"unlock_worker", Activity(true, Json::array({Row(4, 60)}))}}, grade3, false},
        {"grade on the floor list",
         {{"unlock_floor", Activity(true, Json::array({Row(3, 60)}))}},
         grade3,
         false},
        {"floor open", {{"unlock_floor", Activity(true, Json::array({Row(5, 90)}))}}, floor5, true},
        {"floor taken", {{"unlock_floor", Activity(true, Json::array({Row(5, 90, 1)}))}}, floor5, false},
        {"stage 1 is row 51", {{"unlock_floor_v2", stages}}, stage1, true},
        {"stage 2 is row 52 (taken)", {{"unlock_floor_v2", stages}}, stage2, false},
        {"stage without its row",
         {{"unlock_floor_v2", Activity(true, Json::array({Row(5, 90)}))}},
         stage1,
         false},
        {"bubble open",
         {{"bubble_award", {{"day_max_num", 5}, {"today_num", 4}, {"total_max_num", 9}, {"total_num", 8}}}},
         bubble,
         true},
        {"bubble daily cap",
         {{"bubble_award", {{"day_max_num", 5}, {"today_num", 5}, {"total_max_num", 100}, {"total_num", 5}}}},
         bubble,
         false},
        {"countdown open", {{"gift_rain_s1", Capped(2, 3)}}, countdown, true},
        {"countdown used up", {{"gift_rain_s1", Capped(3, 3)}}, countdown, false},
        {"countdown on another record", {{"gift_rain_s2", Capped(0, 3)}}, countdown, false},
        {"energy open", {{"gift_rain_s2", Capped(0, 30)}}, energy, true},
        {"energy cap 0", {{"gift_rain_s2", Capped(0, 0)}}, energy, false},
        {"gift open", {{"gift_rain_s3", Capped(4, 5)}}, gift, true},
        {"gift used up", {{"gift_rain_s3", Capped(5, 5)}}, gift, false},
        {"free box open", {{"gift_rain_s4", Capped(0, 1)}}, freeBox, true},
        {"free box absent", {{"gift_rain", Capped(0, 1)}}, freeBox, false},
        {"rain open", {{"gift_rain", Capped(0, 200)}}, rain, true},
        {"rain used up", {{"gift_rain", Capped(200, 200)}}, rain, false},
    };
    for (const Case& c : cases) {
        // The record is stored again for each case, so a case lists just the part it is about.
        StoreInfo(c.info);
        EXPECT_EQ(c.offered(), c.expected) << c.name;
    }
}

TEST_F(AvailabilityTest, RainIsOfferedFiveTimesADayEvenUnclaimed) {
    // The stored record stays at 0 of 200 throughout, so the refusal after five launches comes
    // from a count of showings kept on the client.
    StoreInfo({{"gift_rain", Capped(0, 200)}});
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(rp().TryShowRainRedPacketDialog()) << i;
        // Each dialog is closed before the next launch, so that every round shows a new one.
        CloseAll();
        harness->Frames(1);
    }
    EXPECT_FALSE(rp().TryShowRainRedPacketDialog());
    // The query agrees with the launch once the showings are used up, so a caller that only asks
    // gets the same answer.
    EXPECT_FALSE(rp().QueryRainRedPacket());
    // A full day moves the date on, and the count of showings starts again.
    engine::Clock::Advance(24LL * 3600 * 1000);
    EXPECT_TRUE(rp().QueryRainRedPacket());
}

TEST_F(AvailabilityTest, NotifyLaunchOpensTheLowestOpenLevelUpToTheDiscoveredOne) {
    // Levels 1 and 2 are taken, 3 and 5 are open, and level 4 has no row at all.
    StoreInfo({{"unlock_worker",
                Activity(true, Json::array({Row(1, 10, 10), Row(2, 10, 10), Row(3, 30), Row(5, 50)}))}});
    // Up to level 2 everything is taken, so the launch refuses and must not open a dialog, even
    // though level 3 is open further up.
    game::MergeGameLogic::Instance().GameData().DiscoverLevel = 2;
    EXPECT_FALSE(rp().TryShowGradeRedPacketDialogByNotify());
    EXPECT_FALSE(ShownParams(kNewDialog));

    // Levels 3 and 5 are now both within reach; the lower one wins and brings its own amount of
    // 30.
    game::MergeGameLogic::Instance().GameData().DiscoverLevel = 6;
    EXPECT_TRUE(rp().TryShowGradeRedPacketDialogByNotify());
    auto shown = ShownParams(kNewDialog);
    ASSERT_TRUE(shown);
    EXPECT_EQ(game::ParamGet<int>(*shown, "extra_grade"), 3);
    EXPECT_EQ(game::ParamGet<int>(*shown, "extra_amount"), 30);
}

// Every launch's dialog and its eleven parameters.
TEST_F(AvailabilityTest, LaunchesPassTheirParameters) {
    // The fourth argument of Row allows doubling. Below, the stage rows for floor 4 are 41 and 42,
    // and only 41 allows it.
    Json rows = Json::array({Row(4, 70, 0, true)});
    StoreInfo(
        {{"unlock_floor", Activity(true, Json::array({Row(4, 90, 0, true)}))},
         {"unlock_floor_v2", Activity(true, Json::array({Row(41, 40, 0, true), Row(42, 45, 0, false)}))},
         {"unlock_worker", Activity(true, rows)},
         {"new_user_award", {{"amount", 1880}, {"got_award", 0}}},
         {"bubble_award", {{"day_max_num", 5}, {"today_num", 0}, {"total_max_num", 9}, {"total_num", 0}}},
         {"gift_rain_s1", Capped(0, 3)},
         {"gift_rain_s2", Capped(0, 3)},
         {"gift_rain", Capped(0, 3)}});
    // The expected messages come from the controller's own formatters, so the table checks which
    // formatter and which amount a launch uses, not the wording.
    const std::string a30 = RedPacketController::FormatA(30), a100 = RedPacketController::FormatA(100);
    const std::string b100 = RedPacketController::FormatB(100), c50 = RedPacketController::FormatC(50);
    // One row holds a launch, the dialog it must open, and the values expected in that dialog's
    // parameters.
    struct Case {
        const char* name;
        std::function<bool()> launch;
        const char* dialog;
        Type type;
        std::string msgTop, msg;
        int grade;
        bool doubleView;
        int amount, ad;
    };
    // The double view follows the row for a grade or a stage. The floor launch also needs the
    // caller's true, and the cloud launch leaves it off although row 4 allows it. Bubble,
    // countdown, rain and energy have no amount in their record, so they pass 0 for it, and 0 for
    // the grade.
    const Case cases[] = {
        {"new user", [] { return rp().TryShowNewUserRedPacketDialog(); }, kOldDialog, Type::NewUser, "", "",
         0, false, 1880, 1000126},
        {"grade", [] { return rp().TryShowGradeRedPacketDialog(4); }, kNewDialog, Type::Grade,
         "解锁新工人，大红包奉上", a100, 4, true, 70, 1000126},
        {"floor doubled", [] { return rp().TryShowFloorLevelRedPacketDialog(4, true); }, kOldDialog,
         Type::FloorLevel, "解锁新工人，大红包奉上", b100, 4, true, 90, 1000126},
        {"floor not doubled", [] { return rp().TryShowFloorLevelRedPacketDialog(4, false); }, kOldDialog,
         Type::FloorLevel, "解锁新工人，大红包奉上", b100, 4, false, 90, 1000126},
        {"floor cloud", [] { return rp().TryShowFloorLevelCloudRedPacketDialog(4); }, kOldDialog,
         Type::FloorLevelCloud, "解锁新楼层，奖励一个大红包", b100, 4, false, 90, 1000035},
        {"stage 1", [] { return rp().TryShowFloorLevelS1RedPacketDialog(4); }, kNewDialog, Type::FloorLevelS1,
         "发现一个大红包", a30, 4, true, 40, 1000126},
        {"stage 2", [] { return rp().TryShowFloorLevelS2RedPacketDialog(4); }, kNewDialog, Type::FloorLevelS2,
         "发现一个大红包", a30, 4, false, 45, 1000126},
        {"bubble", [] { return rp().TryShowBubbleRedPacketDialog(); }, kNewDialog, Type::Bubble,
         "发现一个大红包", c50, 0, false, 0, 1000152},
        {"countdown", [] { return rp().TryShowCountdownRedPacketDialog(); }, kNewDialog, Type::Countdown,
         "发现一个大红包", c50, 0, false, 0, 1000189},
        {"rain", [] { return rp().TryShowRainRedPacketDialog(); }, kNewDialog, Type::Rain, "发现一个大红包",
         a30, 0, false, 0, 1000126},
        {"energy", [] { return rp().TryShowEnergyRedPacketDialog(); }, kNewDialog, Type::Energy,
         "领到一个大红包", a30, 0, false, 0, 1000336},
    };
    for (const Case& c : cases) {
        // A launch that fails ends the test, as the parameter checks after it would have no dialog
        // to read.
        ASSERT_TRUE(c.launch()) << c.name;
        auto p = ShownParams(c.dialog);
        ASSERT_TRUE(p) << c.name;
        // The number of entries is checked too, so that a parameter added to a launch does not go
        // unnoticed.
        EXPECT_EQ(p->size(), 11u) << c.name;
        // The type travels as an int and not as the enum, and has to be read back as one.
        EXPECT_EQ(game::ParamGet<int>(*p, "extra_type"), static_cast<int>(c.type)) << c.name;
        EXPECT_EQ(game::ParamGet<std::string>(*p, "extra_msg_top"), c.msgTop) << c.name;
        EXPECT_EQ(game::ParamGet<std::string>(*p, "extra_msg"), c.msg) << c.name;
        EXPECT_EQ(game::ParamGet<int>(*p, "extra_grade"), c.grade) << c.name;
        // The key has to be present with an empty value; a missing key would make at() throw.
        EXPECT_FALSE(p->at("extra_day").has_value()) << c.name;
        EXPECT_EQ(game::ParamGet<bool>(*p, "extra_is_resign"), false) << c.name;
        EXPECT_EQ(game::ParamGet<bool>(*p, "extra_enable_double_view"), c.doubleView) << c.name;
        EXPECT_EQ(game::ParamGet<int>(*p, "extra_amount"), c.amount) << c.name;
        EXPECT_EQ(game::ParamGet<bool>(*p, "extra_enable_my_packet_click"), true) << c.name;
        EXPECT_FALSE(p->at("extra_btn_packet_text").has_value()) << c.name;
        EXPECT_EQ(game::ParamGet<int>(*p, "extra_reward_ad_tu"), c.ad) << c.name;
        // Several cases open the same dialog path, so the old dialog must be gone before the next
        // parameters are read.
        CloseAll();
        harness->Frames(2);
    }
}

TEST_F(AvailabilityTest, CashSignInDayOffersDoublingOnAMakeUpDay) {
    // The day is built by hand, so the launch works from the detail it is given, with no sign-in
    // list stored.
    game::SignInfoDetail day;
    day.amount = 150;
    day.day = "2026-01-01";
    day.status = game::SignInfoDetail::STATUS_TODO_RESIGN;
    ASSERT_TRUE(rp().TryShowSignInRedPacketDialog(day));
    auto p = ShownParams(kNewDialog);
    ASSERT_TRUE(p);
    EXPECT_EQ(game::ParamGet<int>(*p, "extra_type"), static_cast<int>(Type::SignIn));
    EXPECT_EQ(game::ParamGet<std::string>(*p, "extra_msg_top"), "每日签到得红包");
    // For a sign-in the day is filled in, where the launches in the table above leave it empty.
    EXPECT_EQ(game::ParamGet<std::string>(*p, "extra_day"), "2026-01-01");
    EXPECT_EQ(game::ParamGet<bool>(*p, "extra_is_resign"), true);
    EXPECT_EQ(game::ParamGet<bool>(*p, "extra_enable_double_view"), true);
    EXPECT_EQ(game::ParamGet<int>(*p, "extra_amount"), 150);
    // Switched off here, while the launches in the table above pass true.
    EXPECT_EQ(game::ParamGet<bool>(*p, "extra_enable_my_packet_click"), false);
    // Amounts are in hundredths of a yuan: 150 doubled is 300, shown as 3.00.
    EXPECT_EQ(game::ParamGet<std::string>(*p, "extra_btn_packet_text"), "翻倍后可得3.00元");
    EXPECT_EQ(game::ParamGet<int>(*p, "extra_reward_ad_tu"), 1000153);

    // Without a day there is nothing to launch, and the call answers false.
    EXPECT_FALSE(rp().TryShowSignInRedPacketDialog(std::nullopt));
}

// With no stored record only some tests start the common-info query.
class EmptyStoreTest : public ServerTest {};

TEST_F(EmptyStoreTest, OnlyTheAskingTestsStartTheQuery) {
    // The results of the calls are dropped, because the test looks only at whether asking starts a
    // query.
    struct Case {
        const char* name;
        std::function<void()> ask;
        bool queries;
    };
    // For the grade, only the force argument decides between the first two cases. The grade and
    // floor launches ask with a query, while the stage, notify and countdown launches only look at
    // what is stored.
    const Case cases[] = {
        {"new user", [] { rp().QueryNewUserRedPacket(); }, true},
        {"grade without force", [] { rp().QueryGradeRedPacket(3, false); }, false},
        {"grade forced", [] { rp().QueryGradeRedPacket(3, true); }, true},
        {"grade launch", [] { rp().TryShowGradeRedPacketDialog(3); }, true},
        {"floor asked", [] { rp().QueryFloorLevelRedPacket(3, true); }, true},
        {"floor launch", [] { rp().TryShowFloorLevelCloudRedPacketDialog(3); }, true},
        {"stage launch", [] { rp().TryShowFloorLevelS1RedPacketDialog(3); }, false},
        {"notify launch", [] { rp().TryShowGradeRedPacketDialogByNotify(); }, false},
        {"countdown", [] { rp().TryShowCountdownRedPacketDialog(); }, false},
        {"bubble", [] { rp().QueryBubbleRedPacket(); }, false},
    };
    for (const Case& c : cases) {
        // A case that queries fills the store, so the key is deleted before each one; otherwise
        // the next case would find a record and have no reason to ask.
        engine::Settings::DeleteKey(RedPacketController::KEY_RED_PACKET_COMMON_INFO);
        c.ask();
        // Read straight after the call, before any frame runs, while a started query is still on
        // its way.
        EXPECT_EQ(RedPacketApi::IsQueryCommonInfo, c.queries) << c.name;
        // The query has to finish within its own case, or its flag and its answer would spill over
        // into the next.
        ASSERT_TRUE(RunUntil([] { return !RedPacketApi::IsQueryCommonInfo; })) << c.name;
        // The record is there afterwards exactly when a query was started, which shows that the
        // answer was stored and that nothing else fills it.
        EXPECT_EQ(rp().commonInfo().has_value(), c.queries) << c.name;
    }
}

}  // namespace
}  // namespace rpcore
