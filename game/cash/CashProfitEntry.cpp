/*
 * Shows today's dividend from the controller's cache on a tappable widget and keeps a set of star
 * images sparkling around one point. Both the refresh event and the enabling of the widget lead to
 * UpdateAmountUI, so the text follows the cache. The stars run as one looping routine per image,
 * launched by Start on the first showing and by OnEnable afterwards. A tap goes to the controller,
 * which opens the main page.
 */
#include "game/cash/CashProfitEntry.h"
#include "game/features/GuideManager.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameUtils.h"
#include "game/framework/StringUtils.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

void CashProfitEntry::Describe(engine::FieldVisitor& v) {
    v("stars", stars);
}

void CashProfitEntry::Awake() {
    if (engine::SceneObject* num = GameUtils::DeepFindChild(Owner(), "Num"))
        textCash = num->GetComponent<engine::Text>();
    btnEntry = Owner()->GetComponent<engine::Button>();
}

void CashProfitEntry::Start() {
    BindClick(btnEntry, this, &CashProfitEntry::OnBtnEntryClick);
    // The first star's template position becomes the centre for the whole set, so it is read
    // before a sparkle moves that star.
    if (!stars.empty() && stars.front()) start = stars.front()->Owner()->GetTransform()->LocalPosition();
    started_ = true;
    // The sparkle of the first showing waits for `start`.
    for (const auto& star : stars) StartRoutine(Sparkle(star, engine::Random::Range(0.0f, 2.0f)));
}

void CashProfitEntry::OnEnable() {
    listener_ = EventManager::Instance().AddEventListener(
        BuildGameDefine::EVENT_CASH_PROFIT_REFRESH_INFO, [this] { UpdateAmountUI(); }, this);
    // On the first showing OnEnable comes before Start. Without the flag that showing would get
    // two routines per star, the earlier ones launched before `start` is known.
    if (started_)
        for (const auto& star : stars) StartRoutine(Sparkle(star, engine::Random::Range(0.0f, 2.0f)));
    // Catches up with refreshes announced while no listener was registered.
    UpdateAmountUI();
}

void CashProfitEntry::OnDisable() {
    EventManager::Instance().RemoveEventListener(BuildGameDefine::EVENT_CASH_PROFIT_REFRESH_INFO, listener_);
    listener_ = 0;
}

void CashProfitEntry::UpdateAmountUI() {
    if (!textCash) return;
    // With no detail cached yet, the amount is shown as 0.
    auto detail = CashProfitController::GetInstance().cashProfitDetailCache();
    textCash->SetText(engine::Format::Compose(
        "¥{0}", StringUtils::CashMoneyToYuan(detail ? detail->award_today_amount : 0)));
}

void CashProfitEntry::OnBtnEntryClick() {
    if (GuideManager::InGuide()) return;
    CashProfitController::GetInstance().ShowCashProfitMainPage("entry");
    Usager::Record("MoneyBuild_Enter_Click", {KeyValuePairExt::Paired("source", "entry")});
}

// One round takes 2.6 to 4.6 seconds: a pause of up to 2, then 2 of motion, then 0.6 of fading
// out. The star can be destroyed during a wait, so the reference is tested after each one before
// the raw pointers are used again.
engine::Routine CashProfitEntry::Sparkle(engine::Ref<engine::Image> star, float wait) {
    while (star) {
        engine::SceneObject* o = star->Owner();
        engine::Transform* t = o->GetTransform();
        engine::TweenManager::Kill(o);
        engine::TweenManager::Kill(star.Get());
        co_await engine::Wait(wait);
        if (!star) co_return;
        wait = engine::Random::Range(0.0f, 2.0f);
        const float s = engine::Random::Range(0.7f, 1.0f);
        const float pulse = engine::Random::Range(0.4f, 0.7f);
        const int a = engine::Random::Range(-80, 80);
        const int b = engine::Random::Range(-30, 10);
        o->SetActive(true);
        t->SetLocalScale(s);
        // With `start` at (10, 20), a = -30 and b = 5, the star appears at (-20, 25).
        t->SetLocalPosition({start.x + a, start.y + b, start.z});
        t->SetLocalEulerAngles({0, 0, 0});
        star->SetColor(star->GetColor().WithAlpha(0));
        engine::UiTweens::Fade(star.Get(), 1, 0.2f);
        engine::Tweens::LocalRotate(t, {0, 0, 180}, 2, engine::RotateMode::FastBeyond360);
        // Three yoyo loops shrink the star, regrow it and shrink it again, so it ends at scale 0
        // after 1.2 to 2.1 seconds.
        engine::Tweens::Scale(t, 0.0f, pulse)
            .SetEase(engine::Ease::InOutCubic)
            .SetLoops(3, engine::LoopType::Yoyo);
        engine::Tweens::LocalMoveY(t, 80, 2).SetEase(engine::Ease::InOutCubic);
        co_await engine::Wait(2);
        if (!star) co_return;
        engine::UiTweens::Fade(star.Get(), 0, 0.6f);
        co_await engine::Wait(0.6);
    }
}

}  // namespace game
