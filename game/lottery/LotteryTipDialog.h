#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The lucky draw's tip: no chances left, do tasks first, thanks for playing, fragments lacking, under
// maintenance. Three layouts, a big or small frame and a plain or video confirm button. It acts on
// nothing itself: confirm closes it and sends "Event:LotteryTipButtonClick" with its type, and every
// close sends "Event:LotteryDialogDismiss"; the lottery page does the rest.
class LotteryTipDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_LOTTERY_TIP;
    static constexpr float kMainWidth = 584;
    static constexpr float kBigHeight = 572;
    static constexpr float kSmallHeight = 392;

    engine::Ref<engine::RectTransform> mainRect;  // "Panel/Main"
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Button> confirmBtnVideo;
    engine::Ref<engine::Text> confirmBtnText;
    engine::Ref<engine::Text> confirmBtnVideoText;
    engine::Ref<engine::SceneObject> oneRoot;
    engine::Ref<engine::SceneObject> twoRoot;
    engine::Ref<engine::SceneObject> threeRoot;
    engine::Ref<engine::SceneObject> bigBg;
    engine::Ref<engine::SceneObject> smallBg;
    engine::Ref<engine::Text> oneTipText;
    engine::Ref<engine::Image> oneIconImage;
    engine::Ref<engine::Text> twoTipText;
    engine::Ref<engine::Text> twoTip21Text;
    engine::Ref<engine::Text> twoTip22Text;
    engine::Ref<engine::Text> threeTip1Text;
    engine::Ref<engine::Text> threeTip2Text;
    engine::Ref<engine::Text> threeTip3Text;
    engine::Ref<engine::Image> threeIconImage;
    std::shared_ptr<engine::Sprite> noChanceSprite;  // set in the template
    std::shared_ptr<engine::Sprite> thanksSprite;    // set in the template
    std::string source;
    std::string tipType;
    int tipExtra = 0;
    std::string imageUrl;
    bool btnBack = true;
    std::string tipTitleStr;
    std::string tipContentStr;

    void OnCloseBtnClick();
    void OnConfirmBtnClick();
    void OnConfirmBtnVideoClick();
    // The maintenance kinds record nothing.
    bool NeedRecord() const;
    void RecordClick(const std::string& action);
    void RefreshUI();
    void ShowOneRoot(const std::string& tipStr, const std::shared_ptr<engine::Sprite>& iconSprite);
    // Only "Tip1" when tip2Str is empty.
    void ShowTwoRoot(const std::string& tip1Str, const std::string& tip2Str);
    // The icon stays hidden until the picture of imageUrl has arrived.
    void ShowThreeRoot(const std::string& tip1Str, const std::string& tip2Str, const std::string& tip3Str,
                       const std::string& imageUrl);
    void SetMainState(bool isBig);
    void SetBtnState(bool needVideo, const std::string& btnText);

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void OnPreShow() override;
    void OnClose(bool back) override;
};

}  // namespace game
