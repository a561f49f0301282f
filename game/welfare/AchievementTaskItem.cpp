/*
 * Fills one task row and turns a tap on its button into a reward. SetItemData stores the task
 * model first, because the progress lookup, SetButtonState and the later tap all read that stored
 * copy. Progress and the rewarded state come from AchievemrntManager, while the counts beside the
 * bar come straight from the game logic the task type belongs to. The row draws what holds at the
 * time of the call, so after a change in the game it needs another SetItemData or SetButtonState.
 */
#include "game/welfare/AchievementTaskItem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIUtils.h"
#include "game/framework/WidgetUtils.h"
#include "game/merge/MergeGameLogic.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/GameManager.h"
#include "game/welfare/AchievementCompleteAlertUI.h"
#include "game/welfare/TaskManager.h"

namespace game {

namespace {

// Plain numbers for small counts, such as "3/5"; the coin task builds its own text with suffixes
// instead.
std::string Count(long long have, long long target) {
    return engine::Format::Compose("{0}/{1}", have, target);
}

}  // namespace

// callback and _model are left out, since they come from SetItemData and not from the template.
void AchievementTaskItem::Describe(engine::FieldVisitor& v) {
    v("progressBar", progressBar);
    v("leftImage", leftImage);
    v("titleText", titleText);
    v("progressText", progressText);
    v("moneyText", moneyText);
    v("moneyImage", moneyImage);
    v("rewardedText", rewardedText);
    v("rewardButton", rewardButton);
    v("workImage", workImage);
    v("rewardedSpr", rewardedSpr);
    v("buySpr", buySpr);
    v("rankingSpr", rankingSpr);
    v("moneySpr", moneySpr);
    v("buildingSpr", buildingSpr);
}

void AchievementTaskItem::Awake() {
    BindClick(rewardButton, this, &AchievementTaskItem::RewardButtonClick);
}

// One value of the progress is used for the ranking count, the bar and the button, so the three
// agree within a call.
void AchievementTaskItem::SetItemData(const AchiTaskModel& model, Callback cb) {
    _model = model;
    callback = std::move(cb);
    AchievemrntManager& achievements = AchievemrntManager::Instance();
    // A task without a type compares unequal here, so it takes the leftImage side.
    const bool worker = _model.type == AchiTaskType::UnlockWorker;
    SetShown(workImage, worker);
    SetShown(leftImage, !worker);
    const float p = achievements.GetAchiProgress(_model);
    const int t = _model.target;
    std::string count;
    std::shared_ptr<engine::Sprite> picture;
    BuildGameLogic& tower = BuildGameLogic::Instance();
    // Without a type the count stays empty and no picture is chosen; the progress is then 0, so
    // the button stays dead unless the task is already rewarded.
    if (_model.type) switch (*_model.type) {
            case AchiTaskType::UnlockWorker:
                count = Count(MergeGameLogic::Instance().DiscoverLevel(), t);
                // The worker's icon depends on the target level, so it is fetched from GameManager
                // and goes to workImage; picture stays null for this type.
                if (engine::Image* image = workImage.Get())
                    if (GameManager* game = GameManager::Instance())
                        image->SetSprite(game->GetWorkerIconWithLevel(t));
                break;
            case AchiTaskType::Buy:
                count = Count(TaskManager::Instance().GetBuyWorkerCount(), t);
                picture = buySpr;
                break;
            case AchiTaskType::Ranking:
                // A rank is reached or not, so the text is "1/1" or "0/1" and the target rank
                // isn't shown in it.
                count = engine::Format::Compose("{0}/1", p >= 1 ? "1" : "0");
                picture = rankingSpr;
                break;
            case AchiTaskType::Money:
                // The target is turned into a BigInteger so that both sides go through the same
                // suffix formatting.
                count = CurrencyManager::GetSuffix(tower.currency.coins) + "/" +
                        CurrencyManager::GetSuffix(BigInteger(t));
                picture = moneySpr;
                break;
            case AchiTaskType::UnlockBuilding:
                count = Count(tower.GetInBusinessFloorCount(), t);
                picture = buildingSpr;
                break;
        }
    if (picture)
        if (engine::Image* image = leftImage.Get()) image->SetSprite(picture);
    if (engine::Text* text = progressText.Get()) text->SetText(count);
    // Sets the bar without raising its change event, as this is a display update and not input by
    // the player.
    if (engine::Slider* bar = progressBar.Get()) bar->SetValueWithoutNotify(p);
    if (engine::Text* text = titleText.Get()) text->SetText(_model.title);
    if (engine::Text* text = moneyText.Get())
        text->SetText(std::string("+").append(CurrencyManager::GetSuffix(_model.reward)));
    SetButtonState(p);
}

// Has three outcomes: rewarded (mark shown, button dead), finished (button live) and unfinished
// (button dead, other tint). A progress of exactly 1 counts as finished.
void AchievementTaskItem::SetButtonState(float progress) {
    engine::Button* button = rewardButton.Get();
    engine::Image* buttonImage = button ? button->GetImage() : nullptr;
    // The record is asked before the progress, so a task whose reward was taken keeps its mark
    // even if its live value, such as the coins held, has since dropped below the target.
    if (AchievemrntManager::Instance().GetAchiTaskRewarded(_model.id)) {
        SetShown(moneyText, false);
        SetShown(rewardedText, true);
        if (button) button->SetInteractable(false);
        if (buttonImage) buttonImage->SetSprite(rewardedSpr);
        return;
    }
    SetShown(moneyText, true);
    SetShown(rewardedText, false);
    const bool done = progress >= 1;
    if (button) button->SetInteractable(done);
    // The amount, the coin picture and the button's image share one tint, so they change together
    // between finished and unfinished.
    const engine::Color tint = UIUtils::HexColor2Color(done ? "ffffff" : "ffffffb2");
    if (engine::Text* text = moneyText.Get()) text->SetColor(tint);
    if (engine::Image* image = moneyImage.Get()) image->SetColor(tint);
    if (buttonImage) buttonImage->SetColor(tint);
}

void AchievementTaskItem::RewardButtonClick() {
    AchievemrntManager& achievements = AchievemrntManager::Instance();
    // The button is only live for a finished task not rewarded yet; a stale tap takes nothing.
    if (achievements.GetAchiTaskRewarded(_model.id) || achievements.GetAchiProgress(_model) < 1) return;
    // Copied before the reward is handled, so the event reports the tapped task's type whatever
    // _model holds afterwards. The text is the raw one of the table row, empty without a row.
    const std::string type = _model.taskData ? _model.taskData->type : std::string();
    // With the switch on, a tap only opens the dialog and the reward is taken from there;
    // otherwise the single, undoubled reward is taken at once.
    if (ABHelper::IsAchiRewardGetAd())
        UIManager::GetInstance().ShowDialog(AchievementCompleteAlertUI::DialogId, _model, true);
    else
        TakeAchievementReward(_model, false);
    // Sent on both paths for an accepted tap, so with the dialog it records the click and not a
    // reward taken.
    Usager::Record("Title_Task_Click", {KeyValuePairExt::Paired("source", achievements.currentAchiId),
                                        KeyValuePairExt::Paired("task", type)});
}

}  // namespace game
