/*
 * Opens the withdraw page against a prepared account and reads back what the player would see:
 * texts, channel marks, option lists and the selection. The path runs from account data through
 * the page's request to cashWithdrawInfo, then to the two lists and the channel buttons. These
 * share one selection, currentGood, so the tests change it in one place and look at the others.
 * Changes to the account come before the page is opened, because the answer it renders is built
 * from them. Badge and countdown texts also depend on the clock, which one test pins to a fixed
 * second.
 */
#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cash/MoneyActiveValue.h"
#include "game/cash/WithdrawCashNoticeInfo.h"
#include "game/cash/WithdrawCashPage.h"
#include "game/cash/WithdrawCashType.h"
#include "game/cash/WithdrawCashValue.h"
#include "game/cash/WithdrawSignCashValue.h"
#include "game/cash/WithdrawValueItem.h"
#include "game/framework/EventManager.h"
#include "game/framework/StringUtils.h"
#include "game/framework/UIUtils.h"
#include "tests/cash/CashFixture.h"

namespace cash_test {
namespace {

using game::HourNum;
using game::PayType;
using game::WithdrawCashPage;
using game::WithdrawValueItem;

// The accessors look the components up on the page's child objects at each call and need a page
// that is open. Open() gives nullptr when the window or its answer does not come, so tests assert
// its result before they use it.
class PageTest : public CashTest {
protected:
    // Opens the page as the game does and waits for its first rendering.
    WithdrawCashPage* Open() {
        cash().OpenDrawCach();
        Step();
        WithdrawCashPage* page = Window<WithdrawCashPage>(WithdrawCashPage::DialogId);
        if (!page) return nullptr;
        // cashWithdrawInfo is empty until the first answer has been stored, which makes it the
        // signal to wait for. Settling afterwards lets other requests finish, so that a late
        // answer does not redraw the page in the middle of a test.
        if (!RunUntil([page] { return page->cashWithdrawInfo.has_value(); }) || !Settle()) return nullptr;
        Step();  // the first frame of what the answer showed
        return page;
    }
    static game::WithdrawCashValue* List(WithdrawCashPage* page) {
        return page->cashValue->GetComponent<game::WithdrawCashValue>();
    }
    static game::WithdrawSignCashValue* SignList(WithdrawCashPage* page) {
        return page->signCashValue->GetComponent<game::WithdrawSignCashValue>();
    }
    static game::WithdrawCashType* Channels(WithdrawCashPage* page) {
        return page->cashType->GetComponent<game::WithdrawCashType>();
    }
    // Keeps the order of the items, so one comparison checks both which options are shown and how
    // they are sorted.
    static std::vector<int> Ids(const std::vector<WithdrawValueItem*>& items) {
        std::vector<int> out;
        for (auto* item : items) out.push_back(item->good->goods_id);
        return out;
    }
    // The chosen channel is recognised by its active arrowImage child, not by a state of the
    // button itself.
    static bool Marked(engine::Button* button) {
        return button->Owner()->FindChild("arrowImage")->ActiveSelf();
    }
    // A missing text reads as "?", which fails the comparison with a message instead of
    // dereferencing an empty reference.
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "?"; }
};

// Builds the templates one by one under the dialog root. The trace names the path, so a failure
// tells which asset did not load or could not be built.
TEST_F(PageTest, EveryCashTemplateInstantiates) {
    for (const char* path :
         {"UI/Cash/WithdrawCashPage", "UI/Cash/CashWithdrawInfoDialog", "UI/Cash/CashWithdrawTipDialog",
          "UI/Cash/CashWithdrawActiveTipDialog", "UI/Cash/WithdrawCashActivePage",
          "UI/Cash/CashWithdrawRecordDialog", "UI/ALertUI/ExitCashTipAlertUI"}) {
        SCOPED_TRACE(path);
        auto tmpl = engine::Template::LoadAsset(path);
        ASSERT_TRUE(tmpl);
        // Declared outside the macro, because the assignment happens inside ASSERT_NO_THROW and
        // the object is needed after it.
        engine::SceneObject* o = nullptr;
        ASSERT_NO_THROW(o = tmpl->Instantiate(dialogRoot));
        EXPECT_TRUE(o->GetComponent<game::UIWindow>());
        // Destroyed at once, so the next template is not built beside the previous one.
        engine::SceneObject::DestroyImmediate(o);
    }
}

TEST_F(PageTest, RendersTheCachedInformationAndSwitchesChannels) {
    // With both switches off, the profit line and the sign-in options are expected to be hidden
    // further down.
    sim::android::Script::Set("ab", {{"cash_page_cash_profit", "0"}, {"cash_sign_in_opt", "0"}});
    Account([](Json& account, Json& c) {
        // Both values are held in hundredths: 1234 must read 12.34 in the money text, and a score
        // of 3050 must read 30.50.
        account["cash_fen"] = 1234;
        c["active_score"] = 3050;
    });
    // Opened by hand rather than through Open(), which would wait past the state before the first
    // answer that is checked here.
    cash().OpenDrawCach();
    Step();
    auto* page = Window<WithdrawCashPage>(WithdrawCashPage::DialogId);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->scrollContent->ActiveSelf()) << "nothing below the header before the first answer";
    EXPECT_FALSE(page->bottomBar->ActiveSelf());
    EXPECT_FALSE(page->cashProfitValue->ActiveSelf()) << "the profit-cat line is off without its switch";
    auto shown = Usage("APP/Me/withdraw_pageView");
    ASSERT_EQ(shown.size(), 1u);
    // The page view is reported on opening, before the answer has arrived, so myCash is still 0
    // although the account holds 1234 fen.
    EXPECT_EQ(shown[0].pairs, (Pairs{{"source", "center_page"}, {"myCash", "0"}}));
    ASSERT_TRUE(RunUntil([page] { return page->cashWithdrawInfo.has_value(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests("/zuv/building/common/index"), 1u) << "the sign-in days are refreshed";

    EXPECT_TRUE(page->scrollContent->ActiveSelf());
    EXPECT_EQ(TextOf(page->moneyActiveValue->moneyText), "<size=56>12.34</size>元");
    EXPECT_EQ(TextOf(page->moneyActiveValue->activeValue), "30.50");
    auto* channels = Channels(page);
    EXPECT_TRUE(channels->aliPay->Owner()->ActiveSelf());
    EXPECT_TRUE(channels->wechatPay->Owner()->ActiveSelf());
    EXPECT_TRUE(Marked(channels->wechatPay.Get()));
    EXPECT_FALSE(Marked(channels->aliPay.Get()));
    EXPECT_EQ(page->currentType, PayType::wechat);
    // Option 4 is missing from the sequence because it is paid for with sign-in days and belongs
    // to the other list.
    EXPECT_EQ(Ids(List(page)->ShownItems()), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_FALSE(page->signCashValue->ActiveSelf()) << "no sign-in options while the switch is off";
    ASSERT_TRUE(page->currentGood);
    EXPECT_EQ(page->currentGood->goods_id, 1) << "the first option with quota today selects itself";
    EXPECT_TRUE(List(page)->ShownItems()[0]->Selected());

    // Alipay: four items become three, the surplus one detached and not drawn.
    channels->aliPay->Press();
    EXPECT_EQ(page->currentType, PayType::ali);
    EXPECT_TRUE(Marked(channels->aliPay.Get()));
    EXPECT_FALSE(Marked(channels->wechatPay.Get()));
    EXPECT_EQ(Ids(List(page)->ShownItems()), (std::vector<int>{6, 7, 9}));
    EXPECT_EQ(List(page)->_items.size(), 4u);
    EXPECT_FALSE(List(page)->_items[3]->Owner()->ActiveInHierarchy());
    EXPECT_EQ(page->currentGood->goods_id, 6);

    // Tapping another item moves the selection.
    auto items = List(page)->ShownItems();
    items[1]->ItemDidSelect();
    EXPECT_EQ(page->currentGood->goods_id, 7);
    EXPECT_FALSE(items[0]->Selected());
    EXPECT_TRUE(items[1]->Selected());

    // A new balance is shown as it arrives; closing asks again and tells the guide.
    cash().UpdateCashAmountCache(500);
    // 500 fen must appear as 5.00 without a further step, so the page listens for the change and
    // does not wait for a frame.
    EXPECT_EQ(TextOf(page->moneyActiveValue->moneyText), "<size=56>5.00</size>元");
    int pageBack = 0;
    game::EventManager::Instance().AddEventListener(
        "Event:CashPageBack", [&] { ++pageBack; }, this);
    // Cleared before closing, so that the single information request counted below is the one that
    // closing sends.
    server().ClearRequests();
    page->backButton->Press();
    EXPECT_EQ(pageBack, 1);
    EXPECT_EQ(test::LastUsage("APP/Me/withdraw_back").pairs, (Pairs{{"source", "back"}}));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests(sim::server::kWithdrawInfoPath), 1u);
    // The listener holds a reference to the local pageBack and is registered under this, the key
    // by which it is removed here.
    game::EventManager::Instance().RemoveEventListeners(this);
    cash().UpdateCashAmountCache(1);  // no listener of the closed page is left
    // An amount of 1 fen would read 0.01, so the unchanged 5.00 shows that the closed page no
    // longer reacts.
    EXPECT_EQ(TextOf(page->moneyActiveValue->moneyText), "<size=56>5.00</size>元");
}

TEST_F(PageTest, AChannelSwitchDropsASelectionTheNewListsDoNotShow) {
    Account([](Json&, Json& c) {
        // Today's count is raised to the day's maximum for the Alipay options, which uses up their
        // quota but does not take them out of the list.
        for (auto& g : c["goods"])
            if (g["bank"] == "yun_alipay") g["current_day_withdraw_num"] = g["day_max_withdraw_num"];
    });
    auto* page = Open();
    ASSERT_TRUE(page);
    // The second option is taken on purpose: option 1 selects itself, so ending up on it later
    // proves a fresh choice and not a selection carried over.
    List(page)->ShownItems()[1]->ItemDidSelect();
    ASSERT_EQ(page->currentGood->goods_id, 2);

    Channels(page)->aliPay->Press();
    EXPECT_EQ(Ids(List(page)->ShownItems()), (std::vector<int>{6, 7, 9}));
    EXPECT_FALSE(page->currentGood) << "no Alipay option has quota today, and the WeChat one is not shown";
    // Earlier reports are dropped so that the empty result below speaks for this press alone.
    // Without a selection the button must neither report a click nor open a tip or the form.
    PlatformRecord::Clear();
    page->withdrawButton->Press();
    Step();
    EXPECT_TRUE(Usage("APP/Me/withdraw_cashout_click").empty());
    EXPECT_FALSE(Tip());
    EXPECT_FALSE(Showing("Cash/CashWithdrawInfoDialog"));

    // Back on WeChat the first option selects itself again.
    Channels(page)->wechatPay->Press();
    EXPECT_EQ(page->currentGood->goods_id, 1);
}

TEST_F(PageTest, OnlyAlipayOptionsHideTheWeChatButton) {
    Account([](Json&, Json& c) {
        // The wanted options are gathered in a new array, since erasing from the list while
        // looping over it would invalidate the iteration.
        Json kept = Json::array();
        for (auto& g : c["goods"])
            if (g["bank"] == "yun_alipay") kept.push_back(g);
        c["goods"] = kept;
    });
    auto* page = Open();
    ASSERT_TRUE(page);
    auto* channels = Channels(page);
    EXPECT_FALSE(channels->wechatPay->Owner()->ActiveSelf());
    EXPECT_TRUE(channels->aliPay->Owner()->ActiveSelf());
    EXPECT_EQ(page->currentType, PayType::ali);
    EXPECT_EQ(Ids(List(page)->ShownItems()), (std::vector<int>{6, 7, 9}));
    EXPECT_TRUE(Marked(channels->wechatPay.Get())) << "the hidden WeChat button keeps the mark";
}

// Five notices pass through three text objects that are moved and refilled. The first move falls
// between 0.9 and 1.6 seconds, and the later checks come 1.5 seconds apart, one line each. The
// last check shows the wrap: after notice 5 comes notice 1, hence "451".
TEST_F(PageTest, NoticesScrollOneLineAtATime) {
    Account([](Json&, Json& c) { c["notice"] = Json::array({"1", "2", "3", "4", "5"}); });
    auto* page = Open();
    ASSERT_TRUE(page);
    auto* notice = page->moneyActiveValue->notice.Get();
    ASSERT_EQ(notice->textList.size(), 3u);
    // The text objects change places while scrolling, so their index says nothing about what is on
    // top. Sorting by the negated y puts the highest line first and joins the texts as they are
    // read.
    auto lines = [notice] {
        std::vector<std::pair<float, std::string>> byY;
        for (auto& t : notice->textList) byY.push_back({-t->GetTransform()->LocalPosition().y, t->GetText()});
        std::sort(byY.begin(), byY.end());
        std::string out;
        for (auto& [y, text] : byY) out += text;
        return out;
    };
    // Shown again from the start: the scroll runs from the first line whatever the answers' timing.
    notice->Owner()->SetActive(false);
    notice->Owner()->SetActive(true);
    page->moneyActiveValue->UdpateMoneyActive();
    EXPECT_EQ(lines(), "123");
    Step(0.9);
    EXPECT_EQ(lines(), "123");
    Step(0.7);
    EXPECT_EQ(lines(), "234");
    Step(1.5);
    EXPECT_EQ(lines(), "345");
    Step(1.5);
    EXPECT_EQ(lines(), "451");
}

// Runs a table of options through a real list item, one option at a time, and compares its content
// line, badge, icon colour and reaction to a tap. The second part follows the countdown badge of
// an option whose hourly step is used up.
TEST_F(PageTest, ItemsShowPriceProgressBadgeAndRefuseTapsTheyCannotTake) {
    auto* page = Open();
    ASSERT_TRUE(page);
    SignIn(3, false);
    // Two videos watched is where the "(2/3)" of the video row comes from.
    SetVideosToday(2);
    SetAB("cash_0_3_opt", "2");
    const std::string active = "FF3705FF";
    const std::string grey = "999999ff";
    struct Case {
        const char* name;
        CashWithdrawGood good;
        float activeValue;
        int signedDays;
        const char* content;
        const char* badge;  // nullptr: hidden
        const char* color;
        bool selectable;
    };
    // The fourth argument is the price and the last one its kind: 7 sign-in days with kind 2, 3
    // videos with kind 1, and activity points where the kind is left out, as in the 30 of the
    // daily option.
    auto sign = Option(4, "origin_wxpay", 500, 7, "once", 2);
    auto video = Option(3, "origin_wxpay", 300, 3, "once", 1);
    auto daily = Option(2, "yun_wechat", 100, 30, "daily");
    auto dailyFull = daily;
    dailyFull.current_day_withdraw_num = dailyFull.day_max_withdraw_num;
    auto onceFull = Option(1, "origin_wxpay", 30, 0, "once");
    onceFull.current_day_withdraw_num = onceFull.day_max_withdraw_num;
    // The signed days are capped at the price, so 8 days against 7 read 7/7. The two rows with 8
    // days differ in the active value alone: 35 gives the grey, refused item and 20 the open one.
    const std::vector<Case> cases = {
        {"sign-in short", sign, 35, 3, "连续签到7天(3/7)", nullptr, active.c_str(), true},
        {"sign-in reached, active 35", sign, 35, 8, "连续签到7天(7/7)", "今日名额已满", grey.c_str(), false},
        {"sign-in reached, active 20", sign, 20, 8, "连续签到7天(7/7)", nullptr, active.c_str(), true},
        {"video", video, 0, 0, "今日看3个视频\n(2/3)", "看3个视频", active.c_str(), true},
        {"free once", Option(1, "origin_wxpay", 30, 0, "once"), 0, 0, "盖好第2层楼", "新人专享",
         active.c_str(), true},
        {"once used today", onceFull, 0, 0, "盖好第2层楼", "今日名额已满", grey.c_str(), false},
        {"daily", daily, 0, 0, "30活力值", nullptr, active.c_str(), true},
        {"daily used today", dailyFull, 0, 0, "30活力值", "今日名额已满", grey.c_str(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Active value and signed days are set before the list is filled, because the item works
        // out its texts and badge while it is being filled.
        CacheInfo(0, c.activeValue);
        SignIn(c.signedDays, false);
        std::optional<int> picked;
        List(page)->UpdateCashCalue({c.good}, [&](const CashWithdrawGood& g) { picked = g.goods_id; });
        WithdrawValueItem* item = List(page)->ShownItems().at(0);
        // Filling the list can select the first option by itself and call the callback. Both
        // traces of that are wiped, so what follows measures the tap alone.
        picked.reset();
        item->SetSelectedState(false);
        EXPECT_EQ(TextOf(item->contentText), c.content);
        EXPECT_EQ(item->BadgeShown(), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(item->BadgeText(), c.badge);
        }
        EXPECT_EQ(item->newIconImage->GetColor(), game::UIUtils::HexColor2Color(c.color));
        EXPECT_EQ(TextOf(item->moneyText), game::StringUtils::CashMoneyNoneZero(c.good.amount) + "元");
        item->ItemDidSelect();
        // The callback and the mark must agree: a refused tap neither reports the option nor marks
        // the item.
        EXPECT_EQ(picked.has_value(), c.selectable);
        EXPECT_EQ(item->Selected(), c.selectable);
    }

    // A "once" option whose hourly step is full counts down to the step's end, once a second.
    auto stepFull = Option(1, "origin_wxpay", 30, 0, "once");
    stepFull.hour_withdraw_num = {HourNum(10, 1)};
    stepFull.day_max_withdraw_num = 1;
    stepFull.current_day_withdraw_num = 1;
    engine::DateTime nine = engine::Clock::LocalNow();
    nine.hour = 9;
    nine.minute = 59;
    nine.second = 57;
    // The clock is set in milliseconds while the converted local time is in seconds, hence the
    // factor.
    engine::Clock::SetFixed(engine::Clock::FromLocal(nine) * 1000);
    List(page)->UpdateCashCalue({stepFull}, nullptr);
    WithdrawValueItem* item = List(page)->ShownItems().at(0);
    EXPECT_TRUE(item->BadgeShown());
    EXPECT_EQ(item->BadgeText(), "00:00:03");
    Step(1.0);
    EXPECT_EQ(item->BadgeText(), "00:00:02");
    Step(3.0);
    // Four seconds have passed, so it is 10:00:01 and the end is now that of the day. The seconds
    // are left out of the comparison, which covers just "13:59:".
    EXPECT_EQ(item->BadgeText().substr(0, 6), "13:59:") << "at 10:00 the end moves to the next step";
    item->ItemDidSelect();
    EXPECT_TRUE(item->Selected()) << "a full hourly step can be selected; the button explains the wait";
}

// Follows the sign-in list from a day not yet signed to a signed one, together with the selection
// it shares with the normal list.
TEST_F(PageTest, TheSignInListShowsTodaysSignInAndLeadsToTheSignInList) {
    SetAB("cash_sign_in_opt", "1");
    // The page asks for the common information too; both answers agree, whichever comes first.
    Account([](Json& account, Json&) { account["common_info"]["sign_in"]["continuous_num"] = 2; });
    SignIn(2, false);
    auto* page = Open();
    ASSERT_TRUE(page);
    auto* list = SignList(page);
    EXPECT_TRUE(page->signCashValue->ActiveSelf());
    EXPECT_EQ(Ids(list->ShownItems()), (std::vector<int>{4}));
    EXPECT_EQ(TextOf(list->signText), "已连续签到2天,今日未签到");
    EXPECT_TRUE(list->signButton->Interactable());
    EXPECT_EQ(list->signButton->Owner()->GetComponentInChildren<engine::Text>(true)->GetText(), "去签到");
    EXPECT_EQ(page->currentGood->goods_id, 1) << "the sign-in list selects nothing by itself";

    // A sign-in item taken clears the mark of the other list.
    list->ShownItems()[0]->ItemDidSelect();
    EXPECT_EQ(page->currentGood->goods_id, 4);
    EXPECT_FALSE(List(page)->ShownItems()[0]->Selected());

    SignIn(2, true);
    // An empty list hides the whole section, yet the sign-in text and button are still brought up
    // to date, which the next checks rely on.
    list->UpdateCashCalue({}, nullptr);
    EXPECT_FALSE(page->signCashValue->ActiveSelf());
    EXPECT_EQ(TextOf(list->signText), "已连续签到2天,今日已签到");
    EXPECT_FALSE(list->signButton->Interactable());
    EXPECT_EQ(list->signButton->Owner()->GetComponentInChildren<engine::Text>(true)->GetText(), "明日再来");

    // Called directly, because the button is not interactable once today is signed. The handler
    // must close the page in any case.
    list->SignButtonClick();
    EXPECT_FALSE(Showing(WithdrawCashPage::DialogId));
}

}  // namespace
}  // namespace cash_test
