#include "game/cash/CashProfitController.h"

#include "engine/io/Settings.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/net/JsonMapper.h"
#include "game/tower/BuildGameDefine.h"

namespace game {

CashProfitController& CashProfitController::GetInstance() {
    static CashProfitController instance;
    return instance;
}

int CashProfitController::userExpCache() const {
    return engine::Settings::GetInt(KEY_CASH_PROFIT_USER_EXP_CACHE, 0);
}

void CashProfitController::SetUserExpCache(int exp) {
    engine::Settings::SetInt(KEY_CASH_PROFIT_USER_EXP_CACHE, exp);
}

std::optional<CashProfitDetail> CashProfitController::cashProfitDetailCache() const {
    std::string text = engine::Settings::GetString(KEY_CASH_PROFIT_DETAIL_CACHE);
    if (text.empty()) return std::nullopt;
    JsonErrors errors;
    return JsonMapper::Parse<CashProfitDetail>(text, errors);
}

void CashProfitController::SetCashProfitDetailCache(const std::optional<CashProfitDetail>& detail) {
    if (!detail) return;
    engine::Settings::SetString(KEY_CASH_PROFIT_DETAIL_CACHE, JsonMapper::Write(*detail).dump());
}

void CashProfitController::ShowCashProfitMainPage(const std::string& source) {
    ParamMap param{{"extra_source", source}};
    UIManager::GetInstance().ShowDialog(BuildGameDefine::CASH_PROFIT_MAIN_PAGE, param, true);
}

}  // namespace game
