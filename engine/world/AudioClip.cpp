/*
 * Finds a sound's length, sample rate and channel count from a few header fields, without decoding
 * audio. LoadAsset checks the resource path, makes a clip with a nominal length and lets ReadInfo
 * refine it when a file is found. ReadInfo reads the start of the file, and for OGG its end too,
 * and picks a parser by extension. Each parser writes the length only just before it succeeds, so
 * a failure leaves the nominal one, though rate and channels may already have changed.
 */
#include "engine/world/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {

uint32_t Le32(const uint8_t* p) {
    // The top byte is widened to unsigned first, as shifting it as an int could reach the sign
    // bit. Bytes 44 AC 00 00 (hex) give 44100.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

std::vector<uint8_t> ReadRange(std::ifstream& in, std::streamoff offset, size_t size) {
    std::vector<uint8_t> out(size);
    // An earlier read that ran past the end leaves the stream failed, and seeking would then do
    // nothing.
    in.clear();
    in.seekg(offset);
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
    // Shrinks to the bytes really read, so callers can trust the size as their bound for a short
    // file.
    out.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    return out;
}

// Walks the chunks after the 12-byte RIFF header. The format chunk must come before the data
// chunk, since its byte rate turns the data size into seconds: 176400 bytes at 88200 per second
// are 2 s. The size comes from the chunk's header, so the samples needn't be in the buffer.
bool ReadWav(const std::vector<uint8_t>& b, AudioClip& clip) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    uint32_t byteRate = 0;
    for (size_t pos = 12; pos + 8 <= b.size();) {
        uint32_t size = Le32(&b[pos + 4]);
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && pos + 8 + 16 <= b.size()) {
            clip.channels = Le16(&b[pos + 10]);
            clip.frequency = static_cast<int>(Le32(&b[pos + 12]));
            byteRate = Le32(&b[pos + 16]);
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            if (byteRate == 0) return false;
            clip.length = static_cast<float>(size) / static_cast<float>(byteRate);
            return true;
        }
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    return false;
}

bool ReadOgg(const std::vector<uint8_t>& head, const std::vector<uint8_t>& tail, AudioClip& clip) {
    if (head.size() < 58 || std::memcmp(head.data(), "OggS", 4) != 0) return false;
    // First packet: the Vorbis identification header after the page's segment table.
    size_t segments = head[26];
    // The fixed page header is 27 bytes, followed by one byte per segment; with a single segment
    // the packet starts at 28.
    size_t packet = 27 + segments;
    if (packet + 16 > head.size() || head[packet] != 1 || std::memcmp(&head[packet + 1], "vorbis", 6) != 0)
        return false;
    clip.channels = head[packet + 11];
    clip.frequency = static_cast<int>(Le32(&head[packet + 12]));
    if (clip.frequency <= 0) return false;
    // Searches backwards for the last page, whose granule position is the stream's total sample
    // count: 88200 at 44100 Hz is 2 s. The start index leaves room for the 14 bytes read, and a
    // shorter tail skips the loop.
    for (size_t i = tail.size() >= 14 ? tail.size() - 13 : 0; i-- > 0;) {
        if (std::memcmp(&tail[i], "OggS", 4) == 0 && i + 14 <= tail.size()) {
            uint64_t granule = Le32(&tail[i + 6]) | (uint64_t(Le32(&tail[i + 10])) << 32);
            clip.length = static_cast<float>(static_cast<double>(granule) / clip.frequency);
            return true;
        }
    }
    return false;
}

bool ReadMp3(const std::vector<uint8_t>& head, uint64_t fileSize, AudioClip& clip) {
    size_t pos = 0;
    // The tag's size holds 7 bits per byte and leaves out its own 10-byte header: size bytes 0, 0,
    // 2, 1 mean 257, so the search starts at 267. A tag longer than the buffer ends in false.
    if (head.size() >= 10 && std::memcmp(head.data(), "ID3", 3) == 0)
        pos =
            10 + ((head[6] & 0x7f) << 21 | (head[7] & 0x7f) << 14 | (head[8] & 0x7f) << 7 | (head[9] & 0x7f));
    static constexpr int kBitrates[2][16] = {
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},  // MPEG-1 layer III
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}};     // MPEG-2/2.5 layer III
    static constexpr int kRates[3] = {44100, 48000, 32000};
    for (; pos + 4 <= head.size(); ++pos) {
        // A frame starts with 11 set bits. Other data can contain that pattern too, so the
        // reserved and unusable field values below are rejected and the search moves on by one
        // byte.
        if (head[pos] != 0xFF || (head[pos + 1] & 0xE0) != 0xE0) continue;
        int version = (head[pos + 1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        int layer = (head[pos + 1] >> 1) & 3;    // 1: layer III
        int bitrateIndex = head[pos + 2] >> 4;
        int rateIndex = (head[pos + 2] >> 2) & 3;
        if (version == 1 || layer != 1 || rateIndex == 3 || bitrateIndex == 0 || bitrateIndex == 15) continue;
        int kbps = kBitrates[version == 3 ? 0 : 1][bitrateIndex];
        // MPEG-2 halves the base rate and MPEG-2.5 quarters it: 44100 becomes 22050 or 11025.
        int rate = kRates[rateIndex] / (version == 3 ? 1 : version == 2 ? 2 : 4);
        clip.frequency = rate;
        clip.channels = ((head[pos + 3] >> 6) == 3) ? 1 : 2;
        // Takes the first frame's bit rate for the whole rest of the file: 160000 bytes at 128
        // kbps are 10 s.
        clip.length = static_cast<float>(static_cast<double>(fileSize - pos) * 8.0 / (kbps * 1000.0));
        return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = std::max(0.0f, lengthSeconds);
    return clip;
}

bool AudioClip::ReadInfo(const std::filesystem::path& file, AudioClip& clip) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    auto size = static_cast<uint64_t>(std::max<std::streamoff>(0, in.tellg()));
    auto head = ReadRange(in, 0, 64 * 1024);
    std::string ext = file.extension().string();
    if (ext == ".wav") return ReadWav(head, clip);
    if (ext == ".ogg") {
        // Limited to the file's size so the offset below can't go under zero; for a small file,
        // head and tail overlap.
        size_t tailSize = static_cast<size_t>(std::min<uint64_t>(size, 64 * 1024));
        auto tail = ReadRange(in, static_cast<std::streamoff>(size - tailSize), tailSize);
        return ReadOgg(head, tail, clip);
    }
    if (ext == ".mp3") return ReadMp3(head, size, clip);
    return false;
}

std::shared_ptr<AudioClip> AudioClip::LoadAsset(std::string_view path) {
    std::filesystem::path rel(path);
    if (path.empty() || rel.is_absolute()) return nullptr;
    // Refuses a parent step anywhere in the path, even one that would end up back inside the root.
    for (const auto& part : rel)
        if (part == "..") return nullptr;
    auto slash = path.rfind('/');
    auto clip = Create(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)),
                       static_cast<float>(Config::GetDouble("audio.placeholderLength", 1.0)));
    clip->path = std::string(path);
    if (auto file = Resources::Resolve(path, {".wav", ".ogg", ".mp3"})) {
        clip->file = *file;
        // An unreadable file only costs the exact length: the clip keeps its file and the nominal
        // length, and is still returned.
        if (!ReadInfo(*file, *clip)) Log::Warning("audio: cannot read the length of " + file->string());
    }
    return clip;
}

}  // namespace engine
