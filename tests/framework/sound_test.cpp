/*
 * Checks the sound manager, a component that reads its two switches from the settings, plays
 * effects and mutes or pauses the music source. The harness supplies frames, focus changes and
 * pauses, and AudioLog records what was played, so the tests count entries and need no audible
 * output. The stored values are inverted: 0 is on and 1 is off. MakeSound must come after the
 * settings a test prepares, because the manager reads them when it starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/AudioClip.h"
#include "engine/world/AudioSource.h"
#include "engine/world/Camera.h"
#include "game/GameRegistration.h"
#include "game/framework/SoundManager.h"
#include "tests/support/Harness.h"

using engine::AudioLog;
using engine::SceneObject;
using game::SoundManager;

namespace {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::RegisterComponents();
        // The log is shared by all tests and would carry over plays from an earlier one.
        AudioLog::Clear();
    }
    // A sound manager with a looping music source, as the game scene has it; its first frame has run.
    SoundManager* MakeSound() {
        SceneObject* obj = SceneObject::Create("SoundManager");
        auto* music = obj->AddComponent<engine::AudioSource>();
        music->clip = engine::AudioClip::Create("bgm", 60);
        music->loop = true;
        auto* sound = obj->AddComponent<SoundManager>();
        // Has to be set before the frame runs: by the end of it the stored music switch has
        // reached the mute flag of this source.
        sound->musicSource = music;
        h.Frames(1);
        return sound;
    }
    int Plays(const std::string& clip) { return AudioLog::Count(clip); }

    test::Harness h;
};

TEST_F(SoundTest, FirstStartSwitchesBothOnAndStoresZeros) {
    EXPECT_FALSE(engine::Settings::HasKey("SOUND"));
    SoundManager* sound = MakeSound();
    EXPECT_TRUE(sound->isSound);
    EXPECT_TRUE(sound->isMusic);
    // The fallback 9 is neither of the two stored values, so a 0 shows that the key was really
    // written.
    EXPECT_EQ(engine::Settings::GetInt("SOUND", 9), 0);
    EXPECT_EQ(engine::Settings::GetInt("MUSIC", 9), 0);
    EXPECT_EQ(sound->newSoundCache.size(), 11u);
    EXPECT_EQ(SoundManager::Instance(), sound);
}

TEST_F(SoundTest, StoredSwitchesAreRead) {
    engine::Settings::SetInt("SOUND", 1);
    engine::Settings::SetInt("MUSIC", 1);
    SoundManager* sound = MakeSound();
    EXPECT_FALSE(sound->isSound);
    EXPECT_FALSE(sound->isMusic);
    EXPECT_TRUE(sound->musicSource->mute);
}

TEST_F(SoundTest, TogglingSoundTwiceReturnsToTheStart) {
    SoundManager* sound = MakeSound();
    sound->TurnSound(false);
    EXPECT_FALSE(sound->isSound);
    EXPECT_EQ(engine::Settings::GetInt("SOUND"), 1);
    // The same argument as before, yet the sound comes back on: the call flips the switch, and
    // false does not name the new state.
    sound->TurnSound(false);
    EXPECT_TRUE(sound->isSound);
    EXPECT_EQ(engine::Settings::GetInt("SOUND"), 0);
}

TEST_F(SoundTest, EffectsPlayOnlyWhenOnAndInTheForeground) {
    SoundManager* sound = MakeSound();
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->AddComponent<engine::Camera>();
    // Effects are played at the main camera, so the height of 12 can be recognised in the log
    // entry below.
    cam->GetTransform()->SetPosition({0, 12, -10});

    struct Case {
        const char* name;
        bool soundOn;
        bool focused;
        const char* key;
        int plays;
    } cases[] = {{"on", true, true, "btn_click", 1},
                 {"effects off", false, true, "btn_click", 0},
                 {"in the background", true, false, "btn_click", 0},
                 {"unknown key", true, true, "no_such_key", 0}};
    for (const Case& c : cases) {
        AudioLog::Clear();
        // One manager serves all cases, so the switch is flipped only when it differs from what
        // the case wants.
        if (sound->isSound != c.soundOn) sound->TurnSound(false);
        h.Focus(c.focused);
        sound->PlaySound(c.key);
        // Counts btn_click for the unknown key as well, which shows that no default click takes
        // its place.
        EXPECT_EQ(Plays("btn_click"), c.plays) << c.name;
        if (c.plays) {
            EXPECT_EQ(AudioLog::Entries().back().kind, engine::AudioPlayKind::ClipAtPoint);
            EXPECT_FLOAT_EQ(AudioLog::Entries().back().position.y, 12);
        }
        h.Focus(true);
    }
}

TEST_F(SoundTest, MutedMusicKeepsPlayingAndPausesWithFocus) {
    SoundManager* sound = MakeSound();
    auto music = sound->musicSource;
    music->Play();
    sound->TurnMusic(false);
    EXPECT_FALSE(sound->isMusic);
    EXPECT_EQ(engine::Settings::GetInt("MUSIC"), 1);
    EXPECT_TRUE(music->mute);
    // Switching music off only mutes the source; playback goes on silently.
    EXPECT_TRUE(music->IsPlaying());

    h.Focus(false);
    EXPECT_TRUE(sound->isPaused);
    EXPECT_FALSE(music->IsPlaying());
    h.Focus(true);
    EXPECT_FALSE(sound->isPaused);
    EXPECT_TRUE(music->IsPlaying());
    h.Pause();
    EXPECT_FALSE(music->IsPlaying());
    h.Resume();
    EXPECT_TRUE(music->IsPlaying());
    // Losing focus and pausing stop and restart playback but leave the mute flag alone, so music
    // switched off stays silent after a resume.
    EXPECT_TRUE(music->mute);
}

TEST_F(SoundTest, ASecondManagerRemovesItself) {
    SoundManager* first = MakeSound();
    SceneObject* copy = SceneObject::Create("SoundManager (copy)");
    copy->AddComponent<SoundManager>();
    // Turns null when its object is destroyed, so the removal can be tested without touching a
    // dangling pointer.
    engine::Ref<SceneObject> copyRef = copy;
    h.Frames(1);
    // One frame is enough for the second manager to remove its whole scene object, not just the
    // component.
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(SoundManager::Instance(), first);
}

}  // namespace
