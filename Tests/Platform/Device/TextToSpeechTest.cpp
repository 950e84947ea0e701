/*
 * Runs text-to-speech from text to audible samples, both as clips and as speech through the mixer.
 * Time moves only as a test steps the engine by hand: synthesis runs on a worker, and its results
 * and end reports reach the test through the frame loop. The asynchronous tests therefore wait for
 * synthesis first and step afterwards. What was heard is read back from the audio system's capture
 * and judged by length and peak level.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Engine.h"
#include "Platform/Device/TextToSpeech.h"
#include "Platform/Tasks/Task.h"

using namespace Platform;

namespace {

// Uses the absolute value, so a negative swing counts like a positive one. An empty vector gives
// 0, the same as silence.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

float Peak(const AudioClip& clip) {
    // The buffer holds every channel's samples, so 1000 samples in 2 channels need 2000 floats.
    // The cast comes first so that the product is computed in size_t.
    std::vector<float> data(static_cast<size_t>(clip.samples()) * clip.channels());
    clip.GetData(data, 0);
    return Peak(data);
}

// The text is taken by value so that the coroutine owns it. The two references are written after
// the await, so the caller's variables must outlive the task.
Task<void> SynthesizeInto(std::string text, std::shared_ptr<AudioClip>& result, std::thread::id& resumedOn) {
    result = co_await TextToSpeech::SynthesizeToClipAsync(std::move(text));
    resumedOn = std::this_thread::get_id();
}

// Speech is heard on the frame clock, so what played can be read back after stepping.
struct FrameClockOutput {
    FrameClockOutput() { AudioSystem::SetDefaultOutput(AudioOutput::FrameClock); }
    ~FrameClockOutput() { AudioSystem::SetDefaultOutput(AudioOutput::Auto); }
};

class Speech : public ::testing::Test {
protected:
    void SetUp() override {
        if (!tts.IsSupported()) GTEST_SKIP() << "espeak-ng with a Japanese voice is not installed";
    }

    // Member order matters: the frame clock output is chosen before the engine is built, and Auto
    // comes back only after the engine is destroyed.
    FrameClockOutput output;
    Engine engine;
    TextToSpeech& tts = TextToSpeech::Get();
    AudioSystem& audio = AudioSystem::Get();
};

}  // namespace

TEST_F(Speech, SynthesisesJapaneseIntoAClip) {
    auto clip = TextToSpeech::SynthesizeToClip("こんにちは");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_GT(clip->length(), 0.3f);
    EXPECT_LT(clip->length(), 5.0f);
    EXPECT_GT(Peak(*clip), 0.1f);

    auto longer = TextToSpeech::SynthesizeToClip("きょうは いい てんき ですね");
    EXPECT_GT(longer->length(), clip->length());
}

TEST_F(Speech, SynthesisOnAWorkerResumesOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::shared_ptr<AudioClip> result;
    std::thread::id resumedOn;
    auto task = SynthesizeInto("いち に さん", result, resumedOn);
    // With the worker finished, a single step is enough to deliver the clip.
    TextToSpeech::WaitForSynthesis();
    EXPECT_FALSE(result);  // delivered by the frame loop, not by the worker
    engine.Step();
    ASSERT_TRUE(task.IsCompleted());
    task.GetResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(resumedOn, mainThread);
    EXPECT_GT(Peak(*result), 0.1f);

    CancellationTokenSource cts;
    auto canceled = TextToSpeech::SynthesizeToClipAsync("よん", cts.Token());
    // Canceled before any frame could deliver the clip, so the task must end as canceled even if
    // synthesis completes.
    cts.Cancel();
    TextToSpeech::WaitForSynthesis();
    engine.Step();
    ASSERT_TRUE(canceled.IsCompleted());
    EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
}

TEST_F(Speech, SpeakingPlaysThroughTheMixerAndReportsTheEndOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    int finished = 0;
    std::thread::id finishedOn;
    tts.speechFinished.Subscribe([&] {
        ++finished;
        finishedOn = std::this_thread::get_id();
    });
    // The same text gives the expected duration. A clip of 1 s should take 60 + 1 frames, give or
    // take one.
    const float length = TextToSpeech::SynthesizeToClip("こんにちは")->length();

    audio.StartCapture();
    tts.Speak("こんにちは", 0.5f);
    EXPECT_TRUE(tts.IsSpeaking());
    TextToSpeech::WaitForSynthesis();
    int frames = 0;
    // The limit of 600 frames, 10 s at 60 frames a second, ends the loop if no report arrives.
    while (finished == 0 && frames < 600) {
        engine.Step();
        ++frames;
    }
    EXPECT_EQ(finished, 1);
    // Playback starts in the first frame; the end is noticed in the frame after its last sample.
    EXPECT_NEAR(frames, std::ceil(length * 60) + 1, 1);
    EXPECT_EQ(finishedOn, mainThread);
    EXPECT_FALSE(tts.IsSpeaking());

    std::vector<float> heard = audio.TakeCapture();
    // The capture interleaves two channels: 96000 floats at 48000 Hz make 1 s.
    EXPECT_GE(heard.size() / 2.0 / audio.SampleRate(), length);  // heard to its end
    EXPECT_GT(Peak(heard), 0.05f);
    EXPECT_LE(Peak(heard), 0.5f);  // at the volume asked for

    // Half a second more shows that the end is not reported twice.
    engine.Step(30);
    EXPECT_EQ(finished, 1);
}

TEST_F(Speech, StoppedOrReplacedSpeechDoesNotReportAnEnd) {
    int finished = 0;
    tts.speechFinished.Subscribe([&] { ++finished; });

    tts.Speak("ひとつめ");
    TextToSpeech::WaitForSynthesis();
    engine.Step(3);
    tts.Stop();
    EXPECT_FALSE(tts.IsSpeaking());
    audio.StartCapture();
    // Two more seconds of frames: neither a late report nor a leftover sample may appear after
    // Stop.
    engine.Step(120);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Peak(audio.TakeCapture()), 0.0f);

    tts.Speak("ふたつめ");
    tts.Speak("みっつめ");  // replaces the first before it was heard
    TextToSpeech::WaitForSynthesis();
    engine.Step(600);
    EXPECT_EQ(finished, 1);
}
