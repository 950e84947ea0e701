// The listen button on the engine's fixed clock with recorded voices: the pauses of the first
// listening, the one reveal, restarts, and what a cut-off run puts back.
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/SaveData/OptionSaveDataManager.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkHeaderTitleText.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"
#include "Tests/Base/Scripts/System/SaveData/SaveDataTestSupport.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"

namespace MyProject {
namespace {

using Platform::Node;

constexpr int RATE = 48000;
// Audio samples in one frame at 60 frames a second: 48000 / 60 = 800.
constexpr int FRAME_SAMPLES = RATE / 60;

// The title voice speaks until a work voice tells it to stop, as the host's does.
class Title final : public IWorkHeaderTitleText {
public:
    // A test sets this to make the title speak; either stop method clears it, so reading it after
    // a press shows whether the title was cut.
    bool speaking = false;
    bool IsPlayingHeaderVoice() const override { return speaking; }
    void SetTitleText(const std::string&, const std::string&) override {}
    void SetTitleText(const std::string&, const std::vector<std::string>&) override {}
    void SpeechTitleText() override {}
    void StopSpeechTitleText() override { speaking = false; }
    void StopSpeechTitleText(bool) override { speaking = false; }
};

// The host handed to Setup. It supplies a work area and the title above; the remaining calls do
// nothing, and Answer finishes without running the callback it is given.
class Host final : public IWorkMixScene {
public:
    MyProject::WorkArea& WorkArea() override { return m_area; }
    MyProject::WorkInputModule* WorkInputModule() override { return nullptr; }
    IWorkHeaderTitleText& WorkHeaderTitleText() override { return title; }
    void Miss() override {}
    Platform::Task<> Answer(bool, std::function<Platform::Task<>()>) override { co_return; }
    Platform::Task<> OpenChildCloseDialog(const std::string&) override { co_return; }
    Platform::Task<> PlayTweenLightBulbAsync() override { co_return; }
    void Stop() override {}

    Title title;

private:
    MyProject::WorkArea m_area{nullptr, [] { return Platform::Rect{0, 0, 8, 4}; }};
};

// All the components sit on one node, which is why the helpers below can reach the click, the tint
// and the collider from the button's own node.
constexpr const char* kButton = R"({"name": "ListenButton", "components": [
    {"type": "SpriteRenderer"},
    {"type": "BoxCollider2D", "m_size": [1, 1]},
    {"type": "ButtonEvent"},
    {"type": "WorkVoicePlayerComponent"},
    {"type": "ListenButton", "m_button": {"node": "", "component": "ButtonEvent"},
     "m_workVoicePlayer": {"node": "", "component": "WorkVoicePlayerComponent"}}]})";

// Sets up voice and music players, a one-second voice file and a host, then lets the tests drive
// sound and frames together through Step. Buttons are made by each test with MakeButton and need
// Setup before they are pressed.
class ListenButtonTest : public ::testing::Test {
protected:
    ListenButtonTest() {
        AudioTest::WriteWav(resources.Path() / "Audio/Voice/t/question.wav", RATE);  // 1 s
        Platform::Node* global = AudioTest::InstallVoicePlayer(3)->GetNode();
        auto* bgm = global->AddComponent<BgmPlayer>();
        BgmPlayer::SetInstance(global, bgm);
        // Half volume, so Music() reads 0.5 when nothing lowers it and 0.5 * 0.45 = 0.225 while a
        // voice plays.
        OptionSaveDataManager::SaveBgmVolume(50);
        // The title is silenced by message, not by a direct call from the button, so without this
        // subscription it would go on speaking after a press.
        titleStops = Sorvel::MessageBroker::Add<StopWorkVoiceSignal>([this](const StopWorkVoiceSignal&) {
            host.title.StopSpeechTitleText();
        });
    }
    // The handler holds a pointer to this fixture, so it must leave the broker before the fixture
    // is gone.
    ~ListenButtonTest() override { titleStops->Dispose(); }

    ListenButton* MakeButton() {
        Node* node = Platform::Instantiate(*Platform::Template::Parse(kButton, "ListenButton"));
        return node->GetComponent<ListenButton>();
    }
    static bool Press(ListenButton* button) { return button->GetNode()->GetComponent<ButtonEvent>()->Click(); }
    // Compares red, green and blue exactly and leaves alpha out, so a change of opacity alone does
    // not count as losing the tint.
    static bool IsGreen(ListenButton* button) {
        Platform::Color c = button->GetNode()->GetComponent<Platform::SpriteRenderer>()->GetColor();
        return c.r == ListenButton::LISTEN_COLOR.r && c.g == ListenButton::LISTEN_COLOR.g && c.b == ListenButton::LISTEN_COLOR.b;
    }
    // A button is blocked by switching its collider off, so the collider's state stands for
    // whether a press can land.
    static bool Pressable(ListenButton* button) { return button->GetNode()->GetComponent<Platform::BoxCollider2D>()->Enabled(); }
    static float Music() { return BgmPlayer::Instance()->OptionVolume(); }
    // Audio and frames together; returns the frames taken until `done`, or -1.
    int FramesUntil(const std::function<bool()>& done, int limit = 300) {
        // The condition is tested before each step, so one that already holds gives 0. The default
        // limit of 300 frames is 5 s, and a condition first met by the last step still gives -1.
        for (int f = 0; f < limit; ++f) {
            if (done()) return f;
            Step(1);
        }
        return -1;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Sound first, then the frame, by equal amounts of time, so the engine sees the voice
            // position of the same moment. A one-second voice therefore lasts 60 steps.
            Platform::AudioSystem::Get().Render(FRAME_SAMPLES);
            engine.Step();
        }
    }

    // Members are built from top to bottom and destroyed in reverse, so the output choice and the
    // data folder are in place before the engine starts, and the host outlives the engine.
    AudioTest::OutputChoice output{Platform::AudioOutput::Manual};
    SaveDataTest::DataFolder data;
    Host host;
    Platform::Engine engine;
    AudioTest::TempResources resources{"listenbutton"};
    std::shared_ptr<Sorvel::IDisposable> titleStops;
};

TEST_F(ListenButtonTest, TheFirstListeningPausesAroundACutTitleThenRevealsOnce) {
    // revealAfter adds up the stages: 0.25 s of pause after a cut title, 1 s of voice and 0.5 s
    // before the reveal. That is 1.75 s, or 105 frames, with the title speaking and 1.5 s, or 90
    // frames, without.
    struct Case { bool titleSpeaking; float revealAfter; };
    for (const Case& c : {Case{true, 0.25f + 1.0f + 0.5f}, Case{false, 1.0f + 0.5f}}) {
        ListenButton* button = MakeButton();
        int reveals = 0;
        button->Setup(&host, "t/question.wav", [&] { ++reveals; });
        // Must come before the press, which is where the button finds out whether it cuts a title.
        host.title.speaking = c.titleSpeaking;
        ASSERT_TRUE(Press(button));
        EXPECT_FALSE(host.title.speaking) << "the press silences the title";
        EXPECT_TRUE(IsGreen(button));
        EXPECT_FALSE(Pressable(button)) << "a first listening cannot be pressed again";
        EXPECT_FLOAT_EQ(Music(), 0.5f * 0.45f);
        // A timeout gives -1, which is far outside the 0.1 s tolerance and so fails the check
        // below too.
        int frames = FramesUntil([&] { return reveals > 0; });
        // Loading and seeing the end take a few frames.
        EXPECT_NEAR(frames / 60.0f, c.revealAfter, 0.1f) << "title speaking " << c.titleSpeaking;
        // Two more frames let the run put the tint, collider and music back, and would show a
        // second reveal.
        Step(2);
        EXPECT_EQ(reveals, 1);
        EXPECT_TRUE(button->IsListen());
        EXPECT_FALSE(IsGreen(button));
        EXPECT_TRUE(Pressable(button));
        EXPECT_FLOAT_EQ(Music(), 0.5f);
        Platform::Destroy(button->GetNode());
        Step(1);
    }
}

TEST_F(ListenButtonTest, AHeardButtonPlaysAtOnceRestartsOnAPressAndRevealsNoMore) {
    ListenButton* button = MakeButton();
    int reveals = 0;
    button->Setup(&host, std::vector<std::string>{"t/question.wav"}, [&] { ++reveals; });
    // A full first listening, needed so that the presses below count as later ones.
    Press(button);
    ASSERT_GE(FramesUntil([&] { return reveals > 0; }), 0);
    Step(2);

    host.title.speaking = true;
    ASSERT_TRUE(Press(button));
    EXPECT_TRUE(Pressable(button)) << "later listenings stay pressable";
    Step(30);
    ASSERT_TRUE(Press(button)) << "restart half-way";
    // The old run ends while the new one is already going, so its clean-up must not take away the
    // green tint or raise the music that now belong to the new run.
    EXPECT_TRUE(IsGreen(button)) << "the cut run does not undo the new run's tint";
    EXPECT_FLOAT_EQ(Music(), 0.5f * 0.45f);
    // Counted from the second press: about 60 frames means the voice began again. Carrying on from
    // half-way would take about 30, and a first listening's closing pause would bring it to about
    // 90.
    int frames = FramesUntil([&] { return !IsGreen(button); });
    EXPECT_NEAR(frames / 60.0f, 1.0f, 0.1f) << "no pauses, the whole voice from the start";
    EXPECT_EQ(reveals, 1);
    EXPECT_FLOAT_EQ(Music(), 0.5f);
}

TEST_F(ListenButtonTest, AVoiceStoppedFromElsewhereLeavesTheButtonUnheard) {
    ListenButton* button = MakeButton();
    int reveals = 0;
    button->Setup(&host, "t/question.wav", [&] { ++reveals; });
    Press(button);
    Step(30);
    // The start of a drag stops the voice. Half a second into the run, the one-second voice is
    // still playing.
    Sorvel::MessageBroker::Send(BeginDragSignal{});
    Step(2);
    EXPECT_FALSE(IsGreen(button));
    EXPECT_TRUE(Pressable(button));
    EXPECT_FLOAT_EQ(Music(), 0.5f);
    // Together with the 32 frames before, this goes well past the 90 an uncut run needs, so a
    // reveal still pending would have happened.
    Step(90);
    EXPECT_EQ(reveals, 0);
    EXPECT_FALSE(button->IsListen());

    ASSERT_TRUE(Press(button));
    EXPECT_FALSE(Pressable(button)) << "the next press is a first listening again";
    EXPECT_GE(FramesUntil([&] { return reveals > 0; }), 0);
}

TEST_F(ListenButtonTest, ARowRevealsOnlyTheComponentOfTheButtonHeard) {
    std::vector<ListenButton*> buttons{MakeButton(), MakeButton(), MakeButton()};
    std::vector<const Platform::Component*> choices;
    std::vector<Node*> choiceNodes;
    for (int i = 0; i < 3; ++i) {
        Node* node = Node::Create("Choice");
        // Starts at zero scale so that a reveal shows as growth to 1, while the choices of unheard
        // buttons stay at 0.
        node->SetLocalScale({0, 0, 0});
        choices.push_back(node->AddComponent<TweenScaleOneShot0To1>());
        choiceNodes.push_back(node);
    }
    // Buttons and choices are matched by index. The list has four voice names for three buttons,
    // so the row must also work with a name to spare.
    ListenButtonExtensionMethods::Setup(buttons, &host, std::vector<std::string>(4, "t/question.wav"), choices);
    Press(buttons[1]);
    ASSERT_GE(FramesUntil([&] { return buttons[1]->IsListen(); }), 0);
    // IsListen can turn true before the choice has finished growing; these 40 frames give the
    // tween time to reach full scale.
    Step(40);
    EXPECT_FLOAT_EQ(choiceNodes[1]->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(choiceNodes[0]->LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(choiceNodes[2]->LocalScale().x, 0.0f);

    std::vector<int> heard;
    // Sets the same buttons up again, now with a list of voices each and one shared callback that
    // receives the index of the button heard. Pressing the third must report 2 and nothing else.
    ListenButtonExtensionMethods::Setup(buttons, &host, std::vector<std::vector<std::string>>(3, {"t/question.wav"}),
                                        [&](int i) { heard.push_back(i); });
    Press(buttons[2]);
    ASSERT_GE(FramesUntil([&] { return !heard.empty(); }), 0);
    EXPECT_EQ(heard, std::vector<int>{2});
}

TEST_F(ListenButtonTest, DestroyingTheButtonMidRunBringsTheMusicBackWithoutAReveal) {
    ListenButton* button = MakeButton();
    int reveals = 0;
    button->Setup(&host, "t/question.wav", [&] { ++reveals; });
    Press(button);
    Step(20);
    Platform::Destroy(button->GetNode());
    // Two seconds, longer than the 1.5 s a whole first listening takes, so a run that outlived its
    // button would have revealed by now. The music can still be read because its player sits on
    // another node.
    Step(120);
    EXPECT_EQ(reveals, 0);
    EXPECT_FLOAT_EQ(Music(), 0.5f);
}

}  // namespace
}  // namespace MyProject
