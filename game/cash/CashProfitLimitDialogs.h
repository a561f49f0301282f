#pragma once

#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/cash/CashProfitRecords.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// What the three time-limited award dialogs share: widgets found by path, the panel's height by the
// native-ad switch, the native ad 1000401 over "AdArea", and the show and close usage events (with
// "type" "sys" for the back key, else "btn").
class CashProfitLimitDialogBase : public UIWindow {
public:
    static constexpr int kNativeAdId = 1000401;

    engine::Ref<engine::Button> closeBtn;    // "Panel/CloseBtn"
    engine::Ref<engine::Button> confirmBtn;  // "Panel/ConfirmBtn"
    engine::Ref<engine::Text> tipText;       // "Panel/Tip"
    engine::Ref<engine::SceneObject> tipImageGo;
    engine::Ref<engine::RectTransform> adArea;
    engine::Ref<engine::SceneObject> panelRoot;

    void Awake() override;
    void OnPreShow() override;
    void OnShow() override;
    void OnClose(bool back) override;

protected:
    void InitUIComponents() override;
    virtual const std::string& Id() const = 0;
    virtual void ReadParams() = 0;
    virtual void RefreshUi() = 0;
    virtual std::string ShowEvent() const = 0;
    virtual std::string CloseEvent() const = 0;
    virtual std::string LevelText() const = 0;
    void CloseSelf();
    void HideNativeAd();
};

class CashProfitLimitLockedDialog : public CashProfitLimitDialogBase {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_CASH_PROFIT_LIMIT_LOCKED;
    int level = 0;

    static void ShowDialog(int level);

protected:
    const std::string& Id() const override { return DialogId; }
    void ReadParams() override;
    void RefreshUi() override;
    std::string ShowEvent() const override { return "Time_Money_Tips_Pop_Show"; }
    std::string CloseEvent() const override { return "Time_Money_Tips_Pop_Close"; }
    std::string LevelText() const override { return std::to_string(level); }
};

// Starts a level's countdown when it closes, by any means; the doubled award is granted outright when
// no video is offered, else earned by the rewarded ad 1000251.
class CashProfitLimitUnlockDialog : public CashProfitLimitDialogBase {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_CASH_PROFIT_LIMIT_UNLOCK;
    static constexpr int kRewardAdId = 1000251;

    engine::Ref<engine::Button> confirmBtnVideo;  // "Panel/ConfirmBtnVideo"
    engine::Ref<engine::Button> getBtn;           // "Panel/GetBtn"
    bool enableVideoAd = false;
    std::optional<LimitLevelAward> levelAward;
    bool enableDoubleAward = false;

    static void ShowDialog(bool enableVideoAd, const std::optional<LimitLevelAward>& levelAward);

    void Awake() override;
    void OnPreShow() override;
    void OnClose(bool back) override;
    void OnVideoBtnClick();

protected:
    void InitUIComponents() override;
    const std::string& Id() const override { return DialogId; }
    void ReadParams() override;
    void RefreshUi() override;
    std::string ShowEvent() const override { return "Time_Money_Get_Pop_Show"; }
    std::string CloseEvent() const override { return "Time_Money_Get_Pop_Close"; }
    std::string LevelText() const override;
};

class CashProfitLimitResultDialog : public CashProfitLimitDialogBase {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_CASH_PROFIT_LIMIT_RESULT;

    engine::Ref<engine::Text> numTipText;  // "Panel/NumTip"
    float cashYuan = 0;
    bool isLast = false;
    int nextLevel = 0;
    int doneLevel = 0;

    static void ShowDialog(float cashYuan, bool isLast, int nextLevel, int doneLevel);

    void Awake() override;
    void OnClose(bool back) override;

protected:
    const std::string& Id() const override { return DialogId; }
    void ReadParams() override;
    void RefreshUi() override;
    std::string ShowEvent() const override { return "Time_Money_Over_Pop_Show"; }
    std::string CloseEvent() const override { return "Time_Money_Over_Pop_Close"; }
    std::string LevelText() const override { return std::to_string(doneLevel); }
};

}  // namespace game
