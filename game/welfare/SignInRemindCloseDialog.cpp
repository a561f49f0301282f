/*
 * Wires the two answers of the reminder question. Both close the dialog, and cancel first has
 * CalendarController remove the calendar events. The buttons are looked up by name when needed
 * instead of being kept as members.
 */
#include "game/welfare/SignInRemindCloseDialog.h"

#include <any>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/FindComponent.h"
#include "game/framework/GameUtils.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "game/framework/UIManager.h"
#include "game/platform/CalendarController.h"

namespace game {

namespace {

constexpr int64_t kAntiShakeMs = 1000;

}  // namespace

void SignInRemindCloseDialog::Show() {
    UIManager::GetInstance().ShowDialog(DialogId, std::any{}, true);
}

void SignInRemindCloseDialog::InitUIComponents() {
    // A template without the button is tolerated: its handler is then not attached.
    if (auto* ok = FindComponent<engine::Button>(Owner(), "BtnOk"))
        OnAntiShakeClickListener::AddAntiShakeListener(
            ok->onClick, [] { UIManager::GetInstance().CloseDialog(DialogId); }, kAntiShakeMs);
    if (auto* cancel = FindComponent<engine::Button>(Owner(), "BtnCancel"))
        OnAntiShakeClickListener::AddAntiShakeListener(
            cancel->onClick,
            [] {
                CalendarController::GetInstance().RemoveCalendarEvents();
                UIManager::GetInstance().CloseDialog(DialogId);
            },
            kAntiShakeMs);
}

// Finds the buttons again by the names used at setup, so a renamed button has to change in both
// places.
void SignInRemindCloseDialog::DestroyUIComponents() {
    for (const char* name : {"BtnOk", "BtnCancel"})
        if (auto* b = FindComponent<engine::Button>(Owner(), name)) b->onClick.RemoveAllListeners();
}

}  // namespace game
