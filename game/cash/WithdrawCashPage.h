#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/scene/Field.h"
#include "engine/scene/Ref.h"
#include "game/cash/CashRecords.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

class MoneyActiveValue;

// The payout channel shown.
enum class PayType { ali = 0, wechat = 1 };

// The withdraw page: balance and active value, scrolling notices, the channel switch, the two option
// lists of the chosen channel, the profit-cat line and the withdraw button. It renders the cached
// withdraw information whenever the server's answer arrives, and asks once more when it closes.
class WithdrawCashPage : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_WITHDRAW_CASH_PAGE;

    // Set in the template.
    engine::Ref<engine::SceneObject> moneyActive;      // carries MoneyActiveValue
    engine::Ref<engine::SceneObject> cashType;         // carries WithdrawCashType
    engine::Ref<engine::SceneObject> cashValue;        // carries WithdrawCashValue
    engine::Ref<engine::SceneObject> signCashValue;    // carries WithdrawSignCashValue
    engine::Ref<engine::SceneObject> cashProfitValue;  // carries WithdrawCashProfitValue
    engine::Ref<engine::SceneObject> scrollContent;
    engine::Ref<engine::SceneObject> bottomBar;
    // The buttons wired to BackButtonClick, WithdrawCashButtonClick and CashDetailRuleClick.
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> withdrawButton;
    engine::Ref<engine::Button> ruleButton;

    PayType currentType = PayType::wechat;
    std::optional<CashWithdrawInfo> cashWithdrawInfo;
    std::optional<CashWithdrawGood> currentGood;
    engine::Ref<MoneyActiveValue> moneyActiveValue;

    static void ShowWithdrawCashPage();
    static void CloseWithdrawCashPage();

    void BackButtonClick();
    void WithdrawCashButtonClick();
    void CashDetailRuleClick();

    // Renders everything from the cache.
    void CashInfoSuccess();
    void OnRefreshCashAmount();
    void OnRefreshCashTicketNum();
    void VideoActiveChange();
    void OnRefreshCashProfitInfo();
    // Rebuilds both lists for currentType.
    void UpdateCashValue();
    void UpdateCashProfitValue();

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void OnShow() override;
    void OnClose(bool back) override;

private:
    void SelectGood(const CashWithdrawGood& good, bool fromSignList);
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::PayType> {
    static constexpr std::pair<const char*, game::PayType> values[] = {{"ali", game::PayType::ali},
                                                                       {"wechat", game::PayType::wechat}};
};
}  // namespace engine
