// The overlap works: the union two grid shapes make, turned or not; the wrong stack of the shapes work;
// the task rows refused at load naming the task; and both screens played on their shipped templates.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/SampleColorSquare.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapGrid/Master/Generated/Scripts/Runtime/WorkOverlapGrid1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapGrid/Scripts/OverlapGrid1/OverlapGrid1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapGrid/Scripts/OverlapGrid1/OverlapGridShapes.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapShape/Master/Generated/Scripts/Runtime/OverlapShapeMasters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapShape/Scripts/OverlapShape1/OverlapShape1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapShape/Scripts/OverlapShape1/OverlapShapePicks.h"

namespace MyProject {
namespace {

using OverlapGrid::OverlapGrid1::OverlapGrid1Controller;
using OverlapShape::OverlapShape1::OverlapShape1Controller;
using OverlapShape::OverlapShape1::ShapeSpriteRenderers;
using OverlapShape::OverlapShape1::ShapeStack;
using Color = CommonSpriteColorType;

// Turns an expected answer into the form the shapes use, one entry a character: "101" gives true,
// false, true. A character other than '1' counts as empty.
std::vector<bool> Bools(const std::string& digits) {
    std::vector<bool> out;
    for (char c : digits) out.push_back(c == '1');
    return out;
}

TEST(OverlapGridShapes, TheAnswerIsTheUnionOfBothShapesTurnedAlike) {
    struct Case {
        const char* what;
        const char* left;
        const char* right;
        int turns;
        int width, height;
        const char* answer;  // row by row from the top
    };
    // The first pair, 110 over 010 and 011 over 001, makes 111 over 011, hence "111011". Two
    // quarter turns reverse that string to "110111", and four bring it back. The second case also
    // ends a line with \r\n, which must not add a column.
    const Case cases[] = {
        {"a square filled in both is filled once", "110\n010", "011\n001", 0, 3, 2, "111011"},
        {"digits other than 1 are empty", "120\n010", "002\r\n201", 0, 3, 2, "100011"},
        {"empty lines are dropped", "\n10\n\n01\n", "01\n00", 0, 2, 2, "1101"},
        // Turned once clockwise, the left column, read from the bottom up, becomes the top row.
        {"one quarter turn: 3 wide 2 high becomes 2 wide 3 high", "110\n010", "011\n001", 1, 2, 3, "011111"},
        {"two quarter turns keep the size", "110\n010", "011\n001", 2, 3, 2, "110111"},
        {"four quarter turns come back", "110\n010", "011\n001", 4, 3, 2, "111011"},
    };
    for (const Case& c : cases) {
        const auto shapes = OverlapGrid::OverlapGrid1::MakeOverlapGridShapes(c.left, c.right, c.turns);
        EXPECT_EQ(shapes.width, c.width) << c.what;
        EXPECT_EQ(shapes.height, c.height) << c.what;
        EXPECT_EQ(shapes.answer, Bools(c.answer)) << c.what;
        // Stops the test before the loop below indexes the left shape with the answer's positions.
        ASSERT_EQ(shapes.left.size(), shapes.answer.size()) << c.what;
        // The answer is checked again against the shapes as returned, after turning. Turning the
        // answer without the samples, or the reverse, would fail here even if the expected string
        // matched.
        for (size_t i = 0; i < shapes.answer.size(); ++i)
            EXPECT_EQ(shapes.answer[i], shapes.left[i] == 1 || shapes.right[i] == 1) << c.what << ": square " << i;
    }
}

TEST(OverlapGridRows, ATaskWhosePairCannotBePlayedIsRefusedNamingTaskAndPair) {
    // The ids stop at 4, so that the task naming pair 5 points at nothing. Pairs 2 to 4 each carry
    // one trait that a task below is refused for.
    const std::vector<WorkOverlapGrid1PatternMaster> patterns{
        WorkOverlapGrid1PatternMaster(1, "110\n010", "011\n001"),  // 3 x 2
        WorkOverlapGrid1PatternMaster(2, "110\n010", "01\n00"),    // sizes differ
        WorkOverlapGrid1PatternMaster(3, "1000001\n0100000", "0000001\n0000011"),  // 7 wide
        WorkOverlapGrid1PatternMaster(4, "11\n01\n01\n00\n10\n11", "01\n01\n01\n01\n01\n01"),  // 2 wide, 6 high
    };
    struct Case {
        const char* what;
        WorkOverlapGrid1Master task;
        const char* fault;  // "" for a task that plays
    };
    // Tasks 8 and 13 both use pair 4, which is 2 wide and 6 high. Unturned it passes, because its
    // width of 2 has a scale; a quarter turn makes it 6 wide, and it is refused. The height alone
    // is no reason to refuse a pair that stays unturned.
    const Case cases[] = {
        {"a good task, turned", WorkOverlapGrid1Master(7, {1}, true, true), ""},
        {"a high grid that is never turned", WorkOverlapGrid1Master(8, {1, 4}, false, false), ""},
        {"no pair", WorkOverlapGrid1Master(9, {}, false, false), "names no shape pair"},
        {"a pair not in the table", WorkOverlapGrid1Master(10, {1, 5}, false, false), "no shape pair 5 in Master/p"},
        {"shapes of two sizes", WorkOverlapGrid1Master(11, {2}, false, false), "shape pair 2: the shapes differ in size (3x2 and 2x2)"},
        {"wider than every scale", WorkOverlapGrid1Master(12, {3}, false, true), "shape pair 3: no grid scale for 7x2"},
        {"too high once turned", WorkOverlapGrid1Master(13, {4}, true, false), "shape pair 4: no grid scale for 2x6 turned"},
    };
    for (const Case& c : cases) {
        const std::vector<WorkOverlapGrid1Master> tasks{c.task};
        // An empty fault marks a task that must pass; the continue keeps it out of the half below,
        // where a call that returns normally counts as a failure.
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(OverlapGrid::OverlapGrid1::CheckTasks("Master/t", "Master/p", tasks, patterns, 4)) << c.what;
            continue;
        }
        try {
            OverlapGrid::OverlapGrid1::CheckTasks("Master/t", "Master/p", tasks, patterns, 4);
            // Reached only when CheckTasks returns without throwing. An exception of another type
            // is not caught here, so it fails the test through the framework and the remaining
            // cases do not run.
            ADD_FAILURE() << c.what << " passed";
        } catch (const MasterDataException& e) {
            const std::string message = e.what();
            // The task and the fault are searched for separately, so other words may stand between
            // them in the message.
            EXPECT_NE(message.find("Master/t: task " + std::to_string(c.task.TaskId())), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << c.what << ": " << message;
        }
    }
}

// Every shape of ids 1 to 3 in red, blue and yellow; shape 3 lacks its yellow.
std::vector<WorkOverlapShapeSpriteMaster> Sprites() {
    // Three shapes in three colours, less the one left out, give 8 rows. The gap lets the row test
    // below ask for a picture that does not exist.
    std::vector<WorkOverlapShapeSpriteMaster> out;
    for (int shape = 1; shape <= 3; ++shape)
        for (Color color : {Color::RED, Color::BLUE, Color::YELLOW})
            if (shape != 3 || color != Color::YELLOW) out.emplace_back(color, shape, "s" + std::to_string(shape) + "_" + std::to_string(static_cast<int>(color)));
    return out;
}

TEST(OverlapShapeStacks, TheWrongStackExchangesTwoNeighboursAndAlwaysDiffersFromTheRightOne) {
    const auto sprites = Sprites();
    // Two shapes: the wrong stack is the right one reversed.
    const ShapeStack two = OverlapShape::OverlapShape1::PickShapes(sprites, {1, 2}, {Color::RED, Color::BLUE});
    // The place is the index of the first of the two neighbours, so 0 trades entries 0 and 1.
    EXPECT_EQ(OverlapShape::OverlapShape1::SwapNeighbours(two, 0), (ShapeStack{two[1], two[0]}));
    // One shape drawn twice still lies in two colours, so the exchanged stack shows something else.
    const ShapeStack same = OverlapShape::OverlapShape1::PickShapes(sprites, {2, 2}, {Color::YELLOW, Color::RED});
    // The entries differ although the shape id is the same, because each colour of a shape has its
    // own row. Without that difference the exchange would give back the same stack, and the task
    // would have two right buttons.
    ASSERT_NE(same[0], same[1]);
    EXPECT_EQ(same[0]->ShapeId(), same[1]->ShapeId());
    const ShapeStack swapped = OverlapShape::OverlapShape1::SwapNeighbours(same, 0);
    EXPECT_NE(swapped, same);
    // The stack was yellow then red, so after the exchange red comes first.
    EXPECT_EQ(swapped[0]->ColorType(), Color::RED);
    // Three shapes: only the two neighbours at the place trade.
    const ShapeStack three = OverlapShape::OverlapShape1::PickShapes(sprites, {1, 2, 3}, {Color::RED, Color::BLUE, Color::RED});
    EXPECT_EQ(OverlapShape::OverlapShape1::SwapNeighbours(three, 1), (ShapeStack{three[0], three[2], three[1]}));
    // In a stack of three the last place that has a neighbour after it is 1; place 2 would need an
    // entry 3, so it throws.
    EXPECT_THROW(OverlapShape::OverlapShape1::SwapNeighbours(three, 2), Platform::ArgumentOutOfRangeException);
}

TEST(OverlapShapeRows, ATaskTheColoursOrPicturesCannotServeIsRefusedNamingTheTask) {
    const auto sprites = Sprites();
    const std::vector<Color> colors{Color::RED, Color::BLUE, Color::YELLOW};
    struct Case {
        const char* what;
        WorkOverlapShape1Master task;
        const char* fault;
    };
    // The good task stacks 3 shapes from a list of two ids, so ids may repeat within a stack; the
    // count is limited by the 3 colours instead. Colour 4 in the fault for shape 3 is yellow, the
    // one picture Sprites() leaves out for it.
    const Case cases[] = {
        {"a good task", WorkOverlapShape1Master(4, 3, {1, 2}), ""},
        {"one shape", WorkOverlapShape1Master(5, 1, {1, 2}), "stacks 1 shapes, at least 2"},
        {"more shapes than colours", WorkOverlapShape1Master(6, 4, {1, 2}), "stacks 4 shapes in 3 colours"},
        {"a shape without a picture in a colour", WorkOverlapShape1Master(7, 2, {1, 3}), "shape 3 has no picture in colour 4"},
        {"a shape without any picture", WorkOverlapShape1Master(8, 2, {9}), "shape 9 has no picture"},
        {"no shapes", WorkOverlapShape1Master(9, 2, {}), "names no shape"},
    };
    for (const Case& c : cases) {
        // A task that plays stands before the one under test, so the check has to go past the
        // first row and the message has to name the second.
        const std::vector<WorkOverlapShape1Master> tasks{WorkOverlapShape1Master(1, 2, {1}), c.task};
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(OverlapShape::OverlapShape1::CheckTasks("Master/t", tasks, sprites, colors)) << c.what;
            continue;
        }
        try {
            OverlapShape::OverlapShape1::CheckTasks("Master/t", tasks, sprites, colors);
            ADD_FAILURE() << c.what << " passed";
        } catch (const MasterDataException& e) {
            const std::string message = e.what();
            // Here the fault must follow the task number directly, as in "Master/t: task 5 stacks
            // 1 shapes, at least 2".
            EXPECT_NE(message.find("Master/t: task " + std::to_string(c.task.TaskId()) + " " + c.fault), std::string::npos) << c.what << ": " << message;
        }
    }
}

// Mission and task both count from 1, with five tasks to a mission: mission 5, task 1 becomes
// number 21. The last argument is true for the very first task alone.
WorkMixPatternSetupData Data(AdditionCoreTest::Board& board, const TestSupport::ShippedWorkRow& row, int mission, int task) {
    return row.Attach(WorkMixPatternSetupData(&board.host, WorkId(row.Row().Id()), MissionNumber(mission), (mission - 1) * 5 + task, task, false,
                                              mission == 1 && task == 1));
}

// Hidden slots add nothing, so the size of the result is the number of shapes on show, which the
// screen test compares with the mission's expected count.
std::vector<const Platform::Sprite*> Shown(const ShapeSpriteRenderers* row) {
    std::vector<const Platform::Sprite*> out;
    for (const auto& slot : row->Slots())
        if (slot.Get()->GetNode()->ActiveSelf()) out.push_back(slot.Get()->sprite().get());
    return out;
}

TEST(OverlapShapeScreen, TheButtonStackedInTheSampleOrderIsRightAndEachWrongTapIsOneMiss) {
    const TestSupport::ShippedWorkRow row("overlap_shape_1");
    for (const auto& [mission, count] : {std::pair{1, 2}, std::pair{5, 3}, std::pair{9, 4}}) {
        AdditionCoreTest::Board board;
        auto* screen = board.Make<OverlapShape1Controller>(row.Row().Kind().templatePath);
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(Data(board, row, mission, 1));
        board.Await(setup);
        Platform::Node* task = board.root;
        // Read after the setup has been awaited and kept for the whole round, as the order that
        // both buttons are compared with.
        const auto sample = Shown(task->Find("Sample/Row")->GetComponent<ShapeSpriteRenderers>());
        ASSERT_EQ(sample.size(), static_cast<size_t>(count)) << "mission " << mission;
        Platform::Node* right = nullptr;
        Platform::Node* wrong = nullptr;
        for (const char* name : {"Buttons/Button0", "Buttons/Button1"}) {
            Platform::Node* button = task->Find(name);
            // Sorts the buttons by comparison alone. If both matched, wrong would stay null, and
            // if neither did, right would; the two asserts after the loop catch these cases.
            auto stack = Shown(button->Find("Shapes")->GetComponent<ShapeSpriteRenderers>());
            (stack == sample ? right : wrong) = button;
            // The same shapes, two neighbours exchanged when wrong.
            std::vector<const Platform::Sprite*> sorted = stack, expected = sample;
            // Sorting puts the pointers in address order, which means nothing in itself but lets
            // the two rows be compared as sets with repeats.
            std::ranges::sort(sorted);
            std::ranges::sort(expected);
            EXPECT_EQ(sorted, expected) << "mission " << mission << ": " << name;
            if (stack != sample) {
                // With the same contents already checked, exactly two differing places mean one
                // exchange: A B C against A C B differs at places 1 and 2.
                int differing = 0;
                for (size_t i = 0; i < stack.size(); ++i) differing += stack[i] != sample[i];
                EXPECT_EQ(differing, 2) << "mission " << mission;
            }
        }
        ASSERT_NE(right, nullptr) << "mission " << mission << ": no button shows the sample's order";
        ASSERT_NE(wrong, nullptr) << "mission " << mission << ": both buttons show the sample's order";

        // Two taps on the same button show that misses are counted for each tap, not once for each
        // button or task.
        board.Tap(wrong);
        board.Tap(wrong);
        EXPECT_EQ(board.host.Misses(), 2) << "one miss a tap";
        EXPECT_EQ(board.host.Rights(), 0) << "the task stays open";
        board.Tap(right);
        EXPECT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 2'000));
        // Checked again after the right answer, which must not add a miss of its own.
        EXPECT_EQ(board.host.Misses(), 2);
        EXPECT_TRUE(board.host.blockedAtRightAnswer);
        // The sample shapes lie on one another.
        for (const auto& slot : task->Find("Sample/Row")->GetComponent<ShapeSpriteRenderers>()->Slots())
            EXPECT_NEAR(glm::length(glm::vec2(slot.Get()->GetNode()->LocalPosition())), 0.0f, 1e-3f);
    }
}

void Stroke(AdditionCoreTest::Board& board, const std::vector<Platform::Node*>& squares) { WisdomDrawSquareFinders::Stroke(board.engine, squares); }

// The qualified Shown collects components below a node; it is not the sprite list of the same name
// above. The test indexes this result together with Squares(), so both must run in the same order.
std::vector<bool> Filled(Platform::Node* parent) {
    std::vector<bool> out;
    for (auto* sample : AdditionCoreTest::Shown<WisdomDrawSquare1::SampleColorSquare>(parent)) out.push_back(sample->GetNode()->Find("Fill")->ActiveSelf());
    return out;
}

TEST(OverlapGridScreen, PaintingTheUnionSolvesItAndASquareTooManyKeepsItOpenUntilErased) {
    const TestSupport::ShippedWorkRow row("overlap_grid_1");
    AdditionCoreTest::Board board;
    auto* screen = board.Make<OverlapGrid1Controller>(row.Row().Kind().templatePath);
    ASSERT_NE(screen, nullptr);
    // Mission 5 turns its 3 x 3 shapes.
    auto setup = screen->SetupAsync(Data(board, row, 5, 1));
    board.Await(setup);
    Platform::Node* task = board.root;
    std::vector<bool> shape = Filled(task->Find("Samples/Left"));
    const std::vector<bool> right = Filled(task->Find("Samples/Right"));
    // Both sizes are pinned to 3 x 3 because the loops below use one index for the left shape, the
    // right shape and the controller's squares.
    ASSERT_EQ(shape.size(), 9u);
    ASSERT_EQ(right.size(), 9u);
    for (size_t i = 0; i < shape.size(); ++i) shape[i] = shape[i] || right[i];
    std::vector<Platform::Node*> in, out;
    for (size_t i = 0; i < shape.size(); ++i) (shape[i] ? in : out).push_back(screen->Squares()[i]->GetNode());
    // The strokes below start from out[0], so the task must leave at least one square outside the
    // union.
    ASSERT_FALSE(out.empty());

    // A stroke from an empty square paints all it passes; one from a painted square erases all it
    // passes, empty ones staying empty.
    Stroke(board, {out[0], in[0]});
    const auto isOn = [&](Platform::Node* n) { return n->GetComponent<WisdomDrawSquare1::ColorSquare>()->IsOn(); };
    EXPECT_TRUE(isOn(out[0]));
    EXPECT_TRUE(isOn(in[0]));
    // After the first stroke out[0] is painted, so a stroke starting there erases. out[1], when
    // there is one, is put in the middle as a square still empty, to show that erasing does not
    // paint it.
    const std::vector<Platform::Node*> erase = out.size() > 1 ? std::vector<Platform::Node*>{out[0], out[1], in[0]} : std::vector<Platform::Node*>{out[0], in[0]};
    Stroke(board, erase);
    for (Platform::Node* n : erase) EXPECT_FALSE(isOn(n));

    // One square too many and every square of the union: still open, no miss.
    Stroke(board, {out[0]});
    // Each square gets its own stroke. It starts on an empty square and therefore paints, whatever
    // the state of the squares before it.
    for (Platform::Node* n : in) Stroke(board, {n});
    // Lets time pass so that an answer given too early would have arrived before the list is
    // checked.
    board.Seconds(1.0f);
    EXPECT_TRUE(board.host.answers.empty());
    // Erasing it solves the task.
    Stroke(board, {out[0]});
    EXPECT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 600)) << "the union painted, no answer";
    EXPECT_EQ(board.host.Misses(), 0);
    EXPECT_TRUE(board.host.blockedAtRightAnswer);
    // The two samples slid onto each other.
    EXPECT_EQ(task->Find("Samples/Left")->LocalPosition(), task->Find("Samples/Right")->LocalPosition());
}

TEST(OverlapGridScreen, TheGridIsScaledByItsWidthOnceTurned) {
    const TestSupport::ShippedWorkRow row("overlap_grid_1");
    // Mission 1 shows 3 x 2 shapes unturned; mission 8 turns 4 x 3 ones, so some tasks are 3 wide.
    for (const auto& [mission, widths] : {std::pair{1, std::vector<int>{3}}, std::pair{8, std::vector<int>{3, 4}}}) {
        // Each of the mission's five tasks gets a new board, so no screen state carries over from
        // one to the next.
        for (int t = 1; t <= 5; ++t) {
            AdditionCoreTest::Board board;
            auto* screen = board.Make<OverlapGrid1Controller>(row.Row().Kind().templatePath);
            auto setup = screen->SetupAsync(Data(board, row, mission, t));
            board.Await(setup);
            const auto& squares = screen->Squares();
            // The width is the count of squares on the top row.
            const float top = squares.front()->GetNode()->LocalPosition().y;
            // Positions are floats, so squares within 1e-4 of the first one's height count as its
            // row. A 4 x 3 shape turned once is 3 wide and 4 high, and gives 3 here.
            const int width = static_cast<int>(std::ranges::count_if(squares, [&](auto* s) { return std::abs(s->GetNode()->LocalPosition().y - top) < 1e-4f; }));
            EXPECT_TRUE(std::ranges::find(widths, width) != widths.end()) << "mission " << mission << " task " << t << ": " << width << " wide";
            // The scales start at a width of 2, so a width of 3 reads entry 1. An index outside
            // the list makes at() throw instead of reading past the end.
            const float scale = screen->Scales().at(static_cast<size_t>(width - 2));
            EXPECT_NEAR(board.root->Find("Paint/Grid")->LocalScale().x, scale, 1e-5f) << "mission " << mission;
            EXPECT_NEAR(board.root->Find("Samples/Left")->LocalScale().x, scale, 1e-5f) << "mission " << mission;
        }
    }
}

}  // namespace
}  // namespace MyProject
