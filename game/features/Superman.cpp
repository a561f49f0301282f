#include "game/features/Superman.h"

#include "game/features/NoticeUI.h"
#include "game/framework/UIManager.h"
#include "game/merge/BuffManager.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameDefine.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/Floor.h"
#include "game/tower/GlobalConstants.h"
#include "game/tower/MainUI.h"
#include "game/welfare/TaskManager.h"

namespace game {

Superman& Superman::Instance() {
    if (!instance_) instance_.reset(new Superman());
    return *instance_;
}

void Superman::DestroyInstance() {
    instance_.reset();
}

void Superman::SupermanClick() {
    Usager::Record("Super_Enter_Click");
    AdsHelper::ShowRewardAd(
        Ad_SuperMan, {},
        [] {
            NoticeUI::ShowNotice(BuildGameDefine::TEXT_ID_VIDEO_NOT_READY_TITLE,
                                 BuildGameDefine::TEXT_ID_VIDEO_NOT_READY);
        },
        {}, [] { Superman::Instance().AddReward(); });
}

void Superman::AddReward() {
    if (BuffManager* buffs = BuffManager::Instance()) buffs->AddBuffTimeWithType(BuffType::SpeedUpBuilding);
    TaskManager::Instance().RecordSpeedClick();
    if (MainUI* screen = MainUI::instance.Get()) screen->ShowSupermanButton(false);
    supermanChanceTimer = static_cast<float>(GlobalConstants::SUPERMAN_TIMER);
    UIManager::GetInstance().ShowToastBox("超人来帮忙盖楼啦", 2);
    Usager::Record("Super_Get_Show");
    if (BuildGameLogic::Instance().GetBuildingUnderConstruction()) {
        if (BuildGame* scene = BuildGame::Instance())
            if (Floor* top = scene->TopFloor()) top->CheckSupermanConstuct();
    }
}

}  // namespace game
