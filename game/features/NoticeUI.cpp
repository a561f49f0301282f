/*
 * Shows one reusable message box whose contents travel in a parameter map. ShowNotice packs texts,
 * icon and callback into the map and opens the dialog; OnPreShow unpacks them and picks the layout
 * with or without an icon. The confirm button closes the box and then runs the callback, while the
 * close button drops it.
 */
#include "game/features/NoticeUI.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/ParamMap.h"
#include "game/framework/ResManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"

namespace game {

void NoticeUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("btnClose", btnClose);
    v("btnComfirm", btnComfirm);
    v("title", title);
    v("content", content);
    v("contentNoImage", contentNoImage);
    v("titleNoImage", titleNoImage);
    v("mainIcon", mainIcon);
}

void NoticeUI::ShowNotice(const std::string& title, const std::string& notice,
                          std::shared_ptr<engine::Sprite> mainIcon, std::function<void()> callback) {
    ParamMap map;
    map["title"] = title;
    map["content"] = notice;
    // A null icon or empty callback leaves its key out of the map, which OnPreShow reads as not
    // given.
    if (mainIcon) map["icon"] = std::move(mainIcon);
    if (callback) map["confirm"] = std::move(callback);
    UIManager::GetInstance().ShowDialog(DialogId, std::move(map), true);
}

void NoticeUI::ShowNotice(int title, int notice, std::shared_ptr<engine::Sprite> mainIcon,
                          std::function<void()> callback) {
    ResManager& res = ResManager::Instance();
    // A text id without a string gives an empty text, and the box still opens.
    ShowNotice(res.GetString(title).value_or(""), res.GetString(notice).value_or(""), std::move(mainIcon),
               std::move(callback));
}

void NoticeUI::ShowVideoNotReady() {
    ShowNotice(BuildGameDefine::TEXT_ID_VIDEO_NOT_READY_TITLE, BuildGameDefine::TEXT_ID_VIDEO_NOT_READY);
}

void NoticeUI::InitUIComponents() {
    BindClick(btnClose, [] { UIManager::GetInstance().CloseDialog(DialogId); });
    BindClick(btnComfirm, this, [](NoticeUI& notice) {
        // The callback is copied and the box closed before it runs. If it opens another notice,
        // that showing replaces onComfirmCallBack, and a later close would shut the new box.
        std::function<void()> callback = notice.onComfirmCallBack;
        UIManager::GetInstance().CloseDialog(DialogId);
        if (callback) callback();
    });
}

// The cached window may still show the other layout, so all four labels are hidden before one pair
// is chosen.
void NoticeUI::OnPreShow() {
    SetShown(title, false);
    SetShown(content, false);
    SetShown(titleNoImage, false);
    SetShown(contentNoImage, false);

    auto icon = ParamGet<std::shared_ptr<engine::Sprite>>(paramData, "icon");
    // Both a missing key and a null pointer count as no icon.
    bool withIcon = icon && *icon;
    const engine::Ref<engine::Text>& titleLabel = withIcon ? title : titleNoImage;
    const engine::Ref<engine::Text>& contentLabel = withIcon ? content : contentNoImage;
    if (mainIcon) {
        if (withIcon) mainIcon->SetSprite(*icon);
        mainIcon->Owner()->SetActive(withIcon);
    }
    SetShown(titleLabel, true);
    SetShown(contentLabel, true);
    if (titleLabel) titleLabel->SetText(ParamGet<std::string>(paramData, "title").value_or(""));
    if (contentLabel) contentLabel->SetText(ParamGet<std::string>(paramData, "content").value_or(""));

    auto confirm = ParamGet<std::function<void()>>(paramData, "confirm");
    // Without a callback the member is cleared, so a confirm cannot run the one from an earlier
    // showing.
    onComfirmCallBack = confirm && *confirm ? *confirm : nullptr;
}

}  // namespace game
