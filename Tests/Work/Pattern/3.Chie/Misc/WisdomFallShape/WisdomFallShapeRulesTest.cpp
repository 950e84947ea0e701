// The falling balls' grid rules: the fall, the wrong basket (only kinds the fallen grid allows, and it
// always differs), the colours of the values, the face on a sample, and the load check that refuses a
// task or pattern the screen could not play, naming table, task and pattern, over fixtures and the shipped rows.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WisdomFallShapeMaster/Master/Generated/Scripts/Runtime/WorkWisdomFallShape1Master.h"
#include "Base/Master/WisdomFallShapeMaster/Master/Generated/Scripts/Runtime/WorkWisdomFallShape1PatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/WisdomFallShapeUtils.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomFallShape/Scripts/WisdomFallShape1/WisdomFallShape1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomReversi/Scripts/WisdomReversi1/Stage.h"

namespace {

using namespace MyProject;
using namespace MyProject::WisdomFallShape1;

FaceShapeData Grid(const char* digits) { return FaceShapeData(ShapeData(digits), false, 0); }

std::vector<int> Values(const FaceShapeData& grid) {
    std::vector<int> out;
    for (const FaceShapeCell& cell : grid.List()) out.push_back(cell.Value);
    return out;
}

int Balls(const FaceShapeData& grid) {
    return static_cast<int>(std::count_if(grid.List().begin(), grid.List().end(), [](const FaceShapeCell& c) { return c.Value != 0; }));
}

TEST(WisdomFallShapeRules, VanishingBallsLeaveTheirColumnAndOnlyTheirPlacesAreFallenInto) {
    struct Case {
        const char* what;
        const char* sample;
        std::vector<int> fallen;
    };
    const std::vector<Case> cases{
        {"one vanishes under a ball", "2\n1\n3", {0, 2, 3}},
        {"two apart", "1\n2\n1", {0, 0, 2}},
        {"an empty gap stays", "2\n0\n1", {0, 2, 0}},
        {"two on top", "1\n1\n2", {0, 0, 2}},
        {"two at the bottom", "2\n1\n1", {0, 0, 2}},
        {"nothing vanishes", "23\n32", {2, 3, 3, 2}},
        {"columns apart", "23\n12\n31", {0, 0, 2, 3, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FaceShapeData sample = Grid(c.sample);
        const FaceShapeData fallen = WisdomFallShapeUtils::CreateCorrectPattern(sample);
        EXPECT_EQ(Values(fallen), c.fallen);
        EXPECT_EQ(fallen.Width(), sample.Width());
        EXPECT_EQ(fallen.Height(), sample.Height());
    }
}

TEST(WisdomFallShapeRules, TheFaceFallsWithItsBallAndVanishesWithAVanishingOne) {
    const FaceShapeData riding(1, 3, {{2, 4}, {1, 0}, {3, 0}});
    EXPECT_EQ(WisdomFallShapeUtils::CreateCorrectPattern(riding).List(), (std::vector<FaceShapeCell>{{0, 0}, {2, 4}, {3, 0}}));
    const FaceShapeData gone(1, 2, {{2, 0}, {1, 5}});
    EXPECT_EQ(WisdomFallShapeUtils::CreateCorrectPattern(gone).List(), (std::vector<FaceShapeCell>{{0, 0}, {2, 0}}));
}

TEST(WisdomFallShapeRules, TheSampleFaceIsWornByExactlyOneBall) {
    for (int k = 0; k < 30; ++k) {
        const FaceShapeData faced(ShapeData("020\n213"), true, 3);
        int worn = 0;
        for (const FaceShapeCell& cell : faced.List())
            if (cell.FaceIndex != 0) {
                ++worn;
                EXPECT_EQ(cell.FaceIndex, 3);
                EXPECT_NE(cell.Value, 0) << "an empty place never wears it";
            }
        EXPECT_EQ(worn, 1);
    }
    const FaceShapeData plain(ShapeData("12\n21"), false, 3);
    for (const FaceShapeCell& cell : plain.List()) EXPECT_EQ(cell.FaceIndex, 0);
    EXPECT_EQ(FaceShapeData(ShapeData("00\n00"), true, 2).List().front().FaceIndex, 2) << "no ball: the first cell, hidden";
}

// Each kind on a grid that allows it: ADD puts one ball on the floor or on a ball, REMOVE takes a ball
// with nothing above it, CHANGE swaps two balls of different colours; none leaves the grid as it was.
TEST(WisdomFallShapeRules, EachWrongBasketDiffersInOnePlaceAsItsKindSays) {
    const FaceShapeData fallen = Grid("000\n020\n323");
    for (int k = 0; k < 60; ++k) {
        const FaceShapeData added = WisdomFallShapeUtils::CreateIncorrectPattern(fallen, std::vector<int>{1});
        EXPECT_EQ(Balls(added), Balls(fallen) + 1);
        for (int i = 0; i < fallen.Count(); ++i)
            if (added.List()[i] != fallen.List()[i]) {
                EXPECT_TRUE(i / 3 == 2 || fallen.List()[i + 3].Value != 0) << "the new ball stands on something";
                EXPECT_TRUE(added.List()[i].Value == 2 || added.List()[i].Value == 3);
            }
        const FaceShapeData removed = WisdomFallShapeUtils::CreateIncorrectPattern(fallen, std::vector<int>{2});
        EXPECT_EQ(Balls(removed), Balls(fallen) - 1);
        for (int i = 0; i < fallen.Count(); ++i)
            if (removed.List()[i] != fallen.List()[i]) {
                EXPECT_TRUE(i < 3 || fallen.List()[i - 3].Value == 0) << "the ball taken had nothing above it";
            }
        const FaceShapeData changed = WisdomFallShapeUtils::CreateIncorrectPattern(fallen, std::vector<int>{3});
        std::vector<int> before = Values(fallen), after = Values(changed);
        EXPECT_NE(before, after);
        int differ = 0;
        for (size_t i = 0; i < before.size(); ++i) differ += before[i] != after[i];
        EXPECT_EQ(differ, 2);
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(before, after) << "the same balls, two of them swapped";
    }
}

// A full grid of one colour allows only REMOVE: a list with it draws it every time, a list without it
// has nothing to draw, and an unknown kind is refused.
TEST(WisdomFallShapeRules, OnlyKindsTheFallenGridAllowsAreDrawnAndNoneFails) {
    const FaceShapeData full = Grid("22\n22");
    EXPECT_EQ(WisdomFallShapeUtils::AllowedIncorrectTypes(full, std::vector<int>{1, 2, 3}), std::vector<int>{2});
    for (int k = 0; k < 20; ++k) EXPECT_EQ(Balls(WisdomFallShapeUtils::CreateIncorrectPattern(full, std::vector<int>{1, 2, 3})), 3);
    EXPECT_THROW(WisdomFallShapeUtils::CreateIncorrectPattern(full, std::vector<int>{1, 3}), Platform::InvalidOperationException);
    EXPECT_THROW(WisdomFallShapeUtils::CreateIncorrectPattern(full, std::vector<int>{}), Platform::InvalidOperationException);
    EXPECT_THROW(WisdomFallShapeUtils::AllowedIncorrectTypes(full, std::vector<int>{4}), Platform::ArgumentOutOfRangeException);
    // A ball over a gap stands on nothing: it cannot be taken away, only added under or over.
    EXPECT_EQ(WisdomFallShapeUtils::AllowedIncorrectTypes(Grid("0\n2\n0"), std::vector<int>{1, 2, 3}), std::vector<int>{1});
    // A face on one ball of the only colour is no second colour to swap.
    const FaceShapeData faced(2, 1, {{2, 3}, {2, 0}});
    EXPECT_TRUE(WisdomFallShapeUtils::AllowedIncorrectTypes(faced, std::vector<int>{3}).empty());
}

TEST(WisdomFallShapeRules, TheVanishingColourWearsValueOneAndTheOthersAreDrawnWithoutRepeats) {
    using T = CommonSpriteColorType;
    const FaceShapeData sample = Grid("123\n341");
    const std::vector<T> pool{T::RED, T::GREEN, T::BLUE, T::ORANGE, T::PURPLE};
    for (int k = 0; k < 30; ++k) {
        const std::vector<T> types = WisdomFallShapeUtils::BallColorTypes(sample, T::BLUE, pool);
        ASSERT_EQ(types.size(), 4u);
        EXPECT_EQ(types.front(), T::BLUE);
        EXPECT_EQ(std::set<T>(types.begin(), types.end()).size(), 4u);
    }
    EXPECT_EQ(WisdomFallShapeUtils::BallColorTypes(Grid("11"), T::RED, std::vector<T>{}), std::vector<T>{T::RED});
    EXPECT_THROW(WisdomFallShapeUtils::BallColorTypes(sample, T::BLUE, std::vector<T>{T::BLUE, T::RED, T::GREEN}), Platform::InvalidOperationException);
}

TEST(WisdomFallShapeRules, TheLoadCheckRefusesATaskOrPatternNamingTableTaskAndPattern) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    using T = CommonSpriteColorType;
    const std::vector<T> colors{T::RED, T::GREEN, T::ORANGE};
    const WisdomFallShape1Controller::PatternTable patterns{std::vector<WorkWisdomFallShape1PatternMaster>{
        {1, "020\n212\n323", {1, 2, 3}},
        {2, "2\n0\n1", {2}},            // the ball falls onto nothing: no ball to take away
        {3, "22\n22", {1, 3}},          // full and of one colour
        {4, "21\n43", {4}},
        {5, "00\n00", {1}},
        {6, "23\n14", {}},
        {7, "12\n34\n25", {2}},         // four other colours
    }};
    struct Case {
        const char* what;
        WorkWisdomFallShape1Master task;
        const char* fault;  // nullptr: accepted
    };
    const std::vector<Case> cases{
        {"a playable task", {7, {1}, colors, {T::BLUE, T::AQUA}, true}, nullptr},
        {"no pattern", {7, {}, colors, {T::BLUE}, false}, "test_task task 7: no pattern to draw"},
        {"no vanishing colour", {7, {1}, colors, {}, false}, "test_task task 7: no vanishing colour"},
        {"a colour without a ball shadow", {7, {1}, {T::RED, T::YELLOW}, {T::BLUE}, false}, "test_task task 7: colour 4 has no ball shadow"},
        {"a pattern the table lacks", {7, {9}, colors, {T::BLUE}, false}, "test_task task 7, pattern 9: no row in test_pattern"},
        {"REMOVE where no ball can be taken", {7, {2}, colors, {T::BLUE}, false}, "test_task task 7, pattern 2: its fallen balls allow none of the wrong baskets 2"},
        {"neither ADD nor CHANGE fits", {7, {1, 3}, colors, {T::BLUE}, false}, "test_task task 7, pattern 3: its fallen balls allow none of the wrong baskets 1, 3"},
        {"a kind outside 1 to 3", {7, {4}, colors, {T::BLUE}, false}, "test_task task 7, pattern 4: incorrect type 4 is not 1 to 3"},
        {"no balls", {7, {5}, colors, {T::BLUE}, false}, "test_task task 7, pattern 5: a sample without balls"},
        {"no kind of wrong basket", {7, {6}, {T::RED, T::GREEN, T::ORANGE, T::PURPLE}, {T::BLUE}, false}, "test_task task 7, pattern 6: no kind of wrong basket"},
        {"too few other colours", {7, {7}, colors, {T::BLUE}, false}, "test_task task 7, pattern 7: with the vanishing colour 3: 4 other colours needed, 3 given"},
        // The vanishing colour is among the others: it leaves one too few.
        {"the vanishing colour counts out", {7, {1}, {T::RED, T::BLUE}, {T::BLUE}, false}, "pattern 1: with the vanishing colour 3: 2 other colours needed, 1 given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WisdomFallShape1Controller::TaskTable tasks{std::vector<WorkWisdomFallShape1Master>{c.task}};
        std::string fault;
        try {
            WisdomFallShape1Controller::Validate(tasks, "test_task", patterns, "test_pattern");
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

// Every shipped task the missions play has its row, and the whole table passes the load check.
TEST(WisdomFallShapeContent, EveryShippedTaskAndGridPassesTheLoadCheck) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    TestSupport::ShippedWorkRow shipped("wisdom_fall_shape_1_1");
    WorkRowTables tables(shipped.Row());
    const auto& tasks = tables.Get<WorkWisdomFallShape1Master>("tasks");
    EXPECT_NO_THROW(WisdomFallShape1Controller::Validate(tasks, shipped.Row().TablePath("tasks"), tables.Get<WorkWisdomFallShape1PatternMaster>("patterns"),
                                                         shipped.Row().TablePath("patterns")));
    for (int id = 1; id <= 50; ++id) EXPECT_NE(IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), id), nullptr) << "task " << id;
}

// The board turn of the sandwiched stars, on the grid cells these works keep.
TEST(WisdomReversi1Stage, AQuarterTurnClockwiseMovesTheLeftColumnToTheTopRow) {
    const std::vector<FaceShapeCell> board{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}};
    const std::vector<FaceShapeCell> once = WisdomReversi1::Stage::RotateClockwise(board, 3, 3);
    EXPECT_EQ(once[2], board[0]) << "top-left to top-right";
    EXPECT_EQ(once[0], board[6]) << "bottom-left to top-left";
    std::vector<FaceShapeCell> turned = board;
    for (int k = 0; k < 4; ++k) turned = WisdomReversi1::Stage::RotateClockwise(turned, 3, 3);
    EXPECT_EQ(turned, board);
}

}  // namespace
