/*
 * Checks how a voice name becomes sound: a recording is used if there is one, otherwise a text
 * from the voice table is spoken, otherwise a warning is logged and an ended handle comes back.
 * Requests carry an owner component, and its destruction cancels them. The fixture builds a
 * registered player with two sources, two recordings and a small table; tests await a load or play
 * task and then inspect the clip, the handle or the sources. Loads are kept by path and shared by
 * callers that overlap.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/TextToSpeech.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"

using namespace MyProject;
using namespace Platform;
using AudioTest::TempResources;

namespace {

// One voice has both a recording and a text, one has just a recording and one just a text, so each
// way of getting a clip has its own name. The owner sits on a separate node and outlives the
// player's node when a test destroys that.
class VoicePlayerFixture : public ::testing::Test {
protected:
    VoicePlayerFixture() {
        AudioTest::WriteWav(resources.Path() / "Audio/Voice/rec/001_rec.wav", 4800);
        AudioTest::WriteWav(resources.Path() / "Audio/Voice/rec/002_rec.wav", 2400);
        AudioTest::WriteText(resources.Path() / "Voice/voice_table.json",
                             R"({"source": "test", "voices": {"talk/001_talk": "あ", "rec/001_rec": "ろくおん"}})");
        // Must follow the writing of the table file, so that lookups see this fixture's texts.
        VoiceTextTable::Reload();
        node = Node::Create("GlobalInstance");
        player = node->AddComponent<VoicePlayer>();
        player->SetAudioSource(AudioTest::MakePool(node, 2, &sources));
        VoicePlayer::SetInstance(node, player);
        owner = Node::Create("Owner")->AddComponent<AudioSource>();
    }
    ~VoicePlayerFixture() override { VoiceTextTable::Reload(); }

    // Takes the task by reference, so it needs a named variable and not a temporary. The wait is
    // checked with EXPECT because ASSERT returns without a value, which a function with a result
    // cannot do.
    template <class T>
    T Await(Task<T>& task) {
        // Speech is rendered on a worker: let it finish before each frame so its result is delivered.
        EXPECT_TRUE(engine.RunUntil([&] {
            Platform::TextToSpeech::WaitForSynthesis();
            return task.IsCompleted();
        }, 600));
        return task.GetResult();
    }

    AudioTest::OutputChoice output{AudioOutput::Manual};
    Engine engine;
    TempResources resources{"voice"};
    Node* node = nullptr;
    VoicePlayer* player = nullptr;
    std::vector<AudioSource*> sources;
    Component* owner = nullptr;
};

}  // namespace

// An extension counts if its dot is in the last part of the path and something follows it. The dot
// in "odd.dir/file" belongs to a folder, so .mp3 is added; "trailing." has nothing after its dot
// and ends up with two.
TEST(VoicePlayerPaths, AppendMp3OnlyWhenTheNameHasNoExtension) {
    struct Case { const char* name; const char* path; };
    for (const Case& c : {Case{"other/yattane.ogg", "Audio/Voice/other/yattane.ogg"},
                          Case{"common/002_common", "Audio/Voice/common/002_common.mp3"},
                          Case{"odd.dir/file", "Audio/Voice/odd.dir/file.mp3"},
                          Case{"trailing.", "Audio/Voice/trailing..mp3"}}) {
        EXPECT_EQ(VoicePlayer::GetAudioClipPath(c.name), c.path) << c.name;
    }
}

// With no correction given, an option of 0.5 leads to 0.4, so the default correction is 0.8. The
// second call passes 0.9 with the option at 1.0 and gets 0.9. Unlike the music, a running voice
// does not follow a later change of the option.
TEST_F(VoicePlayerFixture, ARecordingLoadsOnceAndPlaysAtOptionTimesCorrection) {
    VoicePlayer::SetOptionVolume(0.5f);
    auto play = VoicePlayer::PlayAsync(owner, "rec/001_rec.ogg");
    auto handle = Await(play);
    EXPECT_FLOAT_EQ(handle->Length(), 0.1f) << "the recording wins over the table's text";
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_FLOAT_EQ(sources[0]->volume(), 0.4f);
    // The key is the requested path with .ogg, even though the recording on disk is a .wav.
    EXPECT_TRUE(player->IsLoaded("Audio/Voice/rec/001_rec.ogg"));

    VoicePlayer::SetOptionVolume(1.0f);
    auto again = VoicePlayer::PlayAsync(owner, "rec/001_rec.ogg", 0.9f);
    EXPECT_TRUE(again.IsCompleted()) << "a loaded voice starts without a load";
    EXPECT_FLOAT_EQ(again.GetResult()->Length(), 0.1f);
    EXPECT_FLOAT_EQ(sources[1]->volume(), 0.9f);
    EXPECT_FLOAT_EQ(sources[0]->volume(), 0.4f) << "a voice in progress keeps its volume";
    EXPECT_EQ(player->LoadedCount(), 1u);
}

TEST_F(VoicePlayerFixture, TheHandleEndsWithTheVoiceAndDisposingStopsIt) {
    auto play = VoicePlayer::PlayAsync(owner, "rec/002_rec.ogg");
    auto handle = Await(play);
    auto end = handle->Task();
    EXPECT_FALSE(end.IsCompleted());
    // Rendering uses up all 2400 frames of the clip, but the end is reported when the engine next
    // steps.
    AudioSystem::Get().Render(2400);
    engine.Step();
    EXPECT_TRUE(end.IsCompleted());

    auto second = VoicePlayer::PlayAsync(owner, "rec/002_rec.ogg");
    auto h2 = Await(second);
    ASSERT_TRUE(sources[0]->isPlaying());
    // The source falls silent inside this call. The handle's end is checked one step later.
    h2->Dispose();
    EXPECT_FALSE(sources[0]->isPlaying());
    engine.Step();
    EXPECT_TRUE(h2->IsEnded());
}

// The two names differ only in the extension, and .mp3 is added to the bare one, so they are
// loaded and kept separately. The repeat of the .ogg name completes at once with the identical
// clip.
TEST_F(VoicePlayerFixture, AVoiceWithOnlyATextIsSpokenOnceAndKept) {
    if (!Platform::TextToSpeech::Get().IsSupported()) GTEST_SKIP() << "no speech engine on this machine";
    auto first = VoicePlayer::LoadAsync(owner, "talk/001_talk.ogg");
    auto clip = Await(first);
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.0f);
    auto second = VoicePlayer::LoadAsync(owner, "talk/001_talk");  // the .mp3 path is another entry
    auto third = VoicePlayer::LoadAsync(owner, "talk/001_talk.ogg");
    ASSERT_TRUE(third.IsCompleted());
    EXPECT_EQ(third.GetResult(), clip);
    EXPECT_NE(Await(second), nullptr);
}

// The second request is made before the first has been awaited. Equal pointers show that both
// received one clip and not two copies.
TEST_F(VoicePlayerFixture, OverlappingLoadsOfOneVoiceShareOneLoad) {
    auto a = VoicePlayer::LoadAsync(owner, "rec/001_rec.ogg");
    auto b = VoicePlayer::LoadAsync(owner, "rec/001_rec.ogg");
    auto clipA = Await(a);
    EXPECT_EQ(Await(b), clipA);
    EXPECT_NE(clipA, nullptr);
}

// A missing voice must not break the caller: the task succeeds and its handle has length 0 and is
// already ended. The warning names the file as it was asked for.
TEST_F(VoicePlayerFixture, AVoiceWithNeitherFileNorTextIsAWarningAndEndsAtOnce) {
    // The error handling opens its dialog, which ends the work, for every log entry above a warning.
    std::vector<std::string> warnings, errors;
    auto id = Log::Subscribe([&](const std::string& m, const std::string&, LogType t) {
        if (t == LogType::Warning) warnings.push_back(m);
        else if (t != LogType::Log) errors.push_back(m);
    });
    auto play = VoicePlayer::PlayAsync(owner, "nowhere/999_nowhere.ogg");
    auto handle = Await(play);
    Log::Unsubscribe(id);
    EXPECT_EQ(handle->Length(), 0.0f);
    EXPECT_TRUE(handle->IsEnded());
    EXPECT_FALSE(sources[0]->isPlaying());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("nowhere/999_nowhere.ogg"), std::string::npos);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Results are matched to names by index. A name that cannot be loaded leaves a null in its place,
// so the third clip does not move up to second.
TEST_F(VoicePlayerFixture, ListLoadsKeepListOrder) {
    auto load = VoicePlayer::LoadAsync(owner, std::vector<std::string>{"rec/002_rec.ogg", "missing/x.ogg", "rec/001_rec.ogg"});
    auto clips = Await(load);
    ASSERT_EQ(clips.size(), 3u);
    ASSERT_NE(clips[0], nullptr);
    EXPECT_FLOAT_EQ(clips[0]->length(), 0.05f);
    EXPECT_EQ(clips[1], nullptr);
    ASSERT_NE(clips[2], nullptr);
    EXPECT_FLOAT_EQ(clips[2]->length(), 0.1f);
}

// Both requests are started before either is awaited. Nothing is rendered, so the first voice
// cannot end early and free its source for the second.
TEST_F(VoicePlayerFixture, TwoVoicesAtOncePlaySideBySide) {
    auto a = VoicePlayer::PlayAsync(owner, "rec/001_rec.ogg");
    auto b = VoicePlayer::PlayAsync(owner, "rec/002_rec.ogg");
    EXPECT_GT(Await(a)->Length(), 0.0f);
    EXPECT_GT(Await(b)->Length(), 0.0f);
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_TRUE(sources[1]->isPlaying());
}

// A caller can use the handle without testing the condition again, because it is not null and has
// length 0.
TEST_F(VoicePlayerFixture, AFalseConditionPlaysAndLoadsNothing) {
    auto play = VoicePlayer::PlayIfAsync(false, owner, "rec/001_rec.ogg");
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_EQ(play.GetResult()->Length(), 0.0f);
    EXPECT_EQ(player->LoadedCount(), 0u);
}

// A destroyed owner and a null owner are both reported as cancelled on the task itself, with no
// engine step. An owner lost during the load has the same effect once the engine has stepped.
TEST_F(VoicePlayerFixture, AGoneOwnerFailsAtOnceAndAnOwnerDestroyedWhileLoadingCancels) {
    auto* gone = Node::Create("Gone")->AddComponent<AudioSource>();
    DestroyImmediate(gone->transform());
    auto early = VoicePlayer::PlayAsync(gone, "rec/001_rec.ogg");
    ASSERT_TRUE(early.IsCompleted());
    EXPECT_EQ(early.Status(), TaskStatus::Canceled);
    auto none = VoicePlayer::LoadAsync(static_cast<Component*>(nullptr), "rec/001_rec.ogg");
    EXPECT_EQ(none.Status(), TaskStatus::Canceled);

    auto* leaving = Node::Create("Leaving")->AddComponent<AudioSource>();
    auto late = VoicePlayer::PlayAsync(leaving, "rec/001_rec.ogg");
    // A load that completed at once leaves nothing to cancel, so this part applies only while the
    // task is pending.
    if (!late.IsCompleted()) {
        DestroyImmediate(leaving->transform());
        engine.Step(3);
        EXPECT_EQ(late.Status(), TaskStatus::Canceled);
        EXPECT_FALSE(sources[0]->isPlaying());
    }
}

// A spoken voice is rendered over several frames. A caller whose owner goes meanwhile ends cancelled
// and keeps nothing; a caller still waiting on the same load keeps the clip.
TEST_F(VoicePlayerFixture, ALoadWhoseOwnerGoesMidwayIsNotKeptUnlessAnotherCallerWaitsForIt) {
    if (!Platform::TextToSpeech::Get().IsSupported()) GTEST_SKIP() << "no speech engine on this machine";
    // Loaded clips are looked up by full path, so the voice name is converted first.
    const std::string path = VoicePlayer::GetAudioClipPath("talk/001_talk.ogg");
    auto* leaving = Node::Create("Leaving")->AddComponent<AudioSource>();
    auto alone = VoicePlayer::PlayAsync(leaving, "talk/001_talk.ogg");
    ASSERT_FALSE(alone.IsCompleted()) << "the voice is spoken, not read from a file";
    DestroyImmediate(leaving->transform());
    // Lets the cancellation take effect before the speech result is allowed to arrive. The later
    // steps then deliver that result to a load nobody is waiting for.
    engine.Step(1);
    Platform::TextToSpeech::WaitForSynthesis();
    engine.Step(3);
    EXPECT_EQ(alone.Status(), TaskStatus::Canceled);
    EXPECT_FALSE(player->IsLoaded(path)) << "the clip of a cancelled load is not kept";
    EXPECT_FALSE(sources[0]->isPlaying());

    auto* going = Node::Create("Going")->AddComponent<AudioSource>();
    // Both callers wait on the same load, and the one that began it is the one that leaves. Its
    // cancellation must stay its own and not end the load for the other.
    auto cancelled = VoicePlayer::LoadAsync(going, "talk/001_talk.ogg");
    auto kept = VoicePlayer::LoadAsync(owner, "talk/001_talk.ogg");
    ASSERT_FALSE(cancelled.IsCompleted()) << "spoken again: the first load was not kept";
    DestroyImmediate(going->transform());
    auto clip = Await(kept);
    // The kept caller may finish first, so the cancelled one gets its own chance to settle before
    // its status is read.
    engine.RunUntil([&] { return cancelled.IsCompleted(); }, 60);
    EXPECT_EQ(cancelled.Status(), TaskStatus::Canceled);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(player->IsLoaded(path));
}

// The node takes the player with it, so the test uses static calls and the owner, and leaves the
// player pointer alone. A play still returns a handle of length 0, while a load returns null.
TEST_F(VoicePlayerFixture, WithoutARegisteredPlayerNothingLoadsOrPlays) {
    DestroyImmediate(node);
    EXPECT_EQ(VoicePlayer::Instance(), nullptr);
    auto play = VoicePlayer::PlayAsync(owner, "rec/001_rec.ogg");
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_EQ(play.GetResult()->Length(), 0.0f);
    auto load = VoicePlayer::LoadAsync(owner, "rec/001_rec.ogg");
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_EQ(load.GetResult(), nullptr);
    VoicePlayer::SetOptionVolume(0.2f);  // ignored, no crash
}
