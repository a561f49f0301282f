// Common configuration (offline, cached, the versioned policy page), feedback, the personalisation switch
// and the small helpers.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Config.h"
#include "engine/core/Network.h"
#include "engine/io/File.h"
#include "engine/io/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Ui.h"
#include "game/cash/CashController.h"
#include "game/framework/InfoView.h"
#include "game/framework/TextConst.h"
#include "game/framework/UIManager.h"
#include "game/net/AESUtils.h"
#include "game/net/CommonConfigApi.h"
#include "game/net/CommonConfigManager.h"
#include "game/net/FeedbackApi.h"
#include "game/net/SwitchPersonalApi.h"
#include "game/net/SwitchPersonalController.h"
#include "tests/net/NetFixture.h"
#include "tests/support/DialogStage.h"
#include "tests/support/Probes.h"

namespace {

using game::CommonConfig;
using game::CommonConfigManager;
using nettest::NetFixture;
using sim::server::Answer;

const std::string kPolicyPath = "/Jolvo/stackora/privacypolicy.html";
const std::string kConfigPath = "/zuv/common/v1/config";

class ConfigTest : public NetFixture {
protected:
    CommonConfigManager& Manager() { return CommonConfigManager::GetInstance(); }
    // Counts exact path matches since the server's list was last empty, so the counts in a test
    // add up from one step to the next.
    size_t RequestsTo(const std::string& path) {
        size_t n = 0;
        for (auto& r : server.Requests())
            if (r.path == path) ++n;
        return n;
    }
    // Fetches and waits for the answer.
    CommonConfig Fetch() {
        // Waits for the configuration only. The policy page is downloaded separately and may still
        // be on its way when this returns.
        std::optional<CommonConfig> got;
        Manager().FetchConfig([&](const CommonConfig& c) { got = c; });
        EXPECT_TRUE(RunUntil([&] { return got.has_value(); }));
        // A timeout has already been reported by the check above; the default value just lets the
        // function return.
        return got.value_or(CommonConfig{});
    }
    bool PageFileExists(int version) {
        return engine::File::Exists(CommonConfigManager::GetPrivacyPolicyFilePath(version));
    }
};

TEST_F(ConfigTest, OfflineAnswersTheFallbackAtOnceAndStoresNothing) {
    engine::Config::Set("server.content", "content.maker.example");
    // Set before the fetch, so that FetchConfig takes the offline branch and answers inside the
    // call, with no frame run.
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    std::optional<CommonConfig> got;
    Manager().FetchConfig([&](const CommonConfig& c) { got = c; });
    ASSERT_TRUE(got);
    // 4 is the version of the built-in fallback. The other tests use 5 and above, so a fallback
    // can be told from a stored answer.
    EXPECT_EQ(got->version, 4);
    EXPECT_EQ(got->url, "https://content.maker.example/Jolvo/stackora/privacypolicy.html");
    EXPECT_FALSE(Manager().commonConfig());
    EXPECT_FALSE(engine::Settings::HasKey(CommonConfigManager::KEY_COMMON_REMOTE_CONFIG));
    // Gives a request that was queued by mistake the time to reach the server before the list is
    // checked.
    harness->Frames(3);
    EXPECT_TRUE(server.Requests().empty());
    // The cache folder may be missing or empty. The existence test must come first, because
    // is_empty throws for a path that does not exist.
    EXPECT_FALSE(std::filesystem::exists(CommonConfigManager::remoteConfigCachePath()) &&
                 !std::filesystem::is_empty(CommonConfigManager::remoteConfigCachePath()));

    // Plain http to the content host becomes https; an absent action is fine.
    engine::Config::Set("server.content", "http://content.maker.example/");
    // The slash at the end of the configured host is not doubled when the path is appended.
    EXPECT_EQ(Manager().commonConfigWithFallback().url,
              "https://content.maker.example/Jolvo/stackora/privacypolicy.html");
    Manager().FetchConfig(nullptr);

    // Nothing stored: the local page is never loaded.
    bool called = false;
    Manager().LoadLocalPrivacyPolicyFile([&](const std::string&) { called = true; });
    // Loading a page takes frames to report, so checking straight after the call would prove
    // nothing.
    harness->Frames(3);
    EXPECT_FALSE(called);
}

TEST_F(ConfigTest, ANewVersionIsStoredAndItsPageFetchedOnce) {
    const std::string page = Base() + kPolicyPath;
    server.SetPolicy(page, 5);
    CommonConfig c = Fetch();
    EXPECT_EQ(c.version, 5);
    EXPECT_EQ(c.url, page);
    // Compared as raw text, which pins the names and order of the stored fields, since a later run
    // has to read them back.
    EXPECT_EQ(engine::Settings::GetString(CommonConfigManager::KEY_COMMON_REMOTE_CONFIG),
              R"({"url":")" + page + R"(","version":5})");
    // The version is sent as a string, "1102", while the group is a number.
    auto sent = nlohmann::json::parse(server.LastRequest(kConfigPath)->body);
    EXPECT_EQ(sent["source"]["version"], "1102");
    EXPECT_EQ(sent["source"]["app_name"], "com.towergame.test");
    EXPECT_EQ(sent["key"], "policy");
    EXPECT_EQ(sent["group"], 1);

    // The download starts from the configuration's answer and ends later, so the file has to be
    // waited for.
    ASSERT_TRUE(RunUntil([&] { return PageFileExists(5); }));
    EXPECT_EQ(CommonConfigManager::GetPrivacyPolicyFilePath(5),
              (harness->DataDir() / "RemoteConfigCache" / "privacypolicy_5.html").string());
    EXPECT_TRUE(Manager().isLocalPrivacyPolicyAvailable());
    EXPECT_EQ(RequestsTo(kPolicyPath), 1u);
    // The same version 5 is answered again. The file for it exists, so the page count must stay at
    // 1 even after some frames.
    Fetch();
    harness->Frames(5);
    EXPECT_EQ(RequestsTo(kPolicyPath), 1u);  // an existing page is never fetched again

    std::string text;
    Manager().LoadLocalPrivacyPolicyFile([&](const std::string& t) { text = t; });
    EXPECT_TRUE(text.empty());  // read without blocking
    // The text arrives through the callback in a later frame; text must therefore stay in scope
    // until then.
    ASSERT_TRUE(RunUntil([&] { return !text.empty(); }));
    EXPECT_NE(text.find("隐私政策"), std::string::npos);

    // The stored configuration survives a restart; an unreadable one reads as none.
    harness->Restart();
    EXPECT_EQ(Manager().commonConfig()->version, 5);
    // Overwriting the setting takes effect at once, with no restart: the manager reads the stored
    // text when asked, and text that does not parse leads to the fallback, version 4.
    engine::Settings::SetString(CommonConfigManager::KEY_COMMON_REMOTE_CONFIG, "{not json");
    EXPECT_FALSE(Manager().commonConfig());
    EXPECT_EQ(Manager().commonConfigWithFallback().version, 4);
}

TEST_F(ConfigTest, QueriesInFlightAndAnswersWithoutData) {
    server.SetPolicy(Base() + kPolicyPath, 6);
    // The delay keeps the first query open while the next calls are made; without it they might
    // not overlap.
    server.ScriptNext(kConfigPath, Answer::Normal().Delay(0.3));
    std::vector<std::pair<bool, std::optional<CommonConfig>>> results;
    auto record = [&](bool ok, std::optional<CommonConfig> c) { results.emplace_back(ok, c); };
    game::CommonConfigReq req;
    req.key = "policy";
    req.group = 1;
    game::CommonConfigApi::QueryCommonConfig(req, record);
    EXPECT_TRUE(game::CommonConfigApi::IsQueryCommonConfig);
    game::CommonConfigApi::QueryCommonConfig(req, record);  // refused at once
    // The refused second query calls back first, so results[0] is its failure and results[1] will
    // be the answer to the first.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].first);
    std::optional<CommonConfig> fetched;
    Manager().FetchConfig([&](const CommonConfig& c) { fetched = c; });
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->version, 4);  // what is in force while the first query runs

    ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }));
    EXPECT_TRUE(results[1].first);
    // The query itself stores what it receives: no successful FetchConfig took place here, yet the
    // manager holds version 6 below.
    EXPECT_EQ(results[1].second->version, 6);
    EXPECT_FALSE(game::CommonConfigApi::IsQueryCommonConfig);

    // A success without data is a failure: nothing changes.
    server.ScriptNext(kConfigPath, Answer::Raw(200, R"({"error_code":0,"msg":"ok"})"));
    game::CommonConfigApi::QueryCommonConfig(req, record);
    ASSERT_TRUE(RunUntil([&] { return results.size() == 3; }));
    EXPECT_FALSE(results[2].first);
    EXPECT_EQ(Manager().commonConfig()->version, 6);
    // The flag must be cleared on failure as well, or later queries would be refused for good.
    EXPECT_FALSE(game::CommonConfigApi::IsQueryCommonConfig);

    // A refused query (server error) leaves it too.
    server.ScriptNext(kConfigPath, Answer::Error(1500, "busy"));
    // With a configuration stored, a failed fetch answers that one, version 6, and not the
    // fallback, version 4.
    EXPECT_EQ(Fetch().version, 6);

    // Basic info: once at a time, the flag cleared by the answer.
    game::CommonConfigApi::QueryBasicInfo();
    game::CommonConfigApi::QueryBasicInfo();
    ASSERT_TRUE(RunUntil([] { return !game::CommonConfigApi::IsQueryBasicInfo; }));
    // The second call was dropped, not queued: a single request arrived.
    EXPECT_EQ(RequestsTo("/zuv/center/account/basic-info/get"), 1u);
    EXPECT_EQ(server.LastRequest("/zuv/center/account/basic-info/get")->body, "{}");
}

TEST_F(ConfigTest, APolicyPageIsKeptOnlyAfterACompleteDownload) {
    const std::string pagePath = "/policy/v7.html";
    server.SetPolicy(Base() + pagePath, 7);
    // The argument is the total number of page requests so far, not those of this round. It waits
    // for the request to arrive, then for the transfers to end, then one more frame for the result
    // to be handled. Checking the file earlier could miss a wrongly written page.
    auto fetchAndSettle = [&](size_t pageRequests) {
        Fetch();
        EXPECT_TRUE(RunUntil([&] { return RequestsTo(pagePath) == pageRequests; }));
        EXPECT_TRUE(RunUntil([] { return engine::WebRequest::ActiveCount() == 0; }));
        harness->Frames(1);
    };
    // The error body must not be saved as the page. With no file present, the next fetch asks for
    // the page again, which the following steps rely on.
    fetchAndSettle(1);  // no such page: a 404 envelope
    EXPECT_FALSE(PageFileExists(7));
    server.ScriptNext(pagePath, Answer::Close());
    fetchAndSettle(2);  // broken off mid-answer
    EXPECT_FALSE(PageFileExists(7));
    EXPECT_FALSE(Manager().isLocalPrivacyPolicyAvailable());
    server.ScriptNext(pagePath, Answer::Raw(200, "<html>v7</html>", {{"Content-Type", "text/html"}}));
    fetchAndSettle(3);
    ASSERT_TRUE(PageFileExists(7));
    // The file holds the body unchanged.
    EXPECT_EQ(*engine::File::ReadText(CommonConfigManager::GetPrivacyPolicyFilePath(7)), "<html>v7</html>");

    // A page address that is not https is not fetched.
    test::LogCapture logs;
    server.SetPolicy("http://policy.example.com/p.html", 8);
    Fetch();
    harness->Frames(3);
    EXPECT_FALSE(PageFileExists(8));
    EXPECT_TRUE(logs.Contains("https only"));
}

class FeedbackTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        // Toasts are shown through the info view, so the dialog stage is built first and given one
        // frame before infoView is checked.
        test::DialogStage::Build();
        harness->Frames(1);
        // A failed assertion in SetUp keeps the test body from running, and the logged errors tell
        // why the view is absent.
        ASSERT_TRUE(game::UIManager::GetInstance().infoView)
            << ::testing::PrintToString(harness->Logs().Errors());
    }
};

TEST_F(FeedbackTest, ToastsAndActions) {
    const std::string path = "/selvarn/center/feedback/commit";
    std::vector<std::string> calls;
    // Both actions write to one list, so its order and length show which of them ran and how
    // often.
    auto start = [&] { calls.push_back("start"); };
    auto done = [&](bool ok) { calls.push_back(ok ? "true" : "false"); };

    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    game::FeedbackApi::SendFeedbackInfo("卡住了", "", start, done);
    // Offline, neither action runs; the toast is the only reaction.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(test::LastToast(), game::TextConst::NETWORK_ERROR);
    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The message refused while offline is not kept for later: nothing is sent once the network is
    // back.
    harness->Frames(2);
    EXPECT_FALSE(server.LastRequest(path));

    game::FeedbackApi::SendFeedbackInfo("卡住了", "", start, done);
    // The start action runs inside the call, before any answer.
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls[1], "true");
    EXPECT_EQ(test::LastToast(), "反馈成功");
    EXPECT_EQ(server.LastRequest(path)->body, R"({"phone_num":"","content":"卡住了","title":null})");

    server.ScriptNext(path, Answer::Error(1002, "反馈内容不能为空"));
    // A null start action is allowed. On a refusal the player sees the general network text, not
    // the server's message.
    game::FeedbackApi::SendFeedbackInfo(" ", "13800138000", nullptr, done);
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 3; }));
    EXPECT_EQ(calls[2], "false");
    EXPECT_EQ(test::LastToast(), game::TextConst::NETWORK_ERROR);
}

TEST_F(ConfigTest, PersonalisationSwitch) {
    // With nothing stored the switch counts as open.
    EXPECT_TRUE(game::SwitchPersonalController::PersonalIsOpen());
    game::SwitchPersonalController::SetPersonalIsOpen(false);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::Settings::GetInt(game::SwitchPersonalController::SWITCH_PERSONAL_IS_OPEN, -1), 0);
    EXPECT_FALSE(game::SwitchPersonalController::PersonalIsOpen());
    game::SwitchPersonalController::SetPersonalIsOpen(true);
    EXPECT_EQ(engine::Settings::GetInt(game::SwitchPersonalController::SWITCH_PERSONAL_IS_OPEN, -1), 1);

    const std::string path = "/zuv/building/common/switch";
    game::SwitchPersonalApi::SwitchPersonalStatus();
    game::SwitchPersonalApi::SwitchPersonalStatus();  // dropped while the first is in flight
    ASSERT_TRUE(RunUntil([] { return !game::SwitchPersonalApi::IsSwitchPersonalStatus; }));
    EXPECT_EQ(RequestsTo(path), 1u);
    EXPECT_EQ(server.LastRequest(path)->body, "");
    server.ScriptNext(path, Answer::Error(1500, "down"));
    game::SwitchPersonalApi::SwitchPersonalStatus();
    // An error answer clears the flag too; otherwise the switch could not be sent again.
    ASSERT_TRUE(RunUntil([] { return !game::SwitchPersonalApi::IsSwitchPersonalStatus; }));
    EXPECT_EQ(RequestsTo(path), 2u);
}

TEST(AESUtils, DigestRandomTextAndCipherWithoutController) {
    auto digest = game::AESUtils::GetSHA256Password("");
    std::string hex;
    for (uint8_t b : digest) {
        // The digest comes as raw bytes, so each becomes two hex digits, high half first: 0xe3
        // gives 14 and 3, written "e3".
        static const char* d = "0123456789abcdef";
        hex += d[b >> 4];
        hex += d[b & 15];
    }
    EXPECT_EQ(hex, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(game::AESUtils::GetRandomString(0), "");
    // A negative length is treated like zero and gives empty text.
    EXPECT_EQ(game::AESUtils::GetRandomString(-2), "");
    std::string text = game::AESUtils::GetRandomString(200);
    EXPECT_EQ(text.size(), 200u);
    // A long text makes it very likely that a character from outside the set would show up.
    EXPECT_EQ(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    EXPECT_EQ(game::CashController::GetInstance().Encrypt("plain"), "");  // no native cash controller
}

}  // namespace
