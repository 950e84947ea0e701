// Audio costs: decoding a 3-second clip until its first sample is mixed, mixing 16 sources, speech synthesis.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>
#include <benchmark/benchmark.h>
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Device/TextToSpeech.h"

namespace {

using namespace Platform;

// Going up twice from this source file leads to the folder above bench, so the working directory
// doesn't matter. A file that can't be opened gives an empty vector, which DecodeAndStart reports.
std::vector<uint8_t> ReadFixture(const char* name) {
    auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "Tests/Platform/Audio/Fixtures" / name;
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Three seconds of 16-bit stereo at 44.1 kHz.
std::vector<uint8_t> MakeWav() {
    const int frames = 3 * 44100, channels = 2;
    std::vector<uint8_t> out;
    // Writes the low byte first, as WAV requires: 44100 is 0xAC44 and becomes 44 AC 00 00.
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    // 132300 frames of two 2-byte samples make 529200 bytes.
    uint32_t dataBytes = frames * channels * 2;
    tag("RIFF");
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header, 36 in all, plus the samples.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(44100, 4);
    put(44100 * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    // Going through int16_t keeps the two's complement bits of negative samples; -1 is written as
    // FF FF.
    for (int i = 0; i < frames * channels; ++i) put(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.01))), 2);
    return out;
}

// From encoded bytes to the first mixed block that holds the clip's first sample.
void DecodeAndStart(benchmark::State& state, const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) {
        state.SkipWithError("fixture missing");
        return;
    }
    // Built outside the loop, so creating the mixer isn't timed.
    AudioMixer mixer(48000);
    std::vector<float> block(512 * 2);
    for (auto _ : state) {
        auto clip = AudioClip::Decode(bytes, "bench");
        VoiceHandle v = mixer.Acquire();
        VoicePlay play;
        play.pcm = clip->Pcm();
        mixer.Play(v, std::move(play));
        mixer.Render(block.data(), 512);
        benchmark::DoNotOptimize(block.data());
        // Releasing the voice, the one-frame render and the collection are inside the timed loop,
        // so each pass also pays for tidying up its own clip.
        mixer.Release(v);
        mixer.Render(block.data(), 1);
        mixer.CollectGarbage();
    }
}

void BM_DecodeOgg3sAndStart(benchmark::State& state) { DecodeAndStart(state, ReadFixture("chord_mono_48000.ogg")); }
BENCHMARK(BM_DecodeOgg3sAndStart)->Unit(benchmark::kMillisecond);

void BM_DecodeWav3sAndStart(benchmark::State& state) { DecodeAndStart(state, MakeWav()); }
BENCHMARK(BM_DecodeWav3sAndStart)->Unit(benchmark::kMillisecond);

// Ten milliseconds of output with 16 looping sources, most of them resampled.
void BM_Mix16SourcesFor10ms(benchmark::State& state) {
    AudioMixer mixer(48000);
    const int rates[] = {48000, 44100, 22050, 32000};
    // Rates repeat every four sources and channel counts every two: 48000 and 22050 are mono,
    // 44100 and 32000 stereo. Twelve of the sixteen differ from the mixer's rate. Each buffer
    // holds one second and loops, so it doesn't run out during the timed renders.
    for (int i = 0; i < 16; ++i) {
        auto pcm = std::make_shared<AudioPcm>();
        pcm->frequency = rates[i % 4];
        pcm->channels = 1 + i % 2;
        pcm->samples.resize(static_cast<size_t>(pcm->frequency) * pcm->channels);
        for (size_t k = 0; k < pcm->samples.size(); ++k) pcm->samples[k] = 0.05f * std::sin(static_cast<float>(k) * 0.03f);
        VoicePlay play;
        play.pcm = pcm;
        play.loop = true;
        play.volume = 0.5f;
        mixer.Play(mixer.Acquire(), std::move(play));
    }
    // 480 frames at 48000 Hz are ten milliseconds, with two floats a frame.
    std::vector<float> out(480 * 2);
    for (auto _ : state) {
        mixer.Render(out.data(), 480);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voices"] = mixer.ActiveVoices();
}
BENCHMARK(BM_Mix16SourcesFor10ms)->Unit(benchmark::kMicrosecond);

void BM_SynthesizeSpeech(benchmark::State& state) {
    for (auto _ : state) {
        auto clip = TextToSpeech::SynthesizeToClip("きょうは いい てんき ですね");
        benchmark::DoNotOptimize(clip.get());
        // Overwritten on each pass, so the report shows the last clip's length beside the time it
        // took.
        state.counters["seconds"] = clip->length();
    }
}
BENCHMARK(BM_SynthesizeSpeech)->Unit(benchmark::kMillisecond);

}  // namespace
