/*
 * Renders AudioMixer by hand and compares the samples with values worked out beforehand, frame by
 * frame. The helpers build small clips (a constant, or a ramp whose value tells the frame), wrap
 * them in a VoicePlay and pull blocks out of Render. The mixer's clock counts rendered frames, so
 * a test sets the moment a command takes hold by how much it renders before giving it. Voices are
 * addressed through handles from Acquire, and a handle can be played again after its clip has
 * ended. Later tests add a second thread that renders, and the mix record.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>
#include "Platform/Audio/AudioMixer.h"

using namespace Platform;

namespace {

std::shared_ptr<const AudioPcm> Pcm(std::vector<float> samples, int rate = 48000, int channels = 1) {
    auto p = std::make_shared<AudioPcm>();
    p->samples = std::move(samples);
    p->frequency = rate;
    p->channels = channels;
    return p;
}
std::shared_ptr<const AudioPcm> Constant(float value, int frames, int rate = 48000) {
    return Pcm(std::vector<float>(frames, value), rate);
}
// 0, 1/256, 2/256, ... so every frame is told apart (and stays below full scale).
std::shared_ptr<const AudioPcm> Ramp(int frames, int rate = 48000) {
    std::vector<float> s(frames);
    for (int i = 0; i < frames; ++i) s[i] = i / 256.0f;
    return Pcm(std::move(s), rate);
}

// Leaves startFrame and endFrame as VoicePlay sets them, so the voice starts with the next
// rendered frame; tests that schedule change them on the result before Play.
VoicePlay Playing(std::shared_ptr<const AudioPcm> pcm, float volume = 1, bool loop = false) {
    VoicePlay p;
    p.pcm = std::move(pcm);
    p.volume = volume;
    p.loop = loop;
    return p;
}

// Renders in blocks of `block` frames; returns the left channel.
std::vector<float> RenderLeft(AudioMixer& mixer, int frames, int block = 256) {
    // Render writes interleaved stereo, two floats a frame, hence the doubled size and offset. The
    // last block is cut to what is left: 3000 frames by 256 are eleven full blocks and one of 184.
    std::vector<float> out(static_cast<size_t>(frames) * 2), left(frames);
    for (int done = 0; done < frames; done += block) mixer.Render(out.data() + done * 2, std::min(block, frames - done));
    for (int i = 0; i < frames; ++i) left[i] = out[i * 2];
    return left;
}

}  // namespace

TEST(AudioMixer, SumsVoicesAtTheirVolumesAndLimitsTheirSum) {
    AudioMixer mixer(48000);
    VoiceHandle a = mixer.Acquire(), b = mixer.Acquire(), c = mixer.Acquire();
    mixer.Play(a, Playing(Constant(0.3f, 100)));
    mixer.Play(b, Playing(Constant(0.5f, 50), 0.5f));
    auto out = RenderLeft(mixer, 120);
    // 0.3 + 0.5 * 0.5 = 0.55 while both sound. Frame 49 is the last of b's 50, so frame 50 holds a
    // alone.
    EXPECT_FLOAT_EQ(out[0], 0.55f);
    EXPECT_FLOAT_EQ(out[49], 0.55f);
    EXPECT_FLOAT_EQ(out[50], 0.3f);
    EXPECT_FLOAT_EQ(out[100], 0.0f);

    mixer.Play(a, Playing(Constant(0.8f, 10)));
    mixer.Play(b, Playing(Constant(0.8f, 10)));
    mixer.Play(c, Playing(Constant(-0.9f, 20), 1));
    out = RenderLeft(mixer, 20);
    // 0.8 + 0.8 - 0.9: the first two alone pass full scale, so the limit must wait for the
    // complete sum.
    EXPECT_FLOAT_EQ(out[0], 0.7f);
    mixer.SetMasterVolume(0.5f);
    mixer.Play(a, Playing(Constant(0.9f, 10)));
    mixer.Play(b, Playing(Constant(0.9f, 10)));
    mixer.Play(c, Playing(Constant(-0.9f, 10)));
    // Stopped before any render, c must not sound at all: with it the mix would be (1.8 - 0.9) *
    // 0.5 = 0.45. The master volume also has to act before the limiter, or 1.8 would be held down
    // first and then halved.
    mixer.Stop(c);
    EXPECT_FLOAT_EQ(RenderLeft(mixer, 10)[5], 0.9f);  // 1.8 at half volume
    // Above the ceiling the limiter holds the mix at it, on both sides, and then lets it back up: a
    // quiet voice right after dips, and is at its own level again a second later.
    mixer.SetMasterVolume(1);
    mixer.Play(a, Playing(Constant(0.9f, 10)));
    mixer.Play(b, Playing(Constant(0.9f, 10)));
    EXPECT_FLOAT_EQ(RenderLeft(mixer, 10)[5], AudioMixer::kLimiterCeiling);
    mixer.Play(a, Playing(Constant(-0.9f, 10)));
    mixer.Play(b, Playing(Constant(-0.9f, 10)));
    EXPECT_FLOAT_EQ(RenderLeft(mixer, 10)[5], -AudioMixer::kLimiterCeiling);
    mixer.Play(a, Playing(Constant(0.5f, 48000)));
    out = RenderLeft(mixer, 48000);
    // The loud stage needed a gain of kLimiterCeiling / 1.8, so with a ceiling of at most 1 this
    // voice comes in at about 0.5 / 1.8 = 0.28 or less.
    EXPECT_LT(out[0], 0.3f);
    EXPECT_NEAR(out[47999], 0.5f, 1e-4f);
    EXPECT_TRUE(std::is_sorted(out.begin(), out.end())) << "the level came back unevenly";
}

TEST(AudioMixer, ResamplesOtherRatesLinearly) {
    AudioMixer mixer(48000);
    VoiceHandle v = mixer.Acquire();
    mixer.Play(v, Playing(Ramp(100, 24000)));
    auto out = RenderLeft(mixer, 220);
    // The read position moves half a clip frame per output frame: even outputs land on a clip
    // frame, odd ones halfway between two, so output 3 is 1.5 / 256. The loop stops at k = 98
    // because clip frame 99 has no next frame to blend with.
    for (int k = 0; k < 99; ++k) {
        EXPECT_FLOAT_EQ(out[2 * k], k / 256.0f) << k;
        EXPECT_FLOAT_EQ(out[2 * k + 1], (k + 0.5f) / 256.0f) << k;
    }
    EXPECT_FLOAT_EQ(out[200], 0.0f);  // 100 frames at half speed take 200 output frames

    mixer.Play(v, Playing(Ramp(100, 96000)));
    out = RenderLeft(mixer, 60);
    for (int k = 0; k < 50; ++k) EXPECT_FLOAT_EQ(out[k], 2 * k / 256.0f) << k;
    EXPECT_FLOAT_EQ(out[50], 0.0f);

    // Stereo keeps its sides apart.
    mixer.Play(v, Playing(Pcm({0.25f, -0.5f, 0.25f, -0.5f}, 48000, 2)));
    std::vector<float> lr(4);
    mixer.Render(lr.data(), 2);
    EXPECT_EQ(lr, (std::vector<float>{0.25f, -0.5f, 0.25f, -0.5f}));
}

// For the sizes above 1 both limits fall inside a block, so the voice has to start and stop in the
// middle of one. The clip outlasts the 3000 frames, so only endFrame can silence it; the end is
// exclusive, which makes 1502 the last frame heard.
TEST(AudioMixer, ScheduledStartAndEndLandOnTheirFrameWhateverTheBlockSize) {
    for (int block : {1, 64, 256, 1000, 4096}) {
        AudioMixer mixer(48000);
        VoiceHandle v = mixer.Acquire();
        VoicePlay p = Playing(Constant(0.5f, 10000));
        p.startFrame = 1037;
        p.endFrame = 1503;
        mixer.Play(v, std::move(p));
        auto out = RenderLeft(mixer, 3000, block);
        int first = -1, last = -1;
        for (int i = 0; i < 3000; ++i) {
            if (out[i] != 0 && first < 0) first = i;
            if (out[i] != 0) last = i;
        }
        EXPECT_EQ(first, 1037) << "block " << block;
        EXPECT_EQ(last, 1502) << "block " << block;
        EXPECT_EQ(mixer.Status(v).state, VoiceState::Stopped) << "block " << block;
    }
}

TEST(AudioMixer, LoopsWrapAndNonLoopingVoicesEnd) {
    AudioMixer mixer(48000);
    VoiceHandle loop = mixer.Acquire();
    mixer.Play(loop, Playing(Ramp(10), 1, true));
    // Blocks of 7 over a clip of 10 put the wrap inside a block: the second one reads clip frames
    // 7, 8, 9, 0, 1, 2, 3. After 35 frames the position is 35 - 30 = 5.
    auto out = RenderLeft(mixer, 35, 7);
    for (int i = 0; i < 35; ++i) EXPECT_FLOAT_EQ(out[i], (i % 10) / 256.0f) << i;
    EXPECT_TRUE(mixer.Status(loop).IsPlaying());
    EXPECT_DOUBLE_EQ(mixer.Status(loop).position, 5.0);

    // The pass under way is finished, not cut: clip frames 5 to 9 remain, just the 5 rendered
    // next. The voice must be Stopped by that same block, with no further render to notice the
    // end.
    mixer.SetLoop(loop, false);
    RenderLeft(mixer, 5);
    EXPECT_EQ(mixer.Status(loop).state, VoiceState::Stopped);  // ends exactly at the clip's end
    EXPECT_DOUBLE_EQ(mixer.Status(loop).position, 0.0);
}

TEST(AudioMixer, PauseHoldsThePositionAndResumeGoesOnFromIt) {
    AudioMixer mixer(48000);
    VoiceHandle v = mixer.Acquire();
    mixer.Play(v, Playing(Ramp(100)));
    RenderLeft(mixer, 30);
    mixer.Pause(v);
    EXPECT_EQ(mixer.Status(v).state, VoiceState::Paused);  // before the command is rendered
    auto paused = RenderLeft(mixer, 50);
    EXPECT_EQ(paused, std::vector<float>(50, 0.0f));
    // Only sounding frames move the position, so 50 paused frames leave it at 30, and the ramp
    // then goes on at 30 / 256 with no frame lost or repeated.
    EXPECT_DOUBLE_EQ(mixer.Status(v).position, 30.0);
    mixer.Resume(v);
    EXPECT_TRUE(mixer.Status(v).IsPlaying());
    auto resumed = RenderLeft(mixer, 3);
    EXPECT_FLOAT_EQ(resumed[0], 30 / 256.0f);
    EXPECT_FLOAT_EQ(resumed[2], 32 / 256.0f);

    mixer.Seek(v, 90);
    EXPECT_FLOAT_EQ(RenderLeft(mixer, 1)[0], 90 / 256.0f);
    mixer.Stop(v);
    EXPECT_EQ(mixer.Status(v).state, VoiceState::Stopped);
    EXPECT_EQ(RenderLeft(mixer, 5), std::vector<float>(5, 0.0f));
}

TEST(AudioMixer, AStartAlreadyPastSkipsWhatWasMissed) {
    AudioMixer mixer(48000);
    RenderLeft(mixer, 300);
    VoiceHandle v = mixer.Acquire();
    VoicePlay p = Playing(Ramp(1000));
    p.startFrame = 100;
    mixer.Play(v, std::move(p));
    // The clock stands at 300 and the start was due at 100, so the voice joins 200 frames into its
    // clip, in step with one that had started on time.
    EXPECT_FLOAT_EQ(RenderLeft(mixer, 1)[0], 200 / 256.0f);
}

TEST(AudioMixer, HandlesOfReleasedVoicesAreStale) {
    AudioMixer mixer(48000);
    std::vector<VoiceHandle> all;
    for (VoiceHandle h = mixer.Acquire(); h; h = mixer.Acquire()) all.push_back(h);
    EXPECT_EQ(all.size(), static_cast<size_t>(AudioMixer::kMaxVoices));
    EXPECT_FALSE(mixer.Acquire());

    VoiceHandle old = all.back();
    mixer.Release(old);
    // With the pool used up, the released slot is the single free one, so the index must come
    // round again. The old handle is still told apart from the new one, and a Play through it must
    // not reach the slot's new holder.
    VoiceHandle reused = mixer.Acquire();
    ASSERT_EQ(reused.index, old.index);
    EXPECT_FALSE(mixer.IsValid(old));
    mixer.Play(old, Playing(Constant(0.5f, 10)));
    EXPECT_EQ(mixer.Status(old).state, VoiceState::Stopped);
    EXPECT_EQ(mixer.Status(reused).state, VoiceState::Stopped);
    EXPECT_EQ(RenderLeft(mixer, 5), std::vector<float>(5, 0.0f));
}

TEST(AudioMixer, VoicesStartedWhileTheRenderThreadRunsStartAtTheFrameReported) {
    // A second thread renders as the device callback does, kept a few blocks ahead of the main
    // thread; every start must land on the frame Play returned, however the command and the block
    // boundaries interleave.
    AudioMixer mixer(48000);
    constexpr int kBlock = 61, kFrames = kBlock * 4000;
    std::vector<float> out(static_cast<size_t>(kFrames) * 2);
    std::atomic<int64_t> rendered{0}, allowed{0};
    std::atomic<bool> stop{false};
    std::thread render([&] {
        for (int64_t at = 0; at + kBlock <= kFrames && !stop;) {
            // Spins until the main thread raises the allowance. A block begins whenever the
            // position is below it, so rendering can run up to 60 frames past. The count is stored
            // after the block is written, so it never includes frames still being mixed.
            if (at >= allowed.load()) continue;
            mixer.Render(out.data() + at * 2, kBlock);
            at += kBlock;
            rendered.store(at);
        }
    });
    auto clip = Constant(0.5f, 10);
    VoiceHandle v = mixer.Acquire();
    std::vector<int64_t> starts;
    for (int trial = 0; trial < 300; ++trial) {
        allowed.store(rendered.load() + 200 + trial % kBlock);
        int64_t start = mixer.Play(v, Playing(clip));
        // Without this the wait below would never end, as the thread stops at kFrames. The 10 is
        // the clip's length; the extra block leaves room for the voice's end to be rendered before
        // its status is read.
        if (start + 10 + kBlock > kFrames) break;
        allowed.store(std::max<int64_t>(allowed.load(), start + 10 + kBlock));
        while (rendered.load() < start + 10 + kBlock) {}
        starts.push_back(start);
        ASSERT_FALSE(mixer.Status(v).IsPlaying());
    }
    stop = true;
    allowed.store(kFrames);
    // The thread writes into the buffer, so it must be joined before the samples are checked.
    render.join();
    ASSERT_GE(starts.size(), 100u);
    for (int64_t s : starts) {
        EXPECT_EQ(out[s * 2], 0.5f) << "start " << s;
        EXPECT_EQ(out[(s + 9) * 2], 0.5f) << "start " << s;
        EXPECT_EQ(out[(s + 10) * 2], 0.0f) << "start " << s;
        if (s > 0) {
            EXPECT_EQ(out[(s - 1) * 2], 0.0f) << "start " << s;
        }
    }
}

namespace {
std::shared_ptr<const AudioPcm> Named(std::string name, float value, int frames, int rate = 48000) {
    auto p = std::make_shared<AudioPcm>();
    p->samples.assign(static_cast<size_t>(frames), value);
    p->frequency = rate;
    p->name = std::move(name);
    return p;
}
}  // namespace

// The record tells each stretch a voice sounded at one volume, whatever the block size, and the
// recorded mix is the same as the unrecorded one.
TEST(AudioMixer, RecordsWhatEachVoiceSoundedAndWhatClipped) {
    for (int block : {1, 256, 1000}) {
        std::vector<float> plain, recorded;
        MixRecord record;
        for (bool recording : {false, true}) {
            AudioMixer mixer(48000);
            if (recording) mixer.StartRecord();
            VoiceHandle music = mixer.Acquire(), chime = mixer.Acquire(), late = mixer.Acquire();
            mixer.Play(music, Playing(Named("music", 0.2f, 300), 0.5f, true));
            VoicePlay p = Playing(Named("chime", 0.4f, 100));
            p.startFrame = 1037;
            mixer.Play(chime, std::move(p));
            auto first = RenderLeft(mixer, 2000, block);
            // A new volume starts a new stretch; the same clip started again is a new one too.
            mixer.SetVolume(music, 0.25f);
            mixer.SetMasterVolume(0.5f);
            mixer.Play(chime, Playing(Named("chime", 0.4f, 100)));
            auto second = RenderLeft(mixer, 100, block);
            mixer.Play(chime, Playing(Named("chime", 0.4f, 100)));
            mixer.Stop(music);
            auto third = RenderLeft(mixer, 200, block);
            // Two loud voices meet above the ceiling for 50 frames: the limiter takes them down, nothing clips.
            mixer.SetMasterVolume(1);
            mixer.Play(late, Playing(Named("loud", 0.9f, 50)));
            mixer.Play(chime, Playing(Named("loud", 0.9f, 50)));
            auto fourth = RenderLeft(mixer, 100, block);
            auto& out = recording ? recorded : plain;
            for (auto* part : {&first, &second, &third, &fourth}) out.insert(out.end(), part->begin(), part->end());
            if (recording) record = mixer.TakeRecord();
        }
        EXPECT_EQ(recorded, plain) << "block " << block;

        struct Expected {
            const char* clip;
            float volume;
            int64_t start, end;
            float peak;
        };
        // Spans are ordered by start, not end: the music comes before the chime that ended
        // earlier. The volume is the voice's own, while the peak includes the master volume: 0.2 *
        // 0.25 * 0.5 = 0.025. The looping music wraps six times in 2000 frames and still makes one
        // span. The loud peaks of 0.9 are levels from before the limiter.
        const Expected expected[] = {
            {"music", 0.5f, 0, 2000, 0.1f},
            {"chime", 1, 1037, 1137, 0.4f},
            {"music", 0.25f, 2000, 2100, 0.025f},
            {"chime", 1, 2000, 2100, 0.2f},
            {"chime", 1, 2100, 2200, 0.2f},
            {"loud", 1, 2300, 2350, 0.9f},
            {"loud", 1, 2300, 2350, 0.9f},
        };
        ASSERT_EQ(record.spans.size(), std::size(expected)) << "block " << block;
        for (size_t i = 0; i < std::size(expected); ++i) {
            const VoiceSpan& s = record.spans[i];
            EXPECT_EQ(s.clip, expected[i].clip) << "block " << block << " span " << i;
            EXPECT_FLOAT_EQ(s.volume, expected[i].volume) << "block " << block << " span " << i;
            EXPECT_EQ(s.startFrame, expected[i].start) << "block " << block << " span " << i;
            EXPECT_EQ(s.endFrame, expected[i].end) << "block " << block << " span " << i;
            EXPECT_FLOAT_EQ(s.peak, expected[i].peak) << "block " << block << " span " << i;
        }
        EXPECT_TRUE(record.spans[0].loop);
        // Counts the frames where the two loud voices overlap, 2300 to 2349, and not the silent 50
        // after them.
        EXPECT_EQ(record.limitedFrames, 50) << "block " << block;
        EXPECT_EQ(record.clippedSamples, 0) << "block " << block;
    }
}
