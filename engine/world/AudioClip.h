#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound by resource path: "SFX/coineff" is assets/SFX/coineff.wav, .ogg or .mp3. The stand-in reads
// only the file's length (WAV and OGG exactly, MP3 from its bit rate). Without a file the clip still
// exists with its name and a nominal length ("audio.placeholderLength" in the configuration, default
// 1 s), so plays are recorded the same way.
class AudioClip {
public:
    std::string name;            // last part of the path
    std::string path;            // resource path
    std::filesystem::path file;  // empty when no file exists
    float length = 1.0f;         // seconds
    int frequency = 44100;
    int channels = 2;

    bool HasFile() const { return !file.empty(); }

    // None only for an invalid path (empty, absolute or leaving the resource root).
    static std::shared_ptr<AudioClip> LoadAsset(std::string_view path);
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds);
    // Reads length, rate and channels from a WAV, OGG or MP3 file; false when it cannot tell.
    static bool ReadInfo(const std::filesystem::path& file, AudioClip& clip);
};

}  // namespace engine
