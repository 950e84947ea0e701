// The shape sort puzzle headless in its host at 1920 x 1080: its row slid into order, shown as the
// cards close and the checkmark comes; written to $MYPROJECT_WORK_SHOTS (else the test's data folder)
// to be looked at.
#include <memory>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Support/WorkAreaFit.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/ShapeSortPuzzle/ShapeSortPuzzle1/ShapeSortPuzzle1Controller.h"

namespace MyProject {
namespace {

using ShapeSortPuzzle::ShapeSortPuzzle1::ShapeSortPuzzle1Controller;
using SortPuzzle::NumberCard;

TEST(ShapeSortPuzzleScreenshot, TheSolvedRowCloses) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("shape_sort_puzzle_1"), MissionNumber(6))) << player.Failure();
    player.Step(120);
    Platform::Node* task = player.TaskRoot();
    ASSERT_NE(task, nullptr);
    TestSupport::ExpectPicturesInsideWorkArea(task);
    auto* controller = task->GetComponent<ShapeSortPuzzle1Controller>();
    ASSERT_NE(controller, nullptr);
    // The right card of the exchanged pair onto the left one's place.
    const std::vector<int>& order = controller->StartOrder();
    size_t left = 0;
    while (order[left] == static_cast<int>(left)) ++left;
    const std::vector<NumberCard*> row = NumberCard::InPlaceOrder(controller->Cards());
    Platform::UITestInput::DragTo(row[left + 1]->GetNode(), row[left]->GetNode(), 10);
    player.Step(14);
    ASSERT_TRUE(row[left + 1]->IsLocked());
    player.Step(20);
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "shape_sort_solved.png").string());
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
