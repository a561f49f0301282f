#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/tower/BigInteger.h"

namespace engine {
class Sprite;
}

namespace game {

// What the merge board asks of the parts of the game around it that are not plain singletons here:
// the guide, the red packets, the profit cat, the tower scene and the game manager's
// sprites. Each owner (or the program's wiring) sets its entries when it installs; an entry
// left empty answers the "absent" value given beside it. Main thread.
struct MergeNeighbours {
    // GuideManager.Instance.GuideMergeLevelUp(). Empty: nothing.
    static inline std::function<void()> GuideMergeLevelUp;
    // GuideManager.Instance.WorkerMerged(). Empty: nothing.
    static inline std::function<void()> GuideWorkerMerged;
    // ActivityManager.Instance.AddRedPacketEnergy(energy). Empty: nothing.
    static inline std::function<void(int energy)> AddRedPacketEnergy;
    // CashProfitController.GetInstance().AddDoTask(taskId). Empty: nothing.
    static inline std::function<void(const std::string& taskId)> CashProfitAddDoTask;
    // CashProfitController.GetInstance().TryGetFuCat(coins, level, onResult). Empty: the request counts
    // as failed, so the coins are credited with the coin toast and onResult gets false.
    static inline std::function<void(const BigInteger& coins, int level, std::function<void(bool)> onResult)>
        TryGetFuCat;
    // BuildGame.Instance.AddWorker(workerIdx, stationIndex, workerType) with AddWorkerType drag 0,
    // click 1, auto 2. Empty (no tower scene): the tower model takes the worker itself
    // (BuildGameLogic.SetWorker on that station, the first free one for -1, the lowest-level one when
    // all are taken) and both models are saved.
    static inline std::function<void(int workerIdx, int stationIndex, int workerType)> AddWorker;
    // GameManager.Instance.GetWorkerIcon(icon). Empty: the sprite "worker" + icon of the worker atlas
    // "atlas/MergeItems".
    static inline std::function<std::shared_ptr<engine::Sprite>(const std::string& icon)> GetWorkerIcon;

    // The red packets of the board (RedPacketController and RedPacketApi):
    // QueryFreeBoxRedPacket(): total_num of the free-box packet when one can be claimed. Empty: none.
    static inline std::function<std::optional<int>()> QueryFreeBoxRedPacket;
    // QueryRainRedPacket() answers a packet. Empty: false.
    static inline std::function<bool()> QueryRainRedPacket;
    // TryShowRainRedPacketDialog(). Empty: nothing.
    static inline std::function<void()> TryShowRainRedPacketDialog;
    // GotRedPacketFreeBox(onResult) with the claim's success. Empty: onResult(false).
    static inline std::function<void(std::function<void(bool)> onResult)> GotRedPacketFreeBox;

    // AddWorkerType values.
    static constexpr int AddWorkerDrag = 0;
    static constexpr int AddWorkerClick = 1;
    static constexpr int AddWorkerAuto = 2;

    // Calls with the "absent" answers.
    static void MergeLevelUpGuided();
    static void WorkerMergedGuided();
    static void RedPacketEnergy(int energy);
    static void CashProfitTask(const std::string& taskId);
    static void FuCat(const BigInteger& coins, int level, std::function<void(bool)> onResult);
    static void SendWorker(int workerIdx, int stationIndex, int workerType);
    static std::shared_ptr<engine::Sprite> WorkerIcon(const std::string& icon);
    static std::optional<int> FreeBoxRedPacket();
    static bool RainRedPacket();
    static void ShowRainRedPacketDialog();
    static void ClaimFreeBoxRedPacket(std::function<void(bool)> onResult);
};

}  // namespace game
