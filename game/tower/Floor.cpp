/*
 * Shows one storey of the tower and redraws it from its FloorData record. SetData hands over the
 * record, Refresh switches between the building-site, waiting and in-business nodes by its status,
 * and Update animates the current one: countdown, progress line and helper while building,
 * flip-book and progress bar once in business. Events arrive through listeners added in Start and
 * lead to a refresh, a small redraw or an effect. Construction time and worker count are read from
 * BuildGameLogic at each use; the class itself keeps display state, such as the clock tweens and
 * the red-packet flags.
 */
#include "game/tower/Floor.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/AudioSource.h"
#include "engine/world/SpriteRenderer.h"
#include "game/cash/CashController.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/common/GlobalConstants.h"
#include "game/features/GuideManager.h"
#include "game/features/Superman.h"
#include "game/framework/FrameAnimation.h"
#include "game/framework/GameUtils.h"
#include "game/framework/ResManager.h"
#include "game/framework/SoundManager.h"
#include "game/framework/StringUtils.h"
#include "game/framework/TimerUtil.h"
#include "game/framework/UIManager.h"
#include "game/merge/BuffManager.h"
#include "game/merge/WorkerChangedEventArgs.h"
#include "game/platform/ABHelper.h"
#include "game/platform/Usager.h"
#include "game/redpacket/FloorCloudRedPacket.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameEventArgs.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/BuildGameTouchHandler.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorLevelIcon.h"
#include "game/tower/FloorWorker.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {

constexpr float kFloorHeight = BuildGameDefine::SPRITE_FLOOR_HEIGHT;

BuildGameLogic& Model() {
    return BuildGameLogic::Instance();
}

// False too when there is no BuffManager, so callers need no check of their own.
bool SpeedUpBuff() {
    BuffManager* buffs = BuffManager::Instance();
    return buffs && buffs->HasBuffWithType(BuffType::SpeedUpBuilding);
}

// The countdown text: "{n}" and "{n:Dk}" of three values, the third already written with two digits;
// false for a format it does not know. Not engine::Format::Compose, which builds a vector and strings per
// call: this runs every frame for the floor being built and writes into `out` without allocating.
bool FormatCountdown(const std::string& fmt, int minutes, int seconds, int hundredths, std::string& out) {
    out.clear();
    for (size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        // A doubled brace stands for one literal brace, and the extra step skips its twin.
        if (c == '{' && i + 1 < fmt.size() && fmt[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < fmt.size() && fmt[i + 1] == '}') {
            out.push_back('}');
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        size_t close = fmt.find('}', i);
        // Refuses an unclosed brace and an empty "{}".
        if (close == std::string::npos || close < i + 2) return false;
        char index = fmt[i + 1];
        int width = 0;
        if (close > i + 2) {
            // After the one-digit index only ":D" plus at least one digit is accepted, so "{0:D}"
            // and "{10}" both end in false.
            if (fmt[i + 2] != ':' || close < i + 5 || (fmt[i + 3] != 'D' && fmt[i + 3] != 'd')) return false;
            for (size_t k = i + 4; k < close; ++k) {
                if (fmt[k] < '0' || fmt[k] > '9') return false;
                width = width * 10 + (fmt[k] - '0');
            }
        }
        int value = 0;
        if (index == '0') {
            value = minutes;
        } else if (index == '1') {
            value = seconds;
        } else if (index == '2') {
            value = hundredths;
            // The third value is padded to two digits even for a plain "{2}", so 5 hundredths read
            // "05" and not "5".
            width = std::max(width, 2);
        } else {
            return false;
        }
        char digits[16];
        int n = 0;
        bool negative = value < 0;
        // Negating in unsigned arithmetic stays defined even for the smallest int, whose positive
        // counterpart does not fit an int.
        unsigned v = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        // Digits are collected from the lowest up and written out in reverse below. The do-while
        // makes 0 yield one digit.
        do {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v > 0 && n < 15);
        if (negative) out.push_back('-');
        for (int pad = n; pad < width; ++pad) out.push_back('0');
        while (n > 0) out.push_back(digits[--n]);
        i = close;
    }
    return true;
}

// Fetched once and then kept, since the countdown asks every frame. While the text is missing the
// cache stays empty and each call looks it up again.
const std::string& CountdownFormat() {
    static std::string format;
    if (format.empty())
        format = GameManager::GetString(BuildGameDefine::TEXT_ID_TIMER).value_or(std::string());
    return format;
}

engine::Color WithAlpha(engine::Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

void Floor::Describe(engine::FieldVisitor& v) {
    v("worker", worker);
    v("goTitleNoWorker", goTitleNoWorker);
    v("goTitleTimer", goTitleTimer);
    v("speedBtnAnim", speedBtnAnim);
    v("aniTimer_hourhand", aniTimer_hourhand);
    v("aniTimer_miniutehand", aniTimer_miniutehand);
    v("tmpTimer", tmpTimer);
    v("tmpFloorTitle", tmpFloorTitle);
    v("tmpFloorIncome", tmpFloorIncome);
    v("progress", progress);
    v("object_contruction", object_contruction);
    v("object_Floor", object_Floor);
    v("object_wait", object_wait);
    v("wait_newFloorBtn", wait_newFloorBtn);
    v("wait_unlockGo", wait_unlockGo);
    v("wait_redpacketGo", wait_redpacketGo);
    v("object_specialCloud", object_specialCloud);
    v("wait_cashTipGo", wait_cashTipGo);
    v("wait_cashTipTMP", wait_cashTipTMP);
    v("rendererConstructionBG", rendererConstructionBG);
    v("rendererFloorAnimation", rendererFloorAnimation);
    v("rendererSuperContruct", rendererSuperContruct);
    v("fingerSpri", fingerSpri);
    v("smokeGroup", smokeGroup);
    v("isSpecialShow", isSpecialShow);
    v("cloudRedPacket", cloudRedPacket);
    v("left_specialCloud", left_specialCloud);
    v("right_specialCloud", right_specialCloud);
    v("construct_line_left", construct_line_left);
    v("construct_line_center", construct_line_center);
    v("construct_line_right", construct_line_right);
    v("construct_particle", construct_particle);
    v("rendererConstructionFG", rendererConstructionFG);
    v("constuct_bg", constuct_bg);
    v("constuct_bg_guide", constuct_bg_guide);
    v("construct_red_left", construct_red_left);
    v("construct_red_right", construct_red_right);
    v("levelStarRoot", levelStarRoot);
    v("levelIcon", levelIcon);
}

void Floor::ShowNode(const engine::Ref<engine::SceneObject>& node, bool show) {
    if (node) node->SetActive(show);
}

// False without a record, as is InBusiness, so event handlers may call either before SetData.
bool Floor::UnderConstruction() const {
    return data && data->status == BuildingStatus::UnderConstuction;
}
bool Floor::InBusiness() const {
    return data && data->status == BuildingStatus::InBusiness;
}

void Floor::Awake() {
    levelStarList.clear();
    // Star i lands at index i - 1, and one that is not found still takes its slot, so
    // RefreshLevelStar can compare the index with the level.
    for (int i = 1; i <= 5; ++i)
        levelStarList.emplace_back(Owner()->FindChild("Floor/LevelStar/" + std::to_string(i) + "/Light"));
    // The line masks, the shared flip-book and the hidden nodes are ready before any refresh.
    auto firstChild = [](const engine::Ref<engine::SpriteRenderer>& r) -> engine::SceneObject* {
        return r && r->Owner()->ChildCount() > 0 ? r->Owner()->Child(0) : nullptr;
    };
    construct_line_left_mask = firstChild(construct_line_left);
    construct_line_center_mask = firstChild(construct_line_center);
    construct_line_right_mask = firstChild(construct_line_right);
    // Loaded only while none is held. A failure is logged and leaves it null; Update and
    // CheckSupermanConstuct test for that, so the floor works on without the effect.
    if (!superConstuctionAnimation) {
        try {
            std::string xml = ResManager::Instance().LoadText("frame_animation_data/superconstruct");
            GameManager* gm = GameManager::Instance();
            superConstuctionAnimation =
                FrameAnimation::CreateFromXML(xml, gm ? gm->GetAnimationAtlas() : nullptr);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Floor: no super-construction animation: ") + e.what());
        }
    }
    if (fingerSpri) fingerSpri->Owner()->SetActive(false);
    // Workers start hidden, and ClickSendWorkerGuide takes an inactive worker object for a free
    // station.
    for (auto& w : worker)
        if (w) w->Owner()->SetActive(false);
    // Room for the countdown text up front, so the per-frame rewriting does not have to grow the
    // buffer.
    countdownText_.reserve(64);
}

// Each listener is registered with this floor as its owner, which lets OnDestroy remove them all
// in one call. That removal is essential because the functions capture a bare `this`.
void Floor::Start() {
    EventManager& events = EventManager::Instance();
    events.AddEventListener(
        BuildGameDefine::EVENT_BUILDGAME_WORKER_CHANGED,
        [this](const EventManager::Sender& s, const EventArgs* a) { OnWorkerChanged(s, a); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_BUILDGAME_WORKER_CHANGED_MOVED,
        [this](const EventManager::Sender& s, const EventArgs* a) { OnWorkerChangedMoved(s, a); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_BUILDGAME_WORKER_WAKE_UP, [this] { OnBuildWorkerWakeUp(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_BUILDGAME_FLOOR_CLOUD_MOVE, [this] { OnBuildFloorCloudMove(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_BUILDGAME_Floor_DONE, [this] { OnFloorDone(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_RANKING_BUY_REWARD_INCOME, [this] { IncomeChange(); }, this);
    events.AddEventListener(
        BuildGameDefine::EVENT_BUILDGAME_FLOOR_LEVEL_UP,
        [this](const EventManager::Sender& s, const EventArgs* a) { OnFloorLevelUp(s, a); }, this);
    // Added only if the guide is running at this moment; a guide begun later does not reach this
    // floor's finger.
    if (GuideManager::InGuide()) {
        events.AddEventListener(
            BuildGameDefine::EVENT_GUIDE_CLICKWORKER, [this] { ClickSendWorkerGuide(); }, this);
        events.AddEventListener(
            BuildGameDefine::EVENT_GUIDE_CLICKWORKER_FINISH, [this] { GuideClickSendWorkerFinish(); }, this);
    }
    listenersAdded_ = true;
}

void Floor::OnDestroy() {
    EventManager::Instance().RemoveEventListeners(this);
    // The clock hands turn in endless loops, so nothing else would end these tweens.
    tweener_hour.Kill();
    tweener_min.Kill();
}

void Floor::SetData(std::shared_ptr<FloorData> s, bool needRefresh) {
    // Handing over the record already held does nothing, even with needRefresh. To redraw after a
    // change inside the same record, call RefreshFloor.
    if (s.get() == data.get()) return;
    data = std::move(s);
    // A null record is kept as "no data" and leaves the nodes as they are; Update and Refresh then
    // return at once.
    if (!data) return;
    if (cloudRedPacket) cloudRedPacket->SetFloorIndex(data->floorIndex);
    floorAnimation = nullptr;
    // A waiting floor gets no flip-book, and its renderer is switched off below.
    if (data->status != BuildingStatus::Wait)
        if (GameManager* gm = GameManager::Instance())
            floorAnimation = gm->GetFloorAnimation(data->floorContentID);
    if (rendererFloorAnimation) rendererFloorAnimation->Owner()->SetActive(floorAnimation != nullptr);
    if (needRefresh) RefreshFloor(true);
}

// Hides the timer text until the redraw, so an outdated time is not seen meanwhile;
// RefreshUnderConstruction shows it again. An active floor redraws at the end of the frame and so
// picks up model changes made later in it, while an inactive one redraws at once.
void Floor::RefreshFloor(bool setPosition) {
    if (tmpTimer) tmpTimer->Owner()->SetActive(false);
    if (Owner()->ActiveInHierarchy()) {
        StartRoutine(DeferredRefresh(setPosition));
    } else {
        Refresh(setPosition, -1);
    }
}

engine::Routine Floor::DeferredRefresh(bool setPosition) {
    co_await engine::EndOfFrame();
    Refresh(setPosition, -1);
}

// The redraw behind every road. changeStationIndex is passed on to the workers and is -1 when no
// single station changed.
void Floor::Refresh(bool setPosition, int changeStationIndex) {
    if (!data) return;
    if (setPosition)
        GetTransform()->SetLocalPosition({0, static_cast<float>(data->floorIndex - 1) * kFloorHeight, 0});
    switch (data->status) {
        case BuildingStatus::InBusiness:
            RefreshInBusiness();
            break;
        case BuildingStatus::Wait:
            RefreshWait();
            break;
        case BuildingStatus::UnderConstuction:
            RefreshUnderConstruction(changeStationIndex);
            break;
    }
    // A refresh also ends a special cloud showing, after which OnBuildFloorCloudMove ignores its
    // event until isSpecialShow is set again.
    isSpecialShow = false;
    ShowNode(object_specialCloud, false);
}

void Floor::RefreshInBusiness() {
    ShowNode(object_Floor, true);
    ShowNode(object_contruction, false);
    ShowNode(object_wait, false);
    // Floor 1's income label is nudged up by 0.05. The flag makes this happen once, since every
    // further refresh would otherwise push the label higher.
    if (data->floorIndex == 1 && !incomeLabelRaised_ && tmpFloorIncome) {
        if (engine::SceneObject* parent = tmpFloorIncome->Owner()->Parent()) {
            engine::Vector3 p = parent->GetTransform()->LocalPosition();
            p.y += 0.05f;
            parent->GetTransform()->SetLocalPosition(p);
            incomeLabelRaised_ = true;
        }
    }
    RefreshIncome();
    if (tmpFloorTitle) tmpFloorTitle->SetText(GameUtils::NumberToChinese(data->floorIndex) + "层");
    if (levelIcon) levelIcon->RefreshUI(*data);
    RefreshLevelStar();
}

void Floor::RefreshWait() {
    ShowNode(object_wait, true);
    ShowNode(wait_newFloorBtn, true);
    ShowNode(object_contruction, false);
    ShowNode(object_Floor, false);
    ShowNode(wait_unlockGo, false);
    ShowNode(wait_redpacketGo, false);
}

void Floor::RefreshUnderConstruction(int changeStationIndex) {
    BuildGameLogic& model = Model();
    ShowNode(object_contruction, true);
    ShowNode(object_Floor, false);
    ShowNode(object_wait, false);
    engine::SceneObject* lineEffects = construct_particle ? construct_particle->Parent() : nullptr;
    if (GuideManager::InGuide()) {
        if (lineEffects) lineEffects->SetActive(false);
        if (rendererConstructionFG) rendererConstructionFG->sprite = constuct_bg_guide;
    } else {
        if (rendererConstructionFG) rendererConstructionFG->sprite = constuct_bg;
        float time = model.FloorConstructionTime();
        float p = time > 0 ? data->TimeUsed / time : 0.0f;
        // Both flags are set from the progress already made, before RefreshContructLineUI looks at
        // them, so a packet whose mark was passed earlier is not offered again. At 0.5 the first
        // flag is true and its marker hidden, while the second is still to come.
        _currentConstructProgress = p;
        _s1RedPacketState = p >= 0.33f;
        _s2RedPacketState = p >= 0.66f;
        if (lineEffects) lineEffects->SetActive(true);
        ShowNode(construct_red_left, !_s1RedPacketState);
        ShowNode(construct_red_right, !_s2RedPacketState);
        RefreshContructLineUI();
    }
    // Bounded by the station limit and by the template's list, so a template with fewer workers is
    // no problem.
    for (int station = 0; station < GlobalConstants::MAX_WORKER_ALLOW; ++station) {
        if (station < static_cast<int>(worker.size()) && worker[station])
            worker[station]->SetData(this, model.GetCurrentWorkerDataID(station), false, changeStationIndex);
    }
    std::string pauseText =
        GameManager::GetString(BuildGameDefine::TEXT_ID_TIMER_PAUSE_DES).value_or(std::string());
    // Both a worker on site and the wake-up flag are needed for the running look. The pause text
    // set here is replaced by the countdown in the next Update that finds a worker.
    if (model.GetCurrentWorkerCount() > 0 && model.floorWorkerWakeUp) {
        ShowNode(goTitleNoWorker, false);
        ShowNode(goTitleTimer, true);
        SetTimerAnimation(true);
        if (tmpTimer) tmpTimer->SetText(pauseText);
        if (speedBtnAnim) speedBtnAnim->SetEnabled(true);
    } else {
        ShowNode(goTitleNoWorker, true);
        ShowNode(goTitleTimer, false);
        if (tmpTimer) tmpTimer->SetText(pauseText);
        if (speedBtnAnim) {
            speedBtnAnim->SetEnabled(false);
            speedBtnAnim->GetTransform()->SetLocalScale(0.75f);
        }
    }
    CheckSound();
    CheckSupermanConstuct();
    // Undoes the hiding in RefreshFloor, after the new text has been set.
    if (tmpTimer) tmpTimer->Owner()->SetActive(true);
}

void Floor::RefreshIncome() {
    if (!tmpFloorIncome || !data) return;
    std::string text = CurrencyManager::GetSuffix(BigInteger(data->GetIncome())) + "/秒";
    // Only a label: the figure before it is whatever GetIncome returns.
    if (data->hasFlag(FloorData::FLAG_INCOME_INCREASE)) text += "(+10%)";
    tmpFloorIncome->SetText(std::move(text));
}

void Floor::IncomeChange() {
    RefreshIncome();
}

void Floor::RefreshLevelStar() {
    if (!ABHelper::EnableBuildingLevelUp()) {
        ShowNode(levelStarRoot, false);
        return;
    }
    ShowNode(levelStarRoot, true);
    int level = data ? data->level : 0;
    // Level 3 lights the stars at indexes 0 to 2; without a record the level counts as 0 and none
    // is lit.
    for (int i = 0; i < static_cast<int>(levelStarList.size()); ++i) ShowNode(levelStarList[i], i < level);
}

void Floor::Update(float dt) {
    if (!data) return;
    BuildGameLogic& model = Model();
    if (data->status == BuildingStatus::UnderConstuction) {
        // With no worker on site the countdown and the progress line are left as they stand.
        if (model.GetCurrentWorkerCount() > 0) {
            UpdateCountdown();
            RefreshContructLineUI();
            if (rendererSuperContruct && rendererSuperContruct->Owner()->ActiveSelf()) {
                if (superConstuctionAnimation &&
                    Superman::Instance().status == SupermanAnimationStatus::Working) {
                    superConstuctionAnimation->Update(dt);
                    superConstuctionAnimation->Play(rendererSuperContruct.Get());
                }
                // Runs only while the helper is visible, so this call is what hides it when the
                // buff runs out. Showing it is left to the refreshes and worker events.
                CheckSupermanConstuct();
            }
        }
        // The speed-up buff is polled once a second to adjust the clock hands; false keeps them
        // turning from their present angle.
        speedBuffTimer += dt;
        if (speedBuffTimer >= 1.0f) {
            speedBuffTimer = 0;
            SetTimerAnimation(false);
        }
    } else if (data->status == BuildingStatus::InBusiness) {
        if (floorAnimation && rendererFloorAnimation) {
            floorAnimation->Update(dt);
            floorAnimation->Play(rendererFloorAnimation.Get());
        }
        if (progress) {
            BuildGame* scene = BuildGame::Instance();
            float timer = scene ? scene->timer_building_update : 0.0f;
            // The scene's shared timer is halved for the shader, so 1.0 gives 0.5. Without a scene
            // the bar stands at 0.
            progress->GetMaterial().SetFloat("_Progress", timer * 0.5f);
        }
    }
}

void Floor::UpdateCountdown() {
    if (!tmpTimer) return;
    // Seconds left, split for the text: 125.5 gives 2 minutes, 5 seconds and 50 hundredths.
    float r = Model().FloorConstructionTime() - data->TimeUsed;
    float whole = std::floor(r);
    int minutes = static_cast<int>(std::floor(r / 60.0f));
    int seconds = static_cast<int>(whole) % 60;
    int hundredths = static_cast<int>((r - whole) * 100.0f);
    const std::string& fmt = CountdownFormat();
    // A format outside the small set goes to the general formatter, which overwrites the partial
    // text.
    if (!FormatCountdown(fmt, minutes, seconds, hundredths, countdownText_))
        countdownText_ =
            engine::Format::ComposeOr({}, fmt, minutes, seconds, engine::Format::Padded(hundredths, 2));
    // The text component is touched only when the wording has changed.
    if (tmpTimer->GetText() != countdownText_) tmpTimer->SetText(countdownText_);
}

// Redraws the line and offers the two red packets as progress passes 0.33 and 0.66. Each flag is
// raised before its dialog is requested, so a mark fires once per construction however many frames
// follow. The checks are independent: a jump from 0.2 to 0.98, as the debug panel can cause,
// requests both. Nothing happens during the guide, where the line effects are hidden.
void Floor::RefreshContructLineUI() {
    if (!data || GuideManager::InGuide()) return;
    float time = Model().FloorConstructionTime();
    float p = time > 0 ? data->TimeUsed / time : 0.0f;
    _currentConstructProgress = p;
    if (!_s1RedPacketState && p >= 0.33f) {
        _s1RedPacketState = true;
        ShowNode(construct_red_left, false);
        RedPacketController::GetInstance().TryShowFloorLevelS1RedPacketDialog(data->floorIndex);
    }
    if (!_s2RedPacketState && p >= 0.66f) {
        _s2RedPacketState = true;
        ShowNode(construct_red_right, false);
        RedPacketController::GetInstance().TryShowFloorLevelS2RedPacketDialog(data->floorIndex);
    }
    SetContructLineValue(p);
}

// Splits progress into three stretches: up the left side, across the top, down the right side.
// Each share runs from 1 (untouched) to 0 (done), and the spark sits at the tip. At 0.165 the left
// share is 0.5 with the spark at (-4.2, -0.05); at 0.495 the top share is 0.5 with the spark at
// (0, 2.7); at 0.825 the right share is 0.5 with the spark at (4.2, -0.05).
void Floor::SetContructLineValue(float value) {
    float left = 1, top = 1, right = 1;
    double sparkX = 0, sparkY = 0;
    double p = value;
    if (value <= 0.33f) {
        left = 1.0f - value / 0.33f;
        sparkX = -4.2;
        sparkY = p * 5.5 / 0.33 - 2.8;
    } else if (value <= 0.66f) {
        left = 0;
        top = 2.0f - value / 0.33f;
        sparkX = (p - 0.33) * 8.4 / 0.33 - 4.2;
        sparkY = 2.7;
    } else {
        left = 0;
        top = 0;
        right = 3.0f - value / 0.33f;
        sparkX = 4.2;
        sparkY = (p - 0.66) * -5.5 / 0.33 + 2.7;
    }
    SetConstructMaterial(construct_line_left_mask.Get(), left, true, true);
    SetConstructMaterial(construct_line_center_mask.Get(), top, false, true);
    // The direction only matters once the third stretch begins: until then the share is 1 and the
    // offset is zero.
    SetConstructMaterial(construct_line_right_mask.Get(), right, true, value <= 0.33f);
    if (construct_particle)
        construct_particle->GetTransform()->SetLocalPosition(
            {static_cast<float>(sparkX), static_cast<float>(sparkY), 0});
}

// Moves a line's mask child instead of setting any material value. A share of 1 leaves it at the
// origin, and a smaller share shifts it along y (isV) or x, positive for isL and negative
// otherwise. A finished line uses the fixed offset 6.0 or 8.9 in place of the computed one.
void Floor::SetConstructMaterial(engine::SceneObject* sprite, float value, bool isV, bool isL) {
    if (!sprite) return;
    float sign = isL ? 1.0f : -1.0f;
    engine::Vector3 p{};
    if (isV) {
        p.y = sign * (value == 0 ? 6.0f : (1.0f - value) * kLineHalfHeight);
    } else {
        p.x = sign * (value == 0 ? 8.9f : (1.0f - value) * kLineWidth);
    }
    sprite->GetTransform()->SetLocalPosition(p);
}

// True restarts both hands from angle zero; false only updates their speed, so it can be called
// often without a visible jump.
void Floor::SetTimerAnimation(bool resetAnimation) {
    if (resetAnimation) {
        tweener_hour.Kill();
        tweener_min.Kill();
        if (aniTimer_hourhand && aniTimer_miniutehand) {
            engine::Transform* hour = aniTimer_hourhand->GetTransform();
            engine::Transform* minute = aniTimer_miniutehand->GetTransform();
            // Besides the two handles, any other tween on the hands is stopped, so that none works
            // against the new rotation.
            engine::TweenManager::Kill(hour);
            engine::TweenManager::Kill(minute);
            hour->SetLocalEulerAngles({0, 0, 0});
            minute->SetLocalEulerAngles({0, 0, 0});
            // Half a turn takes the hour hand 12 seconds and the minute hand 1. Each incremental
            // loop goes on from where the last one ended, so the half turns join into a steady
            // spin.
            tweener_hour =
                engine::Tweens::LocalRotate(hour, {0, 0, -180}, 12.0f, engine::RotateMode::FastBeyond360)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Incremental);
            tweener_min =
                engine::Tweens::LocalRotate(minute, {0, 0, -180}, 1.0f, engine::RotateMode::FastBeyond360)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Incremental);
        }
    }
    bool fast = speedUpAnimationShowing || SpeedUpBuff();
    if (tweener_hour.IsActive() && tweener_min.IsActive()) {
        // The time scale makes the minute hand's half turn last 0.25 seconds when fast and 4
        // seconds otherwise. Both hands get the same scale, which keeps their 12 to 1 ratio.
        float scale = fast ? 4.0f : 0.25f;
        tweener_hour.SetTimeScale(scale);
        tweener_min.SetTimeScale(scale);
    }
}

// Feedback for a speed-up: the background shakes, the workers hurry and the clock runs fast for
// half a second. It needs a floor under construction with a worker on site.
void Floor::Shake() {
    if (!UnderConstruction() || Model().GetCurrentWorkerCount() <= 0) return;
    if (rendererConstructionBG) {
        engine::Transform* bg = rendererConstructionBG->GetTransform();
        engine::TweenManager::Kill(bg);
        // Killing a shake midway can leave an odd scale, so it is set back to 1 before the next
        // shake starts from it.
        bg->SetLocalScale(1.0f);
        engine::Tweens::ShakeScale(bg, 0.1f, 0.05f, 1, 10, true);
    }
    for (auto& w : worker)
        if (w) w->SetSpeedUp(true);
    speedUpAnimationShowing = true;
    SetTimerAnimation(false);
    // The timer may fire after the floor is gone, so it holds a checked reference and not `this`.
    // The flag is cleared before SetTimerAnimation, which reads it; with the buff active the hands
    // stay fast.
    engine::Ref<Floor> self = this;
    TimerUtil::StartTimer("TimerSpeedUp", 0.5f, [self] {
        if (!self) return;
        self->speedUpAnimationShowing = false;
        self->SetTimerAnimation(false);
    });
}

// Shows the helper while the speed-up buff is active, a building is under construction and at
// least one worker is there.
void Floor::CheckSupermanConstuct() {
    if (!rendererSuperContruct) return;
    BuildGameLogic& model = Model();
    bool belongs =
        SpeedUpBuff() && model.GetBuildingUnderConstruction() && model.GetCurrentWorkerCount() >= 1;
    engine::SceneObject* node = rendererSuperContruct->Owner();
    if (!belongs) {
        // Dropping the sprite keeps the last picture from reappearing when the node is next shown,
        // before Update plays a new frame.
        rendererSuperContruct->sprite = nullptr;
        node->SetActive(false);
    } else if (!node->ActiveSelf()) {
        node->SetActive(true);
        if (superConstuctionAnimation) superConstuctionAnimation->Reset();
    }
}

void Floor::CheckSound() {
    if (!UnderConstruction()) return;
    engine::AudioSource* source = Owner()->GetComponentInChildren<engine::AudioSource>(true);
    if (!source) return;
    SoundManager* sound = SoundManager::Instance();
    if (sound && sound->isSound && Model().GetCurrentWorkerCount() > 0) {
        source->SetEnabled(true);
        // Enabled first, and started only when silent, so a refresh does not cut the running sound
        // back to its beginning.
        if (!source->IsPlaying()) source->Play();
    } else {
        source->SetEnabled(false);
    }
}

// Drives up to four puffs apart, the first two to x -5 and the others to 5, fading each over the
// same 1.77 seconds. With no smoke group the callback runs at once.
void Floor::DoSmokeAnimation(std::function<void()> doneCallback) {
    if (!smokeGroup) {
        if (doneCallback) doneCallback();
        return;
    }
    smokeGroup->SetActive(true);
    engine::Ref<engine::SceneObject> group = smokeGroup;
    int count = std::min(4, smokeGroup->ChildCount());
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* puff = smokeGroup->Child(i);
        engine::Tweens::MoveX(puff->GetTransform(), i < 2 ? -5.0f : 5.0f, 1.77f)
            .SetEase(engine::Ease::InCubic);
        engine::SpriteRenderer* r = puff->GetComponent<engine::SpriteRenderer>();
        if (!r) continue;
        // The fade reads and writes through a checked reference, since the renderer may be
        // destroyed while it runs.
        engine::Ref<engine::SpriteRenderer> ref = r;
        auto fade = engine::Tweens::To([ref] { return ref ? ref->color.a : 0.0f; },
                                       [ref](float a) {
                                           if (ref) ref->color = WithAlpha(ref->color, a);
                                       },
                                       0.0f, 1.77f, r);
        // All the fades last equally long, so the fourth one stands for the whole group: it hides
        // the smoke and reports back.
        if (i == 3)
            fade.OnComplete([group, doneCallback] {
                if (group) group->SetActive(false);
                if (doneCallback) doneCallback();
            });
    }
    // With fewer than four puffs there is no fourth fade to wait for, so the callback runs
    // immediately.
    if (count < 4 && doneCallback) doneCallback();
}

void Floor::OnPointerClick(engine::PointerEventData&) {
    BuildGameLogic& model = Model();
    // A tap is dropped while a window is open, when the model counts it as a tap on the interface,
    // or without a record.
    if (UIManager::GetInstance().GetShowingWindowsCount() > 0 || model.IsClickUI() || !data) return;
    if (data->status == BuildingStatus::UnderConstuction) {
        // During the guide a tap speeds up the building only in its multi-click step, and it is
        // then counted for the guide too.
        if (!GuideManager::InGuide() || GuideManager::Instance()->IsMutiClickStep()) {
            model.SpeedClick();
            if (GuideManager* guide = GuideManager::Instance()) guide->MutiClick();
            Usager::Record("Build_Fast_Click");
        }
    } else if (data->status == BuildingStatus::InBusiness) {
        // The drag flag keeps the end of a scroll from opening the dialog. Level-ups are offered
        // for floors 1 to 9 only.
        if (ABHelper::EnableBuildingLevelUp() && !BuildGameTouchHandler::draged && data->floorIndex <= 9) {
            Usager::Record("Build_LevelUp_Enter",
                           {KeyValuePairExt::Paired("build", std::to_string(data->floorIndex)),
                            KeyValuePairExt::Paired("level", std::to_string(data->level))});
            UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP, data, true);
        }
    }
}

void Floor::OnWorkerChanged(const EventManager::Sender&, const EventArgs* args) {
    const auto* changed = EventArgs::As<WorkerChangedEventArgs>(args);
    // The station number lets the workers tell which place changed; with other or no arguments it
    // is -1. Position is left alone, since a worker change does not move the floor.
    if (UnderConstruction()) Refresh(false, changed ? changed->station_index : -1);
    CheckSupermanConstuct();
}

void Floor::OnWorkerChangedMoved(const EventManager::Sender& sender, const EventArgs* args) {
    OnWorkerChanged(sender, args);
}

void Floor::OnBuildWorkerWakeUp() {
    if (UnderConstruction()) Refresh(false, -1);
    CheckSupermanConstuct();
}

// The event names no floor, so every listening floor redraws and repositions itself.
void Floor::OnFloorDone() {
    RefreshFloor(true);
}

void Floor::OnFloorLevelUp(const EventManager::Sender&, const EventArgs* args) {
    const auto* up = EventArgs::As<FloorLevelUpEventArgs>(args);
    // The event reaches every floor, and only the one with the matching index redraws its icon,
    // stars and income.
    if (!up || !data || up->floorIndex != data->floorIndex) return;
    if (levelIcon) levelIcon->RefreshUI(*data);
    RefreshLevelStar();
    RefreshIncome();
}

// Points the guide finger at the first worker whose object is inactive. If all stations are taken,
// the finger is not shown.
void Floor::ClickSendWorkerGuide() {
    FloorWorker* empty = nullptr;
    for (auto& w : worker) {
        if (w && !w->Owner()->ActiveSelf()) {
            empty = w.Get();
            break;
        }
    }
    if (!empty || !fingerSpri) return;
    engine::Transform* finger = fingerSpri->GetTransform();
    fingerSpri->Owner()->SetActive(true);
    engine::Vector3 p = finger->LocalPosition();
    p.x = empty->GetTransform()->Position().x + 0.6f;
    finger->SetLocalPosition(p);
    // Ends an earlier pulse first, so two endless scale tweens do not run on the finger together.
    engine::TweenManager::Kill(finger);
    engine::Tweens::Scale(finger, 0.8f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void Floor::GuideClickSendWorkerFinish() {
    if (fingerSpri) fingerSpri->Owner()->SetActive(false);
}

// Parts the two clouds over 2 seconds. The left one carries the ending: when it arrives, the cloud
// group is hidden and the scene sets up the building. Without a left cloud neither step follows.
void Floor::OnBuildFloorCloudMove() {
    if (!isSpecialShow) return;
    if (data && data->status != BuildingStatus::InBusiness) return;
    if (cloudRedPacket)
        if (engine::SceneObject* parent = cloudRedPacket->Owner()->Parent()) parent->SetActive(false);
    if (right_specialCloud) engine::Tweens::LocalMoveX(right_specialCloud->GetTransform(), 6.5f, 2.0f);
    if (!left_specialCloud) return;
    engine::Ref<engine::SceneObject> cloud = object_specialCloud;
    engine::Tweens::LocalMoveX(left_specialCloud->GetTransform(), -6.5f, 2.0f).OnComplete([cloud] {
        if (cloud) cloud->SetActive(false);
        if (BuildGame* scene = BuildGame::Instance()) scene->SetupBuilding();
    });
}

// Shows how much is missing up to the 50 yuan limit, on a waiting floor whose new-floor button is
// visible. Amounts are in hundredths of a yuan: with 4200 held, 800 is converted and shown as the
// gap. From 5000 on the tip is hidden.
void Floor::RefreshWaitCashInfo() {
    if (!data || data->status != BuildingStatus::Wait || !wait_newFloorBtn || !wait_newFloorBtn->ActiveSelf())
        return;
    int cash = CashController::GetInstance().cashAmountCache();
    if (cash < 5000) {
        ShowNode(wait_cashTipGo, true);
        if (wait_cashTipTMP) {
            std::string yuan = StringUtils::CashMoneyToYuan(5000 - cash);
            wait_cashTipTMP->SetText(engine::Format::Compose("距50元提现额度只差{0}元", yuan));
        }
    } else {
        ShowNode(wait_cashTipGo, false);
    }
}

// Returns 0 without a record, which matches no real floor because the numbering starts at 1.
int Floor::GetFloorIndex() const {
    return data ? data->floorIndex : 0;
}

bool Floor::CheckFloorIndex(int index) const {
    return data && data->floorIndex == index;
}

}  // namespace game
