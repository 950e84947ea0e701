#include "Base/Scenes/WorkSelectScene/WorkSelectScene.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestFolderSelectScene/ComprehensionTestFolderSelectSceneData.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/CellView/Scroller.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderData.h"
#include "Base/Scripts/System/Data/WorkFolderData.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileButtonCell.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonCell.h"
#include "Base/Scripts/UI/WorkGridView/WorkFolderProgressDot.h"
#include "Platform/App/InputEvents.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Tests/Base/Scenes/ModeSelectScene/MenuSceneTestSupport.h"
#include "Tests/Base/Scenes/WorkSelectScene/WorkGridTestSupport.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject::MenuTest {
namespace {

using namespace WorkGridTest;

// The shipped menu. Other works come and go; these stay: number_addition_and_1 (level 1) opening the
// first row, number_addition_and_5 (level 2), the folder "addition_lack" (four works at level 1 and
// number_addition_lack_5 at level 2); the rows of the works that do not open yet are switched off.
namespace TestStandIns {
// Named like the scene it stands in for, as the loader finds a scene's root by it.
class ComprehensionTestFolderSelectScene final : public TitleTest::StandIn<ComprehensionTestFolderSelectSceneData> {};
}  // namespace TestStandIns

constexpr const char* kWork = "number_addition_and_1";
constexpr const char* kLevel2Work = "number_addition_and_5";
constexpr const char* kFolder = "addition_lack";
// Used by position: the first entry is the level 1 work a return names, the last is the level 2
// work. The size is also the expected number of dialog cells and of progress dots, so the list has
// to match the folder's works exactly.
const std::vector<std::string> kFolderWorks{"number_addition_lack_1", "number_addition_lack_2", "number_addition_lack_3", "number_addition_lack_4",
                                            "number_addition_lack_5"};
class WorkSelectTest : public MenuFixture {
protected:
    WorkSelectTest() {
        RegisterFile("WorkSelectScene");
        RegisterStandIns();
        RegisterStandIn<StandIns::ModeSelectScene>("ModeSelectScene", modeSelect);
    }
    // Looked up anew on each call, as a load replaces the scene. It can be null while a load is
    // under way, so waits that span one test Menu() before using it.
    MyProject::WorkSelectScene* Menu() const { return Scene<MyProject::WorkSelectScene>("WorkSelectScene"); }
    void Open(std::shared_ptr<WorkSelectSceneData> record) {
        // The record is moved into the loader, so a test that needs the same data again builds a
        // new one. ASSERT_TRUE leaves this helper on a failed wait, not the test that called it.
        SceneBaseLoader::Load(std::move(record));
        ASSERT_TRUE(WaitFor<MyProject::WorkSelectScene>("WorkSelectScene")) << Errors();
    }
    // Shorthand for records without a Back callback. An empty workId names no work, and level 0
    // names no level. Tests that follow the opener's Back through other screens build the record
    // themselves.
    std::shared_ptr<WorkSelectSceneData> Record(std::shared_ptr<PlayerData> child, bool isReset, const std::string& workId, int level = 0) {
        return std::make_shared<WorkSelectSceneData>(std::move(child), isReset, WorkId(workId), level, nullptr, false);
    }
    // The ids of the filtered list, "-" for an empty cell.
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        // Null is tested first because a filler has no data to ask. A folder contributes its own
        // id once, not those of its works, so the list has one entry per grid cell and its indices
        // match grid positions.
        for (const WorkFileOrFolderData* data : Menu()->FilteredWorkFileOrFolderDatas())
            ids.push_back(!data ? "-" : data->IsFolder() ? data->WorkFolderId() : data->WorkId().Value());
        return ids;
    }
    static std::string TextOf(const std::string& path) {
        // "(none)" tells a node without a Text component apart from one whose text is empty.
        auto* text = Platform::UITestInput::Find(path)->GetComponent<Platform::Text>();
        return text ? text->text() : "(none)";
    }
    // How many cells the list names, fillers left out.
    static size_t Listed(const std::vector<std::string>& shown) { return shown.size() - std::count(shown.begin(), shown.end(), "-"); }
    // Counts order rows, so a folder with five works adds one, just as it adds one id to Shown().
    // That makes it comparable with Listed().
    static size_t EnabledRows() { return WorkOrderMasterTable::EnabledAll().size(); }
    // Whether no enabled work of the shipped order is of that level (0: any level).
    static bool NoWorkAtLevel(int level) {
        // At level 0 the first id already gives false, so true then means that no work is enabled
        // at all.
        for (const WorkId& id : WorkOrderMasterExtensionMethods::GetOrderedWorkIds(WorkOrderMasterTable::EnabledAll()))
            if (level == 0 || WorkMasterTable::FindByWorkId(id)->WorkLevel() == level) return false;
        return true;
    }
    // The mouse wheel down the main grid a row a turn; where the grid rests.
    float ScrollDown(int rows) {
        // Two frames after each turn let it take effect as a step of its own, and the 60 at the
        // end let the grid settle before its position is read. Positions count rows: three turns
        // from the top should rest at 3.0, provided MaxPosition() is at least that.
        for (int turn = 0; turn < rows; ++turn) {
            Platform::UITestInput::Scroll(Platform::UITestInput::Find("Canvas/Grid"), {0, -1});
            engine.Step(2);
        }
        engine.Step(60);
        return Platform::UITestInput::Find("Canvas/Grid")->GetComponent<Scroller>()->Position();
    }
    void PressBackKey() {
        // Escape is the key that stands for Android's Back key here.
        Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
        engine.Step(2);
    }
    // Each (level, type) group of the filtered list starts a row of four.
    void ExpectGroupsStartRows() const {
        const auto& cells = Menu()->FilteredWorkFileOrFolderDatas();
        // Holds the previous real cell, fillers skipped, so the comparison is between neighbouring
        // entries even across a gap. If a group ends at index 5, indices 6 and 7 are fillers and
        // the next group starts at 8, where 8 % 4 is 0. The first cell has nothing before it and
        // is not checked.
        const WorkFileOrFolderData* last = nullptr;
        for (size_t k = 0; k < cells.size(); ++k) {
            const WorkFileOrFolderData* cell = cells[k];
            if (!cell) continue;
            // A cell whose IsOrder() is false is exempt from the row check, yet it still becomes
            // the one the next cell is compared with.
            if (last && cell->IsOrder() && (cell->WorkLevel() != last->WorkLevel() || cell->WorkType() != last->WorkType())) {
                EXPECT_EQ(k % 4, 0u) << "a group starts a row, at " << k;
            }
            last = cell;
        }
    }
};

TEST_F(WorkSelectTest, AFreshEntryShowsTheMenuInRowsPerLevelAndTypeAndScalesTheLatestWorkIn) {
    auto child = Child();
    // Completed before the scene opens, so that the header has one medal to count. The two lists
    // run in parallel, one value per work id.
    UserDataTest::Done(child->CompleteSelectionWorkForDebugAsync(Asker(), {kWork}, {10}));
    Open(Record(child, true, kWork));
    const std::vector<std::string> shown = Shown();
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(shown.front(), kWork);
    // Without a filler somewhere in the list, the row check below would not show that short groups
    // are padded.
    ASSERT_NE(std::find(shown.begin(), shown.end(), "-"), shown.end()) << "the groups leave gaps";
    ExpectGroupsStartRows();
    EXPECT_EQ(Listed(shown), EnabledRows()) << "one cell per enabled row";
    EXPECT_EQ(WorkSelectScene::m_selectedWorkLevel.Get().Value(), 0);
    EXPECT_EQ(TextOf("Canvas/Header/Counts/MedalCount"), "1");
    EXPECT_FALSE(Active("Canvas/WorkShowSettingText"));
    EXPECT_FALSE(Dialog()->IsOpen());

    auto* cell = CellOf(kWork);
    ASSERT_NE(cell, nullptr);
    // Checked straight after the load, while the tween is still running. The wait that follows
    // then proves that it ends at full scale and does not leave the cell shrunk.
    EXPECT_TRUE(cell->ScaleInTween().IsActive()) << "the latest work was marked";
    ASSERT_TRUE(engine.RunUntil([&] { return cell->GetNode()->LocalScale().x == 1.0f; }, 300));
    EXPECT_FALSE(CellOf(kFolder)->ScaleInTween().IsActive());

    int empty = 0;
    for (auto* c : Grid()->Cells()) {
        if (c->IsVisible()) continue;
        ++empty;
        auto* group = c->GetNode()->GetComponent<Platform::CanvasGroup>();
        EXPECT_EQ(group->alpha(), 0.0f);
        EXPECT_FALSE(group->blocksRaycasts()) << "an empty cell takes no taps";
    }
    // The grid makes cells only for the rows on screen, which start at the top here.
    const size_t onScreen = std::min(shown.size(), Grid()->Cells().size());
    // A lower bound, since the grid may also hold invisible cells that stand for no filler, such
    // as ones past the end of a short list.
    EXPECT_GE(empty, std::count(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(onScreen), std::string("-")))
        << "every filler on screen is an empty cell";
}

TEST_F(WorkSelectTest, AnEmptyRecordOpensForTheCurrentChildAtAllLevelsWithNothingMarked) {
    auto child = Child();
    // A default record names no child, work or level, so the scene has to fall back on the current
    // child and on all levels.
    Open(std::make_shared<WorkSelectSceneData>());
    EXPECT_EQ(Menu()->CurrentPlayerData(), child) << "the current child";
    EXPECT_EQ(WorkSelectScene::m_selectedWorkLevel.Get().Value(), 0);
    EXPECT_EQ(Listed(Shown()), EnabledRows());
    for (auto* cell : Grid()->Cells()) EXPECT_FALSE(cell->ScaleInTween().IsActive());
    EXPECT_FALSE(Dialog()->IsOpen());
}

TEST_F(WorkSelectTest, TappingAWorkOpensMissionSelectWithItsTenMissionsAndThatBackReturnsToTheWork) {
    auto child = Child();
    int backToMode = 0;
    // Built by hand because Record() passes no Back callback. The counter is captured by reference
    // and lives on the test's stack, so the callback must not be called after the test ends.
    Open(std::make_shared<WorkSelectSceneData>(child, true, WorkId(), 0, [&backToMode] { ++backToMode; }, false));
    Platform::UITestInput::Tap(CellOf(kWork)->GetNode()->Find("Content/WorkFileButton"));
    ASSERT_TRUE(engine.RunUntil([&] { return !missionSelect.records.empty(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    // Extra frames after the first record arrives, so that a second load caused by the same tap
    // would show up in the count below.
    engine.Step(30);
    ASSERT_EQ(missionSelect.records.size(), 1u) << "one tap, one mission select";
    const auto record = missionSelect.Last();
    EXPECT_EQ(record->PlayerData(), child);
    EXPECT_EQ(record->WorkId().Value(), kWork);
    EXPECT_EQ(record->MissionDatas().size(), 10u);
    EXPECT_FALSE(record->IsSkipSpeechWorkName());
    EXPECT_TRUE(record->WorkDatas().empty());
    EXPECT_FALSE(record->IsClearMission());
    // Checked before it is called, so a missing callback fails here with a clear message.
    ASSERT_TRUE(record->OnBack());

    // The first pair of parentheses reads the callback from the record, the second calls it. The
    // search and test folder records keep OnBack as a plain field and need one pair.
    record->OnBack()();
    ASSERT_TRUE(WaitFor<MyProject::WorkSelectScene>("WorkSelectScene")) << Errors();
    auto* cell = CellOf(kWork);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->ScaleInTween().IsActive()) << "the work it came back from scales in";
    // The callback given at the first Open has by now passed through mission select's OnBack into
    // the reloaded scene. One tap on Back must reach it exactly once.
    Platform::UITestInput::Tap("Canvas/BackButton");
    engine.Step(5);
    EXPECT_EQ(backToMode, 1) << "the opener's Back is handed on through mission select";
}

TEST_F(WorkSelectTest, TheLevelTabFiltersTheGridAndStaysChosenUntilAResetOrANamedLevel) {
    auto child = Child();
    // The reset puts the static level back to 0, whatever an earlier test left in it, so the tap
    // on Tab2 is a real change.
    Open(Record(child, true, ""));
    auto* tab2 = Platform::UITestInput::Find("Canvas/Tabs/Tab2");
    Platform::UITestInput::Tap(tab2);
    engine.Step(2);
    EXPECT_EQ(WorkSelectScene::m_selectedWorkLevel.Get().Value(), 2);
    const std::vector<std::string> level2 = Shown();
    ASSERT_GE(level2.size(), 4u);
    EXPECT_EQ(level2.front(), kLevel2Work);
    EXPECT_EQ(std::count(level2.begin(), level2.end(), std::string(kFolder)), 1) << "the folder holds a level 2 work";
    ExpectGroupsStartRows();
    for (const std::string& id : level2) {
        // Fillers, and ids that belong to no work such as a folder's, are passed over; the level
        // check applies to plain works. The folder itself is covered by the count above.
        const WorkMaster* work = id == "-" ? nullptr : WorkMasterTable::FindByWorkId(WorkId(id));
        if (work) {
            EXPECT_EQ(work->WorkLevel(), 2) << id;
        }
    }
    EXPECT_EQ(std::count(level2.begin(), level2.end(), std::string(kWork)), 0) << "a level 1 work is filtered out";
    EXPECT_FALSE(tab2->GetComponent<ButtonEvent>()->GetNode()->GetComponent<Platform::UI::Image>()->raycastTarget())
        << "the selected tab takes no taps";
    EXPECT_TRUE(Platform::UITestInput::Find("Canvas/Tabs/Tab0")->GetComponent<Platform::UI::Image>()->raycastTarget());

    struct Case {
        const char* name;
        bool isReset;
        int level;
        int expected;
        bool empty;
    };
    // The order of the cases matters, as each starts from the level the one before left. The first
    // names level 0 without a reset and so keeps the 2 chosen by the tap, the second replaces it
    // with 5, and the third resets to 0. Whether a level is empty is worked out from the shipped
    // order, so the note is checked either way.
    for (const Case& c : {Case{"a return keeps the tab", false, 0, 2, NoWorkAtLevel(2)}, Case{"a named level wins", false, 5, 5, NoWorkAtLevel(5)},
                          Case{"a reset goes back to all levels", true, 0, 0, NoWorkAtLevel(0)}}) {
        SCOPED_TRACE(c.name);
        Open(Record(child, c.isReset, "", c.level));
        EXPECT_EQ(WorkSelectScene::m_selectedWorkLevel.Get().Value(), c.expected);
        EXPECT_EQ(Menu()->FilteredWorkFileOrFolderDatas().empty(), c.empty);
        EXPECT_EQ(Active("Canvas/WorkShowSettingText"), c.empty) << "the note shows exactly when nothing is listed";
    }
}

TEST_F(WorkSelectTest, AReturnToAWorkInAFolderReopensTheFolderWithTheWorkMarkedAndTheBackKeyClosesItFirst) {
    auto child = Child();
    // isReset is false, which makes this a return. The same work with a reset is a fresh entry,
    // where the folder is marked and stays closed.
    Open(Record(child, false, kFolderWorks[0]));
    // The folder opens without its animation and takes the Back key one frame later.
    engine.Step(2);
    ASSERT_TRUE(Dialog()->IsOpen());
    auto* work = DialogCellOf(kFolderWorks[0]);
    ASSERT_NE(work, nullptr);
    EXPECT_TRUE(work->ScaleInTween().IsActive()) << "the work scales in inside the folder";
    EXPECT_FALSE(DialogCellOf(kFolderWorks[1])->ScaleInTween().IsActive());
    EXPECT_FALSE(CellOf(kFolder)->ScaleInTween().IsActive()) << "the main grid has no mark";

    PressBackKey();
    // Time for the closing to finish, and for a wrongly triggered scene change to show itself,
    // before the checks that the child is still here.
    engine.Step(30);
    ASSERT_NE(Platform::UITestInput::Find("Canvas"), nullptr) << "still in work select";
    EXPECT_FALSE(Dialog()->IsOpen()) << "the Back key closes the folder first";
    EXPECT_TRUE(modeSelect.records.empty());
    // With the folder closed the key now leaves the screen. The record carried no Back callback,
    // so the scene loads mode select itself, and its catcher receives the record checked below.
    PressBackKey();
    ASSERT_TRUE(engine.RunUntil([&] { return !modeSelect.records.empty(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    EXPECT_EQ(modeSelect.Last()->Type, ModeSelectType::WORK);
    EXPECT_EQ(modeSelect.Last()->PlayerData, child);
    EXPECT_FALSE(modeSelect.Last()->WorkPlayCountData.has_value()) << "mode select loads the count itself";
}

TEST_F(WorkSelectTest, TheSearchButtonOpensAFreshSearchWhoseBackReturnsWithTheSearchButtonScalingIn) {
    RegisterStandIn<StandIns::WorkSearchScene>("WorkSearchScene", search);
    auto child = Child();
    int backToMode = 0;
    Open(std::make_shared<WorkSelectSceneData>(child, true, WorkId(), 0, [&backToMode] { ++backToMode; }, false));
    Platform::UITestInput::Tap("Canvas/WorkSearchButton");
    ASSERT_TRUE(engine.RunUntil([&] { return !search.records.empty(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    const auto record = search.Last();
    EXPECT_EQ(record->PlayerData, child);
    EXPECT_TRUE(record->IsReset);
    EXPECT_EQ(record->WorkCategoryId, "");
    ASSERT_TRUE(record->OnBack);
    record->OnBack();
    // Starts above any scale the button should have, so a final value below 1 can come only from a
    // frame that was actually sampled.
    float smallest = 2.0f;
    ASSERT_TRUE(engine.RunUntil([&] {
        // Sampled during the load itself, since the animation may be over by the time the scene
        // reports that it is initialized. The button can be missing while the scenes change, hence
        // the null check.
        if (Platform::Node* button = Platform::UITestInput::Find("Canvas/WorkSearchButton")) smallest = std::min(smallest, button->LocalScale().x);
        return Menu() && Menu()->IsInitialized();
    }, 3000)) << Errors();
    EXPECT_LT(smallest, 1.0f) << "back from the search, its button scales in";
    Platform::UITestInput::Tap("Canvas/BackButton");
    engine.Step(5);
    EXPECT_EQ(backToMode, 1) << "the opener's Back survives the search";
}

// The way back from the search names no work, so nothing marks where the child was: the grid comes
// back where it was left. A fresh entry afterwards starts at the top.
TEST_F(WorkSelectTest, BackFromTheSearchShowsTheGridWhereItWasLeft) {
    RegisterStandIn<StandIns::WorkSearchScene>("WorkSearchScene", search);
    auto child = Child();
    Open(std::make_shared<WorkSelectSceneData>(child, true, WorkId(), 0, nullptr, false));
    // A lambda rather than a stored pointer: the grid is looked up again after each load, when the
    // earlier Scroller belongs to a scene that has been replaced.
    auto scroller = [] { return Platform::UITestInput::Find("Canvas/Grid")->GetComponent<Scroller>(); };
    ASSERT_GE(scroller()->MaxPosition(), 3.0f) << "the shipped menu is longer than a screen";
    const float left = ScrollDown(3);
    // Guards the test's own setup: had the grid not moved, a return to the top would look like a
    // restored position.
    ASSERT_EQ(left, 3.0f) << "three rows down";

    Platform::UITestInput::Tap("Canvas/WorkSearchButton");
    ASSERT_TRUE(engine.RunUntil([&] { return !search.records.empty(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    // This calls the Back that work select itself put into the search record, so whatever restores
    // the position has to come from there or from state kept over the load.
    search.Last()->OnBack();
    ASSERT_TRUE(engine.RunUntil([&] { return Menu() && Menu()->IsInitialized(); }, 3000)) << Errors();
    engine.Step(30);
    EXPECT_NEAR(scroller()->Position(), left, 1e-3f) << "back from the search";

    // Same arguments as the first Open, now with the grid last seen three rows down, so position 0
    // shows that a fresh entry does not pick up the kept position.
    Open(std::make_shared<WorkSelectSceneData>(child, true, WorkId(), 0, nullptr, false));
    engine.Step(30);
    EXPECT_EQ(scroller()->Position(), 0.0f) << "a fresh entry";
}

// The tests' button opens their folders fresh, for this child; their Back brings the child back to the
// grid as it was left (scrolled, on the same tab), the button scaling in and the opener's Back kept.
TEST_F(WorkSelectTest, TheTestButtonOpensTheTestFoldersAndTheirBackReturnsToTheGridAsItWasLeft) {
    TitleTest::Catcher<ComprehensionTestFolderSelectSceneData> folders;
    RegisterStandIn<TestStandIns::ComprehensionTestFolderSelectScene>("ComprehensionTestFolderSelectScene", folders);
    auto child = Child();
    int backToMode = 0;
    Open(std::make_shared<WorkSelectSceneData>(child, true, WorkId(), 0, [&backToMode] { ++backToMode; }, false));
    ASSERT_TRUE(Active("Canvas/ComprehensionTestButton")) << "the way in shows";
    // The expected caption is read from the text table, so rewording the text does not break the
    // test; a missing or empty row does.
    const std::optional<std::string> caption = TextTable::LoadFromResources().Find("WORK_SELECT.COMPREHENSION_TEST_BUTTON");
    ASSERT_TRUE(caption && !caption->empty());
    EXPECT_EQ(TextOf("Canvas/ComprehensionTestButton/Label"), *caption) << "its caption is its text row's";
    auto* picture = Platform::UITestInput::Find("Canvas/ComprehensionTestButton/Picture")->GetComponent<Platform::UI::Image>();
    // The picture may arrive some frames after the scene opens, so it is waited for.
    ASSERT_TRUE(engine.RunUntil([&] { return picture->sprite() != nullptr; }, TestSupport::kWorkerWaitFrames)) << "its picture is drawn";
    // Level 1 is chosen before scrolling, so the return has two things to restore, the tab and the
    // position. The filtered list is shorter than the full one, and two rows of scrolling are
    // asked of it, not three.
    Platform::UITestInput::Tap("Canvas/Tabs/Tab1");
    engine.Step(2);
    auto scroller = [] { return Platform::UITestInput::Find("Canvas/Grid")->GetComponent<Scroller>(); };
    ASSERT_GE(scroller()->MaxPosition(), 2.0f) << "the shipped level 1 menu is longer than a screen";
    const float left = ScrollDown(2);
    ASSERT_EQ(left, 2.0f) << "two rows down";

    // The voice the scene file names for the button, as the voice player makes it.
    const std::string voiceFile = Menu()->ComprehensionTestVoiceFileName();
    ASSERT_FALSE(voiceFile.empty()) << "the button has a voice";
    // The same voice is loaded here to learn the clip name, which is what the mixer's record lists
    // for a played span. The file name alone could not be matched against it.
    auto load = VoicePlayer::LoadAsync(voiceFile, Platform::CancellationToken{});
    ASSERT_TRUE(engine.RunUntil([&] { return load.IsCompleted(); }, 200000));
    ASSERT_TRUE(load.GetResult()) << voiceFile << " has no clip";
    const std::string voiceClip = load.GetResult()->Pcm()->name;
    Platform::AudioMixer& mixer = engine.GetSystem<Platform::AudioSystem>().Mixer();
    // Recording starts before the tap, so a voice that begins on the very next frame is still
    // caught.
    mixer.StartRecord();
    auto spoken = [&] {
        for (const Platform::VoiceSpan& span : mixer.Record().spans)
            if (span.clip == voiceClip) return true;
        return false;
    };

    Platform::UITestInput::Tap("Canvas/ComprehensionTestButton");
    ASSERT_TRUE(engine.RunUntil([&] { return !folders.records.empty(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    EXPECT_EQ(folders.records.size(), 1u) << "one tap, one screen";
    // The voice is waited for even though the folder screen has already loaded, so it may start
    // before or after the change. The recording stops after this wait, since stopping sooner could
    // miss a late start.
    EXPECT_TRUE(engine.RunUntil(spoken, 600)) << "the tap says its line";
    mixer.StopRecord();
    const auto record = folders.Last();
    EXPECT_TRUE(record->IsReset) << "the folders start fresh";
    EXPECT_EQ(record->ComprehensionTestFolderId, "") << "no folder named";
    ASSERT_TRUE(record->OnBack);
    record->OnBack();
    float smallest = 2.0f;
    ASSERT_TRUE(engine.RunUntil([&] {
        if (Platform::Node* button = Platform::UITestInput::Find("Canvas/ComprehensionTestButton")) smallest = std::min(smallest, button->LocalScale().x);
        return Menu() && Menu()->IsInitialized();
    }, 3000)) << Errors();
    // Lets the grid settle before its position is compared with the one it was left at.
    engine.Step(30);
    EXPECT_LT(smallest, 1.0f) << "back from the tests, their button scales in";
    EXPECT_EQ(Menu()->CurrentPlayerData(), child);
    EXPECT_EQ(WorkSelectScene::m_selectedWorkLevel.Get().Value(), 1) << "the tab the child left";
    EXPECT_NEAR(scroller()->Position(), left, 1e-3f) << "the grid where it was left";
    Platform::UITestInput::Tap("Canvas/BackButton");
    engine.Step(5);
    EXPECT_EQ(backToMode, 1) << "the opener's Back survives the tests";
}

TEST_F(WorkSelectTest, AFreshEntryToAWorkInAFolderMarksTheFolderAndLeavesItClosed) {
    auto child = Child();
    // With a reset, a work inside a folder is marked on the folder's cell in the main grid,
    // because its own cell exists only in the dialog.
    Open(Record(child, true, kFolderWorks[0]));
    EXPECT_FALSE(Dialog()->IsOpen());
    EXPECT_TRUE(CellOf(kFolder)->ScaleInTween().IsActive());
}

TEST_F(WorkSelectTest, AFolderAnswersOnceAndADismissalClosesItWhileAWorkLeavesForMissionSelect) {
    auto child = Child();
    Open(Record(child, true, ""));
    Platform::UITestInput::Tap(CellOf(kFolder)->GetNode()->Find("Content/WorkFolderButton"));
    // An open dialog is not enough: the wait also covers its cells, one for each of the folder's
    // five works.
    ASSERT_TRUE(engine.RunUntil([&] { return Dialog()->IsOpen() && Dialog()->GridView()->Cells().size() == kFolderWorks.size(); }, 120));
    engine.Step(30);
    // Two dismissals, two frames apart: the close button is tapped while the dialog may still be
    // closing from the tap on the fade. The second must neither reopen the folder nor raise an
    // error.
    Platform::UITestInput::Tap("Canvas/WorkFolderDialog/Fade");
    engine.Step(2);
    Platform::UITestInput::Tap("Canvas/WorkFolderDialog/Window/CloseButton");
    engine.Step(30);
    EXPECT_FALSE(Dialog()->IsOpen());
    EXPECT_EQ(Errors(), "") << "a second answer does nothing";

    Platform::UITestInput::Tap(CellOf(kFolder)->GetNode()->Find("Content/WorkFolderButton"));
    engine.Step(40);
    ASSERT_TRUE(Dialog()->IsOpen());
    // In the dialog the button sits directly under the cell's node, whereas in the main grid it is
    // under "Content".
    Platform::UITestInput::Tap(DialogCellOf(kFolderWorks.back())->GetNode()->Find("WorkFileButton"));
    ASSERT_TRUE(engine.RunUntil([&] { return !missionSelect.records.empty(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    EXPECT_EQ(missionSelect.Last()->WorkId().Value(), kFolderWorks.back());
}

TEST_F(WorkSelectTest, HiddenWorksAreLeftOutAndAHiddenLatestWorkGivesNoMark) {
    auto child = Child();
    // Hidden before the load, and also named as the latest work in the record, so the scene has to
    // cope with a mark whose cell does not exist.
    UserDataTest::Done(child->SaveHideWorkIdsAsync(Asker(), {kWork}));
    Open(Record(child, true, kWork));
    const std::vector<std::string> shown = Shown();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), kWork), 0);
    // This work has a row of its own, so hiding it removes exactly one cell.
    EXPECT_EQ(Listed(shown), EnabledRows() - 1) << "only the hidden work goes";
    for (auto* cell : Grid()->Cells()) EXPECT_FALSE(cell->ScaleInTween().IsActive());

    UserDataTest::Done(child->SaveHideWorkIdsAsync(Asker(), {kFolderWorks[0]}));
    // A return would normally reopen the folder, as an earlier test shows; a hidden work must stop
    // that as well as the mark.
    Open(Record(child, false, kFolderWorks[0]));
    EXPECT_FALSE(Dialog()->IsOpen()) << "a return to a hidden work opens no folder";
    for (auto* cell : Grid()->Cells()) EXPECT_FALSE(cell->ScaleInTween().IsActive());

    std::vector<std::string> everyWork;
    // Takes the ids from the order table, works inside folders included, so that no folder is left
    // with something to show and the list becomes empty.
    for (const WorkId& id : WorkOrderMasterTable::WorkIds()) everyWork.push_back(id.Value());
    UserDataTest::Done(child->SaveHideWorkIdsAsync(Asker(), everyWork));
    Open(Record(child, true, ""));
    EXPECT_TRUE(Menu()->FilteredWorkFileOrFolderDatas().empty());
    EXPECT_TRUE(Active("Canvas/WorkShowSettingText"));
    // Changing the tab on an empty list still has to store the level, although there is nothing to
    // filter.
    Platform::UITestInput::Tap("Canvas/Tabs/Tab1");
    engine.Step(2);
    EXPECT_EQ(WorkSelectScene::m_selectedWorkLevel.Get().Value(), 1) << "the tabs still work";
}

TEST_F(WorkSelectTest, AFolderShowsItsLevelsCentredAndOneDotPerListedWorkWithStarsOnlyWhenAllAreDone) {
    // dotsOn is compared only where stars is false; when all works are done, the stars are counted
    // against the number of works.
    struct Case {
        const char* name;
        std::vector<std::string> completed;
        std::vector<std::string> hidden;
        int dotsOn;
        bool stars;
    };
    auto child = Child();
    const int works = static_cast<int>(kFolderWorks.size());
    // The cases share one child, so works completed in one are still done in the next. They
    // therefore run from none done upwards, and the hidden case comes last, with everything
    // completed.
    for (const Case& c : {Case{"none done", {}, {}, 0, false}, Case{"one done", {kFolderWorks[0]}, {}, 1, false},
                          Case{"all done", kFolderWorks, {}, works, true},
                          Case{"one hidden, the others done", kFolderWorks, {kFolderWorks.back()}, works - 1, false}}) {
        SCOPED_TRACE(c.name);
        // The case without completed works skips the call. Otherwise the value list is made as
        // long as the id list, with 10 for each work.
        if (!c.completed.empty())
            UserDataTest::Done(child->CompleteSelectionWorkForDebugAsync(Asker(), c.completed, std::vector<int32_t>(c.completed.size(), 10)));
        UserDataTest::Done(child->SaveHideWorkIdsAsync(Asker(), c.hidden));
        Open(Record(child, true, ""));
        Platform::Node* folder = CellOf(kFolder)->GetNode()->Find("Content/WorkFolderButton");
        int visible = 0, on = 0, star = 0;
        for (int i = 0; i < 10; ++i) {
            auto* dot = folder->Find("Progress/Dot" + std::to_string(i))->GetComponent<WorkFolderProgressDot>();
            // The folder cell has ten dot nodes whatever the number of works, and the surplus ones
            // are transparent. Alpha below 0.5 counts as not shown.
            if (dot->GetNode()->GetComponent<Platform::CanvasGroup>()->alpha() < 0.5f) continue;
            ++visible;
            // The comparison adds 1 or 0, so on and star end up as counts of visible dots with
            // that look.
            on += dot->Shown() == WorkFolderProgressDot::Look::ON;
            star += dot->Shown() == WorkFolderProgressDot::Look::STAR;
        }
        EXPECT_EQ(visible, works) << "one dot per work the folder row lists";
        // For five works with the last one hidden, five dots stay visible and four are ON. The
        // hidden work keeps its dot but does not count as done, so the folder gets no stars even
        // though all five were completed.
        EXPECT_EQ(c.stars ? star : on, c.stars ? works : c.dotsOn);
        if (!c.stars) {
            EXPECT_EQ(star, 0);
        }
        // The levels of the folder row's works, hidden ones included: levels 1 and 2 of three icons.
        const int count = 2;
        for (int i = 0; i < 3; ++i) {
            auto* icon = folder->Find("Levels/Level" + std::to_string(i));
            EXPECT_EQ(icon->GetComponent<Platform::CanvasGroup>()->alpha() > 0.5f, i < count) << "level icon " << i;
        }
        // Positions are relative to the anchor, so two centred icons have opposite x values, for
        // example -20 and 20. The check that the first is below 0 rules out both lying on the
        // centre and fixes their order from left to right.
        auto x = [&](int i) { return folder->Find("Levels/Level" + std::to_string(i))->GetComponent<Platform::RectTransform>()->anchoredPosition().x; };
        EXPECT_FLOAT_EQ(x(0), -x(1)) << "two icons centred";
        EXPECT_LT(x(0), 0.0f);
    }
}

// At a desktop the wheel moves the grid a row a step.
TEST_F(WorkSelectTest, TheMouseWheelScrollsTheGridARowAStep) {
    Open(Record(Child(), true, ""));
    auto* scroller = Platform::UITestInput::Find("Canvas/Grid")->GetComponent<Scroller>();
    ASSERT_NE(scroller, nullptr);
    ASSERT_GE(scroller->MaxPosition(), 2.0f) << "the shipped menu is longer than a screen";
    // Read rather than taken to be 0, as both checks below are relative to it. Positions count
    // rows, so one step is a difference of 1.
    const float start = scroller->Position();
    Platform::UITestInput::Scroll(Platform::UITestInput::Find("Canvas/Grid"), {0, -1});
    engine.Step(2);
    EXPECT_EQ(scroller->Position(), start + 1) << "wheel down: a row further";
    // A larger amount the other way, 2.5 against 1, which still has to end exactly on the starting
    // row.
    Platform::UITestInput::Scroll(Platform::UITestInput::Find("Canvas/Grid"), {0, 2.5f});
    engine.Step(2);
    EXPECT_EQ(scroller->Position(), start) << "wheel up: a row back, whatever the step's size";
}

}  // namespace
}  // namespace MyProject::MenuTest
