// The sign-in button of the lottery page asks the server for what its state offers: the day's sign-in
// when not signed, the day's award (after its video) when signed and not yet taken, nothing once taken.

#include "engine/net/WebRequest.h"
#include "game/lottery/LotteryMoreInfoView.h"
#include "tests/lottery/LotteryPageFixture.h"

namespace lotterypage {
namespace {

class SignTapTest : public LotteryPageTest {};

TEST_F(SignTapTest, TheDayButtonSignsInOrTakesTheAwardAsTheDayStands) {
    struct Case {
        const char* name;
        bool signedToday, awardTaken;
        size_t signIns, awards;
    } cases[] = {
        {"not signed", false, false, 1, 0},
        {"signed, award waiting", true, false, 0, 1},
        {"signed and taken", true, true, 0, 0},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json page = PageJson();
        page["sign_in"]["today_sign_in"] = c.signedToday;
        page["sign_in"]["today_sign_in_award"] = c.awardTaken;
        ASSERT_NO_FATAL_FAILURE(OpenPage(page));
        const size_t signIns = Requests("sign-in"), awards = Requests("sign-in/award");
        Page()->moreInfoScript->dayButton->onClick.Invoke();
        h->Step(1.0);
        RunUntil([] { return engine::WebRequest::ActiveCount() == 0; }, 5);
        h->Step(0.5);
        EXPECT_EQ(Requests("sign-in") - signIns, c.signIns);
        EXPECT_EQ(Requests("sign-in/award") - awards, c.awards);
        CloseAllWindows();
    }
}

}  // namespace
}  // namespace lotterypage
