// The redeem form: its checks in order, the confirmation, and the one request it sends.

#include "engine/ui/InputField.h"
#include "game/lottery/LotteryExchangeDialog.h"
#include "tests/lottery/LotteryPageFixture.h"

namespace lotterypage {
namespace {

using game::LotteryExchangeDialog;

// Drives the redeem form through its inputs and buttons on an open lottery page and reads back
// toasts, panels, requests and usage records. The confirm button runs the field checks and either
// toasts or opens a check panel; that panel's own confirm sends the claim request. Both tests keep
// one form open across their table rows, so row order matters and each row first clears what it
// measures.
class RedeemFormTest : public LotteryPageTest {
protected:
    static void Fill(const std::string& name, const std::string& id, const std::string& phone,
                     const std::string& address) {
        RedeemForm()->nameInput->SetText(name);
        RedeemForm()->idCardInput->SetText(id);
        RedeemForm()->iphoneInput->SetText(phone);
        RedeemForm()->addressInput->SetText(address);
    }
};

TEST_F(RedeemFormTest, TheChecksStopAtTheFirstMissingOrWrongFieldAndOnlyThenTheConfirmationShows) {
    struct Case {
        const char *name, *id, *phone, *address, *toast;
    };
    // The first row leaves every field empty, which shows that the name is checked first. The
    // phone rows have ten digits, twelve digits, a plus sign and spaces; "+8613800138" is eleven
    // characters long, so a check of length alone would let it through. The valid row stays last
    // because the panel texts are read after the loop.
    const Case cases[] = {
        {"", "", "", "", "姓名为空"},
        {"张三", "", "13800138000", "北京", "身份证为空"},
        {"张三", "1101", "", "北京", "手机号码为空"},
        {"张三", "1101", "13800138000", "", "地址为空"},
        {"张三", "1101", "1380013800", "北京", "手机号码不匹配"},
        {"张三", "1101", "138001380001", "北京", "手机号码不匹配"},
        {"张三", "1101", "+8613800138", "北京", "手机号码不匹配"},
        {"张三", "1101", "138 0013 800", "北京", "手机号码不匹配"},
        {"张三", "1101", "13800138000", "北京", ""},
    };
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    OpenRedeemForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.phone) + " / " + c.toast);
        // The valid row expects an empty toast, so the mismatch toast of the row before it must be
        // gone.
        test::ClearToast();
        // A panel left open would make a refused row look accepted.
        RedeemForm()->HideCheckPanel();
        Fill(c.name, c.id, c.phone, c.address);
        RedeemForm()->confirmBtn->onClick.Invoke();
        EXPECT_EQ(test::LastToast(), c.toast);
        EXPECT_EQ(Shown(RedeemForm()->checkPanel.Get()), std::string(c.toast).empty());
    }
    EXPECT_EQ(RedeemForm()->nameText->GetText(), "姓名：张三");
    EXPECT_EQ(RedeemForm()->idCardText->GetText(), "身份证号：1101");
    EXPECT_EQ(RedeemForm()->iphoneText->GetText(), "手机号：13800138000");
    EXPECT_EQ(RedeemForm()->addressText->GetText(), "地址：北京");
    EXPECT_EQ(Requests("claim"), 0u) << "nothing reaches the server before the confirmation";

    // Change returns to editing with the inputs kept; a new showing starts empty.
    RedeemForm()->checkChangeBtn->onClick.Invoke();
    EXPECT_FALSE(Shown(RedeemForm()->checkPanel.Get()));
    EXPECT_EQ(RedeemForm()->nameInput->GetText(), "张三");
    RedeemForm()->backBtn->onClick.Invoke();
    OpenRedeemForm();
    EXPECT_EQ(RedeemForm()->nameInput->GetText(), "");
    EXPECT_FALSE(Shown(RedeemForm()->checkPanel.Get()));
}

TEST_F(RedeemFormTest, ARedeemInFlightRefusesASecondOneAndItsAnswerDecidesWhetherTheFormCloses) {
    struct Case {
        const char* name;
        Answer answer;
        bool closes;
        test::Pairs record;
    };
    // The refusal comes first because it leaves the form open for the next row, while the accepted
    // answer closes it.
    const Case cases[] = {
        {"refused",
         Answer::Error(2043, "碎片不足").Delay(0.5),
         false,
         {{"source", "main_entry"}, {"type", "mobile"}, {"code", "2043"}, {"msg", "碎片不足"}}},
        {"accepted",
         Answer::Data({{"fragment", PageJson()["fragment"]}}).Delay(0.5),
         true,
         {{"source", "main_entry"}, {"type", "mobile"}, {"code", "200"}, {"msg", "success"}}},
    };
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    OpenRedeemForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::android::PlatformRecord::Clear();
        server().ClearRequests();
        server().ScriptNext(kRoute + "claim", c.answer);
        Fill("张三", "110101199001011234", "13800138000", "北京市朝阳区");
        RedeemForm()->confirmBtn->onClick.Invoke();
        ASSERT_TRUE(Shown(RedeemForm()->checkPanel.Get()));

        RedeemForm()->OnCheckConfirmBtnClick();
        // 0.2 of the 0.5 second delay has passed, so the first claim is still unanswered at the
        // next tap.
        h->Step(0.2);
        RedeemForm()->OnCheckConfirmBtnClick();  // a second accepted tap while the first is out
        ASSERT_TRUE(RunUntil([&] { return !test::Usage("reward_exchange_result").empty(); }));
        h->Frames(2);
        EXPECT_EQ(Requests("claim"), 1u);
        auto result = test::Usage("reward_exchange_result");
        ASSERT_EQ(result.size(), 1u);
        // The whole list of pairs is compared, so an added name, phone or address field would fail
        // here.
        EXPECT_EQ(result[0].pairs, c.record) << "no personal field is recorded";
        EXPECT_EQ(Showing(LotteryExchangeDialog::DialogId), !c.closes);
        if (!c.closes) {
            EXPECT_TRUE(Shown(RedeemForm()->checkPanel.Get()));
        }
        // The flag has to drop after a refusal too, or the next row's claim would be turned away
        // like the second tap.
        EXPECT_FALSE(RedeemForm()->Redeeming());
    }
}

}  // namespace
}  // namespace lotterypage
