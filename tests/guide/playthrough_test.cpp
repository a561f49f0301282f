// The main road of a new player, on the real program paths: the entry scene and its agreement, the game
// scene with the guide, the simulated Android side and the local game server. Only real taps and drags
// move the game on.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/WebRequest.h"

#include "engine/input/ScreenPoint.h"
#include "engine/io/Settings.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/cash/CashController.h"
#include "game/cash/WithdrawCashPage.h"
#include "game/features/GuideTargets.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/tower/BuildGameLogic.h"
#include "sim/android/Script.h"
#include "sim/server/GameServer.h"
#include "tests/guide/GuideFixture.h"

namespace guidetest {
namespace {

using game::BuildGameLogic;
using game::MergeGameLogic;

// What a restart must bring back exactly.
struct Snapshot {
    std::vector<std::string> floors;  // "index:status:level"
    std::vector<int> stations;
    std::map<int, int> board;  // slot -> item row id
    std::string coins;
    int guideFinished = 0;
    int guideIndex = -1;

    static Snapshot Take() {
        Snapshot s;
        BuildGameLogic& tower = BuildGameLogic::Instance();
        for (const auto& f : tower.Stroreys())
            s.floors.push_back(std::to_string(f->floorIndex) + ":" +
                               std::to_string(static_cast<int>(f->status)) + ":" + std::to_string(f->level));
        s.stations = tower.data->workers;
        for (int i = 0; i < 12; ++i)
            if (auto item = MergeGameLogic::Instance().GetItem(i)) s.board[i] = item->ID;
        s.coins = tower.currency.coins.ToString();
        s.guideFinished = engine::Settings::GetInt("IsGuideFinishKey", 0);
        s.guideIndex = engine::Settings::GetInt("GuideCurrentIndexKey", -1);
        return s;
    }
    bool operator==(const Snapshot&) const = default;
};

class PlayThroughTest : public ::testing::Test {
protected:
    PlayThroughTest() {
        RegisterAll();
        h = std::make_unique<test::Harness>(test::Harness::Options{.scene = "Entry", .localServer = true});
        // The variant that sends the player to the withdraw page after the level-3 red packet, with the
        // discovery dialog and the red packets that need no video.
        Script::Set("ab", {{"redpacket_to_cash", "1"}, {"discover_ad_type", "0"}, {"red_packet_ad", "0"}});
    }
    ~PlayThroughTest() override {
        if (engine::Window::IsOpen()) engine::Window::Close();
        if (HasFailure())
            for (const std::string& line : h->Logs().Errors()) std::cout << "  log: " << line << "\n";
    }

    template <class F>
    // Frames wait for the answers in flight, as a scripted run does, so a loaded machine plays the same road.
    bool RunUntil(F done, double seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds / test::Harness::kFrame) && !done(); ++i) {
            engine::WebRequest::WaitForTransfers(30);
            h->Frames(1);
        }
        return done();
    }
    static bool Active(const std::string& path) {
        engine::SceneObject* o = engine::FindByPath(path);
        return o && o->ActiveInHierarchy();
    }
    static bool Showing(const std::string& id) { return game::UIManager::GetInstance().IsWindowShowing(id); }
    // With TOWER_SHOTS set to a folder, a picture of the screen there for a look at the road.
    static void Shot(const std::string& name) {
        const char* dir = std::getenv("TOWER_SHOTS");
        if (!dir || !*dir) return;
        if (!engine::Window::IsOpen()) engine::Window::Open(engine::WindowOptions{.offscreen = true});
        engine::Window::Screenshot(std::filesystem::path(dir) / (name + ".png"));
    }
    // Waits for a button to be shown and taps it.
    void TapWhenShown(const std::string& path) {
        ASSERT_TRUE(RunUntil([&] { return Active(path); })) << path;
        h->Step(0.4);  // the window's opening animation
        h->Tap(path);
        h->Step(0.2);
    }
    static engine::Vector2 Target(const std::string& entry) {
        auto rect = game::GuideTargets::ScreenRectOf(entry);
        EXPECT_TRUE(rect) << entry;
        return rect ? rect->Center() : engine::Vector2{};
    }
    void DragTargets(const std::string& from, const std::string& to) {
        engine::Vector2 a = Target(from), b = Target(to);
        h->DragPoints(a.x, a.y, b.x, b.y);
        h->Step(0.6);
    }
    void TapBackground() {
        h->Step(0.6);
        h->TapAt(60, 700);
        h->Step(0.5);
    }
    // Two board slots holding the same worker level, or none.
    static std::optional<std::pair<int, int>> EqualPair() {
        for (int i = 0; i < 12; ++i)
            for (int j = i + 1; j < 12; ++j) {
                auto a = MergeGameLogic::Instance().GetItem(i), b = MergeGameLogic::Instance().GetItem(j);
                if (a && b && a->type == game::MergeItemType::TYPE_WOKRER && a->ID == b->ID) return {{i, j}};
            }
        return std::nullopt;
    }
    int ServerCashFen() const {
        return h->Server()->AccountState(Script::ConfiguredToken())->value("cash_fen", 0);
    }
    static std::optional<game::GuideStep> Step() {
        GuideManager* g = GuideManager::Instance();
        if (!g || !g->_currentGuide) return std::nullopt;
        return g->_currentGuide->guideStep;
    }

    GameReset reset_;
    std::unique_ptr<test::Harness> h;
};

TEST_F(PlayThroughTest, ANewPlayerIsGuidedToTheFirstFloorEarnsAndComesBackToOfflineEarnings) {
    // The agreement, then the game scene with the guide on the hire button.
    TapWhenShown("Canvas/Panel/BtnAgree");
    ASSERT_TRUE(RunUntil([] { return Step() == GuideStep::recruit; })) << "the guide starts";
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "Game");
    EXPECT_TRUE(BuildGameLogic::Instance().Stroreys().empty()) << "a new player starts on an empty lot";

    // Hire twice and merge: level 2 is new, its dialog leads to the level red packet, doubled by a video.
    for (int i = 0; i < 2; ++i) TapWhenShown("Canvas/MainUI/BottomBar/SpawnButton");
    ASSERT_EQ(Step(), GuideStep::mergeWorker);
    DragTargets("#slot:0", "#slot:1");
    TapWhenShown("Canvas/DialogRoot/WorkerDiscoverAlertUI/Panel/BtnComfirm");
    TapWhenShown("Canvas/DialogRoot/RedPacketNewDialog/Container/BtnOpen");
    TapWhenShown("Canvas/DialogRoot/RedPacketNewDialog/DetailContainer/VideoContainer/BtnVideo");
    ASSERT_TRUE(RunUntil([] { return Step() == GuideStep::propertyTip; }));
    const int afterLevelPacket = game::CashController::GetInstance().cashAmountCache();
    EXPECT_GT(afterLevelPacket, 0);
    EXPECT_EQ(ServerCashFen(), afterLevelPacket) << "the claim was paid on the server";
    ASSERT_TRUE(BuildGameLogic::Instance().GetBuildingUnderConstruction())
        << "the guide lays the first floor";

    // The hostess's two tips, then the worker to the floor and five taps to finish it.
    TapBackground();
    TapBackground();
    ASSERT_EQ(Step(), GuideStep::dragWorker);
    DragTargets(MergeGameLogic::Instance().GetItem(1) ? "#slot:1" : "#slot:0", "#floor");
    ASSERT_EQ(Step(), GuideStep::timesClick);
    for (int i = 0; i < 5; ++i) {
        engine::Vector2 floor = Target("#floor");
        h->TapAt(floor.x, floor.y);
        h->Step(0.15);
    }
    EXPECT_EQ(BuildGameLogic::Instance().GetInBusinessFloorCount(), 1);

    // The new-player red packet from its envelope page, then the finished floor's dialog.
    ASSERT_TRUE(
        RunUntil([] { return Active("Canvas/DialogRoot/UserRedEnvelopeUI/Panel/OneRedContainer/red2"); }));
    h->Step(0.5);
    Shot("new-player-envelope");
    TapWhenShown("Canvas/DialogRoot/UserRedEnvelopeUI/Panel/OneRedContainer/red2");
    TapWhenShown("Canvas/DialogRoot/RedPacketDialog/DetailContainer/NoVideoContainer/BtnGot");
    ASSERT_TRUE(RunUntil([&] { return ServerCashFen() > afterLevelPacket; }));
    TapWhenShown("Canvas/DialogRoot/BuildGameResultDialog/Panel/BtnComfirm");
    ASSERT_TRUE(RunUntil([] { return Step() == GuideStep::comeplete; }));
    TapBackground();
    EXPECT_FALSE(Guide().isInGuide);
    EXPECT_EQ(engine::Settings::GetInt("IsGuideFinishKey", 0), 1) << "the end of the guide is saved";
    EXPECT_TRUE(Active("Canvas/MainUI/TopBar/headImage/CashTextContainer"));
    EXPECT_EQ(game::CashController::GetInstance().cashAmountCache(), ServerCashFen());

    // The floor earns every 2 s.
    h->Step(0.5);
    const game::BigInteger before = BuildGameLogic::Instance().currency.coins;
    h->Step(2.1);
    EXPECT_GT(BuildGameLogic::Instance().currency.coins, before);

    // Four more hires merged up to level 3: its red packet leads to the withdraw page, and back.
    for (int i = 0; i < 4; ++i) TapWhenShown("Canvas/MainUI/BottomBar/SpawnButton");
    for (int merges = 0; merges < 3; ++merges) {
        auto pair = EqualPair();
        ASSERT_TRUE(pair) << "merge " << merges;
        DragTargets("#slot:" + std::to_string(pair->first), "#slot:" + std::to_string(pair->second));
        h->Step(0.5);
        if (Showing("ALertUI/WorkerDiscoverAlertUI")) break;
    }
    EXPECT_EQ(MergeGameLogic::Instance().MaxLevelOnBoard(), 3);
    TapWhenShown("Canvas/DialogRoot/WorkerDiscoverAlertUI/Panel/BtnComfirm");
    TapWhenShown("Canvas/DialogRoot/RedPacketNewDialog/Container/BtnOpen");
    TapWhenShown("Canvas/DialogRoot/RedPacketNewDialog/DetailContainer/NoVideoContainer/BtnGot");  // "去提现"
    ASSERT_TRUE(RunUntil([] { return Showing(game::WithdrawCashPage::DialogId); }))
        << "the withdraw page opens";
    auto* page = dynamic_cast<game::WithdrawCashPage*>(
        game::UIManager::GetInstance().uiCache[game::WithdrawCashPage::DialogId].Get());
    ASSERT_TRUE(page);
    ASSERT_TRUE(RunUntil([page] { return page->cashWithdrawInfo.has_value(); }));
    h->Step(0.5);
    Shot("withdraw-page");
    h->Back();
    ASSERT_TRUE(RunUntil([] { return !Showing(game::WithdrawCashPage::DialogId); }));
    h->Step(1.0);

    // Closed, and back an hour later: offline earnings, and everything as it was.
    const Snapshot saved = Snapshot::Take();
    ASSERT_EQ(saved.floors.size(), 1u) << "the finished first floor";
    ASSERT_FALSE(saved.board.empty());
    ASSERT_EQ(saved.guideFinished, 1);
    h->Restart(3600);
    ResetGameSingletons();
    RegisterAll();
    h->Step(1.0);
    ASSERT_TRUE(RunUntil([] { return Showing("ALertUI/OfflineAlertUI"); })) << "offline earnings are offered";
    h->Step(0.5);
    Shot("offline-earnings");
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "Game") << "the agreement is not asked again";
    EXPECT_TRUE(Snapshot::Take() == saved) << "tower, board, coins and guide come back exactly";
    EXPECT_FALSE(GuideManager::Instance() && GuideManager::Instance()->isInGuide);
}

}  // namespace
}  // namespace guidetest
