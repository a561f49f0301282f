/*
 * Congratulates the player on a place in the rich list, with a coin amount, a picture of the next
 * rival's asset and endless light and star animations. InitUIComponents starts the animations and
 * binds the buttons, while OnShow fills in the values. The check button closes this dialog and
 * opens RankingDialogNew with parameters that make it scroll to the row below the player.
 */
#include "game/features/RankingChangeAlertUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/GameUtils.h"
#include "game/framework/ParamMap.h"
#include "game/framework/SoundManager.h"
#include "game/framework/Spin.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {

constexpr float kLightTurnSeconds = 3.0f;
constexpr float kStarSeconds[] = {0.5f, 0.8f, 1.0f};

// Read afresh at each call, so the click and close events report the place at that moment, not the
// one held when the dialog opened.
int MyPlace() {
    return BuildGameLogic::Instance().ranking.MyRank();
}

void Pulse(engine::SceneObject* star, float seconds) {
    if (!star) return;
    engine::Transform* node = star->GetTransform();
    // An earlier endless tween on the node would fight the new one. It may also have stopped
    // halfway, so the scale goes back to 1 before the new tween starts from it.
    engine::TweenManager::Kill(node);
    node->SetLocalScale(1.0f);
    engine::Tweens::Scale(node, 0.0f, seconds)
        .SetEase(engine::Ease::InOutCirc)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace

void RankingChangeAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("tileText", tileText);
    v("moneyText", moneyText);
    v("lightImage", lightImage);
    v("star1", star1);
    v("star2", star2);
    v("star3", star3);
    v("laterButton", laterButton);
    v("checkButton", checkButton);
}

void RankingChangeAlertUI::InitUIComponents() {
    // Describe has no entry for this image, so it is looked up by name. Without a "House" the
    // reference stays empty and OnShow skips the picture.
    if (engine::SceneObject* house = GameUtils::DeepFindChild(Owner(), "House"))
        houseImage = house->GetComponent<engine::Image>();
    if (engine::Image* light = lightImage.Get()) SpinForever(light->GetTransform(), kLightTurnSeconds);
    Pulse(star1.Get(), kStarSeconds[0]);
    Pulse(star2.Get(), kStarSeconds[1]);
    Pulse(star3.Get(), kStarSeconds[2]);
    BindClick(laterButton, this, &RankingChangeAlertUI::RankingGetClick);
    BindClick(checkButton, this, &RankingChangeAlertUI::RankingGetDoubleClick);
}

void RankingChangeAlertUI::OnShow() {
    const int place = MyPlace();
    rewardCoin = WorkShopManager::Instance().GetBasePrice(MergeGameLogic::Instance().DiscoverLevel());
    if (engine::Text* t = tileText.Get()) t->SetText(engine::Format::Compose("恭喜进入富豪榜{0}名！", place));
    if (engine::Text* t = moneyText.Get())
        t->SetText(engine::Format::Compose("+{0}", CurrencyManager::GetSuffix(rewardCoin)));
    if (engine::Image* house = houseImage.Get()) {
        auto next = BuildGameLogic::Instance().ranking.GetRankingMyNext();
        GameManager* gm = GameManager::Instance();
        if (next && next->ranking && !next->ranking->image.empty() && gm) {
            gm->LoadRankingNeedAtlas();
            house->SetSprite(gm->GetBuyRewardIcon(next->ranking->image));
        } else {
            // Clears the picture when the player is last or the next row has no image, so that
            // none remains from an earlier showing.
            house->SetSprite(nullptr);
        }
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundManager::SOUND_KEY_HANDCLAP);
    Usager::Record("Ranking_Change_Show", {KeyValuePairExt::Paired("rank", place)});
}

void RankingChangeAlertUI::RankingGetClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
    Usager::Record("Ranking_Change_Pop_Click",
                   {KeyValuePairExt::Paired("btn", "later"), KeyValuePairExt::Paired("rank", MyPlace())});
}

void RankingChangeAlertUI::RankingGetDoubleClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
    const int place = MyPlace();
    Usager::Record("Ranking_Change_Pop_Click",
                   {KeyValuePairExt::Paired("btn", "check"), KeyValuePairExt::Paired("rank", place)});
    // The 1-based place serves as the list's 0-based row index and so points one row below the
    // player: at place 5 the player is row 4, and index 5 is the rival at place 6. It travels as
    // text because RankingDialogNew reads a std::string and parses it.
    ParamMap param{{"extra_source", std::string("RankingChangeAlertUI")}, {"index", std::to_string(place)}};
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_BUILD_GAME_RANKING_NEW, param, true);
}

void RankingChangeAlertUI::OnClose(bool back) {
    Usager::Record("Ranking_Change_Close", {KeyValuePairExt::Paired("rank", MyPlace()),
                                            KeyValuePairExt::Paired("type", back ? "sys" : "btn")});
}

}  // namespace game
