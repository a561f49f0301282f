#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// Plays the short sound effects by key ("SFX/" + key) and owns the background music. Two stored
// switches: "SOUND" and "MUSIC" (0 = on, 1 = off). Music is muted, not stopped, when off, and paused
// while the app is in the background or has lost focus. One instance, kept across scene loads.
class SoundManager : public engine::Component {
public:
    static inline const std::string SOUND_KEY_MERGE_ITEM_DISCOVER = "merge_item_discover";
    static inline const std::string SOUND_KEY_MERGE_ITEM_SPAWN = "main_btn_spawn";
    static inline const std::string SOUND_KEY_MERGED = "item_merge";
    static inline const std::string SOUND_KEY_FLOOR_CONSTRUCTION_START = "floor_start_build";
    static inline const std::string SOUND_KEY_FLOOR_DONE = "floor_done";
    static inline const std::string SOUND_KEY_WINDOW_CLOSE = "window_close";
    static inline const std::string SOUND_KEY_COMMON_CLICK = "btn_click";
    static inline const std::string SOUND_KEY_COIN_EFF = "coineff";
    static inline const std::string SOUND_KEY_HANDCLAP = "new_discover";
    static inline const std::string SOUND_KEY_BUBBLE = "bubble";
    static inline const std::string SOUND_KEY_BUILDSPEEDUP = "build_speed_up";
    // Dispatched by TurnSound once the switch is stored and applied (the floor being built starts or
    // stops its construction sound).
    static inline const std::string EVENT_SOUND_SWITCHED = "Sound:SwitchChanged";

    // The live instance, or none (no game scene yet).
    static SoundManager* Instance() { return instance_.Get(); }

    bool isSound = true;
    bool isMusic = true;
    engine::Ref<engine::AudioSource> musicSource;  // set in the scene
    bool isPaused = false;
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> newSoundCache;

    // The cached effect of that key, once; nothing for a key that is not loaded.
    void PlaySound(std::string_view Soundkey);
    // The clip once at the main camera's position; nothing while paused, with effects off or for none.
    void PlaySingle(const std::shared_ptr<engine::AudioClip>& clip, float volume);
    // Toggles (unless noChange), stores and applies the switch.
    void TurnMusic(bool noChange);
    void TurnSound(bool noChange);
    void InitNewSoundEffect();
    void LoadNewSoundsEffects();
    void ChangeMusicState(bool paused);

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v) override;

private:
    static inline engine::Ref<SoundManager> instance_;
};

}  // namespace game
