/*
 * Keeps a wealth ranking of table-made rivals and the player. LoadData must run first: it fills
 * rankData from the settings or the table and builds ranking from the same item objects plus the
 * player's entry. UpdateRanking sorts ranking, and when the player's place changes it saves and
 * dispatches an event; the getters call it, so reading can trigger both. Only the rivals and the
 * player's index are stored, as the player's wealth comes from the wallet. Buying a rival goes
 * through UpdateAcquisitionState and PayReward.
 */
#include "game/features/Ranking.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/common/SaveBackup.h"
#include "game/features/RankingEventArgs.h"
#include "game/framework/EffectManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/StaticDataManager.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kTable = "rankingList";

// The price of a rival, paid at the confirm: coins spent since the offer buy nothing.
bool Pay(CurrencyManager& wallet, const BigInteger& price) {
    if (wallet.TrySpend(price) == CurrencyManager::Spend::Paid) return true;
    UIManager::GetInstance().ShowToastBox("资金不足，赶快去修楼赚钱吧", 2);
    return false;
}

std::string RivalsJson(const std::vector<std::shared_ptr<RankingItem>>& rivals) {
    Json list = Json::array();
    for (const auto& item : rivals) list.push_back(item->ToJson());
    // Compact output without indentation. The replace handler substitutes invalid UTF-8 in a name,
    // where the default handler would throw and the list would not be saved.
    return list.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The rivals of a stored list, or none when the text is not such a list.
std::optional<std::vector<std::shared_ptr<RankingItem>>> ReadRivals(const std::string& text) {
    // With exceptions turned off, broken text yields a discarded value, which the next line tests.
    Json list = Json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_array()) return std::nullopt;
    std::vector<std::shared_ptr<RankingItem>> rivals;
    for (const Json& element : list) {
        auto item = RankingItem::FromJson(element);
        // One unreadable element rejects the whole list, so a list with missing rivals is never
        // taken for the stored one.
        if (!item) return std::nullopt;
        rivals.push_back(std::make_shared<RankingItem>(std::move(*item)));
    }
    return rivals;
}

}  // namespace

// The stored key says Max although the member says Min; the value is the smallest rank number
// reached. The string must stay, or the best rank of existing players is lost.
Ranking::Ranking() : CurrentMyMinRankKey("CurrentMyMaxRankKey") {}

bool Ranking::LoadData() {
    myRank = std::make_shared<RankingItem>();
    myRank->name = "我自己";
    myRank->avatar = "avatar_00";
    myRank->amount = BuildGameLogic::Instance().currency.total.ToString();
    myRank->isMe = true;

    InitRankingData();

    bool stored = engine::Settings::HasKey(RANKING_DATA_KEY);
    // The pointers are copied, not the items, so growth and purchases made through rankData show
    // up in ranking as well.
    ranking = rankData;
    ranking.push_back(myRank);
    minRank = engine::Settings::GetInt(CurrentMyMinRankKey, kUnranked);
    return stored;
}

void Ranking::InitRankingData() {
    // Emptied first, so that loading again does not add the rivals twice.
    rankData.clear();
    if (engine::Settings::HasKey(RANKING_DATA_KEY)) {
        std::string text = engine::Settings::GetString(RANKING_DATA_KEY);
        if (auto rivals = ReadRivals(text)) {
            rankData = std::move(*rivals);
            return;
        }
        // The unreadable text is put aside here because CreateFromTable overwrites the same key.
        std::string backup = SaveBackup::Keep(RANKING_DATA_BACKUP_KEY, text);
        engine::Log::Error("the stored rich list cannot be read; it is kept under \"" + backup +
                           "\" and a fresh list is made from the table");
    } else if (engine::Settings::HasKey(OLD_RANKING_DATA_KEY)) {
        engine::Log::Info("the rich list of an older version is replaced by a fresh list");
    }
    CreateFromTable();
}

void Ranking::CreateFromTable() {
    StaticDataManager& statics = StaticDataManager::Instance();
    if (!statics.HasTable(kTable)) statics.LoadCSV<RankingData>(kTable);
    int index = 1;
    if (auto rows = statics.getDict<RankingData>()) {
        for (const auto& row : rows->Values()) {
            try {
                rankData.push_back(std::make_shared<RankingItem>(row, index));
                // The index moves on only after a row was accepted, so rejected rows leave no gap:
                // if the second of three rows throws, the other two get 1 and 2.
                ++index;
            } catch (const std::invalid_argument& e) {
                engine::Log::Error(e.what());
            }
        }
    }
    // Stored at once, so the next start reads this list and does not build it from the table
    // again.
    engine::Settings::SetString(RANKING_DATA_KEY, RivalsJson(rankData));
    myRankIdx = kUnranked;
}

void Ranking::IncreasingCoinData(float persent, int rangeMax) {
    // A rangeMax of 0 or less means all rivals. Otherwise the first ones in rankData order grow,
    // not the richest, and never more than exist: 10 with 6 rivals gives 6.
    size_t count = rangeMax <= 0 ? rankData.size() : std::min(rankData.size(), static_cast<size_t>(rangeMax));
    for (size_t i = 0; i < count; ++i) rankData[i]->AddAmount(persent);
}

void Ranking::UpdateRanking(bool increasing) {
    // Before LoadData there is no player entry, and the call does nothing.
    if (!myRank) return;
    if (increasing) {
        IncreasingCoinData(kGrowthPerStart, 0);
        // Growth is only marked here; it is written by the next SaveData, which may be the one
        // below if the player's place changes.
        shouldSave = true;
    }
    myRank->amount = BuildGameLogic::Instance().currency.total.ToString();

    // Each amount is fetched once into a pair, so the sort compares ready numbers and does not
    // call GetAmount for every comparison.
    std::vector<std::pair<BigInteger, std::shared_ptr<RankingItem>>> byWealth;
    byWealth.reserve(ranking.size());
    for (const auto& item : ranking) byWealth.emplace_back(item->GetAmount(), item);
    // Richest first. std::sort does not promise any order among equal amounts.
    std::sort(byWealth.begin(), byWealth.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    int i = -1;
    // sort counts from 1 and the player's index from 0: the third place has k 2, sort 3 and
    // myRankIdx 2, and the event below carries 3.
    for (size_t k = 0; k < byWealth.size(); ++k) {
        ranking[k] = std::move(byWealth[k].second);
        ranking[k]->sort = static_cast<int>(k) + 1;
        if (ranking[k] == myRank) i = static_cast<int>(k);
    }
    if (i != myRankIdx) {
        // The new index is stored before the event goes out. A listener that calls GetRanking then
        // finds no change and does not start another dispatch.
        myRankIdx = i;
        SaveData(true);
        RankingEventArgs args;
        args.rankingIdx = i + 1;
        EventManager::Instance().DispatchEvent(BuildGameDefine::EVEENT_RANK_UPDATED, this, &args);
    }
}

// Without force, only a marked change is written. The player's own entry is left out because
// LoadData builds it anew.
void Ranking::SaveData(bool force) {
    if (shouldSave || force) {
        engine::Settings::SetString(RANKING_DATA_KEY, RivalsJson(rankData));
        engine::Settings::SetInt(MY_RANK_KEY, myRankIdx);
    }
    shouldSave = false;
}

std::shared_ptr<RankingItem> Ranking::MyRankItem() {
    UpdateRanking(false);
    return myRank;
}

// The reference is to the member itself, so a later update reorders the list the caller is
// holding.
const std::vector<std::shared_ptr<RankingItem>>& Ranking::GetRanking() {
    UpdateRanking(false);
    return ranking;
}

bool Ranking::IsRankIndexUp() {
    int r = myRankIdx + 1;
    // A smaller number is a better rank. With 5 as the best so far and rank 3 now, 3 is stored and
    // the result is true; asking again gives false.
    if (r < minRank) {
        minRank = r;
        engine::Settings::SetInt(CurrentMyMinRankKey, r);
        return true;
    }
    return false;
}

std::shared_ptr<RankingItem> Ranking::GetRankingMyNext() const {
    // The neighbour just below in wealth: index 2 is place 3, so place 4 is sought. In last place
    // there is none and the result is null.
    for (const auto& item : ranking)
        if (item->sort == myRankIdx + 2) return item;
    return nullptr;
}

bool Ranking::RankingItemHasBuyed() const {
    for (const auto& item : ranking)
        if (item->isBuyed) return true;
    return false;
}

void Ranking::UpdateAcquisitionState(int id) {
    for (const auto& item : rankData) {
        if (item->id != id) continue;
        // The rival is marked as bought only when the reward was really given, so a failed payment
        // leaves it for sale.
        if (PayReward(*item)) item->isBuyed = true;
        break;
    }
    // Saved even when the id is unknown or the purchase fails.
    SaveData(true);
}

// True means that the purchase went through. Kinds that cost coins check first that the reward can
// be delivered, so a refusal there takes no money.
bool Ranking::PayReward(const RankingItem& item) {
    BuildGameLogic& tower = BuildGameLogic::Instance();
    switch (item.rewardType) {
        case RankRewardType::Building: {
            // The bonus goes to the floors in business: without one the rival is not bought.
            if (tower.GetInBusinessFloorCount() == 0) {
                engine::Log::Error("the rich list cannot sell rival " + std::to_string(item.id) +
                                   ": no floor is in business to take its income bonus");
                return false;
            }
            if (!Pay(tower.currency, item.GetSpend())) return false;
            if (item.ranking) tower.UpdateAdditionPercent(item.ranking->reward);
            EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_RANKING_BUY_REWARD_INCOME);
            tower.SaveGame(true);
            return true;
        }
        case RankRewardType::Worker: {
            int level = MergeGameLogic::Instance().DiscoverLevel();
            // The worker is looked up before the payment, because without a model there would be
            // nothing to give for the price.
            auto model = WorkShopManager::Instance().GetBuyModelWithLevel(level);
            if (!model) {
                engine::Log::Error("the rich list cannot sell rival " + std::to_string(item.id) +
                                   ": there is no worker of level " + std::to_string(level) + " to give");
                return false;
            }
            if (!Pay(tower.currency, item.GetSpend())) return false;
            for (int n = 0; n < 2; ++n) {
                // Two workers are given. With the merge board present they go through its spawn
                // pool, otherwise into the tower's worker pool.
                if (MergeGame* board = MergeGame::Instance())
                    board->SpawnItemPool(model->id);
                else
                    tower.AddWorkerToPool(model->id);
            }
            return true;
        }
        case RankRewardType::Money: {
            // The coins that the result dialog announces; no price is taken for this kind.
            BigInteger reward = item.GetReward();
            tower.currency.AddCoins(reward);
            if (EffectManager* effects = EffectManager::instance()) effects->PlayCoinEff();
            tower.ShowCointToast(reward);
            return true;
        }
    }
    // Reached only by a number outside the enum, and such a rival is not bought.
    return false;
}

}  // namespace game
