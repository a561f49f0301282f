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
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/io/Paths.h"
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
        h = std::make_unique<test::Harness>(test::Harness::Options{.scene = "Entry", .localServer = true});
        ScriptSwitches();
    }
    // The variant that sends the player to the withdraw page after the level-3 red packet, with the
    // discovery dialog and the red packets that need no video.
    static void ScriptSwitches() {
        Script::Set("ab", {{"redpacket_to_cash", "1"}, {"discover_ad_type", "0"}, {"red_packet_ad", "0"}});
    }
    ~PlayThroughTest() override {
        if (engine::Window::IsOpen()) engine::Window::Close();
    }

    // Runs frames until `done` holds, for up to `seconds` of game time; each frame first waits for the
    // answers in flight, as a scripted run does, so a loaded machine plays the same road.
    template <class F>
    bool PlayUntil(F done, double seconds = 10) {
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
        ASSERT_TRUE(PlayUntil([&] { return Active(path); })) << path;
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

    std::unique_ptr<test::Harness> h;
};

TEST_F(PlayThroughTest, ANewPlayerIsGuidedToTheFirstFloorEarnsAndComesBackToOfflineEarnings) {
    // The agreement, then the game scene with the guide on the hire button.
    TapWhenShown("Canvas/Panel/BtnAgree");
    ASSERT_TRUE(PlayUntil([] { return Step() == GuideStep::recruit; })) << "the guide starts";
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "Game");
    EXPECT_TRUE(BuildGameLogic::Instance().Stroreys().empty()) << "a new player starts on an empty lot";

    // Hire twice and merge: level 2 is new, its dialog leads to the level red packet, doubled by a video.
    for (int i = 0; i < 2; ++i) TapWhenShown("Canvas/MainUI/BottomBar/SpawnButton");
    ASSERT_EQ(Step(), GuideStep::mergeWorker);
    DragTargets("#slot:0", "#slot:1");
    TapWhenShown("Canvas/DialogRoot/WorkerDiscoverAlertUI/Panel/BtnComfirm");
    TapWhenShown("Canvas/DialogRoot/RedPacketNewDialog/Container/BtnOpen");
    TapWhenShown("Canvas/DialogRoot/RedPacketNewDialog/DetailContainer/VideoContainer/BtnVideo");
    ASSERT_TRUE(PlayUntil([] { return Step() == GuideStep::propertyTip; }));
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
        PlayUntil([] { return Active("Canvas/DialogRoot/UserRedEnvelopeUI/Panel/OneRedContainer/red2"); }));
    h->Step(0.5);
    Shot("new-player-envelope");
    TapWhenShown("Canvas/DialogRoot/UserRedEnvelopeUI/Panel/OneRedContainer/red2");
    TapWhenShown("Canvas/DialogRoot/RedPacketDialog/DetailContainer/NoVideoContainer/BtnGot");
    ASSERT_TRUE(PlayUntil([&] { return ServerCashFen() > afterLevelPacket; }));
    TapWhenShown("Canvas/DialogRoot/BuildGameResultDialog/Panel/BtnComfirm");
    ASSERT_TRUE(PlayUntil([] { return Step() == GuideStep::comeplete; }));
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
    ASSERT_TRUE(PlayUntil([] { return Showing(game::WithdrawCashPage::DialogId); }))
        << "the withdraw page opens";
    auto* page = dynamic_cast<game::WithdrawCashPage*>(
        game::UIManager::GetInstance().uiCache[game::WithdrawCashPage::DialogId].Get());
    ASSERT_TRUE(page);
    ASSERT_TRUE(PlayUntil([page] { return page->cashWithdrawInfo.has_value(); }));
    h->Step(0.5);
    Shot("withdraw-page");
    h->Back();
    ASSERT_TRUE(PlayUntil([] { return !Showing(game::WithdrawCashPage::DialogId); }));
    h->Step(1.0);

    // Closed, and back an hour later: offline earnings, and everything as it was.
    const Snapshot saved = Snapshot::Take();
    ASSERT_EQ(saved.floors.size(), 1u) << "the finished first floor";
    ASSERT_FALSE(saved.board.empty());
    ASSERT_EQ(saved.guideFinished, 1);
    h->Restart(3600);
    h->Step(1.0);
    ASSERT_TRUE(PlayUntil([] { return Showing("ALertUI/OfflineAlertUI"); }))
        << "offline earnings are offered";
    h->Step(0.5);
    Shot("offline-earnings");
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "Game") << "the agreement is not asked again";
    EXPECT_TRUE(Snapshot::Take() == saved) << "tower, board, coins and guide come back exactly";
    EXPECT_FALSE(GuideManager::Instance() && GuideManager::Instance()->isInGuide);
}

// The stored values of `keys` in a store file that another process writes (committed values only).
class StoreWatch {
public:
    explicit StoreWatch(std::filesystem::path file) : file_(std::move(file)) {}
    ~StoreWatch() { sqlite3_close(db_); }
    std::map<std::string, std::string> Read(const std::vector<std::string>& keys) {
        std::map<std::string, std::string> out;
        if (!db_ && (!std::filesystem::exists(file_) ||
                     sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)) {
            sqlite3_close(db_);
            db_ = nullptr;
            return out;
        }
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &st, nullptr) != SQLITE_OK)
            return out;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
            const unsigned char* v = sqlite3_column_text(st, 1);
            out[key] = v ? reinterpret_cast<const char*>(v) : "";
        }
        sqlite3_finalize(st);
        return out;
    }

private:
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
};

int BoughtWorkers(const std::string& shopJson) {
    auto doc = nlohmann::json::parse(shopJson, nullptr, false);
    int n = 0;
    if (doc.is_object() && doc.contains("shopItems"))
        for (const auto& row : doc["shopItems"]) n += row.value("buyTimes", 0);
    return n;
}

// Level-1 workers that went into the board, the stations and the pool (a level-L worker is 2^(L-1)).
int WorkerUnits() {
    auto units = [](int id) {
        auto row = MergeGameLogic::Instance().GetStaticData(id);
        return row ? 1 << (row->level - 1) : 0;
    };
    int n = 0;
    for (int i = 0; i < 12; ++i)
        if (auto item = MergeGameLogic::Instance().GetItem(i);
            item && item->type == game::MergeItemType::TYPE_WOKRER)
            n += units(item->ID);
    for (int id : BuildGameLogic::Instance().data->workers)
        if (id >= 0) n += units(id);
    for (int id : BuildGameLogic::Instance().data->workerPool) n += units(id);
    return n;
}

// The program plays the scripted first play in a child process and is killed (SIGKILL) as soon as the
// store shows a hire, a merge or a later guide step. The game then starts on what was stored: the
// board holds every worker paid for, and the guide plays on to its end.
TEST_F(PlayThroughTest, AKillRightAfterAHireAMergeOrAGuideStepLeavesAStoreTheGuideGoesOnFrom) {
    using Values = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        std::function<bool(const Values&)> killWhen;
    };
    auto guideIndex = [](const Values& v) {
        auto it = v.find("GuideCurrentIndexKey");
        return it == v.end() ? -1 : std::atoi(it->second.c_str());
    };
    const std::vector<Case> cases = {
        {"a hire",
         [](const Values& v) {
             return v.count("ShopItemsDataJson") && BoughtWorkers(v.at("ShopItemsDataJson")) >= 1;
         }},
        {"the merge",
         [](const Values& v) {
             return v.count("merge_game_data") &&
                    v.at("merge_game_data").find("\"ID\":\"10002\"") != std::string::npos;
         }},
        {"a guide step after the merge", [&](const Values& v) { return guideIndex(v) >= 3; }},
    };
    const std::vector<std::string> keys = {"ShopItemsDataJson", "merge_game_data", "GuideCurrentIndexKey",
                                           "COINS_DATA", "BUILDINGS_DATA"};
    const std::string script = (engine::Paths::SourceDir() / "assets/scripts/first-play.json").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir run;
        const auto data = run.Path() / "data";
        std::filesystem::create_directories(data);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string out = (run.Path() / "program.log").string();
            FILE* f = std::freopen(out.c_str(), "w", stdout);
            if (f) dup2(fileno(stdout), STDERR_FILENO);
            // In real time, so that the five seconds between the board's own saves are real.
            execl(TOWERGAME_EXE, TOWERGAME_EXE, "--headless", "--seconds", "120", "--script", script.c_str(),
                  "--data-dir", data.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        StoreWatch watch(data / "settings.db");
        Values seen;
        bool killed = false;
        for (int polls = 0; polls < 300000 && !killed; ++polls) {
            seen = watch.Read(keys);
            if (c.killWhen(seen)) {
                kill(child, SIGKILL);
                killed = true;
                break;
            }
            if (waitpid(child, nullptr, WNOHANG) == child) break;  // ended before the moment came
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        if (!killed) kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(killed) << "the store never showed " << c.what;

        // The game on what was stored, with today's clock.
        h.reset();
        ScriptSwitches();
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        h = std::make_unique<test::Harness>(test::Harness::Options{
            .scene = "Entry", .startUnixMillis = now + 1000, .localServer = true, .dataFrom = data});
        ASSERT_TRUE(PlayUntil([] { return GuideManager::Instance() && Step().has_value(); }))
            << "the game starts in the guide; killed at the stored guide step " << guideIndex(seen)
            << ", it is at " << engine::Settings::GetInt("GuideCurrentIndexKey", -1) << " (finished "
            << engine::Settings::GetInt("IsGuideFinishKey", 0) << ")";
        const int bought = BoughtWorkers(engine::Settings::GetString("ShopItemsDataJson"));
        EXPECT_GE(bought, 1);
        EXPECT_EQ(WorkerUnits(), bought) << "every worker paid for is on the board or a floor";
        if (BuildGameLogic::Instance().GetInBusinessFloorCount() == 0) {
            const int spent = bought >= 2 ? 100 + 107 : 100;
            EXPECT_EQ(BuildGameLogic::Instance().currency.coins.ToString(), std::to_string(50000 - spent));
        }

        // Plays on: whatever dialog is open is answered, otherwise the step is done.
        const std::vector<std::string> buttons = {
            "Canvas/DialogRoot/WorkerDiscoverAlertUI/Panel/BtnComfirm",
            "Canvas/DialogRoot/RedPacketNewDialog/Container/BtnOpen",
            "Canvas/DialogRoot/RedPacketNewDialog/DetailContainer/VideoContainer/BtnVideo",
            "Canvas/DialogRoot/RedPacketNewDialog/DetailContainer/NoVideoContainer/BtnGot",
            "Canvas/DialogRoot/UserRedEnvelopeUI/Panel/OneRedContainer/red2",
            "Canvas/DialogRoot/RedPacketDialog/Container/BtnOpen",
            "Canvas/DialogRoot/RedPacketDialog/DetailContainer/VideoContainer/BtnVideo",
            "Canvas/DialogRoot/RedPacketDialog/DetailContainer/NoVideoContainer/BtnGot",
            "Canvas/DialogRoot/BuildGameResultDialog/Panel/BtnComfirm",
            // A tap on the floor as it opens for business offers its level-up.
            "Canvas/DialogRoot/FloorLevelUpAlertUI/Panel/CloseBtn",
        };
        for (int turn = 0; turn < 60 && Guide().isInGuide; ++turn) {
            h->Step(0.5);
            auto shown =
                std::find_if(buttons.begin(), buttons.end(), [](const std::string& b) { return Active(b); });
            if (shown != buttons.end()) {
                h->Tap(*shown);
                continue;
            }
            auto step = Step();
            if (!step || Guide().isGuideing) continue;
            switch (*step) {
                case GuideStep::recruit:
                    h->Tap("Canvas/MainUI/BottomBar/SpawnButton");
                    break;
                case GuideStep::mergeWorker:
                    if (auto pair = EqualPair())
                        DragTargets("#slot:" + std::to_string(pair->first),
                                    "#slot:" + std::to_string(pair->second));
                    break;
                case GuideStep::dragWorker:
                    for (int i = 0; i < 12; ++i)
                        if (MergeGameLogic::Instance().GetItem(i)) {
                            DragTargets("#slot:" + std::to_string(i), "#floor");
                            break;
                        }
                    break;
                case GuideStep::timesClick:
                case GuideStep::clickWorker: {
                    engine::Vector2 floor = Target("#floor");
                    h->TapAt(floor.x, floor.y);
                    break;
                }
                default:
                    TapBackground();
                    break;
            }
        }
        std::string open;
        for (const auto& [id, window] : game::UIManager::GetInstance().uiCache)
            if (Showing(id)) open += " " + id;
        EXPECT_FALSE(Guide().isInGuide)
            << "the guide came to its end; it stopped at step " << (Step() ? static_cast<int>(*Step()) : -1)
            << " after a kill at " << guideIndex(seen) << "; open:" << open;
        EXPECT_EQ(BuildGameLogic::Instance().GetInBusinessFloorCount(), 1);
    }
}

}  // namespace
}  // namespace guidetest
