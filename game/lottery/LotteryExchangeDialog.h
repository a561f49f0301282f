#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class InputField;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The redeem form of a prize whose fragments are complete: name, ID card number, phone number and
// postal address, checked, shown once more for confirmation, then sent. One redeem at a time: while one
// is in flight the confirmation's button refuses another. Success closes the form; a failure is toasted and
// leaves the confirmation shown. Every close sends "Event:LotteryDialogDismiss".
class LotteryExchangeDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_LOTTERY_EXCHANGE;
    static constexpr int64_t kAntiShakeMs = 1000;

    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::InputField> nameInput;
    engine::Ref<engine::InputField> idCardInput;
    engine::Ref<engine::InputField> iphoneInput;
    engine::Ref<engine::InputField> addressInput;
    engine::Ref<engine::SceneObject> checkPanel;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> idCardText;
    engine::Ref<engine::Text> iphoneText;
    engine::Ref<engine::Text> addressText;
    engine::Ref<engine::Button> checkConfirmBtn;
    engine::Ref<engine::Button> checkChangeBtn;
    std::string award_type;
    std::string source;

    void OnBackBtnClick();
    void OnConfirmBtnClick();
    void OnCheckConfirmBtnClick();
    void OnCheckChangeBtnClick();
    // Exactly eleven ASCII digits.
    static bool IsPhoneNumber(const std::string& strInput);
    void ShowCheckPanel();
    void HideCheckPanel();
    bool Redeeming() const { return redeeming_; }

    void Awake() override;

protected:
    void InitUIComponents() override;
    void OnPreShow() override;
    void OnShow() override;
    void OnClose(bool back) override;

private:
    void OnRedeemAnswer(bool ok, int code, const std::string& outcome);

    bool redeeming_ = false;
};

}  // namespace game
