// Where work select's cards and the folder's works stand, at two window sizes: every title the grid
// shows without scrolling is whole, inside the grid, its panel and the screen.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "Base/Scenes/WorkSelectScene/WorkSelectScene.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Platform/Render/Screen.h"
#include "Support/ScreenBoxes.h"
#include "Tests/Base/Scenes/ModeSelectScene/MenuSceneTestSupport.h"
#include "Tests/Base/Scenes/WorkSelectScene/WorkGridTestSupport.h"

namespace MyProject::MenuTest {
namespace {

using namespace WorkGridTest;

class WorkSelectLayout : public MenuFixture, public ::testing::WithParamInterface<TestSupport::WindowSize> {
protected:
    WorkSelectLayout() {
        RegisterFile("WorkSelectScene");
        RegisterStandIns();
    }
    void SetUp() override { Platform::Screen::SetSize(GetParam().width, GetParam().height); }

    void Open(const std::string& workId, bool isReset) {
        SceneBaseLoader::Load(std::make_shared<WorkSelectSceneData>(Child(), isReset, WorkId(workId), 0, nullptr, false));
        ASSERT_TRUE(WaitFor<MyProject::WorkSelectScene>("WorkSelectScene")) << Errors();
        engine.Step(90);
    }
    TestSupport::ScreenBox WholeScreen() const { return GetParam().Whole(); }
    // A card's title lies whole inside every box that frames it.
    template <class Cell>
    void ExpectTitleInside(Cell* cell, const std::string& what, std::initializer_list<std::pair<const char*, TestSupport::ScreenBox>> frames) {
        auto* name = cell->GetNode()->template GetComponentInChildren<WorkNameText>();
        ASSERT_NE(name, nullptr) << what;
        const TestSupport::ScreenBox title = TestSupport::GlyphBox(name->GetNode());
        ASSERT_FALSE(title.IsEmpty()) << what << ": no title";
        for (const auto& [name, frame] : frames) EXPECT_TRUE(frame.Holds(title, 2)) << what << ": title " << title << " leaves the " << name << " " << frame;
    }
};

// The whole rows the grid shows before any scroll: their titles are never cut off at the bottom.
TEST_P(WorkSelectLayout, EveryCardOfTheFirstTwoRowsShowsItsWholeTitle) {
    Open("", true);  // nothing marked: the grid stands at its top
    const TestSupport::ScreenBox grid = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/Grid"));
    const auto cells = Grid()->Cells();
    ASSERT_GE(cells.size(), 8u);
    int checked = 0;
    for (size_t i = 0; i < 8; ++i) {
        if (!cells[i]->IsVisible() || !cells[i]->Data()) continue;  // the empty cells that end a group's row
        ExpectTitleInside(cells[i], "card " + std::to_string(i), {{"grid", grid}, {"screen", WholeScreen()}});
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

// A folder of five works shows them in two rows, every title inside the window, the frame drawn in it
// and its grid.
TEST_P(WorkSelectLayout, EveryTitleOfAFiveWorkFolderLiesInsideItsPanel) {
    Open("number_addition_draw_1", false);
    ASSERT_TRUE(Dialog()->IsOpen());
    const TestSupport::ScreenBox window = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/WorkFolderDialog/Window"));
    // The frame's picture, stretched over its rect, draws its border inside a clear margin.
    const TestSupport::ScreenBox frame = TestSupport::VisibleBoxOf(Platform::UITestInput::Find("Canvas/WorkFolderDialog/Window/Frame"));
    ASSERT_FALSE(frame.IsEmpty());
    const TestSupport::ScreenBox grid = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/WorkFolderDialog/Window/Grid"));
    EXPECT_TRUE(WholeScreen().Holds(window)) << "the folder's window " << window;
    int checked = 0;
    for (auto* cell : Dialog()->GridView()->Cells()) {
        if (!cell->Data()) continue;
        ExpectTitleInside(cell, cell->Data()->WorkId().Value(), {{"window", window}, {"frame", frame}, {"grid", grid}});
        ++checked;
    }
    EXPECT_EQ(checked, 5);
}

INSTANTIATE_TEST_SUITE_P(SixteenByNine, WorkSelectLayout, ::testing::ValuesIn(TestSupport::kSixteenByNine), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject::MenuTest
