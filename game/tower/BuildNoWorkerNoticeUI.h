#pragma once

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"
#include "game/tower/DialogRewardAd.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The notice that the next floor needs a worker level not discovered yet; it offers that worker for a
// rewarded ad. Parameter: the required worker level (an int, or its text).
class BuildNoWorkerNoticeUI : public UIWindow {
public:
    static constexpr int AdPlacement = 1000155;

    // Set in the template.
    engine::Ref<engine::Image> contentImage;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Button> btnGetWorker;  // calls GetWorkerClick
    engine::Ref<engine::Button> btnClose;
    int workerLevel = 0;

    void GetWorkerClick();
    // The worker of `workerLevel` onto the board (with the discovery dialog) or, with the board full,
    // into the waiting pool; then the toast, and the notice closes.
    void AddReward();

    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void OnShow() override;

private:
    DialogRewardAd rewardAd_;
};

}  // namespace game
