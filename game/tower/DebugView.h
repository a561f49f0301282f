#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Field.h"
#include "engine/scene/Ref.h"
#include "game/framework/UIMoudle.h"

namespace engine {
class Button;
class InputField;
class SceneObject;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// The developer panel of the main screen, present only in the debug mode: without it the object hides on
// its first frame and nothing is wired. A toggle (revealed from the settings page) opens the controls:
// finish a construction, add coins, clear the tower, spawn workers, skip ads, open a withdraw-page address,
// switch the Android debug logs, try the messaging-app login.
class DebugView : public UIMoudle {
public:
    static constexpr int kQuickBuildLeftSeconds = 2;

    // The panel, or none.
    static DebugView* Instance() { return instance_.Get(); }

    // Set in the template.
    engine::Ref<engine::Toggle> tgOpen;
    engine::Ref<engine::SceneObject> debugView;
    engine::Ref<engine::Button> quickBuilding;
    engine::Ref<engine::Button> addMoney;
    engine::Ref<engine::Button> destoryBuilding;
    engine::Ref<engine::Button> spawnWorker;
    engine::Ref<engine::Button> disableAd;
    engine::Ref<engine::Button> webDebug;
    engine::Ref<engine::InputField> inputFieldWebDebug;
    bool isToggleVisible = false;

    void RevertToggleVisible();

    void onTGOpenChanged(bool on);
    void QuickBuild();
    void AddMoney();
    void DestoryBuilding();
    void SpawnWorker();
    void SwitchAd();
    // Opens the typed address in the withdraw web page only when it is https on the configured withdraw
    // host; anything else is refused with a log line.
    void WebDebug();
    void AndroidDebugClick();
    void AddWorkerClick();
    void WxLoginClick();

    // The typed address may be opened in the withdraw web page.
    static bool IsAllowedWithdrawAddress(const std::string& url);
    // The worker item "100" + the typed level in two digits, when the text is a whole number and the item
    // lies above 10000 and not beyond the shop's last worker; else none.
    static std::optional<int> WorkerIdFromInput(std::string_view input);
    // The same against a given last worker id.
    static std::optional<int> WorkerIdFromInput(std::string_view input, int lastWorkerId);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override {}

private:
    std::string InputText() const;
    void RefreshAdText();
    void ShowAndroidDebug(bool on);

    engine::Ref<engine::Text> androidDebugText_;
    bool androidDebug_ = false;

    static inline engine::Ref<DebugView> instance_;
};

}  // namespace game
