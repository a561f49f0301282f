/*
 * Fills the dividend page: today's profit, unlock progress, tasks and collected cats, with the
 * page height worked out from what is visible. UpdateUI redraws it all from the controller's
 * caches and runs on set-up, before showing and on two events. Showing also starts a query, whose
 * reply leads to AfterQuery for a possible conversion and the usage report. Widgets are matched to
 * task ids and cat types by index, so the name lists in InitUIComponents and the id lists in
 * CashProfitApi must keep the same order.
 */
#include "game/cash/CashProfitMainPage.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cash/CashProfitApi.h"
#include "game/cash/CashProfitController.h"
#include "game/cash/CashProfitStars.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/GameUtils.h"
#include "game/framework/ParamMap.h"
#include "game/framework/StringUtils.h"
#include "game/framework/UICornerImage.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/welfare/TaskHelper.h"

namespace game {

namespace {

// Accepts a null root, so a missing parent leads to a missing child and lookups can be chained
// without checks.
engine::SceneObject* Named(const engine::SceneObject* root, std::string_view name) {
    return root ? GameUtils::DeepFindChild(root, name) : nullptr;
}

engine::Ref<engine::RectTransform> RectNamed(const engine::SceneObject* root, std::string_view name) {
    engine::SceneObject* o = Named(root, name);
    return o ? engine::Ref<engine::RectTransform>(o->GetRectTransform())
             : engine::Ref<engine::RectTransform>();
}

void SetSize(const engine::Ref<engine::RectTransform>& rect, float w, float h) {
    if (rect) rect->sizeDelta = {w, h};
}

// A missing block counts as height 0, so the layout sum still works without it.
float Height(const engine::Ref<engine::RectTransform>& rect) {
    return rect ? rect->sizeDelta.y : 0.0f;
}

// Turns 0 to 255 channels into the 0 to 1 range with full opacity; 153 becomes 0.6.
engine::Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

}  // namespace

// ---- fu-cat cell ----

void FuCatItemUI::Awake() {
    engine::SceneObject* root = Owner();
    fuCatItemImage = root->GetComponent<engine::Image>();
    fuCatItemLabelView = root->FindChild("labelAmount");
    if (engine::SceneObject* o = root->FindChild("labelAmount/txtAmount"))
        fuCatItemLabelText = o->GetComponent<engine::Text>();
    if (engine::SceneObject* o = root->FindChild("labelName"))
        labelNameView = o->GetComponent<UICornerImage>();
    if (engine::SceneObject* o = root->FindChild("labelName/txtName"))
        fuCatItemTitleText = o->GetComponent<engine::Text>();
}

// A cat with a count of 0 is drawn as not collected: dimmed picture, grey name and no amount
// label. A count of 1 or more restores the colours, so the cell can go back and forth between both
// looks.
void FuCatItemUI::UpdateNum(int num) {
    _num = num;
    const bool owned = num > 0;
    if (fuCatItemImage)
        fuCatItemImage->SetColor(owned ? engine::Color::White() : engine::Color{0.5f, 0.5f, 0.5f, 1});
    if (fuCatItemLabelView) fuCatItemLabelView->SetActive(owned);
    if (fuCatItemLabelText) fuCatItemLabelText->SetText(std::to_string(num));
    if (labelNameView) labelNameView->SetColor(owned ? Rgb(254, 224, 183) : Rgb(225, 225, 225));
    if (fuCatItemTitleText) fuCatItemTitleText->SetColor(owned ? Rgb(153, 32, 0) : Rgb(153, 153, 153));
}

// ---- page ----

void CashProfitMainPage::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("starArray", starArray);
    v("stars", stars);
}

void CashProfitMainPage::InitUIComponents() {
    engine::SceneObject* root = Owner();
    btnBack = FindComponent<engine::Button>(root, "BtnBack");
    btnIntroPlay = FindComponent<engine::Button>(root, "BtnIntroPlay");
    btnIntroMore = FindComponent<engine::Button>(root, "BtnIntroMore");
    iconIntro = FindComponent<engine::Button>(root, "IconIntro");
    btnFuCatMerge = FindComponent<engine::Button>(root, "BtnFuCatMerge");
    myProfitContainer = Named(root, "MyProfitContainer");
    todayProfitContainer = Named(root, "TodayProfitContainer");
    msgMyProfitToday = FindComponent<engine::Text>(root, "MsgMyProfitToday");
    msgMyProfitTotalCash = FindComponent<engine::Text>(root, "MsgMyProfitTotalCash");
    msgMyProfitDuration = FindComponent<engine::Text>(root, "MsgMyProfitDuration");
    titleTodayProfitCat = FindComponent<engine::Text>(root, "TitleTodayProfitCat");
    msgTodayProfitCat = FindComponent<engine::Text>(root, "MsgTodayProfitCat");
    msgProfitProgressBar = FindComponent<engine::Text>(root, "MsgProfitProgressBar");
    profitSlider = FindComponent<engine::Slider>(root, "ProfitSlider");
    if (profitSlider) {
        // The slider is a display the player cannot drag. Its 0 to 100 range matches the
        // percentage computed in UpdateProfitProgress.
        profitSlider->SetInteractable(false);
        profitSlider->SetMinValue(0);
        profitSlider->SetMaxValue(100);
    }
    taskContainer = RectNamed(root, "TaskContainer");
    taskListContainer = RectNamed(root, "TaskListContainer");
    fuCatContainer = RectNamed(root, "FuCatContainer");
    fuCatList = RectNamed(root, "FuCatList");
    mainContainer = RectNamed(root, "MainContainer");
    bg = RectNamed(root, "Bg");
    content = RectNamed(root, "Content");
    // Emptied first, so that a second set-up does not append to the old entries and shift the
    // indexes.
    taskItems.clear();
    taskItemBtns.clear();
    taskItemBtnTexts.clear();
    taskItemDescs.clear();
    // The order is that of MY_VISIBLE_TASK_IDS, not of the names. An entry is added to the four
    // lists even when a widget is missing, which keeps one index valid for all of them.
    for (const char* name : {"TaskItem3", "TaskItem1", "TaskItem2"}) {
        engine::SceneObject* item = Named(root, name);
        taskItems.emplace_back(item);
        engine::SceneObject* btn = Named(item, "TaskItemBtn");
        taskItemBtns.push_back(btn ? engine::Ref<engine::Button>(btn->GetComponent<engine::Button>())
                                   : engine::Ref<engine::Button>());
        taskItemBtnTexts.push_back(FindComponent<engine::Text>(btn, "Text"));
        taskItemDescs.push_back(FindComponent<engine::Text>(item, "TaskDesc"));
    }
    fuCatItemImages.clear();
    // Position i shows the cat type at position i of MY_FU_CAT_LIST.
    for (const char* name : {"FuCatItem1", "FuCatItem2", "FuCatItem3", "FuCatItem4", "FuCatItem5"})
        fuCatItemImages.push_back(FindComponent<FuCatItemUI>(root, name));

    BindClick(btnBack, this, &CashProfitMainPage::Close);
    BindClick(btnIntroPlay, [] { CashProfitController::GetInstance().ShowCashProfitRule("A"); });
    BindClick(btnIntroMore, [] { CashProfitController::GetInstance().ShowCashProfitRule("B"); });
    BindClick(iconIntro,
              [] { CashProfitController::GetInstance().ShowProfitIntroDialog("cash_profit_main"); });
    BindClick(btnFuCatMerge, this, &CashProfitMainPage::OnFuCatMergeClick);
    // Both listeners are registered with the page as owner, and DestroyUIComponents uses that to
    // remove them in one call.
    EventManager& events = EventManager::Instance();
    events.AddEventListener(
        BuildGameDefine::EVENT_CASH_PROFIT_REFRESH_INFO, [this] { UpdateUI(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_CASH_PROFIT_CHANGE_USER_EXP, [this] { UpdateUI(); }, this);
    // Has to come after the lookups above, since it writes into the widgets they found.
    UpdateUI();
    if (!starArray.empty() && starArray.front()) {
        // The first star's resting place is kept as the point that StarAnimation passes on for its
        // flight.
        engine::Vector3 p = starArray.front()->Owner()->GetTransform()->LocalPosition();
        center = {p.x, p.y};
    }
}

void CashProfitMainPage::DestroyUIComponents() {
    for (const auto& b : {btnBack, btnIntroPlay, btnIntroMore, iconIntro, btnFuCatMerge})
        if (b) b->onClick.RemoveAllListeners();
    for (const auto& b : taskItemBtns)
        if (b) b->onClick.RemoveAllListeners();
    EventManager::Instance().RemoveEventListeners(this);
}

void CashProfitMainPage::OnPreShow() {
    source = ParamGet<std::string>(paramData, "extra_source").value_or("");
    // Cached data goes up at once while the query runs. Before the widgets are set up there is
    // nothing to fill, and InitUIComponents does the first update itself.
    if (_componentsInited) UpdateUI();
    engine::Ref<CashProfitMainPage> self(this);
    // The result is not looked at: AfterQuery also runs after a failed query and then works with
    // what the controller has cached.
    CashProfitController::GetInstance().QueryInfo([self](bool, const std::optional<CashProfitInfo>&) {
        if (self) self->AfterQuery();
    });
    // Asked for early, so that the video task has a chance of finding its ad loaded.
    AdsHelper::RequestRewardAd(adRewardTu);
}

void CashProfitMainPage::Close() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

bool CashProfitMainPage::OwnsProfitBuilding() const {
    auto detail = CashProfitController::GetInstance().cashProfitDetailCache();
    return detail && detail->user_get_num > 0;
}

void CashProfitMainPage::UpdateUI() {
    UpdateTodayProfit();
    UpdateProfitProgress();
    UpdateTaskList();
    UpdateCats();
    // Comes last because it adds up the heights that the task and cat updates have just set.
    UpdateLayoutSize();
}

void CashProfitMainPage::UpdateTodayProfit() {
    auto detail = CashProfitController::GetInstance().cashProfitDetailCache();
    const bool owned = OwnsProfitBuilding();
    if (myProfitContainer) myProfitContainer->SetActive(owned);
    if (todayProfitContainer) todayProfitContainer->SetActive(!owned);
    // Being an owner implies that a detail exists, so it can be dereferenced here. An owner with
    // day count 0 has not been paid yet and gets the pending texts in the other branch.
    if (owned && detail->award_day_num != 0) {
        SetText(msgMyProfitToday,
                engine::Format::Compose("{0}元", StringUtils::CashMoneyToYuan(detail->award_today_amount)));
        SetText(msgMyProfitTotalCash,
                engine::Format::Compose("{0}元", StringUtils::CashMoneyToYuan(detail->award_total_amount)));
        // Days still to be paid: with a maximum of 30 and 12 already awarded, 18 are shown.
        SetText(msgMyProfitDuration, engine::Format::Compose("<color=#fa471b>{0}天</color>",
                                                             detail->max_award_day - detail->award_day_num));
    } else if (owned) {
        SetText(msgMyProfitToday, "待发放");
        SetText(msgMyProfitTotalCash, engine::Format::Compose("{0}元", StringUtils::CashMoneyToYuan(0)));
        SetText(msgMyProfitDuration, "<color=#fa471b>明日生效</color>");
    }
    SetText(titleTodayProfitCat,
            engine::Format::Compose("今日人均分红<color=#fa471b>{0}</color>元",
                                    StringUtils::CashMoneyToYuan(detail ? detail->award_today_amount : 0)));
    SetText(msgTodayProfitCat,
            engine::Format::Compose("已出分红楼 {0}/{1}", detail ? detail->current_profit_cat_num : 0,
                                    detail ? detail->total_profit_cat_num : 0));
}

void CashProfitMainPage::UpdateProfitProgress() {
    if (!profitSlider) return;
    engine::Slider* slider = profitSlider.Get();
    // A refresh can arrive while the bar is still moving. The old tween is stopped so that two of
    // them do not pull at the same slider.
    engine::TweenManager::Kill(slider);
    // Experience is held in hundredths of a percent: 2550 is 25.5 percent, and 10000 fills the
    // bar.
    const float to = static_cast<float>(CashProfitController::GetInstance().userExpCache()) / 100.0f;
    engine::Ref<engine::Slider> s(slider);
    engine::Ref<engine::Text> label = msgProfitProgressBar;
    auto show = [s, label](float v) {
        if (s) s->SetValue(v);
        if (label)
            label->SetText(
                engine::Format::Compose("已解锁{0:N1}%<color=#333333>解锁后必得分红楼</color>", v));
    };
    // Writes the label at once from the bar's current value; otherwise it would keep its old text
    // during the 0.2 second delay.
    show(slider->Value());
    engine::Tweens::To([s] { return s ? s->Value() : 0.0f; }, show, to, 1.0f, slider).SetDelay(0.2f);
}

// Matches the visible task ids with the controller's tasks, hides rows without a task, and sizes
// the list to the rows left. The video row also depends on the daily limit and disappears once its
// experience is used up.
void CashProfitMainPage::UpdateTaskList() {
    auto tasks = CashProfitController::GetInstance().cashProfitTasks();
    const auto& ids = CashProfitApi::MY_VISIBLE_TASK_IDS;
    int shown = 0;
    for (size_t i = 0; i < ids.size() && i < taskItemBtns.size(); ++i) {
        const CashProfitTask* task = nullptr;
        if (tasks)
            for (const auto& t : *tasks)
                if (t.task_id == ids[i]) {
                    task = &t;
                    break;
                }
        engine::Button* btn = taskItemBtns[i].Get();
        if (task && btn) {
            // This method runs on each refresh. Without removing the old handler first, one tap
            // would trigger the task several times.
            btn->onClick.RemoveAllListeners();
            BindClick(btn, this, [id = ids[i]](CashProfitMainPage& page) { page.OnTaskClick(id); });
        }
        const bool isVideo = ids[i] == CashProfitApi::TASK_ID_VIDEO;
        if (engine::SceneObject* item = i < taskItems.size() ? taskItems[i].Get() : nullptr) {
            const bool visible = task && (!isVideo || task->current_add_exp < task->max_add_exp);
            item->SetActive(visible);
            shown += visible;
        }
        if (task && isVideo) {
            // Every rewarded video of the game counts toward the server's daily limit, not only the videos
            // of this page: the server's count decides as well, so a video is offered only while the
            // server will still take it.
            const std::string& key = TaskHelper::KEY_CASH_PROFIT_TASK_VIDEO;
            const bool enabled = TaskHelper::EnableDoTask(key) && task->EnableTodayDo();
            SetText(taskItemBtnTexts[i], enabled ? "加速" : "明日再来");
            if (btn) btn->SetInteractable(enabled);
            // The server's limit is used if it has one, else the local total.
            const int total = task->max_do_num > 0 ? task->max_do_num : TaskHelper::GetTaskTotal(key);
            // The higher count wins, since either side may lag behind. With a limit of 5, 2 videos
            // on the server and 3 counted locally, the text reads 3/5; a count above the limit is
            // cut to it.
            const int done = std::max(task->today_do_num, TaskHelper::GetTaskProgress(key));
            SetText(taskItemDescs[i],
                    engine::Format::Compose("每天最多{0}次 ({1}/{0})", total, std::min(total, done)));
        }
    }
    // Three rows give 384 + 60 + 148 = 592. With no row the gap is still counted once, which gives
    // 168.
    const float h = static_cast<float>(shown * 128 + std::max(shown, 1) * 20 + 148);
    SetSize(taskListContainer, 670, h);
    SetSize(taskContainer, 670, h + 289.16f);
}

void CashProfitMainPage::OnTaskClick(const std::string& taskId) {
    if (taskId == CashProfitApi::TASK_ID_UNLOCK_NEW_WORKER) {
        // The worker and floor tasks are done in the tower itself, so the page simply gets out of
        // the way.
        Close();
        Usager::Record("MoneyBuild_Task_Click", {KeyValuePairExt::Paired("task", "merge")});
    } else if (taskId == CashProfitApi::TASK_ID_UNLOCK_NEW_FLOOR) {
        Close();
        Usager::Record("MoneyBuild_Task_Click", {KeyValuePairExt::Paired("task", "build")});
    } else if (taskId == CashProfitApi::TASK_ID_VIDEO) {
        engine::Ref<CashProfitMainPage> self(this);
        AdsHelper::ShowSimpleRewardAd(adRewardTu, [self] {
            // The local count goes up as soon as the ad reports back, before the server has
            // answered, and is counted even if the page has been closed.
            TaskHelper::ToggleTaskProgress(TaskHelper::KEY_CASH_PROFIT_TASK_VIDEO);
            if (self) self->UpdateTaskList();
            // The ad's own report raises the progress: the player hears of it once the server took it.
            CashProfitController::GetInstance().WatchNextTaskResult(
                CashProfitApi::TASK_ID_VIDEO, [self](bool raised) {
                    if (!raised) {
                        UIManager::GetInstance().ShowToastBox("请求失败，稍后再试", 2);
                        return;
                    }
                    // The stars need the page, but the messages do not, so they appear even after
                    // it is closed.
                    if (self) self->StarAnimation();
                    UIManager::GetInstance().ShowToastBox("分红进度已增加", 2);
                });
        });
        // Records the tap itself, whether or not the ad is watched to its end.
        Usager::Record("MoneyBuild_Task_Click", {KeyValuePairExt::Paired("task", "video")});
    }
}

void CashProfitMainPage::UpdateCats() {
    auto cats = CashProfitController::GetInstance().cashProfitFuCats();
    const auto& types = CashProfitApi::MY_FU_CAT_LIST;
    int owned = 0;
    for (size_t i = 0; i < types.size(); ++i) {
        int num = 0;
        if (cats)
            for (const auto& c : *cats)
                if (c.cat_type == types[i]) {
                    num = c.get_num;
                    break;
                }
        if (i < fuCatItemImages.size() && fuCatItemImages[i]) fuCatItemImages[i]->UpdateNum(num);
        // Counts kinds, not pieces: five cats of one type add 1.
        owned += num > 0;
    }
    // Merging takes five different kinds. Its button adds 120 to the height of the list and of the
    // container around it.
    const bool full = owned > 4;
    if (btnFuCatMerge) btnFuCatMerge->Owner()->SetActive(full);
    SetSize(fuCatList, 670, full ? 396 : 276);
    SetSize(fuCatContainer, 670, full ? 479 : 359);
}

void CashProfitMainPage::UpdateLayoutSize() {
    // An owner with three task rows and no merge button gets 682.14 + 881.16 + 15 + 359 + 15 =
    // 1952.3, and the scrolled content is 382 taller at 2334.3.
    const float base =
        (OwnsProfitBuilding() ? 682.14f : 654.14f) + Height(taskContainer) + 15 + Height(fuCatContainer) + 15;
    SetSize(mainContainer, 0, base);
    SetSize(bg, 0, base);
    SetSize(content, 0, base + 382);
}

void CashProfitMainPage::OnFuCatMergeClick() {
    // The reply touches just the controller and UIManager, so it needs no reference to the page,
    // which may be closed by then.
    CashProfitApi::ConvertProfitCat(CashProfitApi::CONVERT_SOURCE_COMPOUND_CATS, [](bool ok) {
        if (ok)
            CashProfitController::GetInstance().ShowProfitCatConvertDialog("worker");
        else
            UIManager::GetInstance().ShowToastBox("合成失败，请重试", 2);
    });
}

void CashProfitMainPage::StarAnimation() {
    // Here the progress is a fraction, unlike the percentage used for the slider: 2550 becomes
    // 0.255.
    const float progress = static_cast<float>(CashProfitController::GetInstance().userExpCache()) / 10000.0f;
    FlyProgressStars(starArray, stars.Get(), center, -50, 50, -20, 20, progress);
}

// Runs after the query so that both the conversion and the report are based on the latest cached
// figures.
void CashProfitMainPage::AfterQuery() {
    CashProfitController& c = CashProfitController::GetInstance();
    const float p = static_cast<float>(c.userExpCache()) / 100.0f;
    // Reached at 10000 experience. A failed conversion is passed over without a message, as the
    // player did not ask for it; showing the page again makes another attempt.
    if (p >= 100) {
        CashProfitApi::ConvertProfitCat(CashProfitApi::CONVERT_SOURCE_USER_EXP, [](bool ok) {
            if (ok) CashProfitController::GetInstance().ShowProfitCatConvertDialog("progress");
        });
    }
    int owned = 0;
    if (auto cats = c.cashProfitFuCats())
        for (const auto& cat : *cats) owned += cat.get_num > 0;
    // Reports the percentage, the number of different cats owned and the source that OnPreShow
    // took from the parameters.
    Usager::Record("MoneyBuild_Page_Show",
                   {KeyValuePairExt::Paired("progress", p), KeyValuePairExt::Paired("worker", owned),
                    KeyValuePairExt::Paired("source", source)});
}

}  // namespace game
