/*
 * Drives an AudioSource through play, mute, pause and deactivation and checks what reaches the
 * sound device. The fixture installs a device that writes its calls into a map owned by the
 * fixture, so a test acts on the source, runs a frame where the change needs one, and then reads
 * the map. One-shot clips go the same way, with the audio log as a second witness.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/media/AudioOutput.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/AudioClip.h"
#include "engine/world/AudioSource.h"
#include "tests/support/Harness.h"

namespace {

using engine::AudioOutput;

// A device that keeps what it was told, voice by voice.
struct Heard {
    float volume = 0;
    bool loop = false;
    bool paused = false;
    bool stopped = false;
};

// AudioOutput takes ownership of the device, so the record lives outside it and is held by
// reference.
class RecordingDevice : public AudioOutput::Device {
public:
    explicit RecordingDevice(std::map<AudioOutput::Voice, Heard>& voices) : voices_(voices) {}
    AudioOutput::Voice Start(const std::filesystem::path&, float volume, bool loop) override {
        // Incremented before use, so the first voice is 1 and 0 is never handed out.
        voices_[++last_] = Heard{volume, loop};
        return last_;
    }
    void SetVolume(AudioOutput::Voice v, float volume) override { voices_[v].volume = volume; }
    void Pause(AudioOutput::Voice v, bool paused) override { voices_[v].paused = paused; }
    void Stop(AudioOutput::Voice v) override { voices_[v].stopped = true; }
    bool Sounding(AudioOutput::Voice v) const override {
        auto it = voices_.find(v);
        // A paused voice still counts as sounding; a stopped or unknown one does not.
        return it != voices_.end() && !it->second.stopped;
    }

private:
    std::map<AudioOutput::Voice, Heard>& voices_;
    AudioOutput::Voice last_ = 0;
};

class AudioOutputTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the map already exists when the device binds to
    // it.
    AudioOutputTest() { AudioOutput::SetDevice(std::make_unique<RecordingDevice>(voices)); }
    // Runs before the members are destroyed, while the device's map is still there.
    ~AudioOutputTest() override { AudioOutput::Close(); }

    engine::AudioSource* Music() {
        auto* source = engine::SceneObject::Create("Music")->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->loop = true;
        source->volume = 0.5f;
        source->clip = engine::Resources::Load<engine::AudioClip>("SFX/bgm");
        return source;
    }

    test::Harness h;
    std::map<AudioOutput::Voice, Heard> voices;
};

TEST_F(AudioOutputTest, TheDeviceFollowsTheSourcesPlayMutePauseAndStop) {
    engine::AudioSource* music = Music();
    ASSERT_TRUE(music->clip && music->clip->HasFile());
    music->Play();
    ASSERT_EQ(voices.size(), 1u);
    // Map references survive later insertions, and Stop marks an entry without erasing it, so this
    // stays valid to the end.
    Heard& heard = voices.begin()->second;
    EXPECT_TRUE(heard.loop);
    EXPECT_FLOAT_EQ(heard.volume, 0.5f);

    music->mute = true;
    // Mute is a plain field, so a frame must run before the device hears of it; Pause and UnPause
    // below are checked without one.
    h.Frames(1);
    EXPECT_FLOAT_EQ(heard.volume, 0) << "muted, still sounding";
    EXPECT_FALSE(heard.stopped);
    music->mute = false;
    h.Frames(1);
    EXPECT_FLOAT_EQ(heard.volume, 0.5f);

    music->Pause();
    EXPECT_TRUE(heard.paused);
    music->UnPause();
    EXPECT_FALSE(heard.paused);

    music->Owner()->SetActive(false);
    EXPECT_TRUE(heard.stopped) << "a disabled source falls silent";
}

TEST_F(AudioOutputTest, OneShotsAreHeardOnceAndClipsWithoutAFileAreOnlyRecorded) {
    engine::AudioSource::PlayClipAtPoint(engine::Resources::Load<engine::AudioClip>("SFX/btn_click"), {},
                                         0.8f);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_FALSE(voices.begin()->second.loop);
    EXPECT_FLOAT_EQ(voices.begin()->second.volume, 0.8f);

    engine::AudioSource::PlayClipAtPoint(engine::AudioClip::Create("made_in_code", 0.2f), {}, 1.0f);
    // Still the one voice from the click: a clip made in code starts none, yet the log counts it.
    EXPECT_EQ(voices.size(), 1u);
    EXPECT_EQ(engine::AudioLog::Count("made_in_code"), 1);
}

}  // namespace
