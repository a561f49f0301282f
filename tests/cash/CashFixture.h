#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "game/cash/CashApi.h"
#include "game/cash/CashController.h"
#include "game/cash/CashWithdrawTipDialog.h"
#include "game/framework/InfoView.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "game/merge/MergeGameLogic.h"
#include "game/platform/WXApi.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/tower/BuildGameLogic.h"
#include "sim/android/CashClasses.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "sim/android/StartupClasses.h"
#include "sim/server/CashRoutes.h"
#include "sim/server/GameServer.h"
#include "sim/server/WeChatRoutes.h"
#include "tests/support/DialogStage.h"
#include "tests/support/Harness.h"
#include "tests/support/Probes.h"

namespace cash_test {

using test::ClearToast;
using test::LastToast;
using test::Pairs;
using test::Usage;

using Json = nlohmann::ordered_json;
using game::CashController;
using game::CashWithdrawGood;
using sim::android::PlatformRecord;
using sim::android::Script;
using TaskType = game::CashController::CashTaskType;

// The shared dialog stage with the simulated Android side (the cash controller and the messaging-app module
// too) and the local game server with the cash and openid routes.
class CashTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::Harness::Options options;
        options.localServer = true;
        options.config = {{"cash.cipherKey", CipherKey()}, {"cash.webHost", "cash.example.com"}};
        harness = std::make_unique<test::Harness>(options);
        AfterBoot();
    }

    void TearDown() override { harness.reset(); }

    // After the boot: the messaging app's id on the Android side, an empty record and the dialog stage.
    void AfterBoot() {
        Script::Set("wx.appId", engine::Config::GetString("wx.appId"));
        PlatformRecord::Clear();
        dialogRoot = test::DialogStage::Build().dialogRoot;
        harness->Frames(1);
    }

    // A key per test process, as the configuration would hold one.
    static const std::string& CipherKey() {
        static const std::string key = [] {
            std::random_device rd;
            std::string hex;
            const char* digits = "0123456789abcdef";
            for (int i = 0; i < 64; ++i) hex += digits[rd() % 16];
            return hex;
        }();
        return key;
    }

    static game::UIManager& ui() { return game::UIManager::GetInstance(); }
    static CashController& cash() { return CashController::GetInstance(); }
    sim::server::GameServer& server() { return *harness->Server(); }
    static std::string Token() { return Script::ConfiguredToken(); }

    void Step(double seconds = test::Harness::kFrame) { harness->Step(seconds); }

    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        return test::RunUntil(*harness, done, seconds);
    }
    // Runs frames until no cash call is in flight.
    bool Settle() {
        using game::CashApi;
        return RunUntil([] {
            return !CashApi::IsQueryWithdrawInfo && !CashApi::IsQueryCashTask && !CashApi::IsQueryOrderList &&
                   !CashApi::IsDealWithdraw && !game::WXApi::IsGettingWXOpenId &&
                   !game::RedPacketApi::IsQueryCommonInfo;
        });
    }

    // The account's state on the server, changed under its lock; `cash` is the account's cash part.
    void Account(const std::function<void(Json& account, Json& cash)>& change) {
        int64_t now = engine::Clock::UnixSeconds();
        server().UpdateAccountState(Token(), [&](Json& account) {
            Json& cashState = sim::server::CashState(account, now);
            change(account, cashState);
        });
    }
    Json AccountState() { return *server().AccountState(Token()); }

    size_t Requests(std::string_view path) {
        size_t n = 0;
        for (const auto& r : server().Requests())
            if (r.path == path) ++n;
        return n;
    }

    // The tip dialog when it shows.
    static game::CashWithdrawTipDialog* Tip() {
        auto it = ui().uiCache.find(game::CashWithdrawTipDialog::DialogId);
        if (it == ui().uiCache.end() || !it->second || !it->second->windowShowing) return nullptr;
        return dynamic_cast<game::CashWithdrawTipDialog*>(it->second.Get());
    }
    template <class W>
    static W* Window(const std::string& id) {
        auto it = ui().uiCache.find(id);
        if (it == ui().uiCache.end() || !it->second) return nullptr;
        return dynamic_cast<W*>(it->second.Get());
    }
    static bool Showing(const std::string& id) { return ui().IsWindowShowing(id); }

    // An A/B value of the simulated SDK.
    // Today's count of rewarded videos watched anywhere in the app, as the daily task counters keep it.
    static void SetVideosToday(int videos) {
        engine::Settings::SetInt("key_task_progress_app_all_video", videos);
        engine::Settings::SetString("key_task_progress_date_app_all_video",
                                    engine::Format::Date(engine::Clock::LocalNow(), "yyyyMMdd"));
    }

    static void SetAB(const std::string& param, const std::string& value) {
        Script::Set("ab." + param, value);
    }

    // An option as the server writes one.
    static CashWithdrawGood Option(int id, std::string bank, int amount, float ticket, std::string type,
                                   int barter = 0) {
        CashWithdrawGood g;
        g.show = true;
        g.goods_id = id;
        g.bank = std::move(bank);
        g.amount = amount;
        g.ticket_num = ticket;
        g.goods_type = std::move(type);
        g.max_withdraw_num = 5;
        g.day_max_withdraw_num = 3;
        g.barter = barter;
        return g;
    }

    // The client cache with these fields (as a withdraw-information answer would leave it).
    static void CacheInfo(int amount, float ticket, const std::string& openId = {},
                          std::vector<CashWithdrawGood> goods = {}) {
        game::CashWithdrawInfo info;
        info.amount = amount;
        info.ticket_num = ticket;
        info.wechat.open_id = openId;
        info.goods = std::move(goods);
        cash().SetCashWithdrawInfoCache(info);
    }

    // The stored red-packet common information with `days` signed in a row and today open or signed.
    static void SignIn(int days, bool todaySigned) {
        Json info;
        info["uid"] = "u1";
        info["sign_in"]["continuous_num"] = days;
        info["sign_in"]["period_num"] = 1;
        info["sign_in"]["today"] = "2026-01-01";
        Json day;
        day["amount"] = 30;
        day["day"] = "2026-01-01";
        day["is_today"] = true;
        day["status"] = todaySigned ? 2 : 0;
        info["sign_in"]["sign_in_days"] = Json::array({day});
        engine::Settings::SetString("KEY_RED_PACKET_COMMON_INFO", info.dump());
    }

    std::unique_ptr<test::Harness> harness;
    engine::SceneObject* dialogRoot = nullptr;
};

}  // namespace cash_test
