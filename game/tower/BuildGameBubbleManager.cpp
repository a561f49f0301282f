/*
 * Runs the floating reward bubbles. Update gathers frame time into a clock, and Tick decides
 * whether a red-packet or card bubble is due; money bubbles come in through AddBubble instead. All
 * three kinds take a hidden bubble from the shared pool, or have one made, and are put at
 * defaultPos before they are shown. RemoveBubble does the bookkeeping for the bubble's kind and
 * then starts its leaving. Start has to run first, since it takes defaultPos from the manager's
 * own position.
 */
#include "game/tower/BuildGameBubbleManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Settings.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/lottery/Lottery.h"
#include "game/platform/ABHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameBubble.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/Floor.h"

namespace game {

namespace {

engine::Vector3 WorldOf(const engine::Ref<engine::SceneObject>& o) {
    return o ? o->GetTransform()->Position() : engine::Vector3{};
}

}  // namespace

void BuildGameBubbleManager::Describe(engine::FieldVisitor& v) {
    v("rightPosRect", rightPosRect);
    v("leftPosRect", leftPosRect);
    v("endPosRect", endPosRect);
    v("topPosRect", topPosRect);
    v("bottomPosRect", bottomPosRect);
    v("bubbleTemplate", bubbleTemplate);
    v("bubbleMoneySprite", bubbleMoneySprite);
    v("bubbleRedPacketSprite", bubbleRedPacketSprite);
    v("bubbleCardSprite", bubbleCardSprite);
    v("moneySprite", moneySprite);
    v("canvasRect", canvasRect);
    v("canvasCamera", canvasCamera);
}

void BuildGameBubbleManager::Awake() {
    instance_ = this;
}

void BuildGameBubbleManager::OnDestroy() {
    // Cleared only while it still points here: a second manager that woke later has taken the slot
    // and must keep it.
    if (instance_.Get() == this) instance_.Reset();
}

void BuildGameBubbleManager::Start() {
    redPacketTimer = 0;
    redPacketTime = 20;
    cardTimer = 0;
    cardTime = 45;
    defaultPos = GetTransform()->Position();
    bubbleSpeed = 7;
    bubbleRemoveSpeed = 0.2f;
    maxBubble = 10;
}

void BuildGameBubbleManager::OnEnable() {
    // The lambda holds a bare this and is registered with this as its owner; OnDisable removes it
    // by that owner, so the two must stay paired.
    EventManager::Instance().AddEventListener(
        BuildGameDefine::EVENT_OVERTURN_CARD_CLOSE, [this] { OnOverTurnCardClose(); }, this);
}

void BuildGameBubbleManager::OnDisable() {
    EventManager::Instance().RemoveEventListeners(this);
}

void BuildGameBubbleManager::OnOverTurnCardClose() {
    cardBubble.Reset();
}

void BuildGameBubbleManager::Update(float dt) {
    timer += dt;
    if (timer > 1.0f) {
        // The excess over a second is dropped and a long frame gives one tick: a dt of 2.5 runs
        // Tick once, not twice.
        timer = 0;
        Tick();
    }
}

void BuildGameBubbleManager::Tick() {
    // The wait goes on counting while creation is not allowed, so an overdue bubble appears on the
    // first tick that allows it. While one is out, the timer stands still.
    if (!redPacketBubble) redPacketTimer += 1;
    if (CheckCanCreateRedPacketBubble() && redPacketTimer >= redPacketTime) {
        redPacketTimer = 0;
        AddRedPacketBubble();
    }
    if (!ABHelper::EnableWelfareCenter() && !cardBubble) {
        cardTimer += 1;
        if (CheckCanCreateCardBubble() && cardTimer >= cardTime) {
            cardTimer = 0;
            AddCardBubble();
        }
    }
}

bool BuildGameBubbleManager::CheckCanCreateRedPacketBubble() const {
    if (BuildGameLogic::Instance().GetInBusinessFloorCount() < 2) return false;
    // No allowance data means no bubble. Both counts must lie below their maximum: 5 used of a day
    // limit of 5 already refuses.
    auto allowance = RedPacketController::GetInstance().QueryBubbleRedPacket();
    if (!allowance) return false;
    if (!(allowance->total_num < allowance->total_max_num && allowance->today_num < allowance->day_max_num))
        return false;
    return engine::Time::RealtimeSinceStartup() >= 20.0;
}

bool BuildGameBubbleManager::CheckCanCreateCardBubble() const {
    return BuildGameLogic::Instance().GetInBusinessFloorCount() >= 2 &&
           Lottery::GetInstance().NeedCreateCardBubble();
}

void BuildGameBubbleManager::AddRedPacketBubble() {
    if (redPacketBubble) return;
    BuildGameBubble* bubble = FindFreeBubble();
    if (!bubble) return;
    redPacketBubble = bubble;
    bubble->GetTransform()->SetPosition(defaultPos);
    bubble->ShowBubble(BubbleType::RedPacket);
    Usager::Record("RedBag_Bubble_Show");
}

void BuildGameBubbleManager::AddCardBubble() {
    if (cardBubble) return;
    BuildGameBubble* bubble = FindFreeBubble();
    if (!bubble) return;
    cardBubble = bubble;
    bubble->GetTransform()->SetPosition(defaultPos);
    bubble->ShowBubble(BubbleType::Card);
}

void BuildGameBubbleManager::AddBubble(const BigInteger& coin, Floor* floor) {
    // Emptied references leave the queue first, so its size counts live bubbles and front() is not
    // null. With ten queued and maxBubble at 10, the oldest is removed and the new one makes ten
    // again.
    std::erase_if(bubbleQueue, [](const engine::Ref<BuildGameBubble>& b) { return !b; });
    if (static_cast<int>(bubbleQueue.size()) >= maxBubble) RemoveBubble(bubbleQueue.front().Get());
    BuildGameBubble* bubble = FindFreeBubble();
    if (!bubble) return;
    bubbleQueue.emplace_back(bubble);
    bubble->coin = coin;
    bubble->GetTransform()->SetPosition(defaultPos);
    bubble->ShowBubble(BubbleType::Money);
    // The bubble is already shown at defaultPos; a missing floor, camera or rectangle from here on
    // only skips placing it at the floor's progress object.
    if (!floor || !floor->progress) return;
    BuildGame* scene = BuildGame::Instance();
    if (!scene || !scene->renderCamera) return;
    // Two steps, because floor and bubble live in different spaces: the scene camera turns world
    // into screen, then the canvas camera turns screen into a point local to the canvas rectangle.
    engine::Vector3 screen =
        scene->renderCamera->WorldToScreenPoint(floor->progress->GetTransform()->Position());
    engine::SceneObject* canvasObject = canvasRect.Get();
    engine::Canvas* canvas = engine::FindCanvas(Owner());
    if (!canvasObject && canvas) canvasObject = canvas->Owner();
    const engine::RectTransform* rect = canvasObject ? canvasObject->GetRectTransform() : nullptr;
    const engine::IPointerCamera* cam = canvasCamera.Get();
    if (!cam && canvas) cam = canvas->EventCamera();
    if (!rect) return;
    auto local =
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, cam);
    if (!local) return;
    if (engine::RectTransform* bubbleRect = bubble->GetTransform()->Owner()->GetRectTransform())
        bubbleRect->anchoredPosition = *local;
    engine::Transform* t = bubble->GetTransform();
    // Only y is tested, but the limit object's whole position is taken over, x included.
    if (topPosRect && t->Position().y > WorldOf(topPosRect).y) {
        t->SetPosition(WorldOf(topPosRect));
    } else if (bottomPosRect && t->Position().y < WorldOf(bottomPosRect).y) {
        t->SetPosition(WorldOf(bottomPosRect));
    }
}

void BuildGameBubbleManager::RemoveBubble(BuildGameBubble* bubble) {
    if (!bubble) return;
    switch (bubble->currentBubbleType) {
        case BubbleType::RedPacket:
            // The first red packet waits 20 ticks; once one has been removed, the wait is 90.
            redPacketBubble.Reset();
            redPacketTime = 90;
            break;
        case BubbleType::Money:
            std::erase_if(bubbleQueue,
                          [bubble](const engine::Ref<BuildGameBubble>& b) { return b.Get() == bubble; });
            break;
        case BubbleType::Card:
            // cardBubble stays set here. OnOverTurnCardClose clears it, so the next card's wait
            // begins only after that event.
            break;
    }
    bubble->AnimaOnRemove();
}

void BuildGameBubbleManager::BubbleGetCoin(const BigInteger& coin) {
    BuildGameLogic::Instance().currency.AddCoins(coin);
}

BuildGameBubble* BuildGameBubbleManager::FindFreeBubble() {
    for (const auto& b : bubblePool)
        if (b && b->free) return b.Get();
    return CreateBubble();
}

BuildGameBubble* BuildGameBubbleManager::CreateBubble() {
    if (!bubbleTemplate) return nullptr;
    engine::SceneObject* o = engine::SceneObject::Instantiate(bubbleTemplate.Get(), Owner());
    // Switched off before the component goes on, so the bubble starts out hidden with free still
    // true; OnEnable clears that flag once it is shown.
    o->SetActive(false);
    auto* bubble = o->AddComponent<BuildGameBubble>();
    o->GetTransform()->SetLocalScale(1.0f);
    bubblePool.emplace_back(bubble);
    return bubble;
}

engine::Vector3 BuildGameBubbleManager::RandomNextMovePos() const {
    engine::Vector3 left = WorldOf(leftPosRect), right = WorldOf(rightPosRect);
    // The two corners may lie either way round, hence min and max: left (-3, 5) and right (2, -1)
    // give x from -3 to 2 and y from -1 to 5.
    float x = engine::Random::Range(std::min(left.x, right.x), std::max(left.x, right.x));
    float y = engine::Random::Range(std::min(right.y, left.y), std::max(right.y, left.y));
    return {x, y, 0};
}

float BuildGameBubbleManager::MoveDistance(engine::Vector3 from, engine::Vector3 to) const {
    float distance = engine::Vector3::Distance(from, to);
    engine::Canvas* canvas = engine::FindCanvas(Owner());
    if (canvas && canvas->IsOverlay()) {
        // With scale factor 2 and 100 reference pixels per unit, 600 pixels become 3 units. A
        // product of zero cannot divide, so the raw distance is kept then.
        float pixelsPerUnit = canvas->ScaleFactor() * canvas->referencePixelsPerUnit;
        if (pixelsPerUnit > 0) distance /= pixelsPerUnit;
    }
    return distance;
}

// The stored number as it stands, with no look at the day, so it may be an earlier day's;
// BubbleRedPacketTodayNum checks the day first.
int BuildGameBubbleManager::bubbleRedPacketTodayNum() const {
    return engine::Settings::GetInt(KEY_BUBBLE_RED_PACKET_TODAY_NUM, 0);
}

void BuildGameBubbleManager::SetBubbleRedPacketTodayNum(int value) {
    engine::Settings::SetInt(KEY_BUBBLE_RED_PACKET_TODAY_NUM, value);
}

bool BuildGameBubbleManager::BubbleRedPacketInited() const {
    return engine::Settings::GetString(KEY_BUBBLE_RED_PACKET_TIME) == engine::Format::Today();
}

int BuildGameBubbleManager::BubbleRedPacketTodayNum() {
    if (BubbleRedPacketInited()) return bubbleRedPacketTodayNum();
    // Date and count are reset together; with the date alone, the earlier day's count would pass
    // as today's.
    engine::Settings::SetString(KEY_BUBBLE_RED_PACKET_TIME, engine::Format::Today());
    SetBubbleRedPacketTodayNum(0);
    return 0;
}

}  // namespace game
