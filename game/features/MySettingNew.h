#pragma once

#include "engine/scene/Ref.h"
#include "game/framework/ParamMap.h"
#include "game/framework/TEventDispatcher.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
}

namespace game {

// The settings page: its real-name entry (shown while the player is not certified) and its user-agreement
// and privacy entries, which open the policy page.
class MySettingNew : public UIWindow {
public:
    // Set in the template.
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnRealname;
    engine::Ref<engine::Button> btnAgreement;
    engine::Ref<engine::Button> btnAreement_b;

    // Opens "SettingUI/MySettingDialogNew" (cached) with the map; "extra_source" names the opener.
    static void ShowSettingPage(const ParamMap& param);
    // Closes "SettingUI/MySettingDialogNew"; nothing when it is not open.
    static void CloseSettingPage();

    void RefreshRealnameButton();
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;
    void OnShow() override;

private:
    ListenerId certifiedListener_ = 0;
};

}  // namespace game
