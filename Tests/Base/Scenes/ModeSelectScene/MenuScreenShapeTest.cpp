// The menus and the comprehension tests' screens on screens of other shapes than the layouts' 16:9: what a
// child needs (Back, the mode buttons, the work search, the tabs and the grid) lies wholly on the screen. MYPROJECT_SCREENSHOT_DIR=<folder>
// keeps the pictures.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestFolderSelectScene/ComprehensionTestFolderButtonGridView.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestFolderSelectScene/ComprehensionTestFolderSelectScene.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelCellScrollRect.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelSelectScene.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/PreviewPanel.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestWorkScene/ComprehensionTestWorkScene.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestFolderData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scenes/WorkSearchScene/Scripts/WorkSearchScene.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Screen.h"
#include "Platform/Text/Text.h"
#include "Support/TempFolder.h"
#include "Tests/Base/Scenes/ComprehensionTest/ComprehensionTestSceneTestSupport.h"
#include "Tests/Base/Scenes/ModeSelectScene/MenuSceneTestSupport.h"
#include "Tests/Base/Scripts/UI/Common/OnScreen.h"

namespace MyProject::MenuTest {
namespace {

using Testing::ScreenShape;

class MenuScreenShape : public Testing::ShapedWindow, public MenuFixture, public ::testing::WithParamInterface<ScreenShape> {
protected:
    MenuScreenShape() {
        UseWindowSize();
        RegisterFile("ModeSelectScene");
        RegisterFile("WorkSelectScene");
        RegisterFile("WorkSearchScene");
        RegisterStandIns();
    }
    // The paths are checked with EXPECT, so one node off the screen does not hide the next. The
    // screen name serves as the failure label and takes no part in the lookup.
    void ExpectOnScreen(const std::string& screen, const std::vector<std::string>& paths) {
        for (const std::string& path : paths) EXPECT_TRUE(Testing::WhollyOnScreen(path)) << screen;
    }
    // This one-argument overload hides the base's Shot, so the call has to name ShapedWindow to
    // reach it.
    void Shot(const std::string& screen) { ShapedWindow::Shot("MYPROJECT_SCREENSHOT_DIR", screen); }
};

// One case walks three menus in turn with the same child. A menu that does not initialize ends the
// case through ASSERT, while a misplaced node is reported and the walk goes on.
TEST_P(MenuScreenShape, BackTheModeButtonsTheWorkSearchTheTestsAndTheGridAreOnScreen) {
    ASSERT_TRUE(window);
    // Child signs in, selects the current player and sets SceneInitializer::IsInitialized, so it
    // comes before the first load.
    auto child = Child();
    SceneBaseLoader::Load(std::make_shared<ModeSelectSceneData>(ModeSelectType::NONE, child, TodayNone(), nullptr));
    ASSERT_TRUE(WaitFor<MyProject::ModeSelectScene>("ModeSelectScene")) << Errors();
    // Places are read 60 frames after the scene reports itself initialized, not on that same
    // frame.
    engine.Step(60);
    Shot("ModeSelectScene");
    ExpectOnScreen("mode select", {"Canvas/BackButton", "Canvas/Header/PlayerIcon", "Canvas/Header/PlayCount", "Canvas/Buttons/WorkSelectButton",
                                   "Canvas/Buttons/ThemeWorkSelectButton", "Canvas/Buttons/AchievementButton"});

    SceneBaseLoader::Load(std::make_shared<WorkSelectSceneData>(child, true, WorkId("number_addition_lack_1"), 0, nullptr, false));
    // Several screens share paths such as Canvas/BackButton. Waiting for the new scene's own
    // component keeps the checks below from measuring the menu that was just left.
    ASSERT_TRUE(WaitFor<MyProject::WorkSelectScene>("WorkSelectScene")) << Errors();
    engine.Step(90);
    Shot("WorkSelectScene");
    ExpectOnScreen("work select", {"Canvas/BackButton", "Canvas/WorkSearchButton", "Canvas/ComprehensionTestButton", "Canvas/Tabs", "Canvas/Grid"});

    SceneBaseLoader::Load(std::make_shared<WorkSearchSceneData>(child, true, "", nullptr));
    ASSERT_TRUE(WaitFor<MyProject::WorkSearchScene>("WorkSearchScene")) << Errors();
    engine.Step(60);
    Shot("WorkSearchScene");
    ExpectOnScreen("work search", {"Canvas/BackButton", "Canvas/Title", "Canvas/PlayerIcon", "Canvas/WorkCategoryButtonGridView"});
}

// Runs the case once for each shape that EveryScreenShape yields, with SizeName making the suffix
// that tells the runs apart in the test names.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuScreenShape, Testing::EveryScreenShape(), TestSupport::SizeName);

// A test's question that fills its whole 16:9 work area and makes a right and a wrong result.
class WholeAreaQuestion final : public Platform::Component, public IComprehensionTestWorkPatternController {
public:
    // A result with a fixed outcome. The level, the work type and the last status argument are
    // constants, so two results differ only in task number and answer type. The result screen's
    // case builds these directly, without running a question.
    class Result final : public IComprehensionTestWorkPatternResultData {
    public:
        Result(int taskNumber, ComprehensionTestAnswerResultType type) : m_status(ComprehensionTestSceneTest::FixtureLevels::FIRST, WorkType::MOJI, taskNumber, false), m_type(type) {}
        // Returns a reference into this object, so it holds only while the result lives.
        const ComprehensionTestWorkPatternStatus& Status() const override { return m_status; }
        ComprehensionTestAnswerResultType AnswerResultType() const override { return m_type; }

    private:
        ComprehensionTestWorkPatternStatus m_status;
        ComprehensionTestAnswerResultType m_type;
    };
    // Hands back both outcomes for the task number it was given, the correct one first. The setup
    // data is taken by value, so the coroutine keeps its own copy and does not depend on the
    // caller's.
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override {
        const int task = setupData.TaskNumber();
        co_return ComprehensionTestWorkPatternSetupReturnData(std::make_shared<Result>(task, ComprehensionTestAnswerResultType::CORRECT),
                                                              std::make_shared<Result>(task, ComprehensionTestAnswerResultType::INCORRECT), nullptr);
    }
};
// Ties the class to the type name that the question template written by TestWingScreenShape uses.
// The two spellings must stay the same.
PLATFORM_REGISTER_COMPONENT(WholeAreaQuestion, MenuScreenShapeTestWholeAreaQuestion);

// A family's result cell that shows nothing of its own.
class PlainCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    // The co_return makes this a coroutine that finishes without touching its arguments, so
    // whoever awaits the cell's setup gets a completed one.
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr, Platform::Node*) override { co_return; }
};
// The result cell template below names this component by the registered name, not by the class
// name.
PLATFORM_REGISTER_COMPONENT(PlainCell, MenuScreenShapeTestPlainCell);

// The comprehension tests' screens from their scene files, the shipped folders with the fixture levels
// first: a question as large as a work and a plain result cell. A tall window re-flows them as it does
// work select, so every target is a finger wide there as well.
class TestWingScreenShape : public MenuScreenShape {
protected:
    // The base constructor and the members are done before this body runs, so the fixtures folder
    // already exists when it is added as a search root and filled.
    TestWingScreenShape() {
        Platform::Resources::AddSearchRoot(fixtures.Path().string());
        // The sprite is 19.2 by 10.8, which is 16:9 (19.2 / 10.8 = 1.78). It gives the preview
        // something drawn right to the edges of the work area, so a preview scaled too large shows
        // up as a box running over the frame.
        Write("ComprehensionTest/Controller/HiraganaTest1.template.json", R"({"name": "Question", "components": [
            {"type": "MenuScreenShapeTestWholeAreaQuestion"}, {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel",
             "m_drawMode": "Sliced", "m_size": [19.2, 10.8], "m_color": "#66BB6A"}]})");
        // The cell has a size of its own, 180 by 220, and an image, so the result screen's case
        // has real boxes to measure although the component itself shows nothing.
        Write("ComprehensionTest/ResultCell/HiraganaResultCell.template.json", R"({"name": "Cell", "components": [
            {"type": "RectTransform", "m_sizeDelta": [180, 220]}, {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1},
            {"type": "MenuScreenShapeTestPlainCell"}]})");
        // Adds the four test screens to the three menus that the base constructor registered.
        for (const char* name : {"ComprehensionTestFolderSelectScene", "ComprehensionTestLevelSelectScene", "ComprehensionTestWorkScene",
                                 "ComprehensionTestResultScene"})
            RegisterFile(name);
    }
    // Creates the missing parent folders first, because an ofstream does not make them. The stream
    // is a temporary, so the file is flushed and closed when the statement ends.
    void Write(const std::string& path, const std::string& text) {
        const auto file = fixtures.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Strictly higher than wide: 420 by 800 is tall, while 1280 by 720 and a square are not. The
    // finger-width checks depend on it.
    bool Tall() const { return GetParam().height > GetParam().width; }
    TestSupport::ScreenBox Whole() const { return GetParam().Whole(); }
    static TestSupport::ScreenBox Box(const std::string& path) { return TestSupport::BoxOf(Platform::UITestInput::Find(path)); }
    // Each text of the node's subtree that shows draws glyphs at least this high.
    void ExpectReadable(Platform::Node* node, const std::string& what) {
        for (auto* text : node->GetComponentsInChildren<Platform::Text>(false)) {
            // An empty text has no glyph whose height could be measured.
            if (text->text().empty()) continue;
            const float height = Testing::TallestGlyph(text->GetNode());
            EXPECT_GE(height, kReadableGlyph) << what << ": \"" << text->text() << "\" is drawn " << height << " px high";
        }
    }
    // Below about this many pixels a kana's strokes run together.
    static constexpr float kReadableGlyph = 7.0f;

    ComprehensionTestSceneTest::FixtureLevels levels;
    TestSupport::TempFolder fixtures{"myproject-shape-tests"};
};

// Goes through folder select, level select, the test and the result in one run. Each part waits
// for its scene before it takes pointers or boxes, and those belong to that scene alone, so they
// are not carried past the next load.
TEST_P(TestWingScreenShape, EveryTestScreenLiesWholeOnScreenWithThePreviewInsideItsFrame) {
    ASSERT_TRUE(window);
    auto child = Child();

    // Folder select: the header, the tabs and the grid; each folder the grid shows whole, named legibly.
    SceneBaseLoader::Load(std::make_shared<ComprehensionTestFolderSelectSceneData>(true, "", nullptr));
    ASSERT_TRUE(WaitFor<ComprehensionTestFolderSelectScene>("ComprehensionTestFolderSelectScene")) << Errors();
    engine.Step(60);
    Shot("ComprehensionTestFolderSelectScene");
    ExpectOnScreen("folder select", {"Canvas/BackButton", "Canvas/Header/PlayerIcon", "Canvas/Header/Counts", "Canvas/Header/PlayTimePanel", "Canvas/Tabs",
                                     "Canvas/Grid"});
    auto* folders = Scene<ComprehensionTestFolderSelectScene>("ComprehensionTestFolderSelectScene");
    const TestSupport::ScreenBox grid = Box("Canvas/Grid");
    // Pairs of a label and a box. The back button and the six tabs, Tab0 to Tab5, go in first,
    // then the folder cards that show whole, so that they can be checked against one another.
    std::vector<std::pair<std::string, TestSupport::ScreenBox>> targets = {{"back", Box("Canvas/BackButton")}};
    for (int tab = 0; tab < 6; ++tab) targets.emplace_back("tab " + std::to_string(tab), Box("Canvas/Tabs/Tab" + std::to_string(tab)));
    int shown = 0;
    for (auto* cell : folders->GridView()->Cells()) {
        // Cells without data or inactive ones show no folder, and the lines below read the data
        // without a further check.
        if (!cell->Data() || !cell->GetNode()->ActiveInHierarchy()) continue;
        const TestSupport::ScreenBox card = TestSupport::BoxOf(cell->GetNode()->Find("Content/Button"));
        // One pixel of slack absorbs rounding. With a grid from 100 to 600, a card starting at
        // 99.5 still counts as whole and one starting at 98 is skipped.
        if (card.min.y < grid.min.y - 1 || card.max.y > grid.max.y + 1) continue;  // scrolled partly out
        ++shown;
        targets.emplace_back(cell->Data()->ComprehensionTestFolderId(), card);
        ExpectReadable(cell->GetNode(), cell->Data()->ComprehensionTestFolderId());
    }
    // Without a minimum, a grid that shows nothing would pass, since the loop would have had no
    // card to check.
    EXPECT_GE(shown, 2) << "the grid shows fewer than two folders whole";
    if (Tall()) Testing::ExpectTouchTargets(Whole(), targets);

    // Level select: the header, the list, the labels, the start button and the preview's frame lie whole
    // on the screen and apart; the question is drawn inside the frame.
    SceneBaseLoader::Load(std::make_shared<ComprehensionTestLevelSelectSceneData>(true, ComprehensionTestSceneTest::FixtureLevels::FOLDER, "", true, nullptr));
    // The cast gives auto its type while the pointer starts as null. The predicate below fills it
    // in, so it can be used once the ASSERT has passed.
    auto* levelSelect = static_cast<ComprehensionTestLevelSelectScene*>(nullptr);
    // WaitFor would stop at IsInitialized. The checks below also need the preview's controller
    // node, and the wait goes on until TapBlocker no longer blocks.
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            levelSelect = Scene<ComprehensionTestLevelSelectScene>("ComprehensionTestLevelSelectScene");
            return levelSelect && levelSelect->IsInitialized() && levelSelect->Preview()->ControllerNode() && !TapBlocker::IsBlock();
        },
        200000))
        << Errors();
    engine.Step(60);
    Shot("ComprehensionTestLevelSelectScene");
    ExpectOnScreen("level select", {"Canvas/BackButton", "Canvas/Header/PlayerIcon", "Canvas/Header/PlayTimePanel", "Canvas/Title", "Canvas/Levels",
                                    "Canvas/Preview", "Canvas/StartButton"});
    const TestSupport::ScreenBox frame = Box("Preview/Frame");
    // Growing the screen by half a pixel keeps rounding at the border from counting as leaving it.
    EXPECT_TRUE(Whole().Grown(0.5f).Holds(frame)) << "the preview's frame " << frame << " leaves the screen";
    // Canvas/Preview is in this list too, so its box must lie clear of Preview/Frame rather than
    // around it.
    for (const char* path : {"Canvas/Title", "Canvas/Levels", "Canvas/Preview", "Canvas/StartButton", "Canvas/BackButton", "Canvas/Header/PlayTimePanel"})
        EXPECT_FALSE(Box(path).Overlaps(frame)) << path << " " << Box(path) << " lies across the preview " << frame;
    EXPECT_FALSE(Box("Canvas/StartButton").Overlaps(Box("Canvas/Levels"))) << "the start button lies across the levels";
    int drawn = 0;
    for (auto* renderer : levelSelect->Preview()->ControllerNode()->GetComponentsInChildren<Platform::Renderer>(false)) {
        const TestSupport::ScreenBox box = TestSupport::BoxOf(renderer->GetNode());
        // Disabled renderers and empty boxes have no visible extent, so they are neither held to
        // the frame nor counted as drawn.
        if (!renderer->Enabled() || box.IsEmpty()) continue;
        EXPECT_TRUE(frame.Grown(1.0f).Holds(box)) << renderer->GetNode()->Name() << " " << box << " runs off the preview's frame " << frame;
        ++drawn;
    }
    // Guards the loop above, which would pass without a single check if the preview had no visible
    // renderer.
    EXPECT_GT(drawn, 0) << "the preview draws nothing";
    // Starts the list afresh for this screen; the folder screen's boxes must not be compared with
    // these.
    targets = {{"back", Box("Canvas/BackButton")}, {"start", Box("Canvas/StartButton")}};
    const TestSupport::ScreenBox list = Box("Canvas/Levels");
    for (auto* cell : levelSelect->ScrollRect()->Cells()) {
        if (!cell->Data() || !cell->GetNode()->ActiveInHierarchy()) continue;
        const TestSupport::ScreenBox box = TestSupport::BoxOf(cell->GetNode()->Find("Content/Button"));
        // Same rule as for the folder cards: a level scrolled partly out of the list is left out,
        // with one pixel of slack.
        if (box.min.y < list.min.y - 1 || box.max.y > list.max.y + 1) continue;
        targets.emplace_back(cell->Data()->ComprehensionTestId(), box);
        ExpectReadable(cell->GetNode(), cell->Data()->ComprehensionTestId());
    }
    // Back and start already make two entries, so three means that at least one level was added.
    EXPECT_GE(targets.size(), 3u) << "the list shows no level whole";
    if (Tall()) Testing::ExpectTouchTargets(Whole(), targets);
    const std::string levelId = ComprehensionTestSceneTest::FixtureLevels::FIRST;

    // The test scene: the header's Back, the title and the mark column.
    SceneBaseLoader::Load(std::make_shared<ComprehensionTestWorkSceneData>(levelId, std::vector<int>{}, false, std::vector<ComprehensionTestResultPtr>{},
                                                                           nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(WaitFor<ComprehensionTestWorkScene>("ComprehensionTestWorkScene")) << Errors();
    engine.Step(60);
    Shot("ComprehensionTestWorkScene");
    ExpectOnScreen("test", {"Canvas/WorkHeader/Side/BackButton", "Canvas/WorkHeader/Center/Title", "Canvas/AnswerColumn"});

    // The result: the header, the score, each result cell and each button, apart.
    std::vector<ComprehensionTestResultPtr> results;
    // Tasks 1, 3 and 5 are correct and 2 and 4 incorrect, so the result screen gets both kinds.
    for (int task = 1; task <= 5; ++task)
        results.push_back(std::make_shared<WholeAreaQuestion::Result>(
            task, task % 2 ? ComprehensionTestAnswerResultType::CORRECT : ComprehensionTestAnswerResultType::INCORRECT));
    SceneBaseLoader::Load(std::make_shared<ComprehensionTestResultSceneData>(levelId, false, results));
    ASSERT_TRUE(WaitFor<ComprehensionTestResultScene>("ComprehensionTestResultScene")) << Errors();
    engine.Step(60);
    Shot("ComprehensionTestResultScene");
    ExpectOnScreen("result", {"Canvas/Header", "Canvas/PlayerIcon", "Canvas/PlayTimePanel", "Canvas/Score", "Canvas/Buttons/RecommendButton",
                              "Canvas/Buttons/QuitButton"});
    std::vector<std::pair<std::string, TestSupport::ScreenBox>> parts = {{"score", Box("Canvas/Score")}};
    // The review button is measured only when it shows; the other two were already required on the
    // screen above.
    for (const char* button : {"RecommendButton", "ReviewButton", "QuitButton"})
        if (Active(std::string("Canvas/Buttons/") + button)) parts.emplace_back(button, Box(std::string("Canvas/Buttons/") + button));
    Platform::Node* cells = Platform::UITestInput::Find("Canvas/ResultCells");
    // An ASSERT, because the loop below goes through this pointer.
    ASSERT_NE(cells, nullptr);
    // The label carries the child index, so the numbers can skip where a child is inactive.
    for (int i = 0; i < cells->ChildCount(); ++i)
        if (cells->GetChild(i)->ActiveSelf()) parts.emplace_back("cell " + std::to_string(i), TestSupport::BoxOf(cells->GetChild(i)));
    EXPECT_GT(parts.size(), 3u) << "no result cell";
    // Tall windows take the touch target check, the others the plain check below that the parts
    // stay on the screen and apart.
    if (Tall()) Testing::ExpectTouchTargets(Whole(), parts);
    else
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(Whole().Grown(0.5f).Holds(parts[i].second)) << parts[i].first << " " << parts[i].second << " leaves the screen";
            // Running j below i compares each pair once. One box is shrunk by half a pixel, so
            // parts that merely touch pass: an edge at 100 against a neighbour starting at 100
            // becomes 99.5.
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(parts[i].second.Grown(-0.5f).Overlaps(parts[j].second)) << parts[i].first << " overlaps " << parts[j].first;
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TestWingScreenShape, Testing::EveryScreenShape(), TestSupport::SizeName);

// A wide window turned upright and back: the folders regroup into two columns and back into four, the
// level list and the preview follow their rects, and every place comes back exactly as it was.
class TestWingTurn : public TestWingScreenShape {
protected:
    // Compares all four coordinates, each with half a pixel of tolerance: 10.3 against 10.0 is the
    // same place, 10.6 is not.
    static bool SameBox(const TestSupport::ScreenBox& a, const TestSupport::ScreenBox& b) {
        return glm::all(glm::lessThanEqual(glm::abs(a.min - b.min), glm::vec2(0.5f))) && glm::all(glm::lessThanEqual(glm::abs(a.max - b.max), glm::vec2(0.5f)));
    }
    // Keeps the order of the paths, so that two calls with the same list can be compared index by
    // index.
    static std::vector<TestSupport::ScreenBox> Boxes(const std::vector<std::string>& paths) {
        std::vector<TestSupport::ScreenBox> out;
        for (const std::string& path : paths) out.push_back(Box(path));
        return out;
    }
    // Turned upright, checked there, and turned back: every box as before.
    template <class CheckTall>
    void TurnUprightAndBack(const std::vector<std::string>& paths, CheckTall checkTall) {
        // Measured before the first resize, as the reference for the boxes taken after the turn
        // back.
        const auto before = Boxes(paths);
        Platform::Screen::SetSize(420, 800);
        // A few frames have to run between the resize and the reading, so that the layout can
        // follow the new size.
        engine.Step(3);
        // Runs while the window is still upright, so whatever concerns the tall layout belongs in
        // this callback. A failed EXPECT in it does not keep the window from being turned back.
        checkTall();
        Platform::Screen::SetSize(GetParam().width, GetParam().height);
        engine.Step(3);
        const auto after = Boxes(paths);
        for (size_t i = 0; i < paths.size(); ++i) EXPECT_TRUE(SameBox(after[i], before[i])) << paths[i] << " " << after[i] << " against " << before[i];
    }
};

// The folder screen and then the level screen are turned without being reloaded, so the same live
// views have to regroup and return.
TEST_P(TestWingTurn, TurningTheWindowUprightAndBackRegroupsTheFoldersAndRestoresEveryPlace) {
    ASSERT_TRUE(window);
    // Called for its effect on the account layer; the child itself is not needed here.
    Child();
    SceneBaseLoader::Load(std::make_shared<ComprehensionTestFolderSelectSceneData>(true, "", nullptr));
    ASSERT_TRUE(WaitFor<ComprehensionTestFolderSelectScene>("ComprehensionTestFolderSelectScene")) << Errors();
    engine.Step(30);
    ComprehensionTestFolderButtonGridView* grid = Scene<ComprehensionTestFolderSelectScene>("ComprehensionTestFolderSelectScene")->GridView();
    // Drops the null entries, which are the empty places, and keeps the order. Layouts with
    // different padding can then be compared by their folders alone.
    const auto foldersOf = [](const std::vector<const ComprehensionTestFolderData*>& items) {
        std::vector<const ComprehensionTestFolderData*> out;
        for (const auto* item : items)
            if (item) out.push_back(item);
        return out;
    };
    // Plain auto makes a copy, so the wide arrangement is still at hand after the grid has
    // regrouped its own items.
    const auto wide = grid->Items();
    // The starting point of the turn: without four columns here, the return to four checked below
    // would prove nothing.
    ASSERT_EQ(grid->StartAxisCellCount(), 4);
    TurnUprightAndBack({"Canvas/BackButton", "Canvas/Header/Counts", "Canvas/Tabs/Tab0", "Canvas/Tabs/Tab5", "Canvas/Grid"}, [&] {
        EXPECT_EQ(grid->StartAxisCellCount(), 2);
        // The same folders in order; a group's empty places only finish its row of two.
        const auto& tall = grid->Items();
        EXPECT_EQ(foldersOf(tall), foldersOf(wide));
        for (size_t i = 0; i < tall.size(); ++i)
            if (!tall[i]) {
                // In rows of two, even indices start a row and odd ones end it. A group of three
                // folders takes entries 0 to 2 and an empty place at 3, where 3 % 2 is 1, so the
                // next group starts on a fresh row.
                EXPECT_EQ(i % 2, 1u) << "entry " << i << " is an empty place at a row's start";
            }
    });
    EXPECT_EQ(grid->StartAxisCellCount(), 4);
    // Compares the full lists, empty places included, so the padding has to come back as well as
    // the folders.
    EXPECT_EQ(grid->Items(), wide);

    SceneBaseLoader::Load(std::make_shared<ComprehensionTestLevelSelectSceneData>(true, ComprehensionTestSceneTest::FixtureLevels::FOLDER, "", true, nullptr));
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            auto* levels = Scene<ComprehensionTestLevelSelectScene>("ComprehensionTestLevelSelectScene");
            return levels && levels->IsInitialized() && levels->Preview()->ControllerNode() && !TapBlocker::IsBlock();
        },
        200000))
        << Errors();
    engine.Step(30);
    // Looked up again because the pointer in the predicate was local to it. It stays in use
    // through the turn, as no scene is loaded in between.
    auto* levels = Scene<ComprehensionTestLevelSelectScene>("ComprehensionTestLevelSelectScene");
    TurnUprightAndBack({"Canvas/Title", "Canvas/Levels", "Canvas/StartButton", "Preview/Frame"}, [&] {
        const TestSupport::ScreenBox frame = Box("Preview/Frame");
        // The upright size is spelled out because Whole() comes from the test parameter and would
        // still give 1280 by 720 here. It has to match the size set in TurnUprightAndBack.
        EXPECT_TRUE(TestSupport::Screen(420, 800).Grown(0.5f).Holds(frame)) << "the preview's frame " << frame << " leaves the upright screen";
        EXPECT_FALSE(Box("Canvas/StartButton").Overlaps(frame)) << "the start button lies across the preview";
        int shown = 0;
        // Each term is a bool that adds 1 for an active cell with data, so the sum is the number
        // of levels shown.
        for (auto* cell : levels->ScrollRect()->Cells()) shown += cell->Data() && cell->GetNode()->ActiveInHierarchy();
        EXPECT_EQ(shown, 2) << "the taller list shows both levels";
    });
}

// A single wide shape, because the case expects four columns at the start and makes the upright
// window itself.
INSTANTIATE_TEST_SUITE_P(SixteenByNine, TestWingTurn, ::testing::Values(Testing::ScreenShape{1280, 720}), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject::MenuTest
