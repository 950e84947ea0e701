/*
 * Turns encoded bytes, files or raw samples into a clip whose sound sits in one shared AudioPcm,
 * in one of three forms: float samples, 16-bit samples, or encoded bytes decoded on reading. Raw
 * samples pass through CheckedPcm and encoded ones through DecodePcm before the clip is built.
 * Later reads pick the form by testing for a stream first, then for 16-bit samples, and fall back
 * to floats. Whoever took the data from Pcm() shares it with the clip, so a write goes to a
 * private copy while others hold it.
 */
#include "Platform/Audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include "Platform/Audio/AudioDecoder.h"
#include "Platform/Audio/AudioPcm.h"
#include "Platform/Audio/AudioStream.h"
#include "Platform/Core/Exceptions.h"

namespace Platform {

namespace {

// Positive full scale has no 16-bit value of its own: 1.0 gives 32768 and is clamped to 32767,
// while -1.0 fits as -32768 and 0.5 becomes 16384.
int16_t ToPcm16(float x) { return static_cast<int16_t>(std::clamp(std::lrint(x * 32768.0f), -32768L, 32767L)); }

std::shared_ptr<AudioPcm> DecodePcm(std::span<const uint8_t> bytes, const std::string& source, AudioClipKind kind) {
    auto pcm = std::make_shared<AudioPcm>();
    if (kind == AudioClipKind::Music) {
        AudioStreamInfo info;
        // The decoder opened here is dropped at once; opening it checks the data and fills info. A
        // null result falls through to decoding the clip whole.
        if (AudioDecoder::OpenStream(bytes, source, info)) {
            auto stream = std::make_shared<AudioStreamSource>();
            // The caller's bytes may be gone after this call and a decoder needs them for as long
            // as it reads, so the clip keeps its own copy.
            stream->bytes.assign(bytes.begin(), bytes.end());
            stream->source = source;
            pcm->stream = std::move(stream);
            pcm->streamFrames = info.frames;
            pcm->channels = info.channels;
            pcm->frequency = info.frequency;
            return pcm;
        }
    }
    AudioPcm whole = AudioDecoder::Decode(bytes, source);
    pcm->channels = whole.channels;
    pcm->frequency = whole.frequency;
    pcm->pcm16.resize(whole.samples.size());
    std::transform(whole.samples.begin(), whole.samples.end(), pcm->pcm16.begin(), ToPcm16);
    return pcm;
}

}  // namespace

AudioClip::AudioClip(Key, std::string name, std::shared_ptr<AudioPcm> pcm) : m_pcm(std::move(pcm)) {
    // The data carries the name too, because the mixer sees only the AudioPcm and records its
    // spans under that name.
    if (m_pcm) m_pcm->name = name;
    SetName(std::move(name));
}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples < 0) throw ArgumentOutOfRangeException("lengthSamples must not be negative");
    // A channel count below 1 is raised to 1 for the size alone, so a negative one cannot turn
    // into a huge allocation; the other overload then rejects the real value.
    return Create(std::move(name), std::vector<float>(static_cast<size_t>(lengthSamples) * std::max(channels, 1)), channels, frequency);
}

namespace {

// The channel check has to come before the remainder, which would divide by zero for 0 channels.
// Seven samples in two channels are refused, as the last frame would be half a frame.
std::shared_ptr<AudioPcm> CheckedPcm(size_t samples, int channels, int frequency) {
    if (channels < 1 || channels > 8) throw ArgumentOutOfRangeException("channels must be 1 to 8");
    if (frequency < 1000 || frequency > 384000) throw ArgumentOutOfRangeException("frequency must be 1000 to 384000 Hz");
    if (samples % channels != 0) throw ArgumentException("sample count is not a whole number of frames");
    auto pcm = std::make_shared<AudioPcm>();
    pcm->channels = channels;
    pcm->frequency = frequency;
    return pcm;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> interleaved, int channels, int frequency) {
    auto pcm = CheckedPcm(interleaved.size(), channels, frequency);
    pcm->samples = std::move(interleaved);
    return std::make_shared<AudioClip>(Key{}, std::move(name), std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::CreatePcm16(std::string name, std::vector<int16_t> interleaved, int channels, int frequency) {
    auto pcm = CheckedPcm(interleaved.size(), channels, frequency);
    pcm->pcm16 = std::move(interleaved);
    return std::make_shared<AudioClip>(Key{}, std::move(name), std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, std::string sourceName, AudioClipKind kind) {
    // Decoded before the name is moved into the clip, since decoding errors quote it.
    auto pcm = DecodePcm(bytes, sourceName, kind);
    return std::make_shared<AudioClip>(Key{}, std::move(sourceName), std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& path, AudioClipKind kind) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Exception("Cannot open audio file '" + path + "'");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw Exception("Cannot read audio file '" + path + "'");
    auto pcm = DecodePcm(bytes, path, kind);
    return std::make_shared<AudioClip>(Key{}, std::filesystem::path(path).stem().string(), std::move(pcm));
}

float AudioClip::length() const { return static_cast<float>(static_cast<double>(m_pcm->Frames()) / m_pcm->frequency); }
int AudioClip::samples() const { return static_cast<int>(m_pcm->Frames()); }
int AudioClip::channels() const { return m_pcm->channels; }
int AudioClip::frequency() const { return m_pcm->frequency; }

bool AudioClip::IsStreamed() const { return m_pcm->stream != nullptr; }

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    if (offsetSamples < 0) return false;
    // The offset counts frames and data.size() counts single samples: frame 100 of a stereo clip
    // starts at sample 200.
    const size_t start = static_cast<size_t>(offsetSamples) * m_pcm->channels;
    if (start + data.size() > static_cast<size_t>(m_pcm->Frames()) * m_pcm->channels) return false;
    if (m_pcm->stream) {
        // Each call opens a decoder of its own, so reading here does not move the position of a
        // voice that is playing the clip.
        auto decoder = m_pcm->stream->Open();
        decoder->Seek(offsetSamples);
        size_t done = 0;
        while (done < data.size()) {
            // At most 65536 samples a turn, which is 32768 stereo frames. A remainder smaller than
            // one frame gives 0 and ends the loop.
            const int frames = static_cast<int>(std::min<size_t>(data.size() - done, 1 << 16) / m_pcm->channels);
            const int got = frames > 0 ? decoder->Read(data.data() + done, frames) : 0;
            if (got <= 0) break;
            done += static_cast<size_t>(got) * m_pcm->channels;
        }
        // When the decoder stops early, the rest is silence and the call still succeeds.
        std::fill(data.begin() + static_cast<ptrdiff_t>(done), data.end(), 0.0f);
    } else if (!m_pcm->pcm16.empty()) {
        std::transform(m_pcm->pcm16.begin() + static_cast<ptrdiff_t>(start), m_pcm->pcm16.begin() + static_cast<ptrdiff_t>(start + data.size()),
                       data.begin(), [](int16_t v) { return v * (1.0f / 32768.0f); });
    } else {
        std::copy_n(m_pcm->samples.begin() + static_cast<ptrdiff_t>(start), data.size(), data.begin());
    }
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (offsetSamples < 0 || m_pcm->stream) return false;
    const size_t start = static_cast<size_t>(offsetSamples) * m_pcm->channels;
    if (start + data.size() > static_cast<size_t>(m_pcm->Frames()) * m_pcm->channels) return false;
    // The mixer may be reading the current buffer on the audio thread: write a copy instead.
    if (m_pcm.use_count() > 1) m_pcm = std::make_shared<AudioPcm>(*m_pcm);
    // Samples are written in the form the clip already has, because readers choose the form by
    // whether pcm16 is empty.
    if (!m_pcm->pcm16.empty()) std::transform(data.begin(), data.end(), m_pcm->pcm16.begin() + static_cast<ptrdiff_t>(start), ToPcm16);
    else std::copy(data.begin(), data.end(), m_pcm->samples.begin() + static_cast<ptrdiff_t>(start));
    return true;
}

std::shared_ptr<const AudioPcm> AudioClip::Pcm() const { return m_pcm; }

}  // namespace Platform
