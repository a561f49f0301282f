#include "game/features/MySettingNew.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/RealnameCertification.h"
#include "game/platform/UsageConst.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameDefine.h"

namespace game {

void MySettingNew::ShowSettingPage(const ParamMap& param) {
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_MY_SETTING_NEW, param, true);
}

void MySettingNew::CloseSettingPage() {
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_MY_SETTING_NEW);
}

void MySettingNew::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("btnClose", btnClose);
    v("btnRealname", btnRealname);
    v("btnAgreement", btnAgreement);
    v("btnAreement_b", btnAreement_b);
}

void MySettingNew::InitUIComponents() {
    if (btnClose) btnClose->onClick.AddListener([] { CloseSettingPage(); });
    if (btnRealname)
        btnRealname->onClick.AddListener([] {
            RealnameCertification::ShowCertificationUI();
            Usager::Record(UsageConst::SETTING_NAME_CLICK);
        });
    if (btnAgreement)
        btnAgreement->onClick.AddListener([] {
            Usager::Record(UsageConst::SETTING_USER_CLICK, {KeyValuePairExt::Paired("source", "enter")});
            UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_POLICY_AGREE, {}, true);
        });
    if (btnAreement_b)
        btnAreement_b->onClick.AddListener([] {
            Usager::Record(UsageConst::SETTING_PRIVACY_CLICK, {KeyValuePairExt::Paired("source", "enter")});
            UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_POLICY_AGREE, {}, true);
        });
    RefreshRealnameButton();
    engine::Ref<MySettingNew> self(this);
    certifiedListener_ = EventManager::Instance().AddEventListener(
        BuildGameDefine::EVEENT_REALNAME_CERTIFICATION_SUCC, std::function<void()>([self] {
            if (self) self->RefreshRealnameButton();
        }));
}

void MySettingNew::DestroyUIComponents() {
    if (certifiedListener_)
        EventManager::Instance().RemoveEventListener(BuildGameDefine::EVEENT_REALNAME_CERTIFICATION_SUCC,
                                                     certifiedListener_);
    certifiedListener_ = 0;
}

void MySettingNew::OnShow() {
    RefreshRealnameButton();
}

void MySettingNew::RefreshRealnameButton() {
    if (btnRealname) btnRealname->Owner()->SetActive(!RealnameCertification::RealNameCertifited());
}

}  // namespace game
