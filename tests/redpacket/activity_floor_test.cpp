#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/io/Settings.h"
#include "game/GameRegistration.h"
#include "game/common/BuildGameDefine.h"
#include "game/redpacket/FloorCloudRedPacket.h"
#include "game/redpacket/FloorConstructionRedPacket.h"
#include "game/redpacket/FloorWaitRedPacket.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/redpacket/RedPacketController.h"
#include "tests/tower_scene/TowerSceneFixture.h"

namespace activitytest {
namespace {

using test::Toast;
using test::Usage;

using Pairs = std::vector<std::pair<std::string, std::string>>;
using game::BuildGameLogic;
using game::Floor;

// The tower scene with the floor template's red packets; the floors are those each test builds.
class FloorPacketTest : public towertest::TowerSceneTest {
protected:
    // Runs after the base fixture is set up, so the toasts and usage records read later come from
    // the test itself.
    FloorPacketTest() { sim::android::PlatformRecord::Clear(); }

    // The floor reward of `level` in the stored common information, claimable or taken.
    static void StoreFloorReward(int level, bool taken) {
        // A reward counts as taken once the user's amount reaches the full amount, here 88 of 88;
        // with 0 it can still be claimed. The totals, 0 of 1000, leave room for it either way.
        nlohmann::json row = {{"unlock_num", level},
                              {"enable_double", false},
                              {"amount", 88},
                              {"user_get_amount", taken ? 88 : 0}};
        nlohmann::json info = {{"uid", "u1"},
                               {"unlock_floor",
                                {{"enable", true},
                                 {"max_user_get_amount", 1000},
                                 {"total_user_get_amount", 0},
                                 {"reward_list", {row}}}}};
        engine::Settings::SetString(game::RedPacketController::KEY_RED_PACKET_COMMON_INFO, info.dump());
    }

    // Finds the floor by the index in its data, not by its place in the list, and skips entries
    // without a floor or data. Returns null when no floor matches.
    engine::SceneObject* FloorObject(int floorIndex) {
        for (auto& ref : Scene().building)
            if (ref && ref->data && ref->data->floorIndex == floorIndex) return ref->Owner();
        return nullptr;
    }
    // Null when the floor, the packet object or its component is missing; Tap then reports that as
    // a failure.
    game::FloorCloudRedPacket* Cloud(int floorIndex) {
        engine::SceneObject* floor = FloorObject(floorIndex);
        engine::SceneObject* packet = floor ? floor->FindChild("SpecialCloud/PacketRoot/Packet") : nullptr;
        return packet ? packet->GetComponent<game::FloorCloudRedPacket>() : nullptr;
    }
    // Bypasses the screen's hit testing, so a packet that is hidden or covered receives the tap
    // too. On null the assertion returns from this helper only, and the test goes on.
    static void Tap(engine::IPointerClickHandler* target) {
        ASSERT_NE(target, nullptr);
        engine::PointerEventData e;
        target->OnPointerClick(e);
    }
    // A cached window standing in for a dialog of another feature.
    void StandIn(const std::string& id) {
        engine::SceneObject* o = engine::SceneObject::CreateUI(id, h.Find("Canvas/DialogRoot"));
        o->SetActive(false);
        Ui().uiCache[id] = o->AddComponent<game::UIWindow>();
    }
    // Empty when nothing was recorded, so a comparison fails cleanly instead of reading the last
    // element of an empty list.
    static Pairs LastClick() {
        auto clicks = Usage("RedBag_Build_Click");
        return clicks.empty() ? Pairs{} : clicks.back().pairs;
    }
};

TEST_F(FloorPacketTest, CloudOnTheTopFloorWithItsPacketOpensTheBox) {
    BuildTower(3);
    StoreFloorReward(3, false);
    Start();
    StandIn(game::BuildGameDefine::DIALOG_RED_PACKET_BOX_ANIMATE);
    game::FloorCloudRedPacket* cloud = Cloud(3);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->floorIndex, 3);  // given by its floor
    Tap(cloud);
    EXPECT_TRUE(Ui().IsWindowShowing(game::BuildGameDefine::DIALOG_RED_PACKET_BOX_ANIMATE));
    EXPECT_EQ(LastClick(), (Pairs{{"type", "special"}, {"get", "True"}}));
    // Besides opening the box, the tap leaves the floor's level in both the model and the
    // settings.
    EXPECT_EQ(Model().currentFloorUnlockLevel, 3);
    EXPECT_EQ(engine::Settings::GetInt(BuildGameLogic::FLOOR_UNLOCK_LEVEL_KEY), 3);
    EXPECT_EQ(Toast(), "");
}

// A lower floor, or any floor while one is being built: the toast names the floor to finish.
struct ElsewhereCase {
    bool underConstruction;
    // The floor whose cloud is tapped, and also the number the toast must name.
    int floor;
};

class FloorCloudElsewhereTest : public FloorPacketTest,
                                public ::testing::WithParamInterface<ElsewhereCase> {};

TEST_P(FloorCloudElsewhereTest, ToastNamesTheFloorToFinish) {
    const ElsewhereCase& c = GetParam();
    BuildTower(3, c.underConstruction);
    StoreFloorReward(3, false);
    Start();
    StandIn(game::BuildGameDefine::DIALOG_RED_PACKET_BOX_ANIMATE);
    Tap(Cloud(c.floor));
    EXPECT_EQ(Toast(), std::to_string(c.floor) + "层建筑修好就能领取啦");
    // A refused tap is still recorded, with "False" where a successful one has "True".
    EXPECT_EQ(LastClick(), (Pairs{{"type", "special"}, {"get", "False"}}));
    EXPECT_EQ(Ui().GetShowingWindowsCount(), 0);
}

// The first case taps floor 3 while building is going on and expects a toast starting with 3; the
// second taps floor 2 below a finished floor 3 and expects 2.
INSTANTIATE_TEST_SUITE_P(Floors, FloorCloudElsewhereTest,
                         ::testing::Values(ElsewhereCase{true, 3}, ElsewhereCase{false, 2}));

// No packet to give: the tap does nothing visible; with no stored record it asks the server.
TEST_F(FloorPacketTest, CloudWithoutAPacketDoesNothing) {
    BuildTower(3);
    StoreFloorReward(3, true);
    Start();
    StandIn(game::BuildGameDefine::DIALOG_RED_PACKET_BOX_ANIMATE);
    Tap(Cloud(3));
    EXPECT_EQ(Ui().GetShowingWindowsCount(), 0);
    EXPECT_TRUE(Usage("RedBag_Build_Click").empty());
    EXPECT_EQ(Toast(), "");
    // The stored record answers the question, even though its reward is taken, so no query goes
    // out.
    EXPECT_FALSE(game::RedPacketApi::IsQueryCommonInfo);

    // Removed while the scene is running: the next tap has to notice that the record is gone and
    // start a query.
    engine::Settings::DeleteKey(game::RedPacketController::KEY_RED_PACKET_COMMON_INFO);
    Tap(Cloud(3));
    EXPECT_TRUE(game::RedPacketApi::IsQueryCommonInfo);
    EXPECT_EQ(Ui().GetShowingWindowsCount(), 0);
    EXPECT_TRUE(Usage("RedBag_Build_Click").empty());
}

TEST_F(FloorPacketTest, WaitAndConstructionPacketsExplain) {
    BuildTower(3, true);
    Start();
    Floor* building = Scene().GetFloorByData(UnderConstruction().get());
    ASSERT_NE(building, nullptr);
    auto* left = building->construct_red_left->GetComponent<game::FloorConstructionRedPacket>();
    auto* right = building->construct_red_right->GetComponent<game::FloorConstructionRedPacket>();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    Tap(right);
    EXPECT_EQ(Toast(), "进度到达后就可以领取啦，点击加速修建吧");
    // The construction packet explains itself but records no click, unlike the cloud and the
    // waiting packet.
    EXPECT_TRUE(Usage("RedBag_Build_Click").empty());

    // Every floor carries the waiting floor's packet.
    Tap(building->wait_redpacketGo->GetComponent<game::FloorWaitRedPacket>());
    EXPECT_EQ(Toast(), "这层建筑修好就能领取啦");
    // This record has the type alone, with no "get" pair.
    EXPECT_EQ(LastClick(), (Pairs{{"type", "normal"}}));
}

// With a dialog showing none of the three answers.
TEST_F(FloorPacketTest, NoTapAnswersWhileADialogShows) {
    BuildTower(3);
    StoreFloorReward(3, false);
    Start();
    StandIn("ALertUI/SomeDialog");
    Ui().ShowDialog("ALertUI/SomeDialog");
    ASSERT_EQ(Ui().GetShowingWindowsCount(), 1);
    // Makes the box available, so a tap that got past the open dialog would raise the count from 1
    // to 2.
    StandIn(game::BuildGameDefine::DIALOG_RED_PACKET_BOX_ANIMATE);
    Tap(Cloud(3));
    engine::SceneObject* floor = FloorObject(3);
    Tap(floor->FindChild("Construction/Line/RedLeft")->GetComponent<game::FloorConstructionRedPacket>());
    Tap(floor->FindChild("Wait/RedPacket")->GetComponent<game::FloorWaitRedPacket>());
    EXPECT_EQ(Ui().GetShowingWindowsCount(), 1);
    EXPECT_EQ(Toast(), "");
    EXPECT_TRUE(Usage("RedBag_Build_Click").empty());
    // The cloud must turn the tap away before it writes the unlock level, not merely before it
    // opens the box.
    EXPECT_NE(Model().currentFloorUnlockLevel, 3);
}

}  // namespace
}  // namespace activitytest
