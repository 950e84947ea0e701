// The two-piece shape work: the pattern rows refused at load naming the pattern, the screen on its shipped row
// (a wrong piece a miss, a right piece tapped twice counts once, both right ones fly onto the sample's cells),
// and headless shots at the start and solved ($MYPROJECT_WORK_SHOTS, else the test's data folder).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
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
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCreateShape/Master/Generated/Scripts/Runtime/WorkWisdomCreateShape1PatternMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCreateShape/Scripts/WisdomCreateShape1/WisdomCreateShape1Controller.h"

namespace MyProject {
namespace {

using WisdomCreateShape1::WisdomCreateShape1Controller;

// Drives the two-piece shape work at three depths. Rows built in the tests and the shipped ones go
// straight to CheckPatterns; a screen made on a bare Board is tapped and measured square by
// square; and a full WorkPlayer opens the work in a window for pictures. Data turns a mission and
// task into the setup the screen needs, and World gives the flat positions that landing is
// measured with. Each played mission gets its own board or window, so no counts or nodes carry
// over.
TEST(WisdomCreateShapeRows, APatternWhosePiecesDoNotMakeTheSampleIsRefusedNamingIt) {
    struct Case {
        const char* what;
        WorkWisdomCreateShape1PatternMaster pattern;
        const char* fault;  // "" for a row that plays
    };
    // In the sample 112 over 122, the 1s fill two cells above one, which is the piece 11 over 10,
    // and the 2s fill one above two, which is 01 over 11. Pattern 3 holds the very same cells as
    // pattern 1 but with a blank third column, so a piece has to be cut to its own box to pass.
    // Pattern 7 has a sample of 1s alone, so its second piece has nothing to match.
    const Case cases[] = {
        {"two L pieces of a 3 x 2 box", WorkWisdomCreateShape1PatternMaster(1, "112\n122", "11\n10", "01\n11", "111"), ""},
        {"a right piece that is not its cells", WorkWisdomCreateShape1PatternMaster(2, "112\n122", "11\n01", "01\n11", "111"),
         "pattern 2 has a right piece 1 that is not the sample's cells 1"},
        {"a right piece with an empty outer column", WorkWisdomCreateShape1PatternMaster(3, "112\n122", "110\n100", "01\n11", "111"),
         "pattern 3 has a right piece 1 that is not the sample's cells 1"},
        {"a wrong piece that is a right one", WorkWisdomCreateShape1PatternMaster(4, "112\n122", "11\n10", "01\n11", "11\n10"),
         "pattern 4 has a wrong piece that is one of the right ones"},
        {"a sample wider than the scales", WorkWisdomCreateShape1PatternMaster(5, "111222", "111", "111", "11"), "pattern 5 has a sample 6 wide"},
        {"a third number in the sample", WorkWisdomCreateShape1PatternMaster(6, "113\n122", "11\n10", "01\n11", "111"), "pattern 6 has a sample cell 3"},
        {"no second piece", WorkWisdomCreateShape1PatternMaster(7, "111\n111", "111\n111", "1", "11"), "pattern 7 has no cell 2"},
    };
    for (const Case& c : cases) {
        const std::vector<WorkWisdomCreateShape1PatternMaster> rows{c.pattern};
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(WisdomCreateShape1::CheckPatterns("Master/p", rows, 3)) << c.what;
            continue;
        }
        // Caught by hand instead of with EXPECT_THROW, because the message has to be read as well.
        // The failure added after the call does not end the test, so the remaining cases still
        // run.
        try {
            WisdomCreateShape1::CheckPatterns("Master/p", rows, 3);
            ADD_FAILURE() << c.what << " passed";
        } catch (const MasterDataException& e) {
            // A substring search: the table path and the fault must stand together, but the
            // message may go on after them.
            EXPECT_NE(std::string(e.what()).find(std::string("Master/p: ") + c.fault), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(WisdomCreateShapeRows, EveryShippedPatternPlays) {
    // The shipped table is checked under its own path, so a refusal here names the table that has
    // to be mended.
    const TestSupport::ShippedWorkRow row("wisdom_create_shape_1");
    WorkRowTables tables(row.Row());
    EXPECT_NO_THROW(WisdomCreateShape1::CheckPatterns(row.Row().TablePath("patterns"), tables.Get<WorkWisdomCreateShape1PatternMaster>("patterns").All(), 3));
}

// The running task number counts five tasks to a mission: mission 6 task 2 is 5 * 5 + 2 = 27, and
// mission 10 task 5 is 50. The last flag is true just for mission 1 task 1. The setup points at
// the board's host, so the board has to outlive the screen.
WorkMixPatternSetupData Data(AdditionCoreTest::Board& board, const TestSupport::ShippedWorkRow& row, int mission, int task) {
    return row.Attach(WorkMixPatternSetupData(&board.host, WorkId(row.Row().Id()), MissionNumber(mission), (mission - 1) * 5 + task, task, false,
                                              mission == 1 && task == 1));
}

// Depth is dropped, so a piece drawn in front of the sample still counts as lying on it.
glm::vec2 World(Platform::Node* node) { return glm::vec2(node->Position()); }

TEST(WisdomCreateShapeScreen, AWrongPieceIsAMissARightOneTwiceCountsOnceAndBothLandOnTheirCells) {
    const TestSupport::ShippedWorkRow row("wisdom_create_shape_1");
    for (const auto& [mission, task] : {std::pair{1, 1}, std::pair{6, 2}, std::pair{10, 5}}) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        AdditionCoreTest::Board board;
        auto* screen = board.Make<WisdomCreateShape1Controller>(WorkPatternTemplate::PathOf(row.Row()));
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(Data(board, row, mission, task));
        // World scale, not local: pieces and sample hang under different parents, and only the
        // scale with the parents' multiplied in can be compared. For a sample square of 1.0, a
        // piece's square may be 0.8 to 1.0001.
        board.Await(setup);
        // A piece's squares read as the sample's: not much smaller before they grow onto it.
        const float sampleSquare = screen->m_sampleShape->Squares().front()->GetNode()->LossyScale().x;
        for (int k = 0; k < 2; ++k) {
            const float pieceSquare = screen->RightButton(k)->m_shape->Squares().front()->GetNode()->LossyScale().x;
            EXPECT_GE(pieceSquare, 0.8f * sampleSquare) << "piece " << k + 1;
            EXPECT_LE(pieceSquare, sampleSquare + 1e-4f) << "piece " << k + 1;
        }
        // The miss comes first, so the later check that Misses is still 1 also shows that the
        // repeated tap on a right piece is not counted as one.
        board.Tap(screen->WrongButton()->GetNode());
        EXPECT_EQ(board.host.Misses(), 1);
        board.Tap(screen->RightButton(0)->GetNode());
        board.Tap(screen->RightButton(0)->GetNode());
        // Long enough for a wrongly finished task to report itself before Rights is read.
        board.Seconds(1.5f);
        EXPECT_EQ(board.host.Rights(), 0) << "one right piece, tapped twice, leaves the task open";
        EXPECT_EQ(board.host.Misses(), 1);
        // Once the pieces have landed on the sample they stay on it, through the end's hop too.
        const auto& sampleSquares = screen->m_sampleShape->Squares();
        // Takes the nearest sample square for each square of both pieces and returns the largest
        // of those distances. With all squares on their cells but one 0.4 away, it returns 0.4, so
        // a single stray square is enough to fail.
        const auto offSample = [&] {
            float worst = 0.0f;
            for (int k = 0; k < 2; ++k)
                for (auto* square : screen->RightButton(k)->m_shape->Squares()) {
                    float nearest = 1e9f;
                    for (auto* s : sampleSquares) nearest = std::min(nearest, glm::distance(World(square->GetNode()), World(s->GetNode())));
                    worst = std::max(worst, nearest);
                }
            return worst;
        };
        bool landed = false;
        float driftAfterLanding = 0.0f;
        Platform::UITestInput::Tap(screen->RightButton(1)->GetNode());
        // The condition also does the measuring, since a drift that came and went before the
        // answer would not show afterwards. Offsets of 0.5 and 0.1 during the flight are ignored;
        // 0.0005 sets landed, which then stays set, and a later 0.05 would be kept as the drift
        // and fail the check below.
        EXPECT_TRUE(board.engine.RunUntil([&] {
            const float off = offSample();
            landed = landed || off < 1e-3f;
            if (landed) driftAfterLanding = std::max(driftAfterLanding, off);
            return board.host.Rights() == 1;
        }, 2'000));
        EXPECT_TRUE(landed);
        EXPECT_LT(driftAfterLanding, 1e-3f) << "the sample hopped out from under its pieces";
        EXPECT_TRUE(board.host.blockedAtRightAnswer);
        // The wrong piece is gone, its squares' frames with them.
        for (auto* picture : screen->WrongButton()->m_shape->GetNode()->GetComponentsInChildren<Platform::SpriteRenderer>(false))
            EXPECT_NEAR(picture->color().a, 0.0f, 1e-3f) << picture->GetNode()->Name() << " of the wrong piece still shows";
        // Each right piece covers the sample's squares of its number: every one of its squares lies on one of the sample's.
        EXPECT_LT(offSample(), 1e-3f);
    }
}

// The picture is whatever the window's back buffer holds at the call, so the frames wanted must
// have been stepped before it.
void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

TEST(WisdomCreateShapeShot, TheSampleAndThePiecesAtTheStartAndPut) {
    Platform::Log::SetEcho(false);
    for (int mission : {1, 10}) {
        const std::string name = "wisdom_create_shape_1_" + std::to_string(mission);
        // Declared ahead of the player, so it exists while the work is opened and is destroyed
        // after the player.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("wisdom_create_shape_1"), MissionNumber(mission))) << player.Failure();
        player.Step(60);
        Shoot(*window, name);
        const auto* screen = player.TaskRoot()->GetComponentInChildren<WisdomCreateShape1Controller>();
        ASSERT_NE(screen, nullptr);
        Platform::UITestInput::Tap(screen->RightButton(0)->GetNode());
        // Lets the first piece's tap be handled before the second arrives, so the two are separate
        // presses.
        player.Step(30);
        Platform::UITestInput::Tap(screen->RightButton(1)->GetNode());
        // After the pause and the flight.
        player.Step(150);
        Shoot(*window, name + "_solved");
    }
}

}  // namespace
}  // namespace MyProject
