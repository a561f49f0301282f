#pragma once

#include <functional>

namespace engine {
class SceneObject;
}

namespace game {

// What the tower scene asks of subsystems that come with later work: the guide's steps, the superman
// and the lucky draw. Also used: TowerNeighbours::IsInGuide (the guide's running flag),
// StartupNeighbours::AddDoCashTask and CashAmountCache, MergeNeighbours::CashProfitAddDoTask.
// Each owner (or the program's wiring) sets its entries when it installs; an entry left empty answers
// the "absent" value given beside it and does nothing else. Main thread.
struct TowerSceneNeighbours {
    // GuideManager.Instance.NextStep(). Empty: nothing.
    static inline std::function<void()> GuideNextStep;
    // GuideManager.Instance.IsClickSendWorkerStep(). Empty: false.
    static inline std::function<bool()> IsClickSendWorkerStep;
    // GuideManager.Instance.IsMutiClickStep(). Empty: false.
    static inline std::function<bool()> IsMutiClickStep;
    // GuideManager.Instance.MutiClick(). Empty: nothing.
    static inline std::function<void()> MutiClick;
    // Superman.Instance.Init(animationRoot, nowShowing). Empty: nothing.
    static inline std::function<void(engine::SceneObject* root, bool nowShowing)> SupermanInit;
    // Superman.Instance.status == Working. Empty: false.
    static inline std::function<bool()> SupermanWorking;
    // Lottery.GetInstance().NeedCreateCardBubble. Empty: false.
    static inline std::function<bool()> NeedCreateCardBubble;

    static constexpr int CashTaskBuildNewFloor = 5;

    // Calls with the "absent" answers.
    static void NextStep() {
        if (GuideNextStep) GuideNextStep();
    }
    static bool ClickSendWorkerStep() { return IsClickSendWorkerStep && IsClickSendWorkerStep(); }
    static bool MutiClickStep() { return IsMutiClickStep && IsMutiClickStep(); }
    static void GuideMutiClick() {
        if (MutiClick) MutiClick();
    }
    static void InitSuperman(engine::SceneObject* root, bool nowShowing) {
        if (SupermanInit) SupermanInit(root, nowShowing);
    }
    static bool IsSupermanWorking() { return SupermanWorking && SupermanWorking(); }
    static bool CardBubbleWanted() { return NeedCreateCardBubble && NeedCreateCardBubble(); }
};

}  // namespace game
