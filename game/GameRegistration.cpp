#include "game/GameRegistration.h"

#include "game/cash/CashRegistration.h"
#include "game/features/FeaturesRegistration.h"
#include "game/features/GuideRegistration.h"
#include "game/features/OfflineRegistration.h"
#include "game/framework/FrameworkRegistration.h"
#include "game/framework/WindowsRegistration.h"
#include "game/lottery/FlipCardRegistration.h"
#include "game/lottery/LotteryViewsRegistration.h"
#include "game/merge/MergeRegistration.h"
#include "game/merge/MergeViewsRegistration.h"
#include "game/platform/PlatformRegistration.h"
#include "game/redpacket/RedPacketActivityRegistration.h"
#include "game/redpacket/RedPacketDialogsRegistration.h"
#include "game/tower/MainScreenRegistration.h"
#include "game/tower/SceneRegistration.h"
#include "game/tower/StartupRegistration.h"
#include "game/welfare/WelfareRegistration.h"

namespace game {

void RegisterComponents() {
    RegisterFrameworkComponents();
    RegisterFrameworkWindowComponents();
    RegisterPlatformComponents();
    RegisterFeaturesComponents();
    RegisterStartupComponents();
    RegisterMergeComponents();
    RegisterMergeViewsComponents();
    RegisterTowerSceneComponents();
    RegisterMainScreenComponents();
    RegisterCashComponents();
    RegisterOfflineAndWorkerDialogs();
    RegisterRedPacketDialogs();
    RegisterRedPacketActivity();
    RegisterGuide();
    RegisterTaskComponents();
    RegisterFlipCardComponents();
    RegisterLotteryViews();
}

}  // namespace game
