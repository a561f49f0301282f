/*
 * Tests the settings page and what it leads to: balance and profit progress, sound switches,
 * sharing, the feedback form and the lucky-draw fragments. A test prepares the game's caches or
 * scripts an answer, opens the page, taps by path, and then reads labels, usage events and the
 * requests the simulated server received. Values written into a cache have to wait until the
 * start-up queries are done, since a late answer would replace them. Records are shared by all
 * rounds of a test unless it clears them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Network.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/cash/CashApi.h"
#include "game/cash/CashController.h"
#include "game/cash/CashProfitApi.h"
#include "game/cash/CashProfitController.h"
#include "game/features/FeedbackDialog.h"
#include "game/framework/SoundManager.h"
#include "game/lottery/LotteryController.h"
#include "game/platform/WXController.h"
#include "game/tower/SettingSwitchView.h"
#include "sim/server/GameServer.h"
#include "tests/platform/GameSettingsFixture.h"
#include "tests/support/Probes.h"

namespace platform_test {
namespace {

constexpr const char* kPage = "MySettingDialogNew/Panel/";
// Used both to script an answer and to look for a request. The successful submission finds its
// request under this path, which gives weight to the checks that find none.
constexpr const char* kFeedbackRoute = "/selvarn/center/feedback/commit";

class SettingsPageTest : public GameSettingsTest {
protected:
    game::MySettingNew* Page() const {
        // The result of Dialog is used without a check, so OpenSettings has to come first.
        return Dialog("MySettingDialogNew")->GetComponent<game::MySettingNew>();
    }
    void TapIn(const std::string& path, double seconds = 0.5) {
        // A failed assertion returns from this helper alone; the calling test goes on with its
        // next line.
        ASSERT_NE(Dialog(path), nullptr) << path;
        h->Tap(kDialogs + path);
        h->Step(seconds);
    }
    // The withdraw information keeps its cache: the server's answer fails.
    void KeepCashCache(int fen) {
        // The page asks for the withdraw information again, and a successful answer would
        // overwrite the amount set below. The error is for the next request alone, so a start-up
        // query still to come would use it up.
        h->Server()->ScriptNext("/zuv/building/withdraw/info", sim::server::Answer::Error(5000, "busy"));
        game::CashController::GetInstance().UpdateCashAmountCache(fen);
    }
    game::FeedbackDialog* OpenFeedback() {
        OpenSettings();
        TapIn(std::string(kPage) + "BtnFeedbackForm");
        auto* root = Dialog("FeedbackDialog");
        // Null when the form is missing or hidden, so the tests assert on it before filling it in.
        return root && root->ActiveInHierarchy() ? root->GetComponent<game::FeedbackDialog>() : nullptr;
    }
    void Fill(game::FeedbackDialog* form, const std::string& content, const std::string& phone) {
        form->inputFeedbackContent->SetText(content);
        form->inputPhoneNum->SetText(phone);
    }
};

TEST_F(SettingsPageTest, ThePageShowsBalanceProgressVersionAndTheRewardEntryOfTheWelfareSwitch) {
    struct Case {
        const char* welfare;
        bool reward2;
    } cases[] = {{"0", false}, {"1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.welfare);
        nlohmann::json ab = nlohmann::json::object();
        ab["welfare_center"] = c.welfare;
        ab["investment_type"] = "1";
        // The switches are scripted before the page opens, which then picks the reward entries by
        // them.
        Script::Set("ab", ab);
        // The start-up answers of the profit cat and the withdraw information land first.
        ASSERT_TRUE(test::RunUntil(*h, [] {
            return !game::CashProfitApi::IsQueryInfo && !game::CashProfitApi::IsDoTask &&
                   !game::CashApi::IsQueryWithdrawInfo;
        }));
        KeepCashCache(1234);
        game::CashProfitController::GetInstance().SetUserExpCache(2500);
        // Clears what the start-up and the round before recorded, so the page counts as shown once
        // in each round.
        PlatformRecord::Clear();
        OpenSettings();
        game::MySettingNew* page = Page();
        // The cache holds fen, a hundredth of a yuan: 1234 fen reads as 12.34.
        EXPECT_EQ(page->txtCashAmount->GetText(), "12.34<size=26>元</size>");
        // 2500 fills a quarter of the slider, so a full bar stands at 10000; the text below shows
        // the same share as a percentage.
        EXPECT_FLOAT_EQ(page->cashSlider->Value(), 0.25f);
        EXPECT_EQ(page->progressText->GetText(), "25.00%");
        EXPECT_EQ(page->version->GetText(), "当前版本：1.0.0");
        // rfind with position 0 tests for the prefix alone, as the rest of the line is left open
        // here.
        EXPECT_EQ(page->txtId->GetText().rfind("ID:", 0), 0u);
        EXPECT_EQ(page->source, "home");
        EXPECT_EQ(page->myReward2->Owner()->ActiveSelf(), c.reward2);
        // The opposite of the line above: with the switch on, myReward2 stands alone, and with it
        // off these three labels show instead.
        for (auto* t : {page->myReward1.Get(), page->phoneText.Get(), page->tvText.Get()})
            EXPECT_EQ(t->Owner()->ActiveSelf(), !c.reward2);
        EXPECT_EQ(UsageCount("Setting_Pop_Show"), 1);
        TapIn(std::string(kPage) + "BtnClose");
        EXPECT_FALSE(Showing("MySettingDialogNew"));
    }
    // Both rounds closed the page by its button, but the second one cleared the records first, so
    // a single "btn" is left.
    EXPECT_EQ(UsageValues("Setting_Pop_Close"), std::vector<std::string>{"btn"});
    OpenSettings();
    h->Back();
    h->Step(0.5);
    // The back key closes the page too and is recorded as "sys", apart from the button's "btn".
    EXPECT_EQ(UsageValues("Setting_Pop_Close"), (std::vector<std::string>{"btn", "sys"}));
}

TEST_F(SettingsPageTest, TheSwitchEntryOpensSoundAndMusicSwitchesThatTheSoundManagerFollows) {
    OpenSettings();
    TapIn(std::string(kPage) + "BtnSetting");
    ASSERT_TRUE(Showing("SettingSwitchView"));
    struct Case {
        const char* toggle;
        // A pointer to the member lets one loop check both flags of the sound manager.
        bool game::SoundManager::*flag;
    } cases[] = {{"SoundRow/ToggleSound", &game::SoundManager::isSound},
                 {"MusicRow/ToggleMusic", &game::SoundManager::isMusic}};
    game::SoundManager* sound = game::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        // Read, not assumed, so the test does not depend on the stored setting. The second tap
        // proves the way back and leaves the flag as it was found.
        const bool before = sound->*c.flag;
        TapIn(std::string("SettingSwitchView/Panel/") + c.toggle, 0.2);
        EXPECT_EQ(sound->*c.flag, !before);
        TapIn(std::string("SettingSwitchView/Panel/") + c.toggle, 0.2);
        EXPECT_EQ(sound->*c.flag, before);
    }
}

TEST_F(SettingsPageTest, ShareMarksTodayOnlyWhenTheMessagingAppReportsSuccess) {
    struct Case {
        int code;
        bool marked;
    } cases[] = {{-2, false}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Without the reset, a mark already set for today would hide whether this share set it.
        game::WXController::GetInstance().SetTodayHasWXShare(false);
        // Nothing is scripted for code 0; the simulated share then succeeds by itself, as the
        // expected mark shows.
        if (c.code != 0) Script::Push("wx.share", {{"errCode", c.code}, {"errMsg", "cancelled"}});
        OpenSettings();
        TapIn(std::string(kPage) + "BtnShare", 1.0);
        EXPECT_EQ(game::WXController::GetInstance().TodayHasWXShare(), c.marked);
        game::MySettingNew::CloseSettingPage();
        h->Step(0.5);
    }
    // The press is counted whether or not the share succeeds, so the cancelled one is included.
    EXPECT_EQ(UsageCount("Setting_Share_Click"), 2);
}

TEST_F(SettingsPageTest, FeedbackChecksPhoneAndTextThenSendsBothWithoutLoggingThePhone) {
    game::FeedbackDialog* form = OpenFeedback();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->inputPhoneNum->GetText(), "");
    struct Case {
        const char* content;
        const char* phone;
        const char* toast;
    } refused[] = {{"卡住了", "12812345678", "请填写正确的电话号码"},
                   {"卡住了", "1381234567", "请填写正确的电话号码"},
                   {"卡住了", "", "请填写正确的电话号码"},
                   {"", "13812345678", "请填写反馈内容"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.phone + std::string(" ") + c.content);
        Fill(form, c.content, c.phone);
        TapIn("FeedbackDialog/btn_commit", 1.2);
        EXPECT_EQ(LastToast(), c.toast);
        // A refused form must stop before the network, so no request may have reached this route
        // yet.
        EXPECT_FALSE(h->Server()->LastRequest(kFeedbackRoute));
    }

    // From here the log holds the accepted submission alone, which the search for the phone number
    // below goes through.
    h->Logs().Clear();
    Fill(form, "楼盖不上去", "13812345678");
    TapIn("FeedbackDialog/btn_commit", 0.1);
    // The form closes by itself on success, which also tells that the answer has arrived and the
    // request can be read.
    ASSERT_TRUE(test::RunUntil(*h, [&] { return !Showing("FeedbackDialog"); }));
    auto sent = h->Server()->LastRequest(kFeedbackRoute);
    ASSERT_TRUE(sent);
    nlohmann::json body = nlohmann::json::parse(sent->body);
    EXPECT_EQ(body["content"], "楼盖不上去");
    EXPECT_EQ(body["phone_num"], "13812345678");
    EXPECT_EQ(LastToast(), "反馈成功");
    // Four refused presses came before the accepted one and left no event.
    EXPECT_EQ(UsageCount("Setting_Feedbacked_Click"), 1);
    // The number belongs in the request body and nowhere else: neither a log line nor a value of a
    // usage event may contain it.
    for (const auto& line : h->Logs().Lines())
        EXPECT_EQ(line.text.find("13812345678"), std::string::npos) << line.text;
    for (const auto& e : PlatformRecord::UsageEvents())
        for (const auto& [k, v] : e.pairs) EXPECT_EQ(v.find("13812345678"), std::string::npos) << e.path;
}

TEST_F(SettingsPageTest, AFailedOrOfflineFeedbackKeepsTheFormOpenAndTheButtonUsable) {
    game::FeedbackDialog* form = OpenFeedback();
    ASSERT_NE(form, nullptr);
    // The delay keeps the request running long enough to see the button disabled; after 0.05 s the
    // answer is still 0.25 s away.
    h->Server()->ScriptNext(kFeedbackRoute, sim::server::Answer::Error(5000, "busy").Delay(0.3));
    Fill(form, "闪退", "15912345678");
    // Tapped directly, because TapIn steps half a second by default and would run past the answer.
    h->Tap(std::string(kDialogs) + "FeedbackDialog/btn_commit");
    h->Step(0.05);
    EXPECT_FALSE(form->btnCommit->Interactable()) << "disabled while the request runs";
    // The failed answer frees the button again, so the player can retry with the form still open.
    ASSERT_TRUE(test::RunUntil(*h, [&] { return form->btnCommit->Interactable(); }));
    EXPECT_TRUE(Showing("FeedbackDialog"));

    // The failed attempt did reach the server, and its record would spoil the check at the end
    // that nothing was sent offline.
    h->Server()->ClearRequests();
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    h->Step(1.2);
    TapIn("FeedbackDialog/btn_commit");
    // Set back only after TapIn has stepped half a second, so the whole attempt runs offline.
    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(form->btnCommit->Interactable());
    EXPECT_TRUE(Showing("FeedbackDialog"));
    EXPECT_FALSE(h->Server()->LastRequest(kFeedbackRoute));
}

TEST_F(SettingsPageTest, ThePrizeFragmentsOfTheLuckyDrawShowWithOneDecimal) {
    auto& lottery = game::LotteryController::GetInstance();
    // The start-up query stores the page first; the test's fragments replace its own.
    ASSERT_TRUE(test::RunUntil(*h, [&] { return lottery.lotteryPageInfo().has_value(); }));
    // Works on a copy of the stored page and replaces its fragments alone, so the other fields
    // keep what the server sent. It is stored again before the settings page opens and reads it.
    game::LotteryPageInfo info = *lottery.lotteryPageInfo();
    game::LotteryFragment phone, tv;
    phone.award_type = "mobile";
    // This value is exact in a float, so the shown 12,345.2 tells that the half in the second
    // decimal is not rounded up. The thousands separator appears as well.
    phone.user_get_num = 12345.25f;
    tv.award_type = "tv";
    tv.user_get_num = 3.5f;
    info.fragment = std::vector<game::LotteryFragment>{phone, tv};
    lottery.lotteryPageInfo(info);
    OpenSettings();
    // The award type decides the label: "mobile" goes to phoneText and "tv" to tvText.
    EXPECT_EQ(Page()->phoneText->GetText(),
              "<b><size=42>12,345.2</size></b><color=#b8490999>手机碎片</color>");
    EXPECT_EQ(Page()->tvText->GetText(), "<b><size=42>3.5</size></b><color=#b8490999>电视碎片</color>");
}

}  // namespace
}  // namespace platform_test
