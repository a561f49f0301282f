/*
 * Runs the purchase of one floor level and the result shown after it. OnPreShow takes the floor
 * from paramData, OnShow fills the panel, and SetMain either shows the top-level view or works out
 * the price that OnMoneyBtnClick later spends. Coins and video both end in AddReward, which
 * changes the shared FloorData, saves, opens the result dialog and tells listeners. The result
 * dialog receives the same FloorData object, so it reads the level already raised. pricedUp_ ties
 * moneyCost to the floor on show and must be true before coins are taken.
 */
#include "game/tower/FloorLevelUpDialog.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/EffectManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/FindComponent.h"
#include "game/framework/ParamMap.h"
#include "game/framework/SoundManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/WidgetUtils.h"
#include "game/merge/ShopItemDatamodel.h"
#include "game/merge/WorkShopManager.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameEventArgs.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorLevelIcon.h"
#include "game/tower/FloorSData.h"
#include "game/tower/FloorcontentSData.h"

namespace game {

namespace {

// Star names count from 1. A missing child still takes a place in the list as an empty reference,
// so position i stands for star i + 1; ShowStars skips the empty ones.
std::vector<engine::Ref<engine::SceneObject>> FindStars(engine::SceneObject* root, const std::string& prefix,
                                                        int count, const std::string& suffix) {
    std::vector<engine::Ref<engine::SceneObject>> stars;
    for (int i = 1; i <= count; ++i) stars.emplace_back(root->FindChild(prefix + std::to_string(i) + suffix));
    return stars;
}

// Lights the first stars and turns the rest off: with 5 stars and shown 3, indexes 0 to 2 are
// active. A count above the list size lights them all.
void ShowStars(const std::vector<engine::Ref<engine::SceneObject>>& stars, int shown) {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (stars[i]) stars[i]->SetActive(i < shown);
}

std::string PerSecond(int64_t income) {
    return CurrencyManager::GetSuffix(BigInteger(income)) + "/秒";
}

std::vector<KeyValuePair> FloorPairs(const FloorData& d) {
    return {KeyValuePairExt::Paired("build", std::to_string(d.floorIndex)),
            KeyValuePairExt::Paired("level", std::to_string(d.level))};
}

}  // namespace

// ---- FloorLevelUpDialog ----

void FloorLevelUpDialog::Awake() {
    engine::SceneObject* r = Owner();
    titleText = FindComponent<engine::Text>(r, "Panel/Title");
    videoBtn = FindComponent<engine::Button>(r, "Panel/VideoBtn");
    moneyBtn = FindComponent<engine::Button>(r, "Panel/MoneyBtn");
    closeBtn = FindComponent<engine::Button>(r, "Panel/CloseBtn");
    infoStars = FindStars(r, "Panel/Info/Stars/", 5, "/Light");
    // Four stars are enough on the left: this side shows the current level, and SetMain uses it
    // only below level 5. The right side shows the next level, so it needs five.
    mainStarsLeft = FindStars(r, "Panel/Main/StarInfo/Left", 4, "");
    mainStarsRight = FindStars(r, "Panel/Main/StarInfo/Right", 5, "");
    incomeLeftText = FindComponent<engine::Text>(r, "Panel/Main/IncomeInfo/Left");
    incomeRightText = FindComponent<engine::Text>(r, "Panel/Main/IncomeInfo/Right");
    moneyCostText = FindComponent<engine::Text>(r, "Panel/MoneyBtn/Num");
    if (engine::SceneObject* info = r->FindChild("Panel/Main/IncomeInfo"))
        incomeInfo = info->GetRectTransform();
    levelIcon = FindComponent<FloorLevelIcon>(r, "Panel/Info/Icon");
    mainRoot = r->FindChild("Panel/Main");
    mainMaxRoot = r->FindChild("Panel/MainMax");
    incomeMaxText = FindComponent<engine::Text>(r, "Panel/MainMax/Income");
    confirmBtn = FindComponent<engine::Button>(r, "Panel/ConfirmBtn");
}

void FloorLevelUpDialog::InitUIComponents() {
    BindClick(videoBtn, this, &FloorLevelUpDialog::OnVideoBtnClick);
    BindClick(moneyBtn, this, &FloorLevelUpDialog::OnMoneyBtnClick);
    BindClick(closeBtn, this, &FloorLevelUpDialog::OnCloseBtnClick);
    BindClick(confirmBtn, this, &FloorLevelUpDialog::OnConfirmBtnClick);
}

void FloorLevelUpDialog::OnPreShow() {
    // The pointer form of any_cast gives null instead of throwing when the parameter has another
    // type. floorData is then cleared, so a floor from an earlier showing is not kept.
    const auto* d = std::any_cast<std::shared_ptr<FloorData>>(&paramData);
    floorData = d ? *d : nullptr;
}

void FloorLevelUpDialog::RecordUsage(const std::string& event) {
    if (floorData) Usager::Record(event, FloorPairs(*floorData));
}

void FloorLevelUpDialog::OnShow() {
    if (!floorData) return;
    RecordUsage("Build_LevelUp_Pop_Show");
    if (levelIcon) levelIcon->RefreshUI(*floorData);
    SetInfo();
    SetMain();
}

void FloorLevelUpDialog::SetInfo() {
    auto content = BuildGameLogic::Instance().GetFloorContentData(floorData->floorContentID);
    if (titleText) titleText->SetText(content ? content->name : std::string());
    ShowStars(infoStars, floorData->level);
}

void FloorLevelUpDialog::SetMain() {
    int level = floorData->level;
    // Same limit as AtTop: level 4 still offers an upgrade, level 5 does not. This branch returns
    // before pricedUp_ is renewed, so the AtTop test in OnMoneyBtnClick is what keeps an older
    // price from being used.
    if (level + 1 >= 6) {
        SetShown(mainMaxRoot, true);
        SetShown(confirmBtn, true);
        SetShown(mainRoot, false);
        SetShown(moneyBtn, false);
        SetShown(videoBtn, false);
        if (incomeMaxText) incomeMaxText->SetText(PerSecond(floorData->GetIncome()));
        return;
    }
    SetShown(mainMaxRoot, false);
    SetShown(confirmBtn, false);
    SetShown(mainRoot, true);
    SetShown(videoBtn, true);
    ShowStars(mainStarsLeft, level);
    ShowStars(mainStarsRight, level + 1);
    if (incomeLeftText) incomeLeftText->SetText(PerSecond(floorData->GetLevelIncome(0)));
    if (incomeRightText) incomeRightText->SetText(PerSecond(floorData->GetLevelIncome(1)));
    if (incomeInfo) {
        // The callback captures a copy of the reference and not the dialog, and tests it, because
        // the panel may be gone when the delay ends. The rebuild is asked for after both texts are
        // set, so the row is laid out with their new content.
        engine::Ref<engine::RectTransform> rect = incomeInfo;
        DelayUtils::StartDelaySafely(
            [rect] {
                if (rect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.Get());
            },
            engine::Time::DeltaTime());
    }
    // The price: the floor's worker level's base price times the factor of the current level. A floor
    // without a price (level 0, no table row, or a level the shop does not have) is not offered for coins.
    pricedUp_ = false;
    auto row = BuildGameLogic::Instance().GetFloorStaticDataByIndex(floorData->floorIndex);
    auto model = row ? WorkShopManager::Instance().GetBuyModelWithLevel(row->worker_level) : nullptr;
    // costPrice is indexed by level - 1: level 1 costs 10 base prices, level 3 costs 50, level 4
    // costs 100. The range test keeps level 0 from reading index -1.
    if (model && level >= 1 && level <= static_cast<int>(costPrice.size())) {
        moneyCost = model->GetBasePrice() * BigInteger(costPrice[level - 1]);
        pricedUp_ = true;
    }
    SetShown(moneyBtn, pricedUp_);
    if (moneyCostText)
        moneyCostText->SetText(pricedUp_ ? CurrencyManager::GetSuffix(moneyCost) : std::string());
}

void FloorLevelUpDialog::OnMoneyBtnClick() {
    // A closing dialog, or one whose video still plays, takes no taps.
    if (!Visible() || rewardAd_.Pending() || !floorData || !pricedUp_ || AtTop()) return;
    // The coins are spent before the level is raised, so a refusal leaves the floor unchanged and
    // the dialog open.
    if (BuildGameLogic::Instance().currency.TrySpend(moneyCost) == CurrencyManager::Spend::TooFewCoins) {
        UIManager::GetInstance().ShowToastBox("资金不足", 2);
        auto pairs = FloorPairs(*floorData);
        pairs.push_back(KeyValuePairExt::Paired("status", "false"));
        Usager::Record("Build_LevelUp_Coin_Click", pairs);
        return;
    }
    // Collected before AddReward, so the recorded level is the one paid from: a raise from 2 to 3
    // is logged as 2.
    auto pairs = FloorPairs(*floorData);
    pairs.push_back(KeyValuePairExt::Paired("status", "true"));
    Usager::Record("Build_LevelUp_Coin_Click", pairs);
    AddReward(false);
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP);
}

void FloorLevelUpDialog::OnVideoBtnClick() {
    if (!Visible() || rewardAd_.Pending() || !floorData || AtTop()) return;
    RecordUsage("Build_LevelUp_Free_Click");
    // The video may end long after the tap. self is tested in case the dialog is gone by then, and
    // target keeps the tapped floor alive until the callback has run.
    engine::Ref<FloorLevelUpDialog> self = this;
    std::shared_ptr<FloorData> target = floorData;
    rewardAd_.Show(kVideoPlacement, [self, target] {
        if (!self) return;
        // The floor whose button was tapped, even if the dialog shows another one now.
        self->floorData = target;
        self->AddReward(true);
        UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP);
    });
}

bool FloorLevelUpDialog::AtTop() const {
    return floorData && floorData->level >= kTopLevel;
}

void FloorLevelUpDialog::AddReward(bool isVideo) {
    // Tested again because the level may have changed while a video played; without it a floor
    // could pass kTopLevel.
    if (!floorData || AtTop()) return;
    // The level changes first: the save, the result dialog and the listeners all have to see the
    // new value.
    floorData->level += 1;
    BuildGameLogic::Instance().SaveGame(true);
    ParamMap param;
    // FloorLevelUpResultDialog::OnPreShow asks for exactly this key and this shared_ptr type, so
    // the two places must change together.
    param["floor_data"] = floorData;
    param["is_video"] = isVideo;
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP_RESULT, std::move(param),
                                        true);
    // args lives on this stack frame, so a listener must copy what it needs and not keep the
    // pointer.
    FloorLevelUpEventArgs args;
    args.floorIndex = floorData->floorIndex;
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_BUILDGAME_FLOOR_LEVEL_UP, nullptr, &args);
}

void FloorLevelUpDialog::OnCloseBtnClick() {
    if (!Visible()) return;
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP);
    RecordUsage("Build_LevelUp_Pop_Close");
}

void FloorLevelUpDialog::OnConfirmBtnClick() {
    // Goes the same way as the close button, so the top-level view also records its closing. A
    // successful purchase calls CloseDialog directly and records no such event.
    OnCloseBtnClick();
}

// ---- FloorLevelUpResultDialog ----

void FloorLevelUpResultDialog::Awake() {
    engine::SceneObject* r = Owner();
    confirmBtn = FindComponent<engine::Button>(r, "Panel/ConfirmBtn");
    closeBtn = FindComponent<engine::Button>(r, "Panel/CloseBtn");
    mainStars = FindStars(r, "Panel/Main/StarInfo/", 5, "");
    incomeTitleText = FindComponent<engine::Text>(r, "Panel/Main/IncomeTitle");
    levelIcon = FindComponent<FloorLevelIcon>(r, "Panel/Icon");
}

void FloorLevelUpResultDialog::InitUIComponents() {
    BindClick(confirmBtn, this, &FloorLevelUpResultDialog::OnConfirmBtnClick);
    BindClick(closeBtn, this, &FloorLevelUpResultDialog::OnCloseBtnClick);
}

void FloorLevelUpResultDialog::OnPreShow() {
    if (const ParamMap* map = AsParamMap(paramData)) {
        auto d = ParamGet<std::shared_ptr<FloorData>>(*map, "floor_data");
        floorData = d ? *d : nullptr;
        // A missing flag counts as a coin purchase, so RecordUsage then reports the source "coin".
        isVideo = ParamGet<bool>(*map, "is_video").value_or(false);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundManager::SOUND_KEY_FLOOR_DONE);
}

void FloorLevelUpResultDialog::RecordUsage(const std::string& event) {
    if (!floorData) return;
    // The floor has already been raised, so the level sent here is the new one, unlike in the
    // click events of the first dialog.
    auto pairs = FloorPairs(*floorData);
    pairs.push_back(KeyValuePairExt::Paired("source", isVideo ? "free" : "coin"));
    Usager::Record(event, pairs);
}

void FloorLevelUpResultDialog::OnShow() {
    // Switched on even without a floor, and off again in OnClose, so the two calls stay paired.
    if (EffectManager* effects = EffectManager::instance()) effects->ControlFlowerEffect(true);
    RecordUsage("Build_LevelUp_Success_Show");
    if (!floorData) return;
    if (levelIcon) levelIcon->RefreshUI(*floorData);
    ShowStars(mainStars, floorData->level);
    if (incomeTitleText)
        incomeTitleText->SetText(engine::Format::Compose(
            "店铺赚钱速度：{0}/秒", CurrencyManager::GetSuffix(BigInteger(floorData->GetIncome()))));
}

void FloorLevelUpResultDialog::OnClose(bool) {
    if (EffectManager* effects = EffectManager::instance()) effects->ControlFlowerEffect(false);
    // Recorded here and not in the button handlers, so both buttons lead to the same event.
    RecordUsage("Build_LevelUp_Success_Close");
}

void FloorLevelUpResultDialog::OnConfirmBtnClick() {
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP_RESULT);
}

void FloorLevelUpResultDialog::OnCloseBtnClick() {
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP_RESULT);
}

}  // namespace game
