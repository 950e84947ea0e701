// The works of one category played through the scene file: what the grid lists, the title in the
// category's colours and voice, where a work and Back lead, and what is kept apart from work select.
#include "Base/Scenes/WorkSearchResultScene/Scripts/WorkSearchResultScene.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMasterExtras.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Scripts/Scene/Common/WorkGridScreen/WorkGridScreen.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderDatas.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderData.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileButtonCell.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonCell.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/ModeSelectScene/MenuSceneTestSupport.h"
#include "Tests/Base/Scenes/WorkSelectScene/WorkGridTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject::MenuTest {
namespace {

using namespace WorkGridTest;

// The window comes before the engine, so the engine draws into it (for the screenshot case).
struct WindowFirst {
    // Held by a base class so that its lifetime wraps the fixture's: it is built before the
    // fixture's members and destroyed after them.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
};

// The order of the two bases matters. C++ builds bases from left to right and destroys them in
// reverse, so the window exists before MenuFixture is constructed and is still there while
// MenuFixture is torn down. Swapping them would start the fixture without its window.
class WorkSearchResultTest : public WindowFirst, public MenuFixture {
protected:
    WorkSearchResultTest() {
        RegisterFile("WorkSearchResultScene");
        RegisterStandIns();
        RegisterStandIn<StandIns::WorkSearchScene>("WorkSearchScene", search);
    }
    // Looks the scene up afresh on each call. The cases load the scene several times, so they call
    // this again after a load instead of holding the pointer, and code that runs during a switch
    // checks it for null first.
    MyProject::WorkSearchResultScene* Result() const { return Scene<MyProject::WorkSearchResultScene>("WorkSearchResultScene"); }
    // Loads the record's scene and waits until the result scene is there, so the caller can use
    // Result() straight away. It has to return void, because ASSERT_TRUE leaves the function with
    // a plain return.
    void Open(std::shared_ptr<WorkSearchResultSceneData> record) {
        SceneBaseLoader::Load(std::move(record));
        ASSERT_TRUE(WaitFor<MyProject::WorkSearchResultScene>("WorkSearchResultScene")) << Errors();
    }
    // Builds the record that an opener would pass. The defaults describe the plainest entry: no
    // work to return to, no voice and no Back action of the opener's own.
    static std::shared_ptr<WorkSearchResultSceneData> Record(std::shared_ptr<PlayerData> child, bool isReset, const std::string& categoryId,
                                                             const std::string& workId = "", bool isPlayVoice = false,
                                                             std::function<void()> onBack = nullptr) {
        return std::make_shared<WorkSearchResultSceneData>(std::move(child), isReset, categoryId, WorkId(workId), isPlayVoice, std::move(onBack));
    }
    // Drops the null entries of the grid's filtered data, so that sizes and loops deal with real
    // cells only. The pointers are not owned here and should be used before the next scene is
    // loaded.
    std::vector<const WorkFileOrFolderData*> Listed() const {
        std::vector<const WorkFileOrFolderData*> cells;
        for (const WorkFileOrFolderData* data : Result()->FilteredWorkFileOrFolderDatas())
            if (data) cells.push_back(data);
        return cells;
    }
    // Folders are matched by folder id and single works by work id. A work that appears only
    // inside a folder is therefore not found by its own id; the folder's id has to be asked for.
    bool IsListed(const std::string& id) const {
        for (const WorkFileOrFolderData* data : Listed())
            if ((data->IsFolder() ? data->WorkFolderId() : data->WorkId().Value()) == id) return true;
        return false;
    }
    static std::string TitleText() { return Platform::UITestInput::Find("Canvas/Header/Title/Front/Name")->GetComponent<Platform::Text>()->text(); }
    // Finds the colour row that belongs to a category. The table is a function static, loaded on
    // the first call and kept until the program ends, so the returned reference stays valid across
    // scene loads.
    static const WorkCategoryColorMaster& ColorOf(const WorkCategoryMaster& category) {
        static auto table = WorkCategoryColorMaster::LoadTableObject("Master/work_category_color");
        const WorkCategoryColorMaster* color = WorkCategoryColorMasterExtensionMethods::FindByWorkCategoryColorId(table->All(), category);
        EXPECT_NE(color, nullptr) << category.WorkCategoryId();
        return *color;
    }
    // Steps the engine until the scene reports a playing voice and returns false if the frame
    // limit passes first. The null check on Result() lets it run while one scene is being replaced
    // by another.
    bool WaitForVoice() {
        return engine.RunUntil([&] { return Result() && Result()->IsPlayingVoice(); }, TestSupport::kWorkerWaitFrames);
    }
    // A category whose list holds a folder of a few works, with two of them: read from the menu the screen
    // builds, since the shipped categories and folders come and go.
    struct FolderUnderCategory {
        // The two works come from the same folder: work is the second one in it and is the one
        // tapped, otherWork is the first and only has to appear in the dialog.
        std::string category, folder, work, otherWork;
    };
    // Walks the categories in table order and returns the first folder with two to six works,
    // taken from the cells at level 0, which stands for all levels. A folder of one work or of
    // seven is passed over. When nothing matches the result is empty and the caller skips its
    // case.
    static std::optional<FolderUnderCategory> FindFolderUnderACategory(const PlayerData& child) {
        const WorkGridScreen::Menu menu = WorkGridScreen::MakeMenu(child);
        for (const WorkCategoryMaster& row : WorkCategoryMasterTable::All())
            for (const WorkFileOrFolderData* cell : menu.Cells->FindAllByWorkLevel(0, &row))
                if (cell && cell->IsFolder() && cell->WorkDatas().size() >= 2 && cell->WorkDatas().size() <= 6)
                    return FolderUnderCategory{row.WorkCategoryId(), cell->WorkFolderId(), cell->WorkDatas()[1]->WorkIdText(),
                                               cell->WorkDatas()[0]->WorkIdText()};
        return std::nullopt;
    }
};

TEST_F(WorkSearchResultTest, AFreshEntryListsOnlyTheCategorysWorksUnderItsTitleColoursAndVoice) {
    const WorkCategoryMaster* katakana = WorkCategoryMasterTable::FindByWorkCategoryId("katakana");
    ASSERT_NE(katakana, nullptr);
    // The loop below expects each listed cell to name the category. That holds for a subject row,
    // whereas the flagged kinds choose their works in another way, so the case stops here if the
    // row is ever flagged.
    ASSERT_FALSE(katakana->IsAll() || katakana->IsNew() || katakana->IsUpdate() || katakana->IsDevelopment()) << "a subject category";
    auto child = Child();
    // A level other than 0 is planted first, without callbacks, so that the later check for 0
    // proves that the entry reset the tab and did not just find it at its starting value.
    WorkSearchResultScene::m_selectedWorkLevel.Mutable().SetValueWithoutCallback(3);
    Open(Record(child, true, "katakana", "", true));

    // Compares addresses, so the scene must point at the very row of the shared table and not at a
    // copy with the same id.
    EXPECT_EQ(Result()->CurrentWorkCategoryMaster(), katakana);
    EXPECT_EQ(TitleText(), katakana->DisplayName() + "の ワーク");
    EXPECT_EQ(WorkSearchResultScene::m_selectedWorkLevel.Get().Value(), 0) << "a reset entry shows all levels";
    ASSERT_FALSE(Listed().empty());
    for (const WorkFileOrFolderData* data : Listed()) EXPECT_TRUE(data->ContainsWorkCategory(katakana->WorkCategory()));
    EXPECT_TRUE(IsListed("draw_katakana_sample_1")) << "a katakana work";
    EXPECT_FALSE(IsListed("number_addition_and_1"));

    // One colour row feeds three images: the background, the front of the title and the shadow
    // behind it. Each is compared with its own field, so mixing two of them up fails as long as
    // the row's colours differ.
    const WorkCategoryColorMaster& color = ColorOf(*katakana);
    EXPECT_EQ(Platform::UITestInput::Find("Canvas/Background")->GetComponent<Platform::UI::Image>()->color(), color.BackgroundColor());
    EXPECT_EQ(Platform::UITestInput::Find("Canvas/Header/Title/Front")->GetComponent<Platform::UI::Image>()->color(), color.Color());
    EXPECT_EQ(Platform::UITestInput::Find("Canvas/Header/Title")->GetComponent<Platform::UI::Image>()->color(), color.HeaderShadowColor());
    EXPECT_TRUE(WaitForVoice()) << "the category is spoken after the fade-in";
}

// Every listed category shows its own works: each cell names the category, and each menu cell that
// names it is there. A subject row flagged as the new or updated kind would list only the new or
// updated works (the flag kinds themselves are WorkFileOrFolderDatasTest's).
TEST_F(WorkSearchResultTest, EveryListedCategoryListsExactlyTheCellsThatNameIt) {
    auto child = Child();
    // Built from the same child as the scene's record but apart from the scene, so it gives an
    // independent list to compare the grid with.
    const WorkGridScreen::Menu menu = WorkGridScreen::MakeMenu(*child);
    for (const WorkCategoryMaster& row : WorkCategoryMasterTable::All()) {
        if (!row.IsListed()) continue;
        SCOPED_TRACE(row.WorkCategoryId());
        Open(Record(child, true, row.WorkCategoryId()));
        const std::vector<const WorkFileOrFolderData*> listed = Listed();
        ASSERT_FALSE(listed.empty());
        for (const WorkFileOrFolderData* data : listed) EXPECT_TRUE(data->ContainsWorkCategory(row.WorkCategory()));
        // Every cell of the child's menu that names the category is there.
        size_t naming = 0;
        for (const WorkFileOrFolderData* cell : menu.Cells->Datas()) {
            if (!cell || !cell->ContainsWorkCategory(row.WorkCategory())) continue;
            ++naming;
            const std::string id = cell->IsFolder() ? cell->WorkFolderId() : cell->WorkId().Value();
            EXPECT_TRUE(IsListed(id)) << id << " names the category";
        }
        // Together with the loops above this makes the match exact. If five menu cells name the
        // category and the grid shows six, a duplicate would pass both loops and is caught only by
        // the count.
        EXPECT_EQ(listed.size(), naming);
    }
}

// An id that is not in the table must still give a usable screen, so the scene falls back to the
// first row. The second half needs a row without a voice file and skips when the table has none.
TEST_F(WorkSearchResultTest, AnUnknownCategoryShowsTheFirstRowAndACategoryWithoutAVoiceStaysSilent) {
    auto child = Child();
    Open(Record(child, true, "no_such_category", "", true));
    EXPECT_EQ(Result()->CurrentWorkCategoryMaster(), &WorkCategoryMasterTable::All().front());

    // The loop does not stop at a match, so the last row without a voice is the one used. Null
    // means that there is none.
    const WorkCategoryMaster* silent = nullptr;
    for (const WorkCategoryMaster& row : WorkCategoryMasterTable::All())
        if (!row.HasVoiceFileName()) silent = &row;
    // The tables are read once per run, so no stand-in row can be slipped in here.
    if (!silent) GTEST_SKIP() << "every shipped category has a voice";
    // The voice flag is set here on purpose: the silence must come from the missing voice file,
    // not from the record. The tap on the title then tries the other way to start a voice.
    Open(Record(child, true, silent->WorkCategoryId(), "", true));
    Platform::UITestInput::Tap("Canvas/Header/Title");
    engine.Step(120);
    EXPECT_FALSE(Result()->IsPlayingVoice()) << "neither the entry nor the title speaks";
    EXPECT_EQ(Errors(), "");
}

TEST_F(WorkSearchResultTest, TappingTheTitleSpeaksTheCategoryAgain) {
    auto child = Child();
    Open(Record(child, true, "addition"));
    // Lets the entry run for a while before the silence is checked; checked at once, a voice that
    // starts a few frames later would go unnoticed.
    engine.Step(30);
    EXPECT_FALSE(Result()->IsPlayingVoice()) << "a record without the voice flag is silent";
    Platform::UITestInput::Tap("Canvas/Header/Title");
    EXPECT_TRUE(WaitForVoice());
}

TEST_F(WorkSearchResultTest, AWorkInAFolderOpensMissionSelectInTheCategoryColourAndItsBackReopensTheFolderSilently) {
    auto child = Child();
    const std::optional<FolderUnderCategory> found = FindFolderUnderACategory(*child);
    // Only the kana table folder sat under a category; the works on the menu now stand alone there.
    if (!found) GTEST_SKIP() << "no shipped category lists a folder of the menu";
    const FolderUnderCategory& c = *found;
    int backToSearch = 0;
    // The counter is captured by reference and must stay 0 until the screen is really left. The
    // same action has to survive the trip to mission select and back, which the last checks of the
    // case prove.
    Open(Record(child, true, c.category, "", false, [&backToSearch] { ++backToSearch; }));
    auto* folder = CellOf(c.folder);
    ASSERT_NE(folder, nullptr);
    Platform::UITestInput::Tap(folder->GetNode()->Find("Content/WorkFolderButton"));
    // Waits for both the open dialog and the wanted cell, because the cell is dereferenced right
    // after this.
    ASSERT_TRUE(engine.RunUntil([&] { return Dialog()->IsOpen() && DialogCellOf(c.work); }, 120));
    EXPECT_NE(DialogCellOf(c.otherWork), nullptr) << "the dialog shows all of the folder's works";
    engine.Step(30);
    Platform::UITestInput::Tap(DialogCellOf(c.work)->GetNode()->Find("WorkFileButton"));
    ASSERT_TRUE(engine.RunUntil([&] { return !missionSelect.records.empty(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    // The wait above ends at the first record. These extra frames give a second load time to
    // arrive, so that the count of one below means something.
    engine.Step(30);
    ASSERT_EQ(missionSelect.records.size(), 1u) << "one tap, one mission select";
    const auto record = missionSelect.Last();
    EXPECT_EQ(record->WorkId().Value(), c.work);
    EXPECT_EQ(record->WorkCategoryColorId(), WorkCategoryMasterTable::FindByWorkCategoryId(c.category)->WorkCategoryColorId());
    // Compares shared pointers, so mission select must receive the same player data object that
    // this screen was opened with.
    EXPECT_EQ(record->PlayerData(), child);
    EXPECT_FALSE(record->MissionDatas().empty());
    ASSERT_TRUE(record->OnBack());

    // The first pair of parentheses fetches the stored callback and the second runs it, which
    // reloads this screen as mission select's Back would.
    record->OnBack()();
    ASSERT_TRUE(WaitFor<MyProject::WorkSearchResultScene>("WorkSearchResultScene")) << Errors();
    EXPECT_EQ(Result()->CurrentWorkCategoryMaster()->WorkCategoryId(), c.category);
    // Only two frames are stepped, because the scale-in must be caught while its tween is still
    // active. Waiting as long as the silence check does could let it finish first.
    engine.Step(2);
    ASSERT_TRUE(Dialog()->IsOpen()) << "the folder that holds the work opens again";
    auto* work = DialogCellOf(c.work);
    ASSERT_NE(work, nullptr);
    EXPECT_TRUE(work->ScaleInTween().IsActive()) << "the work it came back from scales in";
    engine.Step(60);
    EXPECT_FALSE(Result()->IsPlayingVoice()) << "a return is silent";

    // The Back key closes the folder first; Back then leaves through the opener's action.
    Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
    engine.Step(40);
    EXPECT_FALSE(Dialog()->IsOpen());
    // The Escape press was used up by the dialog. A count of 1 here would mean that one key press
    // both closed the folder and left the screen.
    EXPECT_EQ(backToSearch, 0);
    Platform::UITestInput::Tap("Canvas/BackButton");
    engine.Step(5);
    EXPECT_EQ(backToSearch, 1) << "the opener's Back is handed on through mission select";
    // The opener's action replaces the default way out, so work search must not have been loaded
    // as well. The case without a callback covers the default.
    EXPECT_TRUE(search.records.empty());
}

// The counterpart of the folder case for a work that has its own card in the grid: no dialog is
// involved, and on return the mark is expected on the grid cell itself.
TEST_F(WorkSearchResultTest, AWorkOfTheCategoryOpensMissionSelectInTheCategoryColourAndItsBackMarksItSilently) {
    constexpr const char* kWork = "draw_katakana_sample_1";
    auto child = Child();
    int backToSearch = 0;
    Open(Record(child, true, "katakana", "", false, [&backToSearch] { ++backToSearch; }));
    auto* cell = CellOf(kWork);
    ASSERT_NE(cell, nullptr) << "the category lists the work on its own card";
    Platform::UITestInput::Tap(cell->GetNode()->Find("Content/WorkFileButton"));
    ASSERT_TRUE(engine.RunUntil([&] { return !missionSelect.records.empty(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    engine.Step(30);
    ASSERT_EQ(missionSelect.records.size(), 1u) << "one tap, one mission select";
    const auto record = missionSelect.Last();
    EXPECT_EQ(record->WorkId().Value(), kWork);
    EXPECT_EQ(record->WorkCategoryColorId(), WorkCategoryMasterTable::FindByWorkCategoryId("katakana")->WorkCategoryColorId());
    EXPECT_EQ(record->PlayerData(), child);
    ASSERT_TRUE(record->OnBack());

    record->OnBack()();
    ASSERT_TRUE(WaitFor<MyProject::WorkSearchResultScene>("WorkSearchResultScene")) << Errors();
    EXPECT_EQ(Result()->CurrentWorkCategoryMaster()->WorkCategoryId(), "katakana");
    // The cell is looked up again because the scene was loaded anew; the pointer taken before the
    // tap belonged to the earlier grid.
    ASSERT_NE(CellOf(kWork), nullptr);
    EXPECT_TRUE(CellOf(kWork)->ScaleInTween().IsActive()) << "the work it came back from scales in";
    engine.Step(60);
    EXPECT_FALSE(Result()->IsPlayingVoice()) << "a return is silent";
    Platform::UITestInput::Tap("Canvas/BackButton");
    engine.Step(5);
    EXPECT_EQ(backToSearch, 1) << "the opener's Back is handed on through mission select";
}

// With no folder open, Escape leaves the screen at once. As the record carries no Back action, the
// scene loads work search itself with an empty record: no reset, no category, no callback and no
// player data.
TEST_F(WorkSearchResultTest, BackWithoutACallbackOpensAPlainWorkSearch) {
    auto child = Child();
    Open(Record(child, true, "addition"));
    Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
    ASSERT_TRUE(engine.RunUntil([&] { return !search.records.empty(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    const auto record = search.Last();
    EXPECT_FALSE(record->IsReset);
    EXPECT_EQ(record->WorkCategoryId, "");
    EXPECT_FALSE(record->OnBack);
    EXPECT_EQ(record->PlayerData, nullptr);
}

TEST_F(WorkSearchResultTest, TheLevelTabIsKeptApartFromWorkSelectsAndSurvivesAReturn) {
    auto child = Child();
    // Work select is set to 1, which differs from both the 2 tapped below and the reset value 0,
    // so a leak from this screen in either step would change it visibly.
    WorkSelectScene::m_selectedWorkLevel.Mutable().SetValueWithoutCallback(1);
    Open(Record(child, true, "hiragana"));
    Platform::UITestInput::Tap("Canvas/Tabs/Tab2");
    engine.Step(2);
    EXPECT_EQ(WorkSearchResultScene::m_selectedWorkLevel.Get().Value(), 2);
    EXPECT_EQ(WorkSelectScene::m_selectedWorkLevel.Get().Value(), 1) << "work select's tab is untouched";
    for (const WorkFileOrFolderData* data : Listed()) EXPECT_TRUE(data->IsFilter(2));

    // The two loads differ only in the reset flag. Without it the static level keeps the 2 from
    // the tap; with it the level goes back to 0.
    Open(Record(child, false, "hiragana"));
    EXPECT_EQ(WorkSearchResultScene::m_selectedWorkLevel.Get().Value(), 2) << "a return keeps the tab";
    Open(Record(child, true, "hiragana"));
    EXPECT_EQ(WorkSearchResultScene::m_selectedWorkLevel.Get().Value(), 0);
}

TEST_F(WorkSearchResultTest, ChangingTheCategoryWrapsAroundTheWholeTable) {
    const auto& rows = WorkCategoryMasterTable::All();
    // The second row is read by index on the next line, so a shorter table has to stop the case
    // here.
    ASSERT_GE(rows.size(), 2u);
    const std::string first = rows.front().WorkCategoryId(), last = rows.back().WorkCategoryId(), second = rows[1].WorkCategoryId();
    struct Case {
        std::string from;
        int offset;
        std::string expected;
    };
    // With ten rows, for example, the last is index 9: 9 + 1 wraps to 0, 0 - 1 wraps to 9, and 0 +
    // 10 comes round to 0 again. An unknown id with offset 1 gives the first row, as if counting
    // began just before the table. The cast is needed because the offset is an int and braces do
    // not allow narrowing.
    for (const Case& c : {Case{last, 1, first}, Case{first, -1, last}, Case{first, 1, second}, Case{"no_such_category", 1, first},
                          Case{first, static_cast<int>(rows.size()), first}}) {
        SCOPED_TRACE(c.from + " " + std::to_string(c.offset));
        const WorkCategoryMaster* row = WorkSearchResultScene::GetOffsetWorkCategory(c.from, c.offset);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->WorkCategoryId(), c.expected);
    }

    auto child = Child();
    // Opened without the voice flag, so the voice heard at the end can only come from the change
    // of category. Starting on the last row makes the step of 1 wrap in the running scene too.
    Open(Record(child, true, last, "", false));
    Result()->ChangeWorkCategory(1);
    // The old scene may still be up, or none at all, while the change is under way. All three
    // conditions are needed to know that the new scene is loaded, initialized and on the first
    // row.
    ASSERT_TRUE(engine.RunUntil([&] { return Result() && Result()->IsInitialized() && Result()->CurrentWorkCategoryMaster() == &rows.front(); },
                                TestSupport::kWorkerWaitFrames))
        << Errors();
    EXPECT_TRUE(WaitForVoice()) << "a change of category speaks the new one";
}

// MYPROJECT_SCREENSHOT_DIR=<folder> keeps the picture.
TEST_F(WorkSearchResultTest, TheScreenShowsTheTitleInTheCategoryColours) {
    // The picture is read back through the window's device, so the case cannot go on without one.
    ASSERT_TRUE(window);
    auto child = Child();
    Open(Record(child, true, "katakana"));
    engine.Step(90);
    Platform::Image image = window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "WorkSearchResultScene.png").string());
    // In a picture of 1920 by 1080 this is the pixel at 660, 980. It has to fall on the plain
    // front of the title, so moving or resizing the title means choosing the point again.
    const Platform::Color32 front = image.GetPixel(image.width / 2 - 300, image.height / 2 + 440);
    const Platform::Color expected = ColorOf(*WorkCategoryMasterTable::FindByWorkCategoryId("katakana")).Color();
    // The master's channels run from 0 to 1 and the pixel's from 0 to 255, hence the factor. The
    // tolerance of 12 steps is just under five percent of the range.
    EXPECT_NEAR(front.r, expected.r * 255, 12);
    EXPECT_NEAR(front.g, expected.g * 255, 12);
    EXPECT_NEAR(front.b, expected.b * 255, 12);
}

}  // namespace
}  // namespace MyProject::MenuTest
