#include "Base/Scenes/MissionSelectScene/Scripts/MissionSelectScene.h"
#include <gtest/gtest.h>
#include "Platform/UI/RectMask2D.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Support/ScreenBoxes.h"
#include "Platform/Render/Screen.h"
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/MissionSelectScene/Scripts/UI/MissionButton.h"
#include "Base/Scenes/MissionSelectScene/Scripts/UI/PlayCountLimitDialog.h"
#include "Base/Scripts/UI/WorkDetail/WorkPlayCountPanel.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/Scene/Common/WorkSceneData/WorkSceneData.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Base/Scripts/UI/Icon/SealIcon.h"
#include "Base/Scripts/UI/Navigation/TweenNumberScaleLoop.h"
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Platform/Render/Sprite.h"
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"
#include "Tests/Base/Scripts/UI/SealSelect/SealDialogTestSupport.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkPlayLog.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IWorkPlayCount.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/MissionSelectScene/MissionSelectTestSupport.h"
#include "Tests/Base/Scenes/TitleScene/TitleSceneTestSupport.h"
#include "Tests/Base/Scripts/UI/Common/OnScreen.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject::MissionSelectTest {
namespace {

using TitleTest::Catcher;
using TitleTest::StandIn;

constexpr const char* WORK_ID = "select_hiragana_1";

// A test fetches this component back from its node and passes it as the host when it calls the
// record's callbacks.
class WorkMixScene final : public StandIn<WorkSceneData> {};
class WorkSelectScene final : public StandIn<WorkSelectSceneData> {};

// The shipped mission select over the real account layer with one child; the work scene and work select
// are stand-ins that keep the records they were handed.
class MissionSelectFixture : public ::testing::Test {
protected:
    MissionSelectFixture() {
        TextTable::Install(TextTable::LoadFromResources());
        AppStartup::RunBeforeFirstScene();
        // The builder is made once and kept inside the lambda, so each load of the scene reuses
        // it.
        engine.Scenes().Register("MissionSelectScene",
                                 [build = Platform::SceneFileBuilder(Platform::Resources::Templates(), "Scenes/MissionSelectScene")](Platform::Scene& scene) {
                                     // Comes before the build, so the scene's own nodes are made
                                     // with the creator already present.
                                     Platform::Node::Create("GlobalInstanceCreator")->AddComponent<GlobalInstanceCreator>();
                                     build(scene);
                                 });
        engine.Scenes().Register("WorkMixScene", [this](Platform::Scene&) { Platform::Node::Create("WorkMixScene")->AddComponent<WorkMixScene>()->catcher = &work; });
        engine.Scenes().Register("WorkSelectScene",
                                 [this](Platform::Scene&) { Platform::Node::Create("WorkSelectScene")->AddComponent<WorkSelectScene>()->catcher = &workSelect; });
        // Replaces the voice of the seal dialog with one that completes at once with an empty
        // handle, so the seal choice does not wait for a sound.
        SealSelectDialog::OnPlayVoiceAsync = [](const SealSelectDialog*) -> Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> {
            co_return Sorvel::StoppableAudioHandle::Empty();
        };
        // The order matters: the child is added to the signed-in account, and only then can the
        // players be loaded. With a single child, the first player loaded is that one.
        layer.SignIn();
        childId = layer.AddChild("はな");
        auto owner = Platform::Node::Create("Asker")->AddComponent<FacadeTest::Owner>();
        child = UserDataTest::Done(UserDataManagerWrapper::GetUser()->LoadPlayersAsync(owner)).front();
        SceneInitializer::IsInitialized = true;
    }

    MissionSelectScene* Scene() const { return FindMissionSelect(); }
    // Opens mission select with the record and steps until it has finished its start.
    bool Open(std::shared_ptr<MissionSelectSceneData> record) {
        // Loading alone does not finish the scene's start, so the result of the wait is passed on.
        // False means it did not start in time.
        SceneBaseLoader::Load(std::move(record));
        return UntilStarted();
    }
    bool UntilStarted() { return RunUntilStarted(engine); }
    // Names no cleared mission, so the scene opens without a seal choice for one. Each call makes
    // a new record, so two openings in one test share none.
    std::shared_ptr<MissionSelectSceneData> Fresh() const {
        return std::make_shared<MissionSelectSceneData>(child, WorkId(WORK_ID), "", std::vector<std::shared_ptr<MissionData>>{}, nullptr, true,
                                                        std::vector<const WorkData*>{});
    }
    // Does not check for a missing scene, so it may be called only after Open or UntilStarted has
    // returned true. The buttons belong to the scene now open and have to be fetched again after a
    // reload.
    std::vector<MissionButton*> Buttons() const { return Scene()->ButtonArray()->Buttons(); }
    // Null while the dialog's node cannot be found, for example between two scenes. Callers that
    // wait for it have to test for that.
    SealSelectDialog* SealDialog() const {
        Platform::Node* node = Platform::UITestInput::Find("Canvas/Dialogs/SealSelectDialog");
        return node ? node->GetComponent<SealSelectDialog>() : nullptr;
    }
    // Waits for the seal choice of mission `number`, touches the seal at that place of the offer and
    // waits until the mission holds a seal.
    bool PickSeal(int number, size_t place) {
        // The conditions go from the dialog to the scene and test for null on the way, since the
        // scene may still be loading when the wait begins.
        if (!engine.RunUntil([&] { return SealDialog() && SealDialog()->IsOpen() && Scene(); }, TestSupport::kWorkerWaitFrames)) return false;
        engine.Step(60);  // past the opening
        // `place` counts from 0 and `number` from 1, so PickSeal(2, 0) taps the first seal offered
        // and then waits for MissionDatas()[1] to hold an id above 0.
        Platform::UITestInput::Tap(SealDialog()->Buttons()[place]->GetNode());
        return engine.RunUntil([&] { return Scene() && Scene()->MissionDatas()[static_cast<size_t>(number - 1)]->SealId() > 0; }, TestSupport::kWorkerWaitFrames);
    }
    // Goes through m_layer and not through the `layer` reference, so after Restart it reads from
    // the new account layer.
    std::shared_ptr<IPlayer> Store() { return m_layer->Child(childId); }
    // The two lists go together by position: one work id and its number of finished missions.
    void SetProgress(int progress) { UserDataTest::Done(Store()->CompleteSelectionWorkForDebug({WORK_ID}, {progress})); }

    // A new engine and account layer over the same stores, as when the app starts again.
    void Restart() {
        // The path is read before the layer is moved away. Afterwards `engine` refers to an engine
        // that is gone and the scene went with it, so a test may go on only with Store().
        std::filesystem::path stores = m_layer->StoreFolder();
        m_keptStores = std::move(m_layer);
        // Reset on its own line, because assigning the new engine directly would construct it
        // while the old one still exists.
        m_engine.reset();
        m_engine = std::make_unique<Platform::Engine>();
        m_layer = std::make_unique<FacadeTest::AccountLayer>(stores);
        // An exception ends the whole test, whereas a failed ASSERT in a helper would only return
        // from the helper.
        if (!UserDataTest::Done(m_layer->Manager().Initialize(false))) throw std::runtime_error("the account layer did not start again");
    }

    // Members are made in this order and destroyed in reverse, so the resources and the data
    // folder are there before the engine and the account layer and go after them.
    TitleTest::ResourcesScope resources;
    SaveDataTest::DataFolder data;
    std::unique_ptr<Platform::Engine> m_engine = std::make_unique<Platform::Engine>();
    std::unique_ptr<FacadeTest::AccountLayer> m_layer = std::make_unique<FacadeTest::AccountLayer>();
    // The first layer's folder outlives it; its stores are what the restart reads.
    std::unique_ptr<FacadeTest::AccountLayer> m_keptStores;
    // Both references are bound once, to the first engine and layer, and must stay below the
    // pointers they are taken from. They do not follow Restart.
    Platform::Engine& engine = *m_engine;
    FacadeTest::AccountLayer& layer = *m_layer;
    Catcher<WorkSceneData> work;
    Catcher<WorkSelectSceneData> workSelect;
    std::string childId;
    std::shared_ptr<PlayerData> child;
};

struct ProgressCase {
    int progress;
    int selectable;  // missions 1..selectable can be tapped
    int pulse;       // index of the pulsing button, -1 for none
    bool finished;
};

// Each case on a child of its own: the child keeps the missions it has loaded.
class MissionSelectProgress : public MissionSelectFixture, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(MissionSelectProgress, TheButtonsFollowTheWorksProgress) {
    const ProgressCase& c = GetParam();
    SetProgress(c.progress);
    ASSERT_TRUE(Open(Fresh()));
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // i counts from 0 and missions from 1. With progress 3, four missions can be tapped: the
        // three finished ones and the next, at index 3, which is also the one that pulses.
        EXPECT_EQ(buttons[i]->IsSelectable(), i < c.selectable) << "mission " << i + 1;
        // A pulse of -1 equals no index, so in the finished case each of the ten loops must be
        // still.
        EXPECT_EQ(buttons[i]->NumberScaleLoop()->IsPlaying(), i == c.pulse) << "mission " << i + 1;
    }
    // A node that cannot be found counts as not shown, so one helper serves both the cases that
    // expect a part and those that do not.
    auto active = [](const char* path) {
        Platform::Node* node = Platform::UITestInput::Find(path);
        return node && node->ActiveInHierarchy();
    };
    EXPECT_EQ(active("Canvas/SealResetButton"), c.finished);
    EXPECT_EQ(active("Canvas/Header/IconAnchor/Medal"), c.finished) << "the medal button of a finished work";
    EXPECT_EQ(active("Canvas/Header/IconAnchor/Level"), !c.finished);
}

// The two ends and a middle: nothing finished, some finished, and all ten finished, where no next
// mission is left to pulse.
INSTANTIATE_TEST_SUITE_P(Progress, MissionSelectProgress,
                         ::testing::Values(ProgressCase{0, 1, 0, false}, ProgressCase{3, 4, 3, false}, ProgressCase{10, 10, -1, true}));

// Every work's name as the header shows it, at both 16:9 sizes: on the screen and clear of the back
// button, the time left and the child's icon.
TEST_F(MissionSelectFixture, EveryWorkNameFitsTheHeaderBetweenItsButtons) {
    for (const TestSupport::WindowSize size : TestSupport::kSixteenByNine) {
        SCOPED_TRACE(size.width);
        // Set before the scene opens, so that it is laid out for this size from the start. The
        // second size opens the scene again, which is why the nodes are looked up inside the loop.
        Platform::Screen::SetSize(size.width, size.height);
        ASSERT_TRUE(Open(Fresh()));
        engine.Step(30);
        Platform::Node* nameNode = Platform::UITestInput::Find("Canvas/Header/WorkNameButton/WorkName");
        ASSERT_NE(nameNode, nullptr);
        auto* name = nameNode->GetComponent<WorkNameText>();
        ASSERT_NE(name, nullptr);
        std::vector<std::pair<std::string, TestSupport::ScreenBox>> beside;
        for (const char* path : {"Canvas/Header/BackButton", "Canvas/Header/PlayTime", "Canvas/Header/PlayerIcon"}) {
            Platform::Node* node = Platform::UITestInput::Find(path);
            ASSERT_NE(node, nullptr) << path;
            // Measured once per size, since the loop below changes only the name.
            beside.emplace_back(path, TestSupport::BoxOf(node));
        }
        const TestSupport::ScreenBox screen = size.Whole();
        int names = 0;
        for (const WorkMaster& work : WorkMasterTable::All()) {
            name->Setup(work, true);
            // No engine step runs between two names, so the glyphs are rebuilt here for GlyphBox
            // to measure this name.
            name->ForceMeshUpdate();
            const TestSupport::ScreenBox title = TestSupport::GlyphBox(nameNode);
            ASSERT_FALSE(title.IsEmpty()) << work.WorkId().Value();
            EXPECT_TRUE(screen.Holds(title)) << work.WorkId().Value() << ": " << title << " leaves the screen";
            for (const auto& [what, box] : beside) EXPECT_FALSE(title.Overlaps(box)) << work.WorkId().Value() << ": " << title << " runs into " << what << " " << box;
            ++names;
        }
        // Keeps the test from passing on an empty or nearly empty table, for which the loop would
        // check next to nothing.
        EXPECT_GT(names, 100);
    }
}

TEST_F(MissionSelectFixture, AClearedMissionIsStoredSealedAndOpensTheNextOne) {
    ASSERT_TRUE(Open(Fresh()));
    // Mission 1 is the only one open on a fresh work, so it is the one tapped.
    Platform::UITestInput::Tap(Buttons()[0]->Button()->GetNode());
    ASSERT_TRUE(engine.RunUntil([&] { return !work.records.empty(); }, TestSupport::kWorkerWaitFrames)) << "the work opens";
    const std::shared_ptr<WorkSceneData> record = work.Last();
    EXPECT_EQ(record->WorkId.Value(), WORK_ID);
    EXPECT_EQ(record->MissionNumber, MissionNumber(1));
    EXPECT_TRUE(record->IsEnableBackCheckDialog);
    // The test plays the work's part below by calling these itself, so they must be set.
    ASSERT_TRUE(record->OnAddPlayLogAsync && record->OnClickClearButton && record->OnClickBackButton);

    // The work host: the play log when the last task is answered, then the clear.
    Platform::Component* host = Platform::UITestInput::Find("WorkMixScene")->GetComponent<WorkMixScene>();
    auto playLog = record->OnAddPlayLogAsync(host, WorkResult::AllCorrect);
    // The log is finished before the clear is reported, because the seal chosen afterwards has to
    // reach that log, as the check on logs[0] shows.
    ASSERT_TRUE(engine.RunUntil([&] { return playLog.IsCompleted(); }, TestSupport::kWorkerWaitFrames));
    playLog.GetResult();
    record->OnClickClearButton(host);

    ASSERT_TRUE(PickSeal(1, 0)) << "the seal choice for the cleared mission";
    // Mission select was opened again after the work, so its start is waited for once more before
    // the buttons are read.
    ASSERT_TRUE(UntilStarted());
    const int seal = MyProjectConst::DefaultSealIds()[0];
    EXPECT_EQ(Scene()->MissionDatas()[0]->SealId(), seal);
    EXPECT_TRUE(Buttons()[1]->IsSelectable()) << "mission 2 opens";
    EXPECT_TRUE(Buttons()[1]->NumberScaleLoop()->IsPlaying());

    // Read from the store and not from the scene, to show that the clear was written and not
    // merely displayed.
    const auto stored = UserDataTest::Done(Store()->LoadSelectionWorkRecord(WORK_ID));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->Completes()[0]);
    EXPECT_EQ(stored->Seals()[0], seal);
    const auto logs = UserDataTest::Done(Store()->LoadSelectionWorkPlayLog());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->MissionNumber(), 1);
    EXPECT_EQ(logs[0]->SealId(), seal) << "the chosen seal reaches the clear's play log";
    // The counts are kept by day. Adding up all days gives the total without the test having to
    // know today's date.
    int count = 0;
    for (const auto& [day, c] : UserDataTest::Done(Store()->LoadWorkPlayCounts())) count += c->Count();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(child->LatestWorkId(), WORK_ID);

    // From here on only Store() is used, and it now answers from a new layer over the same folder.
    Restart();
    const auto again = UserDataTest::Done(Store()->LoadSelectionWorkRecord(WORK_ID));
    ASSERT_TRUE(again) << "the record survives a restart";
    EXPECT_TRUE(again->Completes()[0]);
    EXPECT_EQ(again->Seals()[0], seal);
    const auto logsAgain = UserDataTest::Done(Store()->LoadSelectionWorkPlayLog());
    ASSERT_EQ(logsAgain.size(), 1u);
    EXPECT_EQ(logsAgain[0]->SealId(), seal);
    int countAgain = 0;
    for (const auto& [day, c] : UserDataTest::Done(Store()->LoadWorkPlayCounts())) countAgain += c->Count();
    EXPECT_EQ(countAgain, 1) << "today's count survives too";
}

TEST_F(MissionSelectFixture, ASealPickedForAWaitingMissionStaysOutOfTheClearsPlayLog) {
    // Mission 1 was cleared earlier without a seal; mission 2 has just been cleared.
    SetProgress(2);
    auto missions = UserDataTest::Done(child->GetOrLoadMissionDataArrayAsync(Platform::Node::Create("Owner")->AddComponent<FacadeTest::Owner>(), WorkId(WORK_ID)));
    auto owner = Platform::Node::Create("Owner2")->AddComponent<FacadeTest::Owner>();
    // Takes the seals away again: -1 stands for none, so both finished missions are left waiting
    // for a choice.
    ASSERT_TRUE(UserDataTest::Done(missions[0]->UpdateSelectionWorkMissionSeal(owner, -1)));
    ASSERT_TRUE(UserDataTest::Done(missions[1]->UpdateSelectionWorkMissionSeal(owner, -1)));
    // A list and not a single value, so that a second call of the callback would show.
    std::vector<int> written;
    // Names mission 2 as the one just cleared. The callback at the end is the way a chosen seal
    // reaches that clear's play log.
    SceneBaseLoader::Load(std::make_shared<MissionSelectSceneData>(child, WorkId(WORK_ID), "", std::vector<std::shared_ptr<MissionData>>{}, nullptr,
                                                                   true, std::vector<const WorkData*>{}, MissionNumber(2), std::nullopt, 0, true,
                                                                   [&written](int sealId) { written.push_back(sealId); }));
    // The order of the two picks follows the scene, which offers the cleared mission first. Each
    // pick takes a different place, so the two seals can be told apart in the checks.
    ASSERT_TRUE(PickSeal(2, 0)) << "the cleared mission first";
    ASSERT_TRUE(PickSeal(1, 1)) << "then the mission still waiting";
    ASSERT_TRUE(UntilStarted());
    const std::vector<int>& offer = MyProjectConst::DefaultSealIds();
    EXPECT_EQ(Scene()->MissionDatas()[1]->SealId(), offer[0]);
    EXPECT_EQ(Scene()->MissionDatas()[0]->SealId(), offer[1]);
    EXPECT_EQ(written, std::vector<int>{offer[0]}) << "only the cleared mission's seal goes to its play log";
}

TEST_F(MissionSelectFixture, BackWithoutACallerOpensWorkSelectAtThisWork) {
    // This record brings no callback for going back, so the scene must choose the destination
    // itself.
    ASSERT_TRUE(Open(Fresh()));
    Platform::UITestInput::Tap(Platform::UITestInput::Find("Canvas/Header/BackButton"));
    ASSERT_TRUE(engine.RunUntil([&] { return !workSelect.records.empty(); }, TestSupport::kWorkerWaitFrames));
    const auto& record = *workSelect.Last();
    EXPECT_EQ(record.WorkId.Value(), WORK_ID);
    EXPECT_FALSE(record.IsReset);
    EXPECT_EQ(record.WorkLevel, 0);
    EXPECT_EQ(record.PlayerData, child);
}

TEST_F(MissionSelectFixture, TodaysLimitReachedShowsTheNoticeInsteadOfTheWork) {
    Platform::Component* owner = Platform::Node::Create("Owner")->AddComponent<FacadeTest::Owner>();
    // The limit is set to 10 and ten plays are counted, each finished before the next, so the
    // count stands exactly at the limit when the mission is tapped.
    ASSERT_TRUE(UserDataTest::Done(child->SavePlayCountLimitAsync(owner, 10)));
    for (int i = 0; i < 10; ++i) UserDataTest::Done(child->UpdateWorkPlayCount(owner));
    ASSERT_TRUE(Open(Fresh()));
    Platform::UITestInput::Tap(Buttons()[0]->Button()->GetNode());
    // There is no event to wait for when nothing should open, so the test gives the work ample
    // steps to appear.
    engine.Step(120);
    EXPECT_TRUE(work.records.empty()) << "no work opens";
    Platform::Node* notice = Platform::UITestInput::Find("Canvas/Dialogs/PlayCountLimitDialog");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->GetComponent<PlayCountLimitDialog>()->IsOpen());
}

}  // namespace
}  // namespace MyProject::MissionSelectTest

namespace MyProject::MissionSelectTest {
namespace {

// The window comes before the engine, so the engine draws into it.
struct WindowFirst {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
};

// Bases are constructed from left to right and destroyed in reverse, so the window is there before
// the fixture's engine and goes after it. Swapping the two would break that.
class MissionSelectScreenshot : public WindowFirst, public MissionSelectFixture {};

// MYPROJECT_MISSION_SELECT_SHOTS=<folder> keeps the picture.
TEST_F(MissionSelectScreenshot, AFinishedMissionShowsItsSealAndTheNextNumberIsOpen) {
    ASSERT_TRUE(window);
    // One finished mission puts a seal on the first button and opens the second, and no clear is
    // reported that would bring the seal choice up over them.
    SetProgress(1);
    ASSERT_TRUE(Open(Fresh()));
    engine.Step(120);
    Platform::Image image = window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_MISSION_SELECT_SHOTS") / "MissionSelectScene_one_done.png").string());
    EXPECT_GT(Scene()->MissionDatas()[0]->SealId(), 0);
    // The first button shows the child's sticker in its outline form, the form the seal choice lands in.
    auto* seal = Buttons()[0]->GetNode()->GetComponentInChildren<SealIcon>();
    ASSERT_NE(seal, nullptr);
    auto* sealImage = seal->GetNode()->GetComponent<Platform::UI::Image>();
    ASSERT_NE(sealImage->sprite(), nullptr);
    // Compares sprite pointers, so it relies on Resources giving the same sprite again for the
    // same path. The seal expected on the button is the one with id 1.
    EXPECT_EQ(sealImage->sprite(), Platform::Resources::Load<Platform::Sprite>("seal_outline/" + SealMasterTable::FindBySealId(1)->OutlinedFileName()));
}

// The work's level star beside its name and the stars on the cards of the similar works, on screens of
// other shapes: each lies wholly on the screen. MYPROJECT_MISSION_SELECT_SHOTS=<folder> keeps the pictures.
class MissionSelectShape : public Testing::ShapedWindow, public MissionSelectFixture, public ::testing::WithParamInterface<Testing::ScreenShape> {
protected:
    MissionSelectShape() { UseWindowSize(); }
    // Checks each visible star below `root` by the part of it that can be seen. The text in
    // `where` only names the screen in the failure messages.
    void ExpectStarsOnScreen(Platform::Node* root, const std::string& where) {
        int checked = 0;
        // Half a pixel of room on each side, so that rounding in the layout does not count as
        // leaving the screen.
        const TestSupport::ScreenBox screen = TestSupport::Screen(Platform::Screen::width(), Platform::Screen::height()).Grown(0.5f);
        for (LevelIcon* star : root->GetComponentsInChildren<LevelIcon>(false)) {
            if (!star->GetNode()->ActiveInHierarchy()) continue;
            TestSupport::ScreenBox box = TestSupport::BoxOf(star->GetNode());
            if (box.max.y < 0 || box.min.y > Platform::Screen::height()) continue;  // a grid's cell scrolled out of sight
            // What a scrolling grid's mask leaves of it.
            for (Platform::Node* n = star->GetNode(); n; n = n->Parent()) {
                if (!n->GetComponent<Platform::RectMask2D>()) continue;
                const TestSupport::ScreenBox mask = TestSupport::BoxOf(n);
                // Cuts the box down to what lies inside the mask. A star from y 90 to 130 under a
                // mask from 0 to 100 keeps 90 to 100. The walk goes on up to the root, so nested
                // masks add up.
                box = {glm::max(box.min, mask.min), glm::min(box.max, mask.max)};
            }
            // A star wholly outside its mask has nothing left to check.
            if (box.IsEmpty()) continue;
            EXPECT_TRUE(screen.Holds(box)) << where << ": the star of " << star->GetNode()->Parent()->Name() << " spans " << box;
            ++checked;
        }
        // Skipped stars are not counted, so a screen where all are hidden fails instead of passing
        // unchecked.
        EXPECT_GT(checked, 0) << where << ": no level star shown";
    }
    // The cards come from a worker: the dialog, once they are read, or null.
    Platform::Node* OpenSimilarWorks() {
        Platform::UITestInput::Tap(Platform::UITestInput::Find("Canvas/SimilarWorkButton"));
        Platform::Node* dialog = nullptr;
        // The dialog counts as open only once it holds a level star, that is, once its cards are
        // there.
        const bool open = engine.RunUntil([&] {
            dialog = Platform::UITestInput::Find("Canvas/Dialogs/SimilarWorkDialog");
            return dialog && !dialog->GetComponentsInChildren<LevelIcon>(false).empty();
        }, TestSupport::kWorkerWaitFrames);
        // When the time runs out, `dialog` may already point to a dialog without cards, so the
        // result of the wait decides and not the pointer.
        return open ? dialog : nullptr;
    }
};

TEST_P(MissionSelectShape, TheLevelStarsOfTheWorkAndOfItsSimilarWorksLieOnTheScreen) {
    ASSERT_TRUE(window);
    ASSERT_TRUE(Open(Fresh()));
    // Lets the scene settle before it is photographed and measured.
    engine.Step(60);
    Shot("MYPROJECT_MISSION_SELECT_SHOTS", "MissionSelectScene");
    ExpectStarsOnScreen(Platform::UITestInput::Find("Canvas"), "mission select");
    Platform::Node* dialog = OpenSimilarWorks();
    ASSERT_NE(dialog, nullptr) << "the similar works did not open";
    engine.Step(60);
    Shot("MYPROJECT_MISSION_SELECT_SHOTS", "SimilarWorkDialog");
    ExpectStarsOnScreen(dialog, "the similar works");
}

// Every shape of window: Back, the time left and the child's icon along the top edge, the level and the
// name under them, the ten buttons under the header in a grid that takes the window's height, the
// similar works at the foot; the play-count panel, the medal and the dialogs whole on the screen. In a
// tall window every target is a finger wide. The pulse of the next number is stopped for the picture,
// so two builds' pictures compare byte for byte.
TEST_P(MissionSelectShape, TheHeaderSitsAtTheTopAndEveryPartLiesWholeOnScreen) {
    ASSERT_TRUE(window);
    const Testing::ScreenShape shape = GetParam();
    const bool tall = shape.height > shape.width;
    const float height = static_cast<float>(shape.height);
    ASSERT_TRUE(Open(Fresh()));
    engine.Step(90);
    for (MissionButton* button : Buttons()) button->ReadyScaleLoop();
    engine.Step(2);
    Shot("MYPROJECT_MISSION_SELECT_SHOTS", "MissionSelectScreen");

    // Looks the node up anew at each call, so the box is the current one. A missing node gives an
    // empty box.
    const auto box = [](const std::string& path) {
        Platform::Node* node = Platform::UITestInput::Find(path);
        return node ? TestSupport::BoxOf(node) : TestSupport::ScreenBox{};
    };
    // Shown or not, under the canvas.
    Platform::Node* canvas = Platform::UITestInput::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    // Screen y runs up.
    std::vector<std::pair<std::string, TestSupport::ScreenBox>> header;
    for (const char* path : {"Canvas/Header/BackButton", "Canvas/Header/PlayTime", "Canvas/Header/PlayerIcon"}) {
        EXPECT_TRUE(Testing::WhollyOnScreen(path));
        // As y runs up, max.y is the upper edge. In a window 800 high, each of these must reach to
        // within 40 of the top, so to 760 or more.
        EXPECT_LE(height - box(path).max.y, 0.05f * height) << path << " " << box(path) << " stands below the top edge";
        header.emplace_back(path, box(path));
    }
    EXPECT_TRUE(Testing::WhollyOnScreen("Canvas/Header/IconAnchor/Level"));
    // The name is measured by its glyphs, since the box of its node need not match the text drawn
    // in it.
    const TestSupport::ScreenBox title = TestSupport::GlyphBox(Platform::UITestInput::Find("Canvas/Header/WorkNameButton/WorkName"));
    ASSERT_FALSE(title.IsEmpty());
    EXPECT_TRUE(shape.Whole().Holds(title)) << "the name " << title << " leaves the screen";
    header.emplace_back("the level", box("Canvas/Header/IconAnchor/Level"));
    // Becomes the lowest edge among the name and the header's parts. The mission buttons are held
    // against it below.
    float headerBottom = title.min.y;
    for (const auto& [what, part] : header) {
        EXPECT_FALSE(title.Overlaps(part)) << "the name " << title << " runs into " << what << " " << part;
        headerBottom = std::min(headerBottom, part.min.y);
    }

    // Starts with the back button, so the size of the list is also the number of the next mission
    // button: 1 for the first. Ten more entries give the 11 checked after the loop.
    std::vector<std::pair<std::string, TestSupport::ScreenBox>> targets = {{"back", box("Canvas/Header/BackButton")}};
    // Each starts at the opposite end, so the first button replaces both and the rest widen the
    // span.
    float top = 0.0f, bottom = height;
    for (MissionButton* button : Buttons()) {
        const std::string what = "mission button " + std::to_string(targets.size());
        const TestSupport::ScreenBox face = TestSupport::BoxOf(button->Button()->GetNode());
        EXPECT_TRUE(shape.Whole().Grown(0.5f).Holds(face)) << what << " " << face << " leaves the screen";
        EXPECT_LE(face.max.y, headerBottom + 0.5f) << what << " " << face << " reaches into the header";
        top = std::max(top, face.max.y);
        bottom = std::min(bottom, face.min.y);
        targets.emplace_back(what, face);
    }
    ASSERT_EQ(targets.size(), 11u);
    // A tall window's grid takes its height rather than a strip across its middle.
    if (tall) {
        EXPECT_GE(top - bottom, 0.5f * height) << "the buttons fill " << bottom << " to " << top << " of " << height;
    }
    EXPECT_TRUE(Testing::WhollyOnScreen("Canvas/SimilarWorkButton"));
    // The similar works button must end under the lowest mission button, with half a pixel allowed
    // for rounding.
    EXPECT_LE(box("Canvas/SimilarWorkButton").max.y, bottom + 0.5f) << "the similar works lie across the buttons";
    targets.emplace_back("similar works", box("Canvas/SimilarWorkButton"));
    if (tall) Testing::ExpectTouchTargets(shape.Whole(), targets);

    // Today's count slides up from the foot.
    auto* panel = canvas->Find("WorkPlayCountPanel")->GetComponent<WorkPlayCountPanel>();
    ASSERT_NE(panel, nullptr);
    // The task is left to run by itself, and the panel is measured after 60 steps, while it stands
    // on the screen.
    panel->PlayAsync(3).Forget();
    engine.Step(60);
    EXPECT_TRUE(Testing::WhollyOnScreen("Canvas/WorkPlayCountPanel/MoveBase"));
    EXPECT_FALSE(box("Canvas/WorkPlayCountPanel/MoveBase").Overlaps(box("Canvas/SimilarWorkButton"))) << "today's count covers the similar works";
    Shot("MYPROJECT_MISSION_SELECT_SHOTS", "WorkPlayCountPanel");

    // The notice of today's limit.
    auto* notice = canvas->Find("Dialogs/PlayCountLimitDialog")->GetComponent<PlayCountLimitDialog>();
    ASSERT_NE(notice, nullptr);
    notice->OpenAsync(*child).Forget();
    engine.Step(60);
    for (const char* path : {"Canvas/Dialogs/PlayCountLimitDialog/Window", "Canvas/Dialogs/PlayCountLimitDialog/Window/CloseButton"})
        EXPECT_TRUE(Testing::WhollyOnScreen(path));
    Shot("MYPROJECT_MISSION_SELECT_SHOTS", "PlayCountLimitDialog");
    if (tall) Testing::ExpectTouchTargets(shape.Whole(), {{"close", box("Canvas/Dialogs/PlayCountLimitDialog/Window/CloseButton")}});
    // Closed again, since the next part taps a button of the scene behind this notice.
    Platform::UITestInput::Tap(Platform::UITestInput::Find("Canvas/Dialogs/PlayCountLimitDialog/Window/CloseButton"));
    engine.Step(60);

    // The similar works.
    ASSERT_NE(OpenSimilarWorks(), nullptr) << "the similar works did not open";
    engine.Step(90);
    EXPECT_TRUE(Testing::WhollyOnScreen("Canvas/Dialogs/SimilarWorkDialog/Window"));
    Shot("MYPROJECT_MISSION_SELECT_SHOTS", "SimilarWorkDialog");
    if (tall) {
        std::vector<std::pair<std::string, TestSupport::ScreenBox>> cards = {{"close", box("Canvas/Dialogs/SimilarWorkDialog/Window/CloseButton")}};
        // A card is found through its level star, whose parent it is. The list stops at four
        // entries, the close button and up to three cards.
        for (const LevelIcon* star : Platform::UITestInput::Find("Canvas/Dialogs/SimilarWorkDialog")->GetComponentsInChildren<LevelIcon>(false))
            if (cards.size() < 4) cards.emplace_back("card", TestSupport::BoxOf(star->GetNode()->Parent()));
        Testing::ExpectTouchTargets(shape.Whole(), cards);
    }
    Platform::UITestInput::Tap(Platform::UITestInput::Find("Canvas/Dialogs/SimilarWorkDialog/Window/CloseButton"));
    engine.Step(60);

    // The other dialogs' windows as they open, shown here without their flows.
    for (const char* dialog : {"Dialogs/SealSelectDialog", "Dialogs/SealResetDialog", "Dialogs/RestStartDialog",
                               "Dialogs/ParentalGateDialog/NormalParentalGateDialog", "Dialogs/ParentalGateDialog/HardParentalGateDialog"}) {
        Platform::Node* node = canvas->Find(dialog);
        ASSERT_NE(node, nullptr) << dialog;
        // Some of these dialogs sit inside a group of their own, so each parent below the canvas
        // is switched on as well. The walk is sure to meet the canvas, as the node was found
        // beneath it.
        for (Platform::Node* n = node; n != canvas; n = n->Parent()) n->SetActive(true);
        engine.Step(1);
        Platform::Node* frame = node->Find("Window");
        ASSERT_NE(frame, nullptr) << dialog;
        const TestSupport::ScreenBox window = TestSupport::BoxOf(frame);
        // A window still shrunk at the start of its opening would pass the on-screen check too
        // easily. It must therefore be wider than 0.3 of the screen, which is 384 in a window 1280
        // wide.
        EXPECT_GT(window.max.x - window.min.x, 0.3f * static_cast<float>(shape.width)) << dialog << ": its window " << window << " is not drawn open";
        EXPECT_TRUE(shape.Whole().Grown(0.5f).Holds(window)) << dialog << ": its window " << window << " leaves the screen";
        Shot("MYPROJECT_MISSION_SELECT_SHOTS", node->Name());
        // Hidden again so that it does not cover the next dialog's picture. Its parents stay on.
        node->SetActive(false);
    }

    // The medal effect where its parts come to rest: the medal with its label and its stars.
    Platform::Node* effect = canvas->Find("MedalEffect");
    ASSERT_NE(effect, nullptr);
    effect->SetActive(true);  // its first waking readies it, hidden
    engine.Step(1);
    effect->SetActive(true);
    canvas->Find("MedalEffect/Center")->SetLocalPosition({0.0f, 0.0f, 0.0f});  // where the drop lands
    engine.Step(2);
    for (const char* path : {"Canvas/MedalEffect/Center/Medal", "Canvas/MedalEffect/Center/Label", "Canvas/MedalEffect/Confetti/Star0",
                             "Canvas/MedalEffect/Confetti/Star1", "Canvas/MedalEffect/Confetti/Star2", "Canvas/MedalEffect/Confetti/Star3",
                             "Canvas/MedalEffect/Confetti/Star4", "Canvas/MedalEffect/Confetti/Star5"})
        EXPECT_TRUE(Testing::WhollyOnScreen(path));
    Shot("MYPROJECT_MISSION_SELECT_SHOTS", "MedalEffect");
}

// The seal choice open over the buttons: ten places, every seal. In a tall window every seal is a finger wide.
TEST_P(MissionSelectShape, TheSealChoiceShowsEverySealWholeAndInATallWindowAFingerWide) {
    ASSERT_TRUE(window);
    const Testing::ScreenShape shape = GetParam();
    ASSERT_TRUE(Open(Fresh()));
    engine.Step(60);
    const DialogTest::SealChoice seals;
    Platform::Node* canvas = Platform::UITestInput::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    Platform::Node* node = canvas->Find("Dialogs/SealSelectDialog");
    ASSERT_NE(node, nullptr);
    auto* dialog = node->GetComponent<SealSelectDialog>();
    ASSERT_NE(dialog, nullptr);
    // The choice stays pending while the seals are measured, so its task is kept in a variable
    // until the dialog is closed at the end.
    auto choice = seals.OpenOn(*dialog);
    engine.Step(90);
    Shot("MYPROJECT_MISSION_SELECT_SHOTS", "SealChoice");
    std::vector<std::pair<std::string, TestSupport::ScreenBox>> targets;
    for (const auto& button : dialog->Buttons()) {
        // Places without a button or with a hidden one are passed over. The comparison with
        // SealCount() below makes sure that no seal goes missing this way.
        if (!button || !button->GetNode()->ActiveInHierarchy()) continue;
        targets.emplace_back("seal " + std::to_string(targets.size() + 1), TestSupport::BoxOf(button->GetNode()));
        EXPECT_TRUE(shape.Whole().Grown(0.5f).Holds(targets.back().second)) << targets.back().first << " " << targets.back().second << " leaves the screen";
    }
    EXPECT_EQ(targets.size(), seals.SealCount());
    if (shape.height > shape.width) Testing::ExpectTouchTargets(shape.Whole(), targets);
    // Ends the open choice before the task and the seals it was opened with go out of scope.
    dialog->CompleteClose();
}

INSTANTIATE_TEST_SUITE_P(Shapes, MissionSelectShape, Testing::EveryScreenShape(), TestSupport::SizeName);

// A wide window turned upright and back: the header, the level beside the name and the ten buttons take
// their tall places (three a row), and every place comes back as it was, the level again at the name's edge.
using MissionSelectTurn = MissionSelectShape;

TEST_P(MissionSelectTurn, TurningTheWindowUprightAndBackRestoresEveryPlace) {
    ASSERT_TRUE(window);
    ASSERT_TRUE(Open(Fresh()));
    engine.Step(90);
    for (MissionButton* button : Buttons()) button->ReadyScaleLoop();  // the next number's pulse would move its box
    engine.Step(2);
    // The order matters: the checks below use index 3 for the level, and the mission buttons
    // follow after these six paths.
    std::vector<std::string> paths = {"Canvas/Header/BackButton", "Canvas/Header/PlayTime", "Canvas/Header/PlayerIcon",
                                      "Canvas/Header/IconAnchor/Level", "Canvas/Header/WorkNameButton", "Canvas/SimilarWorkButton"};
    // Looks up every part anew, so the lists taken before, during and after the turn match index
    // by index.
    const auto boxes = [&] {
        std::vector<TestSupport::ScreenBox> out;
        for (const std::string& path : paths) out.push_back(TestSupport::BoxOf(Platform::UITestInput::Find(path)));
        for (MissionButton* button : Buttons()) out.push_back(TestSupport::BoxOf(button->Button()->GetNode()));
        return out;
    };
    const auto before = boxes();
    Platform::Screen::SetSize(420, 800);
    engine.Step(3);
    for (const std::string& path : paths) EXPECT_TRUE(Testing::WhollyOnScreen(path)) << "upright";
    const auto upright = boxes();
    const size_t first = paths.size();
    // Three a row: the fifth button starts the second row's middle under the second.
    EXPECT_NEAR(upright[first + 4].min.x, upright[first + 1].min.x, 0.5f);
    // With six paths in front, index 10 is the fifth button and 7 the second. As y runs up, a
    // lower row has its upper edge beneath the other's lower edge.
    EXPECT_LT(upright[first + 4].max.y, upright[first + 1].min.y);
    const TestSupport::ScreenBox name = TestSupport::GlyphBox(Platform::UITestInput::Find("Canvas/Header/WorkNameButton/WorkName"));
    // Index 3 is the level. The name is measured by its glyphs, so the check concerns the text as
    // drawn.
    EXPECT_FALSE(name.Overlaps(upright[3])) << "upright, the name " << name << " runs into the level " << upright[3];
    Platform::Screen::SetSize(GetParam().width, GetParam().height);
    engine.Step(3);
    const auto after = boxes();
    // The message names the part by its index: below 6 it is a path, and index 6 is mission button
    // 1.
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_TRUE(after[i].SamePlace(before[i])) << (i < first ? paths[i] : "mission button " + std::to_string(i - first + 1)) << " " << after[i] << " against " << before[i];
    }
}

// The alias gives this test a suite name of its own, so it runs with this one wide shape and not
// with all those listed for MissionSelectShape.
INSTANTIATE_TEST_SUITE_P(SixteenByNine, MissionSelectTurn, ::testing::Values(Testing::ScreenShape{1280, 720}), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject::MissionSelectTest
