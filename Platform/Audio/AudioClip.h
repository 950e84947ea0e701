#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Platform/Core/Object.h"

namespace Platform {

struct AudioPcm;

// How a decoded clip is held. An effect is decoded whole into 16-bit frames (half of what floats
// take); music, long and heard a moment at a time, keeps its encoded file and is decoded as it plays
// (Ogg Vorbis and WAV; an MP3 is held as an effect is).
enum class AudioClipKind : uint8_t { Effect, Music };

// A sound asset: frames in memory, decoded from Ogg Vorbis, WAV or MP3, or made from float samples.
class AudioClip final : public Object {
    struct Key {};

public:
    AudioClip(Key, std::string name, std::shared_ptr<AudioPcm> pcm);
    ~AudioClip() override;

    // A silent clip of the given size; fill it with SetData.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // A clip over interleaved samples (frames x channels).
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> interleaved, int channels, int frequency);
    // A clip over interleaved 16-bit samples (full scale at 32768), held as they are.
    static std::shared_ptr<AudioClip> CreatePcm16(std::string name, std::vector<int16_t> interleaved, int channels, int frequency);
    // Decodes Ogg Vorbis, WAV or MP3 bytes; `sourceName` names the clip and the data in errors.
    // Throws AudioFormatException for damaged or unsupported data.
    static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, std::string sourceName, AudioClipKind kind = AudioClipKind::Effect);
    // Reads and decodes a file; the clip is named after the file without folder and extension.
    static std::shared_ptr<AudioClip> LoadFromFile(const std::string& path, AudioClipKind kind = AudioClipKind::Effect);

    // Seconds of sound.
    float length() const;
    // Frames (samples per channel).
    int samples() const;
    int channels() const;
    int frequency() const;

    // Decoded as it plays (music in Ogg Vorbis or WAV).
    bool IsStreamed() const;

    // Copies interleaved samples from frame offsetSamples on; false when the range does not fit.
    bool GetData(std::span<float> data, int offsetSamples) const;
    // Overwrites interleaved samples from frame offsetSamples on (kept at 16 bits in a decoded effect);
    // sources already playing keep the old data. False for a streamed clip.
    bool SetData(std::span<const float> data, int offsetSamples);

    // The data as the mixer reads it.
    std::shared_ptr<const AudioPcm> Pcm() const;

private:
    std::shared_ptr<AudioPcm> m_pcm;
};

}  // namespace Platform
