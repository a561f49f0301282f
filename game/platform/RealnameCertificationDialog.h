#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game {

// Takes the player's full name and identity-card number (spaces removed, nothing else checked) and
// hands them to the anti-addiction SDK. Confirm is enabled while both fields hold text and no request is
// waiting for its answer; the answer reaches the dialog on the main thread: success toasts, closes and
// announces "RealnameCertification:CertificateSucc", a refusal toasts and keeps the input.
class RealnameCertificationDialog : public UIWindow {
public:
    static constexpr int kPolicyMode = 2;

    // Set in the template.
    engine::Ref<engine::InputField> ifName;
    engine::Ref<engine::InputField> ifID;
    engine::Ref<engine::Button> btnComfirm;
    engine::Ref<engine::Button> btnClose;

    void OnValueChanged(const std::string& arg);
    // The number is tested first; toasts the missing one when `showHint`.
    bool CheckDataOK(bool showHint);
    bool CheckDataOKOnInput();
    void BtnComfirm_OnClick();
    void BtnClose_OnClick();
    void RefreshUI();
    // A request is waiting for the SDK's answer.
    bool Requesting() const { return requesting_; }

    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;
    void OnShow() override;

private:
    std::string Name() const;
    std::string Id() const;
    void OnAuthResult(bool isAuth);
    void UpdateConfirm();

    bool requesting_ = false;
    int confirmListener_ = 0;
    int closeListener_ = 0;
    int nameListener_ = 0;
    int idListener_ = 0;
};

}  // namespace game
