#include "engine/core/Config.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/GameUtils.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/welfare/WelfareCenter.h"
#include "game/welfare/WelfareMyReward.h"
#include "game/welfare/WelfarePrizeDialogs.h"
#include "game/welfare/WelfareSignReward.h"
#include "game/welfare/WelfareTaskPanels.h"
#include "tests/support/GameState.h"
#include "tests/support/Probes.h"
#include "tests/welfare/WelfareFixture.h"

namespace welfare {
namespace {

using game::UIManager;
using game::WelfareCenter;
using sim::server::Answer;

class CenterTest : public WelfareTest {
protected:
    static UIManager& UI() { return UIManager::GetInstance(); }
    template <class W>
    static W* Window(const std::string& id) {
        auto it = UI().uiCache.find(id);
        if (it == UI().uiCache.end() || !it->second) return nullptr;
        return dynamic_cast<W*>(it->second.Get());
    }
    static bool Showing(const std::string& id) { return UI().IsWindowShowing(id); }
    static bool Shown(const engine::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return Shown(o.Get()); }
    template <class C>
    static bool Shown(const engine::Ref<C>& c) {
        return c && c->Owner()->ActiveInHierarchy();
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : "<none>"; }

    void BootWithWelfare() {
        Script::Set("ab", {{"welfare_center", "1"}});
        Boot();
    }
    // The main screen's welfare entry, then every welfare call answered.
    void OpenPage() {
        TapEntry();
        ASSERT_TRUE(Settle());
        h->Frames(2);
        ASSERT_TRUE(Settle());
    }
    void TapEntry() {
        engine::SceneObject* entry = h->Find("Canvas/MainUI/WelfareIcon");
        ASSERT_TRUE(Shown(entry));
        h->Step(1.1);  // past the entry's repeat guard
        entry->GetComponentInChildren<engine::Button>(true)->onClick.Invoke();
        ASSERT_TRUE(RunUntil([&] { return Page() && Page()->isShowing; })) << "the entry opens the page";
    }
    void ClosePage() {
        game::GameUtils::DeepFindChild(Page()->Owner(), "CloseBtn")
            ->GetComponent<engine::Button>()
            ->onClick.Invoke();
        h->Frames(2);
        ASSERT_FALSE(Showing(WelfareCenter::DialogId));
    }
    WelfareCenter* Page() { return Window<WelfareCenter>(WelfareCenter::DialogId); }
    game::WelfareMyRewardItem* Row(const std::string& type) {
        for (const auto& row : Page()->myReward->_items)
            if (row && row->model.award_type == type) return row.Get();
        return nullptr;
    }
    // Taps past the 1000 ms repeat guard of the last tap.
    void Tap(engine::Button* button) {
        h->Step(1.1);
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    void CloseWindow(const std::string& id) {
        UI().CloseDialog(id);
        h->Frames(2);
    }
    // The page of a player holding a full set of `type`, the showing's sign-in result closed.
    void OpenPageWithAFullSet(const std::string& type) {
        BootWithWelfare();
        Account([&](Json& w) {
            for (auto& f : w["fragment"])
                if (f["award_type"] == type) f["user_get_num"] = 100;
        });
        OpenPage();
        CloseWindow(game::WelfareSignSuccessDialog::DialogId);
    }
    // What a coin set pays: ten base prices of the discovered worker.
    static game::BigInteger CoinSetPay() {
        return game::WorkShopManager::Instance().GetBasePrice(
                   game::MergeGameLogic::Instance().DiscoverLevel()) *
               game::BigInteger(10);
    }
};

// A new player: every prize at zero, the first sign-in made by the page itself, three videos and four hot
// tiles to go.
TEST_F(CenterTest, ANewPlayersPageSignsInOnceAndShowsTheFourPanels) {
    BootWithWelfare();
    OpenPage();
    WelfareCenter* page = Page();
    EXPECT_EQ(Requests(sim::server::kWelfareSignInPath), 1u) << "the showing signs in by itself";
    ASSERT_TRUE(RunUntil([] { return Showing(game::WelfareSignSuccessDialog::DialogId); }));
    h->Frames(2);

    // The first day's fragments on one tile.
    auto* success = Window<game::WelfareSignSuccessDialog>(game::WelfareSignSuccessDialog::DialogId);
    ASSERT_EQ(success->itemCpts.size(), 3u);
    EXPECT_TRUE(Shown(success->itemCpts[0]));
    EXPECT_EQ(TextOf(success->itemCpts[0]->nameText), "加速道具碎片");
    EXPECT_EQ(TextOf(success->itemCpts[0]->numText), "x1");
    EXPECT_FALSE(Shown(success->itemCpts[1]));
    EXPECT_FALSE(Shown(success->itemCpts[2]));
    ASSERT_EQ(test::Usage("Benefit_Sign_Pop_Show").size(), 1u);
    ASSERT_FALSE(test::Usage("Benefit_Sign_Pop_Show")[0].pairs.empty());
    EXPECT_EQ(test::Usage("Benefit_Sign_Pop_Show")[0].pairs.back(),
              (std::pair<std::string, std::string>{"sign", "1"}));

    // My rewards: a row per prize kind, none redeemable.
    ASSERT_EQ(page->myReward->_items.size(), 6u);
    game::WelfareMyRewardItem* prop = Row("Prop");
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(TextOf(prop->nameText), "加速道具");
    EXPECT_EQ(TextOf(prop->countText), "1/10");
    EXPECT_EQ(TextOf(prop->conctenText), "剩余99份");
    EXPECT_TRUE(Shown(prop->progress));
    EXPECT_FLOAT_EQ(prop->progress->Value(), 0.1f);
    EXPECT_FALSE(Shown(prop->getButton));
    EXPECT_EQ(TextOf(Row("P40")->countText), "0/100");

    // The sign-in row: thirteen days and the large last day; day 1 signed, day 2 next.
    game::WelfareSignReward* sign = page->signReward.Get();
    ASSERT_EQ(sign->_items.size(), 13u);
    EXPECT_EQ(TextOf(sign->signText), "您已经签到1天");
    struct DayCase {
        size_t item;
        const char* day;
        bool line, signedMark, unsignedMark, tomorrow, badge;
    };
    for (const DayCase& c : std::vector<DayCase>{{0, "1天", true, true, false, false, false},
                                                 {1, "2天", false, false, false, true, false},
                                                 {2, "3天", false, false, true, false, false},
                                                 {6, "7天", false, false, true, false, true}}) {
        SCOPED_TRACE(c.item);
        game::WelfareSignDayItem* day = sign->_items[c.item].Get();
        EXPECT_EQ(TextOf(day->dayText), c.day);
        EXPECT_EQ(Shown(day->lineView), c.line);
        EXPECT_EQ(Shown(day->signed_), c.signedMark);
        EXPECT_EQ(Shown(day->unSigned), c.unsignedMark);
        EXPECT_EQ(Shown(day->tomorrow), c.tomorrow);
        EXPECT_EQ(Shown(day->doubleObject), c.badge);
    }
    EXPECT_EQ(TextOf(sign->_items[6]->doubleText), "x2");
    auto* last = sign->day14Obj->GetComponent<game::WelfareSignDayItem14>();
    EXPECT_EQ(TextOf(last->dayText), "14天");
    EXPECT_TRUE(Shown(last->unSigned));

    // The next day tells the player to come back tomorrow.
    sign->_items[1]->Owner()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(test::LastToast(), "明天签到可继续领取碎片哦~");
    EXPECT_EQ(test::Usage("Benefit_Sign_Next_Click").size(), 1u);

    // The two video tasks.
    EXPECT_EQ(TextOf(page->dailyTask->btnText), "领取");
    EXPECT_TRUE(page->dailyTask->getButton->Interactable());
    ASSERT_EQ(page->userTask->_items.size(), 4u);
    EXPECT_EQ(page->userTask->_items[0]->title, "P40");
    EXPECT_TRUE(Shown(page->userTask->finger)) << "the hint shows while awards remain";

    ASSERT_EQ(test::Usage("Benefit_Page_Show").size(), 1u);
    EXPECT_EQ(test::Usage("Benefit_Page_Show")[0].pairs[0],
              (std::pair<std::string, std::string>{"num", "0"}));
}

// The automatic sign-in is tried on the first refresh of each showing only, and only while today is not
// signed; a page closed before the answer shows no success dialog.
TEST_F(CenterTest, TheAutomaticSignInRunsOncePerShowing) {
    BootWithWelfare();
    server().ScriptNext(sim::server::kWelfareSignInPath, Answer::Normal().Hold(0.5));
    TapEntry();
    ASSERT_TRUE(RunUntil([&] { return Requests(sim::server::kWelfareSignInPath) == 1; }));
    ClosePage();
    ASSERT_TRUE(Settle());
    h->Frames(3);
    EXPECT_EQ(Requests(sim::server::kWelfareSignInPath), 1u);
    EXPECT_FALSE(Showing(game::WelfareSignSuccessDialog::DialogId)) << "closed before the answer";
    EXPECT_TRUE(ctl().welfareCenterInfo()->sign_in->today_sign_in) << "the sign-in is stored all the same";

    // Shown again the same day: signed already, and a later refresh of this showing sends nothing either.
    OpenPage();
    WelfareCenterApi::QueryWelfareCenterInfo();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests(sim::server::kWelfareSignInPath), 1u);
    EXPECT_EQ(test::Usage("Benefit_Page_Show").size(), 2u) << "one page-show record per showing";
    ClosePage();

    // The next day's showing signs in again.
    NextDay();
    OpenPage();
    EXPECT_EQ(Requests(sim::server::kWelfareSignInPath), 2u);
    EXPECT_EQ(TextOf(Page()->signReward->signText), "您已经签到2天");
}

// A sign-in the server refused leaves today open: the same showing does not try again on its next
// refresh; the next showing does.
TEST_F(CenterTest, ARefusedAutomaticSignInIsTriedAgainOnlyByTheNextShowing) {
    BootWithWelfare();
    server().ScriptNext(sim::server::kWelfareSignInPath, Answer::Error(500, "系统繁忙"));
    OpenPage();
    ASSERT_EQ(Requests(sim::server::kWelfareSignInPath), 1u);
    ASSERT_FALSE(ctl().welfareCenterInfo()->sign_in->today_sign_in);
    WelfareCenterApi::QueryWelfareCenterInfo();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests(sim::server::kWelfareSignInPath), 1u) << "one try per showing";
    ClosePage();
    OpenPage();
    EXPECT_EQ(Requests(sim::server::kWelfareSignInPath), 2u);
    EXPECT_TRUE(ctl().welfareCenterInfo()->sign_in->today_sign_in);
}

// A long-time player: fourteen sign-ins with today open, a set waiting, one redeemed, the videos and the
// hot tiles of today used up.
TEST_F(CenterTest, ALongTimePlayersPageShowsWhatIsLeft) {
    BootWithWelfare();
    Account([](Json& w) {
        w["sign_in"]["total_sign_in_num"] = 14;
        w["sign_in"]["last_day"] = "2000-01-01";
        for (auto& f : w["fragment"]) {
            if (f["award_type"] == "P40") f["user_get_num"] = 100;
            if (f["award_type"] == "Watch") f["claim_prize_num"] = 1;
        }
        for (auto& t : w["tasks"])
            if (t["task_id"] == "see_video") t["user_current_num"] = 3;
        w["hot"]["today_do_cnt"] = 4;
    });
    // The sign-in of this showing fails: the row stays as the info left it.
    server().ScriptNext(sim::server::kWelfareSignInPath, Answer::Error(500, "busy"));
    OpenPage();
    WelfareCenter* page = Page();
    EXPECT_EQ(Requests(sim::server::kWelfareSignInPath), 1u) << "only today's sign-in is looked at";
    EXPECT_FALSE(Shown(page->signReward.Get()->Owner())) << "the day after fourteen sign-ins hides the row";
    EXPECT_FALSE(Showing(game::WelfareSignSuccessDialog::DialogId));

    struct RowCase {
        const char* type;
        bool button, interactable, progress;
        const char* text;
    };
    for (const RowCase& c : std::vector<RowCase>{{"P40", true, true, false, "领取"},
                                                 {"Watch", true, false, false, "已领取"},
                                                 {"Power", false, true, true, "领取"}}) {
        SCOPED_TRACE(c.type);
        game::WelfareMyRewardItem* row = Row(c.type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Shown(row->getButton), c.button);
        EXPECT_EQ(row->getButton->Interactable(), c.interactable);
        EXPECT_EQ(Shown(row->progress), c.progress);
        EXPECT_EQ(TextOf(row->getBtnText), c.text);
    }
    EXPECT_EQ(TextOf(page->dailyTask->btnText), "明日再来");
    EXPECT_FALSE(page->dailyTask->getButton->Interactable());
    EXPECT_FALSE(Shown(page->userTask->finger)) << "no hint once today's awards are taken";

    // A hot tile after today's last award: the video plays, then the limit is told and nothing is asked.
    Script::Set("ads.playSeconds", 0.05);
    test::ClearToast();
    Tap(page->userTask->_items[0]->Owner()->GetComponent<engine::Button>());
    ASSERT_TRUE(RunUntil([] { return test::LastToast() == "今日领奖已达上限，明天再来吧"; }));
    EXPECT_EQ(Requests(sim::server::kWelfareGetHotPath), 0u);

    // Fewer than four hot fragments hide the new-user panel.
    Account([](Json& w) { w["hot"]["hot_fragment"] = Json::array({"P40", "Watch", "Power"}); });
    WelfareCenterApi::QueryWelfareCenterHotFragment();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown(page->userTask.Get()->Owner()));
}

// The redeem's coins are written with the frame that pays them: a kill right after keeps them, as the
// server keeps the redeem.
TEST_F(CenterTest, ARedeemsCoinsOutliveAKill) {
    OpenPageWithAFullSet("P40");
    auto& wallet = game::BuildGameLogic::Instance().currency;
    const game::BigInteger paid = wallet.coins + CoinSetPay();
    h->Step(1.1);  // past the repeat guard of the last tap
    Row("P40")->getButton->onClick.Invoke();
    // Something is written in every frame, so the settings writer is never idle: a change that is not
    // committed at once waits for the writer's interval.
    int frame = 0;
    ASSERT_TRUE(RunUntil([&] {
        engine::Settings::SetInt("frame", ++frame);
        return wallet.coins == paid;
    }));

    h->Kill();
    LoadGameScene();
    EXPECT_EQ(game::BuildGameLogic::Instance().currency.coins, paid);
    int redeemed = 0;
    Account([&](Json& w) {
        for (auto& f : w["fragment"])
            if (f["award_type"] == "P40") redeemed = f.value("claim_prize_num", 0);
    });
    EXPECT_EQ(redeemed, 1);
}

// A full set pays ten base prices of the discovered worker once; a short one tells what is missing.
TEST_F(CenterTest, RedeemingAFullSetPaysCoinsOnce) {
    OpenPageWithAFullSet("P40");
    auto& tower = game::BuildGameLogic::Instance();
    const game::BigInteger before = tower.currency.coins;
    const game::BigInteger pay = CoinSetPay();

    Tap(Row("P40")->getButton.Get());
    ASSERT_TRUE(RunUntil([] { return Showing(game::WelfareFragmentGetDialog::DialogId); }));
    h->Frames(2);
    EXPECT_EQ(tower.currency.coins, before + pay);
    auto* got = Window<game::WelfareFragmentGetDialog>(game::WelfareFragmentGetDialog::DialogId);
    EXPECT_FALSE(Shown(got->maskRoot.Get()));
    EXPECT_TRUE(Shown(got->tipText));
    EXPECT_EQ(TextOf(got->tipText), "盖楼资金" + game::CurrencyManager::GetSuffix(pay));
    EXPECT_EQ(TextOf(Row("P40")->getBtnText), "已领取");
    EXPECT_FALSE(Row("P40")->getButton->Interactable());
    EXPECT_EQ(FragmentOf(*ctl().welfareCenterInfo(), "P40")->claim_prize_num, 1);
    CloseWindow(game::WelfareFragmentGetDialog::DialogId);

    // Redeemed: another tap asks nothing.
    Row("P40")->MyRewardItemClick();
    h->Frames(2);
    EXPECT_EQ(Requests(sim::server::kWelfareClaimPropPath), 1u);
    EXPECT_EQ(tower.currency.coins, before + pay);

    // A short set opens the not-enough dialog, worded by prize kind.
    for (const auto& [type, tip] : std::vector<std::pair<std::string, std::string>>{
             {"Prop", "集齐10个加速道具碎片即可兑换奖品！"},
             {"Watch", "集齐60个智能手表碎片即可兑换实物奖品！"}}) {
        SCOPED_TRACE(type);
        Row(type)->MyRewardItemClick();
        ASSERT_TRUE(RunUntil([] { return Showing(game::WelfareFragmentNotEnoughDialog::DialogId); }));
        h->Frames(2);
        auto* short_ =
            Window<game::WelfareFragmentNotEnoughDialog>(game::WelfareFragmentNotEnoughDialog::DialogId);
        EXPECT_EQ(TextOf(short_->tipText), tip);
        EXPECT_TRUE(RunUntil([&] { return Shown(short_->iconImage); })) << "the prize picture arrived";
        CloseWindow(game::WelfareFragmentNotEnoughDialog::DialogId);
    }
}

// The daily video pays fragments three times a day, then waits for tomorrow; no ad, no claim.
TEST_F(CenterTest, TheDailyVideoPaysFragmentsUntilTodaysLast) {
    Script::Set("ads.playSeconds", 0.05);
    BootWithWelfare();
    OpenPage();
    CloseWindow(game::WelfareSignSuccessDialog::DialogId);
    WelfareCenter* page = Page();
    const int before = ctl().welfareCenterInfo()->GetTotalFragmentNum();
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        Tap(page->dailyTask->getButton.Get());
        ASSERT_TRUE(RunUntil([] { return Showing(game::WelfareFragmentGetDialog::DialogId); }));
        ASSERT_TRUE(Settle());
        h->Frames(2);
        auto* got = Window<game::WelfareFragmentGetDialog>(game::WelfareFragmentGetDialog::DialogId);
        EXPECT_TRUE(Shown(got->maskRoot.Get()));
        EXPECT_FALSE(Shown(got->tipText));
        EXPECT_TRUE(Shown(got->itemCpts[0]));
        EXPECT_FALSE(Shown(got->itemCpts[1]));
        EXPECT_EQ(test::LastUsage("Benefit_Daily_Task_Click").pairs[0].second, std::to_string(k - 1));
        CloseWindow(game::WelfareFragmentGetDialog::DialogId);
    }
    EXPECT_GT(ctl().welfareCenterInfo()->GetTotalFragmentNum(), before);
    EXPECT_EQ(TextOf(page->dailyTask->btnText), "明日再来");
    EXPECT_FALSE(page->dailyTask->getButton->Interactable());
    EXPECT_EQ(Requests(sim::server::kWelfareDoTaskPath), 3u);
}

// A hot tile plays a video and takes one fragment of its kind; the hint goes with the tap.
TEST_F(CenterTest, AHotTileTakesOneFragmentOfItsKind) {
    Script::Set("ads.playSeconds", 0.05);
    BootWithWelfare();
    OpenPage();
    CloseWindow(game::WelfareSignSuccessDialog::DialogId);
    game::WelfareNewUserTask* task = Page()->userTask.Get();
    ASSERT_EQ(task->_items.size(), 4u);
    EXPECT_TRUE(RunUntil([&] {
        return task->_items[1]->contengImage->GetSprite() != game::AsyncImageDownload::Instance().placeholder;
    })) << "the fragment picture arrived";
    Tap(task->_items[1]->Owner()->GetComponent<engine::Button>());
    EXPECT_FALSE(Shown(task->finger));
    ASSERT_TRUE(RunUntil([] { return Showing(game::WelfareFragmentGetDialog::DialogId); }));
    ASSERT_TRUE(Settle());
    h->Frames(2);
    auto* got = Window<game::WelfareFragmentGetDialog>(game::WelfareFragmentGetDialog::DialogId);
    EXPECT_EQ(TextOf(got->itemCpts[0]->nameText), "智能手表碎片");
    EXPECT_EQ(TextOf(got->itemCpts[0]->numText), "x1");
    EXPECT_FALSE(Shown(got->itemCpts[1]));
    EXPECT_EQ(FragmentOf(*ctl().welfareCenterInfo(), "Watch")->user_get_num, sim::server::kHotFragmentNum);
    EXPECT_EQ(task->taskInfo->today_do_cnt, 1) << "the panel follows the new count";
    ASSERT_EQ(test::Usage("Benefit_NewTask_Pop_Show").size(), 1u);
    EXPECT_EQ(test::Usage("Benefit_NewTask_Pop_Show")[0].pairs[1].second, "1");
}

// A claim made while the same call is in flight is dropped by the call; the player is told so.
TEST_F(CenterTest, AClaimDroppedWhileAnotherRunsTellsThePlayer) {
    Script::Set("ads.playSeconds", 0.05);
    OpenPageWithAFullSet("P40");
    WelfareCenter* page = Page();
    struct BusyCase {
        const char* what;
        game::InFlightFlag* flag;
        std::function<void()> claim;
        const char* path;
    };
    const std::vector<BusyCase> cases = {
        {"daily video", &WelfareCenterApi::IsDoWelfareCenterTask, [&] { page->dailyTask->AddReward(); },
         sim::server::kWelfareDoTaskPath},
        {"hot tile", &WelfareCenterApi::IsGetWelfareCenterHotFragment,
         [&] { page->userTask->_items[0]->AddReward(); }, sim::server::kWelfareGetHotPath},
        {"full set", &WelfareCenterApi::IsWelfareCenterClaimProp, [&] { Row("P40")->MyRewardItemClick(); },
         sim::server::kWelfareClaimPropPath},
    };
    for (const BusyCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::ClearToast();
        *c.flag = true;
        c.claim();
        h->Frames(3);
        *c.flag = false;
        EXPECT_EQ(test::LastToast(), "领取中，请稍后");
        EXPECT_EQ(Requests(c.path), 0u);
    }
}

// Lists that do not fit what the Parts leave open: no award list, more prizes than tiles, later lists
// longer than the rows made first, a set of no fragments, a picture that does not decode.
TEST_F(CenterTest, ListsThatDoNotFitAreShownWithoutReadingPastThem) {
    BootWithWelfare();
    Account([](Json& w) {
        w["sign_in"]["last_day"] = w["day"];  // signed today: no sign-in changes the row
        w["sign_in"]["award"] = Json::array();
        for (auto& f : w["fragment"])
            if (f["award_type"] == "Power") f["min_claim_num"] = 0;
    });
    SeedPicture(game::WelfareCenterAwardType::GetPrizeImageUrl("Juicer"), "not a picture");
    OpenPage();
    WelfareCenter* page = Page();
    EXPECT_TRUE(page->signReward->_items.empty()) << "no awards, no day items";
    EXPECT_FALSE(Shown(page->signReward->day14Obj.Get()));
    EXPECT_EQ(TextOf(page->signReward->signText), "您已经签到0天");

    auto& images = game::AsyncImageDownload::Instance();
    ASSERT_TRUE(RunUntil([&] { return Row("P40")->contengImage->GetSprite() != images.placeholder; }));
    h->Frames(3);
    // A set of no fragments is complete.
    EXPECT_FLOAT_EQ(Row("Power")->progress->Value(), 1.0f);
    EXPECT_EQ(TextOf(Row("Power")->getBtnText), "领取");
    // An undecodable picture leaves the placeholder.
    EXPECT_EQ(Row("Juicer")->contengImage->GetSprite(), images.placeholder);

    // The awards come back, then no list at all; prizes and hot kinds grow past the rows made first.
    struct Later {
        bool absent;
        size_t dayItems;
        bool shown;
    };
    for (const Later& c : std::vector<Later>{{false, 2, true}, {true, 2, false}}) {
        SCOPED_TRACE(c.absent);
        Account([&c](Json& w) {
            Json award = Json::array();
            for (int d = 1; d <= 3; ++d) award.push_back(Json{{"day_num", d}, {"fuli_fragment", 1}});
            if (c.absent)
                w["sign_in"].erase("award");
            else
                w["sign_in"]["award"] = award;
            Json extra = w["fragment"][0];
            extra["award_type"] = "Sound";
            w["fragment"].push_back(extra);
            w["hot"]["hot_fragment"].push_back("Bracelet");
        });
        WelfareCenterApi::QueryWelfareCenterInfo();
        WelfareCenterApi::QueryWelfareCenterHotFragment();
        ASSERT_TRUE(Settle());
        h->Frames(2);
        EXPECT_EQ(page->myReward->_items.size(), 6u);
        EXPECT_EQ(page->userTask->_items.size(), 4u);
        ASSERT_EQ(page->signReward->_items.size(), c.dayItems);
        for (const auto& day : page->signReward->_items) EXPECT_EQ(Shown(day.Get()->Owner()), c.shown);
        EXPECT_EQ(Shown(page->signReward->day14Obj.Get()), c.shown);
    }

    // More prizes than the three tiles.
    std::vector<game::WelfareCenterPrize> five(5, game::WelfareCenterPrize{"Prop", 1});
    game::WelfareFragmentGetDialog::ShowDialog(five);
    h->Frames(3);
    auto* got = Window<game::WelfareFragmentGetDialog>(game::WelfareFragmentGetDialog::DialogId);
    ASSERT_NE(got, nullptr);
    for (const auto& tile : got->itemCpts) EXPECT_TRUE(Shown(tile));
}

// Two full sets wait: the redeem names the tapped one, the server redeems exactly that one, and the
// client pays only for a set the server says it redeemed.
TEST_F(CenterTest, TheRedeemTakesTheSetThePlayerTapped) {
    BootWithWelfare();
    Account([](Json& w) {
        for (auto& f : w["fragment"]) {
            if (f["award_type"] == "Prop") f["user_get_num"] = 12;
            if (f["award_type"] == "Power") f["user_get_num"] = 30;
        }
    });
    OpenPage();
    CloseWindow(game::WelfareSignSuccessDialog::DialogId);
    auto& tower = game::BuildGameLogic::Instance();
    const game::BigInteger before = tower.currency.coins;
    const game::BigInteger pay = CoinSetPay();

    Tap(Row("Power")->getButton.Get());
    ASSERT_TRUE(RunUntil([] { return Showing(game::WelfareFragmentGetDialog::DialogId); }));
    EXPECT_EQ(tower.currency.coins, before + pay);
    Json fragments = (*server().AccountState(Token()))["welfare"]["fragment"];
    for (const auto& f : fragments) {
        if (f["award_type"] == "Power") {
            EXPECT_EQ(f["claim_prize_num"], 1);
        }
        if (f["award_type"] == "Prop") {
            EXPECT_EQ(f["claim_prize_num"], 0) << "the other set stays";
        }
    }
    EXPECT_EQ(FragmentOf(*ctl().welfareCenterInfo(), "Prop")->getRedeemStatus(),
              game::REDEEM_STATUS::WAIT_REDEEM);
    CloseWindow(game::WelfareFragmentGetDialog::DialogId);

    // An answer for another set than the one asked for pays nothing and changes no row.
    Json other = (*server().AccountState(Token()))["welfare"]["fragment"];
    server().ScriptNext(sim::server::kWelfareClaimPropPath,
                        Answer::Data(Json{{"fragment", other}, {"award_type", "Power"}}));
    Tap(Row("Prop")->getButton.Get());
    ASSERT_TRUE(Settle());
    h->Frames(2);
    EXPECT_FALSE(Showing(game::WelfareFragmentGetDialog::DialogId));
    EXPECT_EQ(tower.currency.coins, before + pay);
    EXPECT_EQ(TextOf(Row("Prop")->getBtnText), "领取");
}

// A success that carries none of what it promised is a failure: no dialog, no coins, the fragments as
// they were.
TEST_F(CenterTest, AnEmptySuccessOfAClaimCreditsNothing) {
    Script::Set("ads.playSeconds", 0.05);
    BootWithWelfare();
    Account([](Json& w) {
        for (auto& f : w["fragment"])
            if (f["award_type"] == "Power") f["user_get_num"] = 30;
    });
    server().ScriptNext(sim::server::kWelfareSignInPath, Answer::Data(Json::object()));
    OpenPage();
    EXPECT_FALSE(Showing(game::WelfareSignSuccessDialog::DialogId)) << "the sign-in did not happen";
    WelfareCenter* page = Page();
    auto& tower = game::BuildGameLogic::Instance();
    struct Case {
        const char* what;
        const char* path;
        std::function<void()> claim;
    };
    const Case cases[] = {
        {"daily video", sim::server::kWelfareDoTaskPath, [&] { Tap(page->dailyTask->getButton.Get()); }},
        {"hot tile", sim::server::kWelfareGetHotPath,
         [&] { Tap(page->userTask->_items[0]->Owner()->GetComponent<engine::Button>()); }},
        {"full set", sim::server::kWelfareClaimPropPath, [&] { Tap(Row("Power")->getButton.Get()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Json& empty : {Json::object(), Json{{"fragment", nullptr}}}) {
            const game::BigInteger coins = tower.currency.coins;
            const int fragments = ctl().welfareCenterInfo()->GetTotalFragmentNum();
            server().ScriptNext(c.path, Answer::Data(empty));
            c.claim();
            ASSERT_TRUE(RunUntil([&] { return Requests(c.path) > 0; }));
            server().ClearRequests();
            ASSERT_TRUE(Settle());
            h->Frames(3);
            EXPECT_FALSE(Showing(game::WelfareFragmentGetDialog::DialogId));
            EXPECT_EQ(tower.currency.coins, coins);
            ASSERT_TRUE(ctl().welfareCenterInfo()->fragment) << "the fragment list stays";
            EXPECT_EQ(ctl().welfareCenterInfo()->GetTotalFragmentNum(), fragments);
        }
    }
}

// A redeem whose answer was lost after the server took it, or came after the client stopped waiting, is
// asked about with the same request id: the server answers what it did, and it is paid once.
TEST_F(CenterTest, ALostOrLateAnswerOfAClaimIsAskedAboutAndPaidOnce) {
    engine::Config::Set("net.timeoutSeconds", 1);
    struct Restore {
        ~Restore() { engine::Config::Set("net.timeoutSeconds", 30); }
    } restore;
    BootWithWelfare();
    Account([](Json& w) {
        for (auto& f : w["fragment"])
            if (f["award_type"] == "Prop") f["user_get_num"] = 100;
    });
    // The sign-in of the showing answers after the client's time-out.
    server().ScriptNext(sim::server::kWelfareSignInPath, Answer::Normal().Hold(3));
    OpenPage();
    ASSERT_TRUE(RunUntil([] { return Showing(game::WelfareSignSuccessDialog::DialogId); }));
    EXPECT_EQ(Requests(sim::server::kWelfareSignInPath), 2u);
    EXPECT_EQ((*server().AccountState(Token()))["welfare"]["sign_in"]["total_sign_in_num"], 1);
    EXPECT_TRUE(ctl().welfareCenterInfo()->sign_in->today_sign_in);
    CloseWindow(game::WelfareSignSuccessDialog::DialogId);

    auto& tower = game::BuildGameLogic::Instance();
    const game::BigInteger pay = CoinSetPay();
    for (Answer lost : {Answer::Normal().Drop(), Answer::Normal().Hold(3)}) {
        const game::BigInteger before = tower.currency.coins;
        const int redeemed = FragmentOf(*ctl().welfareCenterInfo(), "Prop")->claim_prize_num;
        server().ClearRequests();
        server().ScriptNext(sim::server::kWelfareClaimPropPath, lost);
        Tap(Row("Prop")->getButton.Get());
        ASSERT_TRUE(RunUntil([] { return Showing(game::WelfareFragmentGetDialog::DialogId); }));
        std::vector<std::optional<std::string>> ids;
        for (const auto& r : server().Requests())
            if (r.path == sim::server::kWelfareClaimPropPath) ids.push_back(r.Header("X-Request-Id"));
        ASSERT_EQ(ids.size(), 2u) << "one claim, asked about once";
        EXPECT_TRUE(ids[0] && !ids[0]->empty());
        EXPECT_EQ(ids[0], ids[1]);
        EXPECT_EQ(tower.currency.coins, before + pay);
        EXPECT_EQ(FragmentOf(*ctl().welfareCenterInfo(), "Prop")->claim_prize_num, redeemed + 1);
        const Json onServer = (*server().AccountState(Token()))["welfare"]["fragment"];
        for (const auto& f : onServer) {
            if (f["award_type"] == "Prop") {
                EXPECT_EQ(f["claim_prize_num"], redeemed + 1);
            }
        }
        CloseWindow(game::WelfareFragmentGetDialog::DialogId);
    }
}

}  // namespace
}  // namespace welfare
