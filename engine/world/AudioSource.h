#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/media/AudioOutput.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/world/AudioClip.h"

namespace engine {

enum class AudioPlayKind { Play, OneShot, ClipAtPoint };

// One play of a clip, as recorded by the audio log.
struct AudioPlay {
    AudioPlayKind kind = AudioPlayKind::Play;
    std::string clip;  // clip name
    std::string path;  // resource path (empty for a clip made in code)
    float volume = 1;  // source volume × one-shot scale
    bool loop = false;
    bool mute = false;
    Vector3 position{};
    std::string object;  // the source's object
    int64_t frame = 0;
    double time = 0;  // unscaled time
};

// Every play of every source since the last Clear (at most the latest 10000), for tests and the log.
class AudioLog {
public:
    static const std::vector<AudioPlay>& Entries();
    static void Clear();
    static int Count(std::string_view clipName);
    static void Add(AudioPlay play);
};

// A stand-in audio source: plays are recorded in the AudioLog and timed with the clip's length on the
// unscaled clock (sound ignores the time scale). A clip with a file is also heard when the audio output
// has a device (the window); volume and mute follow the source each frame. Disabling the source stops it.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;  // plays whenever it becomes enabled

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    // Playing its clip (and not paused) or a one-shot still sounding.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }

    // A temporary object "One shot audio" at `position` that plays the clip once and is destroyed when
    // it ends. Nothing happens for no clip.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position,
                                float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void Describe(FieldVisitor& v) override;

private:
    void Record(AudioPlayKind kind, const AudioClip& played, float playVolume) const;
    float HeardVolume(float playVolume) const { return mute ? 0.0f : playVolume; }
    void ForEachVoice(void (*fn)(AudioOutput::Voice));

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    std::vector<float> oneShots_;  // seconds left of each one-shot
    bool destroyWhenDone_ = false;
    AudioOutput::Voice voice_ = 0;                                     // the clip's play on the device
    std::vector<std::pair<AudioOutput::Voice, float>> oneShotVoices_;  // with their volume
};

}  // namespace engine
