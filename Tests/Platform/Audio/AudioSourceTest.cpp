/*
 * Tests AudioSource through a running Engine and AudioSystem, reading the mixed samples as well as
 * the state the sources report. The fixtures differ in who moves the audio clock: under Manual
 * output a test renders the frames it asks for, under FrameClock each engine step renders that
 * frame's duration, and the last test lets a device callback pull the mixer. Times are given in
 * seconds on the dsp clock, and at 48000 frames a second they turn into the exact output frames
 * the checks look at.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSettings.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"

using namespace Platform;

namespace {

// Picks the output for the audio system the test's engine makes, and puts the default back after.
struct OutputChoice {
    explicit OutputChoice(AudioOutput output) { AudioSystem::SetDefaultOutput(output); }
    ~OutputChoice() { AudioSystem::SetDefaultOutput(AudioOutput::Auto); }
};

std::shared_ptr<AudioClip> Constant(float value, int frames, int rate = 48000) {
    return AudioClip::Create("constant", std::vector<float>(frames, value), 1, rate);
}
std::shared_ptr<AudioClip> Ramp(int frames, int rate = 48000) {
    std::vector<float> s(frames);
    // Repeats after 256 frames, so long ramps stay below 1 and frame 1000 reads 232 / 256.
    for (int i = 0; i < frames; ++i) s[i] = (i % 256) / 256.0f;
    return AudioClip::Create("ramp", std::move(s), 1, rate);
}

std::vector<float> Left(const std::vector<float>& stereo) {
    std::vector<float> left(stereo.size() / 2);
    for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
    return left;
}

class ManualAudio : public ::testing::Test {
protected:
    AudioSource* NewSource(const char* name, std::shared_ptr<AudioClip> clip, bool loop = false) {
        auto* s = Node::Create(name)->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        s->SetLoop(loop);
        return s;
    }
    std::vector<float> Render(int frames) { return Left(audio.Render(frames)); }

    // The order of these members matters: the choice must stand before the engine makes its audio
    // system, and the reference needs that system to exist. Destruction runs backwards, so the
    // default output returns after the engine is gone.
    OutputChoice output{AudioOutput::Manual};
    Engine engine;
    AudioSystem& audio = AudioSystem::Get();
};

class FrameClockAudio : public ManualAudio {
protected:
    // The base has already built the engine with Manual output, so this switches a live system.
    FrameClockAudio() { audio.SetOutput(AudioOutput::FrameClock); }
};

}  // namespace

TEST_F(ManualAudio, AnIntroThenItsLoopPlaysWithoutAGap) {
    struct Case {
        int introRate, introFrames, loopRate, loopFrames;
    };
    for (const Case& c : {Case{48000, 1000, 48000, 300}, Case{44100, 1003, 48000, 300}, Case{44100, 1000, 22050, 150},
                          Case{48000, 4800, 44100, 441}}) {
        SCOPED_TRACE(testing::Message() << "intro " << c.introFrames << " at " << c.introRate << ", loop at " << c.loopRate);
        Render(123);  // the clock does not start at zero
        auto* intro = NewSource("intro", Constant(0.25f, c.introFrames, c.introRate));
        auto* loop = NewSource("loop", Constant(0.5f, c.loopFrames, c.loopRate), true);
        intro->Play();
        loop->PlayScheduled(AudioSettings::dspTime() + intro->clip()->length());
        EXPECT_TRUE(loop->isPlaying());  // scheduled counts as playing

        // The intro's length in output frames need not be whole: 1003 frames at 44100 last 1091.7
        // output frames, so the loop is due on 1092, while 1000 last 1088.4 and it is due on 1088.
        const double introOut = static_cast<double>(c.introFrames) * 48000 / c.introRate;
        const int total = static_cast<int>(introOut) + 2000;
        auto out = Render(total);
        int loopStart = -1;
        for (int i = 0; i < total; ++i) {
            ASSERT_NE(out[i], 0.0f) << "silent frame " << i;
            if (loopStart < 0 && out[i] >= 0.5f) loopStart = i;
        }
        // The loop starts on the frame the intro's length reaches; the intro covers every frame before it.
        EXPECT_EQ(loopStart, std::lround(introOut));
        for (int i = 0; i < loopStart; ++i) ASSERT_EQ(out[i], 0.25f) << i;
        // The starting frame itself is left out, because rounding down lets the two clips overlap
        // there. With 1000 frames at 44100, output 1088 reads the intro at 999.6, before its end,
        // and the sum can be 0.75. That is also why the search above takes anything from 0.5 up.
        for (int i = loopStart + 1; i < total; ++i) ASSERT_EQ(out[i], 0.5f) << i;
        EXPECT_FALSE(intro->isPlaying());
        EXPECT_TRUE(loop->isPlaying());
        EXPECT_LT(loop->time(), loop->clip()->length());
        Destroy(intro->GetNode());
        Destroy(loop->GetNode());
        // Destroyed nodes go at the end of a frame, so the step and the one rendered frame clear
        // both voices before the next case listens.
        engine.Step();
        Render(1);
    }
}

TEST_F(ManualAudio, VolumesMultiply) {
    struct Case {
        float source;
        bool sourceMute;
        float listener;
        bool listenerMute;
        float expected;
    };
    auto* s = NewSource("s", Constant(0.8f, 100000), true);
    s->Play();
    // The factors are source volume, listener volume and the two mutes, over a clip of 0.8. The
    // last case asks for a volume of 2 and still gets 0.8, so a source's volume is held to 1.
    for (const Case& c : {Case{1, false, 1, false, 0.8f}, Case{0.5f, false, 1, false, 0.4f}, Case{0.5f, false, 0.5f, false, 0.2f},
                          Case{1, true, 1, false, 0}, Case{1, false, 1, true, 0}, Case{2, false, 1, false, 0.8f}}) {
        s->SetVolume(c.source);
        s->SetMute(c.sourceMute);
        AudioListener::SetVolume(c.listener);
        AudioListener::SetMute(c.listenerMute);
        EXPECT_FLOAT_EQ(Render(10)[0], c.expected) << c.source << " " << c.sourceMute << " " << c.listener << " " << c.listenerMute;
    }
    EXPECT_TRUE(s->isPlaying());  // muted sources go on playing
    s->SetMute(false);
    AudioListener::SetMute(false);
    AudioListener::SetVolume(1);
    s->SetVolume(0.5f);
    s->PlayOneShot(Constant(0.2f, 10), 0.5f);
    auto out = Render(20);
    // The loop gives 0.8 * 0.5 = 0.4. The one-shot is scaled by its own volume and by the
    // source's, 0.2 * 0.5 * 0.5 = 0.05, and is over after 10 frames.
    EXPECT_FLOAT_EQ(out[0], 0.4f + 0.05f);
    EXPECT_FLOAT_EQ(out[10], 0.4f);
}

TEST_F(ManualAudio, TimeFollowsTheClipAndWrapsWhenLooping) {
    auto* looping = NewSource("loop", Ramp(480), true);
    auto* once = NewSource("once", Ramp(480, 24000));
    looping->Play();
    once->Play();
    EXPECT_TRUE(once->isPlaying());  // before anything was rendered
    Render(700);
    // 700 output frames are 700 - 480 = 220 into the second pass of the loop, and 350 frames of
    // the clip at 24 kHz, which moves half a frame at a time.
    EXPECT_FLOAT_EQ(looping->time(), 220 / 48000.0f);
    EXPECT_EQ(looping->timeSamples(), 220);
    EXPECT_FLOAT_EQ(once->time(), 350 / 24000.0f);
    Render(259);
    EXPECT_TRUE(once->isPlaying());  // 480 frames at 24 kHz take 960 output frames
    Render(1);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0.0f);
    EXPECT_TRUE(looping->isPlaying());
}

TEST_F(ManualAudio, PauseStopAndStartTimes) {
    auto* s = NewSource("s", Ramp(4800));
    s->SetTime(100 / 48000.0f);  // set while stopped: where the next Play begins
    s->Play();
    EXPECT_FLOAT_EQ(Render(1)[0], 100 / 256.0f);
    Render(99);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Render(50), std::vector<float>(50, 0.0f));
    EXPECT_EQ(s->timeSamples(), 200);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(Render(1)[0], 200 / 256.0f);

    s->SetTime(1000 / 48000.0f);  // seek while playing
    EXPECT_FLOAT_EQ(Render(1)[0], (1000 % 256) / 256.0f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    s->Play();
    // Looks at the second frame because the ramp's first is 0 and could not be told from silence.
    EXPECT_FLOAT_EQ(Render(2)[1], 1 / 256.0f);  // from the start again

    s->SetClip(Ramp(10));  // another clip stops the sound
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(ManualAudio, ScheduledEndCutsOnItsFrame) {
    auto* s = NewSource("s", Constant(0.5f, 48000), true);
    // 0.01 s is 480 frames and the end 0.005 s later is frame 720, which is already silent. The
    // source loops, so nothing but the scheduled end can stop it.
    double start = AudioSettings::dspTime() + 0.01;
    s->PlayScheduled(start);
    s->SetScheduledEndTime(start + 0.005);
    EXPECT_DOUBLE_EQ(s->StartDspTime(), start);
    auto out = Render(1200);
    EXPECT_EQ(out[479], 0.0f);
    EXPECT_EQ(out[480], 0.5f);
    EXPECT_EQ(out[719], 0.5f);
    EXPECT_EQ(out[720], 0.0f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(ManualAudio, OneShotsOverlapAndStopWithTheirSource) {
    auto* s = NewSource("s", nullptr);
    auto clip = Constant(0.25f, 100);
    // One-shots need no clip on the source. They add up, 0.25 + 0.125 = 0.375, and count towards
    // isPlaying.
    s->PlayOneShot(clip);
    s->PlayOneShot(clip, 0.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(Render(50)[0], 0.375f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Render(10), std::vector<float>(10, 0.0f));
}

TEST_F(ManualAudio, DisabledSourcesDoNotPlay) {
    std::vector<std::string> warnings;
    uint64_t id = Log::Subscribe([&](const std::string& m, const std::string&, LogType t) {
        if (t == LogType::Warning) warnings.push_back(m);
    });
    Log::SetEcho(false);
    auto* s = NewSource("quiet", Constant(0.5f, 100));
    s->SetEnabled(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Render(10), std::vector<float>(10, 0.0f));
    // The subscriber writes to a local vector, so it has to be removed before the test returns.
    Log::Unsubscribe(id);
    Log::SetEcho(true);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("quiet"), std::string::npos);
}

TEST_F(FrameClockAudio, EachFrameRendersItsDuration) {
    auto* s = NewSource("s", Constant(0.5f, 96000));
    s->Play();
    // 60 steps make one second, so a step renders 800 frames and the clip of 96000 ends with the
    // second batch.
    engine.Step(60);
    EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), 1.0);
    EXPECT_FLOAT_EQ(s->time(), 1.0f);
    EXPECT_TRUE(s->isPlaying());
    engine.Step(60);
    EXPECT_FALSE(s->isPlaying());

    Time::SetTimeScale(0.25f);  // audio runs in real time
    engine.Step(30);
    EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), 2.5);
}

TEST_F(FrameClockAudio, SourcesOnDestroyedOrInactiveNodesFallSilent) {
    auto* a = NewSource("a", Constant(0.25f, 48000), true);
    auto* b = NewSource("b", Constant(0.5f, 48000), true);
    a->Play();
    b->Play();
    int freeWhilePlaying = audio.Mixer().FreeVoices();
    audio.StartCapture();
    engine.Step();
    EXPECT_FLOAT_EQ(Left(audio.TakeCapture()).back(), 0.75f);

    Destroy(a->GetNode());
    engine.Step();  // destroyed at the end of this frame
    engine.Step();
    EXPECT_FLOAT_EQ(Left(audio.TakeCapture()).back(), 0.5f);
    EXPECT_EQ(audio.Mixer().FreeVoices(), freeWhilePlaying + 1);  // its voice went back

    b->GetNode()->SetActive(false);
    EXPECT_FALSE(b->isPlaying());
    engine.Step();
    // TakeCapture hands over what was rendered since the last take, here one step's 800 frames.
    // They are silent from the first, so deactivating the node takes hold before that step's audio
    // is rendered.
    EXPECT_EQ(Left(audio.TakeCapture()), std::vector<float>(800, 0.0f));
}

TEST_F(FrameClockAudio, PooledOneShotsAreReusedOnceTheyEnd) {
    auto clip = Constant(0.1f, 400);  // half a frame long
    int played = 0;
    for (int frame = 0; frame < 100; ++frame) {
        for (int i = 0; i < 10; ++i) played += audio.PlayOneShot(clip) ? 1 : 0;
        engine.Step();
    }
    // Every call must have found a voice, which works only if ended one-shots give theirs back
    // between frames.
    EXPECT_EQ(played, 1000);  // four times the voices there are
    EXPECT_EQ(audio.Mixer().FreeVoices(), AudioMixer::kMaxVoices);
}

TEST(AudioOutputs, TheDeviceOwnsTheMixerUntilTheOutputChanges) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // a device that exists everywhere, unless one was chosen
    OutputChoice output{AudioOutput::Device};
    Engine engine;
    AudioSystem& audio = AudioSystem::Get();
    if (audio.Output() != AudioOutput::Device) GTEST_SKIP() << "no SDL audio device, not even the dummy one";
    EXPECT_THROW(audio.Render(10), InvalidOperationException);  // the callback pulls the mixer, not us
    auto* s = Node::Create("s")->AddComponent<AudioSource>();
    s->SetClip(Constant(0.5f, 480000));
    s->Play();
    engine.Step(3);

    audio.SetOutput(AudioOutput::Manual);  // waits for the callback to let go
    EXPECT_EQ(audio.Output(), AudioOutput::Manual);
    // Read after the switch, when the callback no longer moves the clock, so 480 frames add
    // exactly 0.01 s. The clip lasts ten seconds, long enough to be still playing.
    double clock = AudioSettings::dspTime();
    audio.Render(480);
    EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), clock + 0.01);
    EXPECT_TRUE(s->isPlaying());
}
