/*
 * Connects four toggles to the music, sound, push and reminder settings. InitUIComponents attaches
 * the handlers, and OnShow loads the current values into the toggles without firing them. Each
 * handler passes a change on to the owner of the setting, so the view keeps no copy of its own.
 */
#include "game/tower/SettingSwitchView.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/SoundManager.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/PushController.h"
#include "game/platform/RouteHelper.h"
#include "game/platform/Usager.h"

namespace game {

void SettingSwitchView::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("tMusic", tMusic);
    v("tSound", tSound);
    v("tPush", tPush);
    v("tRemind", tRemind);
    v("remindObject", remindObject);
    v("closeButton", closeButton);
}

void SettingSwitchView::InitUIComponents() {
    // The reminder row appears only while the welfare centre is switched off.
    if (remindObject) remindObject->SetActive(!ABHelper::EnableWelfareCenter());
    if (tMusic) tMusic->onValueChanged.AddListener([this](bool v) { OnMusicChanged(v); });
    if (tSound) tSound->onValueChanged.AddListener([this](bool v) { OnSoundChanged(v); });
    if (tPush) tPush->onValueChanged.AddListener([this](bool v) { OnPushToggleClick(v); });
    if (tRemind) tRemind->onValueChanged.AddListener([this](bool v) { OnRemindChanged(v); });
    BindClick(closeButton, this, &SettingSwitchView::CloseDialog);
}

// Values are set without notifying, since a plain set could run the change handlers and record
// clicks the player never made. With no sound manager, the music and sound toggles stay as they
// are.
void SettingSwitchView::OnShow() {
    SoundManager* sound = SoundManager::Instance();
    if (tMusic && sound) tMusic->SetIsOnWithoutNotify(sound->isMusic);
    if (tSound && sound) tSound->SetIsOnWithoutNotify(sound->isSound);
    if (tPush) tPush->SetIsOnWithoutNotify(PushController::IsOn());
    if (tRemind) tRemind->SetIsOnWithoutNotify(OutsideDialogController::IsOn());
}

void SettingSwitchView::OnMusicChanged(bool v) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) {
        engine::Log::Warning("SettingSwitchView: no sound manager");
        return;
    }
    sound->TurnMusic(v == sound->isMusic);
    // Read after TurnMusic, so the record carries the state the manager now holds and not the
    // toggle's value.
    Usager::Record("Setting_Music_Click", {KeyValuePairExt::Paired("type", sound->isMusic)});
}

void SettingSwitchView::OnSoundChanged(bool v) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) {
        engine::Log::Warning("SettingSwitchView: no sound manager");
        return;
    }
    sound->TurnSound(v == sound->isSound);
    Usager::Record("Setting_Sound_Click", {KeyValuePairExt::Paired("type", sound->isSound)});
}

void SettingSwitchView::OnRemindChanged(bool v) {
    OutsideDialogController::SetIsOn(v);
    // The setting is read back for the record, so it reports what was stored.
    Usager::Record("Settingpage_Remind_Click",
                   {KeyValuePairExt::Paired("record", OutsideDialogController::IsOn() ? "on" : "off")});
}

void SettingSwitchView::OnPushToggleClick(bool v) {
    if (!tPush) return;
    bool actual = PushController::IsOn();
    // Nothing to do when the setting already matches the toggle. Past this line the two differ, so
    // !actual equals v: with push off and the toggle moved to on, SetIsOn gets true.
    if (actual == v) return;
    PushController::SetIsOn(!actual);
    // A refusal of the Android side shows at once.
    tPush->SetIsOnWithoutNotify(PushController::IsOn());
}

void SettingSwitchView::CloseDialog() {
    // Closes by dialog id through UIManager, so the id must be the one this view was opened under.
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_MY_SETTING_SWITCH);
}

}  // namespace game
