// The arrow-order screen on its shipped row: the first task's start, the roads between neighbours only, a
// wrong square a miss each time, the right one walked square by square; and headless shots at the start and
// solved, to be looked at ($MYPROJECT_WORK_SHOTS, else the test's data folder).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomArrowOrder/Scripts/WisdomArrowOrder1/WisdomArrowOrder1Controller.h"

namespace MyProject {
namespace {

using WisdomArrowOrder1::WisdomArrowOrder1Controller;

// The task id counts five tasks to a mission: mission 6 task 2 gives (6 - 1) * 5 + 2 = 27, and
// mission 10 task 4 gives 49. The last flag is true only for mission 1 task 1. The setup is handed
// the address of the board's host, so the board has to outlive the screen's use of it.
WorkMixPatternSetupData Data(AdditionCoreTest::Board& board, const TestSupport::ShippedWorkRow& row, int mission, int task) {
    return row.Attach(WorkMixPatternSetupData(&board.host, WorkId(row.Row().Id()), MissionNumber(mission), (mission - 1) * 5 + task, task, false,
                                              mission == 1 && task == 1));
}

// Drops z and stays in the parent's space, so two results can be compared only when their nodes
// are placed in the same local space.
glm::vec2 At(Platform::Node* node) { return glm::vec2(node->LocalPosition()); }

// Each task gets a fresh board, so the miss and right counts start over. The layout is checked
// first, then the wrong taps, and the right tap comes last because it moves the picture and
// changes the panels that the earlier checks read.
TEST(WisdomArrowOrderScreen, TheRouteEndIsRightAWrongSquareIsAMissEachTimeAndTheWalkFollowsTheArrows) {
    const TestSupport::ShippedWorkRow row("wisdom_arrow_order_1");
    // These are task ids 1, 27 and 49; only the first has a fixed starting square to check.
    for (const auto& [mission, task] : {std::pair{1, 1}, std::pair{6, 2}, std::pair{10, 4}}) {
        SCOPED_TRACE("mission " + std::to_string(mission) + " task " + std::to_string(task));
        AdditionCoreTest::Board board;
        auto* screen = board.Make<WisdomArrowOrder1Controller>(WorkPatternTemplate::PathOf(row.Row()));
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(Data(board, row, mission, task));
        board.Await(setup);
        const auto& route = screen->RouteSquares();
        // Three squares mean at least two moves. The check is fatal because the code below reads
        // the route's front and steps through its pairs.
        ASSERT_GE(route.size(), 3u);
        Platform::Node* picture = board.root->Find("Board/Target");
        EXPECT_EQ(At(picture), At(route.front()->GetNode())) << "the picture stands on the route's start";
        // The very first task starts on the middle of its 3 x 3 board.
        if (mission == 1 && task == 1) {
            // Index 4 is the middle of nine squares whether they are listed by rows or by columns.
            EXPECT_EQ(route.front(), screen->Squares()[4]);
        }
        // Neighbouring squares of the route are one square apart.
        for (size_t i = 1; i < route.size(); ++i) {
            // A diagonal step would measure about 1.41 spacings and fail, so this also proves that
            // each move is straight along a row or a column.
            EXPECT_NEAR(glm::distance(At(route[i]->GetNode()), At(route[i - 1]->GetNode())), screen->m_boardSquareLayoutSpacing, 1e-4f) << "step " << i;
        }
        // A road lies halfway between every two neighbouring squares, never amid four.
        std::vector<glm::vec2> roads;
        for (auto* road : board.root->Find("Board")->GetComponentsInChildren<Platform::SpriteRenderer>(false)) {
            // rfind with position 0 matches only at the start of the name, so a node whose name
            // carries a suffix after RoadSource still counts as a road.
            if (road->GetNode()->Name().rfind("RoadSource", 0) == 0) roads.push_back(At(road->GetNode()));
        }
        // Without this an empty list would let the loop below pass with nothing checked.
        EXPECT_FALSE(roads.empty());
        const float half = screen->m_boardSquareLayoutSpacing / 2;
        for (const glm::vec2 r : roads) {
            int squaresBeside = 0;
            // Each comparison adds 0 or 1. With a spacing of 2, a road between two neighbours is 1
            // from both and scores 2, while a point amid four squares is about 1.41 from each and
            // scores 0.
            for (auto* square : screen->Squares()) squaresBeside += std::abs(glm::distance(At(square->GetNode()), r) - half) < 1e-3f;
            EXPECT_EQ(squaresBeside, 2) << "a road at " << r.x << ", " << r.y;
        }

        Platform::Node* wrong = nullptr;
        for (auto* square : screen->Squares()) {
            // The loop keeps the last square that is not the end, so the wrong square may well lie
            // on the route: only the end counts as right.
            if (square != screen->EndSquare()) wrong = square->GetNode();
        }
        board.Tap(wrong);
        // The same square is tapped again to show that a repeated mistake is counted again and not
        // swallowed.
        board.Tap(wrong);
        EXPECT_EQ(board.host.Misses(), 2);
        EXPECT_EQ(board.host.Rights(), 0);
        // The panels' faces as they stand, to see the right answer change them.
        std::vector<Platform::Color> faces;
        const auto panels = board.root->Find("Arrows")->GetComponentsInChildren<WisdomArrowOrder1::ArrowPanel>(false);
        // There is one panel for each move, so a route of five squares has four panels. The check
        // is fatal because the panels are matched by index further down.
        ASSERT_EQ(panels.size() + 1, route.size());
        for (auto* panel : panels) faces.push_back(panel->GetNode()->Find("Plate")->GetComponent<Platform::SpriteRenderer>()->color());
        const float columnY = board.root->Find("Arrows")->LocalPosition().y;
        // Starts at the resting height, so the highest value seen can only stay level or rise.
        float columnTop = columnY;
        // Tapped without the board's wait, to see the column as the answer plays.
        Platform::UITestInput::Tap(screen->EndSquare()->GetNode());
        // The condition doubles as a sampler: each time it is asked it records the column's
        // height, then reports whether the right answer has been counted. The hop therefore has to
        // show before that count or together with it.
        EXPECT_TRUE(board.engine.RunUntil([&] {
            columnTop = std::max(columnTop, board.root->Find("Arrows")->LocalPosition().y);
            return board.host.Rights() == 1;
        }, 2'000));
        EXPECT_GT(columnTop, columnY + 0.1f) << "the column of arrows hops on the right answer";
        for (size_t i = 0; i < panels.size(); ++i) {
            // Faces are compared by index with the colours stored before the tap, so the order of
            // the panels must not change in between.
            EXPECT_NE(panels[i]->GetNode()->Find("Plate")->GetComponent<Platform::SpriteRenderer>()->color(), faces[i]) << "panel " << i << " kept its face";
            EXPECT_EQ(panels[i]->m_arrowText->color(), CommonSpriteColorMasterTable::FindByColorType(CommonSpriteColorType::RED)->Color())
                << "panel " << i << " walked without turning red";
        }
        EXPECT_TRUE(board.host.blockedAtRightAnswer);
        // Nothing is stepped after the wait above, so the walk must already be over by the time
        // the right answer is counted.
        EXPECT_NEAR(glm::distance(At(picture), At(screen->EndSquare()->GetNode())), 0.0f, 1e-3f) << "the picture walked to the end";
        // Every square it left shows the move made from it.
        for (size_t i = 0; i + 1 < route.size(); ++i) EXPECT_FALSE(route[i]->m_arrowText->text().empty()) << "step " << i;
    }
}

// Saves what the back buffer holds at the call, so the callers step the player first to have the
// state they want drawn.
void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

// No pixels are compared; the test fails only if the mission does not open, the screen is not
// found or the walk does not end in time.
TEST(WisdomArrowOrderShot, TheBoardAndTheArrowsAtTheStartAndWalked) {
    Platform::Log::SetEcho(false);
    for (int mission : {1, 10}) {
        // The mission number goes into the file name, so the two rounds do not overwrite each
        // other's shots.
        const std::string name = "wisdom_arrow_order_1_" + std::to_string(mission);
        // Declared before the player, so the window is destroyed after it.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("wisdom_arrow_order_1"), MissionNumber(mission))) << player.Failure();
        player.Step(60);
        Shoot(*window, name);
        const auto* screen = player.TaskRoot()->GetComponentInChildren<WisdomArrowOrder1Controller>();
        ASSERT_NE(screen, nullptr);
        Platform::UITestInput::Tap(screen->EndSquare()->GetNode());
        // Shot when the walk has ended, before the task closes.
        Platform::Node* picture = player.TaskRoot()->Find("Board/Target");
        // The end's position is copied once, and the wait then compares the moving picture with
        // that fixed point.
        const glm::vec2 end = At(screen->EndSquare()->GetNode());
        ASSERT_TRUE(player.WaitUntil([&] { return glm::distance(At(picture), end) < 1e-3f; }, 1200, "the walk"));
        // Ten more steps let the picture be drawn at its final place before the shot.
        player.Step(10);
        Shoot(*window, name + "_solved");
    }
}

}  // namespace
}  // namespace MyProject
