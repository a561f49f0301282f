#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/framework/UIWindow.h"
#include "game/merge/BuffDataModel.h"
#include "game/platform/AdsConst.h"
#include "game/tower/MainUI.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The family of the two buff dialogs (auto-merge and double income): the buff explained while it is
// off or its time left while it runs, an activation button that is free for the first activation of a
// local day and needs a rewarded ad after that, a turning light, and an optional native ad under the
// panel. The members differ only in their Settings.
class BuffAlertUI : public UIWindow {
public:
    static constexpr int NativeAdId = AdsConst::Ad_Native;
    static constexpr float RefreshInterval = 0.3f;
    static constexpr float PanelRestY = 50.0f;
    static constexpr float PanelAdY = 220.0f;

    // What tells the two dialogs apart.
    struct Settings {
        std::string dialogId;
        BuffType buff = BuffType::AutoMerge;
        std::string defContentFormat;  // {0}: the minutes one activation adds
        std::string runningFormat;     // {0}: the time left
        int adId = 0;
        std::string showUsage;
        std::string buttonUsage;
        std::string closeUsage;
        std::function<void()> recordTask;
        std::string toast;
        BtnFly fly = BtnFly::autoMerge;
    };

    // Set in the template.
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Button> sureButton;
    engine::Ref<engine::Image> lightImage;
    engine::Ref<engine::Image> adImage;
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::RectTransform> adArea;
    engine::Ref<engine::Button> closeButton;  // runs CloseButtonClick

    float _timer = 0;
    engine::Ref<engine::Text> _sureButtonText;
    std::string _defContent;
    std::string _defText;
    bool hasAd = false;

    virtual const Settings& GetSettings() const = 0;

    void UpdateViewData();
    void HasAdShowAd();
    void AddReward();
    void CloseButtonClick();

    void OnShow() override;
    void OnClose(bool back) override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    // The activation button.
    void Activate();

private:
    bool BuffRunning() const;
    int Minutes() const;
};

}  // namespace game
