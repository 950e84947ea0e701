// The squares to paint (where the balls of value 2 lie once the vanishing balls are gone, on the grid
// as the basket shows it) and the load check that refuses a task or pattern the screen could not play,
// naming table, task and pattern, over fixtures and the shipped rows.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/DrawFallShapeMaster/Master/Generated/Scripts/Runtime/WorkDrawFallShape1Master.h"
#include "Base/Master/DrawFallShapeMaster/Master/Generated/Scripts/Runtime/WorkDrawFallShape1PatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawFallShape/Scripts/DrawFallShape1/DrawFallShape1Controller.h"

namespace {

using namespace MyProject;
using DrawFallShape1::DrawFallShape1Controller;
using WisdomFallShape1::FaceShapeData;
using WisdomFallShape1::ShapeData;

// Turns a drawn grid into one flag per cell. Characters other than '#' and '.' are skipped, so the
// spaces between rows only help the reader: ". #" gives {false, true}.
std::vector<bool> Marks(const char* rows) {
    std::vector<bool> out;
    for (const char* c = rows; *c; ++c)
        if (*c == '#' || *c == '.') out.push_back(*c == '#');
    return out;
}

TEST(DrawFallShapeRules, TheSquaresToPaintAreWhereTheBallsOfValueTwoComeToRest) {
    struct Case {
        const char* what;
        const char* sample;
        const char* painted;  // '#' painted, '.' left white, row by row
    };
    // A ball drops by the number of 1s below it in its own column; zeros do not count. In the last
    // case the left column 2, 1, 3 moves its 2 down one row, the middle column 0, 2, 1 moves its 2
    // to the floor, and the right column 0, 0, 2 has nothing to remove, which gives "... #.. .##".
    const std::vector<Case> cases{
        {"a ball above one vanishing ball drops one row", "2\n1", ". #"},
        {"two vanishing balls below drop it two rows", "2\n1\n1", ". . #"},
        {"a gap that no vanishing ball made stays", "2\n0\n1", ". # ."},
        {"balls of 3 and up are never painted", "23\n14", ".. #."},
        {"a ball standing on the floor stays", "12\n12", ".# .#"},
        {"every column falls on its own", "200\n120\n312", "... #.. .##"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DrawFallShape1Controller::AnswerList(FaceShapeData(ShapeData(c.sample), false, 0)), Marks(c.painted));
    }
}

TEST(DrawFallShapeRules, AMirroredOrShiftedBasketMovesTheAnswerWithIt) {
    const char* sample = "200\n120\n312";
    // The unchanged basket is the reference: cells 3, 7 and 8 are painted. The expectations below
    // only rearrange this list, so they check how the answer moves, while the test above checks
    // the fall itself.
    const std::vector<bool> plain = DrawFallShape1Controller::AnswerList(FaceShapeData(ShapeData(sample), false, 0));
    ShapeData mirrored(sample);
    mirrored.ReverseHorizontal();
    // Mirrored: each row of the answer reversed.
    EXPECT_EQ(DrawFallShape1Controller::AnswerList(FaceShapeData(mirrored, false, 0)),
              (std::vector<bool>{plain[2], plain[1], plain[0], plain[5], plain[4], plain[3], plain[8], plain[7], plain[6]}));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("shift " + std::to_string(k));
        // ShiftHorizontal changes the object it is called on, so each round starts from a fresh
        // copy. On a shared one the shifts would add up, and k = 2 after k = 1 would come to 3, a
        // full turn of the three columns.
        ShapeData shifted(sample);
        shifted.ShiftHorizontal(k);
        std::vector<bool> expected;
        // Column c of the shifted basket shows column (c + k) % 3 of the plain one, wrapping at
        // the edge. With k = 1 the plain answer "... #.. .##" becomes "... ..# ##.", and k = 0
        // leaves it as it was.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) expected.push_back(plain[static_cast<size_t>(r * 3 + (c + k) % 3)]);
        EXPECT_EQ(DrawFallShape1Controller::AnswerList(FaceShapeData(shifted, false, 0)), expected);
    }
}

TEST(DrawFallShapeRules, TheLoadCheckRefusesATaskOrPatternNamingTableTaskAndPattern) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    using T = CommonSpriteColorType;
    // Leaves out the vanishing colours used below, so all three stay available for the other
    // balls.
    const std::vector<T> colors{T::RED, T::GREEN, T::ORANGE};
    // Only pattern 1 is playable. The others sit in the same table for every case, and the
    // playable task must still be accepted, so the check may only judge the patterns a task names.
    // The highest number in a sample sets how many colours it needs besides the vanishing one: 3
    // in pattern 1 needs two, 5 in pattern 5 needs four.
    const DrawFallShape1Controller::PatternTable patterns{std::vector<WorkDrawFallShape1PatternMaster>{
        {1, "020\n212\n323", true, true},
        {2, "33\n13", false, false},   // no ball of 2 at all
        {3, "1\n1", false, false},     // only vanishing balls: nothing left to paint
        {4, "", false, false},
        {5, "12\n34\n25", false, false},  // four other colours
    }};
    // The fault is looked for as a part of the message, so a case may give just the end of it, as
    // the last one does.
    struct Case {
        const char* what;
        WorkDrawFallShape1Master task;
        const char* fault;  // nullptr: accepted
    };
    // Each refused task departs from the playable one in the point its name gives. The blank
    // sample has no ball of 2 either, yet the fault expected is that it does not read. In the last
    // case BLUE is both a ball colour and the vanishing one, so of two colours only RED is left
    // for the two that pattern 1 needs.
    const std::vector<Case> cases{
        {"a playable task", {7, {1}, colors, {T::BLUE, T::PURPLE}}, nullptr},
        {"no pattern", {7, {}, colors, {T::BLUE}}, "test_task task 7: no pattern to draw"},
        {"no vanishing colour", {7, {1}, colors, {}}, "test_task task 7: no vanishing colour"},
        {"a colour without a ball shadow", {7, {1}, {T::RED, T::YELLOW}, {T::BLUE}}, "test_task task 7: colour 4 has no ball shadow"},
        {"a pattern the table lacks", {7, {9}, colors, {T::BLUE}}, "test_task task 7, pattern 9: no row in test_pattern"},
        {"no ball of 2", {7, {2}, colors, {T::BLUE}}, "test_task task 7, pattern 2: no ball of value 2 is left after the fall"},
        {"no ball left to paint", {7, {3}, colors, {T::BLUE}}, "test_task task 7, pattern 3: no ball of value 2 is left after the fall"},
        {"a blank sample", {7, {4}, colors, {T::BLUE}}, "test_task task 7, pattern 4: its sample does not read"},
        {"too few other colours", {7, {5}, colors, {T::BLUE}}, "test_task task 7, pattern 5: with the vanishing colour 3: 4 other colours needed, 3 given"},
        {"the vanishing colour counts out", {7, {1}, {T::RED, T::BLUE}, {T::BLUE}}, "pattern 1: with the vanishing colour 3: 2 other colours needed, 1 given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One task per table, so a fault can only come from the row of this case.
        const DrawFallShape1Controller::TaskTable tasks{std::vector<WorkDrawFallShape1Master>{c.task}};
        // Stays empty when nothing is thrown, which is how an accepted task is told from a refused
        // one. Only InvalidOperationException is caught; an exception of another type is not taken
        // for a refusal.
        std::string fault;
        try {
            DrawFallShape1Controller::Validate(tasks, "test_task", patterns, "test_pattern");
        } catch (const Platform::InvalidOperationException& e) {
            fault = e.what();
        }
        if (!c.fault) {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        }
    }
}

// Every shipped task the missions play has its row, and the whole table passes the load check; in
// every grid a ball of the paint colour falls, so the answer is never the sample's own places.
TEST(DrawFallShapeContent, EveryShippedTaskAndGridPassesTheLoadCheckAndMovesABallToPaint) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    TestSupport::ShippedWorkRow shipped("draw_fall_shape_1");
    WorkRowTables tables(shipped.Row());
    const auto& tasks = tables.Get<WorkDrawFallShape1Master>("tasks");
    const auto& patterns = tables.Get<WorkDrawFallShape1PatternMaster>("patterns");
    EXPECT_NO_THROW(DrawFallShape1Controller::Validate(tasks, shipped.Row().TablePath("tasks"), patterns, shipped.Row().TablePath("patterns")));
    // The load check is handed the rows that exist, so a gap in the ids needs this check of its
    // own. Fifty ids make ten missions of five tasks.
    for (int id = 1; id <= 50; ++id) EXPECT_NE(IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), id), nullptr) << "task " << id;
    // Goes through the whole pattern table, whether or not a task names the pattern.
    for (const WorkDrawFallShape1PatternMaster& pattern : patterns) {
        const FaceShapeData sample(ShapeData(pattern.Sample()), false, 0);
        std::vector<bool> before;
        for (const auto& cell : sample.List()) before.push_back(cell.Value == DrawFallShape1Controller::PAINT_NUMBER);
        // A 2 keeps its column and none is lost in the fall, so the two lists are equal only when
        // no ball of 2 has moved. "2\n1" goes from {true, false} to {false, true} and would pass;
        // "12\n12" stays the same and would fail, as copying the sample would solve it.
        EXPECT_NE(DrawFallShape1Controller::AnswerList(sample), before) << "pattern " << pattern.PatternId();
    }
}

}  // namespace
