#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Text;
class Image;
class Sprite;
}  // namespace engine

namespace game {

// The generic message box: a title, a text, an optional icon, a confirm and a close button. Opened only
// through ShowNotice, cached under "NoticeUI"; every showing replaces texts, icon and callback.
class NoticeUI : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_NOTICE;

    // Set in the template.
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnComfirm;
    engine::Ref<engine::Text> title;  // the layout with icon
    engine::Ref<engine::Text> content;
    engine::Ref<engine::Text> contentNoImage;  // the layout without icon
    engine::Ref<engine::Text> titleNoImage;
    engine::Ref<engine::Image> mainIcon;

    // Runs after a confirm; none for this showing.
    std::function<void()> onComfirmCallBack;

    // Opens the notice with a map of "title", "content", and "icon" and "confirm" when given.
    static void ShowNotice(const std::string& title, const std::string& notice,
                           std::shared_ptr<engine::Sprite> mainIcon = nullptr,
                           std::function<void()> callback = nullptr);
    // The same with the texts of two text ids.
    static void ShowNotice(int title, int notice, std::shared_ptr<engine::Sprite> mainIcon = nullptr,
                           std::function<void()> callback = nullptr);
    // The notice that no rewarded video is ready: what a video button shows when its ad fails.
    static void ShowVideoNotReady();

    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void OnPreShow() override;
};

}  // namespace game
