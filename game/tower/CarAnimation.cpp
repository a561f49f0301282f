/*
 * Sends pairs of cars along the street, one per lane and in opposite directions.
 * UpdateCarAnimation runs the pool and a shared timer; when the timer is due, it takes two cars,
 * sets lane and direction, and plays them. Play starts the linear drive, whose completion hides
 * the car and sets Recyclable, which lets RecycleObject prepare it for another trip. Init has to
 * come first, since without a pool no car is made.
 */
#include "game/tower/CarAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"
#include "game/common/GlobalConstants.h"
#include "game/framework/FrameAnimation.h"
#include "game/framework/GameUtils.h"
#include "game/framework/ResManager.h"
#include "game/tower/GameManager.h"

namespace game {

void CarAnimation::Init(engine::SceneObject* root) {
    // Removes the cars of an earlier Init before the root and the pool are replaced.
    Clear();
    animation_root = root;
    carPool = std::make_unique<ObjectPool<CarAnimation>>();
    for (int i = 0; i < 4; ++i) {
        try {
            animationData[i] =
                ResManager::Instance().LoadText("frame_animation_data/ani_car0" + std::to_string(i + 1));
        } catch (const ResourceError& e) {
            engine::Log::Error(std::string("CarAnimation: ") + e.what());
            // An empty text tells ResetObject to build no flip-book for this type; the other types
            // still load.
            animationData[i].clear();
        }
    }
}

void CarAnimation::Clear() {
    if (carPool)
        for (const auto& car : carPool->GetList()) {
            // The completion callback holds a bare `this`, so the sequence has to stop before the
            // pool is dropped.
            car->seq.Kill();
            if (car->goCar) engine::SceneObject::Destroy(car->goCar.Get());
        }
    carPool.reset();
}

void CarAnimation::UpdateCarAnimation() {
    carAnimationTimer += engine::Time::DeltaTime();
    if (!carPool) return;
    carPool->Update();
    if (carAnimationTimer <= static_cast<float>(GlobalConstants::ANIMATION_CARS_TIMINIG)) return;
    // Set to zero, not reduced by the interval, so a long frame brings one pair and no burst of
    // late ones.
    carAnimationTimer = 0;
    int r = engine::Random::Range(1, 5);
    CarAnimation* first = carPool->NewObject();
    first->SetRouteIndex(0);
    // The two tests are opposites, so exactly one car of the pair gets direction 1: r = 2 gives 0
    // and 1, r = 4 gives 1 and 0.
    first->SetDirection(r >= 4 ? 1 : 0);
    first->Play();
    CarAnimation* second = carPool->NewObject();
    second->SetRouteIndex(1);
    second->SetDirection(r < 4 ? 1 : 0);
    second->Play();
}

void CarAnimation::PlaceCar() {
    if (!goCar) return;
    // Direction 1 starts at x = 11 and Play drives it to -11, the other way round for 0. At a
    // duration of 8 that is 22 / 8 = 2.75 units per second. Play does not set the start itself, so
    // lane and direction must be set before it.
    goCar->GetTransform()->SetLocalPosition(
        {Directions == 1 ? 11.0f : -11.0f, RouteIndex == 1 ? -5.0f : -3.5f, 0});
}

void CarAnimation::SetRouteIndex(int value) {
    RouteIndex = value;
    // The lane at y = -5 gets the higher order, so its cars are drawn over those of the lane at
    // -3.5.
    if (renderer) renderer->sortingOrder = value == 1 ? 11 : 10;
    PlaceCar();
}

void CarAnimation::SetDirection(int value) {
    Directions = value;
    if (renderer) renderer->flipX = value == 0;
    PlaceCar();
}

void CarAnimation::Play() {
    if (!goCar) return;
    engine::Transform* t = goCar->GetTransform();
    // The flip-book's first play after a reset stops the tweens of its node; it runs before the drive.
    if (fa && renderer) fa->Play(renderer.Get());
    engine::TweenManager::Kill(t);
    seq.Kill();
    engine::Ref<engine::SceneObject> car = goCar;
    seq = engine::Tweens::NewSequence();
    seq.Append(
           engine::Tweens::MoveX(t, Directions == 1 ? -11.0f : 11.0f, duration).SetEase(engine::Ease::Linear))
        .OnComplete([this, car] {
            if (car) car->SetActive(false);
            Recyclable = true;
        });
    goCar->SetActive(true);
}

void CarAnimation::InitObject() {
    if (animation_root) {
        engine::SceneObject* o = engine::SceneObject::Create("Car", animation_root.Get());
        goCar = o;
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sortingOrder = 10;
        renderer = r;
    }
    ResetObject();
}

void CarAnimation::ResetObject() {
    if (goCar) goCar->SetActive(false);
    // The list is shared by all cars and refilled only when empty, so each refill hands out every
    // type once before any repeats: a shuffle to 2, 0, 3, 1 serves the next four resets.
    if (typeList.empty()) {
        typeList = {0, 1, 2, 3};
        GameUtils::Shuffle(typeList);
    }
    carType = typeList.front();
    typeList.erase(typeList.begin());
    fa = nullptr;
    if (!animationData[carType].empty()) {
        try {
            GameManager* gm = GameManager::Instance();
            fa =
                FrameAnimation::CreateFromXML(animationData[carType], gm ? gm->GetAnimationAtlas() : nullptr);
        } catch (const FrameAnimationError& e) {
            engine::Log::Error(std::string("CarAnimation: ") + e.what());
        }
    }
    SetRouteIndex(0);
    SetDirection(0);
    duration = 8;
    if (renderer) renderer->sprite = nullptr;
    if (goCar) goCar->GetTransform()->SetLocalScale(0.7f);
    if (fa) fa->Reset();
}

bool CarAnimation::RecycleObject() {
    // Only a finished drive sets the flag. It is cleared after the reset, so the car is not
    // recycled twice for one trip.
    if (!Recyclable) return false;
    ResetObject();
    Recyclable = false;
    return true;
}

void CarAnimation::Update() {
    if (Recyclable || !goCar || !goCar->ActiveSelf() || !fa || !renderer) return;
    fa->Update(engine::Time::DeltaTime());
    fa->Play(renderer.Get());
}

}  // namespace game
