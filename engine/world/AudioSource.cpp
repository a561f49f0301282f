/*
 * Plays clips on an output device while keeping its own clock, so playing state and the play log
 * work whether or not the device gives a voice. Play drives the single main clip; PlayOneShot adds
 * overlapping sounds, each with a countdown and perhaps a voice. Update moves the clocks, drops
 * what has finished and passes volume changes on to live voices. Each accepted play is also
 * recorded in a log shared by all sources.
 */
#include "engine/world/AudioSource.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
constexpr size_t kLogCap = 10000;

std::vector<AudioPlay>& Plays() {
    // Built on first use, so it is ready even for a caller that runs during static initialization.
    static std::vector<AudioPlay> plays;
    return plays;
}
}  // namespace

const std::vector<AudioPlay>& AudioLog::Entries() {
    return Plays();
}
void AudioLog::Clear() {
    Plays().clear();
}

int AudioLog::Count(std::string_view clipName) {
    return static_cast<int>(std::count_if(Plays().begin(), Plays().end(),
                                          [&](const AudioPlay& p) { return p.clip == clipName; }));
}

void AudioLog::Add(AudioPlay play) {
    auto& plays = Plays();
    // Drops the oldest 1000 entries at once when 10000 are held, so the costly shift of the rest
    // happens once in 1000 adds, not on each one. References into the log don't survive it.
    if (plays.size() >= kLogCap) plays.erase(plays.begin(), plays.begin() + kLogCap / 10);
    Log::Debug("audio: " + std::string(play.kind == AudioPlayKind::Play ? "play" : "one-shot") + " '" +
               (play.path.empty() ? play.clip : play.path) + "'" + (play.mute ? " (muted)" : ""));
    plays.push_back(std::move(play));
}

void AudioSource::Describe(FieldVisitor& v) {
    v("clip", clip);
    v("volume", volume);
    v("pitch", pitch);
    v("loop", loop);
    v("mute", mute);
    v("playOnAwake", playOnAwake);
}

void AudioSource::Record(AudioPlayKind kind, const AudioClip& played, float playVolume) const {
    AudioPlay p;
    p.kind = kind;
    p.clip = played.name;
    p.path = played.path;
    p.volume = playVolume;
    // A one-shot never repeats, so it is logged as not looping even when the source loops.
    p.loop = kind == AudioPlayKind::Play && loop;
    p.mute = mute;
    p.position = GetTransform() ? GetTransform()->Position() : Vector3{};
    p.object = Owner() ? Owner()->Name() : std::string();
    p.frame = engine::Time::FrameCount();
    p.time = engine::Time::UnscaledTime();
    AudioLog::Add(std::move(p));
}

// Starts the main clip from its beginning, also when it is already playing or paused; one-shots go
// on undisturbed.
void AudioSource::Play() {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + (Owner() ? Owner()->Name() : std::string()) +
                     "': cannot play a disabled audio source");
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0;
    // The old voice is stopped before its handle is overwritten, or nothing could stop it later.
    AudioOutput::Stop(voice_);
    voice_ = AudioOutput::Start(clip->file, HeardVolume(volume), loop);
    Record(AudioPlayKind::Play, *clip, volume);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + (Owner() ? Owner()->Name() : std::string()) +
                     "': cannot play a disabled audio source");
        return;
    }
    // The countdown is kept even when no voice starts, so IsPlaying holds for the clip's length
    // without a device.
    oneShots_.push_back(oneShot->length);
    // A zero handle means no voice and isn't stored. The scale is kept with the voice because
    // Update multiplies it by the source's current volume.
    if (AudioOutput::Voice v = AudioOutput::Start(oneShot->file, HeardVolume(volume * volumeScale), false))
        oneShotVoices_.emplace_back(v, volumeScale);
    Record(destroyWhenDone_ ? AudioPlayKind::ClipAtPoint : AudioPlayKind::OneShot, *oneShot,
           volume * volumeScale);
}

void AudioSource::ForEachVoice(void (*fn)(AudioOutput::Voice)) {
    if (voice_) fn(voice_);
    for (const auto& [v, scale] : oneShotVoices_) fn(v);
}

void AudioSource::Pause() {
    if (!playing_) return;
    paused_ = true;
    ForEachVoice([](AudioOutput::Voice v) { AudioOutput::Pause(v, true); });
}

void AudioSource::UnPause() {
    paused_ = false;
    ForEachVoice([](AudioOutput::Voice v) { AudioOutput::Pause(v, false); });
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
    // Must come before the handles are dropped below, since it goes through them.
    ForEachVoice(AudioOutput::Stop);
    voice_ = 0;
    oneShotVoices_.clear();
}

bool AudioSource::IsPlaying() const {
    return (playing_ && !paused_) || (!paused_ && !oneShots_.empty());
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update(float) {
    // Unscaled time keeps sound going when game time is slowed or stopped. Pitch scales the
    // clocks, and a negative one counts as 0, which holds them still.
    float dt = engine::Time::UnscaledDeltaTime() * std::max(0.0f, pitch);
    if (!paused_) {
        if (playing_ && clip) {
            time_ += dt;
            if (time_ >= clip->length) {
                // Without the length check, a looping clip of zero length would never leave the
                // inner loop. With length 2, a time of 5 wraps to 1; subtracting keeps the
                // overshoot.
                if (loop && clip->length > 0) {
                    while (time_ >= clip->length) time_ -= clip->length;
                } else {
                    playing_ = false;
                    time_ = 0;
                    voice_ = 0;  // the device ends it by itself
                }
            }
        }
        // Countdowns run at the source's pitch: a 1 s one-shot at pitch 2 ends after 0.5 s.
        for (float& left : oneShots_) left -= dt;
        std::erase_if(oneShots_, [](float left) { return left <= 0; });
        // Voices are dropped when the device reports them silent, not when the countdown ends, as
        // the two can finish at different moments.
        std::erase_if(oneShotVoices_, [](const auto& v) { return !AudioOutput::Sounding(v.first); });
    }
    AudioOutput::SetVolume(voice_, HeardVolume(volume));
    for (const auto& [v, scale] : oneShotVoices_) AudioOutput::SetVolume(v, HeardVolume(volume * scale));
    // A paused source also reports that it isn't playing, so the pause is tested separately to
    // keep its object alive. The last test avoids destroying the owner twice.
    if (destroyWhenDone_ && !IsPlaying() && !paused_ && !Owner()->IsDestroying())
        SceneObject::Destroy(Owner());
}

// Creates a temporary object for the sound, which Update destroys once the one-shot has run out.
void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position, float volume) {
    if (!clip) return;
    SceneObject* host = SceneObject::Create("One shot audio");
    host->GetTransform()->SetPosition(position);
    auto* source = host->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->volume = volume;
    source->clip = clip;
    // Must be set before PlayOneShot, which reads it to log the play as ClipAtPoint. The position
    // is set earlier for the same reason: it goes into the log entry.
    source->destroyWhenDone_ = true;
    source->PlayOneShot(clip, 1.0f);
}

}  // namespace engine
