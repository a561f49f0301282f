/*
 * These tests cover the effects prefab, driven through its manager, and several small behaviours
 * that animate their own object. The effect tests load the shipped prefab as JSON, may edit that
 * tree, instantiate it under the canvas, then trigger effects and step time to see which effect
 * objects are active and how many coin sounds were logged. The behaviour tests put a component on
 * a fresh object and check it after it is enabled, disabled or shown again. Many steps stop just
 * before and just after a delay is due, so their lengths depend on the delays in the code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"
#include "game/common/BigInteger.h"
#include "game/framework/CanvasScalerAdapt.h"
#include "game/framework/ChangeTextAnim.h"
#include "game/framework/EffectManager.h"
#include "game/framework/ScaleBreatheSelf.h"
#include "game/framework/UIDelayAnim.h"
#include "game/framework/YoyoSelf.h"
#include "tests/framework_windows/WindowsFixture.h"

using engine::SceneObject;
using game::EffectManager;

namespace {

class EffectsTest : public fwtest::WindowsTest {
protected:
    // The shipped effects on the stage's canvas, as the game scene holds them; `withForceField` false
    // takes the red packet's force-field point out of the prefab.
    EffectManager* Make(bool withForceField = true) {
        auto shipped = engine::Resources::Load<engine::Template>("prefabs/Effects");
        // ASSERT_TRUE returns void and cannot be used in a function that returns a pointer, hence
        // the check followed by an explicit return.
        EXPECT_TRUE(shipped);
        if (!shipped) return nullptr;
        // This is a copy, and a second template is built from it below, so the loaded template
        // keeps its force field.
        nlohmann::json tree = shipped->Json();
        if (!withForceField)
            for (auto& effect : tree["children"]) {
                if (effect.value("name", "") != "RedPacketEff") continue;
                // The children to keep are gathered in a new array and assigned after the loop,
                // because erasing from the array being walked would upset the iteration.
                nlohmann::json kept = nlohmann::json::array();
                for (const auto& child : effect["children"])
                    if (child.value("name", "") != "CoinEffForceField") kept.push_back(child);
                effect["children"] = kept;
            }
        SceneObject* root = engine::Template::FromJson(shipped->Path(), tree)->Instantiate(canvas);
        auto* m = root->GetComponent<EffectManager>();
        EXPECT_TRUE(m);
        return m;
    }
    bool Shown(EffectManager* m, int index) { return m->effObject[index]->ActiveSelf(); }
    // The count is a running total over the test, so a second sound shows as 2.
    int Sounds() { return engine::AudioLog::Count("coineff"); }
};

TEST_F(EffectsTest, DelayedCoinsClearTheFlowerAtOnce) {
    EffectManager* m = Make();
    EXPECT_EQ(EffectManager::instance(), m);
    m->ControlFlowerEffect(true);
    m->PlayCoinEff(0.3f);
    EXPECT_FALSE(Shown(m, EffectManager::EFFECT_FLOWER));
    // The steps stop at 0.25 s and 0.35 s, either side of the 0.3 s delay. The flower is already
    // gone, as hiding it does not wait for the coins.
    h.Step(0.25);
    EXPECT_FALSE(Shown(m, EffectManager::EFFECT_COIN));
    EXPECT_EQ(Sounds(), 0);
    h.Step(0.1);
    EXPECT_TRUE(Shown(m, EffectManager::EFFECT_COIN));
    EXPECT_TRUE(m->effObject[0]->GetComponentInChildren<engine::ParticleSystem>()->IsPlaying());
    EXPECT_EQ(Sounds(), 1);
}

TEST_F(EffectsTest, TwoCoinCallsRestartTwiceWithTwoSounds) {
    EffectManager* m = Make();
    m->PlayCoinEff(0.3f);
    h.Step(0.1);
    // The calls at 0 s and 0.1 s fall due at 0.3 s and 0.4 s. The second call neither cancels nor
    // replaces the first, so both sounds are heard.
    m->PlayCoinEff(0.3f);
    h.Step(0.25);  // 0.35 s: the first has shown
    EXPECT_EQ(Sounds(), 1);
    h.Step(0.1);  // 0.45 s
    EXPECT_EQ(Sounds(), 2);
    EXPECT_TRUE(Shown(m, EffectManager::EFFECT_COIN));
}

TEST_F(EffectsTest, RedPacketParticlesFlyToTheForceFieldThenHide) {
    EffectManager* m = Make();
    m->PlayStarEffect(true);
    m->PlayRedPacketEff();
    EXPECT_FALSE(Shown(m, EffectManager::EFFECT_STAR));
    h.Step(0.12);
    EXPECT_TRUE(Shown(m, EffectManager::EFFECT_RED_PACKET));
    EXPECT_EQ(Sounds(), 1);
    h.Step(1.55);
    EXPECT_FALSE(Shown(m, EffectManager::EFFECT_RED_PACKET));
    // The particles end on the force-field point, shrunk.
    engine::Transform* p = m->Owner()->FindChild("RedPacketEff/Particles")->GetTransform();
    const engine::Vector3 field =
        m->Owner()->FindChild("RedPacketEff/CoinEffForceField")->GetTransform()->LocalPosition();
    // A field near the origin would let the position checks pass for particles that never moved.
    ASSERT_GT(std::abs(field.x) + std::abs(field.y), 100);
    EXPECT_NEAR(p->LocalPosition().x, field.x, 1e-3);
    EXPECT_NEAR(p->LocalPosition().y, field.y, 1e-3);
    EXPECT_NEAR(p->LocalScale().x, 0.1f, 1e-5);

    m->PlayRedPacketEff();  // starts again from the centre at full size
    h.Step(0.12);
    // The first flight left the particles on the field at scale 0.1, so these bounds hold only if
    // the second call put position and scale back before starting.
    EXPECT_LT(std::abs(p->LocalPosition().x), 5);
    EXPECT_LT(std::abs(p->LocalPosition().y), 5);
    EXPECT_GT(p->LocalScale().x, 0.9f);
}

TEST_F(EffectsTest, RedPacketWithoutForceFieldOnlyClears) {
    EffectManager* m = Make(false);
    m->ControlFlowerEffect(true);
    m->PlayRedPacketEff();
    // The shipped prefab shows the packet within 0.12 s, so 0.5 s is long enough to tell that
    // nothing is coming. The flower is cleared all the same.
    h.Step(0.5);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown(m, i)) << i;
    EXPECT_EQ(Sounds(), 0);
}

class BehavioursTest : public fwtest::WindowsTest {};

TEST_F(BehavioursTest, CanvasMatchFollowsThePhoneBoundary) {
    // The heights divided by the widths are 1.5, 1.48, 1.78 and 1.33. The boundary lies at 1.5 and
    // belongs to the phone side: 1620 / 1080 takes 0.25, while 1600 / 1080 takes 0.75.
    struct Case {
        int width, height;
        float match;
    } cases[] = {{1080, 1620, 0.25f}, {1080, 1600, 0.75f}, {1080, 1920, 0.25f}, {1536, 2048, 0.75f}};
    for (const Case& c : cases) {
        engine::Engine::SetScreenSize(c.width, c.height);
        SceneObject* o = SceneObject::CreateUI("Scaled");
        auto* scaler = o->AddComponent<engine::CanvasScaler>();
        auto* adapt = o->AddComponent<game::CanvasScalerAdapt>();
        adapt->canvasScaler = scaler;
        adapt->phoneMatchWidthOrHeight = 0.25f;
        adapt->padMatchWidthOrHeight = 0.75f;
        // The scaler and both match values have to be in place before this frame, after which the
        // result is read.
        h.Frames(1);
        EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), c.match) << c.width << "x" << c.height;
    }
    // The screen size is set through a static function, so the loop's last size is replaced before
    // the test ends.
    engine::Engine::SetScreenSize(1080, 1920);
}

TEST_F(BehavioursTest, LoopRestartsOnEnableAndStopsOnDisable) {
    SceneObject* o = SceneObject::Create("Heart");
    o->AddComponent<game::ScaleBreatheSelf>();
    // Adding the component to an active object applies the starting scale at once, before any
    // frame runs.
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalScale().x, 0.8f);
    h.Step(0.25);
    float mid = o->GetTransform()->LocalScale().x;
    EXPECT_GT(mid, 0.8f);
    // Disabling freezes the scale where it is, so it is compared with mid exactly. Enabling starts
    // again from 0.8 and does not resume from mid.
    o->SetActive(false);
    h.Step(0.25);
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalScale().x, mid);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalScale().x, 0.8f);
}

TEST_F(BehavioursTest, YoyoReadsItsOriginOnce) {
    SceneObject* o = SceneObject::Create("Bob");
    o->GetTransform()->SetLocalPosition({10, 0, 0});
    auto* yoyo = o->AddComponent<game::YoyoSelf>();
    // The origin was taken at x = 10, when the component was added. The move to 50 while inactive
    // does not change it, and enabling puts the object back at 10.
    o->SetActive(false);
    o->GetTransform()->SetLocalPosition({50, 0, 0});
    o->SetActive(true);
    EXPECT_EQ(yoyo->originPos, (engine::Vector3{10, 0, 0}));
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalPosition().x, 10);
}

TEST_F(BehavioursTest, ChangeTextShownTwiceHidesOnlyAfterTheLatest) {
    SceneObject* o = SceneObject::CreateUI("Change", canvas);
    auto* text = o->AddComponent<engine::Text>();
    auto* anim = o->AddComponent<game::ChangeTextAnim>();
    anim->Show(game::BigInteger(1234), true);
    EXPECT_EQ(text->GetText().substr(0, 1), "-");
    h.Step(1.0);
    // The second Show starts at 1 s and has to stop the first sequence. The object is still
    // visible at 2 s and hidden by 2.6 s, which is 1.6 s after the latest call.
    anim->Show(game::BigInteger(5), false);
    h.Step(1.0);  // 2 s: the first sequence would have hidden it
    EXPECT_TRUE(o->ActiveSelf());
    h.Step(0.6);
    EXPECT_FALSE(o->ActiveSelf());
}

TEST_F(BehavioursTest, DelayedPanelIgnoresTapsUntilItShows) {
    SceneObject* o = SceneObject::CreateUI("Panel", canvas);
    // The object is inactive while the component is added, so the component is first enabled by
    // the SetActive call below.
    o->SetActive(false);
    auto* delay = o->AddComponent<game::UIDelayAnim>();
    o->SetActive(true);
    auto* group = o->GetComponent<engine::CanvasGroup>();
    // The test adds no CanvasGroup itself; the delay component has to provide it.
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(delay->delayTime, 0);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    // Even a delay of 0 waits for the next frame. Until then the panel is transparent and lets
    // raycasts through.
    h.Frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts);
}

}  // namespace
