/*
 * Runs the flying gift from countdown to payout. Update waits for appearTime and calls AppearUFO;
 * the flight ends in DisappearUFO, either by itself or through a tap, and a tap then opens the
 * reward dialog. The payout happens in the callback handed to that dialog, which leads to Reward
 * or, for red packets, to ClaimRedPacket. The gift type is picked ahead of time by CheckGiftType,
 * so currentGiftType already describes the next flight once the present one has ended. timePause
 * is set for the length of a flight and keeps a second one from starting.
 */
#include "game/features/GiftManager.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/EffectManager.h"
#include "game/framework/ParamMap.h"
#include "game/framework/TextConst.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemSData.h"
#include "game/merge/ShopItemDatamodel.h"
#include "game/merge/WorkShopManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

constexpr float kDoubledCoinEffectDelay = 0.3f;
constexpr int kWorkerGiftCount = 4;
constexpr int kWorkerGiftLevelsBelow = 2;

void RecordWithSource(const std::string& path, GiftType kind) {
    Usager::Record(path, {KeyValuePairExt::Paired("source", GiftManager::GiftTypeName(kind))});
}

}  // namespace

// Gives the "source" value of the usage records. FreeBoxRedPacket and values outside the enum
// yield an empty string.
std::string GiftManager::GiftTypeName(GiftType type) {
    switch (type) {
        case GiftType::Money:
            return "coin";
        case GiftType::Worker:
            return "worker";
        case GiftType::RedPacket:
            return "redpacket";
        default:
            return "";
    }
}

void GiftManager::Awake() {
    instance_ = engine::Ref<GiftManager>(this);
    if (engine::SceneObject* ufo = Owner()->FindChild("UFO")) {
        ufoRect = engine::Ref<engine::RectTransform>(ufo->GetRectTransform());
        ufo->SetActive(false);
    }
}

void GiftManager::OnDestroy() {
    // The sequence animates the gift's transform, so it is stopped before this component goes
    // away.
    if (ufoSeq) ufoSeq.Kill();
    if (instance_.Get() == this) instance_ = {};
}

void GiftManager::Start() {
    appearTime = FirstAppearTime;
    ufoStartPos = {470, 240, 0};
    ufoClicked = false;
    timePause = false;
    if (ufoRect) BindClick(ufoRect->Owner()->GetComponent<engine::Button>(), this, &GiftManager::OnUFOClick);
    giftIndex = 0;
    normalGiftType = GiftType::Money;
    // Picks the type of the first flight, so giftIndex and normalGiftType must be set before this
    // call.
    CheckGiftType();
    ufoScale = 1;
}

void GiftManager::Update(float dt) {
    // While timePause is set neither timer moves, so flight time counts towards neither the next
    // gift nor the newTriggerTimer wait.
    if (MergeGameLogic::Instance().DiscoverLevel() < ActiveLevel || timePause) return;
    if (newTriggerTimer > 0) newTriggerTimer -= dt;
    timer += dt;
    if (timer >= appearTime) {
        isSpecial = false;
        timer = 0;
        AppearUFO();
    }
}

// Red packets take every second turn while one can be claimed, and coins and workers share the
// other turns. From the start values this gives red packet, coins, red packet, workers; with no
// packet to claim it gives coins, workers, coins.
void GiftManager::CheckGiftType() {
    if (auto gift = RedPacketController::GetInstance().QueryGiftRedPacket(); gift && gift->CanGet()) {
        giftIndex = (giftIndex + 1) % 2;
        if (giftIndex == 1) {
            currentGiftType = GiftType::RedPacket;
            currentRedPacketIndex = gift->total_num;
            return;
        }
    }
    currentGiftType = normalGiftType;
    normalGiftType = normalGiftType == GiftType::Money ? GiftType::Worker : GiftType::Money;
}

float GiftManager::RedPacketPrice() const {
    const int last = static_cast<int>(redPacketPrices.size()) - 1;
    // Clamping keeps the index inside the table: with three prices, index 5 reads entry 2, which
    // is 0.1, and a negative index reads entry 0.
    return redPacketPrices[static_cast<size_t>(std::clamp(currentRedPacketIndex, 0, last))];
}

void GiftManager::AppearUFO() {
    timePause = true;
    engine::RectTransform* rect = ufoRect.Get();
    if (!rect) return;
    // A tap can end a flight anywhere on its path, so position and scale are set afresh each time;
    // this also undoes the mirroring of the return legs.
    rect->anchoredPosition = {ufoStartPos.x, ufoStartPos.y};
    rect->SetLocalScale(engine::Vector3{1, 1, 1} * ufoScale);
    rect->Owner()->SetActive(true);
    engine::Ref<GiftManager> self(this);
    // Four legs of 10 seconds make a flight of 40 seconds, out to the left and back again.
    ufoSeq = engine::Tweens::NewSequence();
    ufoSeq.Append(engine::Tweens::AnchorPos(rect, {50, 350}, LegDuration).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::AnchorPos(rect, {-460, 250}, LegDuration)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([self] {
                        // The second leg ends at the far left; the negative x scale mirrors the
                        // gift for the way back.
                        if (self && self->ufoRect)
                            self->ufoRect->SetLocalScale(engine::Vector3{-1, 1, 1} * self->ufoScale);
                    }))
        .Append(engine::Tweens::AnchorPos(rect, {-50, 310}, LegDuration).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::AnchorPos(rect, {470, 250}, LegDuration).SetEase(engine::Ease::Linear))
        .SetTarget(rect)
        .OnComplete([self] {
            if (self) self->DisappearUFO();
        });
    RecordWithSource("Airplane_Show", currentGiftType);
}

void GiftManager::DisappearUFO() {
    appearTime = ufoClicked ? TappedAppearTime : UntappedAppearTime;
    // A special flight is outside the rotation, so giftIndex and normalGiftType stay where they
    // were.
    if (!isSpecial) CheckGiftType();
    timePause = false;
    if (ufoRect) ufoRect->Owner()->SetActive(false);
}

void GiftManager::OnUFOClick() {
    ufoClicked = true;
    // Must be read before DisappearUFO, which may already pick the type of the next flight. The
    // rest of the tap uses this copy.
    const GiftType kind = currentGiftType;
    if (ufoSeq && ufoSeq.IsActive()) ufoSeq.Kill();
    ufoSeq = {};
    DisappearUFO();

    int count = 1;
    int level = MergeGameLogic::Instance().DiscoverLevel();
    if (kind == GiftType::Worker) {
        count = kWorkerGiftCount;
        // The workers given are two levels below the best one discovered: at level 9 the gift is
        // four workers of level 7.
        level -= kWorkerGiftLevelsBelow;
    }
    auto row = MergeGameLogic::Instance().GetStaticMergItemDataByLevel(level);
    auto shop = WorkShopManager::Instance().GetCanBuyModel();
    // Only the row that the tapped type needs is required; a red packet needs neither.
    if ((kind == GiftType::Worker && !row) || (kind == GiftType::Money && !shop)) {
        engine::Log::Error("GiftManager: no worker or shop row for level " + std::to_string(level) +
                           "; the gift offers nothing");
        return;
    }
    if (kind == GiftType::RedPacket) {
        // The price index still belongs to the tapped packet although DisappearUFO has run: the
        // turn after a red packet is never another one, so CheckGiftType has not overwritten it.
        OfferRedPacket(engine::Format::General(RedPacketPrice()), false);
        RecordWithSource("Airplane_Click", kind);
        return;
    }
    // The coin gift is four times the shop's base price, fixed at the tap. The same string goes to
    // the dialog and to Reward, so the amount shown is the amount paid even if the shop changes
    // meanwhile.
    const std::string price = shop ? (shop->GetBasePrice() * 4).ToString() : std::string("0");
    const int workerId = row ? row->id : 0;

    ParamMap param;
    param["giftType"] = std::to_string(static_cast<int>(kind));
    if (kind == GiftType::Worker) param["level"] = std::to_string(level);
    if (kind == GiftType::Money) param["price"] = price;
    engine::Ref<GiftManager> self(this);
    // Captures the values of this tap rather than reading fields, because those may describe
    // another gift by the time the dialog calls back.
    param["succ_callback"] = std::function<void()>([self, kind, price, count, workerId] {
        if (self) self->Reward(kind, price, count, workerId);
    });
    param["close_callback"] = std::function<void()>([] {});
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_GIFT_REWARD, param, true);
    RecordWithSource("Airplane_Click", kind);
}

// Pays coins and workers only; red packets are granted through ClaimRedPacket. price must be a
// valid number and is read only for coins, workerId only for workers.
void GiftManager::Reward(GiftType kind, const std::string& price, int count, int workerId) {
    switch (kind) {
        case GiftType::Money: {
            const BigInteger coins = BigInteger::Parse(price);
            BuildGameLogic& tower = BuildGameLogic::Instance();
            tower.currency.AddCoins(coins);
            if (EffectManager* effects = EffectManager::instance())
                effects->PlayCoinEff(kDoubledCoinEffectDelay);
            tower.ShowCointToast(coins);
            break;
        }
        case GiftType::Worker:
            if (MergeGame* board = MergeGame::Instance())
                for (int i = 0; i < count; ++i) board->SpawnItemPool(workerId);
            break;
        default:
            break;
    }
}

void GiftManager::OfferRedPacket(const std::string& shownPrice, bool videoWatched) {
    ParamMap param;
    param["giftType"] = std::to_string(static_cast<int>(GiftType::RedPacket));
    param["redpacket_price"] = shownPrice;
    // Set only when a claim is offered again; it makes the dialog skip the video.
    if (videoWatched) param["video_watched"] = std::string("1");
    engine::Ref<GiftManager> self(this);
    param["succ_callback"] = std::function<void()>([self, shownPrice] {
        if (self) self->ClaimRedPacket(shownPrice);
    });
    param["close_callback"] = std::function<void()>([] {});
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_GIFT_REWARD, param, true);
}

void GiftManager::ClaimRedPacket(const std::string& shownPrice) {
    engine::Ref<GiftManager> self(this);
    // Offered again once the dialog that sent the claim has closed.
    auto keep = [self, shownPrice] {
        UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
        // The dialog runs succ_callback first and closes itself by its id afterwards. Reopening
        // the same dialog directly from here could let that close hit the new offer, hence the
        // delay even at 0.
        DelayUtils::StartDelaySafely(
            [self, shownPrice] {
                if (self) self->OfferRedPacket(shownPrice, true);
            },
            0);
    };
    bool sent = RedPacketApi::GotRedPacketGift([keep](bool success, std::optional<GotRedPacketGiftResp>) {
        // A reported failure brings the offer back with its shown price unchanged; success needs
        // only the effect.
        if (!success) return keep();
        if (EffectManager* effects = EffectManager::instance()) effects->PlayRedPacketEff();
    });
    // One is still in flight: it may yet be paid, but this video's packet stays on offer.
    if (!sent) keep();
}

// An extra coin gift for a player short of coins. It needs discovered level 4 or more, no gift in
// flight and an expired newTriggerTimer. The regular timer is not reset, so its countdown goes on
// from where it stood.
void GiftManager::NoEnoughCoinShowGift() {
    if (MergeGameLogic::Instance().DiscoverLevel() <= 3 || timePause || newTriggerTimer > 0) return;
    currentGiftType = GiftType::Money;
    newTriggerTimer = 20;
    // Must be set before the flight ends, as DisappearUFO reads it; Update clears it for regular
    // flights.
    isSpecial = true;
    AppearUFO();
}

}  // namespace game
