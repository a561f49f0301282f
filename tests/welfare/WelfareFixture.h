/*
 * The fixture runs the game scene against a local server and gives the welfare tests control of
 * both sides. Boot loads the scene, waits for the first query and fills the picture cache; a test
 * then sends calls through WelfareCenterApi and uses Settle to wait for their answers. Account and
 * NextDay change only the server's state, so the client's cached copy stays old until a later
 * answer updates it. ListenToEvents records the refresh events in the order they arrive.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineModules.h"
#include "engine/core/Clock.h"
#include "engine/io/File.h"
#include "engine/io/Settings.h"
#include "engine/media/ImageDecoder.h"
#include "engine/scene/SceneManager.h"
#include "game/GameRegistration.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/net/AsyncImageDownload.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/DataSourceLoader.h"
#include "game/welfare/WelfareCenterApi.h"
#include "game/welfare/WelfareCenterController.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "sim/server/GameServer.h"
#include "sim/server/WelfareRoutes.h"
#include "tests/support/GameState.h"
#include "tests/support/Harness.h"
#include "tests/support/PastGuideGameTest.h"

namespace welfare {

using Json = nlohmann::ordered_json;
using game::WelfareCenterApi;
using game::WelfareCenterController;
using sim::android::Script;

// The real game scene of a player past the guide, with the local game server (all its routes).
class WelfareTest : public test::PastGuideGameTest {
protected:
    // Loads the game scene as the start-up does and waits for the start-up's welfare query.
    void Boot() {
        LoadGameScene();
        // Settle returns as soon as no call is marked as running, so without these frames it could
        // return before the start-up query has begun.
        h->Frames(2);
        // A fatal assertion needs a void function, and a failure here ends Boot but not the test
        // that called it.
        ASSERT_TRUE(Settle());
        SeedPictures();
    }

    // The award pictures, in the image downloader's file cache: the tests fetch nothing from outside.
    static const std::vector<std::string>& AwardTypes() {
        // Mac is deliberately absent from this list's types in the tests' expectations: they use
        // it as a type that does not exist.
        static const std::vector<std::string> types = {"Prop", "P40", "Watch", "Power", "Juicer", "Bracelet"};
        return types;
    }
    static void SeedPicture(const std::string& url, const std::string& bytes) {
        // The file must have the name the downloader itself derives from the address, or the
        // picture would not be found in the cache.
        engine::File::WriteAtomic(
            game::AsyncImageDownload::Instance().path() + game::AsyncImageDownload::CacheName(url), bytes);
    }
    static std::string Png() {
        // A 4 by 4 image with four bytes per pixel, 64 bytes in all, encoded as a real PNG so that
        // decoding it succeeds.
        std::vector<uint8_t> rgba(4 * 4 * 4, 200);
        return engine::PngWriter::Encode(4, 4, rgba.data());
    }
    static void SeedPictures() {
        // Each type has two pictures, so six types give twelve cached files.
        for (const std::string& type : AwardTypes()) {
            SeedPicture(game::WelfareCenterAwardType::GetFragmentImageUrl(type), Png());
            SeedPicture(game::WelfareCenterAwardType::GetPrizeImageUrl(type), Png());
        }
    }

    // Until no welfare call is in flight.
    bool Settle() {
        // The API marks each kind of call with its own static flag, and all six must be clear. A
        // new kind of call needs its flag added here, or Settle could return while it is still
        // running.
        return RunUntil([] {
            return !WelfareCenterApi::IsQueryWelfareCenterInfo &&
                   !WelfareCenterApi::IsQueryWelfareCenterHotFragment &&
                   !WelfareCenterApi::IsWelfareCenterSignIn && !WelfareCenterApi::IsDoWelfareCenterTask &&
                   !WelfareCenterApi::IsGetWelfareCenterHotFragment &&
                   !WelfareCenterApi::IsWelfareCenterClaimProp;
        });
    }

    sim::server::GameServer& server() { return *h->Server(); }
    static std::string Token() { return Script::ConfiguredToken(); }
    // The account's welfare part on the server, changed under its lock.
    void Account(const std::function<void(Json& welfare)>& change) {
        int64_t now = engine::Clock::UnixSeconds();
        // WelfareState picks the welfare part out of the account, and the change is made on it in
        // place, inside the server's update call.
        ASSERT_TRUE(server().UpdateAccountState(
            Token(), [&](Json& account) { change(sim::server::WelfareState(account, now)); }));
    }
    // The server's state seen from a new day.
    void NextDay() {
        Account([](Json& w) {
            // Both dates move into the past, so today counts as a new day without touching the
            // clock. The sign-in count stays, which lets a cycle continue.
            w["day"] = "2000-01-01";
            w["sign_in"]["last_day"] = "2000-01-01";
        });
    }
    size_t Requests(std::string_view path) {
        size_t n = 0;
        // The comparison adds 1 for an exact path match and 0 otherwise, over the requests the
        // server still has on record.
        for (const auto& r : server().Requests()) n += r.path == path;
        return n;
    }

    static WelfareCenterController& ctl() { return WelfareCenterController::GetInstance(); }
    // The result points into info's own list, so info must outlive it. It is null when the list is
    // absent or has no such type.
    static const game::WelfareCenterFragment* FragmentOf(const game::WelfareCenterInfo& info,
                                                         const std::string& type) {
        if (info.fragment)
            for (const auto& f : *info.fragment)
                if (f.award_type == type) return &f;
        return nullptr;
    }

    // Records the welfare events: the refresh action, or "HOT".
    void ListenToEvents() {
        // Called before Boot it also records the start-up's refresh; called after Boot it leaves
        // that out.
        auto& bus = game::EventManager::Instance();
        bus.AddEventListener(game::BuildGameDefine::EVENT_REFRESH_WELFARE_CENTER_INFO,
                             [this](const game::EventArgs* e) {
                                 // The conversion gives null when the event carries no arguments
                                 // of this type, which is recorded as a visible marker.
                                 auto* args = game::EventArgs::As<game::WelfareCenterInfoRefreshEventArgs>(e);
                                 events.push_back(args ? args->action : "<no args>");
                             });
        bus.AddEventListener(game::BuildGameDefine::EVENT_REFRESH_WELFARE_CENTER_HOT_TASK,
                             [this] { events.push_back("HOT"); });
    }

    std::vector<std::string> events;
};

}  // namespace welfare
