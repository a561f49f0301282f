#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

// Where the plays of audio sources are heard. Headless there is no device and every call does nothing
// (plays are only recorded in the AudioLog); the on-screen window opens one (AudioOutput.SDL.cpp).
// A voice is one sounding play; a stale voice (finished, or its channel reused) is ignored. Main thread.
class AudioOutput {
public:
    using Voice = uint64_t;  // 0: none

    class Device {
    public:
        virtual ~Device() = default;
        virtual Voice Start(const std::filesystem::path& file, float volume, bool loop) = 0;
        virtual void SetVolume(Voice voice, float volume) = 0;
        virtual void Pause(Voice voice, bool paused) = 0;
        virtual void Stop(Voice voice) = 0;
        virtual bool Sounding(Voice voice) const = 0;
    };

    // Opens the platform's device unless the configuration says "audio.output": false; false (logged)
    // when there is none.
    static bool Open();
    static void Close();
    static bool IsOpen();
    // For tests: a device of their own (none closes).
    static void SetDevice(std::unique_ptr<Device> device);

    // Volume 0..1 (0 while muted). None without a device or a file.
    static Voice Start(const std::filesystem::path& file, float volume, bool loop);
    static void SetVolume(Voice voice, float volume);
    static void Pause(Voice voice, bool paused);
    static void Stop(Voice voice);
    static bool Sounding(Voice voice);
};

}  // namespace engine

// The SDL backend's audio device, in the module "engine_sdl" (engine/io/Module.h); the caller owns it.
// None, with the reason in `error`, when the platform has no audio device.
extern "C" engine::AudioOutput::Device* EngineSdlAudioDevice(std::string& error);
