/*
 * Checks the world-side components: audio playback and its log, camera projection, collider taps
 * and the web view's record of requests. The tests create scene objects directly, advance time
 * through the harness, and compare results with numbers worked out from clip lengths, screen size
 * and transforms. The audio test also replaces the global assets folder and clears the global play
 * log, so it has to put the folder back when it is done.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/world/AudioSource.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/WebView.h"
#include "engine/world/World.h"
#include "tests/support/Harness.h"

namespace fs = std::filesystem;
using engine::Vector3;

namespace {

// Writes a minimal WAV file with a 44-byte header. A rate of 8000 and a `seconds10` of 5 give 4000
// samples, 8000 data bytes and a length of 0.5 s.
void WriteWav(const fs::path& path, int rate, int seconds10) {
    // 16-bit mono PCM, `seconds10` tenths of a second of silence.
    uint32_t samples = static_cast<uint32_t>(rate * seconds10 / 10);
    uint32_t data = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // The helpers write integers in the host's byte order, while WAV fields are little-endian, so
    // this relies on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the data.
    u32(36 + data);
    out << "WAVEfmt ";
    // In order: chunk size, PCM format, one channel, sample rate, bytes per second, bytes per
    // sample frame and bits per sample. Byte rate and frame size follow from 2 bytes per mono
    // sample and must change with the format.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(data);
    out << std::string(data, '\0');
}

TEST(AudioTest, PlaysAreRecordedAndTimedByTheClipLength) {
    test::TempDir assets;
    // The assets path is global, so it is saved here and restored after the inner scope has
    // destroyed the harness.
    fs::path saved = engine::Paths::Assets();
    std::ofstream(assets.Path() / "config.json") << "{}";
    fs::create_directories(assets.Path() / "SFX");
    WriteWav(assets.Path() / "SFX/coineff.wav", 8000, 5);
    {
        test::Harness h;
        engine::Paths::SetAssets(assets.Path());  // after the boot, which checks the shipped tables
        // The log is global as well; clearing it makes the count of three below refer to this
        // test's plays.
        engine::AudioLog::Clear();
        auto coin = engine::AudioClip::LoadAsset("SFX/coineff");
        ASSERT_TRUE(coin && coin->HasFile());
        EXPECT_NEAR(coin->length, 0.5f, 1e-4f);
        auto missing = engine::AudioClip::LoadAsset("SFX/bubble");  // no file: a named clip all the same
        ASSERT_TRUE(missing);
        EXPECT_FALSE(missing->HasFile());
        EXPECT_EQ(missing->name, "bubble");
        // A path that climbs out of the assets folder gives null, unlike a missing file, which
        // still gives a named clip.
        EXPECT_EQ(engine::AudioClip::LoadAsset("../outside"), nullptr);

        auto* music = engine::SceneObject::Create("Music")->AddComponent<engine::AudioSource>();
        music->clip = coin;
        music->loop = true;
        music->mute = true;
        music->Play();
        EXPECT_TRUE(music->IsPlaying());
        // Two seconds are four passes of the 0.5 s clip, so a source that did not loop would have
        // stopped.
        h.Step(2.0);
        EXPECT_TRUE(music->IsPlaying());  // looping, muted still plays
        music->Pause();
        EXPECT_FALSE(music->IsPlaying());
        music->UnPause();
        EXPECT_TRUE(music->IsPlaying());
        music->loop = false;
        // With looping off, the current pass is the last one, and 0.6 s is longer than a whole
        // pass.
        h.Step(0.6);
        EXPECT_FALSE(music->IsPlaying());

        music->PlayOneShot(missing, 0.5f);
        engine::AudioSource::PlayClipAtPoint(coin, {0, 3, -10}, 0.8f);
        // A null clip is ignored and leaves no log entry.
        engine::AudioSource::PlayClipAtPoint(nullptr, {}, 1);
        ASSERT_NE(engine::SceneObject::Find("One shot audio"), nullptr);

        const auto& log = engine::AudioLog::Entries();
        // Play, PlayOneShot and PlayClipAtPoint log one entry each; Pause and UnPause add none.
        ASSERT_EQ(log.size(), 3u);
        EXPECT_EQ(log[0].kind, engine::AudioPlayKind::Play);
        EXPECT_EQ(log[0].path, "SFX/coineff");
        // The entry keeps the settings from the moment of the play, although `loop` has since been
        // turned off.
        EXPECT_TRUE(log[0].loop);
        EXPECT_TRUE(log[0].mute);
        EXPECT_EQ(log[1].kind, engine::AudioPlayKind::OneShot);
        EXPECT_FLOAT_EQ(log[1].volume, 0.5f);
        EXPECT_EQ(log[2].kind, engine::AudioPlayKind::ClipAtPoint);
        EXPECT_EQ(log[2].position, (Vector3{0, 3, -10}));
        EXPECT_FLOAT_EQ(log[2].volume, 0.8f);
        // The source's Play and the clip at a point used this clip; the one-shot used the other.
        EXPECT_EQ(engine::AudioLog::Count("coineff"), 2);

        h.Step(0.6);  // the one-shot object goes when its clip has ended
        EXPECT_EQ(engine::SceneObject::Find("One shot audio"), nullptr);
    }
    engine::Paths::SetAssets(saved);
}

TEST(CameraTest, ScreenAndWorldPointsRoundTrip) {
    test::Harness h;
    auto* cam = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->GetTransform()->SetPosition({0, 10, -10});
    // The orthographic size is half the visible height. 7.3 units across a 1080 x 1920 screen make
    // the height about 12.98, so the size is about 6.49.
    cam->orthographicSize = 1920.0f * 7.3f / 1080.0f * 0.5f;
    EXPECT_EQ(engine::Camera::Main(), cam);
    EXPECT_NEAR(cam->Aspect(), 1080.0f / 1920.0f, 1e-6f);

    // The camera's position is the screen centre; the visible width is 7.3 units.
    Vector3 centre = cam->WorldToScreenPoint({0, 10, 0});
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 960, 1e-3);
    // The screen point's z is the distance from the camera, here from z = -10 to z = 0.
    EXPECT_NEAR(centre.z, 10, 1e-5);
    // Half of the 7.3 visible units is 3.65, which lands on the right edge of the screen.
    EXPECT_NEAR(cam->WorldToScreenPoint({3.65f, 10, 0}).x, 1080, 1e-2);

    // The points include one at another depth and one below the visible area, so the round trip
    // must keep z and must not clamp to the screen.
    for (Vector3 world : {Vector3{1.5f, 12.25f, 0}, Vector3{-3, 4, 2}, Vector3{0.01f, -7, 0}}) {
        Vector3 screen = cam->WorldToScreenPoint(world);
        Vector3 back = cam->ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, world.x, 1e-4);
        EXPECT_NEAR(back.y, world.y, 1e-4);
        EXPECT_NEAR(back.z, world.z, 1e-4);
    }

    // Several cameras: the tagged one is main; all are listed by depth; a disabled one is neither.
    auto* ui = engine::SceneObject::Create("UICamera")->AddComponent<engine::Camera>();
    ui->depth = 5;
    // Until now the untagged camera served as main; the tag takes precedence as soon as one camera
    // has it.
    ui->Owner()->SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::Main(), ui);
    cam->depth = 1;
    EXPECT_EQ(engine::Camera::AllCameras(), (std::vector<engine::Camera*>{cam, ui}));
    ui->SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), cam);
    EXPECT_EQ(engine::Camera::AllCameras().size(), 1u);
}

// A tap on a world object: press and release on the same collider reach its click handler.
class Tappable : public engine::Component,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override { ++taps; }
    void OnPointerEnter(engine::PointerEventData&) override { ++enters; }
    int taps = 0;
    int enters = 0;
};

TEST(BoxCollider2DTest, TapsReachTheColliderThroughTheMainCamera) {
    test::Harness h;
    auto* cam = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->GetTransform()->SetPosition({0, 0, -10});
    auto* floor = engine::SceneObject::Create("Floor");
    floor->GetTransform()->SetPosition({1, 2, 0});
    floor->GetTransform()->SetLocalScale(2);
    auto* box = floor->AddComponent<engine::BoxCollider2D>();
    // The size is local and the scale doubles it to 2 x 1. Around the centre (1, 2) that spans x
    // from 0 to 2 and y from 1.5 to 2.5, which decides the point checks below.
    box->size = {1, 0.5f};
    auto* tap = floor->AddComponent<Tappable>();
    EXPECT_TRUE(box->ContainsWorldPoint({1.9f, 2.4f}));
    EXPECT_FALSE(box->ContainsWorldPoint({2.1f, 2}));
    EXPECT_EQ(box->WorldBounds(), (engine::Rect{0, 1.5f, 2, 1}));

    auto screen = cam->WorldToScreenPoint({1, 2, 0});
    h.TapAt(screen.x, screen.y);
    h.Frames(1);
    EXPECT_EQ(tap->taps, 1);
    // Released elsewhere: no tap; a disabled collider is not hit.
    auto away = cam->WorldToScreenPoint({-3, -3, 0});
    // Press and release fall in separate frames and on different places, so the press on the
    // collider alone must not count as a click.
    engine::Input::PushPointerDown(0, {screen.x, screen.y});
    h.Frames(1);
    engine::Input::PushPointerUp(0, {away.x, away.y});
    h.Frames(1);
    EXPECT_EQ(tap->taps, 1);
    box->SetEnabled(false);
    h.TapAt(screen.x, screen.y);
    h.Frames(1);
    EXPECT_EQ(tap->taps, 1);
}

TEST(WebViewTest, RecordsWhatItIsAskedToShow) {
    test::Harness h;
    auto* web = engine::SceneObject::Create("WebView")->AddComponent<engine::WebView>();
    web->Init(false);
    web->SetMargins(0, 133, 0, 0);
    web->Load("https://example.invalid/policy.html");
    EXPECT_EQ(web->Url(), "https://example.invalid/policy.html");
    EXPECT_FALSE(web->ShowsHtml());
    // The second argument becomes the reported URL, replacing the one from Load. Each of the two
    // loads adds a history entry.
    web->LoadHTML("<p>协议</p>", "https://example.invalid/agreement.html");
    web->Show();
    EXPECT_TRUE(web->ShowsHtml());
    EXPECT_EQ(web->Html(), "<p>协议</p>");
    EXPECT_EQ(web->Url(), "https://example.invalid/agreement.html");
    // The margins were set before both loads and must survive them; the second argument of
    // SetMargins is the top.
    EXPECT_EQ(web->GetMargins().top, 133);
    EXPECT_EQ(web->History().size(), 2u);
    EXPECT_TRUE(web->Visible());
}

}  // namespace
