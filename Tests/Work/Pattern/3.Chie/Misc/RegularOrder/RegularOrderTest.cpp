// The regular-order works: which six patterns a row shows, the rows refused at load naming task and
// pattern, and both screens played on their shipped templates.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/RegularOrderMaster/Master/Generated/Scripts/Runtime/WorkRegularOrder1PatternMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/RegularOrder/RegularOrderFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/HintSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorPalette.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorSquare.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RegularOrder/Scripts/Common/SampleBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RegularOrder/Scripts/RegularOrder/RegularOrderController.h"

namespace MyProject {
namespace {

using RegularOrder::RegularOrderController;
using RegularOrder::SampleBoard;

// The cycle is turned by shift, written twice, and six stages are read from offset. For A B C D
// with shift 1 and offset 2, the turned cycle is B C D A, doubled B C D A B C D A, and the six
// from index 2 are D A B C D A.
TEST(RegularOrderStages, SixStagesFromTheTurnedCycleWrittenTwice) {
    struct Case {
        const char* what;
        std::vector<std::string> stages;
        // With n stages the doubled cycle has 2n entries, so six fit only up to offset 2n - 6: 0
        // for three stages, 2 for four and 4 for five. The cases with four and five stages stand
        // at that limit.
        int shift, offset;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"three: two whole cycles", {"A", "B", "C"}, 0, 0, {"A", "B", "C", "A", "B", "C"}},
        {"three turned by two", {"A", "B", "C"}, 2, 0, {"C", "A", "B", "C", "A", "B"}},
        {"four from the middle, wrapping", {"A", "B", "C", "D"}, 1, 2, {"D", "A", "B", "C", "D", "A"}},
        {"five at the last offset", {"A", "B", "C", "D", "E"}, 4, 4, {"D", "E", "A", "B", "C", "D"}},
    };
    for (const Case& c : cases) EXPECT_EQ(RegularOrderController::ShownStages(c.stages, c.shift, c.offset), c.expected) << c.what;
}

WorkRegularOrder1PatternMaster Cycle(int id, std::vector<std::string> stages) {
    // The row has eight stage fields. Unused ones are filled with empty strings, which Stages()
    // leaves out, so a short list gives a short cycle.
    stages.resize(8);
    return WorkRegularOrder1PatternMaster(id, stages[0], stages[1], stages[2], stages[3], stages[4], stages[5], stages[6], stages[7]);
}

TEST(RegularOrderRows, BlankStagesAreLeftOutOfTheCycle) {
    const WorkRegularOrder1PatternMaster row(1, "10\n01", "", "11\n00", "", "", "01\n10", "", "");
    // The stages at positions 1, 3 and 6 close up and keep their order, so gaps in the row do not
    // count towards the cycle length.
    EXPECT_EQ(row.Stages(), (std::vector<std::string>{"10\n01", "11\n00", "01\n10"}));
}

TEST(RegularOrderRows, ARowThatCannotBePlayedIsRefusedNamingTaskAndPattern) {
    using Mode = RegularOrderController::Mode;
    // A stage is a grid of digits with a line break between its lines: 0 is a square left white,
    // other digits are colours. Each cycle below breaks one rule, except 1, which plays as a
    // shape, and 8, which plays with a palette.
    const MasterTableObject<WorkRegularOrder1PatternMaster> patterns(std::vector<WorkRegularOrder1PatternMaster>{
        Cycle(1, {"10\n01", "11\n00", "01\n10"}),
        Cycle(2, {"10\n01", "11\n00"}),                            // two stages
        Cycle(3, {"10\n01", "110\n001", "01\n10"}),                // sizes differ
        Cycle(4, {"10\n01", "00\n00", "01\n10"}),                  // nothing to paint
        Cycle(5, {"12\n01", "21\n00", "01\n20"}),                  // two colours
        Cycle(6, {"1000\n0001", "0100\n0010", "0010\n0100"}),      // width 4
        Cycle(7, {"10\n0", "11\n00", "01\n10"}),                   // a short line
        Cycle(8, {"12\n01", "21\n00", "02\n10"}),                  // two colours and white
        Cycle(9, {"12\n31", "23\n12", "31\n23"}),                  // three colours, no white
        Cycle(10, {"12\n04", "21\n04", "41\n20"}),                 // four colours
        Cycle(11, {"12\n01", "11\n00", "21\n10"}),                 // one colour in a palette row's second stage
    });
    // A two-colour row, and a three-colour row that needs white.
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
    // The mode matters as much as the pattern. Cycle 5 is refused only because it is checked as a
    // shape, where 1 is the one colour allowed, and cycle 9 because its three colours come without
    // the white that the three-colour row requires.
    const Case cases[] = {
        {"a one-colour cycle", WorkTaskPatternMaster(1, {1}), Mode::Shape, ""},
        {"a two-colour cycle", WorkTaskPatternMaster(2, {8}), Mode::Palette, ""},
        {"no patterns", WorkTaskPatternMaster(3, {}), Mode::Shape, "no patterns"},
        {"a pattern not in the table", WorkTaskPatternMaster(4, {1, 60}), Mode::Shape, "Master/p pattern 60: no row"},
        {"too short a cycle", WorkTaskPatternMaster(5, {2}), Mode::Shape, "pattern 2: fewer than 3 stages"},
        {"stages of two sizes", WorkTaskPatternMaster(6, {3}), Mode::Shape, "pattern 3: stage 2: not the size of the first"},
        {"an empty stage", WorkTaskPatternMaster(7, {4}), Mode::Shape, "pattern 4: stage 2: no square to paint"},
        {"colours in a one-colour row", WorkTaskPatternMaster(8, {5}), Mode::Shape, "pattern 5: stage 1: a colour other than 1"},
        {"a width without a board distance", WorkTaskPatternMaster(9, {6}), Mode::Shape, "pattern 6: no board distance for width 4"},
        {"a line shorter than the first", WorkTaskPatternMaster(10, {7}), Mode::Shape, "pattern 7: stage 1: a line shorter"},
        {"three colours without white", WorkTaskPatternMaster(11, {9}), Mode::Palette, "pattern 9: stage 1: no colour row of 3 colours without white"},
        {"four colours", WorkTaskPatternMaster(12, {10}), Mode::Palette, "pattern 10: stage 1: more than 3 colours"},
        {"stages of different colours", WorkTaskPatternMaster(13, {11}), Mode::Palette, "pattern 11: stage 2: not the colours of the first"},
    };
    for (const Case& c : cases) {
        // The table holds only the task of this case, so no other row can cause the refusal or
        // hide it.
        const MasterTableObject<WorkTaskPatternMaster> tasks(std::vector<WorkTaskPatternMaster>{c.task});
        // The 2 is the number of board distances. It covers the cycles that are two squares wide
        // but not cycle 6, which is four wide.
        const auto check = [&] { RegularOrderController::CheckRows(tasks, "Master/t", patterns, "Master/p", c.mode, 2, &colors); };
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(check()) << c.what;
            // A case that should play has no message to compare, so the rest of the loop body is
            // skipped.
            continue;
        }
        try {
            check();
            // Without this line, a bad row that is accepted would leave the try block quietly and
            // the case would count as passed.
            ADD_FAILURE() << c.what << " passed";
        } catch (const MasterDataException& e) {
            const std::string message = e.what();
            // The colon after the number keeps the match exact: "task 1: " is not found in a
            // message about task 10.
            EXPECT_NE(message.find("Master/t: task " + std::to_string(c.task.TaskId()) + ": "), std::string::npos) << message;
            // Only a part of the message is searched for, so the cases can give just the words
            // that tell one fault from another.
            EXPECT_NE(message.find(c.fault), std::string::npos) << c.what << ": " << message;
        }
    }
}

WorkMixPatternSetupData Data(AdditionCoreTest::Board& board, const TestSupport::ShippedWorkRow& row, int mission, int task) {
    // Task ids run on across missions, five to each: mission 7, task 1 gives (7 - 1) * 5 + 1 = 31.
    // The last argument is true only for the first task of mission 1.
    return row.Attach(WorkMixPatternSetupData(&board.host, WorkId(row.Row().Id()), MissionNumber(mission), (mission - 1) * 5 + task, task, false,
                                              mission == 1 && task == 1));
}

struct Screen {
    std::vector<SampleBoard*> boards;  // the six, left to right
    // Index into boards, or -1 when none of them is hidden.
    int covered = -1;
};

Screen Read(Platform::Node* root) {
    Screen out;
    // Inactive boards must be included, or the covered one would be missing and only five would be
    // found. Boards without values are not part of the row.
    for (auto* board : root->GetComponentsInChildren<SampleBoard>(true))
        if (!board->Values().empty()) out.boards.push_back(board);
    // The order of the children need not be the order on the screen, so the boards are sorted by
    // x. Only then do the indices mean places from left to right.
    std::sort(out.boards.begin(), out.boards.end(),
              [](SampleBoard* a, SampleBoard* b) { return a->GetNode()->Position().x < b->GetNode()->Position().x; });
    for (size_t i = 0; i < out.boards.size(); ++i)
        if (!out.boards[i]->GetNode()->ActiveSelf()) out.covered = static_cast<int>(i);
    return out;
}

TEST(RegularOrderScreen, TheCoverIsNeverOnTheFirstTwoAndACycleOfThreeShowsTwoWholeCycles) {
    const TestSupport::ShippedWorkRow row("regular_order_1");
    std::set<int> coveredAt;
    // Mission 1 draws cycles of three; over its tasks and a few set-ups the cover moves.
    for (int t = 0; t < 20; ++t) {
        AdditionCoreTest::Board board;
        auto* screen = board.Make<RegularOrderController>(WorkPatternTemplate::PathOf(row.Row()));
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(Data(board, row, 1, t % 5 + 1));
        board.Await(setup);
        const Screen shown = Read(board.root);
        // The test stops here if a board is missing, because the loop below reads up to index 5.
        ASSERT_EQ(shown.boards.size(), 6u);
        // Asserting at least 2 also catches -1, the value for no covered board, before it is used
        // as an index below.
        ASSERT_GE(shown.covered, 2) << "set-up " << t;
        coveredAt.insert(shown.covered);
        // With three stages the row repeats after three boards, so boards 0, 1 and 2 must equal 3,
        // 4 and 5. This includes the covered board, whose values are readable although it is
        // hidden.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shown.boards[i]->Values(), shown.boards[i + 3]->Values()) << "set-up " << t << ": board " << i;
        // The panel lies on the covered board and spans its squares.
        auto* panel = board.root->Find("Samples/HidePanel")->GetComponent<Platform::SpriteRenderer>();
        ASSERT_TRUE(panel->GetNode()->ActiveSelf());
        EXPECT_NEAR(panel->GetNode()->Position().x, shown.boards[static_cast<size_t>(shown.covered)]->GetNode()->Position().x, 1e-4f);
        // These patterns are two squares wide, so the panel measures 2 * 1.22 = 2.44.
        EXPECT_NEAR(panel->size().x, 1.22f * 2.0f, 1e-4f);
    }
    // A single place would satisfy the limit above every time, so this checks that the cover
    // really varies.
    EXPECT_GT(coveredAt.size(), 1u) << "the cover stood at one place in every set-up";
}

TEST(RegularOrderScreen, AStrokeTakesTheStateItStartsAgainstAndTheCoveredPatternAnswersOnce) {
    const TestSupport::ShippedWorkRow row("regular_order_1");
    AdditionCoreTest::Board board;
    auto* screen = board.Make<RegularOrderController>(WorkPatternTemplate::PathOf(row.Row()));
    ASSERT_NE(screen, nullptr);
    // Mission 7: 3 x 3, a quarter turn a step.
    auto setup = screen->SetupAsync(Data(board, row, 7, 1));
    board.Await(setup);
    // The board can be found only after setup, when it has its values and its node has been
    // hidden.
    SampleBoard* covered = RegularOrderFinders::CoveredBoard(board.root);
    ASSERT_NE(covered, nullptr);
    const auto squares = WisdomDrawSquareFinders::PaintSquares(board.root);
    ASSERT_EQ(squares.size(), 9u);
    std::vector<Platform::Node*> in, out;
    // Square i of the grid is matched with value i of the covered board, so both lists must run in
    // the same order. Squares to paint go to in, those to leave empty to out.
    for (size_t i = 0; i < squares.size(); ++i) (covered->Values()[i] == 1 ? in : out).push_back(squares[i].node);
    // The strokes below start or end with out.front(), so the pattern must leave at least one
    // square empty.
    ASSERT_FALSE(out.empty());
    // The grid is judged at every square a stroke enters, so these strokes keep a square outside the
    // pattern painted from first to last: no grid on their way is the answer.
    std::vector<Platform::Node*> painting{out.front()}, clearing;
    painting.insert(painting.end(), in.begin(), in.end());
    painting.insert(painting.end(), out.begin() + 1, out.end());
    // With out = a, b and in = p, q, painting goes a p q b and clearing goes p q b a. Square a is
    // painted first and cleared last, so it stays wrong until the grid is empty.
    clearing.assign(painting.begin() + 1, painting.end());
    clearing.push_back(out.front());

    // From an empty square a stroke paints all it passes; from a painted one it clears them.
    WisdomDrawSquareFinders::Stroke(board.engine, painting);
    for (const auto& s : WisdomDrawSquareFinders::PaintSquares(board.root)) EXPECT_TRUE(s.isOn);
    EXPECT_TRUE(board.host.answers.empty());
    // The first square of this stroke is painted, so the whole stroke clears.
    WisdomDrawSquareFinders::Stroke(board.engine, clearing);
    for (const auto& s : WisdomDrawSquareFinders::PaintSquares(board.root)) EXPECT_FALSE(s.isOn);

    // A wrong grid is no miss; after the pause the hint blinks over the first wrong square.
    WisdomDrawSquareFinders::Stroke(board.engine, {out.front()});
    auto* hint = board.root->GetComponentInChildren<WisdomDrawSquare1::HintSquare>(true);
    ASSERT_NE(hint, nullptr);
    // Long enough for the pause before the hint to run out.
    board.Seconds(4.5f);
    EXPECT_TRUE(hint->IsBlinking());
    EXPECT_TRUE(board.host.answers.empty());
    // The square is painted now, so the same stroke clears it and leaves an empty grid for the
    // real answer.
    WisdomDrawSquareFinders::Stroke(board.engine, {out.front()});

    // Each square gets a stroke of its own that begins on an empty square, so each one paints. The
    // grid matches the pattern only after the last of them.
    for (Platform::Node* n : in) WisdomDrawSquareFinders::Stroke(board.engine, {n});
    EXPECT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 200000)) << "the covered pattern painted, no answer";
    // Neither the full grid nor the wrong square from before may have been counted as a miss.
    EXPECT_EQ(board.host.Misses(), 0);
    EXPECT_TRUE(board.host.blockedAtRightAnswer);
    EXPECT_FALSE(hint->IsBlinking());
    EXPECT_TRUE(covered->GetNode()->ActiveSelf()) << "the covered pattern is not revealed";
    EXPECT_FALSE(board.root->Find("Samples/HidePanel")->ActiveSelf());
    // Time passes with the grid still correct, to show that the answer is not given a second time.
    board.Seconds(2.0f);
    EXPECT_EQ(board.host.Rights(), 1);
}

Platform::Color FillOf(Platform::Node* node) { return node->Find("Fill")->GetComponent<Platform::SpriteRenderer>()->color(); }

TEST(RegularOrderScreen, ThePaletteOffersWhiteAndTheCoveredColoursAndPaintingThemAnswers) {
    const TestSupport::ShippedWorkRow row("regular_order_2");
    AdditionCoreTest::Board board;
    auto* screen = board.Make<RegularOrderController>(WorkPatternTemplate::PathOf(row.Row()));
    ASSERT_NE(screen, nullptr);
    // Mission 6: 3 x 3 in three colours whose places move on.
    auto setup = screen->SetupAsync(Data(board, row, 6, 1));
    board.Await(setup);
    SampleBoard* covered = RegularOrderFinders::CoveredBoard(board.root);
    ASSERT_NE(covered, nullptr);
    // The position of a pot is also the digit it stands for: pot 0 is white, and pots 1 to 3 are
    // the colours with those digits. The rest of the test relies on this to turn a board value
    // into a pot.
    const auto pots = AdditionCoreTest::Shown<WisdomDrawSquare2::ColorPalette>(board.root);
    const auto squares = AdditionCoreTest::Shown<WisdomDrawSquare2::ColorSquare>(board.root);
    ASSERT_EQ(pots.size(), 4u) << "white and three colours";
    ASSERT_EQ(squares.size(), 9u);
    const auto potColor = [&](size_t k) { return pots[k]->GetNode()->Find("Paint")->GetComponent<Platform::SpriteRenderer>()->color(); };
    EXPECT_EQ(potColor(0), Platform::Color::White());
    // The first colour is already chosen at the start, which is why the first stroke below paints
    // with pot 1 without a tap.
    EXPECT_TRUE(pots[1]->Checkmark()->GetNode()->ActiveSelf());
    // Every shown board takes its colours from the pots.
    for (const SampleBoard* b : Read(board.root).boards)
        for (size_t i = 0; i < b->Fills().size(); ++i) EXPECT_EQ(b->Fills()[i]->color(), potColor(static_cast<size_t>(b->Values()[i])));

    // The white pot clears a painted square; repainting a square in its own colour is no answer.
    WisdomDrawSquareFinders::Stroke(board.engine, {squares[0]->GetNode()});
    // The square took the chosen pot's colour, so there is something for the white pot to clear.
    EXPECT_EQ(FillOf(squares[0]->GetNode()), potColor(1));
    // White is chosen like any other pot. The stroke that follows paints the square white, which
    // puts the grid back to its starting state.
    board.Tap(pots[0]->GetNode());
    WisdomDrawSquareFinders::Stroke(board.engine, {squares[0]->GetNode()});
    EXPECT_EQ(FillOf(squares[0]->GetNode()), Platform::Color::White());
    EXPECT_TRUE(board.host.answers.empty());

    // Square i takes the colour of value i. For a value of 2, pot 2 is tapped and then the square
    // is stroked, so the pot is chosen anew before each square.
    for (size_t i = 0; i < squares.size(); ++i) {
        const int v = covered->Values()[i];
        // White squares need no stroke, because square 0 was cleared above and the others have not
        // been painted yet.
        if (v == 0) continue;
        board.Tap(pots[static_cast<size_t>(v)]->GetNode());
        WisdomDrawSquareFinders::Stroke(board.engine, {squares[i]->GetNode()});
    }
    EXPECT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 200000)) << "the covered colours painted, no answer";
    EXPECT_EQ(board.host.Misses(), 0);
    // The right answer reveals the covered board, as on the one-colour screen.
    EXPECT_TRUE(covered->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace MyProject
