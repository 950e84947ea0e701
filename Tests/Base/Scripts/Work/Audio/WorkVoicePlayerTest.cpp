/*
 * Checks how work voice players start, stop and wait, using short generated recordings and one
 * voice that has only a text. The fixture writes the files, installs a voice player whose sources
 * the tests can inspect, and counts the stop signals sent through the message broker. RunUntil and
 * Await step frames for loading without moving the audio clock, while Advance renders audio and
 * steps frames together, so a test controls exactly how far a voice has played. Players on two
 * owners share the pool and silence one another through the stop signal. Tests therefore reset or
 * record the counters just before the act they measure.
 */
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Player/IStoppableVoice.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Device/TextToSpeech.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"

namespace MyProject {
namespace {

using Platform::AudioSource;
using Platform::Node;
using Platform::TaskStatus;

constexpr int RATE = 48000;
// 48000 / 60 = 800 samples, one frame of audio at 60 frames a second.
constexpr int FRAME_SAMPLES = RATE / 60;

struct CountingVoice final : IStoppableVoice {
    void Stop() override { ++stops; }
    int stops = 0;
};

// Recorded voices of known lengths on a two-source pool; the audio clock moves only with Advance.
class WorkVoicePlayerTest : public ::testing::Test {
protected:
    WorkVoicePlayerTest() {
        // The multiplication comes first to stay exact in integers: 48000 * 12 / 10 = 57600
        // samples, while 12 / 10 on its own would give 1.
        AudioTest::WriteWav(resources.Path() / "Audio/Voice/t/long.wav", RATE * 12 / 10);   // 1.2 s
        AudioTest::WriteWav(resources.Path() / "Audio/Voice/t/short.wav", RATE * 8 / 10);   // 0.8 s
        AudioTest::WriteWav(resources.Path() / "Audio/Voice/t/tiny.wav", RATE / 10);        // 0.1 s
        // No recording is written for t/talk, so it has to be spoken from this text. Tests use it
        // when they need a voice that is still loading after the call returns.
        AudioTest::WriteText(resources.Path() / "Voice/voice_table.json", R"({"source": "test", "voices": {"t/talk": "あいうえお"}})");
        // The table has to be read again after the file is written, or t/talk would have no text.
        VoiceTextTable::Reload();
        AudioTest::InstallVoicePlayer(3, &sources);
        ownerA = Node::Create("OwnerA")->AddComponent<AudioSource>();
        ownerB = Node::Create("OwnerB")->AddComponent<AudioSource>();
        stopSignals = Sorvel::MessageBroker::Add<StopWorkVoiceSignal>([this](const StopWorkVoiceSignal&) { ++stopSignalCount; });
    }
    ~WorkVoicePlayerTest() override {
        // The handler captures this fixture, so it is taken out before the members it counts in
        // are destroyed.
        stopSignals->Dispose();
        VoiceTextTable::Reload();
    }

    // Spoken voices are rendered on a worker: let it finish before each frame so the clip arrives.
    bool RunUntil(const std::function<bool()>& done) {
        // Gives up after 600 frames and returns false, so a voice that never arrives fails the
        // test instead of hanging it.
        return engine.RunUntil([&] {
            Platform::TextToSpeech::WaitForSynthesis();
            return done();
        }, 600);
    }
    template <class T>
    T Await(Platform::Task<T>& task) {
        // A function that returns a value can't use the ASSERT macros, so after a time-out the
        // test is marked as failed and GetResult is still called. The audio clock stands still
        // here, so a voice that has just loaded is still at its start afterwards.
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    // A voice with only a text loads over frames (recordings load at once).
    static bool CanSpeak() { return Platform::TextToSpeech::Get().IsSupported(); }
    // Audio and frames together, one frame at a time.
    void Advance(float seconds) {
        // Adding a half rounds to the nearest frame: 0.05 s gives 3 frames and 1.5 s gives 90.
        // Plain truncation could lose a frame when the product falls just below a whole number.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // Audio is rendered before the frame is stepped, so a clip that ends in this slice can
            // be noticed in the same frame.
            Platform::AudioSystem::Get().Render(FRAME_SAMPLES);
            engine.Step();
        }
    }
    int PlayingCount() const {
        int n = 0;
        for (auto* s : sources) n += s->isPlaying() ? 1 : 0;
        return n;
    }

    AudioTest::OutputChoice output{Platform::AudioOutput::Manual};
    // Outlive the engine, as a host outlives its controllers' players.
    CountingVoice hostTitle;
    CountingVoice stoppable;
    Platform::Engine engine;
    AudioTest::TempResources resources{"workvoice"};
    std::vector<AudioSource*> sources;
    Platform::Component* ownerA = nullptr;
    Platform::Component* ownerB = nullptr;
    std::shared_ptr<Sorvel::IDisposable> stopSignals;
    // Counts signals sent by the test as well as those sent by players.
    int stopSignalCount = 0;
};

TEST_F(WorkVoicePlayerTest, NothingToPlayLeavesTheCurrentVoiceAndItsLength) {
    auto player = WorkVoicePlayer::Create(ownerA);
    auto first = player->PlayAsync("t/long.wav");
    EXPECT_FLOAT_EQ(Await(first), 1.2f);
    const int signals = stopSignalCount;

    struct Case { const char* what; std::function<Platform::Task<float>()> play; };
    // These three calls return before any stop: they complete inside the call with 0 and leave the
    // 1.2 s voice playing with its length.
    for (const Case& c : {Case{"blank name", [&] { return player->PlayAsync(std::string("  ")); }},
                          Case{"empty list", [&] { return player->PlayAsync(std::vector<std::string>{}); }},
                          Case{"false condition", [&] { return player->PlayIfAsync(false, "t/short.wav"); }}}) {
        auto play = c.play();
        ASSERT_TRUE(play.IsCompleted()) << c.what;
        EXPECT_EQ(play.GetResult(), 0.0f) << c.what;
        EXPECT_EQ(PlayingCount(), 1) << c.what;
        EXPECT_FLOAT_EQ(player->Length(), 1.2f) << c.what;
    }
    EXPECT_EQ(stopSignalCount, signals) << "nothing was stopped, so nothing was told";

    // Unlike the empty list and the single blank name above, a list that has entries is taken as a
    // play. It stops the current voice first, then finds nothing to load, so the length becomes 0.
    auto blanks = player->PlayAsync(std::vector<std::string>{"", " "});
    EXPECT_EQ(Await(blanks), 0.0f);
    Advance(0.05f);
    EXPECT_EQ(PlayingCount(), 0) << "a list of blanks still stops what played";
    EXPECT_EQ(player->Length(), 0.0f);
    EXPECT_TRUE(player->Task().IsCompleted());
}

TEST_F(WorkVoicePlayerTest, AListLoadsFirstThenPlaysItsClipsBackToBack) {
    auto player = WorkVoicePlayer::Create(ownerA);
    // The blank entry is skipped and adds no time: 1.2 + 0.8 = 2.0 s.
    auto play = player->PlayAsync(std::vector<std::string>{"t/long.wav", "", "t/short.wav"});
    EXPECT_FLOAT_EQ(Await(play), 2.0f);
    EXPECT_FLOAT_EQ(player->Length(), 2.0f);
    EXPECT_EQ(PlayingCount(), 1) << "the first clip plays when the call returns";
    auto end = player->Task();
    // At 1.5 s the first clip ended 0.3 s ago and the second is sounding. The further 0.6 s makes
    // 2.1 s, just past the end of the list.
    Advance(1.5f);
    EXPECT_FALSE(end.IsCompleted()) << "the second clip still plays";
    EXPECT_EQ(PlayingCount(), 1);
    Advance(0.6f);
    EXPECT_EQ(end.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(PlayingCount(), 0);
}

TEST_F(WorkVoicePlayerTest, APlayStopsEveryOtherWorkVoiceAndTellsThemOnce) {
    auto a = WorkVoicePlayer::Create(ownerA, &hostTitle);
    auto b = WorkVoicePlayer::Create(ownerB);
    auto listA = a->PlayAsync(std::vector<std::string>{"t/long.wav", "t/short.wav"});
    Await(listA);
    auto endA = a->Task();
    // Both counts are set after A's own play, so what follows measures B's play alone.
    const int titleStops = hostTitle.stops;
    stopSignalCount = 0;

    auto playB = b->PlayAsync("t/short.wav");
    Await(playB);
    EXPECT_EQ(stopSignalCount, 1) << "the receivers stop without sending again";
    EXPECT_EQ(hostTitle.stops, titleStops + 1) << "a stop silences the host's title voice too";
    EXPECT_EQ(endA.Status(), TaskStatus::Canceled) << "a stopped list is cancelled";
    Advance(0.05f);
    EXPECT_EQ(PlayingCount(), 1);
    EXPECT_FLOAT_EQ(a->Length(), 2.0f) << "a stop leaves the length";
}

TEST_F(WorkVoicePlayerTest, DragAndVoiceSignalsStopWithoutSendingAgain) {
    struct Case { const char* what; std::function<void()> send; int sent; };
    // The last value is the number of signals the counter should see: none for a drag, and for the
    // voice case just the one the test sends.
    for (const Case& c : {Case{"drag", [] { Sorvel::MessageBroker::Send(BeginDragSignal{}); }, 0},
                          Case{"voice", [] { Sorvel::MessageBroker::Send(StopWorkVoiceSignal{}); }, 1}}) {
        auto player = WorkVoicePlayer::Create(ownerA);
        auto single = player->PlayAsync("t/long.wav");
        Await(single);
        auto end = player->Task();
        stopSignalCount = 0;
        c.send();
        Advance(0.05f);
        EXPECT_EQ(PlayingCount(), 0) << c.what;
        // A stopped list is cancelled instead, as the test of two players shows, so callers see a
        // different status for the two forms.
        EXPECT_EQ(end.Status(), TaskStatus::Succeeded) << c.what << ": a stopped single voice simply ends";
        EXPECT_EQ(stopSignalCount, c.sent) << c.what;
    }
}

TEST_F(WorkVoicePlayerTest, AStopDuringTheListLoadsCancelsThePlay) {
    if (!CanSpeak()) GTEST_SKIP() << "no speech engine on this machine";
    auto player = WorkVoicePlayer::Create(ownerA);
    // The spoken clip comes first, so the stop arrives while the list is still loading and before
    // any clip has started.
    auto play = player->PlayAsync(std::vector<std::string>{"t/talk", "t/short.wav"});
    ASSERT_FALSE(play.IsCompleted()) << "the spoken clip loads over frames";
    Sorvel::MessageBroker::Send(BeginDragSignal{});
    // RunUntil is used instead of Await because Await goes on to GetResult, and this play is
    // expected to end cancelled.
    RunUntil([&] { return play.IsCompleted(); });
    EXPECT_EQ(play.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(player->Task().IsCompleted());
    Advance(0.1f);
    EXPECT_EQ(PlayingCount(), 0);
}

TEST_F(WorkVoicePlayerTest, DestroyingTheOwnerStopsTheOtherPlayersAndUnsubscribes) {
    // This player never plays anything itself. The voice that falls silent below belongs to the
    // other player and is reached through the signal sent on disposal.
    auto a = WorkVoicePlayer::Create(ownerA, &stoppable);
    auto b = WorkVoicePlayer::Create(ownerB);
    auto playB = b->PlayAsync("t/long.wav");
    Await(playB);
    Platform::Destroy(ownerA->GetNode());
    engine.Step();
    Advance(0.05f);
    EXPECT_EQ(PlayingCount(), 0) << "the disposal stops with the signal";
    // Read after the destruction, so stops made during the disposal are not mistaken for a
    // reaction to the signal below.
    const int stops = stoppable.stops;
    Sorvel::MessageBroker::Send(StopWorkVoiceSignal{});
    EXPECT_EQ(stoppable.stops, stops) << "the destroyed owner's player no longer listens";
    // The test still holds the disposed player. A play on it comes back already cancelled, without
    // a frame being stepped.
    auto late = a->PlayAsync(std::vector<std::string>{"t/short.wav"});
    EXPECT_EQ(late.Status(), TaskStatus::Canceled);
}

TEST_F(WorkVoicePlayerTest, AVoiceOvertakenDuringItsLoadNeverSounds) {
    if (!CanSpeak()) GTEST_SKIP() << "no speech engine on this machine";
    auto player = WorkVoicePlayer::Create(ownerA);
    auto first = player->PlayAsync("t/talk");
    ASSERT_FALSE(first.IsCompleted());
    // The recording starts while the first voice is still being synthesized. The overtaken play
    // then completes with a length of 0 and is not cancelled, so its GetResult can be read.
    auto second = player->PlayAsync("t/tiny.wav");
    RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); });
    EXPECT_EQ(first.GetResult(), 0.0f);
    EXPECT_FLOAT_EQ(second.GetResult(), 0.1f);
    Advance(0.05f);
    EXPECT_EQ(PlayingCount(), 1);
    // 0.15 s have now been rendered, more than the 0.1 s clip lasts. A late start of the overtaken
    // voice would show up in one of these two counts.
    Advance(0.1f);
    EXPECT_EQ(PlayingCount(), 0) << "the stop of the later voice leaves nothing sounding";
}

TEST_F(WorkVoicePlayerTest, IntervalPlaysWaitBetweenVoicesOnly) {
    auto player = WorkVoicePlayer::Create(ownerA);
    struct Case { std::vector<std::string> names; float seconds; };
    // One voice has no pause, so 0.1 s is expected. Three voices have two pauses between them: 3 *
    // 0.1 + 2 * 0.5 = 1.3 s. The tolerance of 0.15 s is smaller than a pause, so an extra wait
    // after the last voice would fail the test.
    for (const Case& c : {Case{{"t/tiny.wav"}, 0.1f}, Case{{"t/tiny.wav", "t/tiny.wav", "t/tiny.wav"}, 0.3f + 2 * 0.5f}}) {
        auto run = player->PlayIntervalAsync(ownerA, c.names, 0.5f);
        int frames = 0;
        // Advancing one frame at a time lets the frame count measure the run, and the limit of 600
        // frames is 10 s.
        while (!run.IsCompleted() && frames < 600) {
            Advance(1.0f / 60.0f);
            ++frames;
        }
        EXPECT_EQ(run.Status(), TaskStatus::Succeeded);
        // Loads and the frame on which an end is seen add a few frames to each voice.
        EXPECT_NEAR(frames / 60.0f, c.seconds, 0.15f) << c.names.size() << " voices";
    }
}

TEST_F(WorkVoicePlayerTest, WaitHelpersWaitForTheEndEvenWithAFalseCondition) {
    auto player = WorkVoicePlayer::Create(ownerA);
    auto first = player->PlayAsync("t/short.wav");
    Await(first);
    // The false condition keeps t/long.wav from starting, but the wait still follows the 0.8 s
    // voice already playing. It is open at 0.4 s and done by 0.9 s.
    auto wait = IWorkVoicePlayerExtensionMethods::PlayAndWaitIfAsync(*player, false, "t/long.wav");
    Advance(0.4f);
    EXPECT_FALSE(wait.IsCompleted()) << "it waits for the voice from before";
    Advance(0.5f);
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);

    auto whole = player->PlayForWorkAgingTestAsync("t/tiny.wav");
    // These frames render no audio, so the 0.1 s clip can't run out before it has been seen
    // playing.
    engine.RunUntil([&] { return PlayingCount() == 1; }, 600);
    EXPECT_FALSE(whole.IsCompleted()) << "outside the automatic run the whole voice is awaited";
    Advance(0.2f);
    EXPECT_EQ(whole.Status(), TaskStatus::Succeeded);
}

// An unattended run hears the voices but never waits for them.
TEST_F(WorkVoicePlayerTest, InAnAutomaticPlayRunNothingWaitsForAVoiceThatStillSounds) {
    WorkAgingTest::Set({WorkAgingSceneType::ALL, 1, 1.0});
    auto player = WorkVoicePlayer::Create(ownerA);
    auto first = player->PlayAsync("t/long.wav");
    Await(first);
    Advance(0.05f);
    // The voice must really be sounding here, or the completed task checked next would prove
    // nothing.
    ASSERT_EQ(PlayingCount(), 1);
    EXPECT_TRUE(player->Task().IsCompleted()) << "the voice plays, yet its end is not waited for";

    stopSignalCount = 0;
    auto whole = player->PlayForWorkAgingTestAsync("t/short.wav");
    EXPECT_EQ(whole.Status(), TaskStatus::Succeeded) << "it returns in the call";
    EXPECT_GE(stopSignalCount, 1) << "the other voices were told to stop first";
    // A single playing source could still be the earlier voice, so the length of 0.8 s, not 1.2 s,
    // tells which one it is.
    ASSERT_TRUE(RunUntil([&] { return PlayingCount() == 1; }));
    EXPECT_FLOAT_EQ(player->Length(), 0.8f) << "the new voice is the one that sounds";
    EXPECT_TRUE(player->Task().IsCompleted());
}

TEST_F(WorkVoicePlayerTest, TheComponentFormMakesItsPlayerOnFirstUse) {
    auto* component = Node::Create("Header")->AddComponent<WorkVoicePlayerComponent>();
    // Both queries have to work before any play: no length, and nothing to wait for.
    EXPECT_EQ(component->Length(), 0.0f);
    EXPECT_TRUE(component->Task().IsCompleted());
    auto other = WorkVoicePlayer::Create(ownerB);
    auto playOther = other->PlayAsync("t/long.wav");
    Await(playOther);

    auto play = component->PlayAsync(std::vector<std::string>{"t/short.wav"}, true);
    EXPECT_FLOAT_EQ(Await(play), 0.8f);
    Advance(0.05f);
    EXPECT_EQ(PlayingCount(), 1) << "the component's play stopped the other player";
    stopSignalCount = 0;
    component->StopWithoutSignal();
    EXPECT_EQ(stopSignalCount, 0);
    // Passing false does not silence the signal. Stop still sends one, even right after another
    // stop, and StopWithoutSignal is the call that sends none.
    component->Stop(false);
    EXPECT_EQ(stopSignalCount, 1);
}

}  // namespace
}  // namespace MyProject
