/*
 * Drives a pool of audio sources through its player and the handles that Play returns, covering
 * natural ends, disposal, refusal and destruction. Audio output is manual: a test renders a number
 * of sample frames and then steps the engine, because a handle notices its end in a frame check
 * and not while sound is rendered. Handles stop sources by clip, so several tests share one clip
 * between plays to show which sources a disposal reaches. Each test calls MakePool before it uses
 * the player.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioPlayer.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"

using namespace Platform;
using Sorvel::StoppableAudioHandle;
using Sorvel::StoppableAudioPlayer;

namespace {

// Switches the process-wide default output for its own lifetime and puts it back to Auto, so later
// tests don't inherit the manual clock.
struct OutputChoice {
    explicit OutputChoice(AudioOutput output) { AudioSystem::SetDefaultOutput(output); }
    ~OutputChoice() { AudioSystem::SetDefaultOutput(AudioOutput::Auto); }
};

// One channel at a constant level, so the frame count alone sets the length: frames divided by the
// default sample rate.
std::shared_ptr<AudioClip> Clip(const char* name, int frames) {
    return AudioClip::Create(name, std::vector<float>(frames, 0.5f), 1, AudioSystem::kDefaultSampleRate);
}

// A pool of `size` sources; audio advances only when the test renders it.
class StoppablePool : public ::testing::Test {
protected:
    void MakePool(int size, bool withMissing = false) {
        auto* node = Node::Create("Pool");
        player = node->AddComponent<StoppableAudioPlayer>();
        std::vector<Ref<AudioSource>> refs;
        // The null goes in front of the real sources, so the player meets it first; it is not
        // added to sources, where index 0 stays the first real one.
        if (withMissing) refs.emplace_back(nullptr);
        for (int i = 0; i < size; ++i) {
            sources.push_back(Node::Create("Source", node)->AddComponent<AudioSource>());
            refs.emplace_back(sources.back());
        }
        player->SetAudioSources(std::move(refs));
    }
    // Plays `frames` of audio, then runs one frame so the end checks see it.
    void Advance(int frames) {
        // Rendering comes first, so that the step's end check already sees a sound that ran out in
        // these frames.
        audio.Render(frames);
        engine.Step();
    }

    // Declared before the engine: the manual output is chosen before the engine is built and given
    // back after it is destroyed.
    OutputChoice output{AudioOutput::Manual};
    Engine engine;
    AudioSystem& audio = AudioSystem::Get();
    StoppableAudioPlayer* player = nullptr;
    std::vector<AudioSource*> sources;
};

}  // namespace

TEST(StoppableAudioHandleEmpty, HasNoLengthAndHasAlreadyEnded) {
    auto empty = StoppableAudioHandle::Empty();
    EXPECT_EQ(empty->Length(), 0.0f);
    EXPECT_TRUE(empty->IsEnded());
    auto task = empty->Task();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    empty->Dispose();
    empty->Dispose();
}

TEST_F(StoppablePool, TheEndArrivesWhenTheSoundHasPlayedOut) {
    MakePool(1);
    auto handle = player->Play(Clip("a", 4800));
    // 4800 frames last 0.1 s, which puts the default rate at 48000 a second.
    EXPECT_FLOAT_EQ(handle->Length(), 0.1f);
    // Two waits taken from one handle must both complete at the same end.
    auto first = handle->Task();
    auto second = handle->Task();
    Advance(2400);
    EXPECT_FALSE(first.IsCompleted());
    Advance(2400);
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(second.Status(), TaskStatus::Succeeded);
}

TEST_F(StoppablePool, DisposingStopsEverySourceWithThatClipOnceAndEndsTheWait) {
    MakePool(3);
    auto clip = Clip("same", 48000);
    auto other = Clip("other", 48000);
    auto a = player->Play(clip);
    auto b = player->Play(clip);
    auto c = player->Play(other);
    ASSERT_TRUE(sources[0]->isPlaying() && sources[1]->isPlaying() && sources[2]->isPlaying());
    // Disposing b goes by clip, so it also silences source 0, which a started, while source 2
    // plays another clip.
    b->Dispose();
    EXPECT_FALSE(sources[0]->isPlaying());
    EXPECT_FALSE(sources[1]->isPlaying());
    EXPECT_TRUE(sources[2]->isPlaying()) << "another clip is left alone";
    EXPECT_FALSE(a->IsEnded()) << "the end is seen at the next frame check, not by the disposal";
    engine.Step();
    EXPECT_TRUE(a->IsEnded());
    EXPECT_TRUE(b->IsEnded());
    EXPECT_FALSE(c->IsEnded());

    // Disposed once: a later play of the same clip is not stopped by a second Dispose.
    auto again = player->Play(clip);
    b->Dispose();
    EXPECT_TRUE(sources[0]->isPlaying());
    again->Dispose();
}

TEST_F(StoppablePool, AnOldHandleStopsALaterPlayOfTheSameClip) {
    MakePool(1);
    auto clip = Clip("voice", 480);
    auto first = player->Play(clip);
    // 960 frames are twice the clip's 480, so the sound is over and the only source is free for
    // the next play.
    Advance(960);
    ASSERT_TRUE(first->IsEnded());
    auto second = player->Play(clip);
    ASSERT_TRUE(sources[0]->isPlaying());
    first->Dispose();
    EXPECT_FALSE(sources[0]->isPlaying());
}

TEST_F(StoppablePool, ABusyPoolGivesTheEmptyHandleAndCutsNothingOff) {
    MakePool(1);
    auto playing = player->Play(Clip("long", 48000));
    auto refused = player->Play(Clip("short", 480));
    EXPECT_EQ(refused->Length(), 0.0f);
    EXPECT_TRUE(refused->IsEnded());
    EXPECT_EQ(sources[0]->clip()->Name(), "long");
    EXPECT_TRUE(sources[0]->isPlaying());
    // A null clip is answered with a zero-length handle as well, not with a null pointer.
    EXPECT_EQ(player->Play(nullptr)->Length(), 0.0f);
}

TEST_F(StoppablePool, MissingEntriesAreSkippedAndAbsentSettingsKeepTheSourcesOwn) {
    MakePool(1, /*withMissing=*/true);
    sources[0]->SetVolume(0.3f);
    sources[0]->SetPitch(1.5f);
    // Without volume and pitch arguments the values set on the source above must survive the play.
    auto h = player->Play(Clip("a", 480));
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_FLOAT_EQ(sources[0]->volume(), 0.3f);
    EXPECT_FLOAT_EQ(sources[0]->pitch(), 1.5f);
    // The pool has one source, so it is stopped and stepped once before the second play needs it.
    h->Dispose();
    engine.Step();
    auto h2 = player->Play(Clip("b", 480), 0.7f, 1.0f);
    EXPECT_FLOAT_EQ(sources[0]->volume(), 0.7f);
    EXPECT_FLOAT_EQ(sources[0]->pitch(), 1.0f);
}

TEST_F(StoppablePool, DestroyingThePlayerCancelsTheWait) {
    MakePool(1);
    auto h = player->Play(Clip("a", 48000));
    DestroyImmediate(player->transform());
    engine.Step();
    EXPECT_TRUE(h->IsEnded());
    // The task is asked for after the player has gone, and still reports the cancellation rather
    // than success.
    auto task = h->Task();
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    h->Dispose();  // the player is gone: nothing to stop, no crash
}
