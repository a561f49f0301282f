/*
 * Rains fading images while the double-income buff runs. The buff event sets showing, Update
 * spawns items at irregular intervals, and CreateItem drops each from near startPos to near
 * endPos. A finished item goes into effectFreePool and is used again before a new copy is made.
 * When the buff stops, only the spawning ends; items already falling finish and return to the
 * pool.
 */
#include "game/merge/DoubleIncomeEffect.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/common/BuildGameDefine.h"
#include "game/merge/DoubleIncomeBuffChange.h"

namespace game {

void DoubleIncomeEffect::Describe(engine::FieldVisitor& v) {
    v("effecrRoot", effecrRoot);
    v("sprites", sprites);
    v("effectTemp", effectTemp);
    v("startPos", startPos);
    v("endPos", endPos);
}

void DoubleIncomeEffect::Start() {
    showing = false;
    timer = 0;
}

void DoubleIncomeEffect::OnEnable() {
    // Registered with this as the owner, so OnDisable can remove the listener by that key alone.
    EventManager::Instance().AddEventListener(
        BuildGameDefine::EVENT_DOUBLE_INCOME_BUFF_CHANGE,
        [this](const EventManager::Sender& s, const EventArgs* a) { OnDoubleIncomeBuffChange(s, a); }, this);
}

void DoubleIncomeEffect::OnDisable() {
    EventManager::Instance().RemoveEventListeners(this);
}

void DoubleIncomeEffect::OnDoubleIncomeBuffChange(const EventManager::Sender&, const EventArgs* args) {
    // Arguments of another type leave showing as it was.
    if (const auto* change = EventArgs::As<DoubleIncomeBuffChange>(args)) showing = change->state;
}

void DoubleIncomeEffect::Update(float dt) {
    if (!showing) return;
    timer += dt;
    // A new threshold is drawn each frame, so the gap varies: nothing spawns up to 0.1 s, and the
    // first frame past 0.3 s spawns for certain.
    if (timer > engine::Random::Range(0.1f, 0.3f)) {
        timer = 0;
        CreateItem();
    }
}

// Spreads items 300 to either side: a marker at x 50 gives -250 to 350. The marker's local
// position is used directly as the item's, so both parents need matching coordinate spaces.
float DoubleIncomeEffect::RandomStartX() const {
    const float x = startPos ? startPos->GetTransform()->LocalPosition().x : 0.0f;
    return x + engine::Random::Range(-300.0f, 300.0f);
}

float DoubleIncomeEffect::RandomEndY() const {
    const float y = endPos ? endPos->GetTransform()->LocalPosition().y : 0.0f;
    return y + engine::Random::Range(-15.0f, 15.0f);
}

engine::Image* DoubleIncomeEffect::FindFreeItem() {
    // Pooled images may have been destroyed since they were stored; dead entries are discarded
    // until a live one turns up.
    while (!effectFreePool.empty()) {
        engine::Ref<engine::Image> first = effectFreePool.front();
        effectFreePool.pop_front();
        if (first) return first.Get();
    }
    engine::SceneObject* temp = effectTemp.Get();
    if (!temp) return nullptr;
    engine::SceneObject* copy =
        engine::SceneObject::Instantiate(temp, effecrRoot ? effecrRoot.Get() : Owner());
    copy->GetTransform()->SetLocalScale(1.0f);
    // Counts copies made, not items shown; a reused image does not raise it.
    ++created_;
    return copy->GetComponent<engine::Image>();
}

void DoubleIncomeEffect::CreateItem() {
    engine::Image* image = FindFreeItem();
    if (!image) return;
    image->Owner()->SetActive(true);
    // The drawn index must stay below size(), so this relies on the integer Range leaving out its
    // upper bound. With no sprites the template's own picture stays.
    if (!sprites.empty())
        image->SetSprite(sprites[engine::Random::Range(0, static_cast<int>(sprites.size()))]);
    // A reused image ended its last fall at alpha 0 and would stay invisible without this reset.
    image->SetColor(engine::Color::White());
    const float startY = startPos ? startPos->GetTransform()->LocalPosition().y : 0.0f;
    engine::Transform* t = image->GetTransform();
    t->SetLocalPosition({RandomStartX(), startY, 0});
    // Fade and fall share FallTime and linear easing, so an item vanishes just as it arrives.
    engine::UiTweens::Fade(image, 0.0f, FallTime).SetEase(engine::Ease::Linear);
    engine::Ref<DoubleIncomeEffect> self(this);
    engine::Ref<engine::Image> imageRef(image);
    engine::Tweens::LocalMoveY(t, RandomEndY(), FallTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, imageRef] {
            // The image joins the pool only when its fall is over, so a moving item cannot be
            // handed out again. Both refs are tested because either object may be gone by then.
            if (self && imageRef) self->effectFreePool.push_back(imageRef);
        });
}

}  // namespace game
