/*
 * Keeps the list of workers for sale, prices them and places bought ones on the merge board. The
 * first Instance call loads the list from settings, or builds it from the worker table, and joins
 * each saved row with the table row at the same position. Lock flags are derived from the
 * discovered level, while the price grows with each row's count of coin purchases. A purchase
 * checks the board, places the worker and then stores the results. ShopItems and _allDataModel
 * share one list, so lookups and saving see the same rows.
 */
#include "game/merge/WorkShopManager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "game/common/CurrencyManager.h"
#include "game/common/SaveBackup.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

// Toasts for too few coins, a full board (asking the player to merge or dismiss workers) and a
// completed purchase.
const std::string kNoCoins = "资金不足";
const std::string kBoardFull = "工人位置已满，请合成或遣散";
const std::string kBought = "购买成功";

// e^(L-2) x 500 x 0.4508 in double precision, cut to a whole number (100 below level 2).
double BasePriceValue(int level) {
    if (level < 2) return 100.0;
    // Level 2 gives 225.4, cut to 225, and level 3 gives about 612.7, cut to 612.
    return std::trunc(std::exp(static_cast<double>(level - 2)) * 500.0 * 0.4508);
}

void Toast(const std::string& text) {
    UIManager::GetInstance().ShowToastBox(text, 2);
}

}  // namespace

WorkShopManager& WorkShopManager::Instance() {
    if (!instance_) {
        // The pointer is set before InitManager runs, so a call to Instance during loading gets
        // this object and does not start a second load.
        instance_.reset(new WorkShopManager());
        instance_->InitManager();
    }
    return *instance_;
}

void WorkShopManager::DestroyInstance() {
    // References obtained from Instance dangle after this; the next Instance call loads the shop
    // afresh.
    instance_.reset();
}

WorkShopManager::WorkShopManager() : ShopItems(std::make_shared<ShopItemList>()) {}

void WorkShopManager::InitManager() {
    std::string json = engine::Settings::GetString(ShopItemsDataJson);
    if (json.empty())
        LoadFromItemStaticData();
    else
        LoadFromJson(json);
}

void WorkShopManager::LoadFromItemStaticData() {
    auto list = std::make_shared<ShopItemList>();
    for (const auto& row : MergeGameLogic::Instance().GetMergeItemStaticDataList()) {
        auto model = std::make_shared<ShopItemDatamodel>(0, false, false, row);
        UpdateShopItemLock(*model);
        list->push_back(std::move(model));
    }
    ShopItems = list;
    // The saving model must be rebuilt whenever ShopItems is replaced, because ToJson reads
    // through it; with the old one, later purchases would be missing from the save.
    _allDataModel = ShopItemAllDataModel(ShopItems);
}

void WorkShopManager::LoadFromJson(std::string_view json) {
    size_t badRows = 0;
    std::optional<ShopItemList> saved = ParseRows(json, &badRows);
    if (!saved) {
        // The text is set aside before SaveToJson below writes over its key.
        std::string kept = SaveBackup::Keep(ShopItemsDataJsonBackup, json);
        engine::Log::Error("WorkShopManager: the stored shop cannot be read; it is kept under \"" + kept +
                           "\" and the shop is rebuilt from the table");
        LoadFromItemStaticData();
        SaveToJson();  // written back, so that the damage is met once
        return;
    }
    auto list = std::make_shared<ShopItemList>(std::move(*saved));
    const auto rows = MergeGameLogic::Instance().GetMergeItemStaticDataList();
    if (list->size() > rows.size()) {
        engine::Log::Warning("WorkShopManager: " + std::to_string(list->size() - rows.size()) +
                             " saved rows beyond the worker table are dropped");
        list->resize(rows.size());
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        // A readable row keeps its saved purchase count and only gets its table row attached. Null
        // rows from ParseRows are replaced here, so no null reaches the code that later
        // dereferences each row.
        if (i < list->size() && (*list)[i])
            (*list)[i]->itemModel = rows[i];
        else if (i < list->size())
            (*list)[i] = std::make_shared<ShopItemDatamodel>(0, false, true, rows[i]);
        else
            list->push_back(std::make_shared<ShopItemDatamodel>(0, false, true, rows[i]));
        // Saved or initial flags are overwritten here for each row, so the discovered level
        // decides, not the save.
        UpdateShopItemLock(*(*list)[i]);
    }
    ShopItems = list;
    _allDataModel = ShopItemAllDataModel(ShopItems);
    if (badRows > 0) {
        std::string kept = SaveBackup::Keep(ShopItemsDataJsonBackup, json);
        engine::Log::Error("WorkShopManager: " + std::to_string(badRows) +
                           " stored shop rows cannot be read and start again from no purchase; the text is "
                           "kept under \"" +
                           kept + "\"");
        SaveToJson();
    }
}

std::optional<ShopItemList> WorkShopManager::ParseRows(std::string_view json, size_t* badRows) {
    // With exceptions switched off, broken text comes back as a discarded value, which is tested
    // on the next line.
    nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    ShopItemList out;
    auto items = doc.find("shopItems");
    // An object without rows counts as readable and empty: the loader then fills the whole list
    // from the table and makes no backup.
    if (items == doc.end() || items->is_null()) return out;
    if (!items->is_array()) return std::nullopt;
    for (const auto& entry : *items) {
        // A bad row is lost alone: it stays in its place (rows match the table by position) as null.
        auto bad = [&] {
            out.push_back(nullptr);
            if (badRows) ++*badRows;
        };
        if (!entry.is_object()) {
            bad();
            continue;
        }
        auto row = std::make_shared<ShopItemDatamodel>();
        // The two readers accept a missing key and leave the row's default, but report a value of
        // the wrong type, which spoils the row.
        auto number = [&](const char* key, int& field) {
            auto it = entry.find(key);
            if (it == entry.end()) return true;
            if (!it->is_number_integer()) return false;
            field = it->get<int>();
            return true;
        };
        auto flag = [&](const char* key, bool& field) {
            auto it = entry.find(key);
            if (it == entry.end()) return true;
            if (!it->is_boolean()) return false;
            field = it->get<bool>();
            return true;
        };
        // A negative purchase count is refused as well, since it would push the price below the
        // base price.
        if (!number("buyTimes", row->buyTimes) || !flag("adUnlock", row->adUnlock) ||
            !flag("locked", row->locked) || !number("id", row->id) || row->buyTimes < 0) {
            bad();
            continue;
        }
        out.push_back(std::move(row));
    }
    return out;
}

std::string WorkShopManager::ToJson() const {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto& row : *_allDataModel.shopItems) {
        nlohmann::ordered_json entry;
        entry["buyTimes"] = row->buyTimes;
        entry["adUnlock"] = row->adUnlock;
        entry["locked"] = row->locked;
        entry["id"] = row->id;
        rows.push_back(std::move(entry));
    }
    nlohmann::ordered_json doc;
    doc["shopItems"] = std::move(rows);
    return doc.dump();
}

void WorkShopManager::SaveToJson() {
    engine::Settings::SetString(ShopItemsDataJson, ToJson());
}

void WorkShopManager::UpdateShopItemLock(ShopItemDatamodel& model) const {
    const int level = model.itemModel ? model.itemModel->level : 1;
    const int discover = MergeGameLogic::Instance().DiscoverLevel();
    // With level 10 discovered, levels 1 to 6 are sold for coins, level 7 for an ad and level 8
    // upward is locked. Level 1 is caught first, so it stays on sale for coins at any discovered
    // level; the first ad row is level 2, at discovered level 5.
    if (level <= 1 || level <= discover - 4) {
        model.adUnlock = false;
        model.locked = false;
    } else if (level == discover - 3) {
        model.adUnlock = true;
        model.locked = false;
    } else {
        model.adUnlock = false;
        model.locked = true;
    }
}

void WorkShopManager::RefreshShopDatas() {
    // Flags are stored in the rows and do not follow the discovered level by themselves, so this
    // has to run after that level changes.
    for (const auto& row : *ShopItems) UpdateShopItemLock(*row);
}

BigInteger WorkShopManager::GetBasePrice(int level) const {
    return BigInteger::FromDouble(BasePriceValue(level));
}

BigInteger WorkShopManager::GetCurrentPrice(const ShopItemDatamodel& model) const {
    const int level = model.itemModel ? model.itemModel->level : 1;
    // The base price goes through a single-precision float (about seven significant digits).
    const float base = static_cast<float>(BasePriceValue(level));
    const double k = level < 2 ? 0.0677 : 0.1394;
    // Level 1 costs 100 at first and 196 after ten purchases; level 2 goes from 225 to 451 after
    // five. The steeper factor doubles the price about every five purchases, the one for level 1
    // about every ten.
    return BigInteger::FromDouble(std::exp(k * model.buyTimes) * static_cast<double>(base));
}

int WorkShopManager::GetCanBuyLevel() const {
    const int discover = MergeGameLogic::Instance().DiscoverLevel();
    // The result is the highest level that UpdateShopItemLock leaves on sale for coins: 1 at
    // discovered level 5, 2 at 6, 6 at 10.
    return discover < 6 ? 1 : discover - 4;
}

std::shared_ptr<ShopItemDatamodel> WorkShopManager::GetCanBuyModel() const {
    return GetBuyModelWithLevel(GetCanBuyLevel());
}

std::shared_ptr<ShopItemDatamodel> WorkShopManager::GetBuyModelWithLevel(int level) const {
    if (level <= 0 || level > static_cast<int>(ShopItems->size())) return nullptr;
    return (*ShopItems)[level - 1];
}

std::shared_ptr<ShopItemDatamodel> WorkShopManager::GetQuickShopBuyModel() const {
    const int discover = MergeGameLogic::Instance().DiscoverLevel();
    if (discover <= 5) return GetBuyModelWithLevel(1);
    // The lower bound stays at 1 until discovered level 8 and then trails by seven: at 10 the
    // bounds passed are 3 and 7. The pick is random, so repeated calls can return different rows.
    const int lo = discover < 9 ? 1 : discover - 7;
    return GetBuyModelWithLevel(engine::Random::Range(lo, discover - 3));
}

bool WorkShopManager::BuyWorkerWith(const std::shared_ptr<ShopItemDatamodel>& model, bool successToast) {
    if (!model) return false;
    // The price is computed before the callback raises buyTimes, so this purchase costs the old
    // price and the next one the higher price. A false from the callback marks a full or absent
    // board, and its toast has already been shown there.
    auto spend = BuildGameLogic::Instance().currency.TrySpend(model->GetPrice(), [&model] {
        MergeGame* board = MergeGame::Instance();
        if (!board || !board->HasEmptySlot()) {
            Toast(kBoardFull);
            return false;
        }
        model->buyTimes += 1;
        board->SpawnItem(MergeItemType::TYPE_WOKRER, model->id, false);
        return true;
    });
    if (spend == CurrencyManager::Spend::TooFewCoins) Toast(kNoCoins);
    if (spend != CurrencyManager::Spend::Paid) return false;
    // Saving waits until the spend is reported as paid, so a refused purchase writes nothing.
    SaveToJson();
    // The board with the new worker is stored with the payment and the shop's count.
    MergeGameLogic::Instance().SaveGame(true);
    if (successToast) Toast(kBought);
    return true;
}

bool WorkShopManager::BuyWorkerAdFree(const std::shared_ptr<ShopItemDatamodel>& model) {
    MergeGame* board = MergeGame::Instance();
    // A null model or an absent board gets the same toast as a full board.
    if (!model || !board || !board->HasEmptySlot()) {
        Toast(kBoardFull);
        return false;
    }
    // buyTimes is left alone, so a worker gained by an ad does not raise the coin price, and the
    // shop rows need no saving.
    board->SpawnItem(MergeItemType::TYPE_WOKRER, model->id, false);
    MergeGameLogic::Instance().SaveGame(true);  // the ad is paid: the worker is kept at once
    Toast(kBought);
    return true;
}

}  // namespace game
