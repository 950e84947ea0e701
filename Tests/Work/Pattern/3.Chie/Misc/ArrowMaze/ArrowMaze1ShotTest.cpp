// The arrow maze as a child sees it, headless at 960 x 540 over the full 19.2 x 10.8 view with the built
// picture bundles: the largest grid of the last missions stands inside the view. The frame goes to
// $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <cmath>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ArrowMaze/ArrowMaze1Controller.h"
#include "Tests/Support/ShippedWorkRow.h"

namespace {

using namespace MyProject;

class ArrowMaze1Shot : public AdditionCoreTest::CoreShot {};

TEST_F(ArrowMaze1Shot, TheLargestGridStandsInsideTheView) {
    AdditionCoreTest::Board& b = MakeBoard();
    auto* work = b.Make<ArrowMaze1Controller>("Work/ArrowMaze1");
    ASSERT_NE(work, nullptr);
    const TestSupport::ShippedWorkRow row("arrow_maze_1_1");
    const WorkMixPatternSetupData setupData = row.Attach(WorkMixPatternSetupData(&b.host, WorkId("arrow_maze_1"), MissionNumber(9), 41, 1, false, false));
    auto setup = work->SetupAsync(setupData);
    b.Await(setup);
    b.Seconds(1.0f);
    Write("ArrowMaze1.png");
    const auto arrows = AdditionCoreTest::Shown<ArrowMaze1::Arrow>(b.root);
    ASSERT_EQ(arrows.size(), 24u) << "mission 9 draws 6 x 4";
    for (ArrowMaze1::Arrow* arrow : arrows) {
        const glm::vec3 at = arrow->GetNode()->Position();
        EXPECT_LT(std::abs(at.x) + 0.6f, 9.6f) << "an arrow reaches past the side";
        EXPECT_LT(at.y + 0.6f, 3.6f) << "an arrow reaches under the header";
        EXPECT_GT(at.y - 0.6f, -5.4f) << "an arrow reaches past the bottom";
    }
}

}  // namespace
