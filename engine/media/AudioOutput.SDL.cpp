/*
 * Plays sound files through SDL_mixer. Open starts SDL audio and then the mixer, and the
 * destructor undoes whichever of the two succeeded. Start loads the file through a cache, plays it
 * on a free channel and records a new voice number as that channel's owner. The other calls look
 * the channel up by that number, so a voice whose channel was taken over or has finished finds
 * nothing and is ignored.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/AudioOutput.h"

namespace engine {

namespace {

// Both the number of mixer channels and the length of owners_, so a channel number can index
// owners_ directly.
constexpr int kChannels = 32;

// SDL_mixer channels; a voice owns its channel until another play takes it. Sounds are decoded once
// per file and kept while the device is open.
class SdlAudioDevice final : public AudioOutput::Device {
public:
    SdlAudioDevice() : owners_(kChannels, 0) {}

    bool Open(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("cannot start SDL audio: ") + SDL_GetError();
            return false;
        }
        // Set as soon as the step succeeds, so that the destructor also cleans up after an Open
        // that fails at the mixer.
        audioStarted_ = true;
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            error = std::string("cannot open the audio device: ") + Mix_GetError();
            return false;
        }
        mixerOpen_ = true;
        Mix_AllocateChannels(kChannels);
        return true;
    }

    ~SdlAudioDevice() override {
        if (mixerOpen_) {
            // Playback stops before the chunks are freed, since a playing channel still reads from
            // its chunk.
            Mix_HaltChannel(-1);
            for (auto& [file, chunk] : chunks_)
                if (chunk) Mix_FreeChunk(chunk);
            Mix_CloseAudio();
        }
        if (audioStarted_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            // SDL as a whole is shut down only when no other subsystem is still running.
            if (SDL_WasInit(0) == 0) SDL_Quit();
        }
    }

    AudioOutput::Voice Start(const std::filesystem::path& file, float volume, bool loop) override {
        Mix_Chunk* chunk = Chunk(file);
        if (!chunk) return 0;
        // Channel -1 asks for the first free one; a loop count of -1 repeats endlessly and 0 plays
        // once.
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: this play is dropped
        Mix_Volume(channel, ToMixer(volume));
        // Numbers only go up from 1, so overwriting the owner makes the channel's previous voice
        // stale.
        owners_[channel] = ++lastVoice_;
        return lastVoice_;
    }

    void SetVolume(AudioOutput::Voice voice, float volume) override {
        if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToMixer(volume));
    }

    void Pause(AudioOutput::Voice voice, bool paused) override {
        int channel = ChannelOf(voice);
        if (channel < 0) return;
        if (paused)
            Mix_Pause(channel);
        else
            Mix_Resume(channel);
    }

    void Stop(AudioOutput::Voice voice) override {
        int channel = ChannelOf(voice);
        if (channel < 0) return;
        Mix_HaltChannel(channel);
        owners_[channel] = 0;
    }

    bool Sounding(AudioOutput::Voice voice) const override {
        int channel = ChannelOf(voice);
        // Mix_Playing also reports paused channels, hence the second test.
        return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
    }

private:
    static int ToMixer(float volume) {
        // Adding 0.5 rounds to the nearest mixer step: with a maximum of 128, volume 0.3 gives
        // 38.9, cut to 38.
        return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    }

    // The voice's channel while it still holds it and sounds (or is paused), else -1.
    int ChannelOf(AudioOutput::Voice voice) const {
        if (!voice) return -1;
        for (int c = 0; c < kChannels; ++c)
            if (owners_[c] == voice) return Mix_Playing(c) ? c : -1;
        return -1;
    }

    Mix_Chunk* Chunk(const std::filesystem::path& file) {
        auto it = chunks_.find(file.string());
        if (it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) Log::Warning("audio: cannot decode " + file.string() + ": " + Mix_GetError());
        chunks_[file.string()] = chunk;  // a file that cannot be decoded is not tried again
        return chunk;
    }

    bool audioStarted_ = false;
    bool mixerOpen_ = false;
    std::vector<AudioOutput::Voice> owners_;
    AudioOutput::Voice lastVoice_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace

}  // namespace engine

// When Open fails, the unique_ptr destroys the half-opened device, which undoes the steps that
// succeeded.
engine::AudioOutput::Device* EngineSdlAudioDevice(std::string& error) {
    auto device = std::make_unique<engine::SdlAudioDevice>();
    return device->Open(error) ? device.release() : nullptr;
}
