/*
 * Starts the whole game against a local server and gives tests short helpers to drive and inspect
 * it. The constructor prepares the harness and the stored player state, then a test calls
 * StartGame, and only after that are there windows to look up, press and read. Scripts and
 * settings that must act on the start belong between the two. All stepping goes through the one
 * harness, which also owns the server.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/features/GuideManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/InfoView.h"
#include "game/framework/UIManager.h"
#include "game/net/CommonConfigManager.h"
#include "game/platform/RouteHelper.h"
#include "game/redpacket/RedPacketApi.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "sim/server/GameServer.h"
#include "tests/support/Harness.h"
#include "tests/support/Probes.h"

namespace rpgame_test {

using sim::android::PlatformRecord;
using sim::android::Script;
using test::Toast;

// The program as it starts, into the running game scene, against the local game server; the player has
// agreed and finished the guide. Ads are faked (they close 0.1 s after they show).
class GameTest : public ::testing::Test {
protected:
    GameTest() {
        h = std::make_unique<test::Harness>(test::Harness::Options{.scene = "", .localServer = true});
        test::StoreAgreement();
        test::StoreGuideFinished();
        Script::Set("ads.allowRequestMaterial", false);
    }
    // An ASSERT in here leaves just this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void StartGame() {
        engine::SceneManager::LoadSceneNow("Entry");
        ASSERT_TRUE(StepUntil([this] { return h->Find("GameLifecycle") && h->Find("Canvas/MainUI"); }));
        h->Step(1.0);
        // The start queries the common info; waiting for it keeps that answer from arriving in the
        // middle of a test.
        ASSERT_TRUE(StepUntil([] { return !game::RedPacketApi::IsQueryCommonInfo; }));
        game::GuideManager* guide = game::GuideManager::Instance();
        ASSERT_FALSE(guide && guide->isInGuide);
        // Comes last, so that tests see no records from the start.
        PlatformRecord::Clear();
    }

    // Runs frames until `done` holds, for up to `seconds` of game time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        return test::StepUntil(*h, done, seconds);
    }
    // Until no sign-in claim is in flight (server answers take real time).
    bool Settle() {
        // Watches the sign-in flag alone; a test of another claim has to wait on a condition of
        // its own.
        return StepUntil([] { return !game::RedPacketApi::IsGotRedPacketSignIn; });
    }

    static game::UIManager& UI() { return game::UIManager::GetInstance(); }
    template <class W>
    static W* Window(const std::string& id) {
        // Gives null for an unknown id, an empty cache entry or a window of another class. A
        // cached window need not be on screen; Showing answers that.
        auto it = UI().uiCache.find(id);
        if (it == UI().uiCache.end() || !it->second) return nullptr;
        return dynamic_cast<W*>(it->second.Get());
    }
    static bool Showing(const std::string& id) { return UI().IsWindowShowing(id); }
    static void Press(const engine::Ref<engine::Button>& button) {
        // Fails the test on a missing button instead of crashing, but the caller runs on.
        ASSERT_TRUE(button);
        button->Press();
    }
    template <class C>
    static bool Shown(const engine::Ref<C>& c) {
        // A hidden parent counts as hidden too.
        return c && c->Owner()->ActiveInHierarchy();
    }
    // The marker keeps a missing text apart from an empty one.
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : "<none>"; }
    static std::vector<sim::android::UsageEvent> Usage(std::string_view name) { return test::Usage(name); }
    sim::server::GameServer& Server() { return *h->Server(); }
    void ChangeCommonInfo(const std::function<void(nlohmann::ordered_json& info)>& change) {
        Server().UpdateAccountState(Script::ConfiguredToken(),
                                    [&](nlohmann::ordered_json& s) { change(s["common_info"]); });
    }

    std::unique_ptr<test::Harness> h;
};

}  // namespace rpgame_test
