#include <gtest/gtest.h>
#include <malloc.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioDecoder.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioPcm.h"
#include "Platform/Resources/Resources.h"

using namespace Platform;

namespace {

const std::filesystem::path kRepo = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t HeapInUse() { return mallinfo2().uordblks; }

// Renders `frames` at the clip's own rate, so each output frame is one clip frame, untouched.
std::vector<float> Render(AudioMixer& mixer, int64_t frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    for (int64_t done = 0; done < frames;) {
        const int n = static_cast<int>(std::min<int64_t>(frames - done, 1000));
        mixer.Render(out.data() + done * 2, n);
        done += n;
    }
    return out;
}

// Where the streamed output first differs from the whole decode read from `from` on (wrapping), or -1.
int64_t FirstDifference(const std::vector<float>& out, const AudioPcm& whole, int64_t from) {
    const int64_t frames = whole.Frames();
    for (size_t i = 0; i < out.size() / 2; ++i) {
        const int64_t f = (from + static_cast<int64_t>(i)) % frames;
        const float l = whole.samples[static_cast<size_t>(f * whole.channels)];
        const float r = whole.samples[static_cast<size_t>(f * whole.channels + (whole.channels > 1 ? 1 : 0))];
        if (out[2 * i] != l || out[2 * i + 1] != r) return static_cast<int64_t>(i);
    }
    return -1;
}

}  // namespace

// A looping track plays, seeks and comes round again sample for sample as its whole decode reads,
// while what it holds stays its file and a small ring, never the decoded track.
TEST(StreamedMusic, PlaysTheWholeDecodesSamplesInBoundedMemoryAndLoopsWithoutASeam) {
    struct Case {
        const char* file;
    };
    for (const Case& c : {Case{"Resources/Audio/BGM/opening_loop.ogg"}, Case{"Resources/Audio/BGM/opening_musicbox_80_44.1kHz24bit_target-6.wav"},
                          Case{"Tests/Platform/Audio/Fixtures/chord_mono_48000.ogg"}}) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> bytes = ReadFile(kRepo / c.file);
        ASSERT_FALSE(bytes.empty());
        const AudioPcm whole = AudioDecoder::Decode(bytes, c.file);
        const size_t decodedBytes = whole.samples.size() * sizeof(float);

        const size_t before = HeapInUse();
        auto clip = AudioClip::Decode(bytes, c.file, AudioClipKind::Music);
        ASSERT_TRUE(clip->IsStreamed());
        EXPECT_EQ(clip->samples(), whole.Frames());
        EXPECT_EQ(clip->channels(), whole.channels);
        EXPECT_EQ(clip->frequency(), whole.frequency);
        EXPECT_EQ(clip->Pcm()->HeldBytes(), bytes.size());

        AudioMixer mixer(whole.frequency);
        VoiceHandle voice = mixer.Acquire();
        mixer.Play(voice, VoicePlay{.pcm = clip->Pcm(), .loop = true});
        const int64_t frames = whole.Frames();
        // Once round and a second into the next pass: the seam is inside the rendered stretch.
        EXPECT_EQ(FirstDifference(Render(mixer, frames + whole.frequency), whole, 0), -1);
        // Still playing, after every frame went through it: the heap holds the file, the decoder's state
        // (about 300 KiB for Vorbis) and the ring; the mono fixture's whole decode would be 576 KB.
        EXPECT_LT(HeapInUse() - before, bytes.size() + 448 * 1024) << "the decoded track is " << decodedBytes << " bytes";

        const int64_t to = frames / 2 + 123;
        mixer.Seek(voice, static_cast<double>(to));
        EXPECT_EQ(FirstDifference(Render(mixer, 5000), whole, to), -1) << "after a seek";
        // Near the end, so the next block runs over the seam a second time after the seek.
        mixer.Seek(voice, static_cast<double>(frames - 300));
        EXPECT_EQ(FirstDifference(Render(mixer, 3000), whole, frames - 300), -1) << "over the seam after a seek";

        std::vector<float> stretch(static_cast<size_t>(1000 * whole.channels));
        ASSERT_TRUE(clip->GetData(stretch, static_cast<int>(to)));
        EXPECT_TRUE(std::equal(stretch.begin(), stretch.end(), whole.samples.begin() + to * whole.channels));
        EXPECT_FALSE(clip->GetData(stretch, static_cast<int>(frames - 10)));
        EXPECT_FALSE(clip->SetData(stretch, 0)) << "a streamed clip is read-only";
        mixer.Release(voice);
    }
}

// A track that does not loop ends on its last frame, and an effect is held at 16 bits.
TEST(StreamedMusic, APieceThatDoesNotLoopEndsAndEffectsAreHeldAtSixteenBits) {
    const std::vector<uint8_t> bytes = ReadFile(kRepo / "Tests/Platform/Audio/Fixtures/chord_mono_48000.ogg");
    const AudioPcm whole = AudioDecoder::Decode(bytes, "chord");
    auto music = AudioClip::Decode(bytes, "chord", AudioClipKind::Music);
    AudioMixer mixer(whole.frequency);
    VoiceHandle voice = mixer.Acquire();
    mixer.Play(voice, VoicePlay{.pcm = music->Pcm()});
    const std::vector<float> out = Render(mixer, whole.Frames() + 500);
    for (int64_t i = whole.Frames(); i < whole.Frames() + 500; ++i) ASSERT_EQ(out[static_cast<size_t>(2 * i)], 0.0f) << i;
    EXPECT_EQ(mixer.Status(voice).state, VoiceState::Stopped);

    auto effect = AudioClip::Decode(bytes, "chord");
    EXPECT_FALSE(effect->IsStreamed());
    EXPECT_EQ(effect->Pcm()->HeldBytes(), whole.samples.size() * sizeof(int16_t));
    mixer.Play(voice, VoicePlay{.pcm = effect->Pcm()});
    const std::vector<float> played = Render(mixer, whole.Frames());
    float worst = 0;
    for (int64_t i = 0; i < whole.Frames(); ++i) worst = std::max(worst, std::abs(played[static_cast<size_t>(2 * i)] - whole.samples[static_cast<size_t>(i)]));
    EXPECT_LE(worst, 1.0f / 32768) << "one step of 16 bits at most";
    EXPECT_GT(worst, 0.0f) << "held at 16 bits, not as floats";
}

// The shipped music rows' files load streamed, the effects whole.
TEST(StreamedMusic, ShippedMusicStreamsAndEffectsDoNot) {
    Resources::SetRoot((kRepo / "Resources").string());
    for (const std::string& name : Resources::FindAll("Audio/BGM", typeid(AudioClip))) {
        auto clip = Resources::Load<AudioClip>(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_TRUE(clip->IsStreamed()) << name;
    }
    const auto effects = Resources::FindAll("Audio/SE", typeid(AudioClip));
    ASSERT_FALSE(effects.empty());
    for (const std::string& name : effects) EXPECT_FALSE(Resources::Load<AudioClip>(name)->IsStreamed()) << name;
}
