/*
 * Drives a speech player against a fake speech engine that records what it is told and keeps the
 * finished callback, so the test decides when a speech ends. The fixture installs the fake, starts
 * the initializer, then creates a player owned by a controller node, with a counting title voice
 * to silence. A play stops the title voice and the speech in progress, speaks inside the call, and
 * then waits for the end report. Tests give that report with EndOfSpeech and step the engine
 * before reading the task. Drag and voice signals reach the player through the message broker.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Player/IStoppableVoice.h"
#include "Base/Scripts/Audio/TextToSpeech/ITextToSpeech.h"
#include "Base/Scripts/Audio/TextToSpeech/TextToSpeech.h"
#include "Base/Scripts/Audio/TextToSpeech/TextToSpeechInitializer.h"
#include "Base/Scripts/Work/Audio/TextToSpeechPlayer.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"

using namespace MyProject;

namespace {

// The device's engine as the test sets it; each finished() is one end-of-speech report.
struct FakeSpeech final : ITextToSpeech {
    bool ready = true, japanese = true;
    int suspends = 0;
    std::vector<std::string> spoken;
    // Filled by SetOnSpeechFinishedCallback. Calling it while it is still empty throws
    // std::bad_function_call, so EndOfSpeech needs the callback to be registered first.
    std::function<void()> finished;

    void Ready() override {}
    bool IsReady() override { return ready; }
    bool IsSupportJapanese() override { return japanese; }
    void Speech(const std::string& text, float) override { spoken.push_back(text); }
    void Suspend() override { ++suspends; }
    void SetOnSpeechFinishedCallback(std::function<void()> callback, Platform::Node*, const std::string&) override { finished = std::move(callback); }
};

struct TitleVoice final : IStoppableVoice {
    int stops = 0;
    void Stop() override { ++stops; }
};

// A work controller's node with a speech player, and the speech initializer the app starts with.
class TextToSpeechPlayerTest : public ::testing::Test {
protected:
    TextToSpeechPlayerTest() {
        // The fake goes in before the initializer and the player are created, so that the finished
        // callback is registered with it and not with another implementation.
        TextToSpeech::SetImplementationForTests(speech);
        Platform::Node::Create("TextToSpeechInitializer")->AddComponent<TextToSpeechInitializer>();
        engine.Step();
        owner = Platform::Node::Create("Controller");
        player = TextToSpeechPlayer::Create(owner->AddComponent<Platform::Component>(), title);
    }
    void EndOfSpeech() { speech->finished(); }

    Platform::Engine engine;
    std::shared_ptr<FakeSpeech> speech = std::make_shared<FakeSpeech>();
    TitleVoice title;
    Platform::Node* owner = nullptr;
    std::shared_ptr<TextToSpeechPlayer> player;
};

}  // namespace

TEST_F(TextToSpeechPlayerTest, SpeaksAndEndsWhenTheEngineReportsTheEnd) {
    auto play = player->PlayAsync("りんごは どれかな");
    EXPECT_EQ(speech->spoken, std::vector<std::string>{"りんごは どれかな"});
    EXPECT_EQ(title.stops, 1) << "the title voice is stopped first";
    // Three frames without a report show that time alone does not end the wait.
    engine.Step(3);
    EXPECT_FALSE(play.IsCompleted());
    EndOfSpeech();
    engine.Step();
    EXPECT_EQ(play.Status(), Platform::TaskStatus::Succeeded);
    EXPECT_EQ(TextToSpeechInitializer::OnCompletedCount(), 0u) << "the handler is taken out";
}

TEST_F(TextToSpeechPlayerTest, NothingToSayEndsAtOnceAfterStopping) {
    struct Case {
        const char* name;
        const char* text;
        bool ready, japanese;
    };
    // The cases share one player and one fake, so the suspend and stop counts are compared with
    // values read at the start of the round, while the spoken list has to stay empty through all
    // four. White space counts as nothing to say although the string is not empty.
    for (const Case& c : {Case{"empty", "", true, true}, Case{"white space", " \t\n", true, true}, Case{"not ready", "ねこ", false, true},
                          Case{"no Japanese", "ねこ", true, false}}) {
        speech->ready = c.ready;
        speech->japanese = c.japanese;
        const int suspends = speech->suspends, stops = title.stops;
        auto play = player->PlayAsync(c.text);
        EXPECT_EQ(play.Status(), Platform::TaskStatus::Succeeded) << c.name;
        EXPECT_TRUE(speech->spoken.empty()) << c.name;
        EXPECT_EQ(speech->suspends, suspends + 1) << c.name << ": the speech in progress stops all the same";
        EXPECT_EQ(title.stops, stops + 1) << c.name;
        EXPECT_EQ(TextToSpeechInitializer::OnCompletedCount(), 0u) << c.name;
    }
}

TEST_F(TextToSpeechPlayerTest, ADragOrAWorkVoiceEndsTheSpeechWithoutSignallingAgain) {
    int stopSignals = 0;
    // This subscriber would also hear a signal sent by the player, so a total of one after the
    // explicit send shows that neither reaction sent another.
    auto counter = Sorvel::MessageBroker::Add<StopWorkVoiceSignal>([&](const StopWorkVoiceSignal&) { ++stopSignals; });
    auto play = player->PlayAsync("いぬ");
    const int suspends = speech->suspends;
    Sorvel::MessageBroker::Send(BeginDragSignal{});
    EXPECT_EQ(speech->suspends, suspends + 1) << "a drag start";
    Sorvel::MessageBroker::Send(StopWorkVoiceSignal{});
    EXPECT_EQ(speech->suspends, suspends + 2) << "a work voice";
    EXPECT_EQ(stopSignals, 1) << "only the test's own signal";
    // One stop comes from the play itself, one from the drag and one from the voice signal.
    EXPECT_EQ(title.stops, 3);
    // The wait ends with the next report, not with the stop.
    engine.Step();
    EXPECT_FALSE(play.IsCompleted());
    EndOfSpeech();
    engine.Step();
    EXPECT_EQ(play.Status(), Platform::TaskStatus::Succeeded);
    // The handler refers to a local variable, so the subscription has to end before this test
    // returns.
    counter->Dispose();
}

TEST_F(TextToSpeechPlayerTest, TwoOverlappingPlaysEndTogetherOnTheNextReport) {
    auto first = player->PlayAsync("ひとつめ");
    auto second = player->PlayAsync("ふたつめ");
    // Both plays suspend the engine, the first one even with no speech in progress. The second
    // play does not end the first one's wait, so a single report completes both tasks.
    EXPECT_EQ(speech->suspends, 2) << "the second play stops the first speech";
    EXPECT_EQ(speech->spoken, (std::vector<std::string>{"ひとつめ", "ふたつめ"}));
    EndOfSpeech();
    engine.Step();
    EXPECT_EQ(first.Status(), Platform::TaskStatus::Succeeded);
    EXPECT_EQ(second.Status(), Platform::TaskStatus::Succeeded);
    EXPECT_EQ(TextToSpeechInitializer::OnCompletedCount(), 0u);
}

TEST_F(TextToSpeechPlayerTest, TheOwnersDestructionCancelsTheWaitStopsAndEndsTheSubscriptions) {
    auto play = player->PlayAsync("さる");
    // Read after the play, so that the stop made by PlayAsync itself is not counted as the one
    // made on destruction.
    const int suspends = speech->suspends;
    Platform::DestroyImmediate(owner);
    engine.Step();
    EXPECT_EQ(play.Status(), Platform::TaskStatus::Canceled);
    EXPECT_EQ(speech->suspends, suspends + 1) << "disposed with a stop";
    EXPECT_EQ(TextToSpeechInitializer::OnCompletedCount(), 0u);
    // The fixture still holds the player here, so it is the ended subscription, not the end of the
    // object, that keeps the count unchanged.
    Sorvel::MessageBroker::Send(BeginDragSignal{});
    EXPECT_EQ(speech->suspends, suspends + 1) << "no longer listening";
}

TEST_F(TextToSpeechPlayerTest, AHostSceneGoneBeforeItsControllerIsNotStoppedAfterwards) {
    struct HostScene final : Platform::Component, IStoppableVoice {
        // Points to a local of the test because the scene is destroyed before the count is read
        // for the last time.
        int* stops = nullptr;
        void Stop() override { ++*stops; }
    };
    int hostStops = 0;
    Platform::Node* hostNode = Platform::Node::Create("Host");
    auto* host = hostNode->AddComponent<HostScene>();
    host->stops = &hostStops;
    Platform::Node* controller = Platform::Node::Create("Controller2");
    auto speaker = TextToSpeechPlayer::Create(controller->AddComponent<Platform::Component>(), *host);
    speaker->Stop();
    EXPECT_EQ(hostStops, 1);
    // The host goes first. Destroying the controller then disposes the speaker, which must not
    // call Stop on the host that is gone, so the count stays at 1.
    Platform::DestroyImmediate(hostNode);
    Platform::DestroyImmediate(controller);
    EXPECT_EQ(hostStops, 1);
}
