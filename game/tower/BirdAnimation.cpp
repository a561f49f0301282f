/*
 * Sends birds across the view at intervals. UpdateBirdAnimation runs the shared timer and takes
 * birds from the pool; ResetObject prepares a random flight as a paused sequence, Play starts it,
 * and its end marks the bird Recyclable so that RecycleObject can prepare the next flight. Init
 * has to run before birds can appear, and the template, root, timer and pool are shared by all
 * birds.
 */
#include "game/tower/BirdAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Animator.h"
#include "engine/world/SpriteRenderer.h"
#include "game/common/GlobalConstants.h"
#include "game/framework/ResManager.h"
#include "game/tower/BuildGame.h"

namespace game {

void BirdAnimation::Init(engine::SceneObject* root) {
    // Birds of an earlier scene go first, while their pool can still list them.
    Clear();
    animation_root = root;
    birdsPool = std::make_unique<ObjectPool<BirdAnimation>>();
    animation_bird = ResManager::Instance().LoadTemplate("prefabs/Birds");
}

void BirdAnimation::UpdateBirdAnimation() {
    birdAnimationTimer += engine::Time::DeltaTime();
    if (birdAnimationTimer <= static_cast<float>(GlobalConstants::ANIMATION_BIRDS_TIMINIG)) return;
    birdAnimationTimer = 0;
    if (!birdsPool) return;
    int count = engine::Random::Range(1, 3);
    for (int i = 0; i < count; ++i) birdsPool->NewObject()->Play();
}

void BirdAnimation::Clear() {
    if (birdsPool)
        for (const auto& bird : birdsPool->GetList()) {
            // The sequence's callback captures the pooled object, so it is killed before the pool
            // is dropped.
            bird->seq.Kill();
            if (bird->goBird) engine::SceneObject::Destroy(bird->goBird.Get());
        }
    birdsPool.reset();
}

void BirdAnimation::InitObject() {
    if (animation_bird && animation_root) goBird = animation_bird->Instantiate(animation_root.Get());
    ResetObject();
}

void BirdAnimation::ResetObject() {
    Recyclable = false;
    int u = engine::Random::Range(1, 5);
    int v = engine::Random::Range(40, 90);
    int w = engine::Random::Range(10, 50);
    if (!goBird) return;
    engine::Transform* t = goBird->GetTransform();
    engine::TweenManager::Kill(t);
    seq.Kill();
    int s = engine::Random::Range(1, 6);
    BuildGame* scene = BuildGame::Instance();
    // v counts in tenths: with the camera at 4 and v = 65 the bird flies at 10.5.
    float y = (scene ? scene->CameraHeight() : 0.0f) + static_cast<float>(v) / 10.0f;
    auto* renderer = goBird->GetComponent<engine::SpriteRenderer>();
    float duration = static_cast<float>(u + 5);
    float toX = 0;
    // Values below 4 fly from right to left with the sprite flipped: w = 20 starts at 8 + 2 = 10
    // and ends at -9.
    if (s < 4) {
        t->SetLocalPosition({8.0f + static_cast<float>(w) / 10.0f, y, 0});
        if (renderer) renderer->flipX = true;
        toX = -9.0f;
    } else {
        t->SetLocalPosition({-8.0f - static_cast<float>(w) / 10.0f, y, 0});
        if (renderer) renderer->flipX = false;
        toX = 9.0f;
    }
    engine::Ref<engine::SceneObject> bird = goBird;
    seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::LocalMoveX(t, toX, duration).SetEase(engine::Ease::Linear))
        .OnComplete([this, bird] {
            Recyclable = true;
            if (bird) bird->SetActive(false);
        });
    // Held until Play, because a recycled bird is still inactive here.
    seq.Pause();
}

void BirdAnimation::Play() {
    if (!goBird) return;
    goBird->SetActive(true);
    seq.Play();
    if (auto* animator = goBird->GetComponent<engine::Animator>()) {
        auto clips = animator->ClipNames();
        if (!clips.empty()) animator->Play(clips.front());
    }
}

bool BirdAnimation::RecycleObject() {
    if (!Recyclable) return false;
    ResetObject();
    return true;
}

}  // namespace game
