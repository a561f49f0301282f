/*
 * Runs the achievement dialog: a movable strip of all titles of the chain above the tasks of the
 * current one. InitUIComponents copies the current tasks and builds bare items from the templates;
 * the two refresh methods then fill them with data on each show and after each reward. A reward
 * that completes the title moves the chain on, and the items are rebuilt before they are
 * refreshed. The strip's positions come from two static functions that depend on their arguments
 * alone.
 */
#include "game/welfare/AchievementAlertUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/tower/GameManager.h"
#include "game/welfare/AchievementTaskItem.h"
#include "game/welfare/AchievementTopItem.h"

namespace game {

namespace {

// Three titles are in view at once; the strip moves by one title per slot.
constexpr int kTitlesInView = 3;
// Chain positions from 10 up share this slot. With twelve titles it is exactly the far end of the
// strip, since 12 - 3 = 9.
constexpr int kLastSlot = 9;

// The step between slots; 0 when the strip cannot move.
float StripStep(int n, float width) {
    // Negative because the strip moves left to show later titles. Twelve titles in a width of 900
    // give -900 / 9 = -100 per slot.
    return n > kTitlesInView ? -width / static_cast<float>(n - kTitlesInView) : 0.0f;
}

}  // namespace

void AchievementAlertUI::Show(const std::string& from) {
    ParamMap param{{"extra_from", from}};
    UIManager::GetInstance().ShowDialog(BuildGameDefine::ALERT_UI_ACHIEVEMENT, param, true);
}

// The first two titles leave the strip at the start; after that the slot is one less than the
// position, which keeps one earlier title in view. With n = 12 and width 900, a = 5 gives slot 4
// and -400. The clamp matters for short chains: n = 5 and a = 4 give slot 3 at -450 each, -1350,
// which is held at -900.
float AchievementAlertUI::StripPosition(int a, int n, float width) {
    const float step = StripStep(n, width);
    const int slot = a < 2 ? 0 : a < 10 ? a - 1 : kLastSlot;
    return std::clamp(step * static_cast<float>(slot), -width, 0.0f);
}

float AchievementAlertUI::StripMoveTarget(float x, bool left, int n, float width) {
    const float step = StripStep(n, width);
    // Also guards the division below, for a short chain as well as for a strip of zero width.
    if (step == 0) return 0;
    // Halves go to the even slot (the default rounding mode).
    const int current = static_cast<int>(std::nearbyint(x / step));
    // Position and step are both negative or zero, so the slot counts up to the right. With step
    // -100, x = -400 is slot 4: the right arrow gives -500 and the left one -300. At x = 0 the
    // left arrow gives slot -1, or +100, which the clamp turns back into 0.
    const int slot = std::abs(current) + (left ? -1 : 1);
    return std::clamp(step * static_cast<float>(slot), -width, 0.0f);
}

void AchievementAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("achiItem", achiItem);
    v("achiTopItem", achiTopItem);
    v("panelRect", panelRect);
    v("contentParent", contentParent);
    v("topContent", topContent);
    v("leftButton", leftButton);
    v("rightButton", rightButton);
    v("closeButton", closeButton);
}

void AchievementAlertUI::InitUIComponents() {
    engine::Ref<AchievementAlertUI> self(this);
    // The listener holds a Ref and tests it before use, so an event that finds the dialog gone
    // does nothing. It stays registered until OnDestroy, not just while the dialog is shown.
    rewardListener_ = EventManager::Instance().AddEventListener(
        BuildGameDefine::EVEENT_ACHIEVEMENT_REWARDED,
        [self] {
            if (self) self->OnAchievementRewarded();
        },
        this);
    BindClick(leftButton, this, [](AchievementAlertUI& dialog) { dialog.MoveButtonClick(true); });
    BindClick(rightButton, this, [](AchievementAlertUI& dialog) { dialog.MoveButtonClick(false); });
    BindClick(closeButton, this, &AchievementAlertUI::CloseButtonClick);
    // taskModels must be filled before BuildItems, which takes the number of task items from it.
    // It is a copy, so it has to be assigned again when the title changes.
    if (auto& current = AchievemrntManager::Instance().currentAchi) taskModels = current->achiTasks;
    if (GameManager* game = GameManager::Instance()) game->LoadAchiAtlas();
    // Read before RefreshTasks first resizes the panel; later the original height could no longer
    // be taken from it.
    if (engine::RectTransform* panel = panelRect.Get()) templateHeight_ = panel->Size().y;
    BuildItems();
}

void AchievementAlertUI::OnDestroy() {
    EventManager::Instance().RemoveEventListener(BuildGameDefine::EVEENT_ACHIEVEMENT_REWARDED,
                                                 rewardListener_);
    rewardListener_ = 0;
    UIWindow::OnDestroy();
}

void AchievementAlertUI::BuildItems() {
    // Appends copies to the given list without filling in data. A missing template or parent
    // builds nothing, and a failed copy ends the loop, so a list can be shorter than its data.
    auto build = [](engine::SceneObject* original, engine::RectTransform* parent, size_t count,
                    std::vector<engine::Ref<engine::SceneObject>>& into) {
        if (!original || !parent) return;
        for (size_t i = 0; i < count; ++i) {
            engine::SceneObject* copy = engine::SceneObject::Instantiate(original, parent->Owner());
            if (!copy) {
                engine::Log::Error("AchievementAlertUI: the item template '" + original->Name() +
                                   "' could not be copied");
                return;
            }
            copy->SetActive(true);
            copy->GetTransform()->SetLocalScale(1.0f);
            into.emplace_back(copy);
        }
    };
    build(achiItem.Get(), contentParent.Get(), taskModels.size(), _items);
    build(achiTopItem.Get(), topContent.Get(), AchievemrntManager::Instance().achiArray.size(), _topItems);
}

// Has to run before BuildItems on a title change, because that method only appends and the old
// title's items would remain.
void AchievementAlertUI::ClearItems() {
    for (auto& item : _items) engine::SceneObject::Destroy(item);
    for (auto& item : _topItems) engine::SceneObject::Destroy(item);
    _items.clear();
    _topItems.clear();
}

void AchievementAlertUI::OnShow() {
    from = ParamGet<std::string>(paramData, "extra_from").value_or("");
    RefreshTasks();
    RefreshTop();
    Usager::Record("Title_Page_Show",
                   {KeyValuePairExt::Paired("source", AchievemrntManager::Instance().currentAchiId),
                    KeyValuePairExt::Paired("from", from)});
}

void AchievementAlertUI::RefreshTasks() {
    if (_items.empty()) return;
    // Bounded by both lists, since a failed copy can leave fewer items than tasks.
    for (size_t k = 0; k < _items.size() && k < taskModels.size(); ++k)
        if (engine::SceneObject* item = _items[k].Get())
            if (auto* view = item->GetComponent<AchievementTaskItem>()) view->SetItemData(taskModels[k], {});
    // Other counts keep the template's height, also after a title of three.
    if (engine::RectTransform* panel = panelRect.Get())
        panel->SetSizeWithCurrentAnchors(false, taskModels.size() == 3 ? ThreeTasksHeight : templateHeight_);
}

float AchievementAlertUI::StripWidth() const {
    engine::RectTransform* strip = topContent.Get();
    return strip ? strip->GetRect().width : 0.0f;
}

void AchievementAlertUI::RefreshTop() {
    if (_topItems.empty()) return;
    AchievemrntManager& achievements = AchievemrntManager::Instance();
    const auto& chain = achievements.achiArray;
    // Stays 0 when no title in the chain has the current id, which puts the strip at its start.
    int a = 0;
    for (size_t k = 0; k < _topItems.size() && k < chain.size(); ++k) {
        if (chain[k]->id == achievements.currentAchiId) a = static_cast<int>(k);
        if (engine::SceneObject* item = _topItems[k].Get())
            if (auto* view = item->GetComponent<AchievementTopItem>()) view->SetItemData(*chain[k]);
    }
    engine::RectTransform* strip = topContent.Get();
    if (!strip) return;
    const float x = StripPosition(a, static_cast<int>(_topItems.size()), StripWidth());
    // A zero duration makes the strip jump instead of slide, after the delay. The target is worked
    // out now, from the width the strip has before the delay.
    engine::Tweens::AnchorPos(strip, {x, 0}, 0).SetDelay(StripDelay);
}

void AchievementAlertUI::MoveButtonClick(bool left) {
    engine::RectTransform* strip = topContent.Get();
    if (!strip) return;
    // Starts from where the strip really is, not from a remembered slot, so a tap during a running
    // move counts from the nearest slot.
    const float x =
        StripMoveTarget(strip->anchoredPosition.x, left, static_cast<int>(_topItems.size()), StripWidth());
    engine::Tweens::AnchorPos(strip, {x, 0}, StripMoveSeconds);
}

void AchievementAlertUI::CloseButtonClick() {
    Close(false);
}

void AchievementAlertUI::OnAchievementRewarded() {
    AchievemrntManager& achievements = AchievemrntManager::Instance();
    // True once the reward just taken was the last one open for this title. Other rewards skip the
    // rebuild and only refresh the existing items.
    if (achievements.GetCurrentAchiTasksComplete()) {
        achievements.SetNextAchiId();
        // At the end of the chain there may be no current title; an empty list then builds no task
        // items, and RefreshTasks returns early.
        taskModels =
            achievements.currentAchi ? achievements.currentAchi->achiTasks : std::vector<AchiTaskModel>{};
        ClearItems();
        BuildItems();
        CashProfitController::GetInstance().AddDoTask("cat_new_title");
    }
    RefreshTop();
    RefreshTasks();
}

}  // namespace game
