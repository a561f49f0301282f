/*
 * Loads a fixed list of effect clips, plays them by key and applies the sound and music switches.
 * Awake settles which instance lives, then Start reads the stored switches, applies them and fills
 * newSoundCache, which PlaySound reads and OnDestroy unloads. isSound and isPaused gate effects in
 * PlaySingle, while music is handled on musicSource itself: mute for the switch, pause and play
 * for the app's state.
 */
#include "game/framework/SoundManager.h"

#include <array>

#include "engine/io/Settings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/AudioClip.h"
#include "engine/world/AudioSource.h"
#include "engine/world/Camera.h"
#include "game/framework/EventManager.h"

namespace game {

namespace {

constexpr std::string_view kSoundKey = "SOUND";
constexpr std::string_view kMusicKey = "MUSIC";

// The keys loaded into the cache; PlaySound ignores a key that is left out of this list.
const std::array<const std::string*, 11>& EffectKeys() {
    static const std::array<const std::string*, 11> keys = {&SoundManager::SOUND_KEY_MERGE_ITEM_DISCOVER,
                                                            &SoundManager::SOUND_KEY_MERGE_ITEM_SPAWN,
                                                            &SoundManager::SOUND_KEY_MERGED,
                                                            &SoundManager::SOUND_KEY_FLOOR_CONSTRUCTION_START,
                                                            &SoundManager::SOUND_KEY_FLOOR_DONE,
                                                            &SoundManager::SOUND_KEY_WINDOW_CLOSE,
                                                            &SoundManager::SOUND_KEY_COMMON_CLICK,
                                                            &SoundManager::SOUND_KEY_COIN_EFF,
                                                            &SoundManager::SOUND_KEY_HANDCLAP,
                                                            &SoundManager::SOUND_KEY_BUBBLE,
                                                            &SoundManager::SOUND_KEY_BUILDSPEEDUP};
    return keys;
}

// Loading and unloading both build the path here, so the two match.
std::string EffectPath(std::string_view key) {
    return "SFX/" + std::string(key);
}

}  // namespace

void SoundManager::Awake() {
    // A second instance, as when its scene loads again, removes its own object and leaves the
    // first in place.
    if (SoundManager* live = instance_.Get(); live && live != this) {
        engine::SceneObject::Destroy(Owner());
        return;
    }
    instance_ = this;
    engine::SceneObject::DontDestroyOnLoad(Owner());
}

void SoundManager::Start() {
    if (instance_.Get() != this) return;  // a duplicate on its way out
    // A key never stored reads as 0, so both switches start on.
    isSound = engine::Settings::GetInt(kSoundKey, 0) == 0;
    isMusic = engine::Settings::GetInt(kMusicKey, 0) == 0;
    // With noChange true these two calls flip nothing: they write the switches back, set the mute
    // and dispatch EVENT_SOUND_SWITCHED once at start.
    TurnMusic(true);
    TurnSound(true);
    LoadNewSoundsEffects();
}

void SoundManager::InitNewSoundEffect() {
    LoadNewSoundsEffects();
}

void SoundManager::LoadNewSoundsEffects() {
    newSoundCache.clear();
    for (const std::string* key : EffectKeys())
        newSoundCache[*key] = engine::Resources::Load<engine::AudioClip>(EffectPath(*key));
}

void SoundManager::PlaySound(std::string_view Soundkey) {
    auto it = newSoundCache.find(Soundkey);
    // A null clip in the cache gets this far and is dropped by PlaySingle.
    if (it != newSoundCache.end()) PlaySingle(it->second, 1.0f);
}

void SoundManager::PlaySingle(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (isPaused || !isSound || !clip) return;
    engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the clip plays at the world origin.
    engine::Vector3 at =
        camera && camera->GetTransform() ? camera->GetTransform()->Position() : engine::Vector3{};
    engine::AudioSource::PlayClipAtPoint(clip, at, volume);
}

void SoundManager::TurnMusic(bool noChange) {
    if (!noChange) isMusic = !isMusic;
    engine::Settings::SetInt(kMusicKey, isMusic ? 0 : 1);
    if (musicSource) musicSource->mute = !isMusic;  // a muted source keeps playing
}

void SoundManager::TurnSound(bool noChange) {
    if (!noChange) isSound = !isSound;
    engine::Settings::SetInt(kSoundKey, isSound ? 0 : 1);
    EventManager::Instance().DispatchEvent(EVENT_SOUND_SWITCHED);
}

void SoundManager::ChangeMusicState(bool paused) {
    if (!musicSource) return;
    if (paused) {
        musicSource->Pause();
    } else {
        // Runs even with music switched off; the mute set by TurnMusic keeps it silent.
        musicSource->Play();
    }
}

void SoundManager::OnApplicationFocus(bool focused) {
    // Shared with OnApplicationPause, so the later of the two calls decides whether effects play.
    isPaused = !focused;
    ChangeMusicState(isPaused);
}

void SoundManager::OnApplicationPause(bool paused) {
    isPaused = paused;
    ChangeMusicState(isPaused);
}

void SoundManager::OnDestroy() {
    if (instance_.Get() != this) return;  // a duplicate that removed itself holds no clips
    for (const auto& [key, clip] : newSoundCache) engine::Resources::Unload(EffectPath(key));
    newSoundCache.clear();
}

void SoundManager::Describe(engine::FieldVisitor& v) {
    v("musicSource", musicSource);
}

}  // namespace game
