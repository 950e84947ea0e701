#include "Platform/Audio/AudioClip.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include "Platform/Audio/AudioDecoder.h"
#include "Platform/Audio/AudioPcm.h"
#include "Platform/Core/Exceptions.h"

namespace Platform {

AudioClip::AudioClip(Key, std::string name, std::shared_ptr<AudioPcm> pcm) : m_pcm(std::move(pcm)) {
    if (m_pcm) m_pcm->name = name;
    SetName(std::move(name));
}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples < 0) throw ArgumentOutOfRangeException("lengthSamples must not be negative");
    return Create(std::move(name), std::vector<float>(static_cast<size_t>(lengthSamples) * std::max(channels, 1)), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> interleaved, int channels, int frequency) {
    if (channels < 1 || channels > 8) throw ArgumentOutOfRangeException("channels must be 1 to 8");
    if (frequency < 1000 || frequency > 384000) throw ArgumentOutOfRangeException("frequency must be 1000 to 384000 Hz");
    if (interleaved.size() % channels != 0) throw ArgumentException("sample count is not a whole number of frames");
    auto pcm = std::make_shared<AudioPcm>();
    pcm->samples = std::move(interleaved);
    pcm->channels = channels;
    pcm->frequency = frequency;
    return std::make_shared<AudioClip>(Key{}, std::move(name), std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, std::string sourceName) {
    auto pcm = std::make_shared<AudioPcm>(AudioDecoder::Decode(bytes, sourceName));
    return std::make_shared<AudioClip>(Key{}, std::move(sourceName), std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Exception("Cannot open audio file '" + path + "'");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw Exception("Cannot read audio file '" + path + "'");
    auto pcm = std::make_shared<AudioPcm>(AudioDecoder::Decode(bytes, path));
    return std::make_shared<AudioClip>(Key{}, std::filesystem::path(path).stem().string(), std::move(pcm));
}

float AudioClip::length() const { return static_cast<float>(static_cast<double>(m_pcm->Frames()) / m_pcm->frequency); }
int AudioClip::samples() const { return static_cast<int>(m_pcm->Frames()); }
int AudioClip::channels() const { return m_pcm->channels; }
int AudioClip::frequency() const { return m_pcm->frequency; }

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    if (offsetSamples < 0) return false;
    size_t start = static_cast<size_t>(offsetSamples) * m_pcm->channels;
    if (start + data.size() > m_pcm->samples.size()) return false;
    std::copy_n(m_pcm->samples.begin() + static_cast<ptrdiff_t>(start), data.size(), data.begin());
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (offsetSamples < 0) return false;
    size_t start = static_cast<size_t>(offsetSamples) * m_pcm->channels;
    if (start + data.size() > m_pcm->samples.size()) return false;
    // The mixer may be reading the current buffer on the audio thread: write a copy instead.
    if (m_pcm.use_count() > 1) m_pcm = std::make_shared<AudioPcm>(*m_pcm);
    std::copy(data.begin(), data.end(), m_pcm->samples.begin() + static_cast<ptrdiff_t>(start));
    return true;
}

std::shared_ptr<const AudioPcm> AudioClip::Pcm() const { return m_pcm; }

}  // namespace Platform
