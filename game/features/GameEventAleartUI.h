#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GameEventModel.h"
#include "game/framework/UIWindow.h"
#include "game/platform/AdsConst.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The random event: a main page with the story and two choices (the back key cannot leave it), then a
// result page that grants coins, takes coins or does nothing; a rewarded video doubles a gain or
// cancels a loss. Widgets are found by their paths under the window.
class GameEventAleartUI : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_GAME_EVENT;
    static constexpr int AdPlacement = AdsConst::Ad_Game_Event;
    static constexpr int NativeAdPlacement = 1000401;

    engine::Ref<engine::Text> mainTitleText;
    engine::Ref<engine::Text> mainDescText;
    engine::Ref<engine::Button> mainOption1Btn;
    engine::Ref<engine::Button> mainOption2Btn;
    engine::Ref<engine::Text> mainOption1Text;
    engine::Ref<engine::Text> mainOption2Text;
    engine::Ref<engine::Text> optionDescText;
    engine::Ref<engine::Button> optionCloseBtn;
    std::array<engine::Ref<engine::Button>, 3> optionBtnList;  // by resultBtn: none, reward, loss
    std::array<engine::Ref<engine::Image>, 2> iconTypeList;    // sudden event, rumour
    engine::Ref<engine::SceneObject> mainRoot;
    engine::Ref<engine::SceneObject> optionRoot;
    engine::Ref<engine::RectTransform> adArea;

    std::optional<GameEventModel> currentEvent;
    std::shared_ptr<const GameEventOptionsData> currentOption;  // none when its row is missing
    std::shared_ptr<const GameEventOptionsData> option1Data;
    std::shared_ptr<const GameEventOptionsData> option2Data;

    // The result page of the first or second choice (1 or 2).
    void ChooseOption(int index);
    // Applies the chosen result once per showing: a reward (doubled with video) or a loss (none with
    // video).
    void OptionReward(bool isVedio);
    // Result button 0 and the close button: the result without video, then close.
    void TakeWithoutVideo();
    // Result buttons 1 and 2: the video first; a failed video leaves the result page open.
    void TakeWithVideo();

    void OnPreShow() override;
    void OnClose(bool back) override;

protected:
    void InitUIComponents() override;

private:
    void FindWidgets();
    void ShowNativeAd();
    int EventTitle() const;

    bool found_ = false;
    bool rewarded_ = false;
    int chosenId_ = 0;
};

}  // namespace game
