/*
 * Tests the speech facade, the component that waits for the engine to become ready, and the
 * Android implementation's finished callback. A fake engine stands behind the facade, counts each
 * request and keeps the registered callback, so a test can end an utterance by calling it. The
 * initializer polls as the engine steps, registers once ready and passes each finish on to its
 * subscribers.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/TextToSpeech/AndroidTextToSpeech.h"
#include "Base/Scripts/Audio/TextToSpeech/ITextToSpeech.h"
#include "Base/Scripts/Audio/TextToSpeech/TextToSpeech.h"
#include "Base/Scripts/Audio/TextToSpeech/TextToSpeechInitializer.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Device/TextToSpeech.h"

using namespace MyProject;

namespace {

// Records what the facade asks of the speech engine; readiness is set by the test.
struct FakeSpeech final : ITextToSpeech {
    bool ready = false;
    int readyCalls = 0, isReadyCalls = 0, suspendCalls = 0, registrations = 0;
    std::vector<std::pair<std::string, float>> spoken;
    std::function<void()> finished;
    std::string nodeName, methodName;

    void Ready() override { ++readyCalls; }
    bool IsReady() override {
        ++isReadyCalls;
        return ready;
    }
    bool IsSupportJapanese() override { return true; }
    void Speech(const std::string& text, float volume) override { spoken.emplace_back(text, volume); }
    void Suspend() override { ++suspendCalls; }
    void SetOnSpeechFinishedCallback(std::function<void()> callback, Platform::Node* node, const std::string& method) override {
        ++registrations;
        finished = std::move(callback);
        // A registration without a node is kept as an empty name.
        nodeName = node ? node->Name() : "";
        methodName = method;
    }
};

class TextToSpeechTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the fake exists here although it is
    // declared below.
    TextToSpeechTest() { TextToSpeech::SetImplementationForTests(fake); }
    std::shared_ptr<FakeSpeech> fake = std::make_shared<FakeSpeech>();
    Platform::Engine engine;
};

}  // namespace

TEST_F(TextToSpeechTest, SpeechUsesTheInstalledVolumeOrFullVolume) {
    // Spoken before a volume source is installed, so it must go out at 1.0.
    TextToSpeech::Speech("りんご");
    TextToSpeech::SetOnGetVolume([] { return 0.6f; });
    TextToSpeech::Speech("ばなな");
    TextToSpeech::Suspend();
    EXPECT_EQ(fake->spoken, (std::vector<std::pair<std::string, float>>{{"りんご", 1.0f}, {"ばなな", 0.6f}}));
    EXPECT_EQ(fake->suspendCalls, 1);
}

TEST_F(TextToSpeechTest, TheInitializerAsksEachFrameUntilReadyThenRegistersOnce) {
    Platform::Node* node = Platform::Node::Create("TextToSpeechInitializer");
    auto* initializer = node->AddComponent<TextToSpeechInitializer>();
    engine.Step();
    engine.Step();
    // Two frames without readiness: one request to get ready, two questions, and no registration
    // yet.
    EXPECT_EQ(fake->readyCalls, 1);
    EXPECT_EQ(fake->isReadyCalls, 2);
    EXPECT_EQ(fake->registrations, 0);
    fake->ready = true;
    engine.Step();
    EXPECT_TRUE(initializer->IsInitialized());
    for (int i = 0; i < 5; ++i) engine.Step();
    // The third question found it ready; the five further frames add none.
    EXPECT_EQ(fake->isReadyCalls, 3) << "asked no more once ready";
    EXPECT_EQ(fake->registrations, 1);
    EXPECT_EQ(fake->nodeName, "TextToSpeechInitializer");
    EXPECT_EQ(fake->methodName, "OnCompletedImpl");
}

TEST_F(TextToSpeechTest, EachFinishedUtteranceRaisesOnCompletedOnce) {
    Platform::Node* node = Platform::Node::Create("TextToSpeechInitializer");
    node->AddComponent<TextToSpeechInitializer>();
    fake->ready = true;
    engine.Step();
    // Stops here if nothing was registered, since calling an empty std::function throws.
    ASSERT_TRUE(fake->finished);
    fake->finished();  // nobody listens yet: nothing happens
    int completed = 0;
    const uint64_t id = TextToSpeechInitializer::SubscribeOnCompleted([&] { ++completed; });
    fake->finished();
    fake->finished();
    // One for each of the two calls made while subscribed; the call before the subscription is not
    // made up for later.
    EXPECT_EQ(completed, 2);
    TextToSpeechInitializer::UnsubscribeOnCompleted(id);
    fake->finished();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(TextToSpeechInitializer::OnCompletedCount(), 0u);
    // A message for an initializer that is gone reaches no one.
    Platform::DestroyImmediate(node);
    // A listener is present again, so a count that stays at 2 shows that the message stopped at
    // the destroyed node and not for want of a subscriber.
    TextToSpeechInitializer::SubscribeOnCompleted([&] { ++completed; });
    fake->finished();
    EXPECT_EQ(completed, 2);
}

TEST(AndroidTextToSpeech, FinishedSpeechOfTheEngineReachesTheRegisteredNodeOnly) {
    Platform::Engine engine;
    AndroidTextToSpeech speech;
    Platform::Node* first = Platform::Node::Create("First");
    Platform::Node* second = Platform::Node::Create("Second");
    int a = 0, b = 0;
    speech.SetOnSpeechFinishedCallback([&] { ++a; }, first, "OnCompletedImpl");
    speech.SetOnSpeechFinishedCallback([&] { ++b; }, second, "OnCompletedImpl");
    EXPECT_EQ(speech.ReceiverNodeName(), "Second");
    // Raised on the platform's shared speech object, the way a real utterance would end.
    Platform::TextToSpeech::Get().speechFinished.Invoke();
    EXPECT_EQ(a, 0) << "a new registration replaces the last";
    EXPECT_EQ(b, 1);
    // The callback itself is still a valid lambda; the destroyed receiver node is what must keep b
    // at 1.
    Platform::DestroyImmediate(second);
    Platform::TextToSpeech::Get().speechFinished.Invoke();
    EXPECT_EQ(b, 1);
}
