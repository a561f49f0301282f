// The page's claims when the server fails them: the player is told, and an empty success claims nothing.

#include <functional>

#include "engine/ui/InputField.h"
#include "game/framework/TextConst.h"
#include "game/lottery/LotteryConst.h"
#include "game/lottery/LotteryExchangeDialog.h"
#include "game/lottery/LotteryGetRewardDialog.h"
#include "game/lottery/LotteryMoreInfoView.h"
#include "game/lottery/LotteryTipDialog.h"
#include "tests/lottery/LotteryPageFixture.h"

namespace lotterypage {
namespace {

using game::TextConst;

// The helpers read the page that is open now, so a test calls them after OpenPage. A round scripts
// the server's answer, makes the claim, waits in Told for the request and the toast, and only then
// checks that nothing was granted.
class ClaimFailuresTest : public LotteryPageTest {
protected:
    static game::LotteryMoreInfoView* More() { return Page()->moreInfoScript.Get(); }
    static engine::Button* PlayButton() {
        return Page()
            ->Owner()
            ->FindChild("ScrollView/Viewport/Content/Play/PlayBtn")
            ->GetComponent<engine::Button>();
    }
    // Reads the page data the client holds, not the server's account, so it shows whether the
    // client credited a chance. The page data must have loaded, since the pointer is used
    // unchecked.
    static int Chances() { return game::LotteryController::GetInstance().lotteryPageInfo()->free_draw; }
    // Runs until the claim sent to `end` was answered and told.
    bool Told(std::string_view end) {
        // The request count rises before the answer has been dealt with, so the toast is awaited
        // too. Requests and toast must both be cleared before the claim, or an earlier round's
        // would satisfy this at once.
        return RunUntil([&] { return Requests(end) > 0 && !test::LastToast().empty(); });
    }
};

struct Claim {
    const char* name;
    const char* route;  // the end of the path that fails
    std::function<void()> act;
    std::function<bool()> claimed;  // what a paid claim shows
};

TEST_F(ClaimFailuresTest, AFailedClaimTellsThePlayerAndAnEmptySuccessClaimsNothing) {
    // With zero chances at the start, any value above 0 afterwards can only have come from the
    // claim.
    Json noChance = PageJson();
    noChance["free_draw"] = 0;
    const std::vector<Claim> claims = {
        {"the draw button's extra chance", "do-task", [] { PlayButton()->onClick.Invoke(); },
         [] { return Play()->isRotating || Chances() > 0; }},
        {"the video task's row", "do-task", [] { More()->VideoButtonClick(); }, [] { return Chances() > 0; }},
        {"the thanks tip's extra chance", "do-task",
         [this] {
             // Opens the thanks tip directly, without a draw; the two frames that follow let the
             // window come up before its video button is used.
             game::LotteryController::GetInstance().ShowTipsDialog(
                 "main_entry", game::LotteryConst::TIPS_RESULT_THANKS, 1, "", true);
             h->Frames(2);
             Window<game::LotteryTipDialog>(game::LotteryTipDialog::DialogId)
                 ->confirmBtnVideo->onClick.Invoke();
         },
         [] { return Play()->isRotating || Chances() > 0; }},
        {"the sign-in", "sign-in", [] { More()->DayButtonClick(); },
         [] { return Showing(game::LotteryGetRewardDialog::DialogId); }},
    };
    // A claim left without an answer asks the server once more: "no answer" drops both.
    const std::vector<std::pair<const char*, std::vector<Answer>>> failures = {
        {"refused", {Answer::Error(5001, "busy")}},
        {"no answer", {Answer::Close(), Answer::Close()}},
        {"an empty success", {Answer::Data(Json::object())}},
        {"no data", {Answer::Data(nullptr)}},
    };
    ASSERT_NO_FATAL_FAILURE(Boot());
    // Four claims times four failures make sixteen rounds, so the simulated ads are kept to 0.05
    // s.
    sim::android::Script::Set("ads.playSeconds", 0.05);
    for (const Claim& claim : claims)
        for (const auto& [how, answers] : failures) {
            SCOPED_TRACE(std::string(claim.name) + ", " + how);
            ASSERT_NO_FATAL_FAILURE(OpenPage(noChance));
            server().ClearRequests();
            test::ClearToast();
            // Queues one answer for each expected try, so in the "no answer" case the repeated
            // request is dropped as well.
            for (const Answer& answer : answers) server().ScriptNext(kRoute + claim.route, answer);
            h->Step(1.1);  // past the buttons' repeat guard
            claim.act();
            ASSERT_TRUE(Told(claim.route));
            // Gives a wrongly opened reward or a wrongly started spin time to appear before the
            // checks that nothing was claimed.
            h->Frames(2);
            EXPECT_EQ(test::LastToast(), TextConst::NETWORK_ERROR);
            EXPECT_FALSE(claim.claimed());
            EXPECT_EQ(Requests("play"), 0u) << "no draw without the chance";
            Page()->BackButtonClick();
            h->Frames(2);
        }
}

TEST_F(ClaimFailuresTest, TheRedeemFormTellsWhyItStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ASSERT_NO_FATAL_FAILURE(OpenRedeemForm());
    game::LotteryExchangeDialog* form = RedeemForm();
    // The toast depends on the failure: the refusal 2043 shows the server's own message, while a
    // dropped answer and the error -1 both show the network text instead of "data is null".
    for (const auto& [answers, toast] : std::vector<std::pair<std::vector<Answer>, std::string>>{
             {{Answer::Error(2043, "碎片不足")}, "碎片不足"},
             {{Answer::Close(), Answer::Close()}, TextConst::NETWORK_ERROR},
             {{Answer::Error(-1, "data is null")}, TextConst::NETWORK_ERROR}}) {
        SCOPED_TRACE(toast);
        server().ClearRequests();
        test::ClearToast();
        for (const Answer& answer : answers) server().ScriptNext(kRoute + "claim", answer);
        // All four fields are filled in again each round, so no round depends on what the last one
        // left in them.
        form->nameInput->SetText("张三");
        form->idCardInput->SetText("110101199001011234");
        form->iphoneInput->SetText("13800138000");
        form->addressInput->SetText("北京市朝阳区");
        form->confirmBtn->onClick.Invoke();
        form->OnCheckConfirmBtnClick();
        // Both conditions are needed: Redeeming() may still be false before the request goes out,
        // and the request is counted before its answer has been handled.
        ASSERT_TRUE(RunUntil([&] { return Requests("claim") > 0 && !form->Redeeming(); }));
        h->Frames(2);
        EXPECT_EQ(test::LastToast(), toast);
        // The next round uses the same form pointer, so the form staying open is also what lets
        // the loop go on.
        EXPECT_TRUE(Showing(game::LotteryExchangeDialog::DialogId));
        EXPECT_TRUE(Shown(form->checkPanel.Get()));
    }
}

}  // namespace
}  // namespace lotterypage
