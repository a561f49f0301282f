#pragma once

#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "game/framework/UIMoudle.h"
#include "game/net/CommonConfig.h"

namespace engine {
class Button;
class SceneLoadOperation;
class SceneObject;
}  // namespace engine

namespace game {

class InfoView;

// The agreement screen of the scene "Title": the user agreement and the privacy policy must be accepted
// before the game scene opens. While it shows, "Game" loads in the background, held back; the consent
// button stores the accepted version, records the consent, starts the analytics service and lets the
// game scene activate (at once, or as soon as its load completes). Refusing keeps the player here.
class Agreement : public UIMoudle {
public:
    static inline const std::string KEY_AGREENMENT_AGREE = "KEY_AGREEMENT";
    static inline const std::string DISAGREE_TOAST = "您同意协议后才能使用Tovrina哦";

    // Set in the scene.
    engine::Ref<engine::SceneObject> panel;  // carries a CanvasGroup
    engine::Ref<InfoView> iv;
    engine::Ref<engine::Button> btnAgreementA;  // the user agreement
    engine::Ref<engine::Button> btnAgreementB;  // the privacy policy
    engine::Ref<engine::Button> btnDisagree;
    engine::Ref<engine::Button> btnAgree;

    std::string _agreeMent;  // HTML
    std::string _policy;     // HTML; a downloaded policy replaces the built-in one
    CommonConfig commonConfig;
    std::shared_ptr<engine::SceneLoadOperation> async;

    void BtnAgreementA_OnClick();
    void BtnAgreementB_OnClick();
    void BtnDisagree_OnClick();
    void BtnAgree_OnClick();

    // Loads the tower model and the atlases, starts the held load of "Game", waits one frame.
    engine::Routine LoadScence();

    // Creation: the panel's entrance, the texts, the configuration, the buttons.
    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override {}

private:
    bool agreed_ = false;
};

}  // namespace game
