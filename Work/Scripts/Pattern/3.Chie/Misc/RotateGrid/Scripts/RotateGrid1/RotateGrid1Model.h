#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/RotateGridMaster/Master/Generated/Scripts/Runtime/WorkRotateGrid1Master.h"
#include "Base/Master/RotateGridMaster/Master/Generated/Scripts/Runtime/WorkRotateGrid1PatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

// The turned-grid task without a scene: the sample grid, the right grid turned from it and the wrong
// grids, each made by swapping cells of the sample before turning so that no two choices are alike.
// Grids are row-major from the top-left cell; 0 is an empty cell, k >= 1 a shape of kind k.
namespace MyProject::RotateGrid::RotateGrid1 {

struct CellsSource {
    int size = 0;
    std::vector<int> cells;
};

struct RotateGridTask {
    int size = 0;
    std::vector<int> sample;
    // In display order; exactly one equals the sample turned.
    std::vector<std::vector<int>> choices;
    int correctIndex = -1;
    bool isRight = true;
    int rotateCount = 0;
};

namespace RotateGrid1Model {

// Draws a maker makes at random before it searches its rearrangements in order.
inline constexpr int kMaxDraws = 2000;
// Grids the search looks at before it gives up.
inline constexpr int kMaxSearched = 200000;

// The stage's cells (0 empty, 1 filled) and side; InvalidOperationException when it is not square.
std::vector<int> ReadStage(const std::string& stage, int& size);

// Every kind of shapeNumbers held by some cell: a missing kind takes a random filled cell of another kind.
void CompleteKinds(std::vector<int>& cells, std::span<const int> shapeNumbers);

// The grid before turning: a stage drawn from patternIds (kinds random per filled cell), or with none
// a defaultSize grid with shapeCount filled cells at random places; every kind then appears.
CellsSource CreateCellsSource(const MasterTableObject<WorkRotateGrid1PatternMaster>& patterns, std::span<const int> patternIds, int shapeCount,
                              std::span<const int> shapeNumbers, int defaultSize);

// A wrong grid made by swapping any two cells of different values, unlike the sample and every filled slot.
std::vector<int> CreateIncorrectCells1(const std::vector<int>& cellsSource, std::span<const int> indexes, const std::vector<int>& sampleCells,
                                       const std::vector<std::vector<int>>& incorrectCellsArray);
// The same by swapping a shape with its neighbour above, below, left or right.
std::vector<int> CreateIncorrectCells2(int size, const std::vector<int>& cellsSource, const std::vector<int>& sampleCells,
                                       const std::vector<std::vector<int>>& incorrectCellsArray);

// Clockwise quarter turns that give the asked turn.
int RightTurns(bool isRight, int rotateCount);
std::vector<int> Turn(const std::vector<int>& cells, int size, int rightTurns);

// The choices for a grid: choiceCount - 1 wrong grids and the right one, turned and shuffled.
RotateGridTask MakeChoices(const CellsSource& source, int choiceCount, bool isRight, int rotateCount, bool isSimpleIncorrect);
RotateGridTask MakeTask(const WorkRotateGrid1Master& task, const MasterTableObject<WorkRotateGrid1PatternMaster>& patterns);

// The fewest distinct grids a maker can reach from a grid with these filled places, whatever kinds the
// cells get (all of one kind reach the fewest), the grid itself included; capped at `cap`.
std::int64_t FewestRearrangements(int size, const std::vector<int>& filled, bool isSimpleIncorrect, std::int64_t cap);

// Every task can be made: stages that are there, square and hold a shape, and room for choiceCount
// grids that all differ. InvalidOperationException naming the table, the task and the pattern.
void CheckTasks(const MasterTableObject<WorkRotateGrid1Master>& tasks, const std::string& tasksName,
                const MasterTableObject<WorkRotateGrid1PatternMaster>& patterns, const std::string& patternsName);

}  // namespace RotateGrid1Model

}  // namespace MyProject::RotateGrid::RotateGrid1
