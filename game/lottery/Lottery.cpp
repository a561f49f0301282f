#include "game/lottery/Lottery.h"

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/lottery/LotteryView.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsConfigHelper.h"
#include "game/platform/DebugConfig.h"
#include "game/platform/Usager.h"

namespace game {

Lottery& Lottery::GetInstance() {
    static Lottery instance;
    return instance;
}

void Lottery::startLotteryActivity(const std::string& source) {
    AdsConfigHelper::GetInstance().SetIsFakeRewardAd(DebugConfig::IsJumpAd());
    engine::DateTime now = engine::Clock::LocalNow();
    engine::Settings::SetString(LastEnterTimestampKeyPrefix + engine::Format::Date(now, "yyyy-MM-dd"),
                                engine::Format::Date(now, "yyyy-MM-dd HH:mm:ss"));
    Usager::Record("Lucky_Enter_Click", {KeyValuePairExt::Paired("source", source)});
    LotteryView::ShowPage(source);
}

}  // namespace game
