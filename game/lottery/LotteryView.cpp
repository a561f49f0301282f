#include "game/lottery/LotteryView.h"

#include "engine/core/Clock.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/platform/StartTimeRecord.h"
#include "game/tower/BuildGameDefine.h"

namespace game {

void LotteryView::ShowPage(const std::string& source) {
    StartTimeRecord::Instance().lotteryClickTime = engine::Clock::LocalNow();
    ParamMap param{{"extra_source", source}};
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_LOTTERY_VIEW, param, true);
}

void LotteryView::ClosePage() {
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_LOTTERY_VIEW);
}

}  // namespace game
