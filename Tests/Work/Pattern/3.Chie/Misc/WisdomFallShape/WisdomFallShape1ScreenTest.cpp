// The falling-balls screen as a child sees it: with the REMOVE kind the wrong basket lacks one top ball
// of the right one, the sample's fall ends where the right basket shows its balls, and headless shots
// of the start, the fall and the solved basket. The frames go to $MYPROJECT_WORK_SHOTS (else the test's
// data folder).
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WisdomFallShapeMaster/Master/Generated/Scripts/Runtime/WorkWisdomFallShape1Master.h"
#include "Base/Master/WisdomFallShapeMaster/Master/Generated/Scripts/Runtime/WorkWisdomFallShape1PatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomFallShape/WisdomFallShapeFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/ShapePanel.h"

namespace {

using namespace MyProject;
using WisdomFallShape1::ShapePanel;

// Also the stem of the shipped row's name, "wisdom_fall_shape_1_1", and of the picture files.
const char* const kWork = "wisdom_fall_shape_1";

// Needs a task that is already open: neither the found node nor its component is checked for null.
ShapePanel* Sample(Platform::Node* task) { return task->Find("Sample/Panel")->GetComponent<ShapePanel>(); }

// The sample's balls once they have stopped, as a grid: each ball that is still there stands where it
// came to rest, counted in rows from where it started.
std::vector<int> RestingGrid(Platform::Node* task, const std::vector<glm::vec3>& starts, const std::vector<int>& shown) {
    // The rest is read from positions, not colours, so it checks the fall that was played and not
    // just the computed grid. Starts and shown must have been taken before the tap, with one entry
    // per cell in the panel's order.
    const ShapePanel* sample = Sample(task);
    const int width = sample->ShapeData()->Width();
    // The drop between the first ball and the one directly below it is one row's height, so the
    // grid needs at least two rows.
    const float row = starts.front().y - starts[static_cast<size_t>(width)].y;
    std::vector<int> out(shown.size(), 0);
    for (size_t i = 0; i < shown.size(); ++i) {
        const WisdomFallShape1::ShapeSprite* ball = sample->ShapeSprites()[i];
        // Vanished balls are shrunk, not necessarily hidden, so the scale tells whether a ball is
        // still there.
        if (shown[i] == 0 || ball->GetNode()->LocalScale().x < 0.01f) continue;
        // Rounding absorbs small tween errors: 1.98 rows counts as 2. In a grid 3 wide, the ball
        // of cell 1 that fell 2 rows lands in cell 1 + 2 * 3 = 7.
        const int fallen = static_cast<int>(std::lround((starts[i].y - ball->GetNode()->LocalPosition().y) / row));
        const size_t at = i + static_cast<size_t>(fallen * width);
        // A ball that went below the floor is left out, which makes the later grid comparison fail
        // instead of writing past the end.
        if (at < out.size()) out[at] = shown[i];
    }
    return out;
}

int Balls(const std::vector<int>& grid) {
    int n = 0;
    // Every value but 0 counts, including the -1 that ShownGrid gives a colour the sample lacks.
    for (int v : grid) n += v != 0;
    return n;
}

// True once each vanishing ball has shrunk to 0.01 or less, and also when the sample has none.
bool Vanished(Platform::Node* task) {
    for (const WisdomFallShape1::ShapeSprite* ball : Sample(task)->ShapeSprites())
        if (ball->IsBlue() && ball->GetNode()->LocalScale().x > 0.01f) return false;
    return true;
}

TEST(WisdomFallShape1Screen, WithTheRemoveKindTheWrongBasketLacksATopBallAndTheFallEndsAsTheRightBasket) {
    Platform::Log::SetEcho(false);
    {
        // The first mission's grids allow only the missing ball.
        Platform::Engine engine;
        // The engine, masters and tables of this block are gone again before the player is created
        // below.
        MasterTest::RootScope masters{MasterTest::ShippedRoot()};
        TestSupport::ShippedWorkRow shipped(std::string(kWork) + "_1");
        WorkRowTables tables(shipped.Row());
        const auto& patterns = tables.Get<WorkWisdomFallShape1PatternMaster>("patterns").All();
        // Guards the data this test rests on: if a pattern of task 1 allowed another kind, the
        // wrong basket could rightly have as many balls as the right one, or more.
        for (int id : IHasTaskIdMasterExtensionMethods::FindByTaskId(tables.Get<WorkWisdomFallShape1Master>("tasks").All(), 1)->FileNumbers())
            ASSERT_EQ(IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, id)->IncorrectTypes(), std::vector<int>{2});
    }
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(kWork), MissionNumber(1))) << player.Failure();
    for (int taskNumber = 1; taskNumber <= 3; ++taskNumber) {
        SCOPED_TRACE(taskNumber);
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(taskNumber); }, 1200, "the task")) << player.Failure();
        // Asked for again in each round, so that the baskets and the sample belong to the current
        // task.
        Platform::Node* task = player.TaskRoot();
        player.Step(90);  // the sample's balls dropped in
        Platform::Node* right = WisdomFallShapeFinder::Basket(task, true);
        Platform::Node* wrong = WisdomFallShapeFinder::Basket(task, false);
        // Right is null when neither basket shows the computed fall, and wrong is null when both
        // do.
        ASSERT_TRUE(right && wrong && right != wrong) << "one basket shows the fall";
        const std::vector<int> rightGrid = WisdomFallShapeFinder::ShownGrid(task, right->Find("ScaleBase/Panel"));
        const std::vector<int> wrongGrid = WisdomFallShapeFinder::ShownGrid(task, wrong->Find("ScaleBase/Panel"));
        const int width = Sample(task)->ShapeData()->Width();
        // Together with the check that every differing cell is empty in the wrong basket, one ball
        // fewer means that exactly one cell differs.
        ASSERT_EQ(Balls(wrongGrid), Balls(rightGrid) - 1);
        for (size_t i = 0; i < rightGrid.size(); ++i)
            if (rightGrid[i] != wrongGrid[i]) {
                EXPECT_EQ(wrongGrid[i], 0);
                // Grids run row by row from the top, so the cell above i is i - width: with width
                // 3, cell 4 looks at cell 1. Cells below width are the top row and have nothing
                // above them.
                EXPECT_TRUE(i < static_cast<size_t>(width) || rightGrid[i - static_cast<size_t>(width)] == 0) << "the missing ball was a top one";
            }

        // The sample's grid and places are taken before the tap, because the tap starts the
        // vanishing and the fall that change them.
        const std::vector<int> shown = WisdomFallShapeFinder::ShownGrid(task, task->Find("Sample/Panel"));
        std::vector<glm::vec3> starts;
        for (const WisdomFallShape1::ShapeSprite* ball : Sample(task)->ShapeSprites()) starts.push_back(ball->GetNode()->LocalPosition());
        Platform::UITestInput::Tap(right);
        // The fall comes after the vanishing, so the steps for it are counted from here and not
        // from the tap.
        ASSERT_TRUE(player.WaitUntil([&] { return Vanished(task); }, 600, "the vanishing balls gone")) << player.Failure();
        player.Step(75);  // the wait before the fall and the longest fall
        // Compares where the sample's balls really stopped with the colours the tapped basket
        // shows. Both grids use the numbering of the sample's colours, so they match cell by cell.
        EXPECT_EQ(RestingGrid(task, starts, shown), rightGrid);
        EXPECT_EQ(player.MissCount(), 0);
    }
    Platform::Log::SetEcho(true);
}

void Shoot(Platform::Window& window, const std::string& name) {
    // Saves what the back buffer holds now, so the caller must step the player to the wanted
    // moment first.
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

// The last mission's large baskets: at the start, a wrong tap, during the fall and solved.
TEST(WisdomFallShape1Shot, TheStartTheFallAndTheSolvedBasket) {
    Platform::Log::SetEcho(false);
    // Made before the player and therefore destroyed after it, so the window outlives everything
    // the player shows.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(kWork), MissionNumber(10))) << player.Failure();
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, 1200, "the task")) << player.Failure();
    player.Step(120);
    Shoot(*window, std::string(kWork) + "_start");
    Platform::Node* task = player.TaskRoot();
    // The wrong tap comes first, while the task still waits for its answer; the right one starts
    // the fall.
    Platform::UITestInput::Tap(WisdomFallShapeFinder::Basket(task, false));
    player.Step(20);
    Shoot(*window, std::string(kWork) + "_wrong");
    // Leaves time after the wrong tap's picture before the next tap.
    player.Step(60);
    Platform::UITestInput::Tap(WisdomFallShapeFinder::Basket(task, true));
    ASSERT_TRUE(player.WaitUntil([&] { return Vanished(task); }, 600, "the vanishing balls gone")) << player.Failure();
    // Few enough steps to catch the balls on their way, as the wait and the longest fall are given
    // 75 in the test above.
    player.Step(10);
    Shoot(*window, std::string(kWork) + "_falling");
    // Makes 80 steps since the vanishing, past those 75, so the balls have landed.
    player.Step(70);
    Shoot(*window, std::string(kWork) + "_solved");
    // The wrong tap counts as one miss and the right tap adds none.
    EXPECT_EQ(player.MissCount(), 1);
    Platform::Log::SetEcho(true);
}

}  // namespace
