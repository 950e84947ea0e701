// The answer step's voice helpers over a real work voice player with recorded voices: the waits
// end with the voice, not with its start, and the answer sound comes after the stop.
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Node.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"

namespace MyProject {
namespace {

using AudioSeam::SeType;
using Platform::Node;
using Platform::TaskStatus;
namespace Voice = IWorkVoicePlayerExtensionMethods;

constexpr int RATE = 48000;
// One frame of sound at 60 frames a second: 48000 / 60 = 800 samples.
constexpr int FRAME_SAMPLES = RATE / 60;

// Owns a manual audio output, an engine and temporary sound files, so that playback moves forward
// by Step and durations can be counted in frames. The members below are built before the
// constructor body runs, which therefore finds the output, the engine and the folder ready.
class VoiceHelpersTest : public ::testing::Test {
protected:
    VoiceHelpersTest() {
        AudioTest::WriteWav(resources.Path() / "Audio/Voice/t/two.wav", RATE * 2);   // 2 s
        AudioTest::WriteWav(resources.Path() / "Audio/Voice/t/half.wav", RATE / 2);  // 0.5 s
        AudioTest::WriteWav(resources.Path() / "Audio/SE/right.wav", 4800);
        AudioTest::WriteWav(resources.Path() / "Audio/SE/wrong.wav", 4800);
        // The lookup is a shared hook, replaced here so that the two answer sounds resolve to the
        // files just written; the destructor resets it for later tests.
        AudioSeam::FindBySeType = [](SeType t) -> std::optional<AudioSeam::SeRow> {
            if (t == SeType::CORRECT) return AudioSeam::SeRow{"Audio/SE/right.wav", 1.0f};
            if (t == SeType::IN_CORRECT) return AudioSeam::SeRow{"Audio/SE/wrong.wav", 1.0f};
            return std::nullopt;
        };
        Node* global = AudioTest::InstallVoicePlayer(2, &voiceSources)->GetNode();
        auto* se = global->AddComponent<SePlayer>();
        se->SetAudioSource(AudioTest::MakePool(Node::Create("Se", global), 2, &seSources));
        SePlayer::SetInstance(global, se);
        player = WorkVoicePlayer::Create(Node::Create("Owner")->AddComponent<Platform::AudioSource>());
    }
    ~VoiceHelpersTest() override { AudioSeam::ResetLookups(); }

    // Renders one frame of sound and then steps the engine once, so the audio clock and the frame
    // clock advance together and the engine's step comes after that frame's sound has been
    // consumed.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Platform::AudioSystem::Get().Render(FRAME_SAMPLES);
            engine.Step();
        }
    }
    // Seconds until the task completes, or -1.
    float SecondsUntil(const Platform::Task<>& task, int limit = 400) {
        // Completion is tested before stepping, so a task already done gives 0. The limit of 400
        // frames is about 6.7 s, well past the longest wait expected here, 3 s, and a result of -1
        // fails the nearness checks.
        for (int f = 0; f < limit; ++f) {
            if (task.IsCompleted()) return f / 60.0f;
            Step(1);
        }
        return -1;
    }
    int VoicesPlaying() const {
        int n = 0;
        for (auto* s : voiceSources) n += s->isPlaying() ? 1 : 0;
        return n;
    }

    AudioTest::OutputChoice output{Platform::AudioOutput::Manual};
    Platform::Engine engine;
    AudioTest::TempResources resources{"voicehelpers"};
    std::vector<Platform::AudioSource*> voiceSources;
    std::vector<Platform::AudioSource*> seSources;
    std::shared_ptr<WorkVoicePlayer> player;
};

TEST_F(VoiceHelpersTest, AWaitEndsWithTheLastVoiceInEveryForm) {
    struct Case { const char* form; std::function<Platform::Task<>()> wait; float seconds; };
    const Case cases[] = {
        {"one file", [&] { return Voice::PlayAndWaitAsync(*player, "t/two.wav"); }, 2.0f},
        {"list", [&] { return Voice::PlayAndWaitAsync(*player, std::vector<std::string>{"t/half.wav", "t/half.wav", "t/two.wav"}); },
         3.0f},
        {"if true", [&] { return Voice::PlayAndWaitIfAsync(*player, true, "t/half.wav"); }, 0.5f},
    };
    for (const Case& c : cases) {
        // The wait is started inside the loop because the voice begins with the call, and by then
        // the previous case has run out. The list takes 0.5 + 0.5 + 2 = 3 s, and the tolerance of
        // 0.1 s is six frames.
        auto wait = c.wait();
        EXPECT_NEAR(SecondsUntil(wait), c.seconds, 0.1f) << c.form;
        EXPECT_EQ(wait.Status(), TaskStatus::Succeeded) << c.form;
    }
    auto idle = Voice::PlayAndWaitIfAsync(*player, false, "t/two.wav");
    Step(1);
    EXPECT_EQ(idle.Status(), TaskStatus::Succeeded) << "an idle player and a false condition: done at once";
    EXPECT_EQ(VoicesPlaying(), 0);
}

TEST_F(VoiceHelpersTest, AStopEndsAListWaitAsCancelledAndASingleWaitNormally) {
    auto list = Voice::PlayAndWaitAsync(*player, std::vector<std::string>{"t/half.wav", "t/half.wav", "t/half.wav"});
    // 45 frames are 0.75 s, so the first 0.5 s file is over and the second is halfway through.
    Step(45);  // in the second file
    player->Stop();
    Step(2);
    EXPECT_EQ(list.Status(), TaskStatus::Canceled);

    auto single = Voice::PlayAndWaitAsync(*player, "t/two.wav");
    Step(30);
    player->Stop();
    Step(2);
    // Unlike the list, a single file's wait counts a stop as the end of its voice.
    EXPECT_EQ(single.Status(), TaskStatus::Succeeded);
}

TEST_F(VoiceHelpersTest, PlayIfStartsOverTheRunningVoiceOnlyWhenTrue) {
    auto first = Voice::PlayAndWaitAsync(*player, "t/two.wav");
    Step(6);
    Voice::PlayIf(*player, false, "t/half.wav", false);
    Step(6);
    EXPECT_FLOAT_EQ(player->Length(), 2.0f) << "a false condition leaves the voice";
    EXPECT_FALSE(first.IsCompleted());
    Voice::PlayIf(*player, true, "t/half.wav", false);
    Step(6);
    EXPECT_FLOAT_EQ(player->Length(), 0.5f);
    // One source playing shows that the new voice took the place of the old instead of sounding
    // over it.
    EXPECT_EQ(VoicesPlaying(), 1);
}

TEST_F(VoiceHelpersTest, TheAnswerSoundStopsTheVoiceFirst) {
    struct Case { bool isCorrect; const char* clip; };
    for (const Case& c : {Case{true, "right"}, Case{false, "wrong"}}) {
        auto voice = Voice::PlayAndWaitAsync(*player, "t/two.wav");
        Step(6);
        ASSERT_EQ(VoicesPlaying(), 1);
        Voice::PlayAnswerSe(*player, c.isCorrect);
        Step(2);
        EXPECT_EQ(VoicesPlaying(), 0) << c.clip;
        EXPECT_TRUE(voice.IsCompleted());
        bool found = false;
        for (auto* s : seSources) found |= s->isPlaying() && s->clip()->Name() == c.clip;
        EXPECT_TRUE(found) << c.clip;
        // The answer sound lasts 4800 samples, 0.1 s or six frames; these ten let it finish before
        // the next case searches the sources again.
        Step(10);
    }
}

}  // namespace
}  // namespace MyProject
