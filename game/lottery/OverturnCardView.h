#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIWindow.h"
#include "game/platform/AdsConst.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class OverturnCard;
struct LotteryPrize;

// The flip-card page: three face-down cards. Start (free for the first game of the day, after a rewarded
// video later that day), a hand hops over the cards, the player picks one: the pick reports the lottery
// task "welfare_card" and plays one draw; the picked card shows the prize, the other two follow. Opened
// by the tower's card bubble without parameters and without caching; destroyed when it closes.
class OverturnCardView : public UIWindow {
public:
    static inline const std::string DialogId = BuildGameDefine::DIALOG_OVER_TURN_CARD;
    static constexpr int AdPlacement = AdsConst::Ad_Over_Turn_Card;
    static inline const std::string STEP_HOME = "home";
    static inline const std::string STEP_CHOOSE = "choose";
    static inline const std::string STEP_FINALLY = "finally";

    // Set in the template.
    engine::Ref<OverturnCard> card0;
    engine::Ref<OverturnCard> card1;
    engine::Ref<OverturnCard> card2;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Button> cancleButton;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Text> bottomText;
    engine::Ref<engine::Image> finger;
    engine::Ref<engine::Image> Bgimage;
    engine::Ref<engine::SceneObject> TouchArea;
    engine::Ref<engine::SceneObject> TouchAreaLeft;
    engine::Ref<engine::Image> luckImage;
    engine::Ref<engine::Text> luckText;
    engine::Ref<engine::SceneObject> topPop;
    engine::Ref<engine::Text> popText;
    engine::Ref<engine::Image> flyImage;
    engine::Ref<engine::Image> adImage;

    engine::Ref<OverturnCard> selectCard;
    std::vector<engine::Ref<OverturnCard>> cardArray;
    float fingerTime = 0;
    int fingerIndex = 0;
    int _currentNum = 0;
    bool fliping = false;  // a pick is being processed
    std::string _step = STEP_HOME;
    std::string overTurnDateKey = "overTurnDateKey";
    bool hasAd = true;  // the start needs a video

    void ButtonClick();
    void CancleButtonClick();
    void OkButtonClick();
    void FlipCard(int index);
    void PromotionComTask();
    void PromotionGetReward();
    void UpdateCardViewData(const LotteryPrize& prize);
    void SetUnSelectCardState(OverturnCard* selCard, bool mobile);
    void MovePeaceCard(OverturnCard* selCard);
    void AfterFlipCard(const LotteryPrize& prize);
    void AddReward();
    void MoveFinger();
    void PromotionClick();

    void Update(float dt) override;
    void OnShow() override;
    void OnClose(bool back) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;

private:
    void ClosePage();
    void FlyPrize(engine::Ref<OverturnCard> selCard);

    ListenerId lotteryClick_ = 0;
    // The task of this pick was reported and its draw failed: the next tap only draws again.
    bool taskReported_ = false;
};

}  // namespace game
