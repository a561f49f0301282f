/*
 * Holds the one current sound device and forwards calls to it. Without a device, Start returns 0
 * and the other voice calls do nothing, so callers need not check IsOpen first.
 */
#include "engine/media/AudioOutput.h"

#include <string>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/io/Module.h"

namespace engine {

namespace {
// A function-local static, so the holder exists from its first use on, whatever the order of
// static initialization.
std::unique_ptr<AudioOutput::Device>& Current() {
    static std::unique_ptr<AudioOutput::Device> device;
    return device;
}
}  // namespace

bool AudioOutput::Open() {
    // A device already set, including one from SetDevice, is kept and the configuration is not
    // read.
    if (Current()) return true;
    if (!Config::GetBool("audio.output", true)) return false;
    // This text is what gets logged when the SDL block below is compiled out.
    std::string error = "this build has no SDL";
#ifdef TOWER_HAVE_SDL
    if (auto* create =
            Module::Find<decltype(EngineSdlAudioDevice)>("engine_sdl", "EngineSdlAudioDevice", error))
        Current().reset(create(error));
#endif
    if (!Current()) Log::Info("audio: no sound output (" + error + "); plays are recorded only");
    return static_cast<bool>(Current());
}

void AudioOutput::Close() {
    Current().reset();
}

bool AudioOutput::IsOpen() {
    return static_cast<bool>(Current());
}

void AudioOutput::SetDevice(std::unique_ptr<Device> device) {
    Current() = std::move(device);
}

AudioOutput::Voice AudioOutput::Start(const std::filesystem::path& file, float volume, bool loop) {
    if (!Current() || file.empty()) return 0;
    return Current()->Start(file, volume, loop);
}

void AudioOutput::SetVolume(Voice voice, float volume) {
    // Voice 0 is stopped here and in the calls below, so a device is not asked about it.
    if (Current() && voice) Current()->SetVolume(voice, volume);
}

void AudioOutput::Pause(Voice voice, bool paused) {
    if (Current() && voice) Current()->Pause(voice, paused);
}

void AudioOutput::Stop(Voice voice) {
    if (Current() && voice) Current()->Stop(voice);
}

bool AudioOutput::Sounding(Voice voice) {
    return Current() && voice && Current()->Sounding(voice);
}

}  // namespace engine
