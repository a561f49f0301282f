#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class BuildGameCashProfitUI;

// What a fu-cat draw gave: a fu-cat (with a way to the main page) or the merged worker's coins; the
// progress panel only after a top-level merge.
class CashProfitMergeResultAleartUI : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_CASH_PROFIT_MERGE_RESULT;

    engine::Ref<engine::Button> closeBtn;                            // "Panel/CloseBtn"
    engine::Ref<engine::Button> gotoBtn;                             // "Panel/GotoBtn"
    engine::Ref<engine::Button> confirmBtn;                          // "Panel/ConfirmBtn"
    engine::Ref<engine::Text> titleText;                             // "Panel/Title"
    engine::Ref<engine::Text> tipText;                               // "Panel/Tip"
    engine::Ref<engine::Image> workerImage;                          // "Panel/Worker"
    engine::Ref<engine::SceneObject> moneyGo;                        // "Panel/Money"
    std::vector<std::shared_ptr<engine::Sprite>> cashProfitSprites;  // set in the template
    engine::Ref<BuildGameCashProfitUI> cashProfit;                   // set in the template
    std::map<std::string, std::shared_ptr<engine::Sprite>> cashProfitSpriteDic;

    bool resultWorker = false;
    std::string awardType;
    std::string coinsText;
    std::string level;

    // The parameters travel as texts: "True"/"False", the float and the int in decimal.
    static void ShowCashProfitMergeResult(bool resultWorker, const std::string& awardType, float bonusValue,
                                          const std::string& coinsText, int level);

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;
    void OnPreShow() override;
    void OnGotoClick();

protected:
    void InitUIComponents() override;
};

// A notice of the profit cat opened with {"source": source}: one button closes it; showing it records
// its usage event.
class CashProfitSourceDialog : public UIWindow {
public:
    std::string source;
    void OnShow() override;

protected:
    virtual const std::string& Id() const = 0;
    virtual const char* CloseButtonName() const = 0;
    virtual void RecordShow() const = 0;
    static void Open(const std::string& id, const std::string& source);
    void InitUIComponents() override;
    void DestroyUIComponents() override;

private:
    int listener_ = 0;
};

// Confirms that a full progress ("progress") or a full fu-cat set ("worker") was turned in.
class CashProfitCatConvertDialog : public CashProfitSourceDialog {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_CASH_PROFIT_CAT_CONVERT;
    static void ShowProfitCatConvertDialog(const std::string& source) { Open(DialogId, source); }

protected:
    const std::string& Id() const override { return DialogId; }
    const char* CloseButtonName() const override { return "BtnConfirm"; }
    void RecordShow() const override;
};

// How the progress is earned.
class CashProfitIntroDialog : public CashProfitSourceDialog {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_CASH_PROFIT_INTRO;
    static void ShowIntroDialog(const std::string& source) { Open(DialogId, source); }

protected:
    const std::string& Id() const override { return DialogId; }
    const char* CloseButtonName() const override { return "BtnClose"; }
    void RecordShow() const override;
};

}  // namespace game
