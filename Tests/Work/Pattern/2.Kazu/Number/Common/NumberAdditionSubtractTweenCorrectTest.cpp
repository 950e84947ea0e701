// The formula read aloud after a right answer: which parts are read, with which sign, and that the
// last number is started only after the title voice has been stopped.
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/IWorkHeaderTitleText.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Device/TextToSpeech.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceNumberUtils.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/WorkMaze/MazeTestHost.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberAdditionSubtractTweenCorrect.h"

namespace MyProject {
namespace {

using Platform::Node;

// A host whose voice stop notes which voices had been asked for by then.
class StopRecordingScene final : public IWorkMixScene {
public:
    // The callback runs inside Stop, so what it looks up is the state at the moment the title
    // voice is stopped, before the code under test goes on.
    explicit StopRecordingScene(std::function<void()> onStop) : m_onStop(std::move(onStop)) {}
    // A reference has no null to hand back, so a call that needs the work area ends in an
    // exception instead.
    MyProject::WorkArea& WorkArea() override { throw Platform::InvalidOperationException("no work area"); }
    MyProject::WorkInputModule* WorkInputModule() override { return nullptr; }
    IWorkHeaderTitleText& WorkHeaderTitleText() override { return title; }
    void Miss() override {}
    Platform::Task<> Answer(bool, std::function<Platform::Task<>()>) override { co_return; }
    Platform::Task<> OpenChildCloseDialog(const std::string&) override { co_return; }
    Platform::Task<> PlayTweenLightBulbAsync() override { co_return; }
    void Stop() override {
        ++stops;
        m_onStop();
    }
    MazeTest::RecordingTitle title;
    int stops = 0;

private:
    std::function<void()> m_onStop;
};

// An empty component, enough to stand as the owner or as a formula part where PlayCorrectAsync
// takes a component pointer.
class Holder final : public Platform::Component {};

// The engine with audio on the frame clock, so a voice ends as frames pass, and a voice player whose
// loaded clips tell which voices were asked for.
class TweenCorrectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetEcho(false);
        VoiceTextTable::Reload();
        voicePlayer = AudioTest::InstallVoicePlayer(2);
    }
    void TearDown() override {
        VoiceTextTable::Reload();
        Platform::Log::SetEcho(true);
    }

    // A formula text that hops and shakes like the screens' texts.
    const Platform::Component* Part(const char* name) {
        // The two tweens are added before the Holder, and the Holder is what callers get; the
        // tweens are reached through the node it shares with them.
        Node* node = Node::Create(name, board);
        node->AddComponent<TweenJumpOneShot>();
        node->AddComponent<TweenSpriteCorrect>();
        return node->AddComponent<Holder>();
    }
    // A voice counts as asked for once its clip is loaded in the player; this does not tell
    // whether it has finished sounding.
    bool Asked(const std::string& voice) const { return voicePlayer->IsLoaded(VoicePlayer::GetAudioClipPath(voice)); }
    bool AskedNumber(int number) const { return Asked(VoiceNumberUtils::GetVoiceFileName(number)); }
    // Steps at most 120 frames. The condition is tested before each step and once more at the end,
    // so one that comes true on the last frame still counts.
    bool Eventually(const std::function<bool()>& condition) {
        for (int i = 0; i < 120 && !condition(); ++i) {
            Platform::TextToSpeech::WaitForSynthesis();
            engine.Step();
        }
        return condition();
    }
    // Gives the task up to 1200 frames. ASSERT_TRUE returns from this helper alone, so GetResult
    // is reached only for a completed task, while the calling test carries on after a failure.
    void RunToEnd(Platform::Task<>& task) {
        for (int i = 0; i < 60 * 20 && !task.IsCompleted(); ++i) {
            Platform::TextToSpeech::WaitForSynthesis();
            engine.Step();
        }
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }

    // Members are built in this order and destroyed in reverse: the output choice comes before the
    // engine, the engine before the board, and the board before the owner that is added to it.
    AudioTest::OutputChoice output{Platform::AudioOutput::FrameClock};
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    VoicePlayer* voicePlayer = nullptr;
    Node* board = Node::Create("Board");
    const Platform::Component* owner = board->AddComponent<Holder>();
};

TEST_F(TweenCorrectTest, TheWholeFormulaIsReadWithItsSignAndTheResultAfterTheTitleStops) {
    struct Case { bool isSubtract; int left, right, result; const char* sign; const char* otherSign; };
    // The three numbers of a case all differ (3, 4, 7 and 8, 2, 6), so finding the result's voice
    // can't be mistaken for one of the operands.
    for (const Case& c : {Case{false, 3, 4, 7, "common/040_common.ogg", "common/064_common.ogg"},
                          Case{true, 8, 2, 6, "common/064_common.ogg", "common/040_common.ogg"}}) {
        SCOPED_TRACE(c.sign);
        // Installed again for each case, because loaded clips are the record: the first case loads
        // 040, which the second expects not to find.
        voicePlayer = AudioTest::InstallVoicePlayer(2);
        // Both flags start at the value that fails the test, so a Stop that never comes can't pass
        // unnoticed.
        bool resultBeforeStop = true, equalBeforeStop = false;
        StopRecordingScene scene([&] {
            resultBeforeStop = AskedNumber(c.result);
            equalBeforeStop = Asked("common/041_common.ogg");
        });
        std::vector<const Platform::Component*> parts{Part("Left"), Part("Sign"), Part("Right"), Part("Equal"), Part("Result")};
        auto task = NumberAdditionSubtractTweenCorrect::PlayCorrectAsync(owner, c.isSubtract, &scene, {c.left, c.right, c.result}, parts);
        RunToEnd(task);
        EXPECT_TRUE(AskedNumber(c.left));
        EXPECT_TRUE(Asked(c.sign));
        EXPECT_FALSE(Asked(c.otherSign));
        EXPECT_TRUE(AskedNumber(c.right));
        EXPECT_EQ(scene.stops, 1);
        EXPECT_TRUE(equalBeforeStop) << "the equals sign is read before the title stops";
        EXPECT_FALSE(resultBeforeStop) << "the result starts only after the title voice stopped";
        // Polled rather than checked at once, since the task may complete before the result's clip
        // is loaded.
        EXPECT_TRUE(Eventually([&] { return AskedNumber(c.result); }));
    }
}

TEST_F(TweenCorrectTest, WithoutTheResultTheFormulaEndsAtTheRightNumberAndMissingNumbersAreZero) {
    bool rightBeforeStop = true;
    StopRecordingScene scene([&] { rightBeforeStop = AskedNumber(0); });
    // Three parts, with none for an equals sign or a result, make the right number the last one
    // read.
    std::vector<const Platform::Component*> parts{Part("Left"), Part("Sign"), Part("Right")};
    // One number for two number parts: 5 goes to the left, and the right has none and is read as
    // 0.
    auto task = NumberAdditionSubtractTweenCorrect::PlayCorrectAsync(owner, false, &scene, {5}, parts);
    RunToEnd(task);
    EXPECT_TRUE(AskedNumber(5));
    EXPECT_TRUE(Asked("common/040_common.ogg"));
    EXPECT_FALSE(Asked("common/041_common.ogg")) << "no equals sign to read";
    EXPECT_EQ(scene.stops, 1);
    EXPECT_FALSE(rightBeforeStop) << "the right number, read as 0, starts after the stop";
    EXPECT_TRUE(Eventually([&] { return AskedNumber(0); }));
}

}  // namespace
}  // namespace MyProject
