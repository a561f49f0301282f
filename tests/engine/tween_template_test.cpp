/*
 * Instantiates a small dialog from JSON and checks the tweens its button declares. In the good
 * case the tweens are looked up, paused and played through TweenManager by their target object
 * while harness frames move time on. In the bad cases a malformed declaration must surface as a
 * TemplateError while the dialog is being built. TweenManager is static state shared by the tests,
 * so the fixture clears it after each one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/TemplateTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Harness.h"

using namespace engine;
using nlohmann::json;

namespace {

class TweenTemplateTest : public ::testing::Test {
protected:
    // Registers a custom kind before each test. The list names the kind's own field; duration,
    // delay and relative are accepted without being listed, while an unlisted "mode" is rejected
    // in the error table below.
    TweenTemplateTest() {
        TemplateTweens::RegisterKind("localZ", {"to"}, [](const TemplateTweenContext& c) {
            return Tweens::LocalMoveZ(c.Target()->GetTransform(), c.Required<float>("to"), c.Duration());
        });
    }
    // Runs before the member `h` is destroyed, so the tweens are cleared while the harness still
    // exists.
    ~TweenTemplateTest() override { TweenManager::Clear(); }

    // A dialog whose button declares `tweens`.
    static SceneObject* Build(const json& tweens, bool ui = true) {
        json button = {{"name", "Btn"}, {"tweens", tweens}};
        // A "rect" entry is what makes an object a UI object; without it anchorPos has nothing to
        // move and must fail.
        if (ui) button["rect"] = json::object();
        json root = {{"name", "Dialog"}, {"children", json::array({button})}};
        if (ui) root["rect"] = json::object();
        return Template::FromJson("UI/Dialog", root)->Instantiate();
    }

    test::Harness h;
};

TEST_F(TweenTemplateTest, DeclaredLoopingTweensRunAndAreFoundPausedAndPlayedByTarget) {
    SceneObject* root = Build(json::parse(R"([
        {"kind": "scale", "to": 1.1, "duration": 0.6, "ease": "InOutSine", "loops": -1, "loopType": "Yoyo",
         "id": "pulse"},
        {"kind": "rotate", "to": 360, "duration": 3, "mode": "FastBeyond360", "ease": "Linear", "loops": -1,
         "paused": true},
        {"kind": "localZ", "to": 2, "duration": 0.5, "delay": 0.5, "relative": true}
    ])"));
    SceneObject* btn = root->FindChild("Btn");
    Transform* t = btn->GetTransform();
    ASSERT_EQ(TweenManager::TweensOf(btn).size(), 3u);
    auto pulse = TweenManager::TweensOf(btn, "pulse");
    ASSERT_EQ(pulse.size(), 1u);
    EXPECT_EQ(pulse[0].Loops(), -1);
    EXPECT_EQ(pulse[0].Duration(), 0.6f);

    // 18 frames are 0.3 s of the 0.6 s leg. InOutSine gives 0.5 there, so the scale is 1 + 0.1 *
    // 0.5 = 1.05.
    h.Frames(18);  // half a leg
    EXPECT_NEAR(t->LocalScale().x, 1.05f, 1e-3);
    EXPECT_EQ(t->LocalEulerAngles().z, 0.0f);  // declared paused
    h.Frames(18);
    EXPECT_NEAR(t->LocalScale().x, 1.1f, 1e-4);
    h.Frames(18);
    EXPECT_NEAR(t->LocalScale().x, 1.05f, 1e-3);  // on its way back

    // Pauses by object, so the delayed localZ tween stops too, 0.9 s into its 1 s of delay and
    // duration.
    TweenManager::Pause(btn);
    float held = t->LocalScale().x;
    h.Frames(30);
    EXPECT_EQ(t->LocalScale().x, held);
    // Also starts the rotation that was declared paused. It has run for 0 s so far, so 0.75 s
    // later it stands at 360 * 0.75 / 3 = 90.
    TweenManager::Play(btn);
    h.Frames(45);  // 0.75 s of 3 s
    EXPECT_NEAR(t->LocalEulerAngles().z, 90, 1e-2);
    EXPECT_EQ(t->LocalPosition().z, 2.0f);
    EXPECT_NE(t->LocalScale().x, held);
}

TEST_F(TweenTemplateTest, BadDeclarationsAreLoadErrorsNamingTheTemplateObjectAndField) {
    struct Case {
        const char* tweens;
        const char* message;
        bool ui = true;
    } cases[] = {
        {R"([{"kind": "wobble", "duration": 1}])",
         "UI/Dialog: object 'Btn', tweens[0].kind: unknown tween kind 'wobble'"},
        {R"([{"kind": "scale", "to": 1, "duration": 1, "speed": 2}])", "tweens[0]: unknown field 'speed'"},
        {R"([{"kind": "localZ", "to": 1, "duration": 1, "mode": "Fast"}])",
         "tweens[0]: unknown field 'mode'"},
        {R"([{"kind": "scale", "to": 1, "duration": 1, "ease": "Wobbly"}])",
         "tweens[0].ease: unknown enum member"},
        {R"([{"kind": "scale", "to": 1, "duration": 1, "loopType": "PingPong"}])", "tweens[0].loopType"},
        {R"([{"kind": "scale", "to": 1}])", "tweens[0]: missing field 'duration'"},
        {R"([{"kind": "scale", "duration": 1}])", "tweens[0]: missing field 'to'"},
        {R"([{"duration": 1, "to": 1}])", "tweens[0]: missing field 'kind'"},
        {R"([{"kind": "scale", "to": 1, "duration": -1}])", "tweens[0].duration"},
        {R"([{"kind": "scale", "to": 1, "duration": 1, "loops": 0}])", "tweens[0].loops"},
        {R"([{"kind": "move", "to": "far", "duration": 1}])", "tweens[0].to"},
        {R"([{"kind": "scale", "to": 1, "duration": 1}, {"kind": "rotate", "to": 1, "duration": 1, "mode": "Slow"}])",
         "tweens[1].mode"},
        {R"([{"kind": "anchorPos", "to": [1, 2], "duration": 1}])", "anchorPos needs a UI object", false},
        {R"({"kind": "scale", "to": 1, "duration": 1})", "UI/Dialog: object 'Btn', tweens: expected a list"},
    };
    // Messages are matched as substrings, so most cases give just the part they care about. A case
    // that wrongly builds is reported without leaving the loop, and the remaining cases still run.
    for (auto& c : cases) {
        SCOPED_TRACE(c.tweens);
        try {
            Build(json::parse(c.tweens), c.ui);
            ADD_FAILURE() << "no error";
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // The second tween of the "Slow" case fails after a valid first one, so leftovers are possible
    // until a frame has passed.
    h.Frames(1);  // tweens made before an error went with the abandoned tree
    EXPECT_EQ(TweenManager::Count(), 0);
}

}  // namespace
