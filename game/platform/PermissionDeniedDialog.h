#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Explains a permission refused for good and offers the app's system settings page
// ("ALertUI/PermissionDeniedDialog"; children "Title", "Msg", "BtnOk", "BtnCancel").
class PermissionDeniedDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_PERMISSION_DENIED;

    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::Text> titleView;
    engine::Ref<engine::Text> msgView;
    std::string title;
    std::string msg;

    // Cached, with {"extra_title": title, "extra_msg": msg}.
    static void Show(const std::string& title, const std::string& msg);

    void OnBtnOk();
    void OnBtnCancel();

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;
    void OnShow() override;

private:
    int okListener_ = 0;
    int cancelListener_ = 0;
};

}  // namespace game
