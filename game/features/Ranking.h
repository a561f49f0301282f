#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/features/RankingItem.h"

namespace game {

// The simulated rich list: the rivals of the table "rankingList", kept in stored settings once created,
// and the player's own row, whose wealth is the lifetime coin total. Owned by the tower model
// (BuildGameLogic::ranking). Main thread.
class Ranking {
public:
    static inline const std::string RANKING_DATA_KEY = "ranking_data_new";
    static inline const std::string MY_RANK_KEY = "data_key_myrank";
    static inline const std::string OLD_RANKING_DATA_KEY = "ranking_data";
    // Where an unreadable stored list is kept before a fresh list replaces it.
    static inline const std::string RANKING_DATA_BACKUP_KEY = "ranking_data_new_backup";
    static constexpr int kUnranked = 26;  // the place of a fresh player
    static constexpr float kGrowthPerStart = 0.05f;

    Ranking();

    std::vector<std::shared_ptr<RankingItem>> rankData;  // the rivals, in stored order
    std::shared_ptr<RankingItem> myRank;                 // the player's row (none before LoadData)
    std::vector<std::shared_ptr<RankingItem>> ranking;   // rivals and player, sorted by UpdateRanking
    int myRankIdx = 0;                                   // 0-based place of the player's row
    bool shouldSave = false;
    int minRank = kUnranked;  // best 1-based place reached
    std::string CurrentMyMinRankKey;

    // Builds the list: the player's row, then the rivals from "ranking_data_new" or, when there is none,
    // from the table (stored at once, place 26). True when "ranking_data_new" exists afterwards.
    bool LoadData();
    // With `increasing` the rivals first grow by 5 %; then the player's wealth is the coin total, the
    // list is sorted (highest first) and numbered from 1, and a changed place is stored and announced
    // on "Rank:RankUpdated".
    void UpdateRanking(bool increasing);
    // Writes the rivals and the player's place when changed or forced.
    void SaveData(bool force);
    int MyRank() const { return myRankIdx + 1; }
    std::shared_ptr<RankingItem> MyRankItem();
    const std::vector<std::shared_ptr<RankingItem>>& GetRanking();
    // True, storing it, when the current place beats the best place reached so far.
    bool IsRankIndexUp();
    // The row just below the player, or none when the player is last.
    std::shared_ptr<RankingItem> GetRankingMyNext() const;
    bool RankingItemHasBuyed() const;
    // Buys rival `id` (the dialog has checked the place and the coins) and pays its reward; then saves. A
    // reward that cannot be paid (no floor in business for an income bonus, no worker of the discovered
    // level) is logged and leaves the rival unbought and the coins untouched.
    void UpdateAcquisitionState(int id);
    // Grows the first `rangeMax` rivals (0: all) by the fraction `persent`.
    void IncreasingCoinData(float persent, int rangeMax);

private:
    void InitRankingData();
    void CreateFromTable();
    bool PayReward(const RankingItem& item);
};

}  // namespace game
