#include "game/features/GuideRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/features/GirlTipsView.h"
#include "game/features/GuideManager.h"
#include "game/features/GuideMask.h"
#include "game/features/WorkerTips.h"
#include "game/merge/MergeNeighbours.h"
#include "game/merge/MergeViewsNeighbours.h"
#include "game/platform/PlatformNeighbours.h"
#include "game/tower/TowerNeighbours.h"
#include "game/tower/TowerSceneNeighbours.h"

namespace game {

namespace {

bool InGuide() {
    GuideManager* g = GuideManager::Instance();
    return g && g->isInGuide;
}

template <class F>
void WithGuide(F&& f) {
    if (GuideManager* g = GuideManager::Instance()) f(*g);
}

}  // namespace

void RegisterGuide() {
    engine::ComponentRegistry::Register<GuideManager>("GuideManager");
    engine::ComponentRegistry::Register<GirlTipsView>("GirlTipsView");
    engine::ComponentRegistry::Register<WorkerTips>("WorkerTips");
    engine::ComponentRegistry::Register<GuideMask>("GuideMask");

    TowerNeighbours::IsInGuide = InGuide;
    PlatformNeighbours::IsInGuide = InGuide;
    TowerSceneNeighbours::GuideNextStep = [] { WithGuide([](GuideManager& g) { g.NextStep(); }); };
    TowerSceneNeighbours::IsClickSendWorkerStep = [] {
        GuideManager* g = GuideManager::Instance();
        return g && g->IsClickSendWorkerStep();
    };
    TowerSceneNeighbours::IsMutiClickStep = [] {
        GuideManager* g = GuideManager::Instance();
        return g && g->IsMutiClickStep();
    };
    TowerSceneNeighbours::MutiClick = [] { WithGuide([](GuideManager& g) { g.MutiClick(); }); };
    MergeNeighbours::GuideMergeLevelUp = [] { WithGuide([](GuideManager& g) { g.GuideMergeLevelUp(); }); };
    MergeNeighbours::GuideWorkerMerged = [] { WithGuide([](GuideManager& g) { g.WorkerMerged(); }); };
    MergeViewsNeighbours::IsGuideing = [] {
        GuideManager* g = GuideManager::Instance();
        return g && g->isGuideing;
    };
    MergeViewsNeighbours::IsBuyWorkerStep = [] {
        GuideManager* g = GuideManager::Instance();
        return g && g->IsBuyWorkerStep();
    };
    MergeViewsNeighbours::SpawnClicked = [] { WithGuide([](GuideManager& g) { g.SpawnClicked(); }); };
}

}  // namespace game
