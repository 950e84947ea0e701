// The turned-grid model without a scene: turning, kind completion, reading stages, the wrong-grid makers
// (always ending, and refusing when no new grid is left) and the load check of task and stage rows.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RotateGrid/Scripts/RotateGrid1/RotateGrid1Model.h"

namespace MyProject::RotateGrid::RotateGrid1 {
namespace {

using namespace RotateGrid1Model;

MasterTableObject<WorkRotateGrid1PatternMaster> Stages(const std::string& rows) {
    return MasterTableObject<WorkRotateGrid1PatternMaster>(WorkRotateGrid1PatternMaster::ParseTable("{\"m_all\": [" + rows + "]}", "stages"));
}

MasterTableObject<WorkRotateGrid1Master> Tasks(const std::string& rows) {
    return MasterTableObject<WorkRotateGrid1Master>(WorkRotateGrid1Master::ParseTable("{\"m_all\": [" + rows + "]}", "tasks"));
}

std::multiset<int> Values(const std::vector<int>& cells) { return {cells.begin(), cells.end()}; }

TEST(RotateGridModel, TurnsByTheAskedQuartersEitherWay) {
    const std::vector<int> sample{1, 2, 0, 3};  // rows 1 2 / 0 3
    struct Case {
        bool isRight;
        int rotateCount;
        std::vector<int> expected;
    };
    const Case cases[]{
        {true, 1, {0, 1, 3, 2}},
        {false, 1, {2, 3, 1, 0}},  // the same as three to the right
        {true, 3, {2, 3, 1, 0}},
        {true, 2, {3, 0, 2, 1}},
        {false, 2, {3, 0, 2, 1}},  // half a turn is the same either way
        {false, 0, {1, 2, 0, 3}},  // four quarters to the right: the sample itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.isRight ? "right " : "left ") + std::to_string(c.rotateCount));
        EXPECT_EQ(Turn(sample, 2, RightTurns(c.isRight, c.rotateCount)), c.expected);
    }
    // A 3 x 3 grid: the top row becomes the right column.
    EXPECT_EQ(Turn({1, 2, 3, 0, 0, 0, 0, 0, 0}, 3, 1), (std::vector<int>{0, 0, 1, 0, 0, 2, 0, 0, 3}));
}

TEST(RotateGridModel, MissingKindsAreWrittenIntoFilledCells) {
    Platform::Engine engine;
    const std::vector<int> kinds{1, 2, 3};
    std::set<std::multiset<int>> outcomes;
    for (int run = 0; run < 80; ++run) {
        std::vector<int> cells{1, 0, 1, 1, 0, 1};
        CompleteKinds(cells, kinds);
        EXPECT_EQ(cells[1], 0);
        EXPECT_EQ(cells[4], 0) << "empty cells stay empty";
        EXPECT_EQ(std::count(cells.begin(), cells.end(), 3), 1) << "the last missing kind always stays";
        // Kind 3 may land on the cell kind 2 took: the grid is not looked at again.
        EXPECT_GE(std::count(cells.begin(), cells.end(), 1), 2);
        outcomes.insert({cells.begin(), cells.end()});
    }
    EXPECT_TRUE(outcomes.count({0, 0, 1, 1, 2, 3})) << "most often every kind shows";
    // One filled cell for three kinds: it ends as one kind, the others stay missing.
    std::vector<int> one{0, 1, 0, 0};
    CompleteKinds(one, kinds);
    EXPECT_EQ(std::count(one.begin(), one.end(), 0), 3);
    EXPECT_EQ(one[1], 3);
    // Nothing filled: cell 0 takes each missing kind in turn.
    std::vector<int> none{0, 0, 0, 0};
    CompleteKinds(none, kinds);
    EXPECT_EQ(none, (std::vector<int>{3, 0, 0, 0}));
}

TEST(RotateGridModel, AStageMarksFilledCellsWhateverTheirDigitAndMustBeSquare) {
    Platform::Engine engine;  // the random sources and the scene's pattern picker
    int size = 0;
    EXPECT_EQ(ReadStage("50\r\n01\n\n", size), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(size, 2);
    EXPECT_EQ(ReadStage("x9\n00", size), (std::vector<int>{0, 1, 0, 0})) << "a character that is no digit reads as 0";
    for (const char* bad : {"000\n000", "00\n00\n00", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ReadStage(bad, size), Platform::InvalidOperationException);
    }
    // The kinds of a stage's cells are drawn, not read from the digits.
    const auto stages = Stages("{\"a\": 7, \"b\": \"50\\n01\"}");
    const std::vector<int> ids{7};
    const std::vector<int> kinds{1, 2};
    std::set<int> seenAtZero;
    for (int run = 0; run < 60; ++run) {
        const CellsSource source = CreateCellsSource(stages, ids, 0, kinds, 9);
        EXPECT_EQ(source.size, 2);
        ASSERT_EQ(source.cells.size(), 4u);
        EXPECT_EQ(source.cells[1], 0);
        EXPECT_EQ(source.cells[2], 0);
        EXPECT_NE(source.cells[0], source.cells[3]) << "two filled cells, two kinds: both kinds show";
        seenAtZero.insert(source.cells[0]);
    }
    EXPECT_EQ(seenAtZero.size(), 2u) << "the digit 5 cell took both kinds over the runs";
}

TEST(RotateGridModel, ARandomGridHasItsShapeCountAtRandomPlaces) {
    Platform::Engine engine;  // the random sources and the scene's pattern picker
    const MasterTableObject<WorkRotateGrid1PatternMaster> noStages;
    const std::vector<int> kinds{1, 2};
    std::set<std::vector<int>> places;
    for (int run = 0; run < 40; ++run) {
        const CellsSource source = CreateCellsSource(noStages, {}, 3, kinds, 3);
        EXPECT_EQ(source.size, 3);
        ASSERT_EQ(source.cells.size(), 9u);
        EXPECT_EQ(std::count(source.cells.begin(), source.cells.end(), 0), 6);
        std::vector<int> filled;
        for (const int v : source.cells) filled.push_back(v > 0);
        places.insert(filled);
    }
    EXPECT_GT(places.size(), 1u);
}

TEST(RotateGridModel, ChoicesAllDifferAndOnlyTheTurnedSampleIsRight) {
    Platform::Engine engine;  // the random sources and the scene's pattern picker
    struct Case {
        const char* name;
        CellsSource source;
        int choiceCount;
        bool isRight;
        int rotateCount;
        bool isSimpleIncorrect;
    };
    const Case cases[]{
        {"2 x 2, any two swapped", {2, {1, 2, 0, 0}}, 4, true, 1, true},
        {"3 x 3, neighbours, left", {3, {1, 0, 2, 0, 3, 0, 0, 0, 1}}, 4, false, 1, false},
        {"4 x 4, neighbours, three right", {4, {1, 0, 0, 2, 0, 3, 0, 0, 0, 0, 1, 0, 2, 0, 0, 0}}, 4, true, 3, false},
        {"only the right grid", {2, {1, 0, 0, 0}}, 1, true, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> correctPlaces;
        for (int run = 0; run < 40; ++run) {
            const RotateGridTask task = MakeChoices(c.source, c.choiceCount, c.isRight, c.rotateCount, c.isSimpleIncorrect);
            ASSERT_EQ(task.choices.size(), static_cast<size_t>(c.choiceCount));
            ASSERT_GE(task.correctIndex, 0);
            const std::vector<int> right = Turn(c.source.cells, c.source.size, RightTurns(c.isRight, c.rotateCount));
            for (size_t i = 0; i < task.choices.size(); ++i) {
                EXPECT_EQ(task.choices[i] == right, static_cast<int>(i) == task.correctIndex) << "choice " << i;
                EXPECT_EQ(Values(task.choices[i]), Values(c.source.cells)) << "a rearrangement of the same cells";
                for (size_t j = 0; j < i; ++j) EXPECT_NE(task.choices[i], task.choices[j]) << "choices " << j << " and " << i;
            }
            correctPlaces.insert(task.correctIndex);
        }
        if (c.choiceCount > 1) {
            EXPECT_GT(correctPlaces.size(), 1u) << "the right grid moves";
        }
    }
}

TEST(RotateGridModel, NeighbourSwapsMoveAShapeOneCellAtATime) {
    Platform::Engine engine;  // the random sources and the scene's pattern picker
    // One shape in the top-left corner: its only neighbours are right of it and below it.
    const std::vector<int> source{1, 0, 0, 0, 0, 0, 0, 0, 0};
    std::set<std::vector<int>> made;
    for (int run = 0; run < 40; ++run) made.insert(CreateIncorrectCells2(3, source, source, {}));
    EXPECT_EQ(made, (std::set<std::vector<int>>{{0, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0, 0}}));
}

TEST(RotateGridModel, AMakerWithNoNewGridLeftRefusesInsteadOfLooping) {
    Platform::Engine engine;  // the random sources and the scene's pattern picker
    // A corner shape moved by neighbour swaps reaches three grids: the sample and two more.
    const std::vector<int> corner{1, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<int> right{0, 1, 0, 0, 0, 0, 0, 0, 0}, below{0, 0, 0, 1, 0, 0, 0, 0, 0};
    EXPECT_THROW(CreateIncorrectCells2(3, corner, corner, {right, below}), Platform::InvalidOperationException);
    EXPECT_THROW(MakeChoices({3, corner}, 4, true, 1, false), Platform::InvalidOperationException);
    // Any two swapped reach all nine places, so the same grid leaves room.
    EXPECT_NO_THROW(MakeChoices({3, corner}, 4, true, 1, true));
    // A 2 x 2 grid with one shape has four grids: three wrong ones and no fourth.
    const std::vector<int> small{1, 0, 0, 0};
    EXPECT_THROW(MakeChoices({2, small}, 5, true, 1, true), Platform::InvalidOperationException);
    // All cells alike: no swap changes anything.
    const std::vector<int> full{2, 2, 2, 2};
    EXPECT_THROW(CreateIncorrectCells1(full, std::vector<int>{0, 1, 2, 3}, full, {}), Platform::InvalidOperationException);
    EXPECT_THROW(CreateIncorrectCells2(2, full, full, {}), Platform::InvalidOperationException);
}

TEST(RotateGridModel, TheLoadCheckRefusesRowsNamingTheTableAndThePattern) {
    Platform::Engine engine;  // the random sources and the scene's pattern picker
    const auto stages = Stages(
        "{\"a\": 1, \"b\": \"100\\n000\\n000\"}, {\"a\": 2, \"b\": \"10\\n01\\n00\"}, {\"a\": 3, \"b\": \"00\\n00\"},"
        "{\"a\": 4, \"b\": \"110\\n100\\n000\"}");
    struct Case {
        const char* name;
        std::string task;
        std::vector<std::string> named;  // empty: accepted
    };
    const Case cases[]{
        {"a corner shape by neighbour swaps for four choices", R"({"a": 1, "b": [1], "c": 4, "d": 1, "e": 1, "f": 3, "g": 1, "h": true, "i": false})",
         {"tasks task 1", "stages pattern 1", "3 different grids", "ChoiceCount 4"}},
        {"the same for three choices", R"({"a": 2, "b": [1], "c": 3, "d": 1, "e": 1, "f": 3, "g": 1, "h": true, "i": false})", {}},
        {"the same by any two swapped", R"({"a": 3, "b": [1], "c": 4, "d": 1, "e": 1, "f": 3, "g": 1, "h": true, "i": true})", {}},
        {"three shapes in a corner, many kinds", R"({"a": 4, "b": [4], "c": 4, "d": 3, "e": 3, "f": 3, "g": 2, "h": false, "i": false})", {}},
        {"a stage not square", R"({"a": 5, "b": [2], "c": 2, "d": 2, "e": 1, "f": 2, "g": 1, "h": true, "i": true})",
         {"tasks task 5", "stages pattern 2", "not square"}},
        {"a stage with no shape", R"({"a": 6, "b": [3], "c": 2, "d": 2, "e": 1, "f": 2, "g": 1, "h": true, "i": true})",
         {"tasks task 6", "stages pattern 3", "no shape"}},
        {"a pattern with no row", R"({"a": 7, "b": [9], "c": 2, "d": 2, "e": 1, "f": 2, "g": 1, "h": true, "i": true})",
         {"tasks task 7", "stages pattern 9"}},
        {"no choice", R"({"a": 8, "b": [1], "c": 0, "d": 2, "e": 1, "f": 2, "g": 1, "h": true, "i": true})", {"tasks task 8", "ChoiceCount 0"}},
        {"a random grid full of shapes", R"({"a": 9, "b": [], "c": 2, "d": 4, "e": 1, "f": 2, "g": 1, "h": true, "i": true})",
         {"tasks task 9", "fewer than ChoiceCount 2"}},
        {"a random grid with room", R"({"a": 10, "b": [], "c": 4, "d": 3, "e": 2, "f": 3, "g": 1, "h": true, "i": false})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tasks = Tasks(c.task);
        if (c.named.empty()) {
            EXPECT_NO_THROW(CheckTasks(tasks, "tasks", stages, "stages"));
            // What the check lets through can be made, as often as asked.
            for (int run = 0; run < 20; ++run) EXPECT_NO_THROW(MakeTask(*tasks.begin(), stages));
            continue;
        }
        try {
            CheckTasks(tasks, "tasks", stages, "stages");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            for (const std::string& part : c.named) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what() << " lacks " << part;
        }
    }
}

}  // namespace
}  // namespace MyProject::RotateGrid::RotateGrid1
