/*
 * Base for tests that work on the lottery page as a window. Boot waits out the start-up query,
 * then OpenPage scripts the server's answer, clicks the main screen's entry and waits for the
 * page's show event. After that the static accessors look the page, its wheel and the redeem form
 * up in the window manager's cache on each call, so a test holds no pointer of its own between
 * steps. The redeem form can also be opened without the page.
 */
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/EngineModules.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/GameUtils.h"
#include "game/framework/UIManager.h"
#include "game/lottery/LotteryController.h"
#include "game/lottery/LotteryExchangeDialog.h"
#include "game/lottery/LotteryPlayView.h"
#include "game/lottery/LotteryView.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/DataSourceLoader.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "sim/server/GameServer.h"
#include "tests/support/GameState.h"
#include "tests/support/Harness.h"
#include "tests/support/PastGuideGameTest.h"
#include "tests/support/Probes.h"

namespace lotterypage {

using Json = nlohmann::ordered_json;
using sim::server::Answer;

inline const std::string kRoute = "/selvarn/lucky/new/building/lucky-draw-2/";

// A page of the server: three chances, two fragment prizes, eight spots (site 5 the thanks spot, site 1
// the special one), the two task rows and a sign-in of seven days.
inline Json PageJson() {
    // Sites count from 1 and each prize id is the site plus 100, so site 3 carries prize 103. The
    // text of site 5 alone has no prize number.
    Json sites = Json::array();
    for (int site = 1; site <= 8; ++site)
        sites.push_back({{"image", ""},
                         {"intro", site == 5 ? "谢谢参与" : "奖品" + std::to_string(site)},
                         {"prize_id", 100 + site},
                         {"site_id", site}});
    Json awards = Json::array();
    for (int day = 1; day <= 7; ++day) awards.push_back({{"day_num", day}, {"image", ""}, {"prize_id", day}});
    // Both fragments start below their claim number, the phone with 12.5 of 30 and the tv with 0
    // of 20. The sign-in has 2 of 7 days done and today still open. A test that needs another
    // state changes a copy and passes it to OpenPage.
    return {{"free_draw", 3},
            {"fragment", Json::array({{{"award_type", "mobile"},
                                       {"image", ""},
                                       {"intro", "手机"},
                                       {"min_claim_num", 30},
                                       {"user_get_num", 12.5},
                                       {"claim_prize_num", 0}},
                                      {{"award_type", "tv"},
                                       {"image", ""},
                                       {"intro", "电视"},
                                       {"min_claim_num", 20},
                                       {"user_get_num", 0},
                                       {"claim_prize_num", 0}}})},
            {"site_maps", sites},
            {"tasks", Json::array({{{"max_num", 3},
                                    {"prize_id", 0},
                                    {"show", true},
                                    {"task_id", "watch_ad"},
                                    {"task_type", "daily"},
                                    {"user_current_num", 0},
                                    {"extra", false}},
                                   {{"max_num", 1},
                                    {"prize_id", 0},
                                    {"show", true},
                                    {"task_id", "compound_building_20"},
                                    {"task_type", "daily"},
                                    {"user_current_num", 0},
                                    {"extra", false}}})},
            {"sign_in",
             {{"enable", true},
              {"max_sign_in_num", 7},
              {"today_sign_in", false},
              {"total_sign_in_num", 2},
              {"today_sign_in_award", false},
              {"award", awards}}},
            {"rule_text", ""},
            {"period", "1"},
            {"period_total_draw_num", 0},
            {"uid", "u"}};
}

// The real game scene of a player past the guide, with the local game server; the lottery page is
// opened from the main screen's entry.
class LotteryPageTest : public test::PastGuideGameTest {
protected:
    void Boot() {
        LoadGameScene();
        h->Step(1.0);
        // The start-up's own page query is answered first, so a scripted answer goes to the page's.
        ASSERT_TRUE(RunUntil([] {
            return game::LotteryController::GetInstance().lotteryPageInfo().has_value();
        })) << "the start-up's lottery query";
        h->Step(0.5);
    }

    // Taps the main screen's lucky-draw entry; the page's query answers `page`.
    void OpenPage(const Json& page = PageJson()) {
        // Scripted before the click, because the answer goes to the next request on this route.
        server().ScriptNext(kRoute + "info", Answer::Data(page));
        // The count before the click is the baseline: when the page is opened a second time, the
        // wait needs a new show event and is not met by the first one.
        size_t shown = test::Usage("Lucky_Page_Show").size();
        engine::SceneObject* entry = game::GameUtils::DeepFindChild(h->Find("Canvas/MainUI"), "BtnLottery");
        ASSERT_NE(entry, nullptr);
        // Invokes the click handler directly instead of tapping a screen point, so the entry's
        // place on the screen and anything lying over it do not matter.
        entry->GetComponent<engine::Button>()->onClick.Invoke();
        bool answered = RunUntil([&] { return test::Usage("Lucky_Page_Show").size() > shown; });
        // Prints the logged errors before the fatal check leaves the method, since that check
        // alone would not tell why the page did not open.
        if (!answered)
            for (const std::string& line : h->Logs().Errors()) std::cout << "  log: " << line << "\n";
        ASSERT_TRUE(answered) << "the page's query answers";
        h->Frames(2);
        ASSERT_NE(Page(), nullptr);
    }

    // Until the wheel has landed.
    bool SpinDone() {
        // Needs an open page and a spin already started: with both flags clear, the condition
        // holds from the outset. The request flag is watched as well, because the wheel may not be
        // turning yet while the result is awaited.
        return RunUntil([this] { return !Play()->isRotating && !Play()->isRequestResult; });
    }

    sim::server::GameServer& server() { return *h->Server(); }
    // Takes the last part of the route and compares the full path, so "info" counts page queries
    // and nothing that merely begins the same way.
    size_t Requests(std::string_view end) {
        size_t n = 0;
        for (const auto& r : server().Requests()) n += r.path == kRoute + std::string(end);
        return n;
    }

    static game::UIManager& UI() { return game::UIManager::GetInstance(); }
    // Null when the id is not cached, when its entry is empty or when the window has another type
    // than asked for. A window found here need not be visible; Showing answers that.
    template <class W>
    static W* Window(const std::string& id) {
        auto it = UI().uiCache.find(id);
        if (it == UI().uiCache.end() || !it->second) return nullptr;
        return dynamic_cast<W*>(it->second.Get());
    }
    static bool Showing(const std::string& id) { return UI().IsWindowShowing(id); }
    static game::LotteryView* Page() {
        return Window<game::LotteryView>(game::BuildGameDefine::DIALOG_LOTTERY_VIEW);
    }
    // Null as long as the page is not cached, so it is safe to call before OpenPage.
    static game::LotteryPlayView* Play() { return Page() ? Page()->playScript.Get() : nullptr; }
    // The redeem form of a full phone set, as the page opens it from the main entry.
    static game::LotteryExchangeDialog* RedeemForm() {
        return Window<game::LotteryExchangeDialog>(game::LotteryExchangeDialog::DialogId);
    }
    // Goes through the controller with a fragment built here, 30 of 30, so neither the page nor
    // the server's account has to hold a full set. Cached and showing are checked separately, as
    // the first does not imply the second.
    void OpenRedeemForm() {
        game::LotteryFragment full;
        full.award_type = "mobile";
        full.min_claim_num = 30;
        full.user_get_num = 30;
        game::LotteryController::GetInstance().ShowLotteryRedeemPage("main_entry", full);
        h->Frames(2);
        ASSERT_NE(RedeemForm(), nullptr);
        ASSERT_TRUE(Showing(game::LotteryExchangeDialog::DialogId));
    }
    static std::string TextAt(engine::SceneObject* root, std::string_view path) {
        engine::SceneObject* o = root ? root->FindChild(path) : nullptr;
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    // A null object counts as not shown, and an active object under an inactive parent does too.
    static bool Shown(engine::SceneObject* o) { return o && o->ActiveInHierarchy(); }
};

}  // namespace lotterypage
