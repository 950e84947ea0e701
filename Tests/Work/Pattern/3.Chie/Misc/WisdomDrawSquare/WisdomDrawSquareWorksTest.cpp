// The square painting works: the mirror grid's places, the rows refused at load naming task and
// pattern, and both screens played on their shipped templates.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/UITestInput.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/SampleColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorPalette.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorSquare.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomDrawSquare/Scripts/WisdomDrawSquare/WisdomDrawSquareController.h"

namespace MyProject {
namespace {

using WisdomDrawSquare::WisdomDrawSquareController;

// Checks the painting controller from its plain functions up to whole screens. GetPositions and
// CheckRows are called directly with made-up values, while the screen tests build the shipped
// template on a Board, await SetupAsync and then paint with strokes. What was painted is read back
// from the nodes, and whether it was accepted from the host's Rights, Misses and answers. Setup
// has to be finished before squares are gathered, since the lists are indexed against each other
// from then on.
TEST(WisdomDrawSquarePositions, TheMirrorGridLiesRightOfTheLineWithColumnZeroOutermost) {
    struct Case {
        const char* what;
        int count, maxColumn;
        glm::vec2 spacing;
        std::vector<glm::vec2> expected;
    };
    // The first case has x = (2 - 1 - column + 0.5) * 1, so column 0 stands at 1.5 and column 1 at
    // 0.5. In the second, two squares under a limit of three make a row of two, not three: (1.5,
    // 0.5) * 2 gives 3 and 1. Heights are centred on zero, so three rows 2 apart lie at 2, 0 and
    // -2.
    const Case cases[] = {
        {"two rows of two", 4, 2, {1.0f, 1.0f}, {{1.5f, 0.5f}, {0.5f, 0.5f}, {1.5f, -0.5f}, {0.5f, -0.5f}}},
        {"one row shorter than the columns", 2, 3, {2.0f, 1.0f}, {{3.0f, 0.0f}, {1.0f, 0.0f}}},
        {"three rows, centred on the middle one", 3, 1, {1.0f, 2.0f}, {{0.5f, 2.0f}, {0.5f, 0.0f}, {0.5f, -2.0f}}},
        {"nothing", 0, 2, {1.0f, 1.0f}, {}},
    };
    for (const Case& c : cases) {
        const auto got = WisdomDrawSquareController::GetPositions(c.count, c.maxColumn, c.spacing);
        // Fatal on purpose: the loop below indexes expected by the length of got.
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-5f) << c.what << ": square " << i;
            EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-5f) << c.what << ": square " << i;
        }
    }
}

// The same pattern can pass in one mode and fail in another, so the cases pair each pattern with
// the mode whose rule it tests. Patterns 3 and 5 play as a mirror and are refused as copies, and
// pattern 6 plays on the palette but not as a copy.
TEST(WisdomDrawSquareRows, ARowThatCannotBePlayedIsRefusedNamingTaskAndPattern) {
    using Mode = WisdomDrawSquareController::Mode;
    const MasterTableObject<WorkDrawSquare2PatternMaster> patterns(std::vector<WorkDrawSquare2PatternMaster>{
        WorkDrawSquare2PatternMaster(1, "110\n011\n010", false),  // 3 x 3, 4 squares
        WorkDrawSquare2PatternMaster(2, "000\n000\n000", false),  // nothing to paint
        WorkDrawSquare2PatternMaster(3, "10\n11", false),          // 2 rows
        WorkDrawSquare2PatternMaster(4, "1100\n0110\n0011\n0001\n0001\n0001", false),  // 6 rows
        WorkDrawSquare2PatternMaster(5, "11\n01\n01", false),     // 6 squares
        WorkDrawSquare2PatternMaster(6, "120\n021\n010", true),   // two colours and white, turned
        WorkDrawSquare2PatternMaster(7, "123\n321\n111", false),  // three colours, no white
        WorkDrawSquare2PatternMaster(8, "1234\n0000", false),      // four colours
        WorkDrawSquare2PatternMaster(9, "12\n21\n12\n21\n12", false),  // 5 high
    });
    // Two-colour rows, one of them white-using; one three-colour row that needs white.
    const MasterTableObject<WorkWisdomDrawSquare2ColorPatternMaster> colors(std::vector<WorkWisdomDrawSquare2ColorPatternMaster>{
        WorkWisdomDrawSquare2ColorPatternMaster(2, CommonSpriteColorType::RED, CommonSpriteColorType::BLUE, CommonSpriteColorType::NONE, false),
        WorkWisdomDrawSquare2ColorPatternMaster(3, CommonSpriteColorType::RED, CommonSpriteColorType::BLUE, CommonSpriteColorType::YELLOW, true),
    });
    struct Case {
        const char* what;
        WorkTaskPatternMaster task;
        Mode mode;
        const char* fault;  // "" for a row that plays
    };
    // Task 9 lists good pattern 1 ahead of missing 60, so the check has to go on past the first
    // pattern. Pattern 5 has three rows like pattern 1, which gets it beyond the row rule that
    // stops pattern 3. Pattern 7 uses 1, 2 and 3 but no 0, and the one row of three colours
    // demands white; pattern 8 uses four colours, for which there is no row at all.
    const Case cases[] = {
        {"a copy that plays", WorkTaskPatternMaster(7, {1}), Mode::Copy, ""},
        {"a short mirror grid plays", WorkTaskPatternMaster(7, {3, 5}), Mode::Mirror, ""},
        {"a turned palette grid of two colours plays", WorkTaskPatternMaster(7, {6}), Mode::Palette, ""},
        {"no patterns", WorkTaskPatternMaster(8, {}), Mode::Copy, "no patterns"},
        {"a pattern not in the table", WorkTaskPatternMaster(9, {1, 60}), Mode::Mirror, "Master/p pattern 60: no row"},
        {"a shape with no square", WorkTaskPatternMaster(10, {2}), Mode::Mirror, "Master/p pattern 2: no square to paint"},
        {"a copy lower than its scales", WorkTaskPatternMaster(11, {3}), Mode::Copy, "Master/p pattern 3: no grid scale for 2 rows"},
        {"a copy higher than its scales", WorkTaskPatternMaster(12, {4}), Mode::Copy, "Master/p pattern 4: no grid scale for 6 rows"},
        {"a copy the drag hint cannot cross", WorkTaskPatternMaster(13, {5}), Mode::Copy, "Master/p pattern 5: fewer squares than the drag hint"},
        {"a turned copy", WorkTaskPatternMaster(14, {6}), Mode::Copy, "Master/p pattern 6: only a palette grid turns"},
        {"three colours without white", WorkTaskPatternMaster(15, {7}), Mode::Palette, "pattern 7: no colour row of 3 colours without white"},
        {"more colours than any row", WorkTaskPatternMaster(16, {8}), Mode::Palette, "pattern 8: no colour row of 4 colours"},
        {"a palette grid higher than its offsets", WorkTaskPatternMaster(17, {9}), Mode::Palette, "pattern 9: no grid scale for 2x5"},
    };
    for (const Case& c : cases) {
        // A table of one task, so a refusal can come from this case alone.
        const MasterTableObject<WorkTaskPatternMaster> tasks(std::vector<WorkTaskPatternMaster>{c.task});
        // The passing and the failing branch share this call, so both are judged on the same
        // arguments. The colour table goes along in every mode.
        const auto check = [&] { WisdomDrawSquareController::CheckRows(tasks, "Master/t", patterns, "Master/p", c.mode, 3, 4, &colors); };
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(check()) << c.what;
            continue;
        }
        try {
            check();
            ADD_FAILURE() << c.what << " passed";
        } catch (const MasterDataException& e) {
            const std::string message = e.what();
            // Task and fault are looked for separately, because other text may stand between them.
            EXPECT_NE(message.find("Master/t: task " + std::to_string(c.task.TaskId()) + ": "), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << c.what << ": " << message;
        }
    }
}

// Five tasks to a mission: mission 3 task 2 is number 2 * 5 + 2 = 12, and mission 9 task 1 is 41.
// Only mission 1 task 1 sets the last flag, which marks out the very first task.
WorkMixPatternSetupData Data(AdditionCoreTest::Board& board, const TestSupport::ShippedWorkRow& row, int mission, int task) {
    return row.Attach(WorkMixPatternSetupData(&board.host, WorkId(row.Row().Id()), MissionNumber(mission), (mission - 1) * 5 + task, task, false,
                                              mission == 1 && task == 1));
}

// Steps the board's own engine, so the frames between the moves run on the screen under test.
void Stroke(AdditionCoreTest::Board& board, const std::vector<Platform::Node*>& squares) { WisdomDrawSquareFinders::Stroke(board.engine, squares); }

// Takes shown cells only, so index i can be held against square i of PaintSquares.
std::vector<Platform::Node*> Samples(Platform::Node* root) {
    std::vector<Platform::Node*> out;
    for (auto* sample : AdditionCoreTest::Shown<WisdomDrawSquare1::SampleColorSquare>(root)) out.push_back(sample->GetNode());
    return out;
}

TEST(WisdomDrawSquareScreen, PaintingTheShapeSolvesItAndASquareTooManyKeepsItOpenUntilErased) {
    // The copy and the mirror obey the same rule of painting, so one body plays both.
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
        // Sorts the squares by the sample: for shape 1, 0, 1, squares 0 and 2 go to in and square
        // 1 to out.
        for (size_t i = 0; i < shape.size(); ++i) (shape[i] ? in : out).push_back(squares[i].node);
        ASSERT_FALSE(in.empty()) << id;
        // The test needs a square outside the shape to paint by mistake; a full shape would leave
        // out[0] with nothing behind it.
        ASSERT_FALSE(out.empty()) << id;

        // One square too many and every square of the shape: still open, no miss.
        Stroke(board, {out[0]});
        for (Platform::Node* n : in) Stroke(board, {n});
        // Gives an answer sent too early time to arrive before the host is checked.
        board.Seconds(1.0f);
        EXPECT_TRUE(board.host.answers.empty()) << id;
        // A second stroke over a painted square clears it, and that leaves exactly the shape.
        Stroke(board, {out[0]});
        // The answer may come some frames after the last stroke, so it is waited for, up to a
        // limit.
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
    // The sizes are settled before the loops below index both lists.
    ASSERT_EQ(samples.size(), 16u);
    ASSERT_EQ(squares.size(), 16u);
    Platform::Node* line = board.root->Find("Board/CentreLine");
    ASSERT_NE(line, nullptr);
    // Positions are compared in world space, so the line need not stand at zero.
    const float centre = line->Position().x;
    for (size_t i = 0; i < squares.size(); ++i) {
        // Equal distances on opposite sides: with the line at 2 and a sample cell at 0.5, its
        // square must stand at 3.5.
        EXPECT_NEAR(squares[i].node->Position().x - centre, centre - samples[i]->Position().x, 1e-4f) << "square " << i;
        EXPECT_NEAR(squares[i].node->Position().y, samples[i]->Position().y, 1e-4f) << "square " << i;
        // The mirror equation would hold just as well with the two grids swapped; this pins the
        // paint grid to the right.
        EXPECT_GT(squares[i].node->Position().x, centre) << "square " << i;
    }
    const std::vector<bool> shape = WisdomDrawSquareFinders::SampleShape(board.root);
    std::vector<Platform::Node*> in;
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i]) in.push_back(squares[i].node);
    // The whole shape in one stroke, where the test before lifts the finger after each square.
    Stroke(board, in);
    // The sample has to have finished turning by the time the right answer is counted, as its
    // positions are read directly after this.
    EXPECT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 900));
    // Turned over about the line, the sample lies on the painted squares.
    for (size_t i = 0; i < squares.size(); ++i)
        EXPECT_NEAR(samples[i]->Position().x, squares[i].node->Position().x, 1e-3f) << "square " << i;
}

// Fill and its renderer must exist, as there is no white to fall back on here as in the finders'
// FillColor. A template without them stops the test.
Platform::Color FillOf(Platform::Node* node) { return node->Find("Fill")->GetComponent<Platform::SpriteRenderer>()->color(); }

// The hand shows the drag on the very first copy task only; the palette's squares are entered one by one, so it never shows there.
TEST(WisdomDrawSquareScreen, OnlyTheCopysFirstTaskShowsTheDragHand) {
    // Task 2 of the copy shows that the mode alone does not bring up the hand, and task 1 of the
    // palette that being first does not either.
    const struct {
        const char* workId;
        int task;
        bool shown;
    } cases[] = {{"wisdom_draw_square_1", 1, true}, {"wisdom_draw_square_1", 2, false}, {"wisdom_draw_square_2", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.workId) + " task " + std::to_string(c.task));
        const TestSupport::ShippedWorkRow row(c.workId);
        AdditionCoreTest::Board board;
        auto* screen = board.Make<WisdomDrawSquareController>(WorkPatternTemplate::PathOf(row.Row()));
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(Data(board, row, 1, c.task));
        board.Await(setup);
        // The hand is looked at only after this signal and a short wait. Read sooner, the two
        // cases without a hand could pass just because nothing had started yet.
        Sorvel::MessageBroker::Send(AfterPlayInSignal{});
        board.Seconds(0.2f);
        auto* hand = board.root->Find("DragTutorial");
        ASSERT_NE(hand, nullptr);
        // The node is there in all three cases, so it is the playing that tells them apart, not
        // its presence.
        EXPECT_EQ(hand->GetComponent<DragTutorial>()->IsPlaying(), c.shown);
    }
}

TEST(WisdomDrawSquareScreen, ThePotChosenPaintsEverySquareEnteredWhiteClearsAndTheSampleColoursSolveIt) {
    const TestSupport::ShippedWorkRow row("wisdom_draw_square_2");
    AdditionCoreTest::Board board;
    auto* screen = board.Make<WisdomDrawSquareController>(WorkPatternTemplate::PathOf(row.Row()));
    ASSERT_NE(screen, nullptr);
    // Mission 5: 3 x 3 in three colours and white, not turned.
    auto setup = screen->SetupAsync(Data(board, row, 5, 1));
    board.Await(setup);
    const auto pots = AdditionCoreTest::Shown<WisdomDrawSquare2::ColorPalette>(board.root);
    const auto samples = AdditionCoreTest::Shown<WisdomDrawSquare2::SampleColorSquare>(board.root);
    const auto squares = AdditionCoreTest::Shown<WisdomDrawSquare2::ColorSquare>(board.root);
    // Pot 0 is white and pots 1 to 3 are the colours; the fixed indices below rest on this count
    // and order.
    ASSERT_EQ(pots.size(), 4u) << "white and three colours";
    ASSERT_EQ(squares.size(), 9u);
    ASSERT_EQ(samples.size(), 9u);
    // Reads the pot afresh at each call. Colours are compared exactly, so painting has to copy the
    // pot's colour unchanged.
    const auto potColor = [&](size_t k) { return pots[k]->GetNode()->Find("Paint")->GetComponent<Platform::SpriteRenderer>()->color(); };
    EXPECT_EQ(potColor(0), Platform::Color::White());
    // The first pot of a colour starts chosen; choosing it again keeps the mark, another moves it.
    EXPECT_TRUE(pots[1]->Checkmark()->GetNode()->ActiveSelf());
    // A tap on the chosen pot must not unchoose it, or the next stroke would have no colour.
    board.Tap(pots[1]->GetNode());
    EXPECT_TRUE(pots[1]->Checkmark()->GetNode()->ActiveSelf());
    board.Tap(pots[2]->GetNode());
    // Gives the mark time to move before both pots are read.
    board.Seconds(0.5f);
    EXPECT_TRUE(pots[2]->Checkmark()->GetNode()->ActiveSelf());
    EXPECT_FALSE(pots[1]->Checkmark()->GetNode()->ActiveSelf());

    // One stroke over two squares paints both in the chosen colour; the white pot clears one.
    Stroke(board, {squares[0]->GetNode(), squares[1]->GetNode()});
    EXPECT_EQ(FillOf(squares[0]->GetNode()), potColor(2));
    EXPECT_EQ(FillOf(squares[1]->GetNode()), potColor(2));
    board.Tap(pots[0]->GetNode());
    // White is a pot like the others: choosing it and stroking a painted square makes the square
    // white again. Square 0 keeps its colour for the loop below to deal with.
    Stroke(board, {squares[1]->GetNode()});
    EXPECT_EQ(FillOf(squares[1]->GetNode()), Platform::Color::White());
    EXPECT_TRUE(board.host.answers.empty());

    // Each square in its sample's colour solves it.
    for (size_t i = 0; i < squares.size(); ++i)
        for (size_t k = 0; k < pots.size(); ++k)
            if (potColor(k) == FillOf(samples[i]->GetNode()) && FillOf(squares[i]->GetNode()) != potColor(k)) {
                // Reached only where the square does not yet show its sample's colour. Square 0
                // still wears the colour of pot 2, so it is left alone if the sample agrees and
                // painted over if not, with the white pot where the sample cell is white.
                board.Tap(pots[k]->GetNode());
                Stroke(board, {squares[i]->GetNode()});
            }
    EXPECT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 900)) << "the sample's colours painted, no answer";
    // The wrong colours tried along the way must not have cost a miss.
    EXPECT_EQ(board.host.Misses(), 0);
}

TEST(WisdomDrawSquareScreen, ATurnedPaletteTaskTurnsSampleAndGridAlike) {
    const TestSupport::ShippedWorkRow row("wisdom_draw_square_2");
    bool turned = false;
    // Missions 7 to 10 turn their grids by a random quarter turn (none at all one time in four): over
    // their twenty tasks some turn.
    for (int t = 1; t <= 20; ++t) {
        AdditionCoreTest::Board board;
        auto* screen = board.Make<WisdomDrawSquareController>(WorkPatternTemplate::PathOf(row.Row()));
        // Spreads t over four missions of five tasks: t = 1 is mission 7 task 1, t = 6 is mission
        // 8 task 1, and t = 20 is mission 10 task 5.
        auto setup = screen->SetupAsync(Data(board, row, 7 + (t - 1) / 5, (t - 1) % 5 + 1));
        board.Await(setup);
        const glm::vec3 sample = board.root->Find("Sample/Grid")->LocalEulerAngles(), paint = board.root->Find("Paint/Grid")->LocalEulerAngles();
        // Holds for unturned tasks too, where both angles are the same. A grid turned without its
        // sample would ask for a different picture than the one shown.
        EXPECT_NEAR(sample.z, paint.z, 1e-3f) << "task " << t;
        // Stays true once a task has turned. One degree is far below a quarter turn of 90 and well
        // above rounding.
        turned = turned || std::abs(sample.z) > 1.0f;
    }
    // The turns are random, so this could fail by chance, but twenty tasks in a row without a
    // turn, at one in four each, come to about one in a trillion.
    EXPECT_TRUE(turned) << "no task of a turning mission turned";
}

}  // namespace
}  // namespace MyProject
