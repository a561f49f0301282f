#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BigInteger.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// What the player got: a draw prize, the sign-in prize or the sign-in award. A "thanks" prize pays coins
// when it shows (the base price of the worker for sale times 2 to 5). Confirm closes it and sends
// "Event:LotteryTipButtonClick" with its type; every close sends "Event:LotteryDialogDismiss".
class LotteryGetRewardDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_LOTTERY_GET_REWARD;

    std::shared_ptr<engine::Sprite> coinSprite;  // set in the template
    // The prize pictures shown until (or instead of, when it cannot be fetched) the downloaded one: the
    // phone's and the television's fragments, a cash red packet, any other prize; set in the template.
    std::shared_ptr<engine::Sprite> mobileSprite;
    std::shared_ptr<engine::Sprite> tvSprite;
    std::shared_ptr<engine::Sprite> amountSprite;
    std::shared_ptr<engine::Sprite> prizeSprite;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Button> confirmBtnVideo;
    engine::Ref<engine::Text> confirmBtnText;
    engine::Ref<engine::Text> confirmBtnVideoText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Text> countText;  // "Panel/Count": how many fragments were won ("x2")
    std::string source;
    std::string titleInfo;
    std::string subTitleInfo;
    std::string imageUrl;
    std::string awardType;
    std::optional<float> awardNum;  // "award_num": the fragments won, given for a fragment prize
    std::string btnType;
    bool needVideo = false;
    std::string btnStr;
    BigInteger coinNum;

    void OnCloseBtnClick();
    void OnConfirmBtnClick();
    void OnConfirmBtnVideoClick();
    // The sign-in kinds record their own click events, not the prize ones.
    bool NeedRecord() const;
    void RecordClick(const std::string& action);
    void RefreshUI();
    // The local picture of an award type.
    std::shared_ptr<engine::Sprite> PrizeSprite(const std::string& type) const;

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void OnPreShow() override;
    void OnClose(bool back) override;
};

}  // namespace game
