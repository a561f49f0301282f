/*
 * These tests cover a sprite animation built from XML or from GIF frames: reading it, timing its
 * frames and sliding the object that shows it. Update moves the frame index by elapsed time; Play
 * puts the current frame on a renderer and starts the slide if it has not been started, so the
 * usual loop calls Update and then Play. Most tests share one small document and a two-sprite
 * atlas built in code. The slide fixture records position and flip after every frame, which lets a
 * test look back at the exact frame on which a leg ended.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "game/framework/FrameAnimation.h"
#include "tests/framework_windows/WindowsFixture.h"

using game::FrameAnimation;
using game::FrameAnimationError;
using game::TweenModifierType;

namespace {

// The attachment, the object and the note are there to be skipped. The durations are multiples of
// 0.125, which binary floating point holds exactly, so the timing test sums them without rounding.
const char* const kXml = R"(<?xml version="1.0" encoding="utf-8"?>
<superconstruct name="superconstruct" alias="sc">
  <frame sprite="f0" duration="0.25"/>
  <attachment sprite="f1" offsetX="1"/>
  <frame sprite="f1" duration="0.5"/>
  <object name="cloud"/>
  <!-- a note -->
  <frame sprite="missing" duration="0.25"/>
  <tween type="movex_yoyo" targetValue="3" duration="2"/>
</superconstruct>
)";

std::shared_ptr<engine::SpriteAtlas> Atlas() {
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    atlas->path = "atlas/Test";
    // A frame whose sprite is not listed here is kept with a null sprite, and it still takes up
    // its time.
    atlas->names = {"f0", "f1"};
    return atlas;
}

TEST(FrameAnimationTest, ReadsFramesAndSlidesSkippingOtherChildren) {
    auto a = FrameAnimation::CreateFromXML(kXml, Atlas());
    EXPECT_EQ(a->name, "superconstruct");
    EXPECT_EQ(a->alias, "sc");
    ASSERT_EQ(a->frames.size(), 3u);
    EXPECT_EQ(a->frames[0].frameSprite->name, "f0");
    EXPECT_EQ(a->frames[1].frameSprite->name, "f1");
    EXPECT_EQ(a->frames[2].frameSprite, nullptr);  // the atlas lacks it
    EXPECT_FLOAT_EQ(a->frames[1].duration, 0.5f);
    ASSERT_EQ(a->tweenModifiers.size(), 1u);
    EXPECT_EQ(a->tweenModifiers[0].type, TweenModifierType::movex_yoyo);
    EXPECT_FLOAT_EQ(a->tweenModifiers[0].endValue, 3);
    EXPECT_FLOAT_EQ(a->tweenModifiers[0].duration, 2);
    EXPECT_TRUE(a->static_objects.empty());
    EXPECT_EQ(a->currentFrameIndex, 0);
    EXPECT_FALSE(a->tweenModsPlayed);
}

TEST(FrameAnimationTest, EachFrameStaysForTheCallsThatAddUpToItsDuration) {
    auto a = FrameAnimation::CreateFromXML(kXml, Atlas());
    // A frame changes on the call that brings its time up to its duration. Frame 0 needs 0.25 s,
    // so call 2 moves to frame 1; that one needs 0.5 s, so call 6 moves to frame 2; and call 8
    // wraps round to 0.
    const int expected[] = {0, 1, 1, 1, 1, 2, 2, 0, 0};  // after each call of 0.125 s
    for (int i = 0; i < 9; ++i) {
        a->Update(0.125f);
        EXPECT_EQ(a->currentFrameIndex, expected[i]) << "call " << i + 1;
    }
    a->Update(10.0f);  // a long frame time advances one frame only
    EXPECT_EQ(a->currentFrameIndex, 1);
    // The time beyond the frame's duration is dropped, not carried into the next frame.
    EXPECT_FLOAT_EQ(a->currentFrameDuration, 0);
}

TEST(FrameAnimationTest, InvalidTextsFailClearly) {
    // Each text breaks a single rule. A missing declaration is refused although the rest is well
    // formed, and "0,5" is an error where a lenient parser might stop at the comma and read 0.
    struct Case {
        const char* name;
        const char* xml;
    } cases[] = {
        {"not XML", "<?xml version=\"1.0\"?><a name=\"x\" alias=\"y\">"},
        {"no declaration", "<a name=\"x\" alias=\"y\"><frame sprite=\"f0\" duration=\"1\"/></a>"},
        {"no alias", "<?xml version=\"1.0\"?><a name=\"x\"/>"},
        {"frame without duration",
         "<?xml version=\"1.0\"?><a name=\"x\" alias=\"y\"><frame sprite=\"f0\"/></a>"},
        {"bad number",
         "<?xml version=\"1.0\"?><a name=\"x\" alias=\"y\"><frame sprite=\"f0\" duration=\"0,5\"/></a>"},
        {"bad type",
         "<?xml version=\"1.0\"?><a name=\"x\" alias=\"y\"><tween type=\"rotate\" targetValue=\"1\" "
         "duration=\"1\"/></a>"},
    };
    for (const Case& c : cases)
        EXPECT_THROW(FrameAnimation::CreateFromXML(c.xml, Atlas()), FrameAnimationError) << c.name;

    auto numeric = FrameAnimation::CreateFromXML(
        "<?xml version=\"1.0\"?><a name=\"x\" alias=\"y\"><tween type=\"1\" targetValue=\"-2.5\" "
        "duration=\"1\"/></a>",
        Atlas());
    // The tween type may be written as a number as well as a name: "1" gives movey_yoyo.
    EXPECT_EQ(numeric->tweenModifiers.at(0).type, TweenModifierType::movey_yoyo);
    EXPECT_FLOAT_EQ(numeric->tweenModifiers.at(0).endValue, -2.5f);
}

TEST(FrameAnimationTest, GifFramesGetACentrePivot) {
    std::vector<engine::GifFrame> gif(2);
    // Four by two pixels at four bytes each make 32 bytes. Both frames share this texture.
    gif[0].texture = std::make_shared<engine::Texture>(4, 2, std::vector<uint8_t>(4 * 2 * 4, 255));
    gif[0].delay = 0.2f;
    gif[1].texture = gif[0].texture;
    gif[1].delay = 0.5f;
    auto a = FrameAnimation::CreateFromGifFrames(gif);
    EXPECT_EQ(a->name, "gif");
    EXPECT_EQ(a->alias, "gif");
    ASSERT_EQ(a->frames.size(), 2u);
    // The sprite covers the whole texture, and the pivot is a fraction of that size, not a pixel
    // position.
    EXPECT_EQ(a->frames[0].frameSprite->rect, (engine::Rect{0, 0, 4, 2}));
    EXPECT_EQ(a->frames[0].frameSprite->pivot, (engine::Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(a->frames[1].duration, 0.5f);
}

// The user's loop: Update then Play every frame.
class SlideTest : public ::testing::Test {
protected:
    SlideTest() {
        engine::SceneObject* o = engine::SceneObject::Create("Car");
        o->GetTransform()->SetPosition({1, 0, 0});
        renderer = o->AddComponent<engine::SpriteRenderer>();
        anim = FrameAnimation::CreateFromXML(kXml, Atlas());
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, since a product just below a whole number would
        // otherwise lose one. At 60 frames a second, xs[119] is the position at 2 s.
        int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The engine frame comes first because it moves the slide. Play then sees a leg that
            // ended on this frame, and the recorded position and flip belong together.
            h.Frames(1);
            anim->Update(static_cast<float>(test::Harness::kFrame));
            anim->Play(renderer);
            xs.push_back(X());
            flips.push_back(renderer->flipX);
        }
    }
    float X() const { return renderer->GetTransform()->Position().x; }

    // As the first member, the harness is built before the constructor creates its object and
    // destroyed after the animation is released.
    test::Harness h;
    engine::SpriteRenderer* renderer = nullptr;
    std::shared_ptr<FrameAnimation> anim;
    std::vector<float> xs;
    std::vector<bool> flips;
};

TEST_F(SlideTest, YoyoSlideMirrorsTheSpriteAtEveryTurn) {
    anim->Play(renderer);  // starts the slide from x = 1
    EXPECT_TRUE(anim->tweenModsPlayed);
    EXPECT_EQ(renderer->sprite->name, "f0");
    Run(1.0);
    EXPECT_NEAR(X(), 2, 0.05);
    EXPECT_FALSE(renderer->flipX);
    Run(1.05);  // the leg ends at 2 s; the next Play mirrors
    // The leg runs from 1 to 3 in 2 s, so its end falls on frame 120. The way back ends 120 frames
    // later, at xs[239].
    EXPECT_NEAR(xs[119], 3, 1e-3);
    EXPECT_TRUE(renderer->flipX);
    Run(1.0);
    EXPECT_LT(X(), 2.1f);  // sliding back
    EXPECT_TRUE(renderer->flipX);
    Run(1.05);
    EXPECT_NEAR(xs[239], 1, 1e-3);
    EXPECT_FALSE(renderer->flipX);  // mirrored again at the other end
    // Counting changes over the whole run catches a flip that flickers between the sampled
    // moments: one per turn, two in all.
    int changes = 0;
    for (size_t i = 1; i < flips.size(); ++i) changes += flips[i] != flips[i - 1];
    EXPECT_EQ(changes, 2);
}

TEST_F(SlideTest, ResetRestartsTheSlideFromTheCurrentPosition) {
    anim->Play(renderer);
    Run(0.5);
    float there = X();
    anim->Reset();
    EXPECT_EQ(anim->currentFrameIndex, 0);
    anim->Play(renderer);  // the old slide stops, a new one starts here
    EXPECT_FLOAT_EQ(X(), there);
    // The new slide takes its full 2 s although it starts part of the way along, and it still ends
    // at 3, because the target is a position and not an offset.
    Run(2.0);
    EXPECT_NEAR(X(), 3, 0.05);
    // A leftover slide would show as a second tween moving the same transform.
    EXPECT_EQ(engine::TweenManager::TweensOf(renderer->GetTransform()).size(), 1u);
}

TEST_F(SlideTest, PlayOnUIShowsTheFrameWithoutSliding) {
    engine::SceneObject* o = engine::SceneObject::CreateUI("Icon");
    auto* image = o->AddComponent<engine::Image>();
    // Exactly the first frame's duration, so the index moves to 1.
    anim->Update(0.25f);
    anim->PlayOnUI(image);
    EXPECT_EQ(image->GetSprite()->name, "f1");
    EXPECT_FALSE(anim->tweenModsPlayed);
    // A null image is accepted, and the test only needs the call to return.
    anim->PlayOnUI(nullptr);
}

}  // namespace
