// The square painting works: the mirror grid's places, the rows refused at load naming task and
// pattern, and both screens played on their shipped templates.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/SampleColorSquare.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomDrawSquare/Scripts/WisdomDrawSquare/WisdomDrawSquareController.h"

namespace MyProject {
namespace {

using WisdomDrawSquare::WisdomDrawSquareController;

TEST(WisdomDrawSquarePositions, TheMirrorGridLiesRightOfTheLineWithColumnZeroOutermost) {
    struct Case {
        const char* what;
        int count, maxColumn;
        glm::vec2 spacing;
        std::vector<glm::vec2> expected;
    };
    const Case cases[] = {
        {"two rows of two", 4, 2, {1.0f, 1.0f}, {{1.5f, 0.5f}, {0.5f, 0.5f}, {1.5f, -0.5f}, {0.5f, -0.5f}}},
        {"one row shorter than the columns", 2, 3, {2.0f, 1.0f}, {{3.0f, 0.0f}, {1.0f, 0.0f}}},
        {"three rows, centred on the middle one", 3, 1, {1.0f, 2.0f}, {{0.5f, 2.0f}, {0.5f, 0.0f}, {0.5f, -2.0f}}},
        {"nothing", 0, 2, {1.0f, 1.0f}, {}},
    };
    for (const Case& c : cases) {
        const auto got = WisdomDrawSquareController::GetPositions(c.count, c.maxColumn, c.spacing);
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-5f) << c.what << ": square " << i;
            EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-5f) << c.what << ": square " << i;
        }
    }
}

TEST(WisdomDrawSquareRows, ARowThatCannotBePlayedIsRefusedNamingTaskAndPattern) {
    const MasterTableObject<WorkDrawSquare1PatternMaster> patterns(std::vector<WorkDrawSquare1PatternMaster>{
        WorkDrawSquare1PatternMaster(1, "110\n011\n010"),   // 3 x 3, 4 squares
        WorkDrawSquare1PatternMaster(2, "000\n000\n000"),   // nothing to paint
        WorkDrawSquare1PatternMaster(3, "10\n11"),          // 2 rows
        WorkDrawSquare1PatternMaster(4, "1100\n0110\n0011\n0001\n0001\n0001"),  // 6 rows
        WorkDrawSquare1PatternMaster(5, "11\n01\n01"),      // 6 squares
    });
    struct Case {
        const char* what;
        WorkTaskPatternMaster task;
        bool isMirror;
        const char* fault;  // "" for a row that plays
    };
    const Case cases[] = {
        {"a copy that plays", WorkTaskPatternMaster(7, {1}), false, ""},
        {"a short mirror grid plays", WorkTaskPatternMaster(7, {3, 5}), true, ""},
        {"no patterns", WorkTaskPatternMaster(8, {}), false, "no patterns"},
        {"a pattern not in the table", WorkTaskPatternMaster(9, {1, 6}), true, "Master/p pattern 6: no row"},
        {"a shape with no square", WorkTaskPatternMaster(10, {2}), true, "Master/p pattern 2: no square to paint"},
        {"a copy lower than its scales", WorkTaskPatternMaster(11, {3}), false, "Master/p pattern 3: no grid scale for 2 rows"},
        {"a copy higher than its scales", WorkTaskPatternMaster(12, {4}), false, "Master/p pattern 4: no grid scale for 6 rows"},
        {"a copy the drag hint cannot cross", WorkTaskPatternMaster(13, {5}), false, "Master/p pattern 5: fewer squares than the drag hint"},
    };
    for (const Case& c : cases) {
        const MasterTableObject<WorkTaskPatternMaster> tasks(std::vector<WorkTaskPatternMaster>{c.task});
        const auto check = [&] { WisdomDrawSquareController::CheckRows(tasks, "Master/t", patterns, "Master/p", c.isMirror, 3); };
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(check()) << c.what;
            continue;
        }
        try {
            check();
            ADD_FAILURE() << c.what << " passed";
        } catch (const MasterDataException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Master/t: task " + std::to_string(c.task.TaskId()) + ": "), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << c.what << ": " << message;
        }
    }
}

WorkMixPatternSetupData Data(AdditionCoreTest::Board& board, const TestSupport::ShippedWorkRow& row, int mission, int task) {
    return row.Attach(WorkMixPatternSetupData(&board.host, WorkId(row.Row().Id()), MissionNumber(mission), (mission - 1) * 5 + task, task, false,
                                              mission == 1 && task == 1));
}

void Stroke(AdditionCoreTest::Board& board, const std::vector<Platform::Node*>& squares) { WisdomDrawSquareFinders::Stroke(board.engine, squares); }

std::vector<Platform::Node*> Samples(Platform::Node* root) {
    std::vector<Platform::Node*> out;
    for (auto* sample : AdditionCoreTest::Shown<WisdomDrawSquare1::SampleColorSquare>(root)) out.push_back(sample->GetNode());
    return out;
}

TEST(WisdomDrawSquareScreen, PaintingTheShapeSolvesItAndASquareTooManyKeepsItOpenUntilErased) {
    for (const char* id : {"wisdom_draw_square_1", "wisdom_draw_square_3"}) {
        const TestSupport::ShippedWorkRow row(id);
        AdditionCoreTest::Board board;
        auto* screen = board.Make<WisdomDrawSquareController>(WorkPatternTemplate::PathOf(row.Row()));
        ASSERT_NE(screen, nullptr) << id;
        auto setup = screen->SetupAsync(Data(board, row, 3, 2));
        board.Await(setup);
        const std::vector<bool> shape = WisdomDrawSquareFinders::SampleShape(board.root);
        const auto squares = WisdomDrawSquareFinders::PaintSquares(board.root);
        ASSERT_EQ(squares.size(), shape.size()) << id;
        std::vector<Platform::Node*> in, out;
        for (size_t i = 0; i < shape.size(); ++i) (shape[i] ? in : out).push_back(squares[i].node);
        ASSERT_FALSE(in.empty()) << id;
        ASSERT_FALSE(out.empty()) << id;

        // One square too many and every square of the shape: still open, no miss.
        Stroke(board, {out[0]});
        for (Platform::Node* n : in) Stroke(board, {n});
        board.Seconds(1.0f);
        EXPECT_TRUE(board.host.answers.empty()) << id;
        Stroke(board, {out[0]});
        EXPECT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 900)) << id << ": the shape painted, no answer";
        EXPECT_EQ(board.host.Misses(), 0) << id;
        EXPECT_TRUE(board.host.blockedAtRightAnswer) << id;
    }
}

TEST(WisdomDrawSquareScreen, EachMirrorSquareStandsMirroredAcrossTheLineFromItsSampleCellAndTheSampleTurnsOntoIt) {
    const TestSupport::ShippedWorkRow row("wisdom_draw_square_3");
    AdditionCoreTest::Board board;
    auto* screen = board.Make<WisdomDrawSquareController>(WorkPatternTemplate::PathOf(row.Row()));
    ASSERT_NE(screen, nullptr);
    // Mission 9 paints on 4 x 4.
    auto setup = screen->SetupAsync(Data(board, row, 9, 1));
    board.Await(setup);
    const auto samples = Samples(board.root);
    const auto squares = WisdomDrawSquareFinders::PaintSquares(board.root);
    ASSERT_EQ(samples.size(), 16u);
    ASSERT_EQ(squares.size(), 16u);
    Platform::Node* line = board.root->Find("Board/CentreLine");
    ASSERT_NE(line, nullptr);
    const float centre = line->Position().x;
    for (size_t i = 0; i < squares.size(); ++i) {
        EXPECT_NEAR(squares[i].node->Position().x - centre, centre - samples[i]->Position().x, 1e-4f) << "square " << i;
        EXPECT_NEAR(squares[i].node->Position().y, samples[i]->Position().y, 1e-4f) << "square " << i;
        EXPECT_GT(squares[i].node->Position().x, centre) << "square " << i;
    }
    const std::vector<bool> shape = WisdomDrawSquareFinders::SampleShape(board.root);
    std::vector<Platform::Node*> in;
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i]) in.push_back(squares[i].node);
    Stroke(board, in);
    EXPECT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 900));
    // Turned over about the line, the sample lies on the painted squares.
    for (size_t i = 0; i < squares.size(); ++i)
        EXPECT_NEAR(samples[i]->Position().x, squares[i].node->Position().x, 1e-3f) << "square " << i;
}

}  // namespace
}  // namespace MyProject
