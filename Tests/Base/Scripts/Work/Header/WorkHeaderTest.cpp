/*
 * Drives the work header and the leave-work dialog through taps, Back-key presses and stepped
 * frames, and checks what they show, say and open. The fixture writes short voice files, installs
 * a voice player with watchable sources and joins the dialog to the back button. Tests then change
 * the shared fake status, press something, and advance frames and sound together before counting
 * playing sources, calls of the leave action or Back-key entries. Scene changes are caught by
 * small replacement scenes that pass their entry record to a vector owned by the running test.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Scene/IScene.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Speaker/TweenSpeaker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/BackCheckDialog/BackCheckDialog.h"
#include "Base/Scripts/Work/Common/IHasWorkStatus.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Header/WorkHeaderBackButton.h"
#include "Base/Scripts/Work/Header/WorkHeaderProgressBar.h"
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Text/Text.h"
#include "Support/TempFolder.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

// Samples per second, so a sample count of RATE is one second of sound and RATE / 60 = 800 samples
// is one frame's worth.
constexpr int RATE = 48000;

// The task number can be changed after Setup has taken the pointer. Tests do so on purpose: the
// header must ask for the number when it is pressed, not remember the one from Setup.
struct FakeStatus final : IHasWorkStatus {
    MyProject::WorkId WorkId() const override { return MyProject::WorkId("kazu_01"); }
    MyProject::MissionNumber MissionNumber() const override { return MyProject::MissionNumber(3); }
    int CurrentTaskNumber() const override { return task; }
    int task = 1;
};

// Points at a vector local to the running test and is null otherwise. The test must set it back to
// null before that vector goes out of scope, or a later scene would write into a dead object;
// while it is null, records are dropped.
std::vector<std::shared_ptr<MissionSelectSceneData>>* g_missionSelectRecords = nullptr;

// Stands in for mission select: keeps the record it is opened with.
class MissionSelectScene final : public Platform::Component, public ISceneEntry<MissionSelectSceneData> {
public:
    bool IsInitialized() const override { return false; }
    void SetEntryData(std::shared_ptr<MissionSelectSceneData> entryData) override {
        if (g_missionSelectRecords) g_missionSelectRecords->push_back(std::move(entryData));
    }
};

// Same contract as the mission select pointer above: set just before the scene can open, cleared
// right after the steps that open it.
std::vector<std::shared_ptr<WorkSelectSceneData>>* g_workSelectRecords = nullptr;

class WorkSelectScene final : public Platform::Component, public ISceneEntry<WorkSelectSceneData> {
public:
    bool IsInitialized() const override { return false; }
    void SetEntryData(std::shared_ptr<WorkSelectSceneData> entryData) override {
        if (g_workSelectRecords) g_workSelectRecords->push_back(std::move(entryData));
    }
};

// The shipped header and leave-work dialog on a screen canvas, with recorded voices from a folder of
// the test's own and a voice player whose sources the test can watch.
class WorkHeaderTest : public ::testing::Test {
protected:
    // The order matters: the voices are on disk and their folder is a search root before the voice
    // player is installed, and the player is there before the header and dialog are created.
    WorkHeaderTest() {
        AudioTest::WriteWav(voices.Path() / "Audio/Voice/t/title.wav", RATE);           // 1 s
        AudioTest::WriteWav(voices.Path() / "Audio/Voice/t/other.wav", RATE * 2);       // 2 s
        // Half a second long. The file is written as .wav while the tests ask for it as .ogg, so
        // folder and stem are what the two names share; keep them equal when renaming.
        AudioTest::WriteWav(voices.Path() / "Audio/Voice/number_basic/004_number_basic.wav", RATE / 2);
        AudioTest::WriteWav(voices.Path() / "Audio/Voice/common/004_common.wav", RATE * 3);
        Platform::Resources::AddSearchRoot(voices.Path().string());
        // Fills sources with the player's three audio sources, which PlayingCount looks through
        // later.
        AudioTest::InstallVoicePlayer(3, &sources);
        header = screen.Instantiate("Work/Shell/WorkHeader", screen.canvas);
        dialogNode = screen.Instantiate("Work/Shell/BackCheckDialog");
        title = header->GetComponent<WorkHeaderTitleText>();
        bar = header->GetComponent<WorkHeaderProgressBar>();
        back = header->GetComponent<WorkHeaderBackButton>();
        dialog = dialogNode->GetComponent<WorkCommon::BackCheckDialog>();
        // Header and dialog are instantiated separately, so the back button gets its dialog here;
        // the tests that expect a question depend on this link.
        back->m_backCheckDialog = dialog;
        bar->Setup(&status);
        // Counts the requests to stop voices. The callback captures the fixture, so the destructor
        // disposes the subscription before the counter is gone.
        stopSignals = Sorvel::MessageBroker::Add<StopWorkVoiceSignal>([this](const StopWorkVoiceSignal&) { ++stopSignalCount; });
        screen.Step();
    }
    ~WorkHeaderTest() override { stopSignals->Dispose(); }

    void Advance(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.05 s gives 3 frames, 0.1 s gives 6 and 1.5 s
        // gives 90. Without it a product just under a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            // Sound is rendered by hand, one frame's worth before each step, so voice positions
            // and animations move at the same 60 frames a second.
            Platform::AudioSystem::Get().Render(RATE / 60);
            screen.Step();
        }
    }
    int PlayingCount() const {
        int n = 0;
        for (auto* s : sources) n += s->isPlaying() ? 1 : 0;
        return n;
    }
    // A back press through the button, as the child's tap makes it.
    void TapBack() {
        // The button refuses taps until this is switched on, so a tap without it would prove
        // nothing about leaving.
        back->SetRaycastTarget(true);
        screen.Tap(header->Find("Side/BackButton"));
    }

    // Members are built in the order they are declared: the manual output is chosen and the voice
    // folder exists before the screen is made, and both are destroyed after it.
    AudioTest::OutputChoice output{Platform::AudioOutput::Manual};
    TestSupport::TempFolder voices{"myproject-header-voices"};
    DialogTest::DialogScreen screen;
    std::vector<Platform::AudioSource*> sources;
    Node* header = nullptr;
    Node* dialogNode = nullptr;
    WorkHeaderTitleText* title = nullptr;
    WorkHeaderProgressBar* bar = nullptr;
    WorkHeaderBackButton* back = nullptr;
    WorkCommon::BackCheckDialog* dialog = nullptr;
    FakeStatus status;
    std::shared_ptr<Sorvel::IDisposable> stopSignals;
    int stopSignalCount = 0;
};

TEST_F(WorkHeaderTest, TheTitleShowsReadingsAboveKatakanaAndKeepsItsVoices) {
    title->SetTitleText("リンゴを えらんでね", "t/title.wav");
    const std::string shown = title->TitleText()->text();
    for (const char* reading : {"り", "ん", "ご"}) EXPECT_NE(shown.find(reading), std::string::npos) << reading;
    EXPECT_NE(shown.find("リ"), std::string::npos) << "the katakana itself stays";
    EXPECT_NE(shown.find("えらんでね"), std::string::npos);
    // The shown text must differ from the one passed in, because the readings were added to it.
    EXPECT_NE(shown, "リンゴを えらんでね");
    EXPECT_EQ(title->VoiceFileNames(), std::vector<std::string>{"t/title.wav"});
}

TEST_F(WorkHeaderTest, ALongTitleShrinksIntoTheRoomBetweenTheSpeakerAndTheProgressNumber) {
    // Left and right edges on the canvas.
    auto span = [&](const char* path) {
        // Corners 0 and 2 are diagonal opposites, so their x values are the left and right edges.
        // The returned vector is a range, not a point: x is the left edge and y the right one.
        const auto corners = header->Find(path)->Rect()->GetWorldCorners();
        return glm::vec2(corners[0].x, corners[2].x);
    };
    const glm::vec2 area = span("Center/Title");
    EXPECT_GT(area.x, span("Center/Speaker").y) << "clear of the speaker";
    EXPECT_LT(area.y, span("Side/ProgressBar").x) << "clear of the progress bar and its number";
    EXPECT_LT(area.y, span("Side/ProgressBar/Loop/Number1").x);

    title->SetTitleText("ながい ながい だいめいを さいごまで よんで いちばん おおきい リンゴの えを えらんでね", "t/title.wav");
    screen.Step();
    auto* text = header->Find("Center/Title")->GetComponent<Platform::Text>();
    EXPECT_LT(text->fontSize(), 60.0f) << "a long title is set smaller";
    const glm::vec2 drawn = text->GetRenderedValues();
    const glm::vec2 room = header->Find("Center/Title")->Rect()->rect().size();
    // One unit of slack absorbs rounding in the text measurement.
    EXPECT_LE(drawn.x, room.x + 1);
    EXPECT_LE(drawn.y, room.y + 1);
}

TEST_F(WorkHeaderTest, TheSpeakerStopsOtherVoicesFirstAndPulsesOnlyForAVoiceWithALength) {
    // A second voice player, separate from the header's, plays the part of the work whose voice
    // the speaker has to interrupt.
    auto* owner = Node::Create("Work")->AddComponent<Platform::AudioSource>();
    auto work = WorkVoicePlayer::Create(owner);

    screen.Tap(header->Find("Center/Speaker"));
    EXPECT_EQ(stopSignalCount, 1) << "before any title the speaker only tells the voices to stop";
    EXPECT_FALSE(title->IsPlayingHeaderVoice());

    // No such file is in the voices folder, so the length stays unknown and the speaker must not
    // start pulsing.
    title->SetTitleText("まる", "nowhere/000_nowhere.ogg");
    title->SpeechTitleText();
    Advance(0.2f);
    EXPECT_FALSE(title->IsPlayingHeaderVoice()) << "a voice without a length starts no animation";

    auto other = work->PlayAsync("t/other.wav");
    // Waits until the voice has started. It lasts 2 s and hardly any of it is used up, so its end
    // further down can only come from being stopped.
    screen.StepUntilDone(other);
    ASSERT_EQ(PlayingCount(), 1);
    title->SetTitleText("まる", "t/title.wav");
    // Cleared because the tap and the speech above may have raised it; only signals from the next
    // call should count.
    stopSignalCount = 0;
    title->SpeechTitleText();
    EXPECT_GE(stopSignalCount, 1);
    // Checked before any frame passes, so the stop has to happen inside SpeechTitleText itself.
    EXPECT_TRUE(work->Task().IsCompleted()) << "the other voice was stopped as the speech began";
    Advance(0.2f);
    EXPECT_EQ(PlayingCount(), 1) << "only the title plays";
    EXPECT_TRUE(title->IsPlayingHeaderVoice());

    // About 0.2 s into a voice of 1 s, so the silence that follows is not its natural end. The
    // pulse still has most of its second to run, which is why it is expected to be on after 0.05 s
    // and off after another 1.5 s.
    title->SetTitleText("さんかく", "t/title.wav");
    Advance(0.05f);
    EXPECT_EQ(PlayingCount(), 0) << "a new title silences the old voice at once";
    EXPECT_TRUE(title->IsPlayingHeaderVoice()) << "the speaker runs out on its own";
    Advance(1.5f);
    EXPECT_FALSE(title->IsPlayingHeaderVoice());
}

TEST_F(WorkHeaderTest, TappingTheProgressBarSaysTheCurrentTaskNumber) {
    // Task 4 selects the voice whose name begins with 004, the one the constructor wrote.
    status.task = 4;
    bar->CompleteIn();
    screen.Tap(header->Find("Side/ProgressBar"));
    // The voice starts some frames after the tap, so the test waits for it with a limit of 120
    // frames instead of assuming a fixed delay.
    ASSERT_TRUE(screen.engine->RunUntil([&] { return PlayingCount() == 1; }, 120));
    EXPECT_TRUE(VoicePlayer::Instance()->IsLoaded("Audio/Voice/number_basic/004_number_basic.ogg"));
}

TEST_F(WorkHeaderTest, BackInTheFirstTaskLeavesAtOnceEvenWithTheDialogOn) {
    int leaves = 0;
    // The action receives the back button component itself as the place the leave came from.
    back->Setup(true, &status, [&](Platform::Component* from) {
        EXPECT_EQ(from, back);
        ++leaves;
    });
    title->SetTitleText("まる", "t/title.wav");
    title->SpeechTitleText();
    // Only 0.1 s of the 1 s title has played, so the silence checked at the end comes from
    // leaving.
    Advance(0.1f);
    TapBack();
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(dialog->IsOpen());
    Advance(0.05f);
    EXPECT_EQ(PlayingCount(), 0) << "the title voice stops on the way out";
}

TEST_F(WorkHeaderTest, FromTheSecondTaskTheDialogAsksFirstAndCanBeAskedAgain) {
    int leaves = 0;
    back->Setup(true, &status, [&](Platform::Component*) { ++leaves; });
    // Changed after Setup: the dialog opens only if the button reads the task number at the moment
    // of the press.
    status.task = 2;
    TapBack();
    EXPECT_TRUE(dialog->IsOpen());
    screen.Settle();
    EXPECT_TRUE(dialogNode->ActiveSelf());
    EXPECT_EQ(leaves, 0);

    screen.Tap(dialogNode->Find("Window/StayButton"));
    screen.Settle();
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialogNode->ActiveSelf()) << "staying closes the dialog";
    EXPECT_EQ(leaves, 0) << "the work goes on";

    // Staying closed the dialog and must have given the Back key back to the header, so this press
    // asks the question a second time.
    screen.PressBack();
    EXPECT_TRUE(dialog->IsOpen()) << "the Back key is the back button's again";
    screen.Settle();
    // The same key now reaches the dialog. Settling first is needed, since input during the
    // opening animation is refused.
    screen.PressBack();  // the leave button, while the question waits
    screen.Step();
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(dialogNode->ActiveSelf()) << "leaving keeps the dialog up while the scene changes";
}

TEST_F(WorkHeaderTest, WithTheDialogOffBackLeavesInAnyTask) {
    int leaves = 0;
    // The first argument switches the question off; with it on, task 5 would open the dialog
    // instead of leaving.
    back->Setup(false, &status, [&](Platform::Component*) { ++leaves; });
    status.task = 5;
    TapBack();
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(WorkHeaderTest, TheBackButtonTakesNoTapsUntilTheHostSwitchesThemOn) {
    int leaves = 0;
    back->Setup(false, &status, [&](Platform::Component*) { ++leaves; });
    // Taps the node directly, because TapBack would switch the button on first and hide what is
    // tested.
    screen.Tap(header->Find("Side/BackButton"));
    EXPECT_EQ(leaves, 0);
    EXPECT_EQ(AndroidBackKey::Count(), 1) << "already on the Back-key stack";
    screen.PressBack();
    EXPECT_EQ(leaves, 0) << "the Back key is refused while the button takes no taps";
    EXPECT_EQ(AndroidBackKey::Count(), 1);
}

TEST_F(WorkHeaderTest, WithoutABackActionMissionSelectOpensOnTheSameWorkAndMission) {
    std::vector<std::shared_ptr<MissionSelectSceneData>> records;
    // Set before the press and cleared after the 60 steps in which the scene opens, so the pointer
    // never outlives records.
    g_missionSelectRecords = &records;
    // Registers a builder under the name the header opens, so the scene change creates the
    // recording component.
    screen.engine->Scenes().Register("MissionSelectScene", [](Platform::Scene&) { Node::Create("MissionSelect")->AddComponent<MissionSelectScene>(); });
    // With no action given, the button falls back to opening mission select.
    back->Setup(true, &status, nullptr);
    TapBack();
    screen.Step(60);
    g_missionSelectRecords = nullptr;
    // An ASSERT rather than an EXPECT, since the next line reads element 0.
    ASSERT_EQ(records.size(), 1u);
    const MissionSelectSceneData& record = *records[0];
    EXPECT_EQ(record.WorkId().Value(), "kazu_01");
    ASSERT_TRUE(record.BackMissionNumber().has_value());
    EXPECT_EQ(record.BackMissionNumber()->Value(), 3) << "back to the mission that was being played";
    EXPECT_TRUE(record.IsSkipSpeechWorkName());
    EXPECT_TRUE(record.IsSkipTween());
    EXPECT_TRUE(static_cast<bool>(record.OnBack()));
    EXPECT_FALSE(record.IsClearMission()) << "nothing was cleared";
    EXPECT_EQ(record.PlayerData(), nullptr);

    // This vector hides the fixture's back button for the rest of the test; in this scope back is
    // the list of work select records.
    std::vector<std::shared_ptr<WorkSelectSceneData>> back;
    g_workSelectRecords = &back;
    screen.engine->Scenes().Register("WorkSelectScene", [](Platform::Scene&) { Node::Create("WorkSelect")->AddComponent<WorkSelectScene>(); });
    // OnBack() returns the stored callback and the second pair of parentheses calls it. The record
    // is still alive because records shares its ownership.
    record.OnBack()();
    screen.Step(60);
    g_workSelectRecords = nullptr;
    ASSERT_EQ(back.size(), 1u) << "mission select's own Back opens work select";
    EXPECT_EQ(back[0]->WorkId.Value(), "kazu_01");
    EXPECT_FALSE(back[0]->IsReset);
    EXPECT_FALSE(back[0]->IsBackFromWorkSearchScene);
}

// The dialog on its own: the question is spoken while it waits and stops with the answer.
TEST_F(WorkHeaderTest, TheDialogSpeaksItsQuestionAndStopsItWhenTheChildLeaves) {
    auto open = dialog->OpenAsync();
    screen.Settle();
    Advance(0.1f);
    // The question lasts 3 s, so 0.1 s in it must be heard, and the silence after the answer
    // cannot be its natural end.
    EXPECT_EQ(PlayingCount(), 1);
    EXPECT_TRUE(VoicePlayer::Instance()->IsLoaded("Audio/Voice/common/004_common.ogg"));
    screen.Tap(dialogNode->Find("Window/LeaveButton"));
    EXPECT_EQ(open.Status(), TaskStatus::Succeeded);
    // True means leave and false means stay, as the stay test below shows.
    EXPECT_TRUE(open.GetResult());
    Advance(0.05f);
    EXPECT_EQ(PlayingCount(), 0) << "leaving before the question has ended stops it";
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(AndroidBackKey::Count(), 1) << "only the header's own entry is left";
}

TEST_F(WorkHeaderTest, ATapDuringTheOpeningAnswersNothing) {
    auto open = dialog->OpenAsync();
    // A single step leaves the dialog in the middle of its opening; the same tap is repeated after
    // Settle, when it does answer.
    screen.Step();
    screen.Tap(dialogNode->Find("Window/StayButton"));
    EXPECT_FALSE(open.IsCompleted()) << "taps are blocked while the dialog animates in";
    screen.Settle();
    screen.Tap(dialogNode->Find("Window/StayButton"));
    screen.Settle();
    EXPECT_EQ(open.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(open.GetResult());
}

// In an automatic-play run the question answers itself "leave" once the dialog has opened and started
// its voice: nobody taps, the dialog stays up for the scene change and the voice stops with the answer.
TEST_F(WorkHeaderTest, InAnAutomaticPlayRunTheDialogLeavesByItselfOnceOpen) {
    // Switched on before the press, so the dialog already belongs to an automatic run when it
    // opens.
    WorkAgingTest::Set({WorkAgingSceneType::ALL, 1, 1.0});
    int leaves = 0;
    back->Setup(true, &status, [&](Platform::Component*) { ++leaves; });
    status.task = 2;
    TapBack();
    EXPECT_TRUE(dialog->IsOpen());
    screen.Step();
    // One step after the press the opening is still running, so an answer this early would mean
    // that the dialog did not wait for it.
    EXPECT_EQ(leaves, 0) << "not before the dialog has animated in";
    screen.Settle();
    Advance(0.1f);
    EXPECT_EQ(leaves, 1);
    // Once the answer has stopped the voice, PlayingCount can no longer show that it began; the
    // loaded clip is the remaining trace.
    EXPECT_TRUE(VoicePlayer::Instance()->IsLoaded("Audio/Voice/common/004_common.ogg")) << "the question was started";
    EXPECT_EQ(PlayingCount(), 0) << "and stops with the answer";
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_TRUE(dialogNode->ActiveSelf()) << "leaving keeps the dialog up while the scene changes";
    EXPECT_EQ(AndroidBackKey::Count(), 1) << "only the header's own entry is left";
}

}  // namespace
}  // namespace MyProject
