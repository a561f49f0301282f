#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"
#include "game/platform/AdsConst.h"
#include "game/redpacket/CommonInfo.h"

namespace engine {
class Button;
class SceneObject;
class Toggle;
}  // namespace engine

namespace game {

class EventArgs;
class ISignInItem;

// The daily sign-in week: seven day items, today's claim, make-up days by a rewarded video, and the
// calendar reminder switch. Claims go through the red-packet claim dialogs; a paid sign-in closes it.
class SignInListDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_SIGN_IN_LIST_NEW;
    static constexpr int ResignAdPlacement = AdsConst::Ad_RedPacketSignIn;
    static constexpr int NativeAdPlacement = AdsConst::Ad_Red_Native;
    static inline const std::string DENIED_TITLE = "您已禁止“Tovrina”日程表权限，导致开启提醒失败";
    static inline const std::string DENIED_MSG = "请在“设置-权限”中修改为“允许”";

    std::vector<ISignInItem*> signInItemList;  // children of this dialog
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Button> btnOkDisable;
    engine::Ref<engine::SceneObject> btnOkObject;
    engine::Ref<engine::SceneObject> btnOkDisableObject;
    engine::Ref<engine::Toggle> toggleRemind;
    std::optional<SignInfoDetail> todayDetail;
    bool hasRecordShow = false;
    std::optional<std::string> source;

    // Opens "ALertUI/SignInListNewDialog" (cached) with {"extra_source": source}.
    static void Show(const std::string& source);

    void OnBtnOk();
    void ProcessSignIn(const SignInfoDetail& detail);
    void OnRemindChanged(bool isOn);

    void OnShow() override;

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override;

private:
    void LoadData();
    void RefreshToggle();
    void RefreshCalendar();
    void ApplyRemind(bool isOn);
    // Both calendar permissions, then `onGranted`; the toggle follows the outcome either way.
    void CheckCalendarPermission(std::function<void()> onGranted);
    void OnGotRedPacketSuccess(const EventArgs* args);
};

}  // namespace game
