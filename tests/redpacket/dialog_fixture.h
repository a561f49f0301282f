/*
 * Sets up a complete running game for the red-packet dialog tests: harness, local server, dialog
 * stage, loaded tower and a fetched common-information record. A test opens a dialog through the
 * controller, presses its buttons, lets time pass with h.Step or Settle, and then compares the
 * windows, the server's requests, the usage records and the collected events. Time moves only as
 * the harness runs frames, so an answer or an ad's close is seen only after stepping. The helpers
 * share h, the UI manager's window cache and the events list.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/EngineModules.h"
#include "engine/core/Network.h"
#include "engine/io/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "game/GameRegistration.h"
#include "game/cash/CashController.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/framework/InfoView.h"
#include "game/framework/ParamMap.h"
#include "game/framework/ResManager.h"
#include "game/framework/SoundManager.h"
#include "game/framework/StaticDataManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "game/redpacket/GotRedPacketSuccessEventArgs.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/redpacket/RedPacketController.h"
#include "game/redpacket/RedPacketDialog.h"
#include "game/redpacket/RedPacketDialogBase.h"
#include "game/redpacket/RedPacketNewDialog.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/DataSourceLoader.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "sim/server/GameServer.h"
#include "sim/server/RedPacketRoutes.h"
#include "tests/support/DialogStage.h"
#include "tests/support/GuideSwitch.h"
#include "tests/support/Harness.h"
#include "tests/support/Probes.h"

namespace rpdialog_test {

using game::RedPacketApi;
using game::RedPacketController;
using game::RedPacketDialogBase;
using Type = game::RedPacketController::RedPacketType;
using Json = nlohmann::ordered_json;
using sim::android::PlatformRecord;
using sim::android::Script;
using sim::server::Answer;

using test::ClearToast;
using test::Pairs;
using test::Toast;
using test::Usage;

// A game-like screen with the dialog roots, the simulated Android side with faked ads (they play at once
// and close 0.1 s later) and the local game server with a new player's red-packet state, fetched into the
// store. Every "Event:GotRedPacketSuccess" is recorded.
class DialogTest : public ::testing::Test {
protected:
    // Keeps the event's values, with the reward as text, so that they can be compared after the
    // listener has returned.
    struct Got {
        Type type;
        std::string reward;
    };

    // Static because it is called in the constructor's initializer list, before h exists.
    static test::Harness::Options Options() {
        test::Harness::Options o;
        o.localServer = true;
        return o;
    }

    // The order matters: the listener is in place before the first query, the query's answer is
    // awaited before the stored record is checked, and the platform records are cleared last, so
    // that a test counts only its own. Failures here are EXPECTs because a constructor cannot
    // return from a fatal assertion.
    DialogTest() : h(Options()) {
        engine::InstallModules();
        game::RegisterComponents();
        // The string table, through the loader the game scene uses: it loads it once per process.
        game::DataSourceLoader::Instance();
        test::DialogStage stage = test::DialogStage::Build();
        canvas = stage.canvas;
        dialogRoot = stage.dialogRoot;
        topViewRoot = stage.topViewRoot;
        game::BuildGameLogic::Instance().LoadGame();
        Script::Set("ads.allowRequestMaterial", false);
        game::EventManager::Instance().AddEventListener(
            game::BuildGameDefine::EVENT_GOT_RED_PACKET_SUCCESS, [this](const game::EventArgs* args) {
                // Arguments of another type give null and are skipped.
                const auto* got = game::EventArgs::As<game::GotRedPacketSuccessEventArgs>(args);
                if (got) events.push_back({got->type, got->reward.ToString()});
            });
        h.Frames(1);
        EXPECT_TRUE(RedPacketApi::QueryCommonInfo());
        EXPECT_TRUE(Settle());
        EXPECT_TRUE(RedPacketController::GetInstance().commonInfo().has_value());
        PlatformRecord::Clear();
    }

    // The log's error lines are printed only for a failed test, to help explain it.
    ~DialogTest() override {
        if (HasFailure())
            for (const std::string& line : h.Logs().Errors()) std::cout << "  log: " << line << "\n";
    }

    static game::UIManager& Ui() { return game::UIManager::GetInstance(); }
    // Can be dereferenced because Options() asks for the local server.
    sim::server::GameServer& Server() { return *h.Server(); }

    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        return test::RunUntil(h, done, seconds);
    }
    // Runs frames until no red-packet call is in flight.
    bool Settle() {
        // The common-information query has its own flag and is not among the claims, so both are
        // checked.
        return RunUntil([] { return !RedPacketApi::IsQueryCommonInfo && !RedPacketApi::AnyClaimInFlight(); });
    }
    // Plays the faked ad to its close, then waits for the claim's answer.
    bool AdThenAnswer() {
        // The claim follows the ad's close, 0.1 s after the tap. Settling right after the tap
        // could find nothing in flight and return too early.
        h.Step(0.2);
        return Settle();
    }

    // Opens a dialog through the controller's parameter map and runs the frame in which it lays out.
    template <class D = game::RedPacketNewDialog>
    D* Open(Type type, int grade = 0, bool enableDoubleView = false, int amount = 0,
            std::optional<std::string> day = std::nullopt, bool isResign = false, int adTu = 1000126) {
        auto& c = RedPacketController::GetInstance();
        // Both dialogs take the same arguments; the template parameter picks the controller call
        // here and the window path below, so the two cannot drift apart.
        if constexpr (std::is_same_v<D, game::RedPacketDialog>)
            c.ShowRedPacketDialog(type, "top", "msg", grade, day, isResign, enableDoubleView, amount, true,
                                  std::nullopt, adTu);
        else
            c.ShowRedPacketNewDialog(type, "top", "msg", grade, day, isResign, enableDoubleView, amount, true,
                                     std::nullopt, adTu);
        h.Frames(1);
        return Window<D>(D::DialogPath);
    }

    // Null when the id is not cached, when the cached reference is empty, or when the window is of
    // another type. A hidden window is still returned, so use Showing() to learn whether it is
    // open.
    template <class W>
    static W* Window(const std::string& id) {
        auto it = Ui().uiCache.find(id);
        if (it == Ui().uiCache.end() || !it->second) return nullptr;
        return dynamic_cast<W*>(it->second.Get());
    }
    static bool Showing(const std::string& id) { return Ui().IsWindowShowing(id); }

    // A cached window standing in for a dialog of another feature.
    game::UIWindow* StandIn(const std::string& id) {
        engine::SceneObject* o = engine::SceneObject::CreateUI(id, dialogRoot);
        // Starts hidden, so that Visible() turns true only once the game opens this id.
        o->SetActive(false);
        auto* window = o->AddComponent<game::UIWindow>();
        // Replaces whatever was cached under the id, so a request for that dialog gets this
        // window.
        Ui().uiCache[id] = window;
        return window;
    }

    // Returns void because ASSERT_TRUE needs it. A missing button ends this helper with a failure,
    // but the calling test goes on.
    static void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->Press();
    }
    // A missing object counts as inactive, and so does one whose parent is hidden: a button's own
    // flag may be on while its page is off.
    static bool Active(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveInHierarchy(); }
    template <class C>
    static bool Active(const engine::Ref<C>& c) {
        return c && c->Owner()->ActiveInHierarchy();
    }
    // The open button's looping animation plays.
    static bool Pulsing(const engine::Ref<engine::Button>& button) {
        // One playing tween on the button's object is enough, whichever it animates.
        for (const auto& t : engine::TweenManager::TweensOf(button->Owner()))
            if (t.IsPlaying()) return true;
        return false;
    }
    // The marker tells a missing text component from one whose text is empty.
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : "<none>"; }

    static bool Loading() { return Ui().LoadingView && Ui().LoadingView->ActiveSelf(); }

    // The bodies the server received on a path, in order.
    std::vector<Json> Bodies(std::string_view path) {
        std::vector<Json> out;
        // A request without a body is kept as a null value, so the size of the result still equals
        // the number of requests on the path.
        for (const auto& r : Server().Requests())
            if (r.path == path) out.push_back(r.body.empty() ? Json() : Json::parse(r.body));
        return out;
    }
    // Reads the balance from the server's account, not from what the game displays, so it shows
    // whether a claim was really paid.
    int64_t CashFen() {
        return (*Server().AccountState(Script::ConfiguredToken()))["cash_fen"].get<int64_t>();
    }
    // Edits the server's account in place. The game's stored record is a separate text and does
    // not change with it.
    void ChangeCommonInfo(const std::function<void(Json& info)>& change) {
        Server().UpdateAccountState(Script::ConfiguredToken(), [&](Json& s) { change(s["common_info"]); });
    }

    // Declared first, so it is built before the other members and destroyed after them.
    test::Harness h;
    test::GuideSwitch inGuide;
    // Grows over the whole test; a test that loops over cases clears it between them.
    std::vector<Got> events;
    // Plain pointers into the stage's scene, set in the constructor and not deleted here.
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* dialogRoot = nullptr;
    engine::SceneObject* topViewRoot = nullptr;
};

}  // namespace rpdialog_test
