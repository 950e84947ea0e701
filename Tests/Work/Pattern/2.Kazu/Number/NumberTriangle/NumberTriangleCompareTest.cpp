// The triangle compare works on their shipped templates and rows, 1920 x 1080 headless: a wrong board is a
// miss and leaves both shapes unanimated; the right answer counts both boards; the same-or-different work's
// answer follows the counts it drew. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Common/WorkTaskShot.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberTriangle/NumberTriangleFinders.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/NumberTriangleCompare1/NumberTriangleCompare1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/NumberTriangleCompare2/NumberTriangleCompare2Controller.h"

namespace MyProject {
namespace {

using NumberTriangle::Board;
using NumberTriangle::InvisibleSprite;

// The board counts as finished when its last triangle shows the total: with 6 triangles, the sixth
// must be active and read "6". Earlier numbers are not looked at, and back() needs a board with at
// least one triangle.
bool Counted(const Board* board) {
    const InvisibleSprite* last = board->InvisibleSprites().back();
    return last->NumberEffect()->GetNode()->ActiveInHierarchy() &&
           last->NumberEffect()->Text()->text() == std::to_string(board->InvisibleSprites().size());
}

// A single active triangle node is enough to say the board has been animated. A board without
// triangles passes, so this check alone does not prove that a shape was drawn.
bool Unanimated(const Board* board) {
    for (const InvisibleSprite* triangle : board->InvisibleSprites())
        if (triangle->GetNode()->ActiveInHierarchy()) return false;
    return true;
}

TEST(NumberTriangleCompare, TheBoardWithFewerTrianglesIsAMissAndTheOneWithMoreCountsBoth) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("number_triangle_compare_1"), MissionNumber(5))) << player.Failure();
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, 600, "the first task")) << player.Failure();
    player.Step(60);
    Platform::Node* task = player.TaskRoot();
    auto* controller = task->GetComponent<NumberTriangle::NumberTriangleCompare1::NumberTriangleCompare1Controller>();
    ASSERT_NE(controller, nullptr);
    // Both pointers are taken once and used again after each tap, so they rely on the same task
    // staying open through the miss and the counting.
    const Board* boards[2]{controller->Boards()[0].Get(), controller->Boards()[1].Get()};
    const int counts[2]{static_cast<int>(boards[0]->InvisibleSprites().size()), static_cast<int>(boards[1]->InvisibleSprites().size())};
    // Equal counts would make the next line fall back to 0 and name a larger board that does not
    // exist, so the test stops here.
    ASSERT_NE(counts[0], counts[1]);
    // This index starts at 0 while the node names start at 1. Counts of 4 and 6 give 1, so the
    // wrong tap goes to Pair1 and the right one to Pair2.
    const int more = counts[1] > counts[0] ? 1 : 0;
    EXPECT_EQ(controller->Larger(), more);
    WorkTaskShot::ExpectInWorkArea(task, "the shapes");
    WorkTaskShot::Shoot(*window, "number_triangle_compare_1_shapes");

    Platform::UITestInput::Tap(task->Find(more == 0 ? "Pair2" : "Pair1"));
    ASSERT_TRUE(player.WaitUntil([&] { return player.MissCount() == 1; }, 300, "the miss")) << player.Failure();
    // The miss is counted first; the extra steps give an animation started by mistake time to
    // switch a triangle on before the boards are checked.
    player.Step(60);
    EXPECT_TRUE(Unanimated(boards[0]) && Unanimated(boards[1]));

    Platform::UITestInput::Tap(task->Find(more == 0 ? "Pair1" : "Pair2"));
    // Both boards must show their final number at the same moment; one finishing and hiding its
    // number before the other is done would not satisfy this wait.
    ASSERT_TRUE(player.WaitUntil([&] { return Counted(boards[0]) && Counted(boards[1]); }, 1500, "both counts")) << player.Failure();
    player.Step(20);
    WorkTaskShot::ExpectInWorkArea(task, "the counts");
    WorkTaskShot::Shoot(*window, "number_triangle_compare_1_counted");
}

TEST(NumberTriangleCompare, SameOrDifferentIsJudgedByTheCountsDrawnAndBothKindsOfPairCome) {
    Platform::Log::SetEcho(false);
    // Five fair draws are all alike one time in sixteen: a seed keeps the run the same every time.
    Sorvel::RandomUtils::InitState(11);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("number_triangle_compare_2"), MissionNumber(3))) << player.Failure();
    const WorkPlayerSupport::AnswerFinder answer = NumberTriangleFinders::SameOrDifferent();
    // Slot 0 stands for a pair of different counts, slot 1 for a pair of equal ones.
    bool seen[2]{false, false};
    for (int number = 1; number <= 5; ++number) {
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(number); }, 200000, "task " + std::to_string(number))) << player.Failure();
        player.Step(60);
        // The root and its controller are looked up again in each round, because the round before
        // has played its task to the end.
        Platform::Node* task = player.TaskRoot();
        auto* controller = task->GetComponent<NumberTriangle::NumberTriangleCompare2::NumberTriangleCompare2Controller>();
        ASSERT_NE(controller, nullptr);
        // The triangles are counted through the node tree, not asked of the controller, so IsSame
        // is held against a separate source. Counts of 5 and 5 must give true, 5 and 6 false.
        const int first = NumberTriangleFinders::TrianglesOn(task, "Pair1/Holder/Board");
        const int second = NumberTriangleFinders::TrianglesOn(task, "Pair2/Holder/Board");
        EXPECT_EQ(controller->IsSame(), first == second) << "task " << number;
        // One frame is kept for each kind of pair, so this test has to come before the flag is set
        // below.
        if (!seen[first == second ? 1 : 0])
            WorkTaskShot::Shoot(*window, first == second ? "number_triangle_compare_2_same" : "number_triangle_compare_2_different");
        seen[first == second ? 1 : 0] = true;
        // Answering moves the player on, so everything read from this task has to be read before
        // this call.
        ASSERT_TRUE(player.PlayTask(answer, 0)) << player.Failure();
    }
    // These two checks depend on the seeded sequence: a change in how many random numbers are
    // drawn, or in what order, can make all five pairs alike and fail here although the judging is
    // still right.
    EXPECT_TRUE(seen[0]) << "no pair of different counts";
    EXPECT_TRUE(seen[1]) << "no pair of equal counts";
}

}  // namespace
}  // namespace MyProject
